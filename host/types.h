// Basic types, handles and constants of the platform layer.
//
// The game's code is written against the handheld's window system, drawing
// library and registry by their own names; this header declares those names
// for our own implementation. Constant values are the platform's documented
// numbers. Only what the game calls exists.
#pragma once

#include <cstdint>

namespace host {

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using WCHAR = char16_t;
using LPCWSTR = const char16_t*;
using LPWSTR = char16_t*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Colours are 0x00BBGGRR, as the drawing library packs them.
using COLORREF = DWORD;
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
  friend bool operator==(const RECT&, const RECT&) = default;
};

struct POINT {
  LONG x = 0;
  LONG y = 0;
};

// Handles. Every drawing object derives from GdiObject so that SelectObject
// and DeleteObject take any of them, as on the platform.
struct Window;
struct DeviceContext;
struct GdiObject;
struct Bitmap;
struct Brush;
struct Pen;
struct Font;
struct Icon;
struct AcceleratorTable;
struct RegistryKey;
struct ModuleInstance;

using HWND = Window*;
using HDC = DeviceContext*;
using HGDIOBJ = GdiObject*;
using HBITMAP = Bitmap*;
using HBRUSH = Brush*;
using HPEN = Pen*;
using HFONT = Font*;
using HICON = Icon*;
using HACCEL = AcceleratorTable*;
using HKEY = RegistryKey*;
using HINSTANCE = ModuleInstance*;
using HMENU = void*;
using HCURSOR = void*;

}  // namespace host
