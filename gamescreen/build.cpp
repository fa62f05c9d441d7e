/*
 * Composes the chrome and empty board of a new game, and later paints the chrome again when the
 * screen has lost it. BuildGameScreen draws the large pictures on a temporary canvas, copies that
 * to the screen in one go and then adds the widgets on top; it also fills the surfaces that later
 * passes draw from. RepaintGameChrome skips the canvas and takes the tube and the clock from their
 * surfaces. Canvas rows lie canvasShiftY below screen rows, so the two functions place the same
 * picture by different sums. Both read the values that SetGameScreenLayout writes.
 */
#include "gamescreen/build.h"

#include <cstdint>

#include "game/pipe_heat.h"
#include "game/pipes.h"
#include "gamescreen/widgets.h"
#include "gamescreen/word_strip.h"
#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/play_state.h"
#include "records/screen_layout.h"

using namespace host;

namespace {

HBITMAP SpeakerBitmap() { return gameVariables.soundOn == 1 ? soundOnBitmap : soundOffBitmap; }

// The margin pictures are 480 x 80 (80 x 480) pixels in both sets and
// always fill 240 x 40 (40 x 240) design units.
void DrawMargins(HDC screenDC) {
  const std::int32_t f = DeviceFactor();
  // Positions are relative to the centred area: with centreOffsetY 40, row -40 lands on screen row
  // 0 and the bottom margin starts at 320 + 40 = 360. With any other offset no margin is drawn.
  if (IsPortraitLayout(layoutMode) && centreOffsetY == 40) {
    StretchBitmapCentred(screenDC, gameMarginTopBitmap, 480, 80, 0, -40, 240 * f, 40 * f);
    StretchBitmapCentred(screenDC, gameMarginBottomBitmap, 480, 80, 0, 320, 240 * f, 40 * f);
  } else if (IsLandscapeLayout(layoutMode) && centreOffsetX == 40) {
    StretchBitmapCentred(screenDC, gameMarginLeftBitmap, 80, 480, -40, 0, 40 * f, 240 * f);
    StretchBitmapCentred(screenDC, gameMarginRightBitmap, 80, 480, 320, 0, 40 * f, 240 * f);
  }
}

// The 320 x 320 field's corners, on the canvas or (`centred`) on the screen.
void DrawCorners(HDC dc, bool centred) {
  const auto blit = centred ? BlitBitmapCentred : BlitBitmap;
  blit(dc, gameCornerBitmaps[0], 31, 31, 0, 0);
  blit(dc, gameCornerBitmaps[1], 49, 31, 271, 0);
  blit(dc, gameCornerBitmaps[2], 31, 49, 0, 271);
  blit(dc, gameCornerBitmaps[3], 49, 49, 271, 271);
}

// The three 17 x 17 icons, `dy` below their screen places.
void DrawIcons(HDC dc, std::int32_t dy, bool centred) {
  HBITMAP icons[3] = {SpeakerBitmap(), abandonButtonBitmap, saveExitButtonBitmap};
  for (std::int32_t i = 0; i < 3; ++i) {
    // The anchor is the left edge of the last icon: with iconAnchorX 217 the three stand at 181,
    // 199 and 217. PaintGameScreen redraws the speaker alone at iconAnchorX - 36, so the two
    // places must change together.
    const std::int32_t x = iconAnchorX - 36 + 18 * i;
    if (centred) {
      BlitKeyedCentred(dc, icons[i], 17, 17, x, iconAnchorY + dy, keyPink);
    } else {
      BlitKeyed(dc, icons[i], 17, 17, x, iconAnchorY + dy, keyPink);
    }
  }
}

void DrawColourWheelIcon(HDC screenDC) {
  const DesignRect icon = ColourWheelIconRect();
  BlitKeyedCentred(screenDC, colourWheelIconBitmap, icon.width, icon.height, icon.left, icon.top,
                   keyDarkGrey);
}

// The drip-pot frame for a drip counter: the stepper's own frame at 0, 6, 4
// and 2, and between them the frame it drew last (the resting pot above 6),
// so that a repaint of the panel never leaves the pot out.
HBITMAP DripPotFrame(std::int32_t frame) {
  // The division truncates, so an odd count takes the frame of the even count above it: 5 gives 3
  // / 2 = 1, as 6 does, and 1 gives 7 / 2 = 3, as 2 does. Counts outside 1 to 6 show the resting
  // pot.
  if (frame >= 1 && frame <= 6) return dripPotBitmaps[(8 - frame) / 2];
  return dripPotBitmaps[0];
}

}  // namespace

