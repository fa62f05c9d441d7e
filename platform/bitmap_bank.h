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
#include "resources/pictures.h"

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

// The picture slots: one per row of resources/pictures.h, under the row's
// name, an array where the row lists one.
#define SWIRLY_DECLARE_PICTURE(slot, ...) extern HBITMAP slot;
#define SWIRLY_DECLARE_PICTURES(slot, dims, ...) extern HBITMAP slot dims;
SWIRLY_PICTURES(SWIRLY_DECLARE_PICTURE, SWIRLY_DECLARE_PICTURES)
#undef SWIRLY_DECLARE_PICTURE
#undef SWIRLY_DECLARE_PICTURES

// Creates the fonts and loads the set of the current layout mode; resets the
// language list record.
void LoadGraphics(host::HINSTANCE instance);
// Deletes the fonts and every picture; null handles are skipped. (The
// game screen's off-screen surfaces are freed by their own call.)
void FreeGraphics();
