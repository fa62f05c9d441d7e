// The game screen's off-screen surfaces: memory pictures in which the board
// and the widgets are composed between painter passes.
//
// Every surface is a bitmap compatible with the window's paint context,
// its design size times the axis scale in pixels (truncated), selected
// into its own memory context for its whole life. All are created once, by
// the first game-screen paint of the run, and kept (contents included)
// across games and layout changes until the window is destroyed. Drawing
// into a surface uses its own design coordinates, scaled like the screen
// but without the centring offsets.
#pragma once

#include <cstdint>

#include "host/types.h"

struct OffscreenSurface {
  host::HBITMAP bitmap = nullptr;       // the picture, design size x scale in pixels
  host::HDC dc = nullptr;               // memory context holding `bitmap`
  host::HGDIOBJ savedObject = nullptr;  // what `dc` held before; put back before deleting `dc`
};

// In order of creation; sizes in design units, those of the board and the
// widgets as records/geometry.h gives them.
extern OffscreenSurface fieldSurface;        // the board: frame, mouths, balls, labels
extern OffscreenSurface tileSurface;         // 60 x 60: four empty cells, 2 x 2
extern OffscreenSurface topStripSurface;     // 180 x 78: top pipes and top cells
extern OffscreenSurface leftStripSurface;    // 78 x 180: left pipes and left cells
extern OffscreenSurface reserveTubeSurface;  // the reserve tube
extern OffscreenSurface cellSurface;         // 30 x 30: a cell under its splat
extern OffscreenSurface splatSurface;        // 180 x 120: six colours by four frames
extern OffscreenSurface wordStripSurface;    // the word strip
extern OffscreenSurface scoreBoxSurface;     // the score box
extern OffscreenSurface timeBoxSurface;      // the time box

// 176 x 40 design units, no context of its own: the game-over score panel.
extern host::HBITMAP scorePanelBitmap;

// 1 once the surfaces exist; cleared only when they are freed.
extern std::int32_t offscreenReady;

// Creates the eleven bitmaps and the ten contexts against `screenDC`
// (nothing is cleared or drawn) and sets `offscreenReady`; does nothing
// once it is set.
void CreateGameScreenSurfaces(host::HDC screenDC);

// Puts back each context's first object, deletes the contexts and the
// bitmaps, then `scorePanelBitmap`; null handles are skipped and every
// handle is nulled; `offscreenReady` goes back to 0.
void FreeGameScreenSurfaces();
