// The whole-program fixture: lockstep commands, the virtual clock, pixels,
// screenshots, the registry file and the program's end.
#include "tests/support/device_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/gdi.h"
#include "host/internal/objects.h"
#include "host/registry.h"
#include "host/window.h"

using namespace host;

namespace {

// What the little program below saw; read by the tests between commands.
struct Seen {
  // Runs a small window program under the device fixture, steers it one command at a time and
  // reads back its pixels, log, registry text and exit code. The window procedure notes timers and
  // taps in one shared record, which the tests read between commands. Each start of the program
  // resets that record, then reads the stored byte before the window exists.
  int timers = 0;
  int screenWidth = 0;
  // Tap coordinates come from unsigned words, so -1 can only mean that no tap has arrived.
  POINT lastTap{-1, -1};
  BYTE storedAtStart = 0;
};
Seen seen;

// Writes a single byte of binary data, so 42 appears in the registry text as hex:2a. If the key
// cannot be opened, nothing is stored and the caller is not told.
void Store(BYTE value) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\FixtureTest", 0, nullptr, 0, KEY_ALL_ACCESS,
                      nullptr, &key, &disposition) != ERROR_SUCCESS) {
    return;
  }
  RegSetValueExW(key, u"Value", 0, REG_BINARY, &value, 1);
  RegCloseKey(key);
}

// Opens the key or creates it, so a start with no stored data is not an error; the result is 0 if
// the key cannot be opened.
BYTE Load() {
  HKEY key = nullptr;
  DWORD disposition = 0;
  BYTE value = 0;
  DWORD size = 1;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\FixtureTest", 0, nullptr, 0, KEY_ALL_ACCESS,
                      nullptr, &key, &disposition) == ERROR_SUCCESS) {
    DWORD type = 0;
    RegQueryValueExW(key, u"Value", nullptr, &type, &value, &size);
    RegCloseKey(key);
  }
  return value;
}

LRESULT Procedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_TIMER:
      ++seen.timers;
      return 0;
    case WM_LBUTTONDOWN: {
      seen.lastTap = POINT{LOWORD(lp), HIWORD(lp)};
      // Right and bottom are exclusive, so adding 1 covers exactly the tapped pixel.
      RECT dot{seen.lastTap.x, seen.lastTap.y, seen.lastTap.x + 1, seen.lastTap.y + 1};
      InvalidateRect(w, &dot, FALSE);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      for (const RECT& r : dc->clip.Rects()) {
        for (int y = r.top; y < r.bottom; ++y) {
          // Rows hold red in the high byte, 0xRRGGBB, while RGB() puts it in the low byte; the
          // test's RGB(0x33, 0x66, 0x99) is this same colour.
          for (int x = r.left; x < r.right; ++x) dc->bitmap->Row(y)[x] = 0x336699;
        }
      }
      EndPaint(w, &ps);
      return 0;
    }
    case WM_KEYDOWN:
      if (wp == VK_RETURN) Store(42);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(3);
      return 0;
    default:
      return DefWindowProcW(w, m, wp, lp);
  }
}

int TestProgram(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  seen = Seen{};
  seen.screenWidth = GetSystemMetrics(SM_CXSCREEN);
  seen.storedAtStart = Load();
  WNDCLASSW cls;
  cls.lpfnWndProc = Procedure;
  cls.hInstance = instance;
  cls.lpszClassName = u"Fixture";
  RegisterClassW(&cls);
  HWND w = CreateWindowExW(0, u"Fixture", u"Fixture", 0, 0, 0, 0, 0, nullptr, nullptr, instance,
                           nullptr);
  SetTimer(w, 1, 10, nullptr);
  ShowWindow(w, showCommand);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) DispatchMessageW(&msg);
  // The added 100 proves that the exit code passed through this return: quit code 0 becomes 100
  // and the 3 from WM_DESTROY becomes 103.
  return 100 + static_cast<int>(msg.wParam);
}

TEST(Fixture, DrivesTheProgramInLockstepAndReadsItsOutputs) {
  swirly::test::Device device(TestProgram, 320, 240);
  EXPECT_EQ(seen.screenWidth, 320);
  EXPECT_EQ(seen.timers, 0) << "no virtual time has passed";
  EXPECT_EQ(device.Pixel(0, 0), RGB(0x33, 0x66, 0x99))
      << "the first paint ran before the first command";

  ASSERT_TRUE(device.Wait(100));
  // The timer's period is 10 ms, so 100 ms of virtual time gives exactly ten ticks, however long
  // the test really takes.
  EXPECT_EQ(seen.timers, 10);
  ASSERT_TRUE(device.Run("tap 30 40"));
  EXPECT_EQ(seen.lastTap.x, 30);
  EXPECT_EQ(seen.lastTap.y, 40);
  // Columns run from 0 to 319, so 320 is the first one outside.
  EXPECT_EQ(device.Pixel(320, 0), CLR_INVALID);

  EXPECT_EQ(device.RegistryText(), "") << "nothing stored yet";
  ASSERT_TRUE(device.Run("key return"));
  EXPECT_NE(device.RegistryText().find("\"Value\"=hex:2a"), std::string::npos)
      << device.RegistryText();

  std::string shot = device.SaveShot("fixture_test");
  ASSERT_FALSE(shot.empty());
  std::ifstream png(shot, std::ios::binary);
  char signature[4] = {};
  png.read(signature, 4);
  // A PNG file begins with a non-text byte before these three letters, so the comparison skips
  // index 0.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");

  auto log = device.Log();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "device: wait 100");
  EXPECT_EQ(log[1], "device: tap 30 40");
  EXPECT_EQ(device.End(), 100) << "the script's end posts quit(0)";
  EXPECT_FALSE(device.Running());
  EXPECT_EQ(device.Pixel(30, 40), RGB(0x33, 0x66, 0x99)) << "the last picture stays readable";
  EXPECT_EQ(device.Pixel(320, 0), CLR_INVALID);
}

TEST(Fixture, StartsFromGivenRegistryTextAndSeesTheProgramEndItself) {
  swirly::test::BootOptions options;
  options.entry = TestProgram;
  // The text has to be given at boot, because the program loads the value only once, at its start.
  options.registryText =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\FixtureTest]\n\"Value\"=hex:07\n";
  swirly::test::Device device(options);
  EXPECT_EQ(seen.storedAtStart, 7);
  EXPECT_FALSE(device.Run("close")) << "the program ended during the command";
  EXPECT_FALSE(device.Running());
  EXPECT_EQ(device.End(), 103);
}

}  // namespace
