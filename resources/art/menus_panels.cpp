// The overlay panels' frame, the About logo, the colour wheel, the help
// slides' arrow and splat, the name entry's header and keyboard, and the box
// buttons.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "resources/art/menus.h"
#include "ui/hot_areas.h"

namespace art {

namespace {

// DrawKeyboard and DrawShiftKeyDown both paint this ground, and the two must match or the pressed
// Shift key would show as a patch.
constexpr Rgb kKeyboardBack{44, 54, 78};
constexpr Rgb kKeyLabel{24, 30, 60};

// The size is the distance between the edges plus the Inside value: left 10, right 20 and
// rightInside 1 give a width of 11. Height works the same way.
double Width(const HotArea& area) { return area.right - area.left + area.rightInside; }
double Height(const HotArea& area) { return area.bottom - area.top + area.bottomInside; }

// Both strokes go into one path, so the middle where they meet is painted once. The arms end at
// the corners of a square 2 * half wide.
void Cross(cairo_t* cr, double cx, double cy, double half, double width) {
  cairo_set_line_width(cr, width);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - half, cy - half);
  cairo_line_to(cr, cx + half, cy + half);
  cairo_move_to(cr, cx + half, cy - half);
  cairo_line_to(cr, cx - half, cy + half);
  SetColour(cr, kWhite);
  cairo_stroke(cr);
}

// A key cap filling its hot area less a one-unit gap all round.
void KeyCap(cairo_t* cr, const HotArea& area, Rgb face) {
  // The dark cap goes down first and the face then covers all but its rim. The rim comes out 0.8
  // units at the sides, 0.5 at the top and 1.1 at the bottom, which makes the key look raised.
  RoundedRectPath(cr, area.left + 1, area.top + 1, Width(area) - 2, Height(area) - 2, 4);
  SetColour(cr, Darker(face, 0.5));
  cairo_fill(cr);
  RoundedRectPath(cr, area.left + 1.8, area.top + 1.5, Width(area) - 3.6, Height(area) - 3.6, 3.4);
  SetColour(cr, face);
  cairo_fill(cr);
}

void KeyText(cairo_t* cr, const char* utf8, const HotArea& area, double size, Rgb colour) {
  TextStyle style;
  style.size = size;
  style.colour = colour;
  // KeyCap's thicker lower rim puts the middle of the face 0.3 units above the middle of the area,
  // so the text is lifted by half a unit to look centred.
  Text(cr, utf8, area.left + Width(area) / 2, area.top + Height(area) / 2 - 0.5, Align::Centre,
       style);
}

// Shift's hollow up arrow.
void ShiftArrow(cairo_t* cr, double cx, double cy, Rgb colour) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - 8);
  cairo_line_to(cr, cx + 7, cy);
  cairo_line_to(cr, cx + 3.2, cy);
  cairo_line_to(cr, cx + 3.2, cy + 7);
  cairo_line_to(cr, cx - 3.2, cy + 7);
  cairo_line_to(cr, cx - 3.2, cy);
  cairo_line_to(cr, cx - 7, cy);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, colour);
  cairo_stroke(cr);
}

void BackspaceMark(cairo_t* cr, double cx, double cy, Rgb colour) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 9, cy);
  cairo_line_to(cr, cx - 4, cy - 6);
  cairo_line_to(cr, cx + 9, cy - 6);
  cairo_line_to(cr, cx + 9, cy + 6);
  cairo_line_to(cr, cx - 4, cy + 6);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, colour);
  cairo_stroke(cr);
  // Stroking clears the path but keeps the line width and colour, so the small cross inside the
  // outline needs neither set again.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 1, cy - 3);
  cairo_line_to(cr, cx + 5, cy + 3);
  cairo_move_to(cr, cx + 5, cy - 3);
  cairo_line_to(cr, cx - 1, cy + 3);
  cairo_stroke(cr);
}

// The keyboard and the pressed-key image both draw Shift through here, so cap and arrow line up
// exactly and only the colours differ.
void ShiftKeyFace(cairo_t* cr, const HotArea& area, Rgb face, Rgb mark) {
  KeyCap(cr, area, face);
  ShiftArrow(cr, area.left + Width(area) / 2, area.top + Height(area) / 2, mark);
}

}  // namespace

