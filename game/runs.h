// Runs: a straight line of 3 to 6 resting balls of one colour 1..6 that
// starts at the cell next to a pipe. Every 100 Running ticks the tick calls
// DetectSideRuns, ResolveLeftAndTopRuns and ResolveRightAndBottomRuns in
// this order: every idle, unclaimed pipe is detected first, then each
// detected run is claimed and either refused against its competitors or
// paid. An accepted run stays in its pipe's counter (`leftRuns` etc.) as
// the balls the pipe still has to take.
//
// Competition: a row run (left, right pipes) competes with all twelve
// column runs and with the opposite run of its row, a column run likewise;
// ties go to row runs over column runs, to the left over the right run and
// to the bottom over the top run.
#pragma once

// Detection of the left, top and right pipes.
void DetectSideRuns();
// Detection of the bottom pipes, then resolution of the left runs (rows
// 0..5) and the top runs (columns 0..5).
void ResolveLeftAndTopRuns();
// Resolution of the right runs (rows 0..5) and the bottom runs (columns).
void ResolveRightAndBottomRuns();

// After an accepted run while a marker stands: one marker award for each
// of the four pipes through the marked cell whose counter reaches it; the
// marker then has two difficulty steps left and its blink restarts.
void CheckMarkerInRuns();
// One marker award: 2 x level units of fill, the EXTRA label over the
// marked cell, the MarkerBonus effect.
void AwardMarkerBonus();

// Lets every pipe look for runs again; called when a pipe has taken the
// last ball of its run.
void ClearRunClaims();
