// The board's pictures: empty cell, frame corners, pipe mouths, balls, letter
// coins and paint splats.
#include <cmath>
#include <random>

#include "resources/art/draw_kit.h"
#include "resources/art/game_art.h"
#include "resources/resource_ids.h"

namespace art {

// Paints the board's pieces with cairo: 30-unit squares for cells, balls, coins and splat frames,
// and an 18-unit depth for the frame rail. The functions that take a scale call Begin first, split
// the variant number into style, colour or frame, and pass the parts to local helpers that build a
// path and fill or stroke it. Layers go down from back to front, so the order of calls is part of
// the picture. Textures use fixed random seeds, so repeated calls draw the same picture. The
// palette function gives grey for a number outside 1 to 6.
Rgb BallColourRgb(int colour) {
  switch (colour) {
    case 1:
      return {232, 38, 48};
    case 2:
      return {255, 212, 28};
    case 3:
      return {36, 112, 244};
    case 4:
      return {46, 196, 64};
    case 5:
      return {164, 62, 218};
    case 6:
      return {255, 134, 18};
    default:
      return {128, 130, 142};
  }
}

namespace {

// Leaves the circle as the current path for the caller to fill, stroke or clip. Dropping the old
// path first matters, because cairo_arc would otherwise draw a line from the last point to the
// start of the circle.
void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// Fills and uses up the path the caller has just built. The focus (fx, fy) is where `inner` sits;
// moving it off the centre (cx, cy) is what makes a flat disc look round. `mid` is reached at 55%
// of the way out.
void RadialFill(cairo_t* cr, double fx, double fy, double r0, double cx, double cy, double r1,
                Rgb inner, Rgb mid, Rgb outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1);
  cairo_pattern_add_color_stop_rgb(p, 0, inner.r / 255.0, inner.g / 255.0, inner.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 0.55, mid.r / 255.0, mid.g / 255.0, mid.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, outer.r / 255.0, outer.g / 255.0, outer.b / 255.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so ours can be released here.
  cairo_pattern_destroy(p);
}

// The colour's shape cue, centred at the origin, about 7 units across.
void CuePath(cairo_t* cr, int colour) {
  cairo_new_path(cr);
  switch (colour) {
    case 1:  // ring
      cairo_arc(cr, 0, 0, 3.4, 0, 2 * M_PI);
      // A new sub-path keeps cairo from joining the two circles with a line. The inner one runs
      // the opposite way, so under the winding rule the two cancel and the middle stays a hole.
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, 0, 0, 1.8, 2 * M_PI, 0);
      break;
    case 2:  // star
      for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up. Even ones lie at radius 4.0 (tips)
        // and odd ones at 1.7 (notches), which gives five points.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? 4.0 : 1.7;
        if (i == 0) {
          cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        } else {
          cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
      }
      cairo_close_path(cr);
      break;
    case 3:  // diamond
      cairo_move_to(cr, 0, -4);
      cairo_line_to(cr, 3.2, 0);
      cairo_line_to(cr, 0, 4);
      cairo_line_to(cr, -3.2, 0);
      cairo_close_path(cr);
      break;
    case 4:  // triangle
      cairo_move_to(cr, 0, -3.8);
      cairo_line_to(cr, 3.6, 2.6);
      cairo_line_to(cr, -3.6, 2.6);
      cairo_close_path(cr);
      break;
    case 5:  // square
      cairo_rectangle(cr, -2.9, -2.9, 5.8, 5.8);
      break;
    case 6:  // plus
      // The two bars overlap in the middle. Both run the same way, so the winding rule fills the
      // overlap; the even-odd rule would cut a hole there.
      cairo_rectangle(cr, -3.6, -1.2, 7.2, 2.4);
      cairo_rectangle(cr, -1.2, -3.6, 2.4, 7.2);
      break;
    default:
      break;
  }
}

void DrawCue(cairo_t* cr, int colour, Rgb body) {
  // Grey (7) and the multicolour ball's 0 carry no cue.
  if (colour < 1 || colour > 6) return;
  cairo_save(cr);
  cairo_translate(cr, 15.6, 16.4);
  // The ring and the plus both depend on this rule; the surrounding restore puts the caller's rule
  // back.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  CuePath(cr, colour);
  SetColour(cr, Darker(body, 0.45), 0.85);
  cairo_fill(cr);
  // The second, lighter copy sits half a unit up and to the left, so the dark one shows as a
  // shadow at the lower right.
  cairo_translate(cr, -0.5, -0.5);
  CuePath(cr, colour);
  SetColour(cr, Lighter(body, 0.55), 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

// One ball of a style on a transparent ground: body, style texture, cue.
void DrawBallBody(cairo_t* cr, int style, Rgb body, int colour, bool blink) {
  const double cx = 15;
  const double cy = 15;
  const double r = 13;
  // A dark disc 0.6 larger than the body; what the body leaves uncovered becomes the outline.
  Circle(cr, cx, cy, r + 0.6);
  SetColour(cr, Darker(body, 0.7));
  cairo_fill(cr);
  // Blinking lightens the body colour before any texture is drawn, so craters, specks and cue are
  // shaded from the lighter tone as well.
  Rgb lit = blink ? Lighter(body, 0.35) : body;
  if (style == 0) {  // Shiny: deep gloss
    Circle(cr, cx, cy, r);
    RadialFill(cr, cx - 4, cy - 5, 1, cx, cy, r, Lighter(lit, 0.6), lit, Darker(lit, 0.5));
  } else if (style == 1) {  // Moon: matte with craters
    Circle(cr, cx, cy, r);
    RadialFill(cr, cx - 3, cy - 4, 2, cx, cy, r, Lighter(lit, 0.3), lit, Darker(lit, 0.35));
    const double craters[5][3] = {
        {9.5, 10.5, 2.6}, {21, 9, 1.9}, {22, 19.5, 2.9}, {10, 21.5, 2.0}, {16, 6.2, 1.3}};
    for (const auto& c : craters) {
      Circle(cr, c[0], c[1], c[2]);
      SetColour(cr, Darker(lit, 0.3), 0.9);
      cairo_fill(cr);
      // The lighter floor is smaller and shifted down and right, which leaves a dark crescent at
      // the upper left, as on a hollow lit from that side.
      Circle(cr, c[0] + 0.45, c[1] + 0.45, c[2] * 0.72);
      SetColour(cr, Lighter(lit, 0.12), 0.9);
      cairo_fill(cr);
    }
  } else {  // Rock: speckled, faceted
    Circle(cr, cx, cy, r);
    RadialFill(cr, cx - 4, cy - 4, 2, cx, cy, r, Lighter(lit, 0.25), lit, Darker(lit, 0.45));
    cairo_save(cr);
    // Specks may be centred right up to the rim, so the clip cuts off what would spill over the
    // outline.
    Circle(cr, cx, cy, r);
    cairo_clip(cr);
    // The seed depends on the colour alone, so a colour's plain and blink pictures have their
    // specks in the same places and the grain does not jump when one replaces the other.
    std::mt19937 random(static_cast<unsigned>(7 + colour));
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < 38; ++i) {
      const double a = u(random) * 2 * M_PI;
      // The square root spreads the specks evenly over the disc's area; a plain random distance
      // would crowd them at the centre.
      const double d = std::sqrt(u(random)) * r;
      const double s = 0.5 + u(random) * 1.1;
      Circle(cr, cx + d * std::cos(a), cy + d * std::sin(a), s);
      const bool dark = u(random) < 0.6;
      SetColour(cr, dark ? Darker(lit, 0.4) : Lighter(lit, 0.35), 0.7);
      cairo_fill(cr);
    }
    // Facet lines.
    cairo_set_line_width(cr, 0.7);
    SetColour(cr, Darker(lit, 0.35), 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 12);
    cairo_line_to(cr, 12, 9);
    cairo_line_to(cr, 19, 13);
    cairo_line_to(cr, 27, 11);
    cairo_move_to(cr, 12, 9);
    cairo_line_to(cr, 10, 26);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  DrawCue(cr, colour, lit);
  // Highlights: a window on Shiny, a soft spot on the others.
  cairo_save(cr);
  // The ellipse is a unit circle under a rotated, stretched transform. Cairo keeps the path across
  // the restore, so the fill that follows still has the ellipse although the transform is gone.
  cairo_translate(cr, cx - 4.5, cy - 6);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, style == 0 ? 4.8 : 3.6, style == 0 ? 2.6 : 2.2);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  SetColour(cr, {255, 255, 255}, style == 0 ? 0.85 : 0.35);
  cairo_fill(cr);
  if (style == 0) {
    Circle(cr, cx + 6.5, cy + 6.5, 1.3);
    SetColour(cr, {255, 255, 255}, 0.35);
    cairo_fill(cr);
  }
  if (blink) {  // a sparkle ring
    Circle(cr, cx, cy, r - 1.0);
    cairo_set_line_width(cr, 1.4);
    SetColour(cr, {255, 255, 240}, 0.9);
    cairo_stroke(cr);
  }
}

// Maps canonical pipe coordinates (u along the rail 0..30, v from the outer
// edge 0 to the board side 18) onto the side's picture.
void OrientPipe(cairo_t* cr, int side) {
  cairo_matrix_t m;
  switch (side) {
    case 1:  // top: opening downwards
      cairo_matrix_init(&m, 1, 0, 0, 1, 0, 0);
      break;
    case 2:  // bottom: opening upwards
      cairo_matrix_init(&m, 1, 0, 0, -1, 0, 18);
      break;
    case 3:  // right: opening to the left
      cairo_matrix_init(&m, 0, 1, -1, 0, 18, 0);
      break;
    default:  // left: opening to the right
      cairo_matrix_init(&m, 0, 1, 1, 0, 0, 0);
      break;
  }
  cairo_transform(cr, &m);
}

Rgb BandColour(int band) {
  switch (band) {
    case 1:
      return {60, 170, 235};  // cool: steel blue
    case 2:
      return {255, 214, 30};  // warm: yellow
    case 3:
      return {250, 110, 20};  // hot: orange
    default:
      return {235, 30, 20};  // red-hot
  }
}

// Works in the canonical pipe coordinates: the light line lies on the outer edge, the dark one
// along the last 1.5 units before the board.
void FrameRail(cairo_t* cr, double length) {
  FillVertical(cr, 0, 0, length, 18, Lighter(kFrameMetal, 0.2), Darker(kFrameMetal, 0.35));
  FillRect(cr, 0, 0, length, 1, Lighter(kFrameMetal, 0.5));
  FillRect(cr, 0, 16.5, length, 1.5, Darker(kFrameMetal, 0.6));
}

}  // namespace

void DrawEmptyCellShape(cairo_t* cr) {
  FillRect(cr, 0, 0, 30, 30, kCellBase);
  // A shallow round socket.
  Circle(cr, 15, 15, 12.5);
  // The focus sits 2 units below the centre and the tones lighten towards the rim, which makes the
  // disc read as a hollow, not a bump.
  RadialFill(cr, 15, 17, 1, 15, 15, 12.5, Darker(kCellBase, 0.45), Darker(kCellBase, 0.25),
             Lighter(kCellBase, 0.1));
  Circle(cr, 15, 15, 12.5);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, Lighter(kCellBase, 0.22));
  cairo_stroke(cr);
  // Grid seams.
  FillRect(cr, 0, 0, 30, 0.8, Lighter(kCellBase, 0.12));
  FillRect(cr, 0, 0, 0.8, 30, Lighter(kCellBase, 0.12));
  FillRect(cr, 0, 29.2, 30, 0.8, Darker(kCellBase, 0.4));
  FillRect(cr, 29.2, 0, 0.8, 30, Darker(kCellBase, 0.4));
}

