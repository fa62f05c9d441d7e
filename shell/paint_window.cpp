/*
 * Answers a paint request by drawing layers back to front: the current screen, the overlay, then
 * an open box. Shared flags can narrow a pass to the overlay or the box, and each is cleared once
 * its layer has been drawn. The layout is measured again before any painter runs.
 */
#include "shell/paint_window.h"

#include "gamescreen/game_screen.h"
#include "host/window.h"
#include "records/layers.h"
#include "shell/screen_layout.h"
#include "ui/painters.h"

using namespace host;

namespace {

void PaintScreen(HWND window, HDC screenDC) {
  switch (screen) {
    case ScreenMainMenu:
      PaintMainMenu(window, screenDC);
      break;
    case ScreenGame:
      PaintGameScreen(window, screenDC);
      break;
    case ScreenHiScores:
      PaintHighScoreScreen(window, screenDC);
      break;
    case ScreenNameEntry:
      PaintNameEntryBackdrop(window, screenDC);
      break;
    case ScreenLanguageChoice:
      PaintLanguagePicker(screenDC);
      break;
    case ScreenSettings:
      PaintSettingsScreen(screenDC);
      break;
    default:
      break;
  }
}

void PaintOverlay(HWND window, HDC screenDC) {
  switch (overlay) {
    case OverlayAbout:
      PaintAboutOverlay(screenDC);
      break;
    case OverlayScoreExport:
      PaintScoreExportOverlay(window, screenDC);
      break;
    case OverlayColourWheel:
      PaintColourWheelOverlay(screenDC);
      break;
    case OverlayModeHelp:
      PaintModeHelpOverlay(window, screenDC);
      break;
    default:
      break;
  }
}

// Boxes lie over the screen and overlay, so those are painted beneath them; the keyboard and the
// list take the branches that skip both.
bool IsBox(std::int32_t layer) { return layer == ModalOkBox || layer == ModalYesNoBox; }

}  // namespace

void PaintWindow(HWND window) {
  PAINTSTRUCT paint;
  HDC screenDC = BeginPaint(window, &paint);
  RedetectScreenLayout();
  if (modalOnlyRepaint == 0) {
    if (modal == ModalNone || IsBox(modal)) {
      // At 1 the overlay goes over the pixels already there, as when the timer advances the
      // mode-help slides.
      if (overlayOnlyRepaint != 1) PaintScreen(window, screenDC);
      PaintOverlay(window, screenDC);
      overlayOnlyRepaint = 0;
    } else if (modal == ModalNameKeyboard) {
      // The game screen left around the panel would show icons that no
      // longer act, and a turn would leave the old panel beside the new.
      if (screen == ScreenNameEntry) PaintNameEntryBackdrop(window, screenDC);
      PaintNameEntryKeyboard(screenDC);
    } else if (modal == ModalLanguageList) {
      PaintLanguageList(screenDC);
    }
  }
  // Drawn last to stay on top; with modalOnlyRepaint set, nothing else is drawn.
  if (modal == ModalOkBox) {
    PaintOkBox(screenDC);
    modalOnlyRepaint = 0;
  } else if (modal == ModalYesNoBox) {
    PaintYesNoBox(screenDC);
    modalOnlyRepaint = 0;
  }
  // Must pair with BeginPaint on every path, so no branch above returns early.
  EndPaint(window, &paint);
}
