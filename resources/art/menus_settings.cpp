// The settings screen's parts, the first-run language picker and the pieces
// of the settings screen's drop-down language list.
#include <cmath>
#include <cstddef>

#include "resources/art/menus.h"
#include "ui/hot_areas.h"

namespace art {

namespace {

// The speaker and its sound waves are separate images, and sharing this grey makes them look like
// one icon.
constexpr Rgb kIconGrey{70, 72, 78};
constexpr Rgb kThumbFace{41, 134, 222};

// The seven names, each in its own language and script, by `Language`.
constexpr const char* kLanguageNames[7] = {"English",  "Ελληνικά", "Deutsch",  "Italiano",
                                           "Français", "Español",  "Português"};
// The picker uses the same row number for this table and kLanguageNames, so the two must keep the
// same order and length, and the picker's loop count must match them.
constexpr std::array<Rgb, 7> kLanguageDots{{{232, 40, 40},
                                            {44, 96, 236},
                                            {255, 196, 30},
                                            {40, 186, 64},
                                            {160, 60, 210},
                                            {255, 140, 24},
                                            {0, 170, 170}}};

// A rounded frame corner seen as the top-left one: black sides sideWidth
// thick and edgeWidth thick, the inside colour within. flipX / flipY mirror
// it about the frame's outer edge at x = edgeX or y = edgeY.
void FrameCorner(cairo_t* cr, bool flipX, double edgeX, bool flipY, double edgeY, double edgeWidth,
                 Rgb inside) {
  // The mirroring is undone by the restore at the end, so the caller's coordinates are unchanged.
  cairo_save(cr);
  if (flipX) {
    // Together these map x to edgeX - x: with edgeX 15, the outer side lands at 15 and the 2-unit
    // black side covers 13 to 15. The y flip works the same way.
    cairo_translate(cr, edgeX, 0);
    cairo_scale(cr, -1, 1);
  }
  if (flipY) {
    cairo_translate(cr, 0, edgeY);
    cairo_scale(cr, 1, -1);
  }
  // At 60 units the shape is far larger than the pieces cut from it, so its other three corners
  // stay out of view. Callers clip to their own piece, or the fill would spread over the rest.
  RoundedRectPath(cr, 0, 0, 60, 60, 4);
  SetColour(cr, kBlack);
  cairo_fill(cr);
  RoundedRectPath(cr, 2, edgeWidth, 60, 60, 2.5);
  SetColour(cr, inside);
  cairo_fill(cr);
  cairo_restore(cr);
}

void CloseCross(cairo_t* cr, double cx, double cy, double half, double width) {
  cairo_set_line_width(cr, width);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - half, cy - half);
  cairo_line_to(cr, cx + half, cy + half);
  cairo_move_to(cr, cx + half, cy - half);
  cairo_line_to(cr, cx - half, cy + half);
  SetColour(cr, kWhite);
  cairo_stroke(cr);
}

}  // namespace

void DrawSettingsCorner(cairo_t* cr, double scale, int corner) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 4, 4, kBlack);
  // Corners count 0 top left, 1 top right, 2 bottom left and 3 bottom right. One top-left drawing
  // serves all four through mirroring, and the top pair is filled with the title band's colour,
  // the bottom pair with the page's.
  const bool right = corner == 1 || corner == 3;
  const bool bottom = corner >= 2;
  const Rgb inside = bottom ? kSettingsPage : kSettingsTitleBand;
  cairo_save(cr);
  if (right) {
    cairo_translate(cr, 4, 0);
    cairo_scale(cr, -1, 1);
  }
  if (bottom) {
    cairo_translate(cr, 0, 4);
    cairo_scale(cr, 1, -1);
  }
  // The rectangle runs well past the 4-unit piece, so only its first rounded corner shows, against
  // the black laid down before.
  RoundedRectPath(cr, 0, 0, 20, 20, 4);
  SetColour(cr, kSettingsFrame);
  cairo_fill(cr);
  RoundedRectPath(cr, 2, 2, 20, 20, 2);
  SetColour(cr, inside);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawSettingsCloseButton(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  // The band colour shows outside the button's rounded corners, so the image blends into the title
  // band.
  FillRect(cr, 0, 0, 17, 17, kSettingsTitleBand);
  FlatButton(cr, 0, 0, 17, 17, 4, kCloseBoxFace);
  CloseCross(cr, 8.5, 8.5, 3.2, 2.0);
}