void DrawEmptyCell(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  DrawEmptyCellShape(cr);
}

void DrawFieldCorner(cairo_t* cr, double scale, int corner) {
  Begin(cr, scale);
  // Drawn as the top-left corner, mirrored into place.
  cairo_matrix_t m;
  // Odd corners are flipped across, corners 2 and 3 down; the shift of 18 brings the flipped
  // square back into view. For corner 1, x becomes 18 - x, so the dark notch at 16.5..18 moves to
  // 0..1.5.
  cairo_matrix_init(&m, corner % 2 == 1 ? -1 : 1, 0, 0, corner >= 2 ? -1 : 1,
                    corner % 2 == 1 ? 18 : 0, corner >= 2 ? 18 : 0);
  cairo_transform(cr, &m);
  FillRect(cr, 0, 0, 18, 18, Darker(kFrameMetal, 0.2));
  FillVertical(cr, 0, 0, 18, 18, Lighter(kFrameMetal, 0.2), Darker(kFrameMetal, 0.35));
  RoundedRectPath(cr, 2.5, 2.5, 13, 13, 3);
  SetColour(cr, Darker(kFrameMetal, 0.3));
  cairo_fill(cr);
  GlossySphere(cr, 9, 9, 4.2, kTrim);
  // The inner edge where the rails meet the board.
  FillRect(cr, 16.5, 16.5, 1.5, 1.5, Darker(kFrameMetal, 0.6));
}

