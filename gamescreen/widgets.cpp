#include "gamescreen/widgets.h"

#include <algorithm>
#include <cstdint>

#include "game/game_variables.h"
#include "game/play_state.h"
#include "game/random.h"
#include "gamescreen/layout.h"
#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "shell/screen_layout.h"
#include "ui/text_places.h"

using namespace host;

namespace {

// Copies a whole picture with its top-left corner at device pixel (0, y);
// the tube's paint top falls on half design units at double size.
void BlitAtPixelRow(HDC dc, HBITMAP picture, int width, int height, int y) {
  if (picture == nullptr) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, picture);
  BitBlt(dc, 0, y, width, height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void DrawPot(HDC screenDC) {
  const std::int32_t colour = gameVariables.paintColour;
  if (colour < 1 || colour > 6) return;
  BlitBitmapCentred(screenDC, paintPotBitmaps[colour], 18, 25, canvasShiftX + 217,
                    48 - canvasShiftY);
}

}  // namespace

void RollAndDrawPaintPot(HDC screenDC) {
  if (play.restoredGame != 1) gameVariables.paintColour = RandomBelow(6) + 1;
  DrawPot(screenDC);
}

void DrawPaintPot(HDC screenDC) { DrawPot(screenDC); }

void DrawLevelBadge(HDC screenDC) {
  const std::int32_t level = gameVariables.level;
  if (level < 1 || level > 9 || levelBadgeStripBitmap == nullptr) return;
  const std::int32_t f = DeviceFactor();
  HDC memory = CreateCompatibleDC(screenDC);
  HGDIOBJ previous = SelectObject(memory, levelBadgeStripBitmap);
  BitBlt(screenDC, (canvasShiftX + 216 + centreOffsetX) * f,
         (217 - canvasShiftY + centreOffsetY) * f, 20 * f, 20 * f, memory, 20 * (level - 1) * f, 0,
         SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void DrawReserveTube(HDC screenDC, HDC reserveTubeDC) {
  if (play.reserveGaugeDirty != 1) return;
  const std::int32_t f = DeviceFactor();
  BlitBitmap(reserveTubeDC, reserveTubeEmptyBitmap, 13, 116, 0, 0);
  // Counts 0..7; anything else starts the cycle again.
  if (play.reserveSurfaceFrame < 0 || play.reserveSurfaceFrame >= 8) play.reserveSurfaceFrame = 0;
  // Each unit of reserve is 1.5 design units of tube; 77 is full. Tops
  // beyond one tube height either way show the same picture, so clamping
  // keeps any stored reserve safe.
  const double reserveTop = (77.0 - gameVariables.paintReserve) * 1.5 * scaleY;
  const int tubeHeight = 116 * f;
  const int top = static_cast<int>(
      std::clamp(reserveTop, static_cast<double>(-tubeHeight), static_cast<double>(tubeHeight)));
  BlitAtPixelRow(reserveTubeDC, reserveTubeFullBitmap, 13 * f, tubeHeight, top);
  BlitAtPixelRow(reserveTubeDC, reserveSurfaceBitmaps[play.reserveSurfaceFrame < 4 ? 0 : 1], 13 * f,
                 13 * f, top);
  ++play.reserveSurfaceFrame;
  BlitDcRect(screenDC, reserveTubeDC, 0, 0, canvasShiftX + 220 + centreOffsetX,
             92 - canvasShiftY + centreOffsetY, 13, 116);
  play.reserveGaugeDirty = 0;
}

void DrawScoreAndTimeBox(HDC screenDC, HDC scoreBoxDC, HDC timeBoxDC) {
  GameVariables& v = gameVariables;
  if (play.scoreDirty == 1) {
    BlitBitmap(scoreBoxDC, scoreBoxBitmap, 60, 20, 0, 0);
    const LinePlace& p = ScoreBoxPlace;
    DrawFittedNumber(scoreBoxDC, scoreFont, v.score, 18, 1, 83, p.left, p.top, p.right, p.bottom,
                     p.format, p.room);
    BlitDcRect(screenDC, scoreBoxDC, 0, 0, screenShiftX + 146 + centreOffsetX,
               screenShiftY + 219 + centreOffsetY, 60, 20);
    play.scoreDirty = 0;
  }
  if (play.panicTickPending == 1) {
    if (v.gameMode == GamePanic) {
      // A clock stored below zero has run out as surely as one at zero.
      if (v.panicClock < 0) v.panicClock = 0;
      if (v.panicClock > 0) --v.panicClock;
      BlitBitmap(timeBoxDC, timeBoxBitmap, 30, 25, 0, 0);
      HGDIOBJ previousFont = SelectObject(timeBoxDC, scoreFont);
      DrawNumberBox(timeBoxDC, v.panicClock, 133, 0, 0, 0, 0, 0, 0, 0, 33, 20, true, DT_CENTER);
      SelectObject(timeBoxDC, previousFont);
      BlitDcRect(screenDC, timeBoxDC, 0, 0, screenShiftX + 210 + centreOffsetX,
                 screenShiftY + 216 + centreOffsetY, 30, 25);
      if (v.panicClock == 0) {
        play.timeUp = 1;
        play.gamePhase = GameOver;
      }
    }
    play.panicTickPending = 0;
  }
}
