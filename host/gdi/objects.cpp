// Device contexts, drawing objects, selection and the live-object counts.

#include <array>
#include <cstddef>

#include "host/gdi/internal.h"

namespace host {

namespace {

// One slot for each ObjectKind, indexed by the enum's value; Count sizes the array and is not a
// kind of its own.
std::array<std::size_t, static_cast<std::size_t>(ObjectKind::Count)> liveCounts{};

// Larger pictures than this are refused rather than allocated.
constexpr int kMaxBitmapSide = 16384;
// Both limits apply: 16384 x 4096 is exactly 1 << 26 pixels and passes, while 16384 x 16384 is
// within the side limit but four times too many pixels.
constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 26;

// These objects are built directly, without CountObjectCreated, so they stay out of the live
// counts. The start bitmap and the default font are recognised by their address in IsPermanent.
struct PermanentObjects {
  Brush whiteBrush{RGB(255, 255, 255), false, true};
  Brush blackBrush{RGB(0, 0, 0), false, true};
  Brush nullBrush{RGB(0, 0, 0), true, true};
  Pen whitePen{PS_SOLID, 1, RGB(255, 255, 255), true};
  Pen blackPen{PS_SOLID, 1, RGB(0, 0, 0), true};
  Pen nullPen{PS_NULL, 1, RGB(0, 0, 0), true};
  Bitmap startBitmap{1, 1};
  Font defaultFont{LOGFONTW{}};
};

// Built on the first call and kept at fixed addresses from then on, which the address comparisons
// in IsPermanent rely on.
PermanentObjects& Permanent() {
  static PermanentObjects objects;
  return objects;
}

// Moves one selection from the old object to the new one. Selecting the object already in the slot
// takes its count from 1 to 2 and back to 1, so it stays balanced. The slot may be empty, in which
// case the result is nullptr.
template <class T>
T* Swap(T*& slot, T* object) {
  T* previous = slot;
  slot = object;
  ++object->selectedCount;
  if (previous != nullptr && previous->selectedCount > 0) --previous->selectedCount;
  return previous;
}

void Deselect(GdiObject* object) {
  if (object != nullptr && object->selectedCount > 0) --object->selectedCount;
}

}  // namespace

void CountObjectCreated(ObjectKind kind) { ++liveCounts[static_cast<std::size_t>(kind)]; }

// Stops at zero, since the unsigned count would otherwise wrap to a huge value.
void CountObjectDeleted(ObjectKind kind) {
  std::size_t& n = liveCounts[static_cast<std::size_t>(kind)];
  if (n > 0) --n;
}

std::size_t LiveObjectCount(ObjectKind kind) {
  // Count would index one past the end of the array, so it is answered with the total instead.
  return kind == ObjectKind::Count ? LiveObjectCount() : liveCounts[static_cast<std::size_t>(kind)];
}

std::size_t LiveObjectCount() {
  std::size_t total = 0;
  for (std::size_t n : liveCounts) total += n;
  return total;
}

namespace gdi {

Bitmap* StockBitmap() { return &Permanent().startBitmap; }
Font* DefaultFont() { return &Permanent().defaultFont; }

// The object must not be null; DeleteObject checks that before calling.
bool IsPermanent(const GdiObject* object) {
  return object->stock || object == StockBitmap() || object == DefaultFont();
}

}  // namespace gdi

HDC CreateCompatibleDC(HDC) {
  auto* dc = new DeviceContext;
  dc->bitmap = gdi::StockBitmap();
  dc->brush = &Permanent().whiteBrush;
  dc->pen = &Permanent().blackPen;
  dc->font = gdi::DefaultFont();
  // Each starting object is counted as selected here because DeleteDC deselects whatever the four
  // slots hold, and SelectObject does the same for the object it replaces.
  ++dc->bitmap->selectedCount;
  ++dc->brush->selectedCount;
  ++dc->pen->selectedCount;
  ++dc->font->selectedCount;
  CountObjectCreated(ObjectKind::DeviceContext);
  return dc;
}

BOOL DeleteDC(HDC dc) {
  if (dc == nullptr || dc->windowContext) return FALSE;
  // The context does not own what is selected into it. Lowering the counts lets the caller delete
  // those objects afterwards; until then DeleteObject refuses them.
  Deselect(dc->bitmap);
  Deselect(dc->brush);
  Deselect(dc->pen);
  Deselect(dc->font);
  delete dc;
  CountObjectDeleted(ObjectKind::DeviceContext);
  return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
      std::int64_t{width} * height > kMaxBitmapPixels) {
    return nullptr;
  }
  auto* bitmap = new Bitmap(width, height);
  CountObjectCreated(ObjectKind::Bitmap);
  return bitmap;
}