void DrawPipe(cairo_t* cr, double scale, int variant) {
  Begin(cr, scale);
  // Sides change slowest and frames fastest, with 24 pictures to a side and 6 to a band. Variant
  // 45 gives side index 1 (45 / 24), band index 3 (45 / 6 = 7, 7 % 4) and frame 4 (45 % 6 + 1).
  const int side = resid::kPipeBitmapSides[static_cast<std::size_t>(variant / 24)];
  const int band = resid::kPipeBitmapBands[static_cast<std::size_t>(variant / 6 % 4)];
  const int frame = variant % 6 + 1;
  OrientPipe(cr, side);
  FrameRail(cr, 30);
  const Rgb colour = BandColour(band);
  // The pipe coming in from the outer edge.
  const double open[6] = {0.0, 0.3, 0.55, 0.8, 1.0, 0.65};
  const double o = open[frame - 1];
  const double half = 8.5 + 1.5 * o;  // the pipe swells as it gulps
  FillHorizontal(cr, 15 - half, 0, 2 * half, 12, Darker(colour, 0.3), Lighter(colour, 0.4));
  FillHorizontal(cr, 15, 0, half, 12, Lighter(colour, 0.4), Darker(colour, 0.35));
  if (band == 4) {  // red-hot glow stripes
    for (double v = 1.5; v < 12; v += 3.5)
      FillRect(cr, 15 - half, v, 2 * half, 1.2, {255, 230, 120});
  } else if (band == 3) {
    for (double v = 2.5; v < 12; v += 5) FillRect(cr, 15 - half, v, 2 * half, 1.0, {255, 190, 90});
  }
  // The mouth: a flared lip that opens wider through the gulp.
  const double lip = 13.0 + 1.6 * o;
  // The lip's height grows by as much as its top moves out, so its lower edge stays at v = 18. At
  // full opening it reaches 14.6 either side of the middle, just inside the 30 units of the rail.
  RoundedRectPath(cr, 15 - lip, 10.5 - o, 2 * lip, 7.5 + o, 3);
  cairo_pattern_t* p = cairo_pattern_create_linear(15 - lip, 0, 15 + lip, 0);
  const Rgb a = Darker(colour, 0.4);
  const Rgb b = Lighter(colour, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 0.4, b.r / 255.0, b.g / 255.0, b.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, a.r / 255.0, a.g / 255.0, a.b / 255.0);
  cairo_set_source(cr, p);
  // The path is kept so that the outline below can stroke the same shape.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, Darker(colour, 0.65));
  cairo_stroke(cr);
  // The dark opening facing the board.
  const double hole = 6.0 + 5.0 * o;
  cairo_save(cr);
  cairo_translate(cr, 15, 17.2);
  cairo_scale(cr, hole, 1.2 + 2.6 * o);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  SetColour(cr, {10, 6, 20});
  cairo_fill(cr);
}

