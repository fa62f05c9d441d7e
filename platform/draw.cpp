/*
 * Converts design units to device pixels and draws with GDI. Paired public functions differ only
 * in whether the centring offsets are added, and share a helper in the unnamed namespace. The
 * layout's factor and offsets are read again on each call, so nothing has to be refreshed here
 * when they change. Code that creates GDI objects selects them, draws, puts the previous objects
 * back and only then deletes, because an object still selected in a context must not be deleted.
 * The last two functions do not draw themselves but make the window repaint at once.
 */
#include "platform/draw.h"

#include "host/crt.h"
#include "host/gdi.h"
#include "host/window.h"
#include "platform/bitmap_bank.h"
#include "records/layers.h"
#include "records/screen_layout.h"

using namespace host;

namespace {

// The offset is in design units as well, so it is added before scaling: x 10 with an offset of 4
// gives 14 at factor 1 and 28 at factor 2.
std::int32_t DeviceX(std::int32_t x, bool centred) {
  return (x + (centred ? centreOffsetX : 0)) * DeviceFactor();
}
std::int32_t DeviceY(std::int32_t y, bool centred) {
  return (y + (centred ? centreOffsetY : 0)) * DeviceFactor();
}
// Takes no offset, because a width or height does not move with the layout.
std::int32_t DeviceSize(std::int32_t size) { return size * DeviceFactor(); }

COLORREF ColourRef(Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

// Gives `picture` a temporary memory context compatible with `dc` for the
// copy; a null slot draws nothing.
template <class Copy>
void WithPicture(HDC dc, HBITMAP picture, Copy copy) {
  if (picture == nullptr) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, picture);
  copy(memory);
  // The picture has to leave the memory context before that context is deleted. A bitmap can be
  // selected into only one context at a time, so this also frees it for the next copy. The bitmap
  // itself still belongs to its slot.
  SelectObject(memory, previous);
  DeleteDC(memory);
}

// Works in device pixels; the public callers convert first. The copy is one to one, so the size
// must match the loaded set: a picture of 20 by 10 design units is copied as 40 by 20 pixels at
// factor 2.
void Blit(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height, std::int32_t x,
          std::int32_t y) {
  WithPicture(dc, picture,
              [&](HDC memory) { BitBlt(dc, x, y, width, height, memory, 0, 0, SRCCOPY); });
}

// Device pixels throughout, as in Blit, but source and target sizes are separate, so the picture
// is scaled to fill the target.
void Stretch(HDC dc, HBITMAP picture, std::int32_t sourceWidth, std::int32_t sourceHeight,
             std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  WithPicture(dc, picture, [&](HDC memory) {
    StretchBlt(dc, x, y, width, height, memory, 0, 0, sourceWidth, sourceHeight, SRCCOPY);
  });
}

// Every keyed copy: device pixels.
void Keyed(HDC target, HDC source, std::int32_t sourceX, std::int32_t sourceY, std::int32_t x,
           std::int32_t y, std::int32_t width, std::int32_t height, Colour key) {
  // Both sizes are the same, so nothing is scaled here. The key has to equal the picture's
  // background exactly: a background of 254, 203, 254 (keyListPink) stays visible when drawn with
  // keyPink, which is 255, 204, 255.
  TransparentImage(target, x, y, width, height, source, sourceX, sourceY, width, height,
                   ColourRef(key));
}

void KeyedPicture(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height, bool centred,
                  std::int32_t x, std::int32_t y, Colour key) {
  WithPicture(dc, picture, [&](HDC memory) {
    Keyed(dc, memory, 0, 0, DeviceX(x, centred), DeviceY(y, centred), DeviceSize(width),
          DeviceSize(height), key);
  });
}

// `whole`: the null pen stops one device pixel short of the right and
// bottom edges, so the rectangle is passed one pixel larger.
void Fill(HDC dc, Colour colour, bool centred, std::int32_t left, std::int32_t top,
          std::int32_t right, std::int32_t bottom, bool whole = false) {
  // Added after scaling, so it is one device pixel on either kind of layout. With left 10 and
  // right 20 at factor 2 the device edges are 20 and 40: columns 20 to 38 are painted without it,
  // 20 to 39 with it.
  const std::int32_t past = whole ? 1 : 0;
  HBRUSH brush = CreateSolidBrush(ColourRef(colour));
  HPEN pen = CreatePen(PS_NULL, 1, ColourRef(colour));
  HGDIOBJ previousBrush = SelectObject(dc, brush);
  HGDIOBJ previousPen = SelectObject(dc, pen);
  Rectangle(dc, DeviceX(left, centred), DeviceY(top, centred), DeviceX(right, centred) + past,
            DeviceY(bottom, centred) + past);
  SelectObject(dc, previousBrush);
  SelectObject(dc, previousPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

// Uses whatever font the caller has selected. The text colour and background mode set here remain
// in dc after the return, so code that draws text later must set its own, as the other text
// helpers here do.
void Text(HDC dc, const char16_t* text, Colour ink, Colour back, bool centred, std::int32_t left,
          std::int32_t top, std::int32_t right, std::int32_t bottom, bool transparent,
          std::uint16_t format) {
  SetTextColor(dc, ColourRef(ink));
  if (transparent) {
    SetBkMode(dc, TRANSPARENT);
  } else {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, ColourRef(back));
  }
  RECT box{DeviceX(left, centred), DeviceY(top, centred), DeviceX(right, centred),
           DeviceY(bottom, centred)};
  // The length of -1 means the text must be null-terminated. Word breaking is added whatever
  // format contains.
  DrawTextW(dc, text, -1, &box, static_cast<UINT>(format) | DT_WORDBREAK);
}

// The device width of text on one line in the selected font.
LONG LineWidth(HDC dc, const char16_t* text) {
  RECT r{0, 0, 0, 0};
  // DT_CALCRECT measures without drawing and sets the right edge of a rectangle that starts at 0,
  // so that edge is the width.
  DrawTextW(dc, text, -1, &r, DT_SINGLELINE | DT_CALCRECT);
  return r.right;
}

// `font` itself, or a smaller copy that the caller deletes.
struct FittedFont {
  HFONT font;
  // True only for a font that FitFont created. The font passed in belongs to the caller and must
  // not be deleted.
  bool owned;
  LONG width;  // of the line, device pixels
};

// Steps the cell height down one device pixel at a time until the line is
// at most `room` device pixels wide, so the text is as large as it can be.
FittedFont FitFont(HDC dc, HFONT font, const char16_t* text, LONG room) {
  HGDIOBJ previous = SelectObject(dc, font);
  FittedFont fit{font, false, LineWidth(dc, text)};
  LOGFONTW d;
  // When the line already fits, or the font's description cannot be read, the original font is
  // returned. In the second case the line may still be wider than room.
  if (fit.width > room && GetObjectW(font, sizeof d, &d) == static_cast<int>(sizeof d)) {
    // A font of height 20 is tried at 19, then 18, and so on down to 1, ending at the first height
    // that fits. This relies on positive heights, as LoadGraphics sets them; with a negative
    // height the loop would not run at all.
    for (LONG height = d.lfHeight - 1; height > 0 && fit.width > room; --height) {
      d.lfHeight = height;
      HFONT smaller = CreateFontIndirectW(&d);
      // On failure the last font that worked is kept, even though its line is still too wide.
      if (smaller == nullptr) break;
      SelectObject(dc, smaller);
      // The new font is selected first, so the one deleted here is no longer in use. On the first
      // step owned is false and the caller's font is spared.
      if (fit.owned) DeleteObject(fit.font);
      fit = {smaller, true, LineWidth(dc, text)};
    }
  }
  // Also takes the fitted font out of dc, so the caller is free to select it again and delete it
  // afterwards.
  SelectObject(dc, previous);
  return fit;
}

std::int32_t FittedText(HDC dc, HFONT font, const char16_t* text, Colour ink, bool centred,
                        std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, std::uint16_t format, std::int32_t width) {
  // The limit is a length of its own, independent of the box's left and right edges, so it is
  // scaled but gets no offset.
  const FittedFont fit = FitFont(dc, font, text, DeviceSize(width));
  // The full-size font is selected first to read its ascent, and the fitted one after it. Only
  // this first call yields the font the caller had selected, which is the one to restore at the
  // end.
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW own;
  GetTextMetricsW(dc, &own);
  SelectObject(dc, fit.font);
  TEXTMETRICW used;
  GetTextMetricsW(dc, &used);
  SetTextColor(dc, ColourRef(ink));
  SetBkMode(dc, TRANSPARENT);
  // Lowering the top by the difference in ascent keeps the baseline in place. With a top of 50 and
  // ascents of 16 and 12, the smaller text starts at 54, and both baselines lie at 66. If the font
  // was not reduced, the difference is 0.
  RECT box{DeviceX(left, centred), DeviceY(top, centred) + own.tmAscent - used.tmAscent,
           DeviceX(right, centred), DeviceY(bottom, centred)};
  // Only the alignment bits of format are used. Flags such as word breaking are dropped, because
  // the width was measured for a single line.
  const UINT align = format & (DT_CENTER | DT_RIGHT);
  DrawTextW(dc, text, -1, &box, align | DT_SINGLELINE);
  SelectObject(dc, previous);
  if (fit.owned) DeleteObject(fit.font);
  LONG lineLeft = box.left;
  if (align == DT_RIGHT) lineLeft = box.right - fit.width;
  if (align == DT_CENTER) lineLeft = (box.left + box.right - fit.width) / 2;
  // Reverses DeviceX: divide by the factor first, then take off the offset. The integer division
  // drops half units, so device x 141 at factor 2 with an offset of 4 returns 66.
  return lineLeft / DeviceFactor() - (centred ? centreOffsetX : 0);
}

std::int32_t FittedNumber(HDC dc, HFONT font, std::int32_t number, Colour ink, bool centred,
                          std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom, std::uint16_t format, std::int32_t width) {
  // The longest value, -2147483648, takes 12 units with its terminator, so 16 are enough.
  char16_t digits[16];
  wsprintfW(digits, u"%d", number);
  return FittedText(dc, font, digits, ink, centred, left, top, right, bottom, format, width);
}

void Button(HDC dc, const char16_t* text, bool centred, std::int32_t x, std::int32_t y,
            std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
            std::int32_t cornerHeight, Colour fill, Colour ink) {
  HPEN pen = CreatePen(PS_SOLID, 2 * DeviceFactor(), RGB(0, 0, 0));
  HBRUSH brush = CreateSolidBrush(ColourRef(fill));
  HGDIOBJ previousPen = SelectObject(dc, pen);
  HGDIOBJ previousBrush = SelectObject(dc, brush);
  // The far edges are summed in design units before conversion, so each edge includes the offset
  // once. For x 10, width 60, offset 4 and factor 2, the box runs from 28 to 148.
  RECT box{DeviceX(x, centred), DeviceY(y, centred), DeviceX(x + width, centred),
           DeviceY(y + height, centred)};
  RoundRect(dc, box.left, box.top, box.right, box.bottom, DeviceSize(cornerWidth),
            DeviceSize(cornerHeight));
  HGDIOBJ previousFont = SelectObject(dc, textFont);
  SetTextColor(dc, ColourRef(ink));
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
  // textFont belongs to the bitmap bank, so it is only deselected, while the pen and brush made
  // here are also deleted.
  SelectObject(dc, previousFont);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace

void BlitBitmap(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height, std::int32_t x,
                std::int32_t y) {
  // The size is scaled along with the position because the double set's pictures are twice as
  // large.
  Blit(dc, picture, DeviceSize(width), DeviceSize(height), DeviceX(x, false), DeviceY(y, false));
}

void BlitBitmapCentred(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height,
                       std::int32_t x, std::int32_t y) {
  Blit(dc, picture, DeviceSize(width), DeviceSize(height), DeviceX(x, true), DeviceY(y, true));
}

// Only the position is converted. The source size has to suit the picture set that is loaded,
// since it reaches StretchBlt unchanged.
void StretchBitmap(HDC dc, HBITMAP picture, std::int32_t sourceWidth, std::int32_t sourceHeight,
                   std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  Stretch(dc, picture, sourceWidth, sourceHeight, DeviceX(x, false), DeviceY(y, false), width,
          height);
}

void StretchBitmapCentred(HDC dc, HBITMAP picture, std::int32_t sourceWidth,
                          std::int32_t sourceHeight, std::int32_t x, std::int32_t y,
                          std::int32_t width, std::int32_t height) {
  Stretch(dc, picture, sourceWidth, sourceHeight, DeviceX(x, true), DeviceY(y, true), width,
          height);
}

void BlitKeyed(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height, std::int32_t x,
               std::int32_t y, Colour key) {
  KeyedPicture(dc, picture, width, height, false, x, y, key);
}

void BlitKeyedCentred(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height,
                      std::int32_t x, std::int32_t y, Colour key) {
  KeyedPicture(dc, picture, width, height, true, x, y, key);
}

void BlitDcRect(HDC target, HDC source, std::int32_t sourceX, std::int32_t sourceY, std::int32_t x,
                std::int32_t y, std::int32_t width, std::int32_t height) {
  // The source position is scaled like the target, so the source surface must hold its image at
  // the same factor: source x 5 reads from pixel 10 at factor 2.
  BitBlt(target, DeviceX(x, false), DeviceY(y, false), DeviceSize(width), DeviceSize(height),
         source, DeviceX(sourceX, false), DeviceY(sourceY, false), SRCCOPY);
}

void BlitDcRectKeyed(HDC target, HDC source, std::int32_t sourceX, std::int32_t sourceY,
                     std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                     Colour key) {
  // The source is already a device context, so this goes straight to Keyed without the temporary
  // context that WithPicture makes for a bitmap.
  Keyed(target, source, DeviceX(sourceX, false), DeviceY(sourceY, false), DeviceX(x, false),
        DeviceY(y, false), DeviceSize(width), DeviceSize(height), key);
}

void FillColourRect(HDC dc, Colour colour, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom) {
  Fill(dc, colour, false, left, top, right, bottom);
}

void FillColourRectCentred(HDC dc, Colour colour, std::int32_t left, std::int32_t top,
                           std::int32_t right, std::int32_t bottom) {
  Fill(dc, colour, true, left, top, right, bottom);
}

void FillWholeRectCentred(HDC dc, Colour colour, std::int32_t left, std::int32_t top,
                          std::int32_t right, std::int32_t bottom) {
  Fill(dc, colour, true, left, top, right, bottom, true);
}

void DrawLineCentred(HDC dc, Colour colour, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                     std::int32_t y2) {
  HPEN pen = CreatePen(PS_SOLID, DeviceFactor(), ColourRef(colour));
  HGDIOBJ previous = SelectObject(dc, pen);
  const POINT points[2] = {{DeviceX(x1, true), DeviceY(y1, true)},
                           {DeviceX(x2, true), DeviceY(y2, true)}};
  Polyline(dc, points, 2);
  SelectObject(dc, previous);
  DeleteObject(pen);
}

void DrawTextBox(HDC dc, const char16_t* text, Colour ink, Colour back, std::int32_t left,
                 std::int32_t top, std::int32_t right, std::int32_t bottom, bool transparent,
                 std::uint16_t format) {
  Text(dc, text, ink, back, false, left, top, right, bottom, transparent, format);
}

void DrawTextBoxCentred(HDC dc, const char16_t* text, Colour ink, Colour back, std::int32_t left,
                        std::int32_t top, std::int32_t right, std::int32_t bottom, bool transparent,
                        std::uint16_t format) {
  Text(dc, text, ink, back, true, left, top, right, bottom, transparent, format);
}

void DrawNumberBox(HDC dc, std::int32_t number, Colour ink, Colour back, std::int32_t left,
                   std::int32_t top, std::int32_t right, std::int32_t bottom, bool transparent,
                   std::uint16_t format) {
  char16_t digits[16];
  wsprintfW(digits, u"%d", number);
  Text(dc, digits, ink, back, false, left, top, right, bottom, transparent, format);
}

void DrawNumberBoxCentred(HDC dc, std::int32_t number, Colour ink, Colour back, std::int32_t left,
                          std::int32_t top, std::int32_t right, std::int32_t bottom,
                          bool transparent, std::uint16_t format) {
  char16_t digits[16];
  wsprintfW(digits, u"%d", number);
  Text(dc, digits, ink, back, true, left, top, right, bottom, transparent, format);
}

std::int32_t DrawFittedText(HDC dc, HFONT font, const char16_t* text, Colour ink, std::int32_t left,
                            std::int32_t top, std::int32_t right, std::int32_t bottom,
                            std::uint16_t format, std::int32_t width) {
  return FittedText(dc, font, text, ink, false, left, top, right, bottom, format, width);
}

// The returned left edge has the offset taken off again, so it can be passed as x to another
// Centred function to place something beside the line.
std::int32_t DrawFittedTextCentred(HDC dc, HFONT font, const char16_t* text, Colour ink,
                                   std::int32_t left, std::int32_t top, std::int32_t right,
                                   std::int32_t bottom, std::uint16_t format, std::int32_t width) {
  return FittedText(dc, font, text, ink, true, left, top, right, bottom, format, width);
}

std::int32_t DrawFittedNumber(HDC dc, HFONT font, std::int32_t number, Colour ink,
                              std::int32_t left, std::int32_t top, std::int32_t right,
                              std::int32_t bottom, std::uint16_t format, std::int32_t width) {
  return FittedNumber(dc, font, number, ink, false, left, top, right, bottom, format, width);
}

std::int32_t DrawFittedNumberCentred(HDC dc, HFONT font, std::int32_t number, Colour ink,
                                     std::int32_t left, std::int32_t top, std::int32_t right,
                                     std::int32_t bottom, std::uint16_t format,
                                     std::int32_t width) {
  return FittedNumber(dc, font, number, ink, true, left, top, right, bottom, format, width);
}

void DrawTextButton(HDC dc, const char16_t* text, std::int32_t x, std::int32_t y,
                    std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
                    std::int32_t cornerHeight, Colour fill, Colour ink) {
  Button(dc, text, false, x, y, width, height, cornerWidth, cornerHeight, fill, ink);
}

void DrawTextButtonCentred(HDC dc, const char16_t* text, std::int32_t x, std::int32_t y,
                           std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
                           std::int32_t cornerHeight, Colour fill, Colour ink) {
  Button(dc, text, true, x, y, width, height, cornerWidth, cornerHeight, fill, ink);
}

void DrawRoundRectCentredDevice(HDC dc, std::int32_t penWidth, std::int32_t x, std::int32_t y,
                                std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
                                std::int32_t cornerHeight, Colour pen, Colour fill) {
  const std::int32_t f = DeviceFactor();
  // A penWidth of 0 is raised to 1 pixel, while a penWidth of 1 gives 1 or 2 pixels depending on
  // the factor.
  const std::int32_t pixels = penWidth * f < 1 ? 1 : penWidth * f;
  HPEN outline = CreatePen(PS_SOLID, pixels, ColourRef(pen));
  HBRUSH brush = CreateSolidBrush(ColourRef(fill));
  HGDIOBJ previousPen = SelectObject(dc, outline);
  HGDIOBJ previousBrush = SelectObject(dc, brush);
  // Here x is already in device pixels, so only the offset is scaled; DeviceX would scale x a
  // second time. With x 30, an offset of 4 and factor 2, left is 38.
  const std::int32_t left = x + centreOffsetX * f;
  const std::int32_t top = y + centreOffsetY * f;
  RoundRect(dc, left, top, left + width, top + height, cornerWidth, cornerHeight);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousBrush);
  DeleteObject(outline);
  DeleteObject(brush);
}

void InvalidateDesignRect(HWND window, std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) {
  // Depends on overlay and modal at the moment of the call, so it matters whether a layer is
  // opened or closed before or after it. At factor 1 with an offset of 4, left 10 maps to 14 with
  // both closed and to 10 otherwise.
  const bool centred = overlay == OverlayNone && modal == ModalNone;
  const RECT area{DeviceX(left, centred), DeviceY(top, centred), DeviceX(right, centred),
                  DeviceY(bottom, centred)};
  InvalidateRect(window, &area, FALSE);
  // Painting happens inside this call, so the state that the painter reads must be up to date
  // before it. Any area that was already invalid is repainted along with this one.
  UpdateWindow(window);
}

void InvalidateTopBand(HWND window, std::int32_t height) {
  // At factor 2 the band is 480 pixels wide. Unlike InvalidateDesignRect, this ignores overlay and
  // modal.
  const RECT band{0, 0, DeviceSize(240), DeviceSize(height)};
  InvalidateRect(window, &band, FALSE);
  UpdateWindow(window);
}
