/*
 * Paints the two language pickers in design units. `PaintLanguagePicker` centres one ready-made
 * picture on a filled background and publishes its position as the page shift. `PaintLanguageList`
 * builds its list from parts: it works out the position and height, stores them in `languageList`,
 * draws the frame, and then lets `DrawRow` put each name on top. The frame and the row highlights
 * share their edges, so their offsets have to change together.
 */
#include "ui/language_choice.h"

#include <cstdint>

#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "records/game_screen_layout.h"
#include "records/screen_layout.h"
#include "ui/language_list.h"

using namespace host;

namespace {

constexpr std::int32_t RowHeight = 20;  // list rows, design units

struct Rect {
  std::int32_t left, top, right, bottom;
};

struct PickerPlace {
  std::int32_t shiftX, shiftY;
  Rect background;
};

// The shifts centre the 200 x 168 picture: 60 + 200 + 60 = 320 across and 36 + 168 + 36 = 240
// down. With a centre offset of 40 the background starts at -40 and runs to 400, so that it also
// covers the margins beside or above and below the field.
PickerPlace PickerPlaceFor(std::int32_t layout) {
  switch (DesignFieldOf(layout)) {
    case Field320x240:
      if (centreOffsetX == 40 && centreOffsetY == 0) return {60, 36, {-40, 0, 400, 240}};
      return {60, 36, {0, 0, 320, 240}};
    case Field240x240:
      return {20, 36, {0, 0, 240, 240}};
    case Field320x320:
      return {60, 76, {0, 0, 320, 320}};
    default:
      if (centreOffsetX == 0 && centreOffsetY == 40) return {20, 76, {0, -40, 240, 400}};
      return {20, 76, {0, 0, 240, 320}};
  }
}

void Fill(HDC dc, Colour colour, std::int32_t left, std::int32_t top, std::int32_t right,
          std::int32_t bottom) {
  FillColourRectCentred(dc, colour, left, top, right, bottom);
}

// `h` is the height of the rows alone; the bottom edge lies below it, so the frame ends at y + h +
// 4. Seven rows give h = 140 and a frame 144 high. The corner pictures are 15 wide, which is why
// the straight edges start and stop 15 units in.
void DrawListFrame(HDC dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  BlitKeyedCentred(dc, listTopLeftBitmap, 15, 4, x, y, keyListPink);
  BlitKeyedCentred(dc, listTopRightBitmap, 15, 4, x + w - 15, y, keyListPink);
  Fill(dc, Black, x + 15, y, x + w - 15, y + 2);
  Fill(dc, White, x + 15, y + 2, x + w - 15, y + 4);
  BlitKeyedCentred(dc, listBottomLeftBitmap, 15, 4, x, y + h, keyListPink);
  BlitKeyedCentred(dc, listBottomRightBitmap, 15, 4, x + w - 15, y + h, keyListPink);
  Fill(dc, Black, x + 15, y + h + 3, x + w - 15, y + h + 4);
  Fill(dc, White, x + 15, y + h, x + w - 15, y + h + 3);
  Fill(dc, Black, x, y + 4, x + 2, y + h);
  Fill(dc, White, x + 2, y + 4, x + w - 2, y + h);
  Fill(dc, Black, x + w - 2, y + 4, x + w, y + h);
}

constexpr Colour HighlightColour{41, 134, 222};

void Highlight(HDC dc, std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom) {
  Fill(dc, HighlightColour, left, top, right, bottom);
}

// Row k's name, highlighted or not, with the highlight's ends shaped for
// the first row, the last row or a row between them.
void DrawRow(HDC dc, std::int32_t k, bool selected, std::int32_t x, std::int32_t y, std::int32_t w,
             std::int32_t count) {
  const std::int32_t top = y + RowHeight * k;
  if (!selected) {
    DrawTextBoxCentred(dc, languageNames[k], Black, Black, x + 5, top + 4, x + w + 5, top + 24,
                       true, DT_LEFT | DT_TOP);
    return;
  }
  // The highlights meet without a gap: the first ends at y + 23, where row 1, with its top at y +
  // 20, starts its own at top + 3. The end rows have pictures for their ends, to fit the frame's
  // corners; in a list of one row the first-row shape wins.
  if (k == 0) {
    BlitKeyedCentred(dc, listFirstRowLeftBitmap, 4, 23, x, y, keyListPink);
    Highlight(dc, x + 4, y + 2, x + w - 5, y + 23);
  } else if (k == count - 1) {
    BlitKeyedCentred(dc, listLastRowLeftBitmap, 4, 21, x, top + 3, keyListPink);
    Highlight(dc, x + 4, top + 3, x + w - 5, top + 23);
  } else {
    Highlight(dc, x + 2, top + 3, x + w - 5, top + 23);
  }
  // The text box stops at x + w - 5, exactly where the right end drawn after it begins.
  DrawTextBoxCentred(dc, languageNames[k], White, HighlightColour, x + 5, top + 4, x + w - 5,
                     top + 24, false, DT_LEFT | DT_TOP);
  if (k == 0) {
    BlitKeyedCentred(dc, listFirstRowRightBitmap, 5, 23, x + w - 5, y, keyListPink);
  } else if (k == count - 1) {
    BlitBitmapCentred(dc, listLastRowRightBitmap, 5, 21, x + w - 5, top + 3);
  } else {
    Highlight(dc, x + w - 5, top + 3, x + w - 2, top + 23);
  }
}

}  // namespace

void PaintLanguagePicker(HDC screenDC) {
  const PickerPlace place = PickerPlaceFor(layoutMode);
  screenShiftX = place.shiftX;
  screenShiftY = place.shiftY;
  // Filled whole: a plain fill leaves its last column and row out, where the
  // screen shown before (or the other layout, after a turn) would stay.
  FillWholeRectCentred(screenDC, Colour{255, 255, 204}, place.background.left, place.background.top,
                       place.background.right, place.background.bottom);
  BlitBitmapCentred(screenDC, languagePickerBitmap, 200, 168, place.shiftX, place.shiftY);
}

void PaintLanguageList(HDC screenDC) {
  LanguageList& list = languageList;
  if (list.created != 1 || list.open != 1) return;
  const std::int32_t w = list.textWidth;
  // A list that would pass 240 is moved left until its right edge is at 238: anchor 150 with width
  // 100 would reach 250, so it starts at 138.
  list.listX = list.anchorX + w <= 240 ? list.anchorX : 238 - w;
  list.listY = list.anchorY;
  list.listHeight = list.itemCount * RowHeight;
  const std::int32_t x = list.listX;
  const std::int32_t y = list.listY;
  DrawListFrame(screenDC, x, y, w, list.listHeight);
  // The names table has seven rows; a larger count must not read past it.
  const std::int32_t count = list.itemCount < 7 ? list.itemCount : 7;
  HGDIOBJ previous = SelectObject(screenDC, textFont);
  for (std::int32_t k = 0; k < count; ++k) {
    DrawRow(screenDC, k, k == list.selected, x, y, w, list.itemCount);
  }
  // The caller's font goes back, so the device context does not keep `textFont` selected.
  SelectObject(screenDC, previous);
}
