// The program's entry, called by the launcher once the platform layer is
// set up. The program reads no command line.
#pragma once

#include "host/types.h"

int WinMain(host::HINSTANCE instance, host::HINSTANCE previous, host::LPWSTR commandLine,
            int showCommand);
