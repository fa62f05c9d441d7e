// The two language pickers, painters declared in ui/painters.h:
// `PaintLanguagePicker`, the first-run screen of seven rows of 24 design
// units (row k is language k), which stores its page shift (design units)
// in `screenShiftX` / `screenShiftY`; and `PaintLanguageList`, the settings
// screen's open drop-down, painted alone over that screen, which places
// the list from the field's anchor in `languageList` and paints nothing
// unless the record is created and open.
#pragma once

#include "ui/painters.h"
