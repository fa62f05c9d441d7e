// The menus' section of the picture list, as the generator draws it, and
// the pieces their screens share.
#include <cmath>

#include "resources/art/menus.h"
#include "resources/art/picture_list.h"

namespace art {

// The button is built from three layers: a dark shape of the full size, the face inset by 1 on
// each side so the dark shows as a rim, and a gloss over the top. The inner corners use radius -
// 1, so the radius should be at least 1, and w and h must exceed 2 for the face to have any area.
void FlatButton(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb face) {
  RoundedRectPath(cr, x, y, w, h, radius);
  SetColour(cr, Darker(face, 0.55));
  cairo_fill(cr);
  // Taking 1 off the radius as well as the edges keeps the inner corners concentric with the outer
  // ones, so the rim is equally thick round the bends.
  RoundedRectPath(cr, x + 1, y + 1, w - 2, h - 2, radius - 1);
  SetColour(cr, face);
  cairo_fill(cr);
  // The gloss stays in the upper third so the middle keeps the flat face.
  cairo_save(cr);
  // cairo_fill has consumed the face path, so the same shape is laid down again, this time as a
  // clip. Without it the square corners of the gloss would paint over the rim.
  RoundedRectPath(cr, x + 1, y + 1, w - 2, h - 2, radius - 1);
  cairo_clip(cr);
  // For h = 20 the band covers y + 1 to y + 7 while the middle lies at y + 10. The band ends above
  // the middle as long as 1 + 0.3h is less than h / 2, that is for heights over 5.
  FillVertical(cr, x + 1, y + 1, w - 2, h * 0.3, Lighter(face, 0.45), Lighter(face, 0.1));
  // A cairo clip can only be narrowed by further clipping, so the saved state is brought back to
  // let the caller draw outside the button again.
  cairo_restore(cr);
}

// Only the size varies between labels. The outline stays at 1.1 whatever the size, so it looks
// heavier on small text: 11 percent of a size of 10, but half that share at 20.
void ButtonLabel(cairo_t* cr, const char* utf8, double cx, double cy, double size) {
  TextStyle style;
  style.size = size;
  style.colour = kWhite;
  style.outline = 1.1;
  style.outlineColour = {20, 20, 40};
  Text(cr, utf8, cx, cy, Align::Centre, style);
}

// Passes straight through to GlossySphere, so a change there shows in these balls too.
void DecorBall(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  GlossySphere(cr, cx, cy, r, colour);
}

namespace {

constexpr ListRow kRows[] = {SWIRLY_MENU_PICTURES(SWIRLY_ART_PICTURE, SWIRLY_ART_PICTURES)};

}  // namespace

std::span<const Picture> MenuPictures() {
  static const PictureTable table(kRows);
  return table.pictures();
}

}  // namespace art
