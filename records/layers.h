// What the window shows: a full screen, an optional overlay panel over its
// top part, and an optional modal layer (a box over both, or a layer that
// replaces both). Whoever changes a layer writes these values and asks for
// a repaint; the paint dispatcher calls the painters of the current layers.
#pragma once

#include <cstdint>

enum ScreenId : std::int32_t {
  ScreenMainMenu = 0,
  ScreenGame = 1,
  ScreenHiScores = 2,
  ScreenNameEntry = 3,
  ScreenLanguageChoice = 9,
  ScreenSettings = 10
};

enum OverlayId : std::int32_t {
  OverlayNone = 0,
  OverlayAbout = 1,
  OverlayScoreExport = 2,
  OverlayColourWheel = 3,
  OverlayModeHelp = 12
};

enum ModalId : std::int32_t {
  ModalNone = 0,
  ModalNameKeyboard = 1,  // replaces the screen and the overlay
  ModalLanguageList = 2,  // replaces the screen and the overlay
  ModalOkBox = 10,        // drawn over the screen and the overlay
  ModalYesNoBox = 11
};

extern std::int32_t screen;              // ScreenId
extern std::int32_t screenInitialised;   // 0: the next paint initialises the screen
extern std::int32_t overlay;             // OverlayId
extern std::int32_t overlayOnlyRepaint;  // the next paint draws only the overlay (and a box)
extern std::int32_t modal;               // ModalId
extern std::int32_t modalOnlyRepaint;    // the next paint draws only the box
