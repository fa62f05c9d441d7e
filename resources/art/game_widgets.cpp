// The side widgets and labels: word strip, paint and drip pots, level badges,
// reserve tube, score and time boxes, banners and the score panel.
#include <cmath>
#include <string>

#include "resources/art/draw_kit.h"
#include "resources/art/game_art.h"

namespace art {

namespace {

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

constexpr Rgb kWindowDark{16, 12, 36};
constexpr Rgb kGlass{30, 44, 70};

// A drop of paint pointing up, its round end at (cx, cy) of radius r.
void DropPath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r * 2.1);
  cairo_curve_to(cr, cx + r * 0.4, cy - r * 1.2, cx + r, cy - r * 0.7, cx + r, cy);
  cairo_arc(cr, cx, cy, r, 0, M_PI);
  cairo_curve_to(cr, cx - r, cy - r * 0.7, cx - r * 0.4, cy - r * 1.2, cx, cy - r * 2.1);
  cairo_close_path(cr);
}

// A label word: bright gradient letters with a thick dark outline.
void LabelText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb top,
               Rgb bottom) {
  TextStyle outline;
  outline.size = size;
  outline.colour = kOutline;
  outline.outline = size * 0.16;
  outline.outlineColour = kOutline;
  Text(cr, text, cx, cy, Align::Centre, outline);
  // Fill with a vertical gradient through a clip of the letters.
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  cairo_text_extents_t caps;
  cairo_text_extents(cr, "H", &caps);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy + caps.height / 2);
  cairo_text_path(cr, text);
  cairo_pattern_t* p =
      cairo_pattern_create_linear(0, cy - caps.height / 2, 0, cy + caps.height / 2);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Ribbon(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
  RoundedRectPath(cr, x, y, w, h, h / 2);
  SetColour(cr, kOutline);
  cairo_fill(cr);
  RoundedRectPath(cr, x + 1.2, y + 1.2, w - 2.4, h - 2.4, h / 2 - 1.2);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  const Rgb a = Lighter(colour, 0.35);
  const Rgb b = Darker(colour, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r / 255.0, b.g / 255.0, b.b / 255.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

void DrawWordStripBackground(cairo_t* cr, double, int) {
  // 244 x 36 pixels in both sets: 122 x 18 design units at scale 2.
  Begin(cr, 2.0);
  FillVertical(cr, 0, 0, 122, 18, {255, 224, 120}, {176, 112, 24});
  FillRect(cr, 0, 0, 122, 0.8, {255, 246, 200});
  FillRect(cr, 0, 17.2, 122, 0.8, {110, 64, 8});
  // Engraved seats of the nine coins.
  for (int p = 0; p < 9; ++p) {
    Circle(cr, 13 * p + 9, 9, 8.2);
    SetColour(cr, {120, 74, 10}, 0.45);
    cairo_fill(cr);
  }
}

void DrawPaintPot(cairo_t* cr, double scale, int colour) {
  Begin(cr, scale);
  const Rgb paint = BallColourRgb(colour);
  FillRect(cr, 0, 0, 18, 25, kWindowDark);
  // The tin.
  RoundedRectPath(cr, 2.5, 8, 13, 15.5, 2);
  SetColour(cr, kOutline);
  cairo_fill(cr);
  FillHorizontal(cr, 3.3, 8.8, 11.4, 14, {190, 196, 214}, {110, 116, 140});
  FillRect(cr, 3.3, 13, 11.4, 6, paint);
  FillRect(cr, 3.3, 13, 11.4, 1, Lighter(paint, 0.4));
  // Paint heaped over the rim, running down.
  cairo_save(cr);
  cairo_translate(cr, 9, 8);
  cairo_scale(cr, 6.8, 2.8);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  SetColour(cr, paint);
  cairo_fill(cr);
  DropPath(cr, 5, 11.5, 1.3);
  cairo_fill(cr);
  DropPath(cr, 12.5, 12.2, 1.1);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 7.5, 6.8);
  cairo_scale(cr, 3, 1);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  SetColour(cr, {255, 255, 255}, 0.55);
  cairo_fill(cr);
  // The handle.
  cairo_new_path(cr);
  cairo_arc(cr, 9, 8.5, 6.5, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, 0.9);
  SetColour(cr, {200, 204, 220});
  cairo_stroke(cr);
}

void DrawDripPot(cairo_t* cr, double scale, int frame) {
  Begin(cr, scale);
  // The pot stands at (217, 29) of the bottom panel, on the panel's ground.
  cairo_save(cr);
  cairo_translate(cr, -217, -29);
  BottomPanelBody(cr);
  cairo_restore(cr);
  // A funnel pot hanging at the top, its spout at (9.5, 12).
  cairo_new_path(cr);
  cairo_move_to(cr, 2, 1);
  cairo_line_to(cr, 17, 1);
  cairo_line_to(cr, 11.2, 9);
  cairo_line_to(cr, 11.2, 12);
  cairo_line_to(cr, 7.8, 12);
  cairo_line_to(cr, 7.8, 9);
  cairo_close_path(cr);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(2, 0, 17, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.58, 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0.4, 0.92, 0.93, 0.98);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.48, 0.6);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  FillRect(cr, 3.5, 1.8, 12, 2, kReservePaint);
  // The drop: forming (1, 2) and falling (3).
  const double r[4] = {0.0, 1.2, 2.0, 1.8};
  const double y[4] = {0.0, 13.6, 14.8, 20.5};
  if (frame > 0) {
    DropPath(cr, 9.5, y[frame], r[frame]);
    SetColour(cr, Darker(kReservePaint, 0.5));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, kReservePaint);
    cairo_fill(cr);
    Circle(cr, 9.0, y[frame] - r[frame] * 0.2, r[frame] * 0.35);
    SetColour(cr, {255, 255, 255}, 0.7);
    cairo_fill(cr);
  }
}

