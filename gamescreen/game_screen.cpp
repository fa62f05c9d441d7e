/*
 * Runs one paint pass: a full build or chrome repaint if asked for, then the animation steps, then
 * one copy of the board to the screen. The steps compose the board in fieldSurface, which keeps
 * its contents between passes, so what one of them leaves there stays until something draws over
 * it. The order of calls therefore decides what ends up on top. Requests tested here are cleared
 * once met, the chrome repaint only while the window is not inactive.
 */
#include "gamescreen/game_screen.h"

#include "game/game_tick.h"
#include "gamescreen/board.h"
#include "gamescreen/build.h"
#include "gamescreen/layout.h"
#include "gamescreen/steppers.h"
#include "gamescreen/surfaces.h"
#include "gamescreen/widgets.h"
#include "gamescreen/word_strip.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/main_window_state.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"

using namespace host;

std::int32_t chromeRepaintRequest = 0;
std::int32_t soundIconDirty = 0;

void PaintGameScreen(HWND window, HDC screenDC) {
  CreateGameScreenSurfaces(screenDC);
  HDC fieldDC = fieldSurface.dc;
  HDC tileDC = tileSurface.dc;
  HDC topStripDC = topStripSurface.dc;
  HDC leftStripDC = leftStripSurface.dc;
  HDC reserveTubeDC = reserveTubeSurface.dc;
  HDC cellDC = cellSurface.dc;
  HDC splatDC = splatSurface.dc;
  HDC wordStripDC = wordStripSurface.dc;
  HDC scoreBoxDC = scoreBoxSurface.dc;
  HDC timeBoxDC = timeBoxSurface.dc;

  if (play.restoredGame == 1) play.fullRedrawRequest = 1;
  if (play.fullRedrawRequest >= 1) {
    // BuildGameScreen places the chrome by the canvas shifts and icon anchors written here, so
    // this call comes first.
    SetGameScreenLayout();
    keyCursor = NoBoardCursor;
    BuildGameScreen(window, screenDC, fieldDC, tileDC, topStripDC, leftStripDC, reserveTubeDC,
                    cellDC, splatDC, wordStripDC, scoreBoxDC, timeBoxDC);
    RunGameTick(window);
    play.fullRedrawRequest = 0;
    if (play.restoredGame == 1) DrawWordStrip(screenDC, wordStripDC);
    // Cleared only after the build, where the 1 made RollAndDrawPaintPot keep the stored paint
    // colour. From here on a pot request rolls a new one.
    play.restoredGame = 0;
  }

  if (chromeRepaintRequest == 1) {
    RepaintGameChrome(window, screenDC, fieldDC, tileDC, topStripDC, leftStripDC, reserveTubeDC,
                      cellDC, splatDC, wordStripDC, scoreBoxDC, timeBoxDC);
    if (windowInactive != 1) chromeRepaintRequest = 0;
  }

  if (soundIconDirty > 0) {
    HBITMAP speaker = gameVariables.soundOn == 1 ? soundOnBitmap : soundOffBitmap;
    BlitKeyedCentred(screenDC, speaker, 17, 17, iconAnchorX - 36, iconAnchorY, keyPink);
    soundIconDirty = 0;
  }

  AnimatePipeFeeds(window, screenDC, fieldDC, topStripDC);
  AnimateFallingBalls(window, screenDC, fieldDC, tileDC);
  AnimatePaintSplats(window, screenDC, fieldDC, cellDC, splatDC);
  DrawReserveTube(screenDC, reserveTubeDC);
  DrawScoreAndTimeBox(screenDC, scoreBoxDC, timeBoxDC);
  AnimateLeftPipeIntake(window, screenDC, fieldDC, tileDC, topStripDC, leftStripDC);
  AnimateTopPipeIntake(window, screenDC, fieldDC, tileDC, topStripDC, leftStripDC);
  AnimateRightPipeIntake(window, screenDC, fieldDC, tileDC, topStripDC, leftStripDC);
  AnimateBottomPipeIntake(window, screenDC, fieldDC, tileDC, topStripDC, leftStripDC);
  AnimateLevelUp(window, screenDC, fieldDC);

  if (play.boardRedrawRequest == 1) {
    DrawBoardBalls(window, screenDC, fieldDC);
    play.boardRedrawRequest = 0;
  }

  if (play.wordBonusFrame > 0) {
    BlitKeyed(fieldDC, wordBonusBannerBitmap, 150, 38, 33, 90, keyGrey);
    // From frame 24 on the cells are redrawn over the banner, which would otherwise stay in
    // fieldDC.
    if (play.wordBonusFrame >= 24) {
      play.wordBonusFrame = 0;
      DrawBoardBalls(window, screenDC, fieldDC);
      // The wiped banner must leave the screen too.
      play.boardAnimating = 1;
    }
  }

  // Only a pass that the tick caused (state Invalidated) draws a widget.
  if (play.wordStripRefresh == RefreshInvalidated) {
    DrawWordStrip(screenDC, wordStripDC);
    play.wordStripRefresh = RefreshIdle;
  }
  // AnimatePaintSplats ran earlier in the pass, so a finished splat took the current colour before
  // this rolls the next. Without the return to RefreshIdle the next pass would roll again.
  if (play.paintPotRefresh == RefreshInvalidated) {
    RollAndDrawPaintPot(screenDC);
    play.paintPotRefresh = RefreshIdle;
  }
  if (play.levelBadgeRefresh == RefreshInvalidated) {
    DrawLevelBadge(screenDC);
    play.levelBadgeRefresh = RefreshIdle;
  }

  AnimateBonusMarker(window, screenDC, fieldDC);
  AnimateGameOver(window, screenDC, fieldDC, tileDC);
  AnimatePaintDrip(window, screenDC);

  // The frame at the old cell is still in fieldDC from an earlier pass; redrawing the cells wipes
  // it before the new one is drawn below.
  if (play.cursorMoved == 1) {
    play.boardAnimating = 1;
    DrawBoardBalls(window, screenDC, fieldDC);
    play.cursorMoved = 0;
  }

  // Only a cell index draws the frame; NoBoardCursor and anything else out
  // of the board stand for no cursor.
  if (gameVariables.useKeys == 1 && keyCursor >= 0 && keyCursor < BoardCells) {
    LocateCursorCell(keyCursor);
    BlitKeyed(fieldDC, cursorFrameBitmap, kCellSize, kCellSize, cursorLeft, cursorTop, keyPink);
  }

  // Whatever should show on the board in this pass must be in fieldDC by now. AnimateExtraPopup
  // follows because it draws on the screen itself and this copy would cover its label.
  const DesignRect board = BoardRect();
  BlitDcRect(screenDC, fieldDC, 0, 0, board.left + centreOffsetX, board.top + centreOffsetY,
             board.width, board.height);
  AnimateExtraPopup(window, screenDC);
}
