// A small program over the platform layer, run by its test: it draws with
// the drawing calls, follows taps and keys, blinks on a timer and plays a
// tone it builds itself.
//
// Taps move the marker and play the tone; arrows move it; Return changes
// its colour; Escape asks whether to leave.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/crt.h"
#include "host/entry.h"
#include "host/gdi.h"
#include "host/resource.h"
#include "host/sound.h"
#include "host/sound/wave_encode.h"
#include "host/window.h"

using namespace host;

namespace {

// Shows a marker, a blinking lamp and a tap counter, and exercises input, timers, drawing and
// sound on the way. WinMain hands over to a running instance if there is one; otherwise it
// installs the tone, opens the speaker, creates the window and runs the message loop.
// DemoProcedure changes the shared DemoState and invalidates the areas concerned, and Paint
// redraws the whole picture from that state. The tone must be in the resource table before it is
// loaded by its id.
constexpr std::uintptr_t kBlinkTimer = 1;
// The lamp changes state at each expiry, so a full on and off cycle takes one second.
constexpr UINT kBlinkMs = 500;
constexpr std::uint32_t kToneId = 1;
constexpr int kMarker = 16;  // marker size, device pixels
constexpr int kStep = 8;     // arrow step, device pixels

constexpr std::array<COLORREF, 4> kMarkerColours = {RGB(220, 40, 40), RGB(40, 160, 60),
                                                    RGB(40, 80, 220), RGB(230, 180, 20)};

struct DemoState {
  int markerX = 40;  // device pixels, top left of the marker
  int markerY = 80;
  std::size_t colour = 0;
  bool blinkOn = false;
  int taps = 0;
};
DemoState demo;

hssSpeaker speaker;
hssSound tone;
// The resource entry for the tone points into this buffer, so it has to stay alive and unchanged
// while the table is in use.
std::vector<std::uint8_t> toneWave;
std::vector<ResourceEntry> demoResources;

// 0.12 s of 880 Hz, 16-bit mono at 22050 Hz, faded out, as a RIFF WAVE.
std::vector<std::uint8_t> MakeTone() {
  constexpr std::uint32_t rate = 22050;
  // Multiplies before dividing to stay exact in integers: 22050 * 12 / 100 is 2646 frames, or 5292
  // bytes of samples.
  constexpr std::uint32_t frames = rate * 12 / 100;
  std::vector<std::uint8_t> samples;
  for (std::uint32_t i = 0; i < frames; ++i) {
    // Falls in a straight line from 1.0 at the first frame through 0.5 at frame 1323 to almost 0
    // at the last, so the tone does not end in a click.
    double fade = 1.0 - static_cast<double>(i) / frames;
    double v = std::sin(2.0 * 3.14159265358979 * 880.0 * i / rate) * 12000.0 * fade;
    // The value goes through the signed type first, which keeps the bit pattern of negative
    // samples: -1 becomes 0xFFFF. The peak of 12000 fits well within 16 bits.
    audio::PutLe16(samples, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return audio::PcmWave({.channels = 1, .rate = rate, .bits = 16}, samples);
}

// The program's own table with the tone added.
void InstallResources() {
  toneWave = MakeTone();
  std::span<const ResourceEntry> program = ProgramResourceTable();
  // Replaces the earlier contents, so running WinMain again does not add a second tone.
  demoResources.assign(program.begin(), program.end());
  demoResources.push_back(
      {ResourceType::Wave, kToneId, nullptr, nullptr, toneWave.data(), toneWave.size()});
  SetResourceTable(demoResources);
}

RECT MarkerRect() {
  return RECT{demo.markerX, demo.markerY, demo.markerX + kMarker, demo.markerY + kMarker};
}

void MoveMarker(HWND window, int x, int y) {
  // Taken before the position changes, because the old place has to be repainted as well as the
  // new one.
  RECT before = MarkerRect();
  int width = GetSystemMetrics(SM_CXSCREEN);
  int height = GetSystemMetrics(SM_CYSCREEN);
  // Keeps the whole marker on the screen: at a width of 240, x 300 becomes 224 and x -5 becomes 0.
  // The outer max wins if the screen is narrower than the marker.
  demo.markerX = std::max(0, std::min(x, width - kMarker));
  demo.markerY = std::max(0, std::min(y, height - kMarker));
  RECT after = MarkerRect();
  InvalidateRect(window, &before, FALSE);
  InvalidateRect(window, &after, FALSE);
  // Paints right away instead of waiting until the message queue is empty.
  UpdateWindow(window);
}

void FillRect(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  // With the null pen, Rectangle leaves out one more pixel at the right and bottom, so both edges
  // are moved out by one to fill r exactly.
  Rectangle(dc, r.left, r.top, r.right + 1, r.bottom + 1);
  SelectObject(dc, oldPen);
  // The brush must be out of the context before it is deleted.
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
}

// The marker is drawn once into a memory bitmap and copied, to show blits.
void DrawMarker(HDC screen) {
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, kMarker, kMarker);
  HGDIOBJ oldPicture = SelectObject(memory, picture);
  // The copy below takes the full square, so this white shows around the rounded corners of the
  // marker.
  FillRect(memory, RECT{0, 0, kMarker, kMarker}, RGB(255, 255, 255));
  HBRUSH brush = CreateSolidBrush(kMarkerColours[demo.colour]);
  HGDIOBJ oldBrush = SelectObject(memory, brush);
  RoundRect(memory, 1, 1, kMarker - 1, kMarker - 1, 6, 6);
  SelectObject(memory, oldBrush);
  DeleteObject(brush);
  BitBlt(screen, demo.markerX, demo.markerY, kMarker, kMarker, memory, 0, 0, SRCCOPY);
  // The bitmap is deselected first, then deleted, and the memory context goes last.
  SelectObject(memory, oldPicture);
  DeleteObject(picture);
  DeleteDC(memory);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (dc == nullptr) return;
  int width = GetSystemMetrics(SM_CXSCREEN);
  int height = GetSystemMetrics(SM_CYSCREEN);
  // Everything is redrawn each time, but the clip from BeginPaint limits what reaches the screen
  // to the invalidated part.
  FillRect(dc, RECT{0, 0, width, height}, RGB(24, 32, 64));

  HBRUSH panel = CreateSolidBrush(RGB(250, 240, 210));
  HPEN border = CreatePen(PS_SOLID, 2, RGB(120, 60, 20));
  HGDIOBJ oldBrush = SelectObject(dc, panel);
  HGDIOBJ oldPen = SelectObject(dc, border);
  RoundRect(dc, 8, 8, width - 8, 56, 16, 16);
  // The previous pen is not kept here: it is border, and oldPen already holds the one to restore.
  SelectObject(dc, GetStockObject(WHITE_PEN));
  const POINT line[] = {{8, 64}, {width - 8, 64}};
  Polyline(dc, line, 2);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(border);
  DeleteObject(panel);

  // DemoProcedure invalidates the same rectangle on WM_TIMER; change both together, or the lamp
  // will not be repainted fully.
  FillRect(dc, RECT{width - 24, 72, width - 8, 88},
           demo.blinkOn ? RGB(255, 220, 0) : RGB(60, 60, 60));

  LOGFONTW description;
  description.lfHeight = 15;
  description.lfWeight = FW_BOLD;
  // The size of the literal includes its terminator, so the face name ends properly.
  std::memcpy(description.lfFaceName, u"Tahoma", sizeof(u"Tahoma"));
  HFONT font = CreateFontIndirectW(&description);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(60, 30, 10));
  RECT title{8, 8, width - 8, 56};
  DrawTextW(dc, u"Swirlywoo II", -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  char16_t taps[64];
  // The longest result is 6 characters of text plus 11 for the number, which fits the 64 units
  // with room to spare.
  wsprintfW(taps, u"taps: %d", demo.taps);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT status{8, height - 28, width - 8, height - 8};
  DrawTextW(dc, taps, -1, &status, DT_LEFT | DT_SINGLELINE);
  SelectObject(dc, oldFont);
  DeleteObject(font);

  DrawMarker(dc);
  EndPaint(window, &paint);
}

LRESULT DemoProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_TIMER: {
      demo.blinkOn = !demo.blinkOn;
      int width = GetSystemMetrics(SM_CXSCREEN);
      RECT lamp{width - 24, 72, width - 8, 88};
      InvalidateRect(window, &lamp, FALSE);
      return 0;
    }
    case WM_LBUTTONDOWN:
      ++demo.taps;
      speaker.playSound(&tone, 0);
      // Centres the marker on the tap: a tap at x 100 puts its left edge at 92. Near the border
      // the result can be negative, and MoveMarker clamps it.
      MoveMarker(window, LOWORD(lParam) - kMarker / 2, HIWORD(lParam) - kMarker / 2);
      // The tap counter lies outside the marker rectangles that MoveMarker invalidates, so the
      // whole window is painted once more.
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_LEFT) MoveMarker(window, demo.markerX - kStep, demo.markerY);
      if (wParam == VK_RIGHT) MoveMarker(window, demo.markerX + kStep, demo.markerY);
      if (wParam == VK_UP) MoveMarker(window, demo.markerX, demo.markerY - kStep);
      if (wParam == VK_DOWN) MoveMarker(window, demo.markerX, demo.markerY + kStep);
      if (wParam == VK_RETURN) {
        demo.colour = (demo.colour + 1) % kMarkerColours.size();
        // The position stays the same; the call serves to repaint the marker in its new colour.
        MoveMarker(window, demo.markerX, demo.markerY);
      }
      if (wParam == VK_ESCAPE &&
          MessageBoxW(window, u"Leave the demonstration?", u"Swirlywoo II", MB_YESNO) == IDYES) {
        PostQuitMessage(0);
      }
      return 0;
    case WM_SETTINGCHANGE:
    case WM_WINDOWPOSCHANGED:
      // The screen may have turned, so moving the marker to its own position clamps it to the new
      // size.
      MoveMarker(window, demo.markerX, demo.markerY);
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_ACTIVATE:
      if (wParam == WA_INACTIVE) {
        speaker.suspend();
      } else {
        speaker.resume();
      }
      return 0;
    case WM_DESTROY:
      // Still works here, because DestroyWindow sends this message before it marks the window
      // destroyed.
      KillTimer(window, kBlinkTimer);
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  const char16_t* name = u"Swirlywoo II";
  // The window below is created with this same name as class and title, and a second start finds
  // the first by that pair. It leaves before opening the speaker or creating a window.
  if (HWND running = FindWindowW(name, name)) {
    SetForegroundWindow(running);
    return 0;
  }
  demo = DemoState{};
  InstallResources();
  speaker.open(22050, 16, true, 4, 8);
  tone.load(instance, kToneId, 0);
  tone.volume(64);

  WNDCLASSW cls;
  cls.style = CS_HREDRAW | CS_VREDRAW;
  cls.lpfnWndProc = DemoProcedure;
  cls.hInstance = instance;
  cls.hIcon = LoadIconW(instance, 133);
  cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  cls.lpszClassName = name;
  RegisterClassW(&cls);
  HWND window = CreateWindowExW(0, name, name, 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  // Without a callback, WM_TIMER is dispatched to DemoProcedure.
  SetTimer(window, kBlinkTimer, kBlinkMs, nullptr);
  ShowWindow(window, showCommand);

  HACCEL accelerators = LoadAcceleratorsW(instance, 2);
  MSG msg;
  // Ends when GetMessageW returns FALSE for WM_QUIT, whose wParam is the code given to
  // PostQuitMessage and becomes the exit code below.
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    // A translated key has already been sent as WM_COMMAND, so dispatching it too would handle the
    // key twice.
    if (TranslateAcceleratorW(msg.hwnd, accelerators, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  speaker.close();
  return static_cast<int>(msg.wParam);
}
