/*
 * Turns stylus presses, moves and releases into changes of the shared game records, followed by
 * repaint requests for the parts that changed. A handler first converts device pixels to design
 * units, then picks a routine by the open modal layer, the current screen or the shown overlay,
 * and that routine tests hot areas in a fixed order. Many of those areas are moved by anchors and
 * shifts kept in shared state, such as `screenShiftX`, `iconAnchorX` and `boxX`, so a test is only
 * right while these match what is drawn. Buttons that act on release need two calls: the press
 * marks them as held, and the release either acts or draws them raised again.
 */
#include "ui/stylus_input.h"

#include <algorithm>

#include "game/mode_start.h"
#include "game/paint_action.h"
#include "gamescreen/game_screen.h"
#include "host/window.h"
#include "platform/draw.h"
#include "platform/sound_effects.h"
#include "platform/text_tables.h"
#include "records/game_screen_layout.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/main_window_state.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "store/stored_values.h"
#include "ui/actions.h"
#include "ui/boxes.h"
#include "ui/hot_areas.h"
#include "ui/language_list.h"
#include "ui/mode_help.h"
#include "ui/name_entry.h"

using namespace host;

namespace {

struct Point {
  std::int32_t x, y;
};

// Device pixels to design units; the centring offsets stay unless asked.
Point DesignPoint(std::int32_t x, std::int32_t y, bool removeOffsets) {
  // Halving comes before the offsets because these are in design units. With a centring offset of
  // 20, pixel 300 on a double-size layout gives 150 and then 130; the other order would give 140.
  Point p{x, y};
  if (IsDoubleSizeLayout(layoutMode)) {
    p.x /= 2;
    p.y /= 2;
  }
  if (removeOffsets) {
    p.x -= centreOffsetX;
    p.y -= centreOffsetY;
  }
  return p;
}

bool In(const HotArea& area, Point p) { return HotAreaContains(area, p.x, p.y); }

// Any value other than 1 counts as off and becomes 1, so the result is a clean 0 or 1 even for a
// flag holding something else.
std::uint8_t Toggled(std::uint8_t flag) { return flag == 1 ? 0 : 1; }

// The same `height` is stored for the panel and used for the band to repaint, so the two cannot
// differ. Callers that must stop the timer do so before this call.
void OpenPanel(HWND window, std::int32_t panel, std::int32_t height) {
  overlayStep = 0;
  overlayHeight = height;
  overlayOnlyRepaint = 1;
  overlay = panel;
  InvalidateTopBand(window, height);
}

// Leaves `pendingConfirm` alone: a caller whose answer depends on it has to set it first, as
// OpenGameQuestion does.
void OpenYesNoQuestion(HWND window, TextId question) {
  boxText = textTable[question];
  modalOnlyRepaint = 1;
  modal = ModalYesNoBox;
  InvalidateBottomPanel(window);
}

// ---- Modal layers -----------------------------------------------------------

void PressLanguageList(HWND window, Point p) {
  // -1 stands for no row hit. It also remains when the list was not created or not open, and the
  // modal layer is then still closed below.
  std::int32_t chosen = -1;
  if (languageList.created != 0 && languageList.open != 0) {
    // A negative count gives no rows, and a count above LanguageCount is cut to it, so `chosen`
    // can never be stored as a language number out of range.
    const std::int32_t rows =
        std::clamp(languageList.itemCount, 0, static_cast<int>(LanguageCount));
    // Every row is tested, so the lower of two rows sharing a line wins.
    for (std::int32_t k = 0; k < rows; ++k) {
      const HotArea row =
          LanguageListRowArea(languageList.listX, languageList.listY, languageList.textWidth, k);
      if (In(row, p)) chosen = k;
    }
  }
  // A press beside the rows closes the list unchanged.
  if (chosen >= 0) {
    languageList.selected = chosen;
    gameVariables.language = chosen;
  }
  // The list is closed whether or not a row was hit. The whole window is repainted because a new
  // language can change texts anywhere on the screen.
  languageList.open = 0;
  modal = ModalNone;
  RepaintWindow(window);
}

// The point keeps the centring offsets, which the panel's place includes.
void PressNameKeyboard(HWND window, Point p) {
  // The text field and the keys have separate anchors: the field is measured from the name box,
  // the keys from the keyboard.
  const std::int32_t nx = nameBoxX;
  const std::int32_t ny = nameBoxY;
  const std::int32_t kx = keyboardX;
  const std::int32_t ky = keyboardY;
  // Tested first and left at once, so that confirming a selected name does not clear it in the
  // branch below.
  if (In(MoveHotArea(NameOkKeyArea, kx, ky), p)) {
    FinishNameEntry(window);
    return;
  }
  if (In(MoveHotArea(NameFieldArea, nx, ny), p)) {
    nameSelected = nameSelected == 1 ? 0 : 1;
    InvalidateDesignRect(window, nx, ny, nx + 240, ny + KeyboardTop);
  } else if (nameSelected == 1) {
    // The press that clears a selected name also types its key.
    nameBuffer[0] = 0;
    // The terminator and the length are reset together, before the key is passed to PressNameKey,
    // so that it finds an empty name. A press that hits no key clears the selected name too.
    nameLength = 0;
    nameSelected = 0;
    InvalidateDesignRect(window, nx, ny, nx + 240, ny + KeyboardTop);
  }
  // Generic because it has to accept either key table. Its `return` leaves only the lambda, and
  // stopping at the first hit means one press types at most one key.
  auto pressKeyOf = [&](const auto& keys) {
    for (const NameKey& key : keys) {
      if (In(MoveHotArea(key.area, kx, ky), p)) {
        PressNameKey(window, key);
        return;
      }
    }
  };
  if (symbolsPage == 1) {
    pressKeyOf(NameSymbolKeys);
  } else {
    pressKeyOf(NameLetterKeys);
  }
}

// ---- Screens ----------------------------------------------------------------

void PressMainMenu(HWND window, Point p) {
  // A positive `sy` moves the buttons up, hence the minus sign in the tests below. The About area
  // follows only the sideways shift, and the exit corner follows neither, being placed from the
  // page width.
  const std::int32_t sx = screenShiftX;
  const std::int32_t sy = screenShiftY;
  for (std::int32_t mode = GameEasy; mode <= GameChroma; ++mode) {
    // The table is indexed by mode - 1, so its order must follow the mode values.
    if (In(MoveHotArea(MainMenuModeButtonAreas[static_cast<std::size_t>(mode - 1)], sx, -sy), p)) {
      ChooseGameMode(window, mode);
      return;
    }
  }
  if (In(MoveHotArea(MainMenuHiScoresButtonArea, sx, -sy), p)) {
    ShowFreshScreen(window, ScreenHiScores);
  } else if (In(MoveHotArea(MainMenuOptionsButtonArea, sx, -sy), p)) {
    ShowFreshScreen(window, ScreenSettings);
  } else if (In(MainMenuExitCornerArea(MainMenuPages[MainMenuPageIndex(layoutMode)].width), p)) {
    // Unlike Escape, the corner quits without asking.
    SaveRegistryValues();
    // The values are saved before this because it only queues the quit message; the handler still
    // returns normally and the message loop ends later.
    PostQuitMessage(0);
  } else if (In(MoveHotArea(MainMenuAboutArea, sx, 0), p)) {
    OpenPanel(window, OverlayAbout, 210);
  }
}

void OpenGameQuestion(HWND window, TextId question, ConfirmAction action) {
  // The game stands still until the box is answered.
  KillTimer(window, MainTimerId);
  pendingConfirm = action;
  OpenYesNoQuestion(window, question);
}

void PressGameScreen(HWND window, Point p) {
  const std::int32_t bx = screenShiftX;
  const std::int32_t by = screenShiftY;
  // The wheel button exists only in this mode. The timer stopped here is started again by
  // HandleOverlayStylusDown when the panel's close box is pressed.
  if (gameVariables.gameMode == GameChroma && In(MoveHotArea(ColourWheelButtonArea, bx, by), p)) {
    KillTimer(window, MainTimerId);
    OpenPanel(window, OverlayColourWheel, 190);
    return;
  }
  for (std::int32_t cell = 0; cell < BoardCells; ++cell) {
    // Cells are numbered in sixes: cell 15 gives 15 / 6 = 2 and 15 % 6 = 3.
    if (In(MoveHotArea(BoardCellArea(cell / 6, cell % 6), bx, by), p)) {
      // After the game is over the cell ignores the press but still uses it up, so it is not
      // tested against the icons.
      if (play.gamePhase != GameOver) ApplyPaintToCell(cell);
      return;
    }
  }
  // This layout has fixed places for the close and back icons and no speaker icon; the others
  // place all three from the icon anchor.
  const bool smallSquare = IsSmallSquareLayout(layoutMode);
  const std::int32_t ax = iconAnchorX;
  const std::int32_t ay = iconAnchorY;
  const HotArea close =
      smallSquare ? GameCloseIconFixedArea : MoveHotArea(GameCloseIconArea, ax, ay);
  const HotArea back = smallSquare ? GameBackIconFixedArea : MoveHotArea(GameBackIconArea, ax, ay);
  if (In(close, p)) {
    OpenGameQuestion(window, SaveAndExitQuestion, ConfirmSaveAndExit);
  } else if (In(back, p)) {
    OpenGameQuestion(window, AbandonGameQuestion, ConfirmAbandon);
  } else if (!smallSquare && In(MoveHotArea(GameSpeakerIconArea, ax, ay), p)) {
    gameVariables.soundOn = Toggled(gameVariables.soundOn);
    // The flag is set before the repaint is requested, and the rectangle is the same moved area
    // that was tested, so the rest of the screen is left alone.
    soundIconDirty = 1;
    const HotArea speaker = MoveHotArea(GameSpeakerIconArea, ax, ay);
    InvalidateDesignRect(window, speaker.left, speaker.top, speaker.right, speaker.bottom);
  }
}

void PressHiScores(HWND window, Point p) {
  const std::int32_t ax = iconAnchorX;
  const std::int32_t ay = iconAnchorY;
  for (std::int32_t mode = GameEasy; mode <= GameChroma; ++mode) {
    // The tabs follow both anchors, the export button only the vertical one, and the reset button
    // neither.
    if (In(MoveHotArea(HiScoreTabArea(mode), ax, ay), p)) {
      shownScoreMode = mode;
      screenInitialised = 1;
      RepaintWindow(window);
      return;
    }
  }
  if (In(MoveHotArea(HiScoreExportButtonArea, 0, ay), p)) {
    OpenPanel(window, OverlayScoreExport, 150);
  } else if (In(HiScoreResetButtonArea, p)) {
    // The answer's action is chosen by the screen, not by `pendingConfirm`.
    OpenYesNoQuestion(window, ResetHiScoresQuestion);
  } else {
    // Any press that misses the tabs and both buttons leads back to the main menu, where no game
    // mode is chosen.
    ShowFreshScreen(window, ScreenMainMenu);
    gameVariables.gameMode = 0;
  }
}

void PressLanguageChoice(HWND window, Point p) {
  for (std::int32_t language = 0; language < LanguageCount; ++language) {
    // Here `screenShiftY` is added, moving the rows down, while the main menu and the settings
    // rows subtract it. A press beside the rows changes nothing, so the screen stays until a
    // language is picked.
    if (In(MoveHotArea(LanguagePickerRowArea(language), screenShiftX, screenShiftY), p)) {
      gameVariables.language = language;
      gameVariables.settingsInitialised = 1;
      screen = ScreenMainMenu;
      screenInitialised = 0;
      RepaintWindow(window);
      return;
    }
  }
}

void InvalidateArea(HWND window, const HotArea& area) {
  InvalidateDesignRect(window, area.left, area.top, area.right, area.bottom);
}

// The settings rows below the Control group move up by `screenShiftY`, the
// OK button by `screenShiftX`; Use Keys and Stereo Sound exist only where
// the rows are not shifted.
HotArea SettingsRow(const HotArea& area) { return MoveHotArea(area, 0, -screenShiftY); }
// On the settings screen `screenShiftX` holds a vertical distance, so it goes into the second
// argument: 64 moves the button up by 64 units.
HotArea SettingsOk(const HotArea& area) { return MoveHotArea(area, 0, -screenShiftX); }

void SetVolumeFromSlider(HWND window, std::int32_t x) {
  // One design unit is one step of volume: 57 units right of the zero point gives 57, while a
  // point left of it gives 0 and one 130 units right gives 100. Presses and drags share this
  // routine.
  gameVariables.soundVolume = std::clamp(x - VolumeSliderZeroX, 0, 100);
  const HotArea slider = SettingsRow(VolumeSliderArea);
  InvalidateArea(window, slider);
  InvalidateDesignRect(window, 35, slider.top, 47, slider.bottom);  // the loudness mark
}

// The first control under the point acts.
void PressSettingsControl(HWND window, Point p) {
  const bool fullSettings = ShowsControlGroup(layoutMode);
  // The close icon acts on the press itself, whereas the OK button waits for the release. The
  // volume is applied before the screen is left.
  if (In(SettingsCloseIconArea, p)) {
    ApplySettingsVolume();
    LeaveSettings(window);
    return;
  }
  // The layout has to be checked as well as the point: where the Control group is not drawn, the
  // rows below have moved up, and an undrawn box could otherwise take their presses.
  if (fullSettings && In(UseKeysBoxArea, p)) {
    gameVariables.useKeys = Toggled(gameVariables.useKeys);
    InvalidateArea(window, UseKeysBoxArea);
    return;
  }
  if (In(SettingsRow(EnableHelpBoxArea), p)) {
    gameVariables.helpEnabled = Toggled(gameVariables.helpEnabled);
    InvalidateArea(window, SettingsRow(EnableHelpBoxArea));
    return;
  }
  if (fullSettings && In(StereoSoundBoxArea, p)) {
    gameVariables.stereoSound = Toggled(gameVariables.stereoSound);
    InvalidateArea(window, StereoSoundBoxArea);
    return;
  }
  for (std::int32_t k = 1; k <= 3; ++k) {
    // Speed and style are stored as 1 to 3 while the area tables start at 0, so k = 3 uses entry
    // 2.
    const auto index = static_cast<std::size_t>(k - 1);
    if (In(SettingsRow(SpeedRowAreas[index]), p)) {
      gameVariables.gameSpeed = k;
      // All three rows are repainted, since the mark must disappear from the old choice as well as
      // appear at the new one.
      for (const HotArea& row : SpeedRowAreas) InvalidateArea(window, SettingsRow(row));
      return;
    }
    if (In(SettingsRow(StyleRowAreas[index]), p)) {
      gameVariables.ballStyle = k;
      for (const HotArea& row : StyleRowAreas) InvalidateArea(window, SettingsRow(row));
      return;
    }
  }
  if (In(SettingsRow(MuteBoxArea), p)) {
    gameVariables.soundOn = Toggled(gameVariables.soundOn);
    InvalidateArea(window, SettingsRow(MuteBoxArea));
    return;
  }
  if (In(SettingsRow(VolumeSliderArea), p)) {
    SetVolumeFromSlider(window, p.x);
    return;
  }
  if (In(SettingsOk(SettingsOkPressArea), p)) {
    // The press area is larger than the drawn button, which alone is repainted.
    ApplySettingsVolume();
    // HandleStylusUp passes a release to ReleaseSettingsOk only while this is 1. The volume has
    // been applied by then, so sliding off the button before lifting does not undo it.
    okPressed = 1;
    InvalidateArea(window, SettingsOk(SettingsOkReleaseArea));
  }
}

void PressSettings(HWND window, Point p) {
  PressSettingsControl(window, p);
  // No control overlaps the language field, which is tested after each press.
  OpenLanguageList(window, p.x, p.y);
}

// ---- Releases ---------------------------------------------------------------

void ReleaseOkBox(HWND window, Point p) {
  if (HotAreaContains(MoveHotArea(BoxButtonArea, boxX, boxY), p.x, p.y)) {
    boxButtonPressed = 0;
    modal = ModalNone;
    InvalidateBottomPanel(window);
  } else if (boxButtonPressed != 0) {
    // The stylus was lifted away from a held button: the box stays open and only the button is
    // drawn again as raised.
    modalOnlyRepaint = 1;
    boxButtonPressed = 0;
    InvalidateBoxButton(window, 1);
  }
}

void ReleaseYesNoBox(HWND window, Point p) {
  if (HotAreaContains(MoveHotArea(BoxButtonArea, boxX, boxY), p.x, p.y)) {
    boxButtonPressed = 0;
    // Cleared before the action runs; doing it afterwards would wipe out a modal layer that the
    // action itself might open.
    modal = ModalNone;
    RunConfirmedAction(window);
  } else if (HotAreaContains(MoveHotArea(BoxButtonArea, boxX, boxY + BoxNoButtonOffset), p.x,
                             p.y)) {
    boxButtonPressed = 0;
    modal = ModalNone;
    ResumeAfterQuestion(window);
  } else if (boxButtonPressed != 0) {
    // Both buttons are repainted, so it does not matter here which of them was held.
    boxButtonPressed = 0;
    modalOnlyRepaint = 1;
    InvalidateBoxButton(window, 1);
    modalOnlyRepaint = 1;
    InvalidateBoxButton(window, 2);
  }
}

void ReleaseSettingsOk(HWND window, Point p) {
  // The release must fall on the drawn button. A press in the wider margin around it shows the
  // button held, but lifting at that same point only raises it again and the settings stay open.
  const HotArea button = SettingsOk(SettingsOkReleaseArea);
  if (In(button, p)) {
    LeaveSettings(window);
  } else {
    okPressed = 0;
    InvalidateArea(window, button);
  }
}

// ---- Overlay panels ---------------------------------------------------------

void PressModeHelp(HWND window, Point p) {
  if (In(OverlayCloseBoxArea, p)) {
    KillTimer(window, MainTimerId);  // the slide timer
    screen = ScreenMainMenu;
    screenInitialised = 1;
    CloseOverlay(window);
  } else if (In(ModeHelpCheckBoxArea, p)) {
    // The same flag as the help box on the settings screen, so a change in either place shows in
    // both.
    gameVariables.helpEnabled = Toggled(gameVariables.helpEnabled);
    overlayOnlyRepaint = 1;
    InvalidateArea(window, ModeHelpCheckBoxArea);
  } else if (In(ModeHelpOkButtonArea, p)) {
    // Only marks the button as held; the release is handled through HandleOverlayStylusUp.
    helpOkPressed = 1;
    overlayOnlyRepaint = 1;
    InvalidateArea(window, ModeHelpOkButtonArea);
  } else if (In(ModeHelpSlideArea, p)) {
    // Pages count from 0. In GameEasy a press on page 8 goes back to 0, while page 5 is left for
    // the painter to advance; in the other modes the return comes at page 3.
    const std::int32_t lastPage = helpMode == GameEasy ? 8 : 3;
    if (helpPage == lastPage) helpPage = 0;  // the show starts again
    overlayOnlyRepaint = 1;
    // The slide painter advances the show on this repaint.
    InvalidateDesignRect(window, HelpSlideArea.left, HelpSlideArea.top, HelpSlideArea.right, 176);
  }
}

}  // namespace

