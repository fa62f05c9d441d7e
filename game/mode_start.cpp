/*
 * Turns a chosen mode into either the help overlay or a started game, and the help branch returns
 * before gameMode or gamesPlayed is touched.
 */
#include "game/mode_start.h"

#include "game/counters.h"
#include "game/requests.h"
#include "host/window.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/ui_state.h"

namespace {

constexpr std::int32_t kHelpPanelHeight = 210;  // design units

}  // namespace

void ChooseGameMode(host::HWND window, std::int32_t mode) {
  // An unknown mode would also index the help's slides.
  if (mode < GameEasy || mode > GameChroma) return;
  if (gameVariables.helpEnabled == 1 && helpShown == 0) {
    helpOkPressed = 0;
    overlayHeight = kHelpPanelHeight;
    helpMode = mode;
    overlayOnlyRepaint = 1;
    overlay = OverlayModeHelp;
    overlayStep = 0;
    helpPage = 0;
    ruleRequests.invalidateTopBand(window, kHelpPanelHeight);
    return;
  }
  screen = ScreenGame;
  screenInitialised = 0;
  okPressed = 0;
  gameVariables.gameMode = mode;
  play.fullRedrawRequest = 1;
  AddToCounter(gameVariables.gamesPlayed, 1);
  host::InvalidateRect(window, nullptr, host::FALSE);
  // UpdateWindow paints before it returns, so the screen, mode and redraw request must be stored
  // by now or that paint would work from old values.
  host::UpdateWindow(window);
}
