// The 2D drawing library: device contexts, bitmaps, brushes, pens, fonts
// and the drawing calls the game makes.
//
// Pixels are 32-bit device pixels. Shapes are aliased and follow the
// platform's pixel rules: fills exclude the right and bottom edges, a
// pen of width 1 draws inside the shape's rectangle, lines exclude their
// last point. Every call clips to the device context's clip region (the
// paint region for a BeginPaint context, the bitmap for a memory context)
// and returns early when nothing is visible.
#pragma once

#include <cstddef>

#include "host/gdi_objects.h"
#include "host/types.h"

namespace host {

inline constexpr DWORD SRCCOPY = 0x00CC0020;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;

// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// DrawTextW formats.
inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;

// Font weights.
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;
inline constexpr LONG FW_HEAVY = 900;

// Device contexts and objects.
HDC CreateCompatibleDC(HDC reference);
BOOL DeleteDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC reference, int width, int height);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Refuses (returns FALSE) an object that is still selected somewhere, and
// ignores stock objects, as the platform does.
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int index);
HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(int style, int width, COLORREF colour);
HFONT CreateFontIndirectW(const LOGFONTW* description);
// Copies the description a font was made from into buffer and returns its
// size; 0 for any other object or a buffer smaller than a LOGFONTW.
int GetObjectW(HGDIOBJ object, int size, void* buffer);
// Loads a picture from the program's resource table; nullptr when there
// is none under that identifier.
HBITMAP LoadBitmapW(HINSTANCE instance, std::uintptr_t bitmapId);

// Copies.
BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop);
// Nearest-pixel scaling of the source rectangle onto the target rectangle.
BOOL StretchBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, DWORD rop);
// Copies every source pixel whose colour is not exactly the key colour.
BOOL TransparentImage(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                      int sourceY, int sourceWidth, int sourceHeight, COLORREF key);

// Shapes, drawn with the selected pen (outline) and brush (interior).
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
BOOL Polyline(HDC dc, const POINT* points, int count);

// Text, in the selected font.
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
// count -1: the string up to its terminator. Returns the height of the text.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format);
// The line metrics of the selected font (all 0 when it has no usable face).
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);

// Pixel access for tests and screenshots; -1 (CLR_INVALID) outside the
// bitmap selected into the context.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
COLORREF GetPixel(HDC dc, int x, int y);

// Live objects of each kind, so that tests can show nothing leaks. Stock
// objects and the window's own contexts are not counted.
std::size_t LiveObjectCount(ObjectKind kind);
std::size_t LiveObjectCount();

}  // namespace host
