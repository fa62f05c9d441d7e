/*
 * Paints the main menu from back to front: picture, margin strips, then the focus dot. The first
 * paint after entry also resets the shared game state through `EnterMainMenu`. The picture and
 * margins follow the layout and the centre offsets, and the dot follows `keyCursor` and the page
 * shift stored just before it is drawn.
 */
#include "ui/main_menu.h"

#include "game/new_game.h"
#include "gamescreen/game_screen.h"
#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "platform/text_tables.h"
#include "records/game_screen_layout.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "ui/hot_areas.h"
#include "ui/painters.h"

using namespace host;

namespace {

// Leaves the game that was in progress, if any, and takes up the settings.
void EnterMainMenu(HDC dc) {
  // From -40 to 400 the fill also reaches the 40-unit margins, which the menu picture does not
  // cover.
  FillColourRectCentred(dc, Black, -40, -40, 400, 400);
  keyCursor = 0;
  gameVariables.gameMode = 0;
  play.gamePhase = GameStarting;
  helpShown = 0;
  ResetGameState();
  ApplyBallStyleAndSpeed();
  SelectLanguageTexts();
  // Set last; later paints see it and skip the reset, so they keep the cursor the keys have moved.
  screenInitialised = 1;
}

void DrawMenuPicture(HDC dc) {
  switch (DesignFieldOf(layoutMode)) {
    case Field240x320:
      BlitBitmapCentred(dc, mainMenu240x320Bitmap, 240, 320, 0, 0);
      break;
    case Field320x240:
      BlitBitmapCentred(dc, mainMenu320x240Bitmap, 320, 240, 0, 0);
      break;
    case Field240x240:
      BlitBitmapCentred(dc, mainMenu240x240Bitmap, 240, 240, 0, 0);
      break;
    case Field320x320:
      BlitBitmapCentred(dc, mainMenu320x320Bitmap, 320, 320, 0, 0);
      break;
    default:
      break;
  }
}

// The margin strips are one picture set for both scales (pixels below).
constexpr std::int32_t MarginLong = 480;
constexpr std::int32_t MarginShort = 80;

// Strips are drawn only where the centre offset leaves 40 units free. The 480 x 80 pixel picture
// is stretched to 240 x 40 on the small layout, but fits as it is on the double-size one, where
// 240 x 40 design units are 480 x 80 pixels.
void DrawMargins(HDC dc) {
  switch (layoutMode) {
    case Portrait240x320:
      if (centreOffsetY == 40) {
        StretchBitmapCentred(dc, menuMarginTopBitmap, MarginLong, MarginShort, 0, -40, 240, 40);
        StretchBitmapCentred(dc, menuMarginBottomBitmap, MarginLong, MarginShort, 0, 320, 240, 40);
      }
      break;
    case Portrait480x640:
      if (centreOffsetY == 40) {
        BlitBitmapCentred(dc, menuMarginTopBitmap, 240, 40, 0, -40);
        BlitBitmapCentred(dc, menuMarginBottomBitmap, 240, 40, 0, 320);
      }
      break;
    case Landscape320x240:
      // The strips reach beyond the screen; the screen cuts them off.
      if (centreOffsetX == 40) {
        StretchBitmapCentred(dc, menuMarginLeftBitmap, MarginShort, MarginLong, -40, -56, 40, 300);
        StretchBitmapCentred(dc, menuMarginRightBitmap, MarginShort, MarginLong, 320, -5, 40, 281);
      }
      break;
    case Landscape640x480:
      if (centreOffsetX == 40) {
        BlitBitmapCentred(dc, menuMarginLeftBitmap, 40, 240, -40, 0);
        BlitBitmapCentred(dc, menuMarginRightBitmap, 40, 240, 320, 0);
      }
      break;
    default:
      break;
  }
}

void DrawFocusDot(HDC dc) {
  // `keyCursor` can also hold a board cell or no cursor, so the range is tested before it becomes
  // an index.
  if (gameVariables.useKeys != 1 || keyCursor < 1 || keyCursor > 7) return;
  const FocusDotPlace& place = MainMenuFocusDots[static_cast<std::size_t>(keyCursor - 1)];
  const bool doubleSize = IsDoubleSizeLayout(layoutMode);
  const std::int32_t f = DeviceFactor();
  // The same shift rule as in `InvalidateFocusDot`: added across, subtracted down. If the two
  // differed, a moved dot would be repainted in the wrong place. The results are multiplied by the
  // device factor because the drawing call takes pixels.
  const std::int32_t x = screenShiftX + (doubleSize ? place.doubleX : place.normalX);
  const std::int32_t y = place.y - screenShiftY;
  DrawRoundRectCentredDevice(dc, 1, x * f, y * f, FocusDotSize * f, FocusDotSize * f, 0, 0, Black,
                             Colour{255, 0, 0});
}

struct MainMenuShift {
  std::int32_t x;  // design units
  std::int32_t y;
};

MainMenuShift MainMenuShiftFor(std::int32_t layout) {
  switch (DesignFieldOf(layout)) {
    case Field320x240:
      return {40, 80};
    case Field240x240:
      return {0, 80};
    case Field320x320:
      return {40, 0};
    default:
      return {0, 0};
  }
}

}  // namespace

void PaintMainMenu(HWND, HDC screenDC) {
  // Must come before the dot, since it clears the cursor.
  if (screenInitialised == 0) EnterMainMenu(screenDC);
  const MainMenuShift shift = MainMenuShiftFor(layoutMode);
  screenShiftX = shift.x;
  screenShiftY = shift.y;
  DrawMenuPicture(screenDC);
  DrawMargins(screenDC);
  DrawFocusDot(screenDC);
  chromeRepaintRequest = 0;
}
