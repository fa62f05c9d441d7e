// Cell geometry and the picture selectors, without a window.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/pipes.h"
#include "gamescreen/board.h"
#include "gamescreen/word_strip.h"
#include "platform/bitmap_bank.h"
#include "records/play_state.h"

namespace {

// Checks the arithmetic that places board cells and the selectors that choose pipe and coin
// pictures. The locators pass their results through global variables, so each input is set, the
// locator called and the outputs read in that order. The selectors read the bitmap tables, which
// the tests first fill with made-up handles that are compared but never drawn.
struct CellCase {
  std::int32_t cell;  // CellIndex
  std::int32_t left, top;
};

// Cells are 30 units wide, six to a row, after an 18-unit frame: cell 29 is column 5, row 4, so 18
// + 150 = 168 and 18 + 120 = 138.
constexpr CellCase kCells[] = {
    {0, 18, 18},    {5, 168, 18},  {6, 18, 48},    {14, 78, 78},
    {29, 168, 138}, {30, 18, 168}, {35, 168, 168},
};

TEST(CellGeometry, AllThreeLocatorsGiveTheCellsTopLeftCorner) {
  for (const CellCase& c : kCells) {
    cellIndex = c.cell;
    LocateBoardCell();
    EXPECT_EQ(cellLeft, c.left) << c.cell;
    EXPECT_EQ(cellTop, c.top) << c.cell;

    // This locator counts cells from 1, hence the + 1 for the same corner.
    blinkCellNumber = c.cell + 1;
    LocateBoardCellOneBased();
    EXPECT_EQ(blinkCellLeft, c.left) << "cell number " << c.cell + 1;
    EXPECT_EQ(blinkCellTop, c.top) << "cell number " << c.cell + 1;

    LocateCursorCell(c.cell);
    EXPECT_EQ(cursorLeft, c.left) << c.cell;
    EXPECT_EQ(cursorTop, c.top) << c.cell;
  }
}

host::HBITMAP Fake(std::intptr_t n) { return reinterpret_cast<host::HBITMAP>(n); }

// Every slot of the pipe pictures holds a handle that names it.
void FillPipeSlots() {
  // Indices start at 1, so handles run from 111 to 446 and no two are alike.
  for (std::intptr_t side = 1; side <= 4; ++side) {
    for (std::intptr_t band = 1; band <= 4; ++band) {
      for (std::intptr_t frame = 1; frame <= 6; ++frame) {
        pipeBitmaps[side][band][frame] = Fake(side * 100 + band * 10 + frame);
      }
    }
  }
}

TEST(PipePictures, HeatPicksTheBandAndOutOfRangeValuesPickNothing) {
  FillPipeSlots();
  struct Case {
    std::int32_t heat, frame, side;
    std::intptr_t picture;  // side x 100 + band x 10 + frame, 0 none
  };
  // The heats on either side of each limit fix the bands: 0 to 3, 4 to 6, 7 to 9, and 10 upward
  // without a top limit.
  const Case cases[] = {
      {0, 1, PipeTop, 111},
      {3, 1, PipeTop, 111},
      {4, 1, PipeTop, 121},
      {6, 2, PipeBottom, 222},
      {7, 3, PipeRight, 333},
      {9, 6, PipeLeft, 436},
      {10, 1, PipeLeft, 441},
      {11, 4, PipeTop, 144},
      {1000, 1, PipeRight, 341},
      {-1, 1, PipeTop, 0},
      {5, 0, PipeTop, 0},
      {5, 7, PipeTop, 0},
      {5, 1, 0, 0},
      {5, 1, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SelectPipeBitmap(c.heat, c.frame, c.side), Fake(c.picture))
        << "heat " << c.heat << " frame " << c.frame << " side " << c.side;
  }
}

TEST(LetterCoins, OnlyTheSevenLettersHaveABrightCoin) {
  for (std::intptr_t letter = 1; letter <= 7; ++letter) letterCoinBitmaps[letter] = Fake(letter);
  for (std::int32_t letter = 1; letter <= 7; ++letter) {
    EXPECT_EQ(SelectLetterCoinBitmap(letter), Fake(letter));
  }
  // Values on both sides of 1 to 7 must give null rather than a neighbouring table entry.
  for (std::int32_t letter : {0, 8, -1, 1000}) {
    EXPECT_EQ(SelectLetterCoinBitmap(letter), nullptr) << letter;
  }
}

}  // namespace