// A picture may be selected into several contexts at once; the counts
// keep every one of them from deleting it.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (dc == nullptr || object == nullptr) return nullptr;
  // The kind decides both the slot and the downcast, so it must match the object's real type.
  switch (object->kind) {
    case ObjectKind::Bitmap:
      // The window's own context always draws into the screen.
      if (dc->windowContext) return nullptr;
      return Swap(dc->bitmap, static_cast<Bitmap*>(object));
    case ObjectKind::Brush:
      return Swap(dc->brush, static_cast<Brush*>(object));
    case ObjectKind::Pen:
      return Swap(dc->pen, static_cast<Pen*>(object));
    case ObjectKind::Font: {
      // A context that never had a font selected holds the default one, so
      // the caller can always put back what it was given.
      HGDIOBJ previous = Swap(dc->font, static_cast<Font*>(object));
      return previous != nullptr ? previous : gdi::DefaultFont();
    }
    default:
      return nullptr;
  }
}

BOOL DeleteObject(HGDIOBJ object) {
  if (object == nullptr) return FALSE;
  // Reports success without deleting anything, and comes before the selection test, so a permanent
  // object gives TRUE even while selected.
  if (gdi::IsPermanent(object)) return TRUE;
  if (object->selectedCount > 0) return FALSE;
  // Read before the delete, because the object is gone when the count is lowered.
  const ObjectKind kind = object->kind;
  delete object;
  CountObjectDeleted(kind);
  return TRUE;
}

int GetObjectW(HGDIOBJ object, int size, void* buffer) {
  if (object == nullptr || buffer == nullptr || object->kind != ObjectKind::Font ||
      size < static_cast<int>(sizeof(LOGFONTW))) {
    return 0;
  }
  *static_cast<LOGFONTW*>(buffer) = static_cast<const Font*>(object)->description;
  return static_cast<int>(sizeof(LOGFONTW));
}

HGDIOBJ GetStockObject(int index) {
  PermanentObjects& p = Permanent();
  switch (index) {
    case WHITE_BRUSH:
      return &p.whiteBrush;
    case BLACK_BRUSH:
      return &p.blackBrush;
    case NULL_BRUSH:
      return &p.nullBrush;
    case WHITE_PEN:
      return &p.whitePen;
    case BLACK_PEN:
      return &p.blackPen;
    case NULL_PEN:
      return &p.nullPen;
    default:
      return nullptr;
  }
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  // Keeps only the three colour bytes: 0x02FF8040 becomes 0x00FF8040.
  auto* brush = new Brush(colour & 0x00FFFFFF, false);
  CountObjectCreated(ObjectKind::Brush);
  return brush;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  if (style != PS_SOLID && style != PS_NULL) return nullptr;
  // A negative width is stored as 0; other widths are kept as given.
  auto* pen = new Pen(style, width < 0 ? 0 : width, colour & 0x00FFFFFF);
  CountObjectCreated(ObjectKind::Pen);
  return pen;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  if (dc == nullptr) return CLR_INVALID;
  const COLORREF previous = dc->textColour;
  // With the top byte cleared, a stored colour can never equal CLR_INVALID, the value returned for
  // a null context.
  dc->textColour = colour & 0x00FFFFFF;
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
  if (dc == nullptr) return CLR_INVALID;
  const COLORREF previous = dc->backColour;
  dc->backColour = colour & 0x00FFFFFF;
  return previous;
}

int SetBkMode(HDC dc, int mode) {
  // Neither mode is 0, so a result of 0 marks a refused call that left the mode unchanged.
  if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = dc->backMode;
  dc->backMode = mode;
  return previous;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  if (dc == nullptr || dc->bitmap == nullptr || x < 0 || y < 0 || x >= dc->bitmap->width ||
      y >= dc->bitmap->height) {
    return CLR_INVALID;
  }
  const Bitmap& picture = *dc->bitmap;
  return ToColorRef(picture.Row(y)[x]);
}

}  // namespace host
