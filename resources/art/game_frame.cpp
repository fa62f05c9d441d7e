// The game screen's frame: bars, panels, corners, margins, the right-hand
// column, the icons and buttons, the cursor frame, and the program icon.
#include <cmath>

#include "resources/art/draw_kit.h"
#include "resources/art/game_art.h"

namespace art {

namespace {

// Draws the chrome around the board, its buttons and icons, the cursor frame and the program icon.
// Most pictures start with Begin, lay an opaque panel face, then add gold trim, text and balls on
// top, so the face has to come first. The bottom panel and side column keep their bodies apart
// from Begin, so that they can be drawn inside a transform the caller has set. Small helpers
// supply the shared look: swirled ground, outlined title text, ball rows and round button faces
// with white marks. The margin is the exception, being laid out directly in pixels.
void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// The chrome's face: a vertical indigo gradient with faint swirl rings.
void PanelFace(cairo_t* cr, double x, double y, double w, double h) {
  FillVertical(cr, x, y, w, h, kPanelLight, kPanelDark);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_line_width(cr, 1.2);
  // Ring centres start outside the panel and run past its far side, so the pattern reaches the
  // edges; the clip trims what sticks out.
  for (double cx = x - 20; cx < x + w + 40; cx += 46) {
    for (double cy = y - 20; cy < y + h + 40; cy += 46) {
      for (double r = 6; r < 24; r += 6) {
        // Shifts alternate rows by half the 46-unit spacing. With y = 0, the row at 72 gives 72 /
        // 46 = 1 and moves by 23, while the row at 118 gives 2 and stays.
        Circle(cr, cx + (static_cast<int>(cy) / 46 % 2) * 23, cy, r);
        SetColour(cr, {255, 255, 255}, 0.05);
        cairo_stroke(cr);
      }
    }
  }
  cairo_restore(cr);
}

void TrimLine(cairo_t* cr, double x, double y, double w, double h) {
  FillRect(cr, x, y, w, h, kTrim);
}

void TitleText(cairo_t* cr, const char* text, double x, double y, double size, Align align) {
  TextStyle style;
  style.size = size;
  style.colour = {255, 236, 120};
  // Outline and shadow grow with the letters: size 15 gets an outline of 1.35 and a shadow of 1.5.
  style.outline = size * 0.09;
  style.outlineColour = kOutline;
  style.shadow = size * 0.1;
  style.shadowColour = {10, 6, 30};
  Text(cr, text, x, y, align, style);
}

// Small round decorative balls in the ball colours.
void BallRow(cairo_t* cr, double x, double y, double step, int count, bool vertical) {
  for (int i = 0; i < count; ++i) {
    // (x, y) is the centre of the first ball, not a corner. With the outline, a step of 7.5 gives
    // a radius of 3.3, so neighbours 7.5 apart do not touch.
    const double cx = vertical ? x : x + i * step;
    const double cy = vertical ? y + i * step : y;
    Circle(cr, cx, cy, step * 0.36 + 0.6);
    SetColour(cr, kOutline);
    cairo_fill(cr);
    // The colours run from 1 to 6 and start over; grey is left out.
    GlossySphere(cr, cx, cy, step * 0.36, BallColourRgb(i % 6 + 1));
  }
}

// Round face of a game-screen button.
void ButtonFace(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  Circle(cr, cx, cy, r);
  SetColour(cr, kOutline);
  cairo_fill(cr);
  // The face is 0.9 smaller than the dark disc under it, which leaves the rim.
  Circle(cr, cx, cy, r - 0.9);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  const Rgb top = Lighter(colour, 0.4);
  const Rgb bottom = Darker(colour, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void CrossMark(cairo_t* cr, double cx, double cy, double r, double width) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy - r);
  cairo_line_to(cr, cx + r, cy + r);
  cairo_move_to(cr, cx + r, cy - r);
  cairo_line_to(cr, cx - r, cy + r);
  cairo_set_line_width(cr, width);
  SetColour(cr, {255, 255, 255});
  cairo_stroke(cr);
}

void BackMark(cairo_t* cr, double cx, double cy, double r, double width) {
  cairo_new_path(cr);
  // Angles grow clockwise on screen, since y points down: the arc starts near the left, goes over
  // the top and ends just past the bottom.
  cairo_arc(cr, cx + r * 0.1, cy + r * 0.15, r * 0.8, -M_PI * 0.95, M_PI * 0.55);
  cairo_set_line_width(cr, width);
  SetColour(cr, {255, 255, 255});
  cairo_stroke(cr);
  // Arrow head at the start of the arc.
  const double hx = cx + r * 0.1 - r * 0.8;
  const double hy = cy + r * 0.15;
  cairo_new_path(cr);
  cairo_move_to(cr, hx - r * 0.55, hy - r * 0.25);
  cairo_line_to(cr, hx + r * 0.5, hy - r * 0.3);
  cairo_line_to(cr, hx - r * 0.05, hy + r * 0.6);
  cairo_close_path(cr);
  cairo_fill(cr);
}

constexpr Rgb kCloseRed{226, 46, 60};
constexpr Rgb kBackBlue{44, 142, 236};
constexpr Rgb kSpeakerGreen{40, 178, 90};

}  // namespace

void DrawTopBar(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  PanelFace(cr, 0, 0, 240, 31);
  TrimLine(cr, 0, 29.5, 240, 1.5);
  TitleText(cr, "Swirlywoo II", 8, 15, 15, Align::Left);
  // The last ball is centred at 132 + 5 * 7.5 = 169.5, so the right part of the bar stays plain.
  BallRow(cr, 132, 16, 7.5, 6, false);
}

void BottomPanelBody(cairo_t* cr) {
  PanelFace(cr, 0, 0, 240, 73);
  TrimLine(cr, 0, 0, 240, 1);
  // Seat of the word strip.
  RoundedRectPath(cr, 7, 19.5, 126, 3, 1.5);
  SetColour(cr, kOutline, 0.5);
  cairo_fill(cr);
  // The score box: a window at (146, 3), 60 x 20, in a gold frame.
  // Its bottom side stays within the 24 rows the short layouts show.
  RoundedRectPath(cr, 144, 1, 64, 24, 3);
  SetColour(cr, kOutline, 0.7);
  cairo_fill(cr);
  RoundedRectPath(cr, 145, 2, 62, 22, 2);
  SetColour(cr, kTrim);
  cairo_fill(cr);
  FillVertical(cr, 146, 3, 60, 20, {220, 230, 255}, {255, 255, 235});
  // A darker strip under the top edge makes the window look sunken.
  FillVertical(cr, 146, 3, 60, 1.2, {170, 180, 225}, {220, 230, 255});
  TextStyle caption;
  caption.size = 6.5;
  caption.colour = {255, 226, 130};
  caption.outline = 0.6;
  caption.outlineColour = kOutline;
  Text(cr, "BONUS WORD", 70, 27.5, Align::Centre, caption);
  Text(cr, "SCORE", 176, 27.5, Align::Centre, caption);
  // Lower decoration, seen on the tall layouts.
  TrimLine(cr, 6, 34, 200, 0.8);
  BallRow(cr, 20, 47, 11, 6, false);
  TitleText(cr, "Swirlywoo", 146, 47, 12, Align::Centre);
  TextStyle small;
  small.size = 6;
  small.bold = false;
  small.colour = {200, 190, 255};
  Text(cr, "line them up, paint them, feed the pipes", 106, 63, Align::Centre, small);
}

void DrawBottomPanel(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  BottomPanelBody(cr);
}

void SideColumnBody(cairo_t* cr, bool overlay) {
  PanelFace(cr, 0, 0, 24, 216);
  TrimLine(cr, 23, 0, 1, 216);
  // The top 15 units stay plain: the buttons of the landscape and square
  // layouts stand there.
  TextStyle caption;
  caption.size = 6.2;
  caption.colour = {255, 226, 130};
  caption.outline = 0.6;
  caption.outlineColour = kOutline;
  Text(cr, "NEXT", 10, 50.5, Align::Centre, caption);
  // The paint-pot window at (1, 17), 18 x 25, and the tube window at
  // (4, 61), 13 x 116, each with a rim around it.
  RoundedRectPath(cr, -0.5, 15.5, 21, 28, 2);
  SetColour(cr, kTrim);
  cairo_fill(cr);
  RoundedRectPath(cr, 2.5, 58.5, 16, 121, 3);
  SetColour(cr, kTrim);
  cairo_fill(cr);
  FillRect(cr, 3.5, 177.5, 14, 1.5, Darker(kTrim, 0.4));
  // The overlay leaves the windows undrawn, so they carry the key colour.
  if (overlay) cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  FillRect(cr, 1, 17, 18, 25, {16, 12, 36});
  FillRect(cr, 4, 61, 13, 116, {16, 12, 36});
  // Put back to the default so that a caller drawing over the body is not left erasing.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void DrawSideColumn(cairo_t* cr, double scale, int overlay) {
  Begin(cr, scale);
  SideColumnBody(cr, overlay != 0);
}

void DrawLeftBar(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  PanelFace(cr, 0, 0, 31, 240);
  TrimLine(cr, 29.5, 0, 1.5, 240);
  cairo_save(cr);
  // The origin moves to the middle of the bar before the quarter turn, so the title is centred
  // there and reads upwards.
  cairo_translate(cr, 15, 120);
  cairo_rotate(cr, -M_PI / 2);
  TitleText(cr, "Swirlywoo II", 0, 0, 15, Align::Centre);
  cairo_restore(cr);
  BallRow(cr, 15, 12, 9, 2, true);
  BallRow(cr, 15, 219, 9, 2, true);
}

void DrawRightPanel(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  PanelFace(cr, 0, 0, 49, 240);
  TrimLine(cr, 0, 0, 1.5, 240);
  BallRow(cr, 25, 40, 26, 6, true);
  TitleText(cr, "II", 25, 205, 18, Align::Centre);
}

void DrawGameCorner(cairo_t* cr, double scale, int corner) {
  Begin(cr, scale);
  // Even corners are on the left and 31 wide, odd ones on the right and 49 wide; the first two are
  // 31 high, the others 49. Corner 2 is thus 31 x 49.
  const double w = corner % 2 == 0 ? 31 : 49;
  const double h = corner < 2 ? 31 : 49;
  PanelFace(cr, 0, 0, w, h);
  // Trim along the edges that meet the canvas.
  if (corner == 0) TrimLine(cr, 29.5, 29.5, 1.5, 1.5);
  if (corner == 1) TrimLine(cr, 0, 29.5, 1.5, 1.5);
  if (corner == 2) TrimLine(cr, 29.5, 0, 1.5, 49);
  if (corner == 3) TrimLine(cr, 0, 0, 1.5, 49);
  if (corner == 1) return;  // the layout's icons stand on the top-right corner
  const double cx = w / 2;
  const double cy = h / 2;
  // The ball is sized by the shorter side, so in a 31 x 49 corner its radius is 9.3.
  Circle(cr, cx, cy, std::min(w, h) * 0.3 + 0.8);
  SetColour(cr, kOutline);
  cairo_fill(cr);
  GlossySphere(cr, cx, cy, std::min(w, h) * 0.3, BallColourRgb(corner + 1));
}

void DrawMargin(cairo_t* cr, double, int vertical) {
  // Drawn in pixels: 480 x 80 (or 80 x 480) in both sets.
  const double w = vertical ? 80 : 480;
  const double h = vertical ? 480 : 80;
  FillRect(cr, 0, 0, w, h, {22, 14, 56});
  cairo_save(cr);
  for (double x = 20; x < w; x += 40) {
    for (double y = 20; y < h; y += 40) {
      // The sum of column and row picks the colour, so balls on a rising diagonal match. The first
      // is 0.5 + 0.5 = 1, colour 2; the 12 balls of the long side make two full rounds of the six
      // colours.
      const int i = static_cast<int>(x / 40 + y / 40);
      Circle(cr, x, y, 11);
      SetColour(cr, BallColourRgb(i % 6 + 1), 0.22);
      cairo_fill(cr);
      Circle(cr, x - 3, y - 3, 3.5);
      SetColour(cr, {255, 255, 255}, 0.12);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void DrawSaveExitButton(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  // Face position and size match the abandon button's, so the two pictures line up when placed at
  // the same spot.
  ButtonFace(cr, 8.5, 8.5, 8.2, kCloseRed);
  CrossMark(cr, 8.5, 8.5, 3.3, 2.0);
}

void DrawAbandonButton(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  ButtonFace(cr, 8.5, 8.5, 8.2, kBackBlue);
  BackMark(cr, 8.5, 8.5, 4.5, 1.8);
}

void DrawSmallButtons(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  // Back in x 0..11, close in x 12..23.
  ButtonFace(cr, 6, 6, 5.8, kBackBlue);
  BackMark(cr, 6, 6, 3.1, 1.3);
  ButtonFace(cr, 18, 6, 5.8, kCloseRed);
  CrossMark(cr, 18, 6, 2.3, 1.4);
}

void DrawSoundIcon(cairo_t* cr, double scale, int on) {
  Begin(cr, scale);
  ButtonFace(cr, 8.5, 8.5, 8.2, on ? kSpeakerGreen : Rgb{120, 120, 136});
  cairo_new_path(cr);
  cairo_move_to(cr, 3.6, 6.6);
  cairo_line_to(cr, 6.0, 6.6);
  cairo_line_to(cr, 9.2, 3.8);
  cairo_line_to(cr, 9.2, 13.2);
  cairo_line_to(cr, 6.0, 10.4);
  cairo_line_to(cr, 3.6, 10.4);
  cairo_close_path(cr);
  SetColour(cr, {255, 255, 255});
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  if (on) {
    // Gives two sound waves, at radii 2.5 and 4.9, in the white left from the speaker. A fresh
    // path for each keeps cairo from linking them with a line.
    for (double r = 2.5; r < 6; r += 2.4) {
      cairo_new_path(cr);
      cairo_arc(cr, 9.5, 8.5, r, -0.8, 0.8);
      cairo_stroke(cr);
    }
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, 10.8, 6.2);
    cairo_line_to(cr, 14.2, 10.8);
    cairo_move_to(cr, 14.2, 6.2);
    cairo_line_to(cr, 10.8, 10.8);
    SetColour(cr, {255, 80, 80});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void DrawColourWheelIcon(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  Circle(cr, 10, 10, 9.6);
  SetColour(cr, kOutline);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    // Starting at the centre makes the arc a pie slice. Slices cover 60 degrees clockwise from the
    // top, so i = 1 runs from -30 to 30 degrees and is orange.
    cairo_move_to(cr, 10, 10);
    cairo_arc(cr, 10, 10, 8.8, -M_PI / 2 + i * M_PI / 3, -M_PI / 2 + (i + 1) * M_PI / 3);
    cairo_close_path(cr);
    // Around the wheel: red, orange, yellow, green, blue, purple.
    const int order[6] = {1, 6, 2, 4, 3, 5};
    SetColour(cr, BallColourRgb(order[i]));
    cairo_fill(cr);
  }
  Circle(cr, 10, 10, 3.2);
  SetColour(cr, {250, 250, 250});
  cairo_fill(cr);
}

void DrawCursorFrame(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  // The same outline is stroked twice: the wide dark line leaves 0.5 showing on both sides of the
  // yellow one. Half of 2.4 plus the 1.2 inset makes the frame fill 30 units exactly, and the
  // middle stays unpainted.
  RoundedRectPath(cr, 1.2, 1.2, 27.6, 27.6, 5);
  cairo_set_line_width(cr, 2.4);
  SetColour(cr, kOutline);
  cairo_stroke(cr);
  RoundedRectPath(cr, 1.2, 1.2, 27.6, 27.6, 5);
  cairo_set_line_width(cr, 1.4);
  SetColour(cr, {255, 240, 80});
  cairo_stroke(cr);
}

void DrawAppIcon(cairo_t* cr, double size) {
  Begin(cr, size / 32.0);
  Circle(cr, 16, 16, 15);
  SetColour(cr, kOutline);
  cairo_fill(cr);
  cairo_save(cr);
  Circle(cr, 16, 16, 14);
  cairo_clip(cr);
  // Six coloured arms between spirals turning by 1.6 radians to the rim.
  constexpr double kTwist = 1.6 / 14;
  for (int i = 0; i < 6; ++i) {
    const double a0 = i * M_PI / 3;
    const double a1 = a0 + M_PI / 3;
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 16);
    // Out along one spiral edge, round the rim, and back along the next. One arm's a1 is the next
    // one's a0, so they meet without gaps. The limit of 14.01 lets the step at 14 in.
    for (double r = 0.5; r <= 14.01; r += 0.5) {
      cairo_line_to(cr, 16 + r * std::cos(a0 + kTwist * r), 16 + r * std::sin(a0 + kTwist * r));
    }
    cairo_arc(cr, 16, 16, 14, a0 + kTwist * 14, a1 + kTwist * 14);
    for (double r = 14; r >= 0; r -= 0.5) {
      cairo_line_to(cr, 16 + r * std::cos(a1 + kTwist * r), 16 + r * std::sin(a1 + kTwist * r));
    }
    cairo_close_path(cr);
    SetColour(cr, BallColourRgb(i + 1));
    cairo_fill(cr);
  }
  // Ends the clip; the gloss is then an ellipse built as a scaled unit circle and filled after the
  // transform is undone.
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 11, 9.5);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, 6, 3.2);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  SetColour(cr, {255, 255, 255}, 0.7);
  cairo_fill(cr);
}

}  // namespace art
