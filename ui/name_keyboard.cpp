/*
 * Centres the 240-unit panel in the layout's field, then adds the screen's centring offset: a 320
 * x 240 field with offsets (40, 0) gives (40 + 40, 0) = (80, 0).
 */
#include "game/requests.h"

#include "records/screen_layout.h"
#include "records/ui_state.h"

void PlaceNameKeyboard() {
  switch (DesignFieldOf(layoutMode)) {
    case Field320x240:
      nameBoxX = 40;
      nameBoxY = 0;
      break;
    case Field240x240:
      nameBoxX = 0;
      nameBoxY = 0;
      break;
    case Field320x320:
      nameBoxX = 40;
      nameBoxY = 40;
      break;
    default:
      nameBoxX = 0;
      nameBoxY = 40;
      break;
  }
  if (centreOffsetX == 0 && centreOffsetY == 40) nameBoxY += 40;
  if (centreOffsetX == 40 && centreOffsetY == 0) nameBoxX += 40;
}
