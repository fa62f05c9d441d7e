/*
 * Draws the shapes and texts that pictures are built from, on a cairo context already scaled by
 * Begin. The shape helpers replace the current path, set a colour or gradient as the source and
 * fill or stroke, which leaves the path empty. RaisedPanel and SunkenWindow layer several
 * RoundedRectPath outlines, so their drawing order decides what stays visible. Text restores the
 * context's font, source and line width, while the shape helpers leave their last source set.
 */
#include "resources/art/draw_kit.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Rounds to nearest and saturates, so a Mix with t outside 0..1 cannot wrap around: 127.5 gives
// 128 and 300 gives 255.
std::uint8_t Channel(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

void SelectFont(cairo_t* cr, const TextStyle& style) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, style.size);
}

}  // namespace

void Begin(cairo_t* cr, double scale) {
  // Multiplies the current matrix, so a second call on the same context would scale twice.
  cairo_scale(cr, scale, scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void SetColour(cairo_t* cr, Rgb colour, double alpha) {
  cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t),
          Channel(a.b + (b.b - a.b) * t)};
}

Rgb Lighter(Rgb colour, double t) { return Mix(colour, {255, 255, 255}, t); }
Rgb Darker(Rgb colour, double t) { return Mix(colour, {0, 0, 0}, t); }

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Limits the radius to half the shorter side so that corner arcs cannot overlap: a 10 x 4 box
  // with radius 5 gets 2.
  double r = std::min({radius, w / 2, h / 2});
  cairo_new_path(cr);
  // Also reached when a panel with radius 0 asks for its inset path with radius -1.
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  cairo_new_sub_path(cr);
  // Cairo joins each arc to the previous one with a straight line, so these four arcs, clockwise
  // from the top right, also produce the sides.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  SetColour(cr, colour);
  cairo_fill(cr);
}

namespace {
// Fills the current path, which the caller must have built. The two points give the gradient's
// axis in the same units as the path.
void FillWithLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb a, Rgb b) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r / 255.0, b.g / 255.0, b.b / 255.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // Drops only this function's reference; the context holds its own while the pattern is its
  // source.
  cairo_pattern_destroy(p);
}
}  // namespace

void FillVertical(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillWithLinear(cr, 0, y, 0, y + h, top, bottom);
}

void FillHorizontal(cairo_t* cr, double x, double y, double w, double h, Rgb left, Rgb right) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillWithLinear(cr, x, 0, x + w, 0, left, right);
}

void RaisedPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb face) {
  RoundedRectPath(cr, x, y, w, h, radius);
  FillWithLinear(cr, 0, y, 0, y + h, Lighter(face, 0.35), Darker(face, 0.2));
  // This 0.8 wide line covers 0.6 to 1.4 units in from the edge. The outline drawn after it covers
  // 0 to 1, leaving a thin light rim inside.
  RoundedRectPath(cr, x + 1, y + 1, w - 2, h - 2, radius - 1);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, {255, 255, 255}, 0.45);
  cairo_stroke(cr);
  // Inset by half the line width, so the outline stays within the panel's rectangle.
  RoundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, Darker(face, 0.55));
  cairo_stroke(cr);
}

void SunkenWindow(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb face) {
  RoundedRectPath(cr, x, y, w, h, radius);
  SetColour(cr, Darker(face, 0.6));
  cairo_fill(cr);
  // The smaller shape leaves one unit of the dark fill showing as the rim. The gradient is darker
  // at the top, the reverse of RaisedPanel, which makes the face look recessed.
  RoundedRectPath(cr, x + 1, y + 1, w - 2, h - 2, radius - 1);
  FillWithLinear(cr, 0, y + 1, 0, y + h - 1, Darker(face, 0.25), face);
}

void GlossySphere(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* body =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  Rgb light = Lighter(colour, 0.45);
  Rgb dark = Darker(colour, 0.45);
  cairo_pattern_add_color_stop_rgb(body, 0, light.r / 255.0, light.g / 255.0, light.b / 255.0);
  cairo_pattern_add_color_stop_rgb(body, 0.55, colour.r / 255.0, colour.g / 255.0,
                                   colour.b / 255.0);
  cairo_pattern_add_color_stop_rgb(body, 1, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // The window highlight.
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.32, cy - r * 0.45);
  // Stretches a unit circle into an ellipse; for r = 10 its half-axes are 4.2 and 2.6. r must not
  // be 0, since cairo rejects a zero scale.
  cairo_scale(cr, r * 0.42, r * 0.26);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path is not part of the saved state, so the ellipse survives the restore and is filled
  // below.
  cairo_restore(cr);
  SetColour(cr, {255, 255, 255}, 0.75);
  cairo_fill(cr);
}

void Text(cairo_t* cr, const char* utf8, double x, double y, Align align, const TextStyle& style) {
  cairo_save(cr);
  SelectFont(cr, style);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8, &ext);
  cairo_text_extents_t caps;
  // Measured on a capital rather than on the text, so that strings with and without descenders
  // share one baseline for the same y.
  cairo_text_extents(cr, "H", &caps);
  // Subtracting the bearing aligns the visible ink, not the pen origin. With x = 50, width 20 and
  // bearing 1, centring starts the pen at 39 and the ink spans 40 to 60.
  double left = x - ext.x_bearing;
  if (align == Align::Centre) left = x - ext.width / 2 - ext.x_bearing;
  if (align == Align::Right) left = x - ext.width - ext.x_bearing;
  double baseline = y + caps.height / 2;
  if (style.shadow > 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, left + style.shadow, baseline + style.shadow);
    cairo_text_path(cr, utf8);
    SetColour(cr, style.shadowColour, 0.8);
    if (style.outline > 0) {
      cairo_set_line_width(cr, style.outline * 2);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, left, baseline);
  cairo_text_path(cr, utf8);
  if (style.outline > 0) {
    SetColour(cr, style.outlineColour);
    // Doubled because a stroke is centred on the glyph edge and the fill below covers its inner
    // half.
    cairo_set_line_width(cr, style.outline * 2);
    cairo_stroke_preserve(cr);
  }
  SetColour(cr, style.colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

double TextWidth(cairo_t* cr, const char* utf8, const TextStyle& style) {
  cairo_save(cr);
  SelectFont(cr, style);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8, &ext);
  cairo_restore(cr);
  // The ink width that Text also aligns by, not the pen advance, so trailing spaces add nothing.
  return ext.width;
}

}  // namespace art
