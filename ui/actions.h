// The actions the stylus and the keys share, and the boxes' answers with
// them: each changes the program-wide records and asks for its repaint.
#pragma once

#include <cstdint>

#include "host/types.h"

// Repaints the whole window at once.
void RepaintWindow(host::HWND window);

// Shows screen `next` (ScreenId) so that its next paint starts it afresh.
void ShowFreshScreen(host::HWND window, std::int32_t next);

// From the settings screen back to the main menu, which its next paint
// starts afresh.
void LeaveSettings(host::HWND window);

// Closes the overlay panel shown and repaints the band it covered.
void CloseOverlay(host::HWND window);

// Ends the mode help and its slide timer and starts the game of
// `helpMode`.
void StartGameFromHelp(host::HWND window);

// Gives the speaker the volume setting, `soundVolume` x kVolumeFactor.
void ApplySettingsVolume();