void HandleStylusDown(HWND window, std::int32_t x, std::int32_t y) {
  // The name keyboard carries the centring offsets in its own position.
  const Point p = DesignPoint(x, y, modal != ModalNameKeyboard);
  // Every case except ModalNone returns, including the default, so the screen under a modal layer
  // never sees the press.
  switch (modal) {
    case ModalNone:
      break;
    case ModalNameKeyboard:
      PressNameKeyboard(window, p);
      return;
    case ModalLanguageList:
      PressLanguageList(window, p);
      return;
    case ModalOkBox:
      PressModalButton(window, 1, p.x, p.y);
      return;
    case ModalYesNoBox:
      PressModalButton(window, 2, p.x, p.y);
      return;
    default:
      return;
  }
  switch (screen) {
    case ScreenMainMenu:
      PressMainMenu(window, p);
      break;
    case ScreenGame:
      PressGameScreen(window, p);
      break;
    case ScreenHiScores:
      PressHiScores(window, p);
      break;
    case ScreenLanguageChoice:
      PressLanguageChoice(window, p);
      break;
    case ScreenSettings:
      PressSettings(window, p);
      break;
    default:
      break;
  }
}

void HandleStylusUp(HWND window, std::int32_t x, std::int32_t y) {
  // The boxes are always tested without the centring offsets.
  const bool boxOpen = modal == ModalOkBox || modal == ModalYesNoBox;
  // The offsets are removed for a box or a bare screen and kept while an overlay is shown, because
  // panels are drawn without them.
  const Point p = DesignPoint(x, y, boxOpen || (modal == ModalNone && overlay == OverlayNone));
  if (modal == ModalOkBox) {
    ReleaseOkBox(window, p);
  } else if (modal == ModalYesNoBox) {
    ReleaseYesNoBox(window, p);
  } else if (modal == ModalNone && screen == ScreenSettings && okPressed == 1) {
    ReleaseSettingsOk(window, p);
  }
}

