// The list of the menus' pictures and the pieces their screens share.
#include <cmath>

#include "resources/art/menus.h"
#include "resources/resource_ids.h"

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

// Fills the key field of opaque entries. It is plain black, so the keyed flag has to be read
// before the key means anything.
constexpr Rgb kNoKey{0, 0, 0};

// The slot pointer is stored as given, without a copy, so it must outlive the table; the string
// literals used below do. The matte defaults to black, and entries meant for another ground name
// their own, such as kWhite for the help arrow or kBoxBand for the box buttons.
constexpr Picture Opaque(const char* slot, resid::BitmapIds ids, int w, int h,
                         void (*draw)(cairo_t*, double, int), int variant = 0, Rgb matte = kBlack) {
  return {slot, ids.normal, ids.doubled, w, h, false, kNoKey, matte, draw, variant};
}

// Key and matte have no defaults here, so a keyed entry has to state both. The matte is the ground
// the picture is meant for, for instance kSettingsPage for the check boxes.
constexpr Picture Keyed(const char* slot, resid::BitmapIds ids, int w, int h, Rgb key, Rgb matte,
                        void (*draw)(cairo_t*, double, int), int variant = 0) {
  return {slot, ids.normal, ids.doubled, w, h, true, key, matte, draw, variant};
}

// The normal and the double picture of a slot whose two sets use different
// key colours.
constexpr resid::BitmapIds NormalOnly(resid::BitmapIds ids) { return {ids.normal, 0}; }
// Used as a pair on ids {a, b}, the two helpers give {a, 0} and {0, b}, so two entries cover both
// pictures without listing either twice. The 0 stands where the entry has no picture of that set.
constexpr resid::BitmapIds DoubleOnly(resid::BitmapIds ids) { return {0, ids.doubled}; }

using resid::kModeTitleBitmaps;
using resid::kModeTitleWidths;