void DrawLevelBadgeStrip(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  for (int n = 1; n <= 9; ++n) {
    const double x = 20.0 * (n - 1);
    // Each badge stands at (0, 186) of the right-hand column, on its ground.
    cairo_save(cr);
    cairo_rectangle(cr, x, 0, 20, 20);
    cairo_clip(cr);
    cairo_translate(cr, x, -186);
    SideColumnBody(cr, false);
    cairo_restore(cr);
    // Bronze, silver, gold as the level rises.
    const Rgb metal = n <= 3 ? Rgb{214, 130, 64} : n <= 6 ? Rgb{196, 204, 220} : Rgb{255, 204, 40};
    Circle(cr, x + 10, 10, 9.4);
    SetColour(cr, kOutline);
    cairo_fill(cr);
    Circle(cr, x + 10, 10, 8.5);
    cairo_pattern_t* p = cairo_pattern_create_radial(x + 7, 6.5, 0.5, x + 10, 10, 8.5);
    const Rgb light = Lighter(metal, 0.5);
    const Rgb dark = Darker(metal, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r / 255.0, light.g / 255.0, light.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    const std::string label = "x" + std::to_string(n);
    TextStyle style;
    style.size = 9;
    style.colour = {60, 20, 0};
    Text(cr, label.c_str(), x + 10.3, 10.2, Align::Centre, style);
  }
}

namespace {
// The glass of the tube: the same in every row, so the full picture can be
// moved down over the empty one.
void TubeGlass(cairo_t* cr, double y, double h, bool paint) {
  if (paint) {
    FillHorizontal(cr, 0, y, 13, h, Darker(kReservePaint, 0.35), Lighter(kReservePaint, 0.15));
    FillHorizontal(cr, 7, y, 6, h, Lighter(kReservePaint, 0.15), Darker(kReservePaint, 0.4));
  } else {
    FillHorizontal(cr, 0, y, 13, h, Darker(kGlass, 0.3), Lighter(kGlass, 0.15));
    FillHorizontal(cr, 7, y, 6, h, Lighter(kGlass, 0.15), Darker(kGlass, 0.4));
  }
  FillRect(cr, 0, y, 0.8, h, kOutline);
  FillRect(cr, 12.2, y, 0.8, h, kOutline);
  FillRect(cr, 2.5, y, 1.4, h, {255, 255, 255});
  cairo_rectangle(cr, 2.5, y, 1.4, h);
  SetColour(cr, paint ? Lighter(kReservePaint, 0.7) : Lighter(kGlass, 0.45));
  cairo_fill(cr);
}
}  // namespace

void DrawReserveTube(cairo_t* cr, double scale, int full) {
  Begin(cr, scale);
  TubeGlass(cr, 0, 116, full != 0);
  if (full == 0) {
    for (double y = 10; y < 116; y += 11.5) FillRect(cr, 8.5, y, 3, 0.7, Lighter(kGlass, 0.35));
  } else {
    // Bubbles rising through the paint.
    const double bubbles[6][3] = {{6, 14, 1.0}, {9, 33, 0.8}, {5, 52, 1.2},
                                  {8, 71, 0.9}, {6, 90, 1.1}, {9, 106, 0.8}};
    for (const auto& b : bubbles) {
      Circle(cr, b[0], b[1], b[2]);
      SetColour(cr, Lighter(kReservePaint, 0.6), 0.8);
      cairo_fill(cr);
    }
  }
}

void DrawReserveSurface(cairo_t* cr, double scale, int frame) {
  Begin(cr, scale);
  TubeGlass(cr, 0, 13, true);
  // Above the wave the glass is empty; the wave rocks between the frames.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 13, 0);
  const double tilt = frame == 0 ? 1.0 : -1.0;
  cairo_line_to(cr, 13, 3.5 - tilt);
  cairo_curve_to(cr, 9, 1.5 + tilt, 4, 5.5 - tilt, 0, 3.5 + tilt);
  cairo_close_path(cr);
  cairo_clip(cr);
  TubeGlass(cr, 0, 13, false);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 13, 3.5 - tilt);
  cairo_curve_to(cr, 9, 1.5 + tilt, 4, 5.5 - tilt, 0, 3.5 + tilt);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, Lighter(kReservePaint, 0.65));
  cairo_stroke(cr);
  const double foam = frame == 0 ? 4.0 : 8.5;
  Circle(cr, foam, 6.5, 0.9);
  SetColour(cr, Lighter(kReservePaint, 0.7));
  cairo_fill(cr);
  Circle(cr, 13 - foam, 9.5, 0.7);
  cairo_fill(cr);
}

