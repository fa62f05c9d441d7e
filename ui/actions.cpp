/*
 * Screen and overlay changes write the shared records first and ask for the repaint last, since
 * the paint that follows works from those records; the scaled volume goes straight to
 * SetEffectsVolume.
 */
#include "ui/actions.h"

#include "game/mode_start.h"
#include "host/window.h"
#include "platform/draw.h"
#include "platform/sound_effects.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/main_window_state.h"
#include "records/ui_state.h"

using namespace host;

void RepaintWindow(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  // Delivers WM_PAINT before returning, so callers must set their records first; FALSE above
  // leaves the background unerased.
  UpdateWindow(window);
}

void ShowFreshScreen(HWND window, std::int32_t next) {
  screenInitialised = 0;
  okPressed = 0;
  screen = next;
  RepaintWindow(window);
}

void LeaveSettings(HWND window) {
  screenInitialised = 0;
  screen = ScreenMainMenu;
  RepaintWindow(window);
}

void CloseOverlay(HWND window) {
  overlay = OverlayNone;
  overlayStep = 0;
  InvalidateTopBand(window, overlayHeight);
}

void StartGameFromHelp(HWND window) {
  KillTimer(window, MainTimerId);  // the slide timer
  overlay = OverlayNone;
  overlayStep = 0;
  helpShown = 1;
  ChooseGameMode(window, helpMode);
}

void ApplySettingsVolume() { SetEffectsVolume(gameVariables.soundVolume * kVolumeFactor); }
