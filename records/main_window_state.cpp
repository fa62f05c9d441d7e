/*
 * Defines the window values, starting as active with no key-up awaited.
 */
#include "records/main_window_state.h"

host::HINSTANCE appInstance = nullptr;
std::uint8_t windowInactive = 0;
std::uint8_t keyDownLatch = 0;
