// The program's entry, called by the launcher once the platform layer is
// set up. The program reads no command line. Its result is the exit
// status: 0, 1 when the values were not stored, 2 when the screen is
// refused.
#pragma once

#include "host/types.h"

int WinMain(host::HINSTANCE instance, host::HINSTANCE previous, host::LPWSTR commandLine,
            int showCommand);
