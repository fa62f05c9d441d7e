// The one drawing-library call the window core needs that the drawing
// library has not supplied yet; the rule tests draw nothing.
#include "host/gdi.h"

host::HGDIOBJ host::GetStockObject(int) { return nullptr; }