void DrawOverlayTitleBar(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FillVertical(cr, 0, 0, 240, 26, Lighter(kPanelBlue, 0.3), Darker(kPanelBlue, 0.15));
  FillRect(cr, 0, 0, 240, 1, Lighter(kPanelBlue, 0.6));
  FillRect(cr, 0, 24, 240, 2, Darker(kPanelBlue, 0.45));
  const HotArea& box = OverlayCloseBoxArea;
  // The button gives up the top unit of its hot area but keeps the bottom edge. That moves its
  // middle down by half a unit, which is why the cross is offset by 0.5.
  FlatButton(cr, box.left, box.top + 1, Width(box), Height(box) - 1, 4, kCloseBoxFace);
  Cross(cr, box.left + Width(box) / 2, box.top + Height(box) / 2 + 0.5, 3.8, 2.2);
}

void DrawOverlayEdge(cairo_t* cr, double scale, int side) {
  Begin(cr, scale);
  // Side 2 is the bottom strip, 240 by 10. The other values are upright strips, 4 by 30.
  if (side == 2) {
    FillRect(cr, 0, 0, 240, 10, kPanelBlue);
    // The shaded line runs from x 4 to 236, leaving out 4 units at each end, the width of the
    // upright strips.
    FillRect(cr, 4, 0, 232, 2, Darker(kPanelBlue, 0.35));
    FillRect(cr, 0, 8, 240, 2, Darker(kPanelBlue, 0.45));
    return;
  }
  // Lit on the outer side, shaded where it meets the white panel.
  const Rgb outer = Lighter(kPanelBlue, 0.3);
  const Rgb inner = Darker(kPanelBlue, 0.35);
  // Side 0 has its outer edge at x 0, and the other upright strip has it at x 4, so the two
  // colours swap.
  if (side == 0) {
    FillHorizontal(cr, 0, 0, 4, 30, outer, inner);
  } else {
    FillHorizontal(cr, 0, 0, 4, 30, inner, outer);
  }
}

void DrawMakerLogo(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 103, 29, kWhite);
  // The emblem: a ring with a tail, in the maker's orange and blue.
  cairo_set_line_width(cr, 3.2);
  cairo_new_path(cr);
  cairo_arc(cr, 14, 14, 9, 0, 2 * M_PI);
  SetColour(cr, {30, 84, 184});
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The tail starts about 4.2 units from the ring's centre and crosses the ring, so it must be
  // drawn after it. The ball of radius 4 then sits just at its inner end.
  cairo_move_to(cr, 17, 17);
  cairo_line_to(cr, 25, 25);
  SetColour(cr, {250, 140, 20});
  cairo_stroke(cr);
  DecorBall(cr, 14, 14, 4, {250, 140, 20});
  // Both lines fit between the emblem and the right edge.
  constexpr double kTextLeft = 28;
  // This comes to 73 units, with 2 left free at the right edge.
  constexpr double kTextWidth = 103 - kTextLeft - 2;
  TextStyle style;
  style.size = 15;
  style.colour = {30, 50, 120};
  // The factor is capped at 1, so the text can shrink but never grow. If it measured 90 units at
  // size 15, the size would become 15 * 73 / 90, about 12.2.
  style.size *= std::min(1.0, kTextWidth / TextWidth(cr, "Quorvane", style));
  Text(cr, "Quorvane", kTextLeft, 12, Align::Left, style);
  TextStyle small;
  small.size = 6.5;
  small.bold = false;
  small.colour = {110, 116, 130};
  // The weight is set before measuring because it affects the width. Even at the full 73 units, a
  // start at 28.5 ends the line at 101.5, inside the 103.
  small.size *= std::min(1.0, kTextWidth / TextWidth(cr, "GAMES FOR HANDHELDS", small));
  Text(cr, "GAMES FOR HANDHELDS", kTextLeft + 0.5, 23, Align::Left, small);
}

