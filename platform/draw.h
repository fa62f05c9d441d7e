// The drawing primitives every painter uses, and the two repaint requests.
//
// Positions are design units, converted to device pixels by the layout's
// factor f (2 on the double-size layouts, 1 otherwise); the Centred twins
// add the centring offsets first. Sizes passed to StretchBitmap* are device
// pixels as passed; every value of DrawRoundRectCentredDevice is device
// pixels. Every object a primitive creates or selects is released before it
// returns; nothing stays selected in the caller's context.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "platform/colour.h"

// Whole pictures, copied from their origin.
void BlitBitmap(host::HDC dc, host::HBITMAP picture, std::int32_t width, std::int32_t height,
                std::int32_t x, std::int32_t y);
void BlitBitmapCentred(host::HDC dc, host::HBITMAP picture, std::int32_t width, std::int32_t height,
                       std::int32_t x, std::int32_t y);
void StretchBitmap(host::HDC dc, host::HBITMAP picture, std::int32_t sourceWidth,
                   std::int32_t sourceHeight, std::int32_t x, std::int32_t y, std::int32_t width,
                   std::int32_t height);
void StretchBitmapCentred(host::HDC dc, host::HBITMAP picture, std::int32_t sourceWidth,
                          std::int32_t sourceHeight, std::int32_t x, std::int32_t y,
                          std::int32_t width, std::int32_t height);
// Keyed pictures: the pixels of the key colour are left out.
void BlitKeyed(host::HDC dc, host::HBITMAP picture, std::int32_t width, std::int32_t height,
               std::int32_t x, std::int32_t y, Colour key);
void BlitKeyedCentred(host::HDC dc, host::HBITMAP picture, std::int32_t width, std::int32_t height,
                      std::int32_t x, std::int32_t y, Colour key);

// A rectangle from one context to another; all eight values design units,
// no offsets (copies out of the off-screen surfaces). The keyed twin leaves
// out the source's pixels of the key colour.
void BlitDcRect(host::HDC target, host::HDC source, std::int32_t sourceX, std::int32_t sourceY,
                std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
void BlitDcRectKeyed(host::HDC target, host::HDC source, std::int32_t sourceX, std::int32_t sourceY,
                     std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                     Colour key);

// Solid rectangles with an invisible pen, which leaves the rectangle's last
// device column and row unpainted.
void FillColourRect(host::HDC dc, Colour colour, std::int32_t left, std::int32_t top,
                    std::int32_t right, std::int32_t bottom);
void FillColourRectCentred(host::HDC dc, Colour colour, std::int32_t left, std::int32_t top,
                           std::int32_t right, std::int32_t bottom);
// As FillColourRectCentred, but every pixel of the rectangle, its last
// column and row too: for a fill that must hide what the screen showed
// before it, or draw a rule one unit wide.
void FillWholeRectCentred(host::HDC dc, Colour colour, std::int32_t left, std::int32_t top,
                          std::int32_t right, std::int32_t bottom);
// A straight line, 1 pixel wide on the normal layouts and 2 on the double.
void DrawLineCentred(host::HDC dc, Colour colour, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                     std::int32_t y2);

// Text in the selected font, word-broken in the rectangle; format is a set
// of DT_ flags. `back` fills behind the text unless `transparent`.
void DrawTextBox(host::HDC dc, const char16_t* text, Colour ink, Colour back, std::int32_t left,
                 std::int32_t top, std::int32_t right, std::int32_t bottom, bool transparent,
                 std::uint16_t format);
void DrawTextBoxCentred(host::HDC dc, const char16_t* text, Colour ink, Colour back,
                        std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, bool transparent, std::uint16_t format);
// The number in decimal ("%d"), then as DrawTextBox.
void DrawNumberBox(host::HDC dc, std::int32_t number, Colour ink, Colour back, std::int32_t left,
                   std::int32_t top, std::int32_t right, std::int32_t bottom, bool transparent,
                   std::uint16_t format);
void DrawNumberBoxCentred(host::HDC dc, std::int32_t number, Colour ink, Colour back,
                          std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom, bool transparent, std::uint16_t format);

// One line of text in `font` (selected for the call, then the previous font
// again), transparent, at the top of the rectangle and aligned by format
// (DT_LEFT, DT_CENTER or DT_RIGHT): in the font's own cell height where the
// line is at most `width` design units wide, else in the largest smaller
// height where it is, on the baseline of the font's own height. Returns the
// line's left edge in design units (before the offsets).
std::int32_t DrawFittedText(host::HDC dc, host::HFONT font, const char16_t* text, Colour ink,
                            std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom, std::uint16_t format, std::int32_t width);
std::int32_t DrawFittedTextCentred(host::HDC dc, host::HFONT font, const char16_t* text, Colour ink,
                                   std::int32_t left, std::int32_t top, std::int32_t right,
                                   std::int32_t bottom, std::uint16_t format, std::int32_t width);
// The number in decimal ("%d"), then as DrawFittedText.
std::int32_t DrawFittedNumber(host::HDC dc, host::HFONT font, std::int32_t number, Colour ink,
                              std::int32_t left, std::int32_t top, std::int32_t right,
                              std::int32_t bottom, std::uint16_t format, std::int32_t width);
std::int32_t DrawFittedNumberCentred(host::HDC dc, host::HFONT font, std::int32_t number,
                                     Colour ink, std::int32_t left, std::int32_t top,
                                     std::int32_t right, std::int32_t bottom, std::uint16_t format,
                                     std::int32_t width);

// A rounded box outlined in black (2 pixels, 4 on the double layouts) with
// centred text in `textFont`.
void DrawTextButton(host::HDC dc, const char16_t* text, std::int32_t x, std::int32_t y,
                    std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
                    std::int32_t cornerHeight, Colour fill, Colour ink);
void DrawTextButtonCentred(host::HDC dc, const char16_t* text, std::int32_t x, std::int32_t y,
                           std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
                           std::int32_t cornerHeight, Colour fill, Colour ink);
// Device pixels throughout; the pen is penWidth x f wide (at least 1), and
// the offsets x f are added to x and y.
void DrawRoundRectCentredDevice(host::HDC dc, std::int32_t penWidth, std::int32_t x, std::int32_t y,
                                std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
                                std::int32_t cornerHeight, Colour pen, Colour fill);

// Invalidate a design rectangle (with the offsets while no overlay and no
// modal layer is open) and repaint it before returning.
void InvalidateDesignRect(host::HWND window, std::int32_t left, std::int32_t top,
                          std::int32_t right, std::int32_t bottom);
// Invalidate (0, 0)-(240, height) in design units, no offsets, and repaint.
void InvalidateTopBand(host::HWND window, std::int32_t height);
