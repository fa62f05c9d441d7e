// The input handlers the window procedure calls: the stylus and the keys.
#pragma once

#include "ui/key_input.h"
#include "ui/stylus_input.h"