void HandleStylusMove(HWND window, std::int32_t x, std::int32_t y) {
  // An open language list or box covers the slider: dragging under it would
  // change a volume the player cannot see.
  if (modal != ModalNone || screen != ScreenSettings) return;
  const Point p = DesignPoint(x, y, true);
  // Dragging has its own area, separate from the one for presses. Once the stylus leaves it, the
  // last volume set stays.
  if (In(SettingsRow(VolumeSliderDragArea), p)) SetVolumeFromSlider(window, p.x);
}

void HandleOverlayStylusDown(HWND window, std::int32_t x, std::int32_t y) {
  const Point p = DesignPoint(x, y, false);
  switch (overlay) {
    case OverlayAbout:
      if (In(OverlayCloseBoxArea, p)) {
        // Closing the About panel also selects the main menu, whereas closing the score export
        // leaves `screen` as it was.
        screen = ScreenMainMenu;
        CloseOverlay(window);
      }
      break;
    case OverlayScoreExport:
      if (In(OverlayCloseBoxArea, p)) CloseOverlay(window);
      break;
    case OverlayColourWheel:
      if (In(OverlayCloseBoxArea, p)) {
        // Restarts the game timer that PressGameScreen stopped on opening the wheel; without this
        // the game would stand still after the panel closes.
        SetTimer(window, MainTimerId, GameTickMs, nullptr);
        chromeRepaintRequest = 1;
        CloseOverlay(window);
      }
      break;
    case OverlayModeHelp:
      PressModeHelp(window, p);
      break;
    default:
      break;
  }
}

void HandleOverlayStylusUp(HWND window, std::int32_t x, std::int32_t y) {
  if (overlay != OverlayModeHelp) return;
  const Point p = DesignPoint(x, y, false);
  const HotArea& ok = ModeHelpOkButtonArea;
  // The area is stored as edges, so its width and height are worked out here for the call.
  ReleaseModeHelpOkButton(window, p.x, p.y, ok.left, ok.top, ok.right - ok.left,
                          ok.bottom - ok.top);
}
