// Windows, the queue's order, metrics, the accelerators and icons.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "host/resource.h"
#include "tests/host/core/program_harness.h"

using namespace host;
using harness::received;

namespace {

// Checks the window calls against the order and content of the messages the harness's procedure
// records. Most tests boot a headless device, make the one test window, post or change something
// and then either look at the result directly or run Loop until the script or a quit message ends
// it. Accelerator and icon tests also install a resource table, from which the load functions find
// entries by type and id. TearDown stops the device and empties that table, so no test sees
// another's resources.
class Windows : public ::testing::Test {
 protected:
  void TearDown() override {
    // Resource tables are built from arrays local to a test, so the table is emptied before the
    // next test can look anything up in it.
    device::Stop();
    SetResourceTable({});
  }
};

TEST_F(Windows, NewWindowCoversTheScreenAndReportsTheRectangleLastSet) {
  harness::Boot({}, 480, 640);
  HWND w = harness::MakeWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(received.front().message, WM_CREATE);
  RECT r;
  ASSERT_TRUE(GetWindowRect(w, &r));
  EXPECT_EQ(r, (RECT{0, 0, 480, 640}));
  // MoveWindow takes a size and GetWindowRect gives edges: a top of -58 with a height of 698 puts
  // the bottom at 640.
  MoveWindow(w, 0, -58, 480, 698, TRUE);
  GetWindowRect(w, &r);
  EXPECT_EQ(r, (RECT{0, -58, 480, 640}));
  EXPECT_EQ(received.back().message, WM_WINDOWPOSCHANGED);
  EXPECT_EQ(SHFullScreen(w, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON), TRUE);
  // The client area stays the device screen whatever the window's rectangle.
  InvalidateRect(w, nullptr, FALSE);
  std::vector<RECT> painted;
  harness::onPaint = [&](HWND, const PAINTSTRUCT& ps) { painted.push_back(ps.rcPaint); };
  UpdateWindow(w);
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0], (RECT{0, 0, 480, 640}));

  // Moved with repaint on, the whole window is painted again; without, not.
  painted.clear();
  // The previous UpdateWindow left nothing invalid, so any paint seen now would have to come from
  // this move.
  MoveWindow(w, 0, 0, 480, 640, FALSE);
  UpdateWindow(w);
  EXPECT_TRUE(painted.empty());
  MoveWindow(w, 0, 0, 480, 640, TRUE);
  UpdateWindow(w);
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0], (RECT{0, 0, 480, 640}));
}

TEST_F(Windows, ClassesAndCreationFailCleanly) {
  harness::Boot({});
  WNDCLASSW cls;
  cls.lpfnWndProc = harness::Procedure;
  cls.lpszClassName = u"Once";
  EXPECT_NE(RegisterClassW(&cls), 0);
  EXPECT_EQ(RegisterClassW(&cls), 0) << "registered already";
  EXPECT_EQ(RegisterClassW(nullptr), 0);
  // Class names are looked up at creation; an unregistered one yields a null window.
  EXPECT_EQ(CreateWindowExW(0, u"Unknown", u"x", WS_VISIBLE, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                            nullptr),
            nullptr);
}

TEST_F(Windows, SystemMetricsFollowTheScreen) {
  struct Case {
    int width, height, caption;
  };
  // The shorter side doesn't settle the caption height: 240x480 has 52 while 400x240 has 26. In
  // these cases 52 goes with a longer side of 480 or more.
  for (Case c : {Case{240, 320, 26}, Case{320, 240, 26}, Case{320, 320, 26}, Case{400, 240, 26},
                 Case{480, 640, 52}, Case{640, 480, 52}, Case{480, 480, 52}, Case{240, 480, 52}}) {
    // Boots again without stopping the device first, so each start has to replace the screen size
    // of the one before.
    harness::Boot({}, c.width, c.height);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), c.width);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), c.height);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), c.caption) << c.width << "x" << c.height;
  }
}

TEST_F(Windows, PostedMessagesComeBeforeThePaintAndQuitBeforeBoth) {
  harness::Boot({"wait 1"});
  HWND w = harness::MakeWindow();
  constexpr UINT kFirst = 0x8001;
  constexpr UINT kSecond = 0x8002;
  PostMessageW(w, kFirst, 1, 0);
  PostMessageW(w, kSecond, 2, 0);
  harness::Loop();
  auto messages = harness::Messages();
  // WM_CREATE is sent during creation, ahead of the queue. The new window's paint was pending
  // before the two messages were posted, yet comes after them.
  EXPECT_EQ(messages, (std::vector<UINT>{WM_CREATE, kFirst, kSecond, WM_PAINT}));

  harness::Boot({});
  w = harness::MakeWindow();
  PostMessageW(w, kFirst, 0, 0);
  // The message posted earlier is still delivered, then the quit message ends the loop with 5
  // before the pending paint gets its turn.
  PostQuitMessage(5);
  EXPECT_EQ(harness::Loop(), 5);
  EXPECT_EQ(harness::Messages(), (std::vector<UINT>{WM_CREATE, kFirst})) << "no paint after quit";
}

