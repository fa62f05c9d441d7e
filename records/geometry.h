// Where everything on the game screen stands: the board surface's cells and
// pipe mouths, and each widget's rectangle. The rules' repaint requests and
// the painters read the same rectangle, so a request covers what its
// painter draws. All values are design units.
//
// A widget is written in its own frame: the game canvas (240 or 320 x 320,
// the board at (0, 31)) or the board's top-left corner. Its ...Rect()
// function places it on the screen by the layout values, before the
// centring offsets, as InvalidateDesignRect and the Centred primitives
// take it.
#pragma once

#include <cstdint>

#include "records/game_screen_layout.h"
#include "records/play_state.h"

struct DesignRect {
  std::int32_t left;
  std::int32_t top;
  std::int32_t width;
  std::int32_t height;
};

constexpr std::int32_t RightOf(const DesignRect& r) { return r.left + r.width; }
constexpr std::int32_t BottomOf(const DesignRect& r) { return r.top + r.height; }

// ---- The board surface -----------------------------------------------------
// A square frame around six rows of six cells; the pipe mouths lie in the
// frame, one beside each row and column.

inline constexpr std::int32_t kBoardSize = 216;
inline constexpr std::int32_t kFrameDepth = 18;  // the frame, and each mouth's depth
inline constexpr std::int32_t kCellSize = 30;
inline constexpr std::int32_t kFarFrame = kBoardSize - kFrameDepth;  // the right and bottom frame

// CellIndex 0..35 (6 x row + column).
constexpr DesignRect CellRect(std::int32_t cell) {
  return {kFrameDepth + kCellSize * (cell % 6), kFrameDepth + kCellSize * (cell / 6), kCellSize,
          kCellSize};
}

// The mouth of pipe k (1..6, by column on the top and bottom, by row on the
// left and right) of `side` (PipeSide).
constexpr DesignRect PipeMouthRect(std::int32_t side, std::int32_t k) {
  const std::int32_t along = kFrameDepth + kCellSize * (k - 1);
  switch (side) {
    case PipeTop:
      return {along, 0, kCellSize, kFrameDepth};
    case PipeBottom:
      return {along, kFarFrame, kCellSize, kFrameDepth};
    case PipeRight:
      return {kFarFrame, along, kFrameDepth, kCellSize};
    default:
      return {0, along, kFrameDepth, kCellSize};
  }
}

// ---- The widgets in their frames -------------------------------------------

// On the canvas. The drip pot stands in the bottom panel, which the fields
// 240 units high leave below the screen.
inline constexpr DesignRect WordStripOnCanvas{9, 247, 122, 18};
inline constexpr DesignRect PaintPotOnCanvas{217, 48, 18, 25};
inline constexpr DesignRect ReserveTubeOnCanvas{220, 92, 13, 116};
inline constexpr DesignRect LevelBadgeOnCanvas{216, 217, 20, 20};
inline constexpr DesignRect DripPotOnCanvas{217, 276, 19, 24};
// From the board's top-left corner.
inline constexpr DesignRect BoardFromBoard{0, 0, kBoardSize, kBoardSize};
inline constexpr DesignRect ScoreBoxFromBoard{146, 219, 60, 20};
inline constexpr DesignRect TimeBoxFromBoard{210, 216, 30, 25};          // PANIC
inline constexpr DesignRect ColourWheelIconFromBoard{216, 216, 20, 20};  // CHROMA

// ---- On the screen ---------------------------------------------------------

inline DesignRect PlaceOnCanvas(const DesignRect& r) {
  return {r.left + canvasShiftX, r.top - canvasShiftY, r.width, r.height};
}
inline DesignRect PlaceFromBoard(const DesignRect& r) {
  return {r.left + screenShiftX, r.top + screenShiftY, r.width, r.height};
}

inline DesignRect WordStripRect() { return PlaceOnCanvas(WordStripOnCanvas); }
inline DesignRect PaintPotRect() { return PlaceOnCanvas(PaintPotOnCanvas); }
inline DesignRect ReserveTubeRect() { return PlaceOnCanvas(ReserveTubeOnCanvas); }
inline DesignRect LevelBadgeRect() { return PlaceOnCanvas(LevelBadgeOnCanvas); }
inline DesignRect DripPotRect() { return PlaceOnCanvas(DripPotOnCanvas); }
inline DesignRect BoardRect() { return PlaceFromBoard(BoardFromBoard); }
inline DesignRect ScoreBoxRect() { return PlaceFromBoard(ScoreBoxFromBoard); }
inline DesignRect TimeBoxRect() { return PlaceFromBoard(TimeBoxFromBoard); }
inline DesignRect ColourWheelIconRect() { return PlaceFromBoard(ColourWheelIconFromBoard); }
