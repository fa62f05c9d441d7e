// The painters of the menus, overlays and modal layers, called by the paint
// dispatcher for the current layers. Each draws its whole layer through the
// paint device context, which is clipped to the area being repainted.
#pragma once

#include "host/types.h"

// Screens.
void PaintMainMenu(host::HWND window, host::HDC screenDC);
void PaintHighScoreScreen(host::HWND window, host::HDC screenDC);
void PaintNameEntryBackdrop(host::HWND window, host::HDC screenDC);
void PaintLanguagePicker(host::HDC screenDC);
void PaintSettingsScreen(host::HDC screenDC);

// Overlay panels.
void PaintAboutOverlay(host::HDC screenDC);
void PaintScoreExportOverlay(host::HWND window, host::HDC screenDC);
void PaintColourWheelOverlay(host::HDC screenDC);
void PaintModeHelpOverlay(host::HWND window, host::HDC screenDC);

// Modal layers.
void PaintNameEntryKeyboard(host::HDC screenDC);
void PaintLanguageList(host::HDC screenDC);
void PaintOkBox(host::HDC screenDC);
void PaintYesNoBox(host::HDC screenDC);
