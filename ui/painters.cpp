#include "ui/painters.h"

// The menus, panels and boxes are not built yet: each painter draws
// nothing, so the screen keeps what was last drawn there.
void PaintMainMenu(host::HWND, host::HDC) {}
void PaintHighScoreScreen(host::HWND, host::HDC) {}
void PaintNameEntryBackdrop(host::HWND, host::HDC) {}
void PaintLanguagePicker(host::HDC) {}
void PaintSettingsScreen(host::HDC) {}
void PaintAboutOverlay(host::HDC) {}
void PaintScoreExportOverlay(host::HWND, host::HDC) {}
void PaintColourWheelOverlay(host::HDC) {}
void PaintModeHelpOverlay(host::HWND, host::HDC) {}
void PaintNameEntryKeyboard(host::HDC) {}
void PaintLanguageList(host::HDC) {}
