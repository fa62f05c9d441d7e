/*
 * Paints the whole high-score page from back to front on every call: background, tab row, marker
 * and list frame, buttons, then the title, the rows and the games-played line. Positions follow
 * the layout mode through LayoutOf and the tab anchor, which is stored in shared records on the
 * way. `shownScoreMode` picks the table and the colours; a value outside Easy to Chroma leaves out
 * the marker, frame, title and rows but still draws the rest.
 */
#include "ui/hi_score_screen.h"

#include <algorithm>

#include "game/hi_scores.h"
#include "host/crt.h"
#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "platform/text_places.h"
#include "platform/text_tables.h"
#include "records/game_screen_layout.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "resources/resource_ids.h"
#include "ui/hot_areas.h"
#include "ui/overlay_panels.h"
#include "ui/painters.h"

using namespace host;

namespace {

// Design units, by layout group.
struct HiScoreLayout {
  std::int32_t dx;  // the list's shift to the right
  std::int32_t shiftX, shiftY;
  std::int32_t frameX, frameY, frameWidth, frameHeight;
  std::int32_t firstRowTop, rowStep;
  std::int32_t playedRight;  // the "Played:" box's right edge
};

// Frame and row values must change together: a 200-unit frame holds five rows 36 apart (tops 92 to
// 236), while a 120-unit frame needs a step of 20 (tops 78 to 158) to keep the last row inside.
HiScoreLayout LayoutOf(std::int32_t layout) {
  switch (DesignFieldOf(layout)) {
    case Field320x320:
      return {40, 40, 0, 58, 70, 204, 200, 92, 36, 310};
    case Field320x240:
      return {40, 40, 80, 58, 70, 204, 120, 78, 20, 310};
    case Field240x240:
      return {0, 40, 80, 18, 70, 204, 120, 78, 20, 230};
    default:
      return {0, 0, 0, 18, 70, 204, 200, 92, 36, 230};
  }
}

void DrawBackground(HDC dc, std::int32_t f) {
  const bool tall = centreOffsetX == 0 && centreOffsetY == 40;
  const bool wide = centreOffsetX == 40 && centreOffsetY == 0;
  HBITMAP picture = hiScoreBackgroundBitmap;
  if (IsLandscapeLayout(layoutMode)) {
    if (wide) {
      // Starting at -40 cancels the centring offset of 40, so the picture fills all 400 units of
      // width. The position is in design units, while the target size is already in device pixels.
      StretchBitmapCentred(dc, picture, 240, 320, -40, 0, 400 * f, 240 * f);
    } else {
      StretchBitmapCentred(dc, picture, 240, 320, 0, 0, 320 * f, 240 * f);
    }
    return;
  }
  switch (layoutMode) {
    case Portrait240x320:
      if (tall) {
        StretchBitmapCentred(dc, picture, 240, 320, 0, -40, 240 * f, 400 * f);
      } else {
        BlitBitmapCentred(dc, picture, 240, 320, 0, 0);
      }
      break;
    case Portrait480x640:
      if (tall) {
        StretchBitmapCentred(dc, picture, 240, 320, 0, -40, 240 * f, 400 * f);
      } else {
        StretchBitmapCentred(dc, picture, 240, 320, 0, 0, 240 * f, 320 * f);
      }
      break;
    case Square240x240:
      // The 320-high picture starts 40 units above the field, so its rows 40 to 279 show and both
      // ends lose the same amount.
      BlitBitmapCentred(dc, picture, 240, 320, 0, -40);
      break;
    case Square480x480:
      StretchBitmapCentred(dc, picture, 240, 320, 0, -40, 240 * f, 320 * f);
      break;
    case Square320x320:
      StretchBitmapCentred(dc, picture, 240, 320, 0, 0, 320 * f, 320 * f);
      break;
    default:
      break;
  }
}

// A square-cornered box with an outline `pen` design units wide; design
// units converted here, as the rounded-box primitive takes device pixels.
void DrawOutlinedBox(HDC dc, std::int32_t pen, const Colour& outline, const Colour& fill,
                     std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                     std::int32_t f) {
  DrawRoundRectCentredDevice(dc, pen, x * f, y * f, width * f, height * f, 0, 0, outline, fill);
}

void DrawRow(HDC dc, const HiScoreEntry& entry, std::int32_t rank, std::int32_t dx,
             std::int32_t top) {
  // A stored name may lack its terminator: draw at most its ten units.
  char16_t name[HiScoreNameMax + 1];
  std::int32_t length = 0;
  while (length < HiScoreNameMax && entry.name[length] != u'\0') {
    name[length] = entry.name[length];
    ++length;
  }
  name[length] = u'\0';

  HGDIOBJ previous = SelectObject(dc, hiScoreFont);
  DrawNumberBoxCentred(dc, rank, White, Black, 24 + dx, top, 74 + dx, top + 20, true, DT_LEFT);
  DrawTextBoxCentred(dc, u".", White, Black, 36 + dx, top, 224 + dx, top + 20, true, DT_LEFT);
  const LinePlace& s = HiScoreScorePlace;
  const std::int32_t scoreLeft =
      DrawFittedNumberCentred(dc, hiScoreFont, entry.score, Colour{235, 255, 0}, s.left + dx,
                              s.top + top, s.right + dx, s.bottom + top, s.format, s.room);
  const LinePlace& n = HiScoreNamePlace;
  // The score is drawn first because its left edge limits the name: the name gets its usual room
  // or the space up to the gap before the score, whichever is smaller.
  const std::int32_t nameRoom = std::min(n.room, scoreLeft - HiScoreNameGap - (n.left + dx));
  DrawFittedTextCentred(dc, hiScoreFont, name, White, n.left + dx, n.top + top, n.right + dx,
                        n.bottom + top, n.format, nameRoom);
  SelectObject(dc, hiScoreUnitFont);
  DrawTextBoxCentred(dc, u"Pt.", Colour{29, 136, 3}, Black, 196 + dx, top, 216 + dx, top + 26, true,
                     DT_LEFT);
  // `previous` dates from before the row's first SelectObject; storing the second call's result in
  // it would lose the caller's font.
  SelectObject(dc, previous);
}

}  // namespace