// The score is right-aligned to the box's own right edge and a long one
// fills its whole width, so the picture is only the window, cut from the
// bottom panel: the gold frame stands around it there, and the first score
// of a game, drawn straight on the panel, shows on the same window.
void DrawScoreBox(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  cairo_translate(cr, -146, -3);
  BottomPanelBody(cr);
}

// The clock is drawn centred from the picture's top, two digits at most:
// the frame's top is thin and the window starts above the digits.
void DrawTimeBox(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FillVertical(cr, 0, 0, 30, 25, kPanelLight, kPanelDark);
  RoundedRectPath(cr, 1, 0, 28, 21, 3);
  SetColour(cr, kTrim);
  cairo_fill(cr);
  RoundedRectPath(cr, 2, 1, 26, 19, 2);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 1, 0, 20);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.88, 0.86);
  cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.98, 0.92);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // A short fuse under the window.
  FillRect(cr, 5, 22.2, 20, 1.6, {255, 120, 40});
  Circle(cr, 25, 23, 1.4);
  SetColour(cr, {255, 230, 90});
  cairo_fill(cr);
}

void DrawWordBonusBanner(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  Ribbon(cr, 2, 3, 146, 32, {176, 40, 200});
  LabelText(cr, "WORD BONUS!", 75, 19, 15, {255, 250, 190}, {255, 180, 30});
}

void DrawBigLabel(cairo_t* cr, double scale, int variant) {
  Begin(cr, scale);
  const double h = variant == 0 ? 30 : 29;
  static const char* const kTexts[3] = {"LEVEL UP!", "GAME OVER", "TIME UP!"};
  const Rgb ribbon[3] = {{30, 160, 70}, {200, 30, 40}, {230, 110, 20}};
  Ribbon(cr, 2, 2, 146, h - 4, ribbon[variant]);
  LabelText(cr, kTexts[variant], 75, h / 2, 16, {255, 255, 220}, {255, 206, 60});
}

void DrawExtraLabel(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  RoundedRectPath(cr, 0.5, 0.5, 29, 11, 4);
  SetColour(cr, kOutline);
  cairo_fill(cr);
  RoundedRectPath(cr, 1.3, 1.3, 27.4, 9.4, 3.4);
  SetColour(cr, {255, 214, 40});
  cairo_fill(cr);
  TextStyle style;
  style.size = 7.2;
  style.colour = {150, 20, 20};
  Text(cr, "EXTRA", 15, 6.1, Align::Centre, style);
}

void DrawScorePanelBackground(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  // The game fills (9, 9)-(167, 31) orange and writes the score there.
  RoundedRectPath(cr, 0.5, 0.5, 175, 39, 9);
  SetColour(cr, kPanelDark);
  cairo_fill(cr);
  RoundedRectPath(cr, 2, 2, 172, 36, 8);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 38);
  cairo_pattern_add_color_stop_rgb(p, 0, kPanelLight.r / 255.0, kPanelLight.g / 255.0,
                                   kPanelLight.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, kPanelDark.r / 255.0, kPanelDark.g / 255.0,
                                   kPanelDark.b / 255.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  RoundedRectPath(cr, 6.5, 6.5, 163, 27, 4);
  SetColour(cr, kTrim);
  cairo_fill(cr);
  FillRect(cr, 9, 9, 158, 22, {255, 186, 51});
}

}  // namespace art
