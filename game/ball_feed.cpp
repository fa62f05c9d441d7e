/*
 * Draws the next ball for each lane, then marks every one-cell move the board allows: into the top
 * row from the lanes, into lower rows from the cell above. The board is only read here, so nothing
 * shifts during the scan. A lane that drew no ball frees itself by countdown; one holding a ball
 * is not freed here.
 */
#include "game/ball_feed.h"

#include "game/random.h"
#include "game/word.h"
#include "records/game_variables.h"
#include "records/play_state.h"

void FeedLaneInlet(std::int32_t lane) {
  if (lane < 1 || lane > 6) return;
  const std::int32_t j = lane - 1;

  if (gameVariables.feedResetRequest == 1) {
    // Lanes 2 to 6 wait 15, 30, 45, 60 and 75 of their own calls, so the columns start one after
    // another; lane 1 keeps its state.
    for (std::int32_t other = 1; other < 6; ++other) {
      play.laneBusy[other] = 1;
      play.laneColour[other] = 0;
      play.laneWait[other] = 15 * other;
    }
    gameVariables.feedResetRequest = 0;
  }

  if (play.laneBusy[j] == 0) {
    const std::int32_t mode = gameVariables.gameMode;
    const bool noBlack = mode == GamePanic || mode == GameHeat;
    play.laneColour[j] = RandomBelow(noBlack ? 7 : 8);
    play.laneBusy[j] = 1;
    const std::int32_t d = RandomBelow(240) + 1;
    if (d <= LetterCodeCount && play.laneColour[j] != BallBlack) {
      play.laneLetter[j] = d;
      OfferMissingWordLetter(lane);
    } else {
      play.laneLetter[j] = 0;
    }
  }

  // The drawing call counts too: a wait of 10 frees the lane on the tenth call, and the eleventh
  // draws again.
  if (play.laneColour[j] == BallEmpty) {
    play.laneWait[j] -= 1;
    if (play.laneWait[j] <= 0) {
      play.laneBusy[j] = 0;
      play.laneWait[j] = 10;
    }
  }
}

void OfferMissingWordLetter(std::int32_t lane) {
  if (lane < 1 || lane > 6) return;
  std::int32_t lit = 0;
  std::int32_t missing = 0;
  for (std::int32_t p = 1; p <= 9; ++p) {
    if (gameVariables.wordSlots[p] == 1) {
      ++lit;
    } else if (gameVariables.wordSlots[p] == 0) {
      missing = p;
    }
  }
  // The generator is called only with exactly eight slots lit, so reordering these tests would
  // change the random sequence.
  if (lit == 8 && RandomBelow(2) == 0 && missing != 0) {
    play.laneLetter[lane - 1] = WordLetterAt(missing);
  }
}

void ScheduleColumnFalls() {
  const std::int32_t* board = gameVariables.boardColours;
  for (std::int32_t j = 0; j < 6; ++j) {
    FeedLaneInlet(j + 1);

    if (board[j] == BallEmpty && play.laneColour[j] != BallEmpty) {
      const std::int32_t slot = FallSlotNumber(0, j);
      play.boardAnimating = 1;
      play.fallActive[slot] = 1;
      play.fallSource[slot] = FeedSource(j);
      play.fallColour[slot] = play.laneColour[j];
      play.feedSlot[j] = FeedSource(j);
      play.feedColour[j] = play.laneColour[j];
    }
    for (std::int32_t r = 1; r < 6; ++r) {
      const std::int32_t above = 6 * (r - 1) + j;
      // Cell 15 (row 2, column 3) takes from cell 9. Only the ball right above a gap is armed;
      // those higher up wait for its cell to empty.
      if (board[6 * r + j] == BallEmpty && board[above] != BallEmpty) {
        const std::int32_t slot = FallSlotNumber(r, j);
        play.boardAnimating = 1;
        play.fallActive[slot] = 1;
        play.fallSource[slot] = above;
        play.fallColour[slot] = board[above];
      }
    }
  }
}
