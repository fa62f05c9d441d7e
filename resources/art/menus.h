// The menus' pictures: the draw routines of art::MenuPictures() and the
// colours their controls are drawn in. Every control that a hot area of
// ui/hot_areas.h takes is drawn on that area with a flat face colour at its
// vertical middle, inset kFaceInset design units from its left and right
// ends, so the placement can be checked in the finished pictures.
//
// Each routine draws onto a transparent surface scaled by Begin (draw_kit.h);
// positions and sizes are design units unless a picture is shared by both
// sets (then pixels of its fixed size).
#pragma once

#include <cairo.h>

#include <array>

#include "resources/art/draw_kit.h"
#include "resources/art/picture.h"

namespace art {

inline constexpr double kFaceInset = 3.0;  // design units

// Colours the program draws around the pictures.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kSettingsPage{222, 223, 222};
inline constexpr Rgb kSettingsTitleBand{198, 199, 198};
inline constexpr Rgb kSettingsFrame{57, 56, 57};
inline constexpr Rgb kHighlight{41, 134, 222};
inline constexpr Rgb kPickerPage{255, 255, 204};
inline constexpr Rgb kBoxBand{90, 100, 110};
inline constexpr Rgb kHelpSplatMatte{60, 96, 220};

// Faces of the controls.
// The mode buttons by `GameMode` 1..5 at index mode - 1.
inline constexpr std::array<Rgb, 5> kModeButtonFaces{
    {{232, 52, 52}, {246, 196, 20}, {70, 128, 240}, {40, 178, 72}, {200, 60, 200}}};
inline constexpr Rgb kMenuButtonFace{24, 170, 190};  // OPTIONS, HI-SCORES
inline constexpr Rgb kExitCornerFace{214, 40, 48};
inline constexpr Rgb kMenuBackTop{34, 46, 140};  // the menu pages' sky
inline constexpr Rgb kMenuBackBottom{12, 18, 70};
inline constexpr Rgb kHiScoreBack{16, 24, 72};  // where the titles and icons stand
inline constexpr Rgb kResetFace{200, 44, 52};
inline constexpr Rgb kExportFace{250, 170, 30};
inline constexpr Rgb kCheckFace{255, 255, 255};
inline constexpr Rgb kTrackGroove{96, 100, 110};       // the volume slider's groove
inline constexpr Rgb kPanelBlue{30, 84, 184};          // overlay title bar and edges
inline constexpr Rgb kCloseBoxFace{214, 40, 48};       // overlay and settings close boxes
inline constexpr Rgb kKeyFace{246, 248, 252};          // name keyboard keys
inline constexpr Rgb kFunctionKeyFace{196, 214, 236};  // Shift, Backspace, page switch
inline constexpr Rgb kOkKeyFace{60, 176, 80};
inline constexpr Rgb kShiftDownFace{41, 134, 222};
inline constexpr Rgb kNameFieldFace{255, 255, 255};
inline constexpr Rgb kNameFieldSelectedFace{0, 0, 0};
inline constexpr Rgb kBoxButtonFace{46, 98, 186};
inline constexpr Rgb kBoxButtonPressedFace{41, 134, 222};
inline constexpr Rgb kLanguageRowFace{255, 255, 255};

// Shared pieces (menus.cpp).
// A rounded button with a flat face, a lighter top band that ends above the
// middle and a dark rim, on the rectangle (x, y, w, h).
void FlatButton(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb face);
// A white bold label with a dark outline, centred on (cx, cy).
void ButtonLabel(cairo_t* cr, const char* utf8, double cx, double cy, double size);
// A coloured ball for decoration.
void DecorBall(cairo_t* cr, double cx, double cy, double r, Rgb colour);

// Main menu, margins and high-score screen (menus_main.cpp).
void DrawMainMenu(cairo_t* cr, double scale, int page);    // page: index of MainMenuPages
void DrawMenuMargin(cairo_t* cr, double scale, int side);  // 0 top, 1 bottom, 2 left, 3 right
void DrawHiScoreBackground(cairo_t* cr, double scale, int variant);
void DrawModeTitle(cairo_t* cr, double scale, int mode);  // `GameMode` 1..5
void DrawResetButton(cairo_t* cr, double scale, int variant);
void DrawExportButton(cairo_t* cr, double scale, int variant);

// Settings and language choice (menus_settings.cpp).
void DrawSettingsCorner(cairo_t* cr, double scale, int corner);  // TL, TR, BL, BR
void DrawSettingsCloseButton(cairo_t* cr, double scale, int variant);
void DrawCheckBox(cairo_t* cr, double scale, int checked);
void DrawVolumeTrack(cairo_t* cr, double scale, int variant);
void DrawVolumeThumb(cairo_t* cr, double scale, int variant);
void DrawVolumeWave(cairo_t* cr, double scale, int size);  // 0 large, 1 medium, 2 small
void DrawVolumeSpeaker(cairo_t* cr, double scale, int variant);
void DrawDropDownArrow(cairo_t* cr, double scale, int variant);
void DrawLanguagePicker(cairo_t* cr, double scale, int variant);
void DrawListCorner(cairo_t* cr, double scale, int corner);  // TL, TR, BL, BR
void DrawListRowEnd(cairo_t* cr, double scale, int end);     // first L, first R, last L, last R

// Overlay panels, help, name entry and boxes (menus_panels.cpp).
void DrawOverlayTitleBar(cairo_t* cr, double scale, int variant);
void DrawOverlayEdge(cairo_t* cr, double scale, int side);  // 0 left, 1 right, 2 bottom
void DrawMakerLogo(cairo_t* cr, double scale, int variant);
void DrawColourWheel(cairo_t* cr, double scale, int variant);
void DrawHelpArrow(cairo_t* cr, double scale, int variant);
void DrawHelpSplat(cairo_t* cr, double scale, int variant);
void DrawNameHeader(cairo_t* cr, double scale, int selected);
void DrawKeyboard(cairo_t* cr, double scale, int symbols);
void DrawShiftKeyDown(cairo_t* cr, double scale, int variant);
void DrawBoxButton(cairo_t* cr, double scale, int pressed);

}  // namespace art