void BuildGameScreen(HWND, HDC screenDC, HDC fieldDC, HDC tileDC, HDC, HDC, HDC reserveTubeDC, HDC,
                     HDC splatDC, HDC wordStripDC, HDC scoreBoxDC, HDC timeBoxDC) {
  const GameVariables& v = gameVariables;
  const bool wide = IsWideLayout(layoutMode);
  const std::int32_t canvasWidth = wide ? 320 : 240;
  const std::int32_t canvasHeight = 320;

  HDC canvasDC = CreateCompatibleDC(screenDC);
  HBITMAP canvas = CreateCompatibleBitmap(screenDC, static_cast<int>(canvasWidth * scaleX),
                                          static_cast<int>(canvasHeight * scaleY));
  HGDIOBJ canvasPrevious = SelectObject(canvasDC, canvas);
  FillColourRect(canvasDC, Black, 0, 0, canvasWidth, IsLandscapeLayout(layoutMode) ? 240 : 320);

  if (wide) {
    BlitBitmap(canvasDC, gameLeftBarBitmap, 31, 240, 0, 31);
    BlitBitmap(canvasDC, gameRightPanelBitmap, 49, 240, 271, 31);
  }
  if (IsSquare320Layout(layoutMode)) DrawCorners(canvasDC, false);
  DrawMargins(screenDC);

  // In HEAT the hot-pipe choice draws the mouths after the widgets.
  if (v.gameMode != GameHeat) DrawPipes(screenDC, fieldDC);

  // The tile is four empty cells, 2 x 2; nine tiles fill the board's cells.
  const std::int32_t tile = 2 * kCellSize;
  FillColourRect(tileDC, Black, 0, 0, tile, tile);
  for (std::int32_t q = 0; q < 4; ++q) {
    BlitBitmap(tileDC, emptyCellBitmap, kCellSize, kCellSize, kCellSize * (q % 2),
               kCellSize * (q / 2));
  }
  const std::int32_t d = kFrameDepth;
  BlitBitmap(fieldDC, fieldCornerBitmaps[0], d, d, 0, 0);
  BlitBitmap(fieldDC, fieldCornerBitmaps[1], d, d, kFarFrame, 0);
  BlitBitmap(fieldDC, fieldCornerBitmaps[2], d, d, 0, kFarFrame);
  BlitBitmap(fieldDC, fieldCornerBitmaps[3], d, d, kFarFrame, kFarFrame);
  for (std::int32_t j = 0; j < 3; ++j) {
    for (std::int32_t i = 0; i < 3; ++i) {
      // The index names the tile's top-left cell, with two rows of six cells per j: j = 1, i = 2
      // gives 12 + 4 = 16, the fifth cell of the third row.
      const DesignRect cell = CellRect(6 * 2 * j + 2 * i);
      BlitDcRect(fieldDC, tileDC, 0, 0, cell.left, cell.top, tile, tile);
    }
  }

  BlitBitmap(canvasDC, gameTopBarBitmap, 240, 31, canvasShiftX, 0);
  BlitBitmap(canvasDC, gameSideColumnBitmap, 24, 216, canvasShiftX + 216, 31);
  BlitBitmap(canvasDC, gameBottomPanelBitmap, 240, 73, canvasShiftX, 247);
  // The anchors are screen places, so the canvas needs canvasShiftY added: in landscape 1 + 31 =
  // 32, which the copy below moves back to row 1.
  if (!IsSmallSquareLayout(layoutMode)) DrawIcons(canvasDC, canvasShiftY, false);

  BlitBitmap(splatDC, splatSheetBitmaps[0], 90, 120, 0, 0);
  BlitBitmap(splatDC, splatSheetBitmaps[1], 90, 120, 90, 0);
  BlitBitmap(reserveTubeDC, reserveTubeEmptyBitmap, ReserveTubeOnCanvas.width,
             ReserveTubeOnCanvas.height, 0, 0);
  BlitBitmap(scoreBoxDC, scoreBoxBitmap, ScoreBoxFromBoard.width, ScoreBoxFromBoard.height, 0, 0);

  // With canvasShiftY 31 the copy starts 31 units higher, so canvas row 31, where the board
  // begins, lands on the first row of the centred area and the top bar falls above it.
  BlitDcRect(screenDC, canvasDC, 0, 0, centreOffsetX, centreOffsetY - canvasShiftY, canvasWidth,
             canvasHeight);
  // GDI does not delete a bitmap that is still selected into a context, so the canvas comes out
  // here, ready for the DeleteObject at the end.
  SelectObject(canvasDC, canvasPrevious);
  DeleteDC(canvasDC);

  if (IsSmallSquareLayout(layoutMode)) {
    BlitKeyedCentred(screenDC, smallGameButtonsBitmap, 24, 12, 216, 0, keyPink);
  }
  DrawWordStrip(screenDC, wordStripDC);
  // Rolls the paint colour as well as drawing it, except while play.restoredGame is 1, when the
  // stored colour stays.
  RollAndDrawPaintPot(screenDC);
  DrawLevelBadge(screenDC);

  if (v.gameMode == GamePanic) {
    const DesignRect box = TimeBoxRect();
    BlitBitmap(timeBoxDC, timeBoxBitmap, box.width, box.height, 0, 0);
    HGDIOBJ previousFont = SelectObject(timeBoxDC, helpFont);
    // timeBoxDC keeps this picture for RepaintGameChrome to copy; the 99 stands until a pending
    // panic tick makes DrawScoreAndTimeBox write gameVariables.panicClock.
    DrawNumberBox(timeBoxDC, 99, TimeBoxInk, Black, 0, 0, 33, 20, true, DT_CENTER);
    SelectObject(timeBoxDC, previousFont);
    BlitDcRect(screenDC, timeBoxDC, 0, 0, box.left + centreOffsetX, box.top + centreOffsetY,
               box.width, box.height);
  }
  if (v.gameMode == GameHeat) ChooseHotPipes(screenDC, fieldDC);
  if (v.gameMode == GameChroma) DrawColourWheelIcon(screenDC);

  const DesignRect score = ScoreBoxRect();
  HGDIOBJ previousFont = SelectObject(screenDC, helpFont);
  // The zero goes on the screen only; scoreBoxDC keeps its bare background until play.scoreDirty
  // is 1 and DrawScoreAndTimeBox composes the score there.
  DrawNumberBoxCentred(screenDC, 0, ScoreInk, Black, score.left, score.top, RightOf(score),
                       BottomOf(score), true, DT_RIGHT);
  SelectObject(screenDC, previousFont);
  DeleteObject(canvas);
}

