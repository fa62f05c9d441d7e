#include "shell/main_window.h"

#include "game/game_tick.h"
#include "game/requests.h"
#include "gamescreen/game_screen.h"
#include "gamescreen/layout.h"
#include "gamescreen/surfaces.h"
#include "host/crt.h"
#include "host/entry.h"
#include "host/gdi.h"
#include "host/window.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/ui_state.h"
#include "resources/resource_ids.h"
#include "shell/paint_window.h"
#include "shell/screen_layout.h"
#include "store/stored_values.h"
#include "ui/actions.h"
#include "ui/input.h"
#include "ui/language_list.h"
#include "ui/mode_help.h"

using namespace host;

namespace {

constexpr DWORD kFullScreenState = SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON;

// The timer runs while a game is running or ending on the game screen with
// no question box and no colour wheel open; whoever opens or closes those
// stops or restarts it.
bool TimerConditionHolds() {
  // Activate asks this before starting the timer, so coming back to a game with an open Yes/No box
  // leaves it stopped until the box closes.
  return screen == ScreenGame && (play.gamePhase == GameRunning || play.gamePhase == GameOver) &&
         modal != ModalOkBox && modal != ModalYesNoBox && overlay != OverlayColourWheel;
}

void Deactivate(HWND window) {
  if (screen == ScreenGame) {
    SetGameScreenLayout();
    chromeRepaintRequest = 1;
  }
  effectSpeaker.suspend();
  windowInactive = 1;
  if (TimerConditionHolds()) KillTimer(window, MainTimerId);
}

void Activate(HWND window) {
  if (screen == ScreenGame) {
    SetGameScreenLayout();
    chromeRepaintRequest = 1;
  }
  const bool closesList = modal == ModalLanguageList;
  if (closesList) CloseLanguageList();
  if (overlay > 0) overlayOnlyRepaint = 0;
  if (windowInactive == 1) {
    effectSpeaker.resume();
    RECT rect;
    GetWindowRect(window, &rect);
    SHFullScreen(window, kFullScreenState);
    MoveWindow(window, rect.left, rect.top, rect.right, rect.bottom + barHeight, TRUE);
    windowInactive = 0;
    if (TimerConditionHolds()) SetTimer(window, MainTimerId, GameTickMs, nullptr);
  } else if (closesList) {
    // Only the move above repaints the window: after an activation that
    // came alone the closed list would stay drawn over the settings screen,
    // and a tap on one of its rows would reach the control under it.
    RepaintWindow(window);
  }
}

// Detection comes first because the placement calls after it work from the new layout. Clearing
// screenInitialised makes the next paint set up the name entry again for the turned screen.
void LayoutChanged() {
  RedetectScreenLayout();
  if (screen == ScreenNameEntry) {
    PlaceNameKeyboard();
    screenInitialised = 0;
    okPressed = 0;
  } else if (screen == ScreenGame) {
    SetGameScreenLayout();
    chromeRepaintRequest = 1;
  }
  if (modal == ModalLanguageList) CloseLanguageList();
  if (overlay > 0) overlayOnlyRepaint = 0;
}

std::int32_t PointX(LPARAM lParam) { return LOWORD(lParam); }
std::int32_t PointY(LPARAM lParam) { return HIWORD(lParam); }

// An open modal layer takes the stylus through the screen handlers even when an overlay lies under
// it. With an overlay alone, presses and releases go to the overlay handlers and moves are
// dropped.
bool StylusGoesToScreen() { return modal > 0 || overlay == OverlayNone; }

}  // namespace

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_PAINT:
      PaintWindow(window);
      return 0;
    case WM_TIMER:
      if (overlay == OverlayModeHelp) {
        overlayOnlyRepaint = 1;
        // As wide as the slide area, which the slides' texts reach: a
        // narrower repaint would keep the previous slide's right end.
        InvalidateDesignRect(window, HelpSlideArea.left, HelpSlideArea.top, HelpSlideArea.right,
                             206);
      } else {
        RunGameTick(window);
      }
      return 0;
    case WM_KEYDOWN:
      if (keyDownLatch == 1) return 0;
      keyDownLatch = 1;
      if (overlay > 0) {
        HandleOverlayKey(static_cast<std::int32_t>(wParam), window);
      } else {
        HandleKeyDown(static_cast<std::int32_t>(wParam), window);
      }
      return 0;
    case WM_KEYUP:
      keyDownLatch = 0;
      return 0;
    case WM_MOUSEMOVE:
      if (StylusGoesToScreen()) HandleStylusMove(window, PointX(lParam), PointY(lParam));
      return 0;
    case WM_LBUTTONDOWN:
      if (StylusGoesToScreen()) {
        HandleStylusDown(window, PointX(lParam), PointY(lParam));
      } else {
        HandleOverlayStylusDown(window, PointX(lParam), PointY(lParam));
      }
      return 0;
    case WM_LBUTTONUP:
      if (StylusGoesToScreen()) {
        HandleStylusUp(window, PointX(lParam), PointY(lParam));
      } else {
        HandleOverlayStylusUp(window, PointX(lParam), PointY(lParam));
      }
      return 0;
    case WM_ACTIVATE:
      if (wParam == WA_INACTIVE) {
        Deactivate(window);
      } else if (wParam == WA_ACTIVE || wParam == WA_CLICKACTIVE) {
        Activate(window);
      }
      return 0;
    case WM_WINDOWPOSCHANGED:
    case WM_SETTINGCHANGE:
      LayoutChanged();
      return 0;
    case WM_DESTROY:
      // A window closed from outside (the desktop's close button is the
      // common way to quit here) keeps the session's settings and scores
      // like an explicit exit does.
      SaveRegistryValues();
      FreeGraphics();
      FreeGameScreenSurfaces();
      ApplySettingsVolume();
      effectSpeaker.close();
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void CreateMainWindow(HINSTANCE instance, int showCommand) {
  LoadEffectSounds(instance);

  WNDCLASSW windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, resid::kAppIconGroup);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = mainWindowName;
  RegisterClassW(&windowClass);

  HWND window =
      CreateWindowExW(0, mainWindowName, mainWindowName, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  RECT rect;
  GetWindowRect(window, &rect);
  SHFullScreen(window, kFullScreenState);
  MoveWindow(window, rect.left, rect.top - barHeight, rect.right, rect.bottom + barHeight, TRUE);

  LoadGraphics(instance);
  LoadStoredValues();
  ApplySettingsVolume();
  Sleep(50);
  ShowWindow(window, showCommand);
}

// False means that the program should end at once, either on a refused screen size or because
// another instance is running and has been brought forward. Detection also has to come before
// CreateMainWindow, which uses barHeight.
bool InitInstance(HINSTANCE instance, int showCommand) {
  appInstance = instance;
  if (!DetectScreenLayout()) return false;
  HWND running = FindWindowW(mainWindowName, mainWindowName);
  if (running != nullptr) {
    SetForegroundWindow(running);
    return false;
  }
  CreateMainWindow(instance, showCommand);
  return true;
}

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  if (!InitInstance(instance, showCommand)) {
    // A screen the game cannot lay out is a failed start; a second start
    // that handed over to the running window is not.
    return layoutMode == UnsupportedLayout ? 2 : 0;
  }
  HACCEL accelerators = LoadAcceleratorsW(instance, resid::kMainAccelerators);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    if (!TranslateAcceleratorW(msg.hwnd, accelerators, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  // The handheld reclaimed a program's drawing objects when it ended; an
  // explicit exit leaves them loaded, so release them before returning.
  FreeGraphics();
  FreeGameScreenSurfaces();
  // A player whose values were not stored hears of it from the exit status too.
  return lastStoreFailed != 0 ? 1 : static_cast<int>(msg.wParam);
}
