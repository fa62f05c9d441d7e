// Program entry, the one full-screen window and its window procedure.
//
// Start-up runs in a fixed order: screen detection, the single-instance
// check, then the window with its sounds, fonts, pictures and stored
// values. The window procedure routes every message: paints to the paint
// dispatcher, timer expiries to the game tick or the mode-help slides,
// keys and stylus events to the input handlers, and activation, size and
// setting changes to the layout, sound and timer rules.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "records/main_window_state.h"

inline constexpr const char16_t* mainWindowName = u"Swirlywoo II";  // class and title

bool InitInstance(host::HINSTANCE instance, int showCommand);
void CreateMainWindow(host::HINSTANCE instance, int showCommand);
host::LRESULT MainWindowProc(host::HWND window, host::UINT message, host::WPARAM wParam,
                             host::LPARAM lParam);