void RepaintGameChrome(HWND, HDC screenDC, HDC, HDC, HDC, HDC, HDC reserveTubeDC, HDC, HDC,
                       HDC wordStripDC, HDC, HDC timeBoxDC) {
  const GameVariables& v = gameVariables;
  DrawMargins(screenDC);
  if (IsLandscapeLayout(layoutMode)) {
    BlitBitmapCentred(screenDC, gameLeftBarBitmap, 31, 240, 0, 0);
    BlitBitmapCentred(screenDC, gameRightPanelBitmap, 49, 240, 271, 0);
  } else if (IsSquare320Layout(layoutMode)) {
    BlitBitmapCentred(screenDC, gameLeftBarBitmap, 31, 240, 0, 31);
    BlitBitmapCentred(screenDC, gameRightPanelBitmap, 49, 240, 271, 31);
    DrawCorners(screenDC, true);
  }
  if (ShowsGameTopBar(layoutMode)) {
    BlitBitmapCentred(screenDC, gameTopBarBitmap, 240, 31, canvasShiftX, 0);
  }
  // The overlay's windows are keyed, so the pot and the tube show through.
  BlitKeyedCentred(screenDC, gameSideColumnOverlayBitmap, 24, 216, canvasShiftX + 216,
                   31 - canvasShiftY, keyMagenta);
  // Screen rows here, not canvas rows: in landscape 247 - 31 = 216.
  BlitBitmapCentred(screenDC, gameBottomPanelBitmap, 240, 73, canvasShiftX, 247 - canvasShiftY);
  if ((v.gameMode == GameHard || v.gameMode == GamePanic) && ShowsGameTopBar(layoutMode)) {
    const DesignRect pot = DripPotRect();
    BlitBitmapCentred(screenDC, DripPotFrame(play.dripFrame), pot.width, pot.height, pot.left,
                      pot.top);
  }
  // The panel covers the score and time boxes: the score comes back with
  // this pass's score box, the clock from what its box shows.
  play.scoreDirty = 1;
  if (v.gameMode == GamePanic) {
    const DesignRect box = TimeBoxRect();
    BlitDcRect(screenDC, timeBoxDC, 0, 0, box.left + centreOffsetX, box.top + centreOffsetY,
               box.width, box.height);
  }
  if (IsSmallSquareLayout(layoutMode)) {
    BlitKeyedCentred(screenDC, smallGameButtonsBitmap, 24, 12, 216, 0, keyPink);
  } else {
    DrawIcons(screenDC, 0, true);
  }
  DrawWordStrip(screenDC, wordStripDC);
  // DrawPaintPot does not roll, so a repaint keeps the current paint colour.
  DrawPaintPot(screenDC);
  const DesignRect tube = ReserveTubeRect();
  // Copies the tube as last composed. DrawReserveTube would draw nothing unless
  // play.reserveGaugeDirty is 1, and would otherwise step the surface frame.
  BlitDcRect(screenDC, reserveTubeDC, 0, 0, tube.left + centreOffsetX, tube.top + centreOffsetY,
             tube.width, tube.height);
  DrawLevelBadge(screenDC);
  if (v.gameMode == GameChroma) DrawColourWheelIcon(screenDC);
}