TEST_F(Windows, DestroyWindowSendsDestroyAndDropsItsMessagesAndTimers) {
  harness::Boot({"wait 50"});
  HWND w = harness::MakeWindow();
  SetTimer(w, 1, 2, nullptr);
  // At this point a timer, a posted message and the first paint are all outstanding; the counts at
  // the end show that none survives the window.
  PostMessageW(w, 0x8001, 0, 0);
  EXPECT_TRUE(DestroyWindow(w));
  EXPECT_EQ(received.back().message, WM_DESTROY);
  // The handle is dead from here on: destroying and posting report failure, and sending returns 0
  // without reaching the procedure.
  EXPECT_FALSE(DestroyWindow(w));
  EXPECT_FALSE(PostMessageW(w, 0x8001, 0, 0));
  EXPECT_EQ(SendMessageW(w, 0x8001, 0, 0), 0);
  harness::Loop();
  EXPECT_EQ(harness::Count(0x8001), 0);
  EXPECT_EQ(harness::Count(WM_TIMER), 0);
  EXPECT_EQ(harness::Count(WM_PAINT), 0);
}

TEST_F(Windows, FindWindowMatchesClassAndTitleInThisProcess) {
  harness::Boot({});
  // Neither the class nor a window exists yet, so the search must come back empty.
  EXPECT_EQ(FindWindowW(u"TestWindow", u"Test"), nullptr);
  HWND w = harness::MakeWindow();
  EXPECT_EQ(FindWindowW(u"TestWindow", u"Test"), w);
  EXPECT_EQ(FindWindowW(u"TestWindow", u"Other"), nullptr);
  EXPECT_EQ(SetForegroundWindow(w), TRUE);
}

std::array<AcceleratorEntry, 2> kAccelerators = {AcceleratorEntry{FVIRTKEY | FCONTROL, 'A', 40002},
                                                 AcceleratorEntry{FVIRTKEY | FCONTROL, 'Q', 40000}};

TEST_F(Windows, AcceleratorsTurnControlKeysIntoCommands) {
  // The table holds raw bytes, so the array of entries is passed as a byte pointer with its size
  // in bytes, not as a number of entries.
  const ResourceEntry table[] = {{ResourceType::Accelerator, 2, nullptr, nullptr,
                                  reinterpret_cast<const std::uint8_t*>(kAccelerators.data()),
                                  sizeof kAccelerators}};
  SetResourceTable(table);
  harness::Boot({"wait 1"});
  HACCEL accelerators = LoadAcceleratorsW(device::ProgramInstance(), 2);
  ASSERT_NE(accelerators, nullptr);
  EXPECT_EQ(LoadAcceleratorsW(device::ProgramInstance(), 2), accelerators) << "loaded once";
  EXPECT_EQ(LoadAcceleratorsW(device::ProgramInstance(), 3), nullptr);
  HWND w = harness::MakeWindow();
  PostMessageW(w, WM_KEYDOWN, 'Q', 1);  // without Ctrl: an ordinary key
  PostMessageW(w, WM_KEYUP, 'Q', 1);
  // The state of Ctrl follows these posted messages, so their order decides which keys become
  // commands: Q and A while it is down, but not the A after its release.
  PostMessageW(w, WM_KEYDOWN, VK_CONTROL, 1);
  PostMessageW(w, WM_KEYDOWN, 'Q', 1);
  PostMessageW(w, WM_KEYDOWN, 'A', 1);
  // Ctrl is held, but no entry names B, so it goes to the procedure as an ordinary key.
  PostMessageW(w, WM_KEYDOWN, 'B', 1);
  PostMessageW(w, WM_KEYUP, VK_CONTROL, 1);
  PostMessageW(w, WM_KEYDOWN, 'A', 1);
  harness::Loop(accelerators);
  std::vector<std::pair<UINT, WPARAM>> seen;
  for (const auto& r : received) {
    // Key releases are left out. A translated key shows up only as WM_COMMAND, because Loop skips
    // the dispatch once an accelerator has matched.
    if (r.message == WM_KEYDOWN || r.message == WM_COMMAND) seen.emplace_back(r.message, r.wParam);
  }
  const std::vector<std::pair<UINT, WPARAM>> expected = {
      {WM_KEYDOWN, 'Q'},
      {WM_KEYDOWN, VK_CONTROL},
      {WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(40000, 1))},
      {WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(40002, 1))},
      {WM_KEYDOWN, 'B'},
      {WM_KEYDOWN, 'A'}};
  EXPECT_EQ(seen, expected);
}

TEST_F(Windows, IconsComeFromTheIconOrTheFirstIconOfAGroup) {
  static const std::uint8_t pictureA[] = {1, 2, 3};
  static const std::uint8_t pictureB[] = {4, 5};
  static std::uint8_t group[6];
  const std::uint16_t members[3] = {2, 99, 7};  // 99 is missing
  // The group is stored as plain bytes, three 16-bit numbers in the machine's own byte order. Only
  // 7 is the id of an icon in the table, so a grouped icon that isn't null must have got past the
  // missing one.
  std::memcpy(group, members, sizeof members);
  const ResourceEntry table[] = {
      {ResourceType::Icon, 7, nullptr, nullptr, pictureA, sizeof pictureA},
      {ResourceType::Icon, 8, nullptr, nullptr, pictureB, sizeof pictureB},
      {ResourceType::GroupIcon, 133, nullptr, nullptr, group, sizeof group}};
  SetResourceTable(table);
  harness::Boot({});
  HICON single = LoadIconW(device::ProgramInstance(), 8);
  ASSERT_NE(single, nullptr);
  HICON grouped = LoadIconW(device::ProgramInstance(), 133);
  ASSERT_NE(grouped, nullptr);
  // Loading the same group again has to give the same handle, not a second icon.
  EXPECT_EQ(LoadIconW(device::ProgramInstance(), 133), grouped);
  EXPECT_EQ(LoadIconW(device::ProgramInstance(), 5), nullptr);
}

}  // namespace