void DrawColourWheel(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 116, 122, kWhite);
  // Primaries with their mixes between them; opposite colours meet in the
  // black hub.
  constexpr std::array<Rgb, 6> ring{{{232, 40, 40},
                                     {255, 140, 24},
                                     {255, 214, 30},
                                     {40, 186, 64},
                                     {44, 96, 236},
                                     {160, 60, 210}}};
  const double cx = 58;
  const double cy = 61;
  const double r = 54;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    // Each sector spans 60 degrees and is centred on -90 + 60 * i. Sector 0 runs from -120 to -60
    // degrees and so sits at the top, and since y grows downwards the rest follow clockwise.
    // Sectors i and i + 3 face each other, so the order of the ring decides which colours are
    // opposite: red and green, orange and blue, yellow and purple.
    const double a0 = -M_PI / 2 + (static_cast<double>(i) - 0.5) * M_PI / 3;
    const double a1 = a0 + M_PI / 3;
    cairo_new_path(cr);
    // Starting at the centre makes the arc add the first straight side of the wedge, and closing
    // the path adds the second.
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_close_path(cr);
    SetColour(cr, ring[i]);
    cairo_fill_preserve(cr);
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double am = (a0 + a1) / 2;
    DecorBall(cr, cx + r * 0.66 * std::cos(am), cy + r * 0.66 * std::sin(am), 9, ring[i]);
  }
  // The rim comes after all the sectors, to cover the white border along their outer arcs. The hub
  // comes last and hides the point where the white lines meet.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SetColour(cr, {40, 40, 50});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  DecorBall(cr, cx, cy, 14, {20, 20, 24});
}

void DrawHelpArrow(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 18, 23, kWhite);
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 1);
  cairo_line_to(cr, 12, 1);
  cairo_line_to(cr, 12, 12);
  cairo_line_to(cr, 17, 12);
  cairo_line_to(cr, 9, 22);
  cairo_line_to(cr, 1, 12);
  cairo_line_to(cr, 6, 12);
  cairo_close_path(cr);
  SetColour(cr, {230, 20, 20});
  cairo_fill_preserve(cr);
  SetColour(cr, {130, 0, 0});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void DrawHelpSplat(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  const Rgb red{226, 24, 24};
  // A blob of twelve lobes and a few flying drops.
  cairo_new_path(cr);
  // Even steps lie on the outer radius and odd ones on the inner, 15 degrees apart, which gives
  // the twelve lobes. Step 24 falls on the same point as step 0, so the outline is already closed.
  // Changing the count means changing the angle step with it.
  for (int i = 0; i <= 24; ++i) {
    const double a = i * M_PI / 12;
    const double r = i % 2 == 0 ? 10.5 : 7.5;
    cairo_line_to(cr, 15 + r * std::cos(a), 15 + r * std::sin(a));
  }
  cairo_close_path(cr);
  SetColour(cr, red);
  cairo_fill(cr);
  constexpr double drops[5][3] = {
      {4, 5, 2.2}, {26, 7, 1.8}, {25, 25, 2.4}, {5, 25, 1.6}, {15, 2.5, 1.5}};
  // The drops reuse the red still set from the blob, so the highlight's lighter colour must come
  // after them.
  for (const auto& d : drops) {
    cairo_new_path(cr);
    cairo_arc(cr, d[0], d[1], d[2], 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 12, 12, 3, 0, 2 * M_PI);
  SetColour(cr, Lighter(red, 0.35));
  cairo_fill(cr);
}

void DrawNameHeader(cairo_t* cr, double scale, int selected) {
  Begin(cr, scale);
  FillVertical(cr, 0, 0, 240, 78, Lighter(kPanelBlue, 0.25), Darker(kPanelBlue, 0.35));
  TextStyle title;
  title.size = 19;
  title.colour = {255, 220, 40};
  title.outline = 1.2;
  title.outlineColour = {60, 30, 0};
  title.shadow = 1.5;
  title.shadowColour = {0, 0, 30};
  Text(cr, "NEW HI-SCORE!", 120, 20, Align::Centre, title);
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 18 : 222;
    DecorBall(cr, x, 20, 8, side == 0 ? Rgb{232, 40, 40} : Rgb{44, 96, 236});
  }
  const HotArea& field = NameFieldArea;
  const Rgb face = selected != 0 ? kNameFieldSelectedFace : kNameFieldFace;
  // The field's height is worked out from the 78-unit header, not from the hot area's bottom. The
  // dark frame ends at 76 and the face at 74.5, which leaves the same 1.5-unit border as on the
  // other sides.
  RoundedRectPath(cr, field.left, field.top, Width(field), 78 - field.top - 2, 5);
  SetColour(cr, Darker(kPanelBlue, 0.6));
  cairo_fill(cr);
  RoundedRectPath(cr, field.left + 1.5, field.top + 1.5, Width(field) - 3, 78 - field.top - 5, 4);
  SetColour(cr, face);
  cairo_fill(cr);
}