const Picture kPictures[] = {
    // Main menu.
    Opaque("mainMenu240x320Bitmap", resid::kMainMenu240x320Bitmap, 240, 320, DrawMainMenu, 0),
    Opaque("mainMenu320x240Bitmap", resid::kMainMenu320x240Bitmap, 320, 240, DrawMainMenu, 1),
    Opaque("mainMenu240x240Bitmap", resid::kMainMenu240x240Bitmap, 240, 240, DrawMainMenu, 2),
    Opaque("mainMenu320x320Bitmap", resid::kMainMenu320x320Bitmap, 320, 320, DrawMainMenu, 3),
    Opaque("menuMarginTopBitmap", resid::kMenuMarginTopBitmap, 480, 80, DrawMenuMargin, 0),
    Opaque("menuMarginBottomBitmap", resid::kMenuMarginBottomBitmap, 480, 80, DrawMenuMargin, 1),
    Opaque("menuMarginLeftBitmap", resid::kMenuMarginLeftBitmap, 80, 480, DrawMenuMargin, 2),
    Opaque("menuMarginRightBitmap", resid::kMenuMarginRightBitmap, 80, 480, DrawMenuMargin, 3),

    // High-score screen and export.
    Opaque("hiScoreBackgroundBitmap", resid::kHiScoreBackgroundBitmap, 240, 320,
           DrawHiScoreBackground),
    Keyed("modeTitleBitmaps[1]", NormalOnly(kModeTitleBitmaps[0]), kModeTitleWidths[0], 40,
          kKeyPink, kHiScoreBack, DrawModeTitle, 1),
    Keyed("modeTitleBitmaps[2]", NormalOnly(kModeTitleBitmaps[1]), kModeTitleWidths[1], 40,
          kKeyPink, kHiScoreBack, DrawModeTitle, 2),
    Keyed("modeTitleBitmaps[3]", NormalOnly(kModeTitleBitmaps[2]), kModeTitleWidths[2], 40,
          kKeyPink, kHiScoreBack, DrawModeTitle, 3),
    Keyed("modeTitleBitmaps[4]", NormalOnly(kModeTitleBitmaps[3]), kModeTitleWidths[3], 40,
          kKeyPink, kHiScoreBack, DrawModeTitle, 4),
    Keyed("modeTitleBitmaps[5]", NormalOnly(kModeTitleBitmaps[4]), kModeTitleWidths[4], 40,
          kKeyPink, kHiScoreBack, DrawModeTitle, 5),
    Keyed("modeTitleBitmaps[1]", DoubleOnly(kModeTitleBitmaps[0]), kModeTitleWidths[0], 40,
          kKeyDarkGrey, kHiScoreBack, DrawModeTitle, 1),
    Keyed("modeTitleBitmaps[2]", DoubleOnly(kModeTitleBitmaps[1]), kModeTitleWidths[1], 40,
          kKeyDarkGrey, kHiScoreBack, DrawModeTitle, 2),
    Keyed("modeTitleBitmaps[3]", DoubleOnly(kModeTitleBitmaps[2]), kModeTitleWidths[2], 40,
          kKeyDarkGrey, kHiScoreBack, DrawModeTitle, 3),
    Keyed("modeTitleBitmaps[4]", DoubleOnly(kModeTitleBitmaps[3]), kModeTitleWidths[3], 40,
          kKeyDarkGrey, kHiScoreBack, DrawModeTitle, 4),
    Keyed("modeTitleBitmaps[5]", DoubleOnly(kModeTitleBitmaps[4]), kModeTitleWidths[4], 40,
          kKeyDarkGrey, kHiScoreBack, DrawModeTitle, 5),
    Opaque("resetButtonBitmap", resid::kResetButtonBitmap, 50, 17, DrawResetButton),
    Keyed("exportButtonBitmap", NormalOnly(resid::kExportButtonBitmap), 30, 32, kKeyPink,
          kHiScoreBack, DrawExportButton),
    Keyed("exportButtonBitmap", DoubleOnly(resid::kExportButtonBitmap), 30, 32, kKeyListPink,
          kHiScoreBack, DrawExportButton),

    // Settings.
    Opaque("settingsCornerBitmaps[0]", resid::kSettingsCornerBitmaps[0], 4, 4, DrawSettingsCorner,
           0),
    Opaque("settingsCornerBitmaps[1]", resid::kSettingsCornerBitmaps[1], 4, 4, DrawSettingsCorner,
           1),
    Opaque("settingsCornerBitmaps[2]", resid::kSettingsCornerBitmaps[2], 4, 4, DrawSettingsCorner,
           2),
    Opaque("settingsCornerBitmaps[3]", resid::kSettingsCornerBitmaps[3], 4, 4, DrawSettingsCorner,
           3),
    Opaque("settingsCloseButtonBitmap", resid::kSettingsCloseButtonBitmap, 17, 17,
           DrawSettingsCloseButton),
    Keyed("checkBoxBitmap", resid::kCheckBoxBitmap, 19, 16, kKeyPink, kSettingsPage, DrawCheckBox,
          0),
    Keyed("checkBoxCheckedBitmap", resid::kCheckBoxCheckedBitmap, 19, 16, kKeyPink, kSettingsPage,
          DrawCheckBox, 1),
    Opaque("volumeTrackBitmap", resid::kVolumeTrackBitmap, 113, 23, DrawVolumeTrack),
    Opaque("volumeThumbBitmap", resid::kVolumeThumbBitmap, 13, 23, DrawVolumeThumb),
    Opaque("volumeWaveBitmaps[0]", resid::kVolumeWaveBitmaps[0], 12, 23, DrawVolumeWave, 0),
    Opaque("volumeWaveBitmaps[1]", resid::kVolumeWaveBitmaps[1], 12, 23, DrawVolumeWave, 1),
    Opaque("volumeWaveBitmaps[2]", resid::kVolumeWaveBitmaps[2], 12, 23, DrawVolumeWave, 2),
    Opaque("volumeSpeakerBitmap", resid::kVolumeSpeakerBitmap, 20, 23, DrawVolumeSpeaker),
    Keyed("dropDownArrowBitmap", resid::kDropDownArrowBitmap, 15, 8, kKeyPink, kSettingsPage,
          DrawDropDownArrow),

    // Language choice and list.
    Opaque("languagePickerBitmap", resid::kLanguagePickerBitmap, 200, 168, DrawLanguagePicker),
    Keyed("listTopLeftBitmap", resid::kListTopLeftBitmap, 15, 7, kKeyListPink, kSettingsPage,
          DrawListCorner, 0),
    Keyed("listTopRightBitmap", resid::kListTopRightBitmap, 16, 7, kKeyListPink, kSettingsPage,
          DrawListCorner, 1),
    Keyed("listBottomLeftBitmap", resid::kListBottomLeftBitmap, 16, 7, kKeyListPink, kSettingsPage,
          DrawListCorner, 2),
    Keyed("listBottomRightBitmap", resid::kListBottomRightBitmap, 16, 7, kKeyListPink,
          kSettingsPage, DrawListCorner, 3),
    Keyed("listFirstRowLeftBitmap", resid::kListFirstRowLeftBitmap, 4, 23, kKeyListPink,
          kSettingsPage, DrawListRowEnd, 0),
    Keyed("listFirstRowRightBitmap", resid::kListFirstRowRightBitmap, 5, 23, kKeyListPink,
          kSettingsPage, DrawListRowEnd, 1),
    Keyed("listLastRowLeftBitmap", resid::kListLastRowLeftBitmap, 4, 21, kKeyListPink,
          kSettingsPage, DrawListRowEnd, 2),
    // Drawn opaque, so the settings page shows round its corner.
    Opaque("listLastRowRightBitmap", resid::kListLastRowRightBitmap, 5, 21, DrawListRowEnd, 3,
           kSettingsPage),

    // Overlay panels and help.
    Opaque("overlayTitleBarBitmap", resid::kOverlayTitleBarBitmap, 240, 26, DrawOverlayTitleBar),
    Opaque("overlayLeftEdgeBitmap", resid::kOverlayLeftEdgeBitmap, 4, 30, DrawOverlayEdge, 0),
    Opaque("overlayRightEdgeBitmap", resid::kOverlayRightEdgeBitmap, 4, 30, DrawOverlayEdge, 1),
    Opaque("overlayBottomEdgeBitmap", resid::kOverlayBottomEdgeBitmap, 240, 10, DrawOverlayEdge, 2),
    Opaque("makerLogoBitmap", resid::kMakerLogoBitmap, 103, 29, DrawMakerLogo, 0, kWhite),
    Opaque("colourWheelBitmap", resid::kColourWheelBitmap, 116, 122, DrawColourWheel, 0, kWhite),
    Opaque("helpArrowBitmap", resid::kHelpArrowBitmap, 18, 23, DrawHelpArrow, 0, kWhite),
    Keyed("helpSplatBitmap", resid::kHelpSplatBitmap, 30, 30, kKeyWhite, {60, 96, 220},
          DrawHelpSplat),

    // Name entry.
    Opaque("nameHeaderBitmap", resid::kNameHeaderBitmap, 240, 78, DrawNameHeader, 0),
    Opaque("nameHeaderSelectedBitmap", resid::kNameHeaderSelectedBitmap, 240, 78, DrawNameHeader,
           1),
    Opaque("keyboardLettersBitmap", resid::kKeyboardLettersBitmap, 240, 162, DrawKeyboard, 0),
    Opaque("keyboardSymbolsBitmap", resid::kKeyboardSymbolsBitmap, 240, 162, DrawKeyboard, 1),
    Opaque("shiftKeyDownBitmap", resid::kShiftKeyDownBitmap, 33, 37, DrawShiftKeyDown),

    // Boxes.
    Opaque("boxButtonBitmap", resid::kBoxButtonBitmap, 210, 31, DrawBoxButton, 0, kBoxBand),
    Opaque("boxButtonPressedBitmap", resid::kBoxButtonPressedBitmap, 210, 31, DrawBoxButton, 1,
           kBoxBand),
};

}  // namespace

// The span takes its length from the array, so a new entry needs no count to be updated. The array
// has static storage, so the view stays valid after the call and nothing has to be freed.
std::span<const Picture> MenuPictures() { return kPictures; }

}  // namespace art