void DrawBall(cairo_t* cr, double scale, int variant) {
  Begin(cr, scale);
  const int style = variant / 16;
  const int k = variant % 16;
  // Even k is the plain picture and odd k the blink picture of the same colour; 12 is grey,
  // without a blink. Variant 21 is style 1 with k = 5, hence colour 3, blinking.
  const int colour = k == 12 ? 7 : k / 2 + 1;
  const bool blink = k != 12 && k % 2 == 1;
  if (blink) DrawEmptyCellShape(cr);  // the blink picture is drawn opaque
  DrawBallBody(cr, style, BallColourRgb(colour), colour, blink);
}

void DrawMulticolourBall(cairo_t* cr, double scale, int style) {
  Begin(cr, scale);
  // Lays down the outline and a white body; colour 0 keeps the cue off. The bands hide its
  // highlight, so another is drawn at the end.
  DrawBallBody(cr, style, {255, 255, 255}, 0, false);
  // Rainbow bands over the body, under a shading pass.
  cairo_save(cr);
  Circle(cr, 15, 15, 13);
  cairo_clip(cr);
  // Six diagonal bands across the whole ball.
  cairo_save(cr);
  cairo_translate(cr, 15, 15);
  cairo_rotate(cr, -0.55);
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    // Six bands of 26 / 6 units span the ball's diameter of 26. The extra 0.2 makes neighbours
    // overlap, so no light seam shows between them.
    cairo_rectangle(cr, -13 + i * 26.0 / 6, -16, 26.0 / 6 + 0.2, 32);
    SetColour(cr, BallColourRgb(i + 1), 0.9);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The style's surface over the bands: craters for Moon, grit for Rock.
  if (style == 1) {
    const double craters[4][3] = {{9.5, 10.5, 2.6}, {21, 9, 1.9}, {22, 19.5, 2.9}, {10, 21.5, 2.0}};
    for (const auto& c : craters) {
      Circle(cr, c[0], c[1], c[2]);
      SetColour(cr, {0, 0, 0}, 0.3);
      cairo_fill(cr);
      Circle(cr, c[0] + 0.45, c[1] + 0.45, c[2] * 0.72);
      SetColour(cr, {255, 255, 255}, 0.15);
      cairo_fill(cr);
    }
  } else if (style == 2) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < 40; ++i) {
      const double a = u(random) * 2 * M_PI;
      const double d = std::sqrt(u(random)) * 12.5;
      Circle(cr, 15 + d * std::cos(a), 15 + d * std::sin(a), 0.5 + u(random) * 1.0);
      SetColour(cr, u(random) < 0.6 ? Rgb{0, 0, 0} : Rgb{255, 255, 255}, 0.3);
      cairo_fill(cr);
    }
  }
  Circle(cr, 15, 15, 13);
  // Unlike RadialFill this shading is translucent: white fades out by 60% of the way and black
  // builds up to the rim, giving the bands volume without covering them.
  cairo_pattern_t* shade = cairo_pattern_create_radial(11, 10, 1, 15, 15, 13);
  cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(shade, 0.6, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.5);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 10.5, 9);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, 4.5, 2.4);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  SetColour(cr, {255, 255, 255}, style == 0 ? 0.85 : 0.45);
  cairo_fill(cr);
}