void DrawKeyboard(cairo_t* cr, double scale, int symbols) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 240, 162, kKeyboardBack);
  FillRect(cr, 0, 0, 240, 2, Darker(kKeyboardBack, 0.5));
  const auto draw = [cr, symbols](const NameKey& key) {
    // This is a copy, so shortening the space bar changes the drawing and leaves the shared key
    // table as it was.
    HotArea area = key.area;
    // Space ends where OK begins, which is tested first.
    if (key.kind == CharacterKey && key.character == u' ') area.right = NameOkKeyArea.left - 2;
    switch (key.kind) {
      case ShiftKey:
        ShiftKeyFace(cr, area, kFunctionKeyFace, kKeyLabel);
        break;
      case BackspaceKey:
        KeyCap(cr, area, kFunctionKeyFace);
        BackspaceMark(cr, area.left + Width(area) / 2, area.top + Height(area) / 2, kKeyLabel);
        break;
      case PageSwitchKey:
        KeyCap(cr, area, kFunctionKeyFace);
        // The key names the page it leads to, not the one on show.
        KeyText(cr, symbols != 0 ? "abc" : ".?123", area, 11, kKeyLabel);
        break;
      default: {
        KeyCap(cr, area, kKeyFace);
        if (key.character == u' ') {
          // The space bar's bracket mark.
          const double cx = area.left + Width(area) / 2;
          const double cy = area.top + Height(area) / 2;
          cairo_new_path(cr);
          cairo_move_to(cr, cx - 14, cy - 3);
          cairo_line_to(cr, cx - 14, cy + 3);
          cairo_line_to(cr, cx + 14, cy + 3);
          cairo_line_to(cr, cx + 14, cy - 3);
          cairo_set_line_width(cr, 1.6);
          SetColour(cr, kKeyLabel);
          cairo_stroke(cr);
        } else {
          // The label holds a single byte, which is valid UTF-8 only for characters below 128. A
          // key beyond that range would need a longer encoded label.
          const char label[2] = {static_cast<char>(key.character), '\0'};
          KeyText(cr, label, area, 14, kKeyLabel);
        }
        break;
      }
    }
  };
  if (symbols != 0) {
    for (const NameKey& key : NameSymbolKeys) draw(key);
  } else {
    for (const NameKey& key : NameLetterKeys) draw(key);
  }
  // OK is drawn after either page's keys and from its own area, so it looks the same on both.
  KeyCap(cr, NameOkKeyArea, kOkKeyFace);
  TextStyle ok;
  ok.size = 15;
  ok.colour = kWhite;
  ok.outline = 0.8;
  ok.outlineColour = Darker(kOkKeyFace, 0.5);
  Text(cr, "OK", NameOkKeyArea.left + Width(NameOkKeyArea) / 2,
       NameOkKeyArea.top + Height(NameOkKeyArea) / 2 - 0.5, Align::Centre, ok);
}

void DrawShiftKeyDown(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  // Moving the origin lets the key be drawn with its keyboard coordinates: a cap edge at
  // ShiftKeyDownPlace.x + 1 lands at x 1 of this image. The place and the 33 by 37 ground must go
  // on enclosing the Shift key if the layout changes.
  cairo_translate(cr, -ShiftKeyDownPlace.x, -ShiftKeyDownPlace.y);
  FillRect(cr, ShiftKeyDownPlace.x, ShiftKeyDownPlace.y, 33, 37, kKeyboardBack);
  for (const NameKey& key : NameLetterKeys) {
    if (key.kind == ShiftKey) ShiftKeyFace(cr, key.area, kShiftDownFace, kWhite);
  }
}

void DrawBoxButton(cairo_t* cr, double scale, int pressed) {
  Begin(cr, scale);
  const HotArea& area = BoxButtonArea;
  // Only the area's size is used, since the image starts at its own origin. The button is one unit
  // smaller each way, so this ground shows along the right and bottom edges as well as round the
  // corners.
  FillRect(cr, 0, 0, Width(area), Height(area), {80, 87, 98});
  FlatButton(cr, 0, 0, Width(area) - 1, Height(area) - 1, 9,
             pressed != 0 ? kBoxButtonPressedFace : kBoxButtonFace);
}

}  // namespace art
