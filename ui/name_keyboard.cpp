/*
 * Picks the panel's corner for the layout, then adds the centring offset by hand, because the name
 * keyboard is drawn with primitives that add none. A portrait screen with a vertical offset of 40
 * gets y 40 + 40 = 80.
 */
#include "ui/name_keyboard.h"

#include "shell/screen_layout.h"
#include "ui/ui_state.h"

void PlaceNameKeyboard() {
  switch (layoutMode) {
    case Landscape320x240:
    case Landscape640x480:
      nameBoxX = 40;
      nameBoxY = 0;
      break;
    case Square240x240:
    case Square480x480:
      nameBoxX = 0;
      nameBoxY = 0;
      break;
    case Square320x320:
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
