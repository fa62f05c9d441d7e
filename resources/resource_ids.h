// Numeric identifiers of the program's resources. The art generator and
// the program's bitmap bank and sound table read these one definition.
//
// Bitmaps come in two sets: the normal set for the normal-size layouts and
// the double set for the double-size ones; resources/pictures.h lists them
// with the bank slots they fill.
#pragma once

#include "resources/ids/program_ids.h"  // IWYU pragma: export
#include "resources/pictures.h"         // IWYU pragma: export