void DrawCheckBox(cairo_t* cr, double scale, int checked) {
  Begin(cr, scale);
  RoundedRectPath(cr, 0, 0, 19, 16, 3);
  SetColour(cr, kSettingsFrame);
  cairo_fill(cr);
  RoundedRectPath(cr, 1.5, 1.5, 16, 13, 2);
  SetColour(cr, kCheckFace);
  cairo_fill(cr);
  // Both states share the box above, so a ticked and an unticked image differ only in the tick.
  if (checked == 0) return;
  cairo_set_line_width(cr, 2.6);
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 8);
  cairo_line_to(cr, 9, 11.5);
  cairo_line_to(cr, 14, 4);
  SetColour(cr, {20, 150, 40});
  cairo_stroke(cr);
}

void DrawVolumeTrack(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 113, 23, kSettingsPage);
  // The loudness wedge above the groove, quiet on the left.
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 8);
  cairo_line_to(cr, 107, 8);
  cairo_line_to(cr, 107, 2);
  cairo_close_path(cr);
  // The gradient spans the same 6 to 107 as the wedge, so the end colours fall exactly on its
  // ends.
  cairo_pattern_t* wedge = cairo_pattern_create_linear(6, 0, 107, 0);
  cairo_pattern_add_color_stop_rgb(wedge, 0, 0.3, 0.75, 0.35);
  cairo_pattern_add_color_stop_rgb(wedge, 1, 0.9, 0.25, 0.2);
  cairo_set_source(cr, wedge);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases only the one from
  // creating it. Leaving it out would leak a pattern with each drawing.
  cairo_pattern_destroy(wedge);
  RoundedRectPath(cr, 0.5, 9.5, 112, 5, 2.5);
  SetColour(cr, kTrackGroove);
  cairo_fill(cr);
  for (int i = 0; i <= 10; ++i) {
    // Eleven marks, 10.1 units apart, run from 6 to 107 like the wedge. The half unit centres each
    // one on its position: mark 5 belongs at 56.5 and is filled from 56 to 57. Marks 0, 5 and 10
    // are the long ones.
    FillRect(cr, 6.0 + i * 10.1 - 0.5, 17, 1, i % 5 == 0 ? 4 : 2, {140, 142, 150});
  }
}

void DrawVolumeThumb(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 13, 23, kSettingsPage);
  // This piece of groove has the same top and height as the one in DrawVolumeTrack, so the groove
  // seems to run on behind the thumb. Change both together.
  RoundedRectPath(cr, 0.5, 9.5, 12, 5, 2.5);
  SetColour(cr, kTrackGroove);
  cairo_fill(cr);
  FlatButton(cr, 1.5, 1, 10, 21, 4, kThumbFace);
  for (int i = 0; i < 3; ++i) FillRect(cr, 4, 8 + i * 3, 5, 1, Lighter(kThumbFace, 0.6));
}

void DrawVolumeWave(cairo_t* cr, double scale, int size) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 12, 23, kSettingsPage);
  // A larger size means fewer arcs: 0 draws three, 1 draws two, 2 draws one, and from 3 on only
  // the ground is left.
  const int arcs = 3 - size;
  cairo_set_line_width(cr, 1.8);
  for (int i = 0; i < arcs; ++i) {
    cairo_new_path(cr);
    // The arcs share a centre just left of the image. The widest has radius 11.2 and reaches x
    // 10.2, or 11.1 with half the line width, which still fits the 12 units.
    cairo_arc(cr, -1, 11.5, 4.0 + 3.6 * i, -M_PI / 3, M_PI / 3);
    SetColour(cr, kIconGrey);
    cairo_stroke(cr);
  }
}

