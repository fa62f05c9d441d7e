// The bitmap bank and the fonts: every picture the program draws, loaded
// once at start-up into named slots, and the ten fonts of its texts.
//
// Both picture sets load into the same slots: the normal set on the
// normal-size layouts, the double set (each picture twice the size) on the
// double-size ones, so drawing code names a slot and never a set. A slot
// the set does not fill, or whose picture failed to load, is null. Arrays
// indexed by a 1-based kind (`PipeSide`, `HeatBand`, `BallStyle`,
// `BallColour`, `LetterCode`, `GameMode`) keep element 0 null.
#pragma once

#include "host/types.h"
#include "platform/colour.h"

using host::HBITMAP;
using host::HFONT;

// Key colours: the background colour of the keyed pictures.
inline constexpr Colour keyBlack{0, 0, 0};           // balls
inline constexpr Colour keyPink{255, 204, 255};      // coins, icons, buttons, check boxes
inline constexpr Colour keyListPink{254, 203, 254};  // language list, double export button
inline constexpr Colour keyGrey{187, 187, 187};      // labels
inline constexpr Colour keyWhite{255, 255, 255};     // splats
inline constexpr Colour keyDarkGrey{100, 100, 100};  // wheel icon, double mode titles
inline constexpr Colour keyMagenta{252, 2, 255};     // side column overlay

extern HFONT scoreFont;
extern HFONT helpCheckFont;
extern HFONT helpFont;
extern HFONT aboutFont;
extern HFONT textFont;
extern HFONT titleFont;
extern HFONT headingFont;
extern HFONT exportCodeFont;
extern HFONT hiScoreUnitFont;
extern HFONT hiScoreFont;

// Game screen frame.
extern HBITMAP gameTopBarBitmap;
extern HBITMAP gameBottomPanelBitmap;
extern HBITMAP gameSideColumnBitmap;
extern HBITMAP gameSideColumnOverlayBitmap;
extern HBITMAP gameLeftBarBitmap;
extern HBITMAP gameRightPanelBitmap;
extern HBITMAP gameCornerBitmaps[4];  // top left, top right, bottom left, bottom right
extern HBITMAP gameMarginTopBitmap;
extern HBITMAP gameMarginBottomBitmap;
extern HBITMAP gameMarginLeftBitmap;
extern HBITMAP gameMarginRightBitmap;
extern HBITMAP saveExitButtonBitmap;
extern HBITMAP abandonButtonBitmap;
extern HBITMAP smallGameButtonsBitmap;
extern HBITMAP soundOnBitmap;
extern HBITMAP soundOffBitmap;
extern HBITMAP colourWheelIconBitmap;
extern HBITMAP cursorFrameBitmap;

// Board, pipes and balls.
extern HBITMAP emptyCellBitmap;
extern HBITMAP fieldCornerBitmaps[4];      // top left, top right, bottom left, bottom right
extern HBITMAP pipeBitmaps[5][5][7];       // [PipeSide][HeatBand][frame 1..6]
extern HBITMAP ballSetBitmaps[4][13];      // [BallStyle][2 x (colour - 1) + frame; 12 black]
extern HBITMAP multicolourBallBitmaps[4];  // [BallStyle]
extern HBITMAP letterCoinBitmaps[8];       // [LetterCode]
extern HBITMAP dimLetterCoinBitmaps[8];    // [LetterCode]
extern HBITMAP splatSheetBitmaps[2];       // red, yellow, blue; green, purple, orange

// Side widgets.
extern HBITMAP wordStripBackgroundBitmap;
extern HBITMAP paintPotBitmaps[7];  // [BallColour 1..6]
extern HBITMAP dripPotBitmaps[4];
extern HBITMAP levelBadgeStripBitmap;
extern HBITMAP reserveTubeEmptyBitmap;
extern HBITMAP reserveTubeFullBitmap;
extern HBITMAP reserveSurfaceBitmaps[2];
extern HBITMAP scoreBoxBitmap;
extern HBITMAP timeBoxBitmap;

// Labels.
extern HBITMAP wordBonusBannerBitmap;
extern HBITMAP levelUpLabelBitmap;
extern HBITMAP gameOverLabelBitmap;
extern HBITMAP timeUpLabelBitmap;
extern HBITMAP extraLabelBitmap;
extern HBITMAP scorePanelBackgroundBitmap;

// Main menu.
extern HBITMAP mainMenu240x320Bitmap;
extern HBITMAP mainMenu320x240Bitmap;
extern HBITMAP mainMenu240x240Bitmap;
extern HBITMAP mainMenu320x320Bitmap;
extern HBITMAP menuMarginTopBitmap;
extern HBITMAP menuMarginBottomBitmap;
extern HBITMAP menuMarginLeftBitmap;
extern HBITMAP menuMarginRightBitmap;

// High-score screen and export.
extern HBITMAP hiScoreBackgroundBitmap;
extern HBITMAP modeTitleBitmaps[6];  // [GameMode 1..5]
extern HBITMAP resetButtonBitmap;
extern HBITMAP exportButtonBitmap;

// Settings.
extern HBITMAP settingsCornerBitmaps[4];
extern HBITMAP settingsCloseButtonBitmap;
extern HBITMAP checkBoxBitmap;
extern HBITMAP checkBoxCheckedBitmap;
extern HBITMAP volumeTrackBitmap;
extern HBITMAP volumeThumbBitmap;
extern HBITMAP volumeWaveBitmaps[3];  // large, medium, small
extern HBITMAP volumeSpeakerBitmap;
extern HBITMAP dropDownArrowBitmap;

// Language choice and list.
extern HBITMAP languagePickerBitmap;
extern HBITMAP listTopLeftBitmap;
extern HBITMAP listTopRightBitmap;
extern HBITMAP listBottomLeftBitmap;
extern HBITMAP listBottomRightBitmap;
extern HBITMAP listFirstRowLeftBitmap;
extern HBITMAP listFirstRowRightBitmap;
extern HBITMAP listLastRowLeftBitmap;
extern HBITMAP listLastRowRightBitmap;

// Overlay panels and help.
extern HBITMAP overlayTitleBarBitmap;
extern HBITMAP overlayLeftEdgeBitmap;
extern HBITMAP overlayRightEdgeBitmap;
extern HBITMAP overlayBottomEdgeBitmap;
extern HBITMAP makerLogoBitmap;
extern HBITMAP colourWheelBitmap;
extern HBITMAP helpArrowBitmap;
extern HBITMAP helpSplatBitmap;

// Name entry.
extern HBITMAP nameHeaderBitmap;
extern HBITMAP nameHeaderSelectedBitmap;
extern HBITMAP keyboardLettersBitmap;
extern HBITMAP keyboardSymbolsBitmap;
extern HBITMAP shiftKeyDownBitmap;

// Boxes.
extern HBITMAP boxButtonBitmap;
extern HBITMAP boxButtonPressedBitmap;

// Creates the fonts and loads the set of the current layout mode, then the
// shared word-strip background; resets the language list record.
void LoadGraphics(host::HINSTANCE instance);
// Deletes the fonts, every picture, and the game screen's off-screen
// surfaces when they exist; null handles are skipped.
void FreeGraphics();
