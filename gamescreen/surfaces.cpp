/*
 * Creates the game screen's memory bitmaps and contexts once and frees them together. Both
 * functions walk kSurfaces, so a new surface gets both from one row there; scorePanelBitmap is
 * handled apart because it has no context. offscreenReady guards creation, and since the sizes
 * come from scaleX and scaleY at that moment, the scales must be set before the first call.
 */
#include "gamescreen/surfaces.h"

#include "host/gdi.h"
#include "records/geometry.h"
#include "records/screen_layout.h"

using namespace host;

OffscreenSurface fieldSurface;
OffscreenSurface tileSurface;
OffscreenSurface topStripSurface;
OffscreenSurface leftStripSurface;
OffscreenSurface reserveTubeSurface;
OffscreenSurface cellSurface;
OffscreenSurface splatSurface;
OffscreenSurface wordStripSurface;
OffscreenSurface scoreBoxSurface;
OffscreenSurface timeBoxSurface;
HBITMAP scorePanelBitmap = nullptr;
std::int32_t offscreenReady = 0;

namespace {

struct SurfaceSpec {
  OffscreenSurface* surface;
  int width, height;  // design units
};

constexpr SurfaceSpec kSurfaces[] = {
    {&fieldSurface, kBoardSize, kBoardSize},
    {&tileSurface, 2 * kCellSize, 2 * kCellSize},
    {&topStripSurface, 180, 78},
    {&leftStripSurface, 78, 180},
    {&reserveTubeSurface, ReserveTubeOnCanvas.width, ReserveTubeOnCanvas.height},
    {&cellSurface, kCellSize, kCellSize},
    {&splatSurface, 180, 120},
    {&wordStripSurface, WordStripOnCanvas.width, WordStripOnCanvas.height},
    {&scoreBoxSurface, ScoreBoxFromBoard.width, ScoreBoxFromBoard.height},
    {&timeBoxSurface, TimeBoxFromBoard.width, TimeBoxFromBoard.height},
};

// Made from screenDC rather than from a new memory context, whose initial monochrome bitmap would
// give a monochrome result. At scale 2 the 180 x 78 strip takes 360 x 156 pixels.
HBITMAP CreateScaledBitmap(HDC screenDC, int width, int height) {
  // The layout with unscaled design values has scale 1, so one rule holds.
  return CreateCompatibleBitmap(screenDC, static_cast<int>(width * scaleX),
                                static_cast<int>(height * scaleY));
}

}  // namespace

void CreateGameScreenSurfaces(HDC screenDC) {
  if (offscreenReady != 0) return;
  for (const SurfaceSpec& entry : kSurfaces) {
    entry.surface->bitmap = CreateScaledBitmap(screenDC, entry.width, entry.height);
  }
  scorePanelBitmap = CreateScaledBitmap(screenDC, 176, 40);
  for (const SurfaceSpec& entry : kSurfaces) {
    entry.surface->dc = CreateCompatibleDC(screenDC);
    entry.surface->savedObject = SelectObject(entry.surface->dc, entry.surface->bitmap);
  }
  offscreenReady = 1;
}

void FreeGameScreenSurfaces() {
  for (const SurfaceSpec& entry : kSurfaces) {
    OffscreenSurface& surface = *entry.surface;
    if (surface.dc != nullptr) {
      // A bitmap still selected into a context cannot be deleted, so the first object goes back
      // before the context and then the bitmap are deleted.
      if (surface.savedObject != nullptr) SelectObject(surface.dc, surface.savedObject);
      DeleteDC(surface.dc);
    }
    if (surface.bitmap != nullptr) DeleteObject(surface.bitmap);
    // With its handles null again, the entry is passed over if this function runs a second time.
    surface = OffscreenSurface{};
  }
  if (scorePanelBitmap != nullptr) DeleteObject(scorePanelBitmap);
  scorePanelBitmap = nullptr;
  // Only the window's end frees them; a later window of the same process
  // (a second run under test) must not draw into freed contexts.
  offscreenReady = 0;
}
