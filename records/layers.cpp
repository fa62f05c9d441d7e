/*
 * Defines the layer values: an uninitialised main menu with no overlay or modal.
 */
#include "records/layers.h"

std::int32_t screen = ScreenMainMenu;
std::int32_t screenInitialised = 0;
std::int32_t overlay = OverlayNone;
std::int32_t overlayOnlyRepaint = 0;
std::int32_t modal = ModalNone;
std::int32_t modalOnlyRepaint = 0;
