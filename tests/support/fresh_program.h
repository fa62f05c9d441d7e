// For a test that starts the program a second time in one case, as a
// player starts it again: the tests over the game's own library
// (swirly_test's FRESH_PROGRAM) may call this between the two boots.
#pragma once

namespace swirly::test {

// Gives the game's program-wide records the values they had when the
// process started, as the main does before every case.
void ReturnToProcessStart();

}  // namespace swirly::test
