// The game screen's drawing routines, shared by the picture list and the
// generator (the program icon). All draw in design units after art::Begin;
// `variant` selects the element of a slot array as the list says.
#pragma once

#include <cairo.h>

#include "resources/art/picture.h"

namespace art {

// Palette of the game screen.
inline constexpr Rgb kPanelDark{38, 26, 96};    // chrome panels, lower shade
inline constexpr Rgb kPanelLight{86, 60, 178};  // chrome panels, upper light
inline constexpr Rgb kPanelMid{62, 43, 137};    // what icons and badges stand on
inline constexpr Rgb kTrim{246, 196, 64};       // gold trim
inline constexpr Rgb kCellBase{26, 30, 70};     // empty cell
inline constexpr Rgb kFrameMetal{70, 84, 120};  // board frame rail
inline constexpr Rgb kOutline{20, 14, 40};      // dark outlines (and matte of outlined shapes)
inline constexpr Rgb kReservePaint{40, 205, 230};
inline constexpr Rgb kCoinRim{70, 44, 12};  // what the letter coins stand on
// `BallColour` 1..7: red, yellow, blue, green, purple, orange, black (grey).
Rgb BallColourRgb(int colour);

// The program icon, drawn into a size x size pixel square.
void DrawAppIcon(cairo_t* cr, double size);

// Frame (game_frame.cpp). The bodies draw in design units without Begin, so
// the widgets drawn over them can repeat the ground they stand on.
void BottomPanelBody(cairo_t* cr);
void SideColumnBody(cairo_t* cr, bool overlay);
void DrawTopBar(cairo_t* cr, double scale, int variant);
void DrawBottomPanel(cairo_t* cr, double scale, int variant);
void DrawSideColumn(cairo_t* cr, double scale, int overlay);
void DrawLeftBar(cairo_t* cr, double scale, int variant);
void DrawRightPanel(cairo_t* cr, double scale, int variant);
void DrawGameCorner(cairo_t* cr, double scale, int corner);  // 0 TL, 1 TR, 2 BL, 3 BR
void DrawMargin(cairo_t* cr, double scale, int vertical);
void DrawSaveExitButton(cairo_t* cr, double scale, int variant);
void DrawAbandonButton(cairo_t* cr, double scale, int variant);
void DrawSmallButtons(cairo_t* cr, double scale, int variant);
void DrawSoundIcon(cairo_t* cr, double scale, int on);
void DrawColourWheelIcon(cairo_t* cr, double scale, int variant);
void DrawCursorFrame(cairo_t* cr, double scale, int variant);

// Board (game_board.cpp).
void DrawEmptyCellShape(cairo_t* cr);  // design units, 30 x 30 at the origin
void DrawEmptyCell(cairo_t* cr, double scale, int variant);
void DrawFieldCorner(cairo_t* cr, double scale, int corner);
// variant = index into resid::kPipeBitmaps (side, band, frame by that order).
void DrawPipe(cairo_t* cr, double scale, int variant);
// variant = style index (0 Shiny, 1 Moon, 2 Rock) x 16 + k (0..12).
void DrawBall(cairo_t* cr, double scale, int variant);
void DrawMulticolourBall(cairo_t* cr, double scale, int style);
// variant = letter code 1..7, + 8 for the dim coin.
void DrawLetterCoin(cairo_t* cr, double scale, int variant);
void DrawSplatSheet(cairo_t* cr, double scale, int sheet);

// Side widgets and labels (game_widgets.cpp).
void DrawWordStripBackground(cairo_t* cr, double scale, int variant);
void DrawPaintPot(cairo_t* cr, double scale, int colour);
void DrawDripPot(cairo_t* cr, double scale, int frame);
void DrawLevelBadgeStrip(cairo_t* cr, double scale, int variant);
void DrawReserveTube(cairo_t* cr, double scale, int full);
void DrawReserveSurface(cairo_t* cr, double scale, int frame);
void DrawScoreBox(cairo_t* cr, double scale, int variant);
void DrawTimeBox(cairo_t* cr, double scale, int variant);
void DrawWordBonusBanner(cairo_t* cr, double scale, int variant);
// variant 0 LEVEL UP!, 1 GAME OVER, 2 TIME UP!
void DrawBigLabel(cairo_t* cr, double scale, int variant);
void DrawExtraLabel(cairo_t* cr, double scale, int variant);
void DrawScorePanelBackground(cairo_t* cr, double scale, int variant);

}  // namespace art
