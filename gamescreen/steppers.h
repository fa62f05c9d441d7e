// The play animations: the steppers the game-screen painter calls once per
// pass, declared here, beside the painter, in the order it calls them;
// animation/ implements them, so the painter never includes animation/.
// Each looks at its own state in `play` and `gameVariables`, draws one step
// or nothing, applies the rule of a move that completes on this pass, and
// returns; none keeps state of its own between passes.
//
// `window` is the game window (not read unless noted); `screenDC` is the
// pass's paint context, used to make compatible memory contexts and, for
// the drip and the EXTRA label, drawn on straight. The other contexts are
// those of the game screen's off-screen surfaces of the same name, drawn in
// their own design units (no centring offsets). Feed and fall moves advance
// one step per arming by the tick (`feedSlot`, `fallActive`); everything
// else advances one step per pass.
#pragma once

#include "host/types.h"

// Slides every armed lane's ball one `ballStep` out of its top pipe, with
// the mouth gulping; at arrival writes colour and letter into the top cell
// and frees the lane.
void AnimatePipeFeeds(host::HWND window, host::HDC screenDC, host::HDC fieldDC,
                      host::HDC topStripDC);

// Moves every armed falling ball one `fallStep` down; at arrival moves its
// colour and letter one row down. Stands still while the column's top pipe
// is taking a run.
void AnimateFallingBalls(host::HWND window, host::HDC screenDC, host::HDC fieldDC,
                         host::HDC tileDC);

// Draws the next frame of every running splat (five passes); the last one
// writes the then-current paint colour into the cell and asks for the pot.
void AnimatePaintSplats(host::HWND window, host::HDC screenDC, host::HDC fieldDC, host::HDC cellDC,
                        host::HDC splatDC);

// The pipe intake of one side: moves each busy pipe's run one `ballStep`
// toward it and takes the leading ball when it is in (cell emptied, letter
// collected, heat or hot-pipe bonus, cooling of the other pipes; claims
// cleared after the last ball). Left and top compose in their strips.
void AnimateLeftPipeIntake(host::HWND window, host::HDC screenDC, host::HDC fieldDC,
                           host::HDC tileDC, host::HDC topStripDC, host::HDC leftStripDC);
void AnimateTopPipeIntake(host::HWND window, host::HDC screenDC, host::HDC fieldDC,
                          host::HDC tileDC, host::HDC topStripDC, host::HDC leftStripDC);
void AnimateRightPipeIntake(host::HWND window, host::HDC screenDC, host::HDC fieldDC,
                            host::HDC tileDC, host::HDC topStripDC, host::HDC leftStripDC);
void AnimateBottomPipeIntake(host::HWND window, host::HDC screenDC, host::HDC fieldDC,
                             host::HDC tileDC, host::HDC topStripDC, host::HDC leftStripDC);

// The level-up sequence, 41 passes once `levelUpPending` is 1: sound and
// black balls cleared on the second, banner on the first 40 (not at level
// 9), level raised, badge requested and board redrawn on the last.
void AnimateLevelUp(host::HWND window, host::HDC screenDC, host::HDC fieldDC);

// Blinks the resting marked ball on a 20-pass cycle while its row's and
// column's pipes are idle; suspended during the level-up.
void AnimateBonusMarker(host::HWND window, host::HDC screenDC, host::HDC fieldDC);

// One frame of the game-over sequence (111 passes) while the phase is
// GameOver: board to black and grey, label, score panel, sound, the six
// clearing runs; ends with `gameOverStage` Finished.
void AnimateGameOver(host::HWND window, host::HDC screenDC, host::HDC fieldDC, host::HDC tileDC);

// One drip-pot step per `dripTrigger` in HARD and PANIC, drawn straight onto
// the screen; the trigger is cleared in every mode.
void AnimatePaintDrip(host::HWND window, host::HDC screenDC);

// The EXTRA label over the awarded cell, straight onto the screen after the
// board copy, for 20 passes.
void AnimateExtraPopup(host::HWND window, host::HDC screenDC);
