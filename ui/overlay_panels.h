// The overlay panels' common frame and the About and colour-wheel panels.
//
// A panel is 240 design units wide and `overlayHeight` high and stands at
// the screen's top-left corner: every panel draws with the plain
// primitives, which add no centring offsets (doubled on the double-size
// layouts). The frame routine fills the panel and draws the title bar with
// its close box, the side and bottom edges and the title; the panels then
// draw their contents over it. Each routine puts back every font it
// selects.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "platform/colour.h"
#include "platform/text_places.h"
#include "platform/text_tables.h"

// The maker's addresses shown on the About panel (the web site also on the
// score-export panel).
inline constexpr const char16_t* makerWebSite = u"www.qvn.example";
inline constexpr const char16_t* makerSupportMail = u"help@qvn.example";

// Fills (0, 0)-(240, `overlayHeight`) with `colour` and draws the frame
// and `title` (null: no title).
void DrawOverlayPanelFrame(host::HDC screenDC, const char16_t* title, Colour colour);

// The text-table entry of the current language, or an empty string while
// the table is not filled yet (or the id is out of range).
const char16_t* PanelText(std::int32_t id);

// Draws `text` in `font` with DrawTextBox (no offsets, transparent, word
// break added), then puts the previous font back.
void DrawPanelText(host::HDC dc, host::HFONT font, const char16_t* text, Colour ink,
                   std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                   host::UINT format);
// The same for a table text at its place.
void DrawPanelText(host::HDC dc, host::HFONT font, const TextPlace& place, Colour ink);
