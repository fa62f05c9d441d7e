// The ball feed: six inlet lanes above the columns draw the next balls, and
// every Running tick arms the feed and fall moves the board allows.
//
// Arming only fills the feed slots (`feedSlot`, `feedColour`) and the fall
// slots (`fallActive`, `fallSource`, `fallColour`, by FallSlotNumber) and
// sets `boardAnimating`; the animations take the slots on the next painter
// pass and change the board when a move completes. Lane k = 1..6 is the
// lane above column k - 1. Random numbers are rand() * k / 32768.
#pragma once

#include <cstdint>

// Once per Running tick, for columns 0..5: the lane draws (FeedLaneInlet),
// then the column's moves are armed from the board as it stood before.
void ScheduleColumnFalls();

// One generator call for lane 1..6: the start stagger after a new game,
// a new draw when the lane is free, the wait after a draw of no ball.
void FeedLaneInlet(std::int32_t lane);

// With eight word positions lit, swaps the lane's drawn letter for the
// missing one half of the time.
void OfferMissingWordLetter(std::int32_t lane);
