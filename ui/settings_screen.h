// The settings screen: the painter (declared in ui/painters.h) and the two
// rows it draws that the stylus handling repaints on their own.
//
// The painter draws the current settings of `gameVariables` and keeps no
// state of its own between paints. Every paint stores the page shifts the
// hot areas are measured from: `screenShiftY` = the row shift (design units
// the rows below the Control group move up: 0, or 42 where that group is
// not drawn) and `screenShiftX` = the OK button's shift (0 or 64), and the
// language field's anchor in `languageList`.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "ui/painters.h"

// The volume row for `volume` 0..100 (values outside are held to it): the
// speaker, the loudness mark and the track with its thumb `volume` design
// units from the left end. Reads the row shift from `screenShiftY`.
void DrawVolumeSlider(host::HDC screenDC, std::int32_t volume);

// The closed language field at the anchor stored in `languageList`: the
// arrow and the name of `languageList.selected`. The first call after the
// pictures were loaded creates the record with `selected` = `language`.
void DrawLanguageDropDown(host::HDC screenDC, std::int32_t language);
