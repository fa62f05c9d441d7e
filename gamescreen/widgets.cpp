#include "gamescreen/widgets.h"

#include <algorithm>
#include <cstdint>

#include "game/random.h"
#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/text_places.h"
#include "records/game_variables.h"
#include "records/geometry.h"
#include "records/play_state.h"
#include "records/screen_layout.h"

using namespace host;

namespace {

// Copies a whole picture with its top-left corner at device pixel (0, y);
// the tube's paint top falls on half design units at double size.
void BlitAtPixelRow(HDC dc, HBITMAP picture, int width, int height, int y) {
  if (picture == nullptr) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, picture);
  // The copy is 1:1 in device pixels, and a negative `y` pushes the picture's upper rows out of
  // the target.
  BitBlt(dc, 0, y, width, height, memory, 0, 0, SRCCOPY);
  // The picture has to leave the memory context before that is deleted, so that it can be selected
  // again next time.
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void DrawPot(HDC screenDC) {
  const std::int32_t colour = gameVariables.paintColour;
  if (colour < 1 || colour > 6) return;
  const DesignRect pot = PaintPotRect();
  BlitBitmapCentred(screenDC, paintPotBitmaps[colour], pot.width, pot.height, pot.left, pot.top);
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
  const DesignRect badge = LevelBadgeRect();
  HDC memory = CreateCompatibleDC(screenDC);
  HGDIOBJ previous = SelectObject(memory, levelBadgeStripBitmap);
  // The strip holds the nine badges side by side.
  BitBlt(screenDC, (badge.left + centreOffsetX) * f, (badge.top + centreOffsetY) * f,
         badge.width * f, badge.height * f, memory, badge.width * (level - 1) * f, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void DrawReserveTube(HDC screenDC, HDC reserveTubeDC) {
  if (play.reserveGaugeDirty != 1) return;
  const std::int32_t f = DeviceFactor();
  const DesignRect tube = ReserveTubeRect();
  BlitBitmap(reserveTubeDC, reserveTubeEmptyBitmap, tube.width, tube.height, 0, 0);
  // Counts 0..7; anything else starts the cycle again.
  if (play.reserveSurfaceFrame < 0 || play.reserveSurfaceFrame >= 8) play.reserveSurfaceFrame = 0;
  // Each unit of reserve is 1.5 design units of tube; 77 is full. Tops
  // beyond one tube height either way show the same picture, so clamping
  // keeps any stored reserve safe.
  const double reserveTop = (77.0 - gameVariables.paintReserve) * 1.5 * scaleY;
  const int tubeHeight = tube.height * f;
  const int top = static_cast<int>(
      std::clamp(reserveTop, static_cast<double>(-tubeHeight), static_cast<double>(tubeHeight)));
  const int tubeWidth = tube.width * f;
  BlitAtPixelRow(reserveTubeDC, reserveTubeFullBitmap, tubeWidth, tubeHeight, top);
  // The surface picture is as high as the tube is wide.
  BlitAtPixelRow(reserveTubeDC, reserveSurfaceBitmaps[play.reserveSurfaceFrame < 4 ? 0 : 1],
                 tubeWidth, tubeWidth, top);
  ++play.reserveSurfaceFrame;
  BlitDcRect(screenDC, reserveTubeDC, 0, 0, tube.left + centreOffsetX, tube.top + centreOffsetY,
             tube.width, tube.height);
  play.reserveGaugeDirty = 0;
}

void DrawScoreAndTimeBox(HDC screenDC, HDC scoreBoxDC, HDC timeBoxDC) {
  GameVariables& v = gameVariables;
  if (play.scoreDirty == 1) {
    const DesignRect box = ScoreBoxRect();
    BlitBitmap(scoreBoxDC, scoreBoxBitmap, box.width, box.height, 0, 0);
    const LinePlace& p = ScoreBoxPlace;
    DrawFittedNumber(scoreBoxDC, scoreFont, v.score, ScoreInk, p.left, p.top, p.right, p.bottom,
                     p.format, p.room);
    BlitDcRect(screenDC, scoreBoxDC, 0, 0, box.left + centreOffsetX, box.top + centreOffsetY,
               box.width, box.height);
    play.scoreDirty = 0;
  }
  if (play.panicTickPending == 1) {
    if (v.gameMode == GamePanic) {
      // A clock stored below zero has run out as surely as one at zero.
      if (v.panicClock < 0) v.panicClock = 0;
      if (v.panicClock > 0) --v.panicClock;
      const DesignRect box = TimeBoxRect();
      BlitBitmap(timeBoxDC, timeBoxBitmap, box.width, box.height, 0, 0);
      HGDIOBJ previousFont = SelectObject(timeBoxDC, scoreFont);
      DrawNumberBox(timeBoxDC, v.panicClock, TimeBoxInk, Black, 0, 0, 33, 20, true, DT_CENTER);
      SelectObject(timeBoxDC, previousFont);
      BlitDcRect(screenDC, timeBoxDC, 0, 0, box.left + centreOffsetX, box.top + centreOffsetY,
                 box.width, box.height);
      if (v.panicClock == 0) {
        play.timeUp = 1;
        play.gamePhase = GameOver;
      }
    }
    play.panicTickPending = 0;
  }
}
