/*
 * Fills and empties the global font and picture handles that drawing code reads. The picture list
 * is expanded here first into the handle variables and then into a table pairing each slot's
 * address with its resource identifiers, so loading and freeing walk the same slots. LoadGraphics
 * reads layoutMode, which must be set before the call. It overwrites handles without deleting
 * them, so FreeGraphics has to come before any second load.
 */
#include "platform/bitmap_bank.h"

#include <cstddef>

#include "host/gdi.h"
#include "records/language_list.h"
#include "records/screen_layout.h"

using namespace host;

HFONT scoreFont = nullptr;
HFONT helpCheckFont = nullptr;
HFONT helpFont = nullptr;
HFONT aboutFont = nullptr;
HFONT textFont = nullptr;
HFONT titleFont = nullptr;
HFONT headingFont = nullptr;
HFONT exportCodeFont = nullptr;
HFONT hiScoreUnitFont = nullptr;
HFONT hiScoreFont = nullptr;

#define SWIRLY_DEFINE_PICTURE(slot, ...) HBITMAP slot = nullptr;
#define SWIRLY_DEFINE_PICTURES(slot, dims, ...) HBITMAP slot dims = {};
SWIRLY_PICTURES(SWIRLY_DEFINE_PICTURE, SWIRLY_DEFINE_PICTURES)
#undef SWIRLY_DEFINE_PICTURE
#undef SWIRLY_DEFINE_PICTURES

namespace {

struct FontSpec {
  HFONT* slot;
  LONG normalHeight;  // device pixels on the normal-size layouts
  LONG doubleHeight;  // on the double-size layouts
  LONG weight;
};

constexpr FontSpec kFonts[] = {
    {&scoreFont, 14, 27, 700},   {&helpCheckFont, 14, 27, 400},  {&helpFont, 14, 27, 700},
    {&aboutFont, 15, 29, 400},   {&textFont, 15, 29, 700},       {&titleFont, 15, 29, 900},
    {&headingFont, 18, 35, 700}, {&exportCodeFont, 18, 35, 900}, {&hiScoreUnitFont, 20, 39, 400},
    {&hiScoreFont, 20, 39, 700},
};

struct Slot {
  HBITMAP* slot;
  resid::BitmapIds ids;
};

// One row of the picture list: its number of slots and its slot i.
struct SlotRow {
  std::size_t count;
  Slot (*slot)(int i);
};

HBITMAP& Element(HBITMAP& slot) { return slot; }
// Peels off one index per call until a plain handle is left: Element(a, 2, 3) becomes
// Element(a[2], 3), then Element(a[2][3]), which the overload above returns by reference.
template <class Array, class... Rest>
HBITMAP& Element(Array& array, int index, Rest... rest) {
  return Element(array[index], rest...);
}

#define SWIRLY_PICTURE_SLOT(slot, ...) SlotRow{1, [](int) { return Slot{&slot, resid::slot}; }},
// The index expressions in at are evaluated inside the lambda, where they can use i, so a slot's
// place in its array may differ from its place in the identifier list.
#define SWIRLY_PICTURES_SLOT(slot, dims, at, ...)                          \
  SlotRow{resid::slot.size(), [](int i) {                                  \
            return Slot{&Element(slot, SWIRLY_UNWRAP at), resid::slot[i]}; \
          }},
constexpr SlotRow kSlotRows[] = {SWIRLY_PICTURES(SWIRLY_PICTURE_SLOT, SWIRLY_PICTURES_SLOT)};
#undef SWIRLY_PICTURE_SLOT
#undef SWIRLY_PICTURES_SLOT

// Calls visit for every picture slot with its identifiers.
template <class Visit>
void ForEachSlot(Visit visit) {
  for (const SlotRow& row : kSlotRows) {
    for (std::size_t i = 0; i < row.count; ++i) visit(row.slot(static_cast<int>(i)));
  }
}

template <class Handle>
void Delete(Handle& handle) {
  if (handle != nullptr) DeleteObject(handle);
  // Clearing the handle makes a repeated FreeGraphics skip it.
  handle = nullptr;
}

}  // namespace

void LoadGraphics(HINSTANCE instance) {
  if (IsSupportedLayout(layoutMode)) {
    const bool doubled = IsDoubleSizeLayout(layoutMode);
    for (const FontSpec& font : kFonts) {
      LOGFONTW description{};
      // A positive lfHeight is a cell height: scoreFont gets 14 pixels, or 27 when doubled.
      description.lfHeight = doubled ? font.doubleHeight : font.normalHeight;
      description.lfWeight = font.weight;
      const char16_t face[] = u"Tahoma";
      std::copy(std::begin(face), std::end(face), description.lfFaceName);
      *font.slot = CreateFontIndirectW(&description);
    }
    ForEachSlot([&](const Slot& slot) {
      // An identifier of 0 means no picture in this set, and the slot is left as it was.
      const std::uint32_t id = doubled ? slot.ids.doubled : slot.ids.normal;
      if (id != 0) *slot.slot = LoadBitmapW(instance, id);
    });
  }
  // Runs on unsupported layouts too, where no font or picture is loaded.
  languageList = LanguageList{};
  languageList.itemCount = 7;
}

void FreeGraphics() {
  for (const FontSpec& font : kFonts) Delete(*font.slot);
  ForEachSlot([](const Slot& slot) { Delete(*slot.slot); });
}
