#include "platform/draw.h"

#include "host/crt.h"
#include "host/gdi.h"
#include "host/window.h"
#include "platform/bitmap_bank.h"
#include "shell/layers.h"
#include "shell/screen_layout.h"

using namespace host;

namespace {

std::int32_t DeviceX(std::int32_t x, bool centred) {
  return (x + (centred ? centreOffsetX : 0)) * DeviceFactor();
}
std::int32_t DeviceY(std::int32_t y, bool centred) {
  return (y + (centred ? centreOffsetY : 0)) * DeviceFactor();
}
std::int32_t DeviceSize(std::int32_t size) { return size * DeviceFactor(); }

COLORREF Colour(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return RGB(red, green, blue);
}

// Gives `picture` a temporary memory context compatible with `dc` for the
// copy; a null slot draws nothing.
template <class Copy>
void WithPicture(HDC dc, HBITMAP picture, Copy copy) {
  if (picture == nullptr) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, picture);
  copy(memory);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void Blit(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height, std::int32_t x,
          std::int32_t y) {
  WithPicture(dc, picture,
              [&](HDC memory) { BitBlt(dc, x, y, width, height, memory, 0, 0, SRCCOPY); });
}

void Stretch(HDC dc, HBITMAP picture, std::int32_t sourceWidth, std::int32_t sourceHeight,
             std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  WithPicture(dc, picture, [&](HDC memory) {
    StretchBlt(dc, x, y, width, height, memory, 0, 0, sourceWidth, sourceHeight, SRCCOPY);
  });
}

void Keyed(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height, std::int32_t x,
           std::int32_t y, std::int32_t keyRed, std::int32_t keyGreen, std::int32_t keyBlue) {
  WithPicture(dc, picture, [&](HDC memory) {
    TransparentImage(dc, x, y, width, height, memory, 0, 0, width, height,
                     Colour(keyRed, keyGreen, keyBlue));
  });
}

// `whole`: the null pen stops one device pixel short of the right and
// bottom edges, so the rectangle is passed one pixel larger.
void Fill(HDC dc, std::int32_t red, std::int32_t green, std::int32_t blue, bool centred,
          std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
          bool whole = false) {
  const std::int32_t past = whole ? 1 : 0;
  HBRUSH brush = CreateSolidBrush(Colour(red, green, blue));
  HPEN pen = CreatePen(PS_NULL, 1, Colour(red, green, blue));
  HGDIOBJ previousBrush = SelectObject(dc, brush);
  HGDIOBJ previousPen = SelectObject(dc, pen);
  Rectangle(dc, DeviceX(left, centred), DeviceY(top, centred), DeviceX(right, centred) + past,
            DeviceY(bottom, centred) + past);
  SelectObject(dc, previousBrush);
  SelectObject(dc, previousPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

void Text(HDC dc, const char16_t* text, std::int32_t red, std::int32_t green, std::int32_t blue,
          std::int32_t backRed, std::int32_t backGreen, std::int32_t backBlue, bool centred,
          std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
          bool transparent, std::uint16_t format) {
  SetTextColor(dc, Colour(red, green, blue));
  if (transparent) {
    SetBkMode(dc, TRANSPARENT);
  } else {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, Colour(backRed, backGreen, backBlue));
  }
  RECT box{DeviceX(left, centred), DeviceY(top, centred), DeviceX(right, centred),
           DeviceY(bottom, centred)};
  DrawTextW(dc, text, -1, &box, static_cast<UINT>(format) | DT_WORDBREAK);
}

void Button(HDC dc, const char16_t* text, bool centred, std::int32_t x, std::int32_t y,
            std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
            std::int32_t cornerHeight, std::int32_t fillRed, std::int32_t fillGreen,
            std::int32_t fillBlue, std::int32_t textRed, std::int32_t textGreen,
            std::int32_t textBlue) {
  HPEN pen = CreatePen(PS_SOLID, 2 * DeviceFactor(), RGB(0, 0, 0));
  HBRUSH brush = CreateSolidBrush(Colour(fillRed, fillGreen, fillBlue));
  HGDIOBJ previousPen = SelectObject(dc, pen);
  HGDIOBJ previousBrush = SelectObject(dc, brush);
  RECT box{DeviceX(x, centred), DeviceY(y, centred), DeviceX(x + width, centred),
           DeviceY(y + height, centred)};
  RoundRect(dc, box.left, box.top, box.right, box.bottom, DeviceSize(cornerWidth),
            DeviceSize(cornerHeight));
  HGDIOBJ previousFont = SelectObject(dc, textFont);
  SetTextColor(dc, Colour(textRed, textGreen, textBlue));
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
  SelectObject(dc, previousFont);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace

void BlitBitmap(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height, std::int32_t x,
                std::int32_t y) {
  Blit(dc, picture, DeviceSize(width), DeviceSize(height), DeviceX(x, false), DeviceY(y, false));
}

void BlitBitmapCentred(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height,
                       std::int32_t x, std::int32_t y) {
  Blit(dc, picture, DeviceSize(width), DeviceSize(height), DeviceX(x, true), DeviceY(y, true));
}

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

void BlitTransparent(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height,
                     std::int32_t x, std::int32_t y, std::int32_t keyRed, std::int32_t keyGreen,
                     std::int32_t keyBlue) {
  Keyed(dc, picture, width, height, DeviceX(x, false), DeviceY(y, false), keyRed, keyGreen,
        keyBlue);
}

void BlitTransparentCentred(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height,
                            std::int32_t x, std::int32_t y, std::int32_t keyRed,
                            std::int32_t keyGreen, std::int32_t keyBlue) {
  Keyed(dc, picture, width, height, DeviceX(x, true), DeviceY(y, true), keyRed, keyGreen, keyBlue);
}

void BlitTransparentCentredScaled(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height,
                                  std::int32_t x, std::int32_t y, std::int32_t keyRed,
                                  std::int32_t keyGreen, std::int32_t keyBlue) {
  Keyed(dc, picture, DeviceSize(width), DeviceSize(height), DeviceX(x, true), DeviceY(y, true),
        keyRed, keyGreen, keyBlue);
}

void BlitDcRect(HDC target, HDC source, std::int32_t sourceX, std::int32_t sourceY, std::int32_t x,
                std::int32_t y, std::int32_t width, std::int32_t height) {
  BitBlt(target, DeviceX(x, false), DeviceY(y, false), DeviceSize(width), DeviceSize(height),
         source, DeviceX(sourceX, false), DeviceY(sourceY, false), SRCCOPY);
}

void FillColourRect(HDC dc, std::int32_t red, std::int32_t green, std::int32_t blue,
                    std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  Fill(dc, red, green, blue, false, left, top, right, bottom);
}

void FillColourRectCentred(HDC dc, std::int32_t red, std::int32_t green, std::int32_t blue,
                           std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom) {
  Fill(dc, red, green, blue, true, left, top, right, bottom);
}

void FillWholeRectCentred(HDC dc, std::int32_t red, std::int32_t green, std::int32_t blue,
                          std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) {
  Fill(dc, red, green, blue, true, left, top, right, bottom, true);
}

void DrawLineCentred(HDC dc, std::int32_t red, std::int32_t green, std::int32_t blue,
                     std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  HPEN pen = CreatePen(PS_SOLID, DeviceFactor(), Colour(red, green, blue));
  HGDIOBJ previous = SelectObject(dc, pen);
  const POINT points[2] = {{DeviceX(x1, true), DeviceY(y1, true)},
                           {DeviceX(x2, true), DeviceY(y2, true)}};
  Polyline(dc, points, 2);
  SelectObject(dc, previous);
  DeleteObject(pen);
}

void DrawTextBox(HDC dc, const char16_t* text, std::int32_t red, std::int32_t green,
                 std::int32_t blue, std::int32_t backRed, std::int32_t backGreen,
                 std::int32_t backBlue, std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom, bool transparent, std::uint16_t format) {
  Text(dc, text, red, green, blue, backRed, backGreen, backBlue, false, left, top, right, bottom,
       transparent, format);
}

void DrawTextBoxCentred(HDC dc, const char16_t* text, std::int32_t red, std::int32_t green,
                        std::int32_t blue, std::int32_t backRed, std::int32_t backGreen,
                        std::int32_t backBlue, std::int32_t left, std::int32_t top,
                        std::int32_t right, std::int32_t bottom, bool transparent,
                        std::uint16_t format) {
  Text(dc, text, red, green, blue, backRed, backGreen, backBlue, true, left, top, right, bottom,
       transparent, format);
}

void DrawNumberBox(HDC dc, std::int32_t number, std::int32_t red, std::int32_t green,
                   std::int32_t blue, std::int32_t backRed, std::int32_t backGreen,
                   std::int32_t backBlue, std::int32_t left, std::int32_t top, std::int32_t right,
                   std::int32_t bottom, bool transparent, std::uint16_t format) {
  char16_t digits[16];
  wsprintfW(digits, u"%d", number);
  Text(dc, digits, red, green, blue, backRed, backGreen, backBlue, false, left, top, right, bottom,
       transparent, format);
}

void DrawNumberBoxCentred(HDC dc, std::int32_t number, std::int32_t red, std::int32_t green,
                          std::int32_t blue, std::int32_t backRed, std::int32_t backGreen,
                          std::int32_t backBlue, std::int32_t left, std::int32_t top,
                          std::int32_t right, std::int32_t bottom, bool transparent,
                          std::uint16_t format) {
  char16_t digits[16];
  wsprintfW(digits, u"%d", number);
  Text(dc, digits, red, green, blue, backRed, backGreen, backBlue, true, left, top, right, bottom,
       transparent, format);
}

void DrawTextButton(HDC dc, const char16_t* text, std::int32_t x, std::int32_t y,
                    std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
                    std::int32_t cornerHeight, std::int32_t fillRed, std::int32_t fillGreen,
                    std::int32_t fillBlue, std::int32_t textRed, std::int32_t textGreen,
                    std::int32_t textBlue) {
  Button(dc, text, false, x, y, width, height, cornerWidth, cornerHeight, fillRed, fillGreen,
         fillBlue, textRed, textGreen, textBlue);
}

void DrawTextButtonCentred(HDC dc, const char16_t* text, std::int32_t x, std::int32_t y,
                           std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
                           std::int32_t cornerHeight, std::int32_t fillRed, std::int32_t fillGreen,
                           std::int32_t fillBlue, std::int32_t textRed, std::int32_t textGreen,
                           std::int32_t textBlue) {
  Button(dc, text, true, x, y, width, height, cornerWidth, cornerHeight, fillRed, fillGreen,
         fillBlue, textRed, textGreen, textBlue);
}

void DrawRoundRectCentredDevice(HDC dc, std::int32_t penWidth, std::int32_t x, std::int32_t y,
                                std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
                                std::int32_t cornerHeight, std::int32_t penRed,
                                std::int32_t penGreen, std::int32_t penBlue, std::int32_t fillRed,
                                std::int32_t fillGreen, std::int32_t fillBlue) {
  const std::int32_t f = DeviceFactor();
  const std::int32_t pixels = penWidth * f < 1 ? 1 : penWidth * f;
  HPEN pen = CreatePen(PS_SOLID, pixels, Colour(penRed, penGreen, penBlue));
  HBRUSH brush = CreateSolidBrush(Colour(fillRed, fillGreen, fillBlue));
  HGDIOBJ previousPen = SelectObject(dc, pen);
  HGDIOBJ previousBrush = SelectObject(dc, brush);
  const std::int32_t left = x + centreOffsetX * f;
  const std::int32_t top = y + centreOffsetY * f;
  RoundRect(dc, left, top, left + width, top + height, cornerWidth, cornerHeight);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

void InvalidateDesignRect(HWND window, std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) {
  const bool centred = overlay == OverlayNone && modal == ModalNone;
  const RECT area{DeviceX(left, centred), DeviceY(top, centred), DeviceX(right, centred),
                  DeviceY(bottom, centred)};
  InvalidateRect(window, &area, FALSE);
  UpdateWindow(window);
}

void InvalidateTopBand(HWND window, std::int32_t height) {
  const RECT band{0, 0, DeviceSize(240), DeviceSize(height)};
  InvalidateRect(window, &band, FALSE);
  UpdateWindow(window);
}