void DrawVolumeSpeaker(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 20, 23, kSettingsPage);
  cairo_new_path(cr);
  // The shape is symmetrical about y 11.5, the same height as the centre of the arcs in
  // DrawVolumeWave.
  cairo_move_to(cr, 4, 8.5);
  cairo_line_to(cr, 9, 8.5);
  cairo_line_to(cr, 16, 3);
  cairo_line_to(cr, 16, 20);
  cairo_line_to(cr, 9, 14.5);
  cairo_line_to(cr, 4, 14.5);
  cairo_close_path(cr);
  SetColour(cr, kIconGrey);
  cairo_fill(cr);
}

void DrawDropDownArrow(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  cairo_new_path(cr);
  cairo_move_to(cr, 1, 0.5);
  cairo_line_to(cr, 14, 0.5);
  cairo_line_to(cr, 7.5, 7.5);
  cairo_close_path(cr);
  SetColour(cr, kSettingsFrame);
  cairo_fill(cr);
}

void DrawLanguagePicker(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 200, 168, kPickerPage);
  for (std::int32_t k = 0; k < 7; ++k) {
    const HotArea row = LanguagePickerRowArea(k);
    // Each card leaves 1.5 units free above and below within its row, so its middle is still the
    // middle of the row, where the dot and the name go.
    const double top = row.top + 1.5;
    const double height = LanguagePickerRowHeight - 3.0;
    RoundedRectPath(cr, 0.5, top, 199, height, 8);
    SetColour(cr, {214, 170, 60});
    cairo_fill(cr);
    RoundedRectPath(cr, 1.5, top + 1, 197, height - 2, 7);
    SetColour(cr, kWhite);
    cairo_fill(cr);
    const double mid = row.top + LanguagePickerRowHeight / 2.0;
    DecorBall(cr, 18, mid, 6.5, kLanguageDots[static_cast<std::size_t>(k)]);
    TextStyle style;
    style.size = 13;
    style.colour = {24, 36, 110};
    // The name is centred a little right of the middle to make room for the dot, which ends at x
    // 24.5. The size is fixed, so a name has about 163 units before it meets the dot.
    Text(cr, kLanguageNames[k], 106, mid, Align::Centre, style);
  }
}

void DrawListCorner(cairo_t* cr, double scale, int corner) {
  Begin(cr, scale);
  const bool right = corner == 1 || corner == 3;
  const bool bottom = corner >= 2;
  // Only the top four rows show; the frame edge lies at x 15 in every corner.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 15, 4);
  cairo_clip(cr);
  // The frame's top edge is 2 units thick and its bottom edge 1. For the bottom corners y becomes
  // 4 - y, so the black line covers only the last row.
  FrameCorner(cr, right, 15, bottom, 4, bottom ? 1 : 2, kWhite);
  cairo_restore(cr);
}

void DrawListRowEnd(cairo_t* cr, double scale, int end) {
  Begin(cr, scale);
  // Odd values are right ends, and values from 2 up belong to the last row. End 3 is therefore 5
  // by 21, mirrored both ways, with black on x 3 to 5 and on the bottom unit.
  const bool right = end == 1 || end == 3;
  const bool last = end >= 2;
  const double width = right ? 5 : 4;
  const double height = last ? 21 : 23;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
  if (right) {
    // The highlight runs into the right end up to the black side.
    FrameCorner(cr, true, width, last, height, last ? 1 : 2, kHighlight);
  } else {
    // Without a sideways flip the edge position is not used, so 0 is only a filler.
    FrameCorner(cr, false, 0, last, height, last ? 1 : 2, kHighlight);
  }
  cairo_restore(cr);
}

}  // namespace art
