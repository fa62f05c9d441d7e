/*
 * Edits the player's name from presses on the on-screen keys, draws its panel and hands the
 * finished name to the score table. PressNameKey changes `nameBuffer`, `nameLength`, `shiftOn` or
 * `symbolsPage` and marks the area affected for repainting; PaintNameEntryKeyboard then draws the
 * panel from that shared state. The painter also sets `keyboardX` and `keyboardY`, which the
 * keyboard's repaint areas use, so it has to run before the first key press. The backdrop goes
 * under the panel, and FinishNameEntry ends the entry.
 */
#include "ui/name_entry.h"

#include "game/hi_scores.h"
#include "game/new_game.h"
#include "host/gdi.h"
#include "host/window.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "ui/actions.h"
#include "ui/painters.h"

using namespace host;

std::uint8_t nameSelected = 0;
std::int32_t symbolsPage = 0;
std::int32_t keyboardX = 0;
std::int32_t keyboardY = 0;

namespace {

constexpr std::int32_t kPanelSize = 240;  // design units
constexpr std::int32_t kHeaderHeight = KeyboardTop;
// With the 78 units of the header this makes up the panel's height: 78 + 162 = 240.
constexpr std::int32_t kKeyboardHeight = 162;

void RepaintName(HWND window) {
  // The strip reaches past the text box (18..220) on both sides; repainting it brings back the
  // header picture, which wipes the old characters.
  InvalidateDesignRect(window, nameBoxX + 8, nameBoxY + 45, nameBoxX + 232, nameBoxY + 73);
}

void RepaintShiftKey(HWND window) {
  InvalidateDesignRect(window, keyboardX + ShiftKeyDownPlace.x, keyboardY + ShiftKeyDownPlace.y,
                       keyboardX + ShiftKeyDownPlace.x + 33, keyboardY + ShiftKeyDownPlace.y + 37);
}

void RepaintKeyboard(HWND window) {
  InvalidateDesignRect(window, keyboardX, keyboardY, keyboardX + kPanelSize,
                       keyboardY + kKeyboardHeight);
}

bool IsLetter(char16_t c) { return c >= u'a' && c <= u'z'; }

void TypeCharacter(HWND window, char16_t character) {
  // At length 9 the last character goes to index 9 and the NUL to index 10, so `nameBuffer` needs
  // HiScoreNameMax + 1 units.
  if (nameLength >= 0 && nameLength < HiScoreNameMax) {
    const bool capital = shiftOn == 1 && IsLetter(character);
    nameBuffer[nameLength] = capital ? static_cast<char16_t>(character - u'a' + u'A') : character;
    ++nameLength;
    nameBuffer[nameLength] = u'\0';
    // Shift lasts for one letter or space; a digit or symbol leaves it on, so typing "1a" with
    // Shift on gives "1A".
    if (shiftOn == 1 && (IsLetter(character) || character == u' ')) {
      shiftOn = 0;
      RepaintShiftKey(window);
    }
  }
  RepaintName(window);
}

void DeleteCharacter(HWND window) {
  // The upper test also keeps the write below inside the buffer when the length is out of range.
  if (nameLength <= 0 || nameLength > HiScoreNameMax) return;
  --nameLength;
  nameBuffer[nameLength] = u'\0';
  if (nameLength == 0) {
    shiftOn = 1;
    RepaintShiftKey(window);
  }
  RepaintName(window);
}

}  // namespace

void PressNameKey(HWND window, const NameKey& key) {
  switch (key.kind) {
    case CharacterKey:
      TypeCharacter(window, key.character);
      break;
    case ShiftKey:
      // The painter hides the pressed Shift picture on the symbols page, so a toggle there would
      // go unseen.
      if (symbolsPage != 0) break;
      shiftOn = shiftOn == 1 ? 0 : 1;
      RepaintShiftKey(window);
      break;
    case BackspaceKey:
      DeleteCharacter(window);
      break;
    case PageSwitchKey:
      symbolsPage = symbolsPage == 0 ? 1 : 0;
      RepaintKeyboard(window);
      break;
    default:
      break;
  }
}

