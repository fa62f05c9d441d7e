#include "ui/painters.h"

// The menus, panels and boxes are not built yet: each painter draws
// nothing, so the screen keeps what was last drawn there.
