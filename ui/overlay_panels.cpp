/*
 * Draws the frame shared by the overlay panels and the contents of two of them, through helpers
 * for text. A panel painter calls DrawOverlayPanelFrame first, because its fill covers the whole
 * panel, and then puts its pictures and texts on top. The panel's height comes from
 * `overlayHeight`, which has to be set before the paint.
 */
#include "ui/overlay_panels.h"

#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "ui/painters.h"

using namespace host;

namespace {

constexpr std::int32_t kPanelWidth = 240;  // design units
constexpr std::int32_t kTitleBarHeight = 26;
constexpr std::int32_t kEdgeHeight = 30;
constexpr std::int32_t kBottomEdgeHeight = 10;
constexpr std::int32_t kEdgeWidth = 4;
constexpr Colour kSupportColour{50, 0, 150};

void DrawEdgePair(HDC dc, std::int32_t y) {
  BlitBitmap(dc, overlayLeftEdgeBitmap, kEdgeWidth, kEdgeHeight, 0, y);
  BlitBitmap(dc, overlayRightEdgeBitmap, kEdgeWidth, kEdgeHeight, kPanelWidth - kEdgeWidth, y);
}

}  // namespace

const char16_t* PanelText(std::int32_t id) {
  // The result is never null, so it can go straight to a drawing call: id -1 and an unfilled entry
  // both give the empty string.
  if (id < 0 || id >= TextIdCount || textTable[id] == nullptr) return u"";
  return textTable[id];
}

void DrawPanelText(HDC dc, HFONT font, const char16_t* text, Colour ink, std::int32_t left,
                   std::int32_t top, std::int32_t right, std::int32_t bottom, UINT format) {
  HGDIOBJ previous = SelectObject(dc, font);
  DrawTextBox(dc, text != nullptr ? text : u"", ink, Black, left, top, right, bottom, true,
              static_cast<std::uint16_t>(format));
  SelectObject(dc, previous);
}

void DrawPanelText(HDC dc, HFONT font, const TextPlace& place, Colour ink) {
  DrawPanelText(dc, font, PanelText(place.text), ink, place.left, place.top, place.right,
                place.bottom, place.format);
}

void DrawOverlayPanelFrame(HDC screenDC, const char16_t* title, Colour colour) {
  const std::int32_t height = overlayHeight;
  FillColourRect(screenDC, colour, 0, 0, kPanelWidth, height);
  BlitBitmap(screenDC, overlayTitleBarBitmap, kPanelWidth, kTitleBarHeight, 0, 0);
  // Whole edges down the sides, then one more pair flush with the bottom
  // edge, overlapping the last whole pair where the height is not a multiple.
  const std::int32_t pairs = (height - 36) / kEdgeHeight;
  // The 36 is the title bar plus the bottom edge. Height 210 gives (210 - 36) / 30 = 5 pairs,
  // which end at 26 + 150 = 176; the last pair covers 170..200 and the bottom edge 200..210.
  for (std::int32_t k = 0; k < pairs; ++k)
    DrawEdgePair(screenDC, kTitleBarHeight + kEdgeHeight * k);
  DrawEdgePair(screenDC, height - 40);
  BlitBitmap(screenDC, overlayBottomEdgeBitmap, kPanelWidth, kBottomEdgeHeight, 0,
             height - kBottomEdgeHeight);
  if (title != nullptr) {
    DrawPanelText(screenDC, titleFont, title, White, 0, 6, kPanelWidth, 25, DT_CENTER | DT_TOP);
  }
}

// These texts are literals, so they stay the same in every language, unlike the colour wheel's,
// which come from the text table.
void PaintAboutOverlay(HDC screenDC) {
  DrawOverlayPanelFrame(screenDC, u"About...", White);
  BlitBitmap(screenDC, makerLogoBitmap, 103, 29, 66, 80);
  DrawPanelText(screenDC, headingFont, u"Swirlywoo II 1.98", Black, 0, 42, 240, 62, DT_CENTER);
  DrawPanelText(screenDC, aboutFont, u"by", Black, 0, 66, 240, 86, DT_CENTER);
  DrawPanelText(screenDC, textFont, u"Support:", kSupportColour, 32, 127, 240, 147, DT_LEFT);
  DrawPanelText(screenDC, textFont, makerWebSite, Black, 92, 127, 240, 147, DT_LEFT);
  DrawPanelText(screenDC, textFont, u"Support:", kSupportColour, 32, 142, 240, 162, DT_LEFT);
  DrawPanelText(screenDC, textFont, makerSupportMail, Black, 92, 142, 240, 162, DT_LEFT);
}

void PaintColourWheelOverlay(HDC screenDC) {
  DrawOverlayPanelFrame(screenDC, PanelText(ColourWheelTitle), White);
  const std::int32_t f = DeviceFactor();
  // The size is passed already scaled and the place is not: at factor 2 the 116 x 122 picture is
  // drawn 232 x 244.
  StretchBitmap(screenDC, colourWheelBitmap, 116, 122, 10, 40, 116 * f, 122 * f);
  DrawPanelText(screenDC, textFont, ColourWheelCaptionPlace, Black);
}