void FinishNameEntry(HWND window) {
  // Comes before the reset, while the score is still that of the finished game.
  InsertHiScore(nameBuffer, gameVariables.score, true, shownScoreMode);
  screen = ScreenHiScores;
  screenInitialised = 0;
  gameVariables.gameMode = GameNone;
  ResetGameState();
  // Set after ResetGameState, so that this phase stands whatever the reset leaves.
  play.gamePhase = GameFinished;
  gameVariables.reserved3 = 0;
  modal = ModalNone;
  RepaintWindow(window);
}

void PaintNameEntryKeyboard(HDC screenDC) {
  keyboardX = nameBoxX;
  keyboardY = nameBoxY + kHeaderHeight;
  BlitBitmap(screenDC, nameSelected == 1 ? nameHeaderSelectedBitmap : nameHeaderBitmap, kPanelSize,
             kHeaderHeight, nameBoxX, nameBoxY);
  BlitBitmap(screenDC, symbolsPage == 1 ? keyboardSymbolsBitmap : keyboardLettersBitmap, kPanelSize,
             kKeyboardHeight, keyboardX, keyboardY);
  if (shiftOn == 1 && symbolsPage != 1) {
    BlitBitmap(screenDC, shiftKeyDownBitmap, 33, 37, keyboardX + ShiftKeyDownPlace.x,
               keyboardY + ShiftKeyDownPlace.y);
  }
  // The name may only be read up to its tenth unit.
  char16_t name[HiScoreNameMax + 1];
  const std::int32_t length =
      nameLength < 0 ? 0 : (nameLength > HiScoreNameMax ? HiScoreNameMax : nameLength);
  for (std::int32_t i = 0; i < length; ++i) name[i] = nameBuffer[i];
  name[length] = u'\0';
  HGDIOBJ previous = SelectObject(screenDC, hiScoreFont);
  if (nameSelected == 1) {
    DrawTextBox(screenDC, name, White, Black, nameBoxX + 18, nameBoxY + 45, nameBoxX + 220,
                nameBoxY + 73, false, DT_LEFT);
  } else {
    DrawTextBox(screenDC, name, Colour{255, 0, 0}, Black, nameBoxX + 18, nameBoxY + 45,
                nameBoxX + 220, nameBoxY + 73, true, DT_LEFT);
  }
  SelectObject(screenDC, previous);
}

namespace {

// A black band of the backdrop. A fill leaves its right column and bottom
// row unpainted (the null pen), so the band is filled one unit larger; what
// that reaches of the panel, the keyboard painted next covers again.
void BlackBand(HDC screenDC, std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom) {
  FillColourRect(screenDC, Black, left, top, right + 1, bottom + 1);
}

}  // namespace

// Blacks out the screen around the 240 x 240 panel; painted under the
// keyboard on every paint of the name entry.
void PaintNameEntryBackdrop(HWND, HDC screenDC) {
  // The same two offset pairs move the panel in PlaceNameKeyboard; the bands have to match its
  // place.
  const bool tall = centreOffsetX == 0 && centreOffsetY == 40;
  const bool wide = centreOffsetX == 40 && centreOffsetY == 0;
  switch (DesignFieldOf(layoutMode)) {
    case Field240x320:
      if (tall) {
        // The panel stands at y = 40 + 40 = 80 and ends at 320 of 400.
        BlackBand(screenDC, 0, 0, 240, 80);
        BlackBand(screenDC, 0, 320, 240, 400);
      } else {
        BlackBand(screenDC, 0, 0, 240, 40);
        BlackBand(screenDC, 0, 280, 240, 320);
      }
      break;
    case Field320x240:
      if (wide) {
        BlackBand(screenDC, 0, 0, 80, 240);
        BlackBand(screenDC, 320, 0, 400, 240);
      } else {
        BlackBand(screenDC, 0, 0, 40, 240);
        BlackBand(screenDC, 280, 0, 320, 240);
      }
      break;
    case Field320x320:
      // The panel covers 40..280 both ways; the four bands overlap in the corners.
      BlackBand(screenDC, 0, 0, 320, 40);
      BlackBand(screenDC, 0, 280, 320, 320);
      BlackBand(screenDC, 0, 0, 40, 320);
      BlackBand(screenDC, 280, 0, 320, 320);
      break;
    // Field240x240 comes here: the panel fills it and leaves nothing to black out.
    default:
      break;
  }
}
