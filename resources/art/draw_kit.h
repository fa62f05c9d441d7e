// Shared cairo helpers of the art generator's pictures.
//
// A picture's draw function receives a context over a transparent surface in
// device pixels; Begin(cr, scale) scales it so that everything after is drawn
// in design units (pixels of the normal set). Colours are art::Rgb with an
// optional opacity 0..1. Texts use DejaVu Sans through fontconfig; sizes are
// design units (the em height).
#pragma once

#include <cairo.h>

#include "resources/art/picture.h"

namespace art {

// Scales the context to design units and sets the round line joins used by
// every picture.
void Begin(cairo_t* cr, double scale);

void SetColour(cairo_t* cr, Rgb colour, double alpha = 1.0);
// t 0 gives a, 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb colour, double t);  // towards white
Rgb Darker(Rgb colour, double t);   // towards black

// Paths (the current path is replaced).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb colour);
// Fills the rectangle with a gradient from top to bottom.
void FillVertical(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
void FillHorizontal(cairo_t* cr, double x, double y, double w, double h, Rgb left, Rgb right);
// A raised rounded panel: gradient face, light upper rim, dark outline.
void RaisedPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb face);
// A sunken window: dark rim, inner shade, face colour inside.
void SunkenWindow(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb face);
// A glossy sphere of radius r at (cx, cy) in the colour, lit from the top left.
void GlossySphere(cairo_t* cr, double cx, double cy, double r, Rgb colour);

enum class Align { Left, Centre, Right };
struct TextStyle {
  double size = 10.0;  // design units
  bool bold = true;
  Rgb colour{0, 0, 0};
  double outline = 0.0;  // outline width in design units, 0: none
  Rgb outlineColour{0, 0, 0};
  double shadow = 0.0;  // drop shadow offset in design units, 0: none
  Rgb shadowColour{0, 0, 0};
};
// Draws UTF-8 text with its baseline centred vertically on y: the middle of
// the capitals sits at y. x is the left edge, centre or right edge by align.
void Text(cairo_t* cr, const char* utf8, double x, double y, Align align, const TextStyle& style);
// Width of the text in design units for the style's size and weight.
double TextWidth(cairo_t* cr, const char* utf8, const TextStyle& style);

}  // namespace art