void PaintHighScoreScreen(HWND, HDC screenDC) {
  const std::int32_t f = DeviceFactor();
  const bool doubled = IsDoubleSizeLayout(layoutMode);
  const std::int32_t m = shownScoreMode;
  const bool known = m >= GameEasy && m <= GameChroma;

  if (screenInitialised == 0) {
    // Starts at -40 on both axes to reach the strips that a centring offset of 40 leaves beside
    // the page.
    FillColourRectCentred(screenDC, Black, -40, -40, 400, 400);
    screenInitialised = 1;
  }
  const HiScoreLayout layout = LayoutOf(layoutMode);
  const HiScoreAnchor anchor = HiScoreTabAnchorOfLayout(layoutMode);
  screenShiftX = layout.shiftX;
  screenShiftY = layout.shiftY;
  iconAnchorX = anchor.x;
  iconAnchorY = anchor.y;

  DrawBackground(screenDC, f);
  for (std::int32_t k = 0; k < 5; ++k) {
    // Tabs take the even entries 0 to 8 of `ballBitmaps`; the 30-unit step matches the width of
    // HiScoreTabArea.
    BlitKeyedCentred(screenDC, ballBitmaps[2 * k], 30, 30, iconAnchorX + 30 * k, iconAnchorY,
                     keyBlack);
  }
  if (known) {
    // Element 0 serves as the black of the marker's outline and the frame's fill, so it must stay
    // black. The marker sits mid-tab: with anchor x 128, mode 3 starts at 128 + 10 + 60 = 198.
    const Colour& colour = hiScoreModeColours[static_cast<std::size_t>(m)];
    DrawOutlinedBox(screenDC, 1, hiScoreModeColours[0], colour, iconAnchorX + 10 + 30 * (m - 1),
                    iconAnchorY + 10, 10, 10, f);
    DrawOutlinedBox(screenDC, 2, colour, hiScoreModeColours[0], layout.frameX, layout.frameY,
                    layout.frameWidth, layout.frameHeight, f);
  }
  BlitBitmapCentred(screenDC, resetButtonBitmap, 50, 17, 0, 0);
  BlitKeyedCentred(screenDC, exportButtonBitmap, 30, 32, 2, iconAnchorY,
                   doubled ? keyListPink : keyPink);
  if (known) {
    // The width table starts at mode 1, hence m - 1, while `modeTitleBitmaps` is indexed by the
    // mode itself.
    const std::int32_t width = resid::kModeTitleWidths[static_cast<std::size_t>(m - 1)];
    const std::int32_t x = (m == GameChroma ? 23 : 28) + layout.dx;
    BlitKeyedCentred(screenDC, modeTitleBitmaps[m], width, 40, x, 31,
                     doubled ? keyDarkGrey : keyPink);
    const HiScoreTable* table = HiScoreTableForMode(m);
    for (std::int32_t i = 0; i < HiScoreEntries; ++i) {
      DrawRow(screenDC, table->entries[i], i + 1, layout.dx,
              layout.firstRowTop + i * layout.rowStep);
    }
  }

  // Holds the longest case: 26 label units, a space, 11 for -2147483648 and the terminator make
  // 39.
  char16_t played[40];
  std::int32_t length = 0;
  for (const char16_t* label = PanelText(PlayedLabel); *label != u'\0' && length < 26; ++label) {
    played[length++] = *label;
  }
  played[length++] = u' ';
  played[length] = u'\0';
  char16_t digits[16];
  wsprintfW(digits, u"%d", gameVariables.gamesPlayed);
  for (const char16_t* d = digits; *d != u'\0'; ++d) played[length++] = *d;
  played[length] = u'\0';
  const LinePlace& p = PlayedPlace;
  // The left edge stays and only the right edge and the room grow, so a `playedRight` of 310 gives
  // the text 80 units more than 230.
  const std::int32_t shift = layout.playedRight - p.right;
  DrawFittedTextCentred(screenDC, headingFont, played, White, p.left, p.top, p.right + shift,
                        p.bottom, p.format, p.room + shift);
}
