// Contact sheets for reviewing the art: every slot of a set, its picture on
// a checkerboard where it is keyed, with the slot name and pixel size.
#pragma once

#include <string>

namespace resgen {

// Writes DIR/contact-normal.png and DIR/contact-double.png.
bool WriteContactSheets(const std::string& dir);

}  // namespace resgen