void DrawLetterCoin(cairo_t* cr, double scale, int variant) {
  Begin(cr, scale);
  // Variant 11 is the dim coin with code 3, the letter I. The bright coins use their code
  // directly.
  const bool dim = variant > 8;
  const int code = dim ? variant - 8 : variant;
  static const char* const kLetters[8] = {"", "S", "W", "I", "R", "L", "Y", "O"};
  const Rgb face = dim ? Rgb{150, 128, 104} : Rgb{255, 206, 52};
  Circle(cr, 15, 15, 9);
  SetColour(cr, {70, 44, 12});
  cairo_fill(cr);
  Circle(cr, 15, 15, 8.1);
  RadialFill(cr, 12.5, 12, 0.5, 15, 15, 8.1, Lighter(face, 0.55), face, Darker(face, 0.3));
  Circle(cr, 15, 15, 6.4);
  cairo_set_line_width(cr, 0.7);
  SetColour(cr, Darker(face, 0.35), 0.8);
  cairo_stroke(cr);
  TextStyle style;
  style.size = 9.5;
  style.colour = dim ? Rgb{96, 80, 66} : Rgb{120, 40, 0};
  Text(cr, kLetters[code], 15.4, 15.4, Align::Centre, style);
}

void DrawSplatSheet(cairo_t* cr, double scale, int sheet) {
  Begin(cr, scale);
  for (int column = 0; column < 3; ++column) {
    // Sheet 0 holds colours 1 to 3 and sheet 1 colours 4 to 6, one to a column; the rows are the
    // frames.
    const int colour = sheet * 3 + column + 1;
    const Rgb paint = BallColourRgb(colour);
    for (int row = 0; row < 4; ++row) {
      cairo_save(cr);
      // Each frame is cut out as its own 30 x 30 square.
      cairo_rectangle(cr, 30 * column, 30 * row, 30, 30);
      cairo_clip(cr);
      cairo_translate(cr, 30 * column + 15, 30 * row + 15);
      // Every colour and row pair has its own seed, so no two frames share a shape by construction
      // of the seed.
      std::mt19937 random(static_cast<unsigned>(31 * colour + row));
      std::uniform_real_distribution<double> u(0.0, 1.0);
      // Rows 0..2 grow over the old ball; row 3 is the last drops running
      // off the new ball.
      const double size[4] = {6.0, 9.0, 11.0, 0.0};
      auto blob = [&](double x, double y, double r) {
        Circle(cr, x, y, r + 0.8);
        SetColour(cr, Darker(paint, 0.55));
        cairo_fill(cr);
        Circle(cr, x, y, r);
        SetColour(cr, paint);
        cairo_fill(cr);
        Circle(cr, x - r * 0.3, y - r * 0.3, r * 0.35);
        SetColour(cr, Lighter(paint, 0.5), 0.7);
        cairo_fill(cr);
      };
      if (row < 3) {
        const double s = size[row];
        const int arms = 7;
        for (int i = 0; i < arms; ++i) {
          // Arms are about 0.9 radians apart and stray by less than 0.5, so they stay in order
          // around the centre.
          const double a = i * 2 * M_PI / arms + u(random) * 0.5;
          const double d = s * (0.75 + 0.3 * u(random));
          blob(d * std::cos(a), d * std::sin(a), s * (0.18 + 0.1 * u(random)));
        }
        // Drawn last, so the central blob covers the inner ends of the arms and their outlines.
        blob(0, 0, s * 0.72);
      } else {
        for (int i = 0; i < 5; ++i) {
          // x and y are drawn in separate statements because C++ leaves the order of evaluation of
          // function arguments open, and a swap would change the picture.
          const double x = -10 + i * 5 + u(random) * 2;
          const double y = 6 + u(random) * 6;
          blob(x, y, 1.3 + u(random) * 1.1);
        }
      }
      cairo_restore(cr);
    }
  }
}

}  // namespace art
