/*
 * Turns key presses into cursor moves, screen changes and game starts. `HandleKeyDown` and
 * `HandleOverlayKey` drop the key unless the key setting is on and no modal layer is open, then
 * pick the response by `screen` or `overlay`. The per-screen handlers translate key codes into
 * actions, which `MoveMenuCursorByKey` and `MoveBoardCursorByKey` carry out. Both cursors live in
 * `keyCursor`, so a value outside the reader's own range counts as no cursor. A menu move
 * invalidates the dots it touches, while a board move only sets `play.cursorMoved`.
 */
#include "ui/key_input.h"

#include <array>
#include <cstddef>

#include "game/mode_start.h"
#include "game/paint_action.h"
#include "host/window.h"
#include "platform/draw.h"
#include "platform/sound_effects.h"
#include "records/game_screen_layout.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/ui_state.h"
#include "store/stored_values.h"
#include "ui/actions.h"

using namespace host;

namespace {

enum MenuItem : std::int32_t {
  MenuNone = 0,
  MenuOptions = 1,
  MenuHiScores = 2,
  MenuEasy = 3,
  MenuChroma = 7
};

// The area each focus dot is repainted through, by MenuItem 1..7 at index
// item - 1, for the 240 x 320 page: it covers the dot's place on both
// picture scales.
struct DotRect {
  std::int32_t left, top, right, bottom;
};
constexpr std::array<DotRect, 7> kFocusDotRects{{
    {11, 266, 21, 276},
    {11, 293, 21, 303},
    {133, 178, 146, 188},
    {133, 207, 145, 217},
    {133, 236, 144, 246},
    {133, 265, 143, 275},
    {133, 294, 143, 304},
}};

bool IsMenuItem(std::int32_t item) { return item >= MenuOptions && item <= MenuChroma; }

// `item` must be 1..7, as it indexes the table unchecked. The page shift is added across but
// subtracted down, just as `DrawFocusDot` places the dot: with a shift of 40 and 80, item 3's area
// (133, 178)-(146, 188) becomes (173, 98)-(186, 108).
void InvalidateFocusDot(HWND window, std::int32_t item) {
  const DotRect& r = kFocusDotRects[static_cast<std::size_t>(item - 1)];
  InvalidateDesignRect(window, screenShiftX + r.left, r.top - screenShiftY, screenShiftX + r.right,
                       r.bottom - screenShiftY);
}

void MoveMenuCursorTo(HWND window, std::int32_t item) {
  const std::int32_t previous = keyCursor;
  keyCursor = item;
  // A previous value outside 1..7 has no dot to erase, and 0 would index far outside the table.
  if (IsMenuItem(previous)) InvalidateFocusDot(window, previous);
  InvalidateFocusDot(window, item);
}

// MessageBoxW returns only once the player has answered, and anything but Yes leaves the game
// running. The values are saved before the quit message is posted, while the message loop still
// runs.
void AskToExit(HWND window) {
  const int answer = MessageBoxW(window, u"Do you want to exit the game?", u"Exit the Game?",
                                 MB_YESNO | MB_ICONEXCLAMATION);
  if (answer != IDYES) return;
  SaveRegistryValues();
  PostQuitMessage(0);
}

void StepScoreTab(HWND window, std::int32_t step) {
  const std::int32_t mode = shownScoreMode;
  if (mode >= GameEasy && mode <= GameChroma) {
    // Adding 5 keeps the remainder from going negative: EASY (1) with step -1 gives (0 - 1 + 5) %
    // 5 + 1 = 5, and CHROMA (5) with step 1 gives 10 % 5 + 1 = 1.
    shownScoreMode = (mode - 1 + step + 5) % 5 + 1;  // CHROMA and EASY are neighbours
  }
  RepaintWindow(window);
}

void KeyOnMainMenu(HWND window, std::int32_t key) {
  if (key == static_cast<std::int32_t>(VK_UP) || key == static_cast<std::int32_t>(VK_LEFT)) {
    MoveMenuCursorByKey(window, CursorPrevious);
  } else if (key == static_cast<std::int32_t>(VK_DOWN) ||
             key == static_cast<std::int32_t>(VK_RIGHT)) {
    MoveMenuCursorByKey(window, CursorNext);
  } else if (key == static_cast<std::int32_t>(VK_RETURN)) {
    MoveMenuCursorByKey(window, CursorAct);
  } else if (key == static_cast<std::int32_t>(VK_ESCAPE)) {
    AskToExit(window);
  }
}

void KeyOnGameScreen(HWND window, std::int32_t key) {
  struct Binding {
    WPARAM key;
    std::int32_t action;
  };
  constexpr Binding kBindings[] = {{VK_UP, CursorPrevious},
                                   {VK_DOWN, CursorNext},
                                   {VK_LEFT, CursorLeft},
                                   {VK_RIGHT, CursorRight},
                                   {VK_RETURN, CursorAct}};
  // The key codes differ, so at most one binding matches and one press makes one move.
  for (const Binding& b : kBindings) {
    if (key == static_cast<std::int32_t>(b.key)) MoveBoardCursorByKey(window, b.action);
  }
}

void KeyOnHiScores(HWND window, std::int32_t key) {
  if (key == static_cast<std::int32_t>(VK_LEFT) || key == static_cast<std::int32_t>(VK_UP)) {
    StepScoreTab(window, -1);
  } else if (key == static_cast<std::int32_t>(VK_RIGHT) ||
             key == static_cast<std::int32_t>(VK_DOWN)) {
    StepScoreTab(window, 1);
  } else if (key == static_cast<std::int32_t>(VK_RETURN)) {
    ShowFreshScreen(window, ScreenMainMenu);
    gameVariables.gameMode = 0;
  }
}

}  // namespace

void HandleKeyDown(std::int32_t key, HWND window) {
  if (gameVariables.useKeys != 1 || modal != ModalNone) return;
  switch (screen) {
    case ScreenMainMenu:
      KeyOnMainMenu(window, key);
      break;
    case ScreenGame:
      KeyOnGameScreen(window, key);
      break;
    case ScreenHiScores:
      KeyOnHiScores(window, key);
      break;
    case ScreenSettings:
      if (key == static_cast<std::int32_t>(VK_RETURN)) {
        ApplySettingsVolume();
        LeaveSettings(window);
      }
      break;
    default:
      break;
  }
}

void HandleOverlayKey(std::int32_t key, HWND window) {
  if (gameVariables.useKeys != 1 || modal != ModalNone ||
      key != static_cast<std::int32_t>(VK_RETURN)) {
    return;
  }
  switch (overlay) {
    case OverlayAbout:
      screen = ScreenMainMenu;
      CloseOverlay(window);
      break;
    case OverlayScoreExport:
      CloseOverlay(window);
      break;
    case OverlayModeHelp:
      StartGameFromHelp(window);
      RepaintWindow(window);
      break;
    default:
      // The colour wheel closes only by its close box.
      break;
  }
}

void MoveMenuCursorByKey(HWND window, std::int32_t action) {
  // Any value but an item counts as no cursor (NoBoardCursor is the board's).
  const std::int32_t item = keyCursor;
  // Without a cursor, an arrow or Return only puts it on the first item, so Return acts on nothing
  // until an item has been marked.
  const bool none = !IsMenuItem(item);
  switch (action) {
    case CursorPrevious:
    case CursorLeft:
      if (none) {
        MoveMenuCursorTo(window, MenuOptions);
      } else if (item > MenuOptions) {
        MoveMenuCursorTo(window, item - 1);
      }
      break;
    case CursorNext:
    case CursorRight:
      if (none) {
        MoveMenuCursorTo(window, MenuOptions);
      } else if (item < MenuChroma) {
        MoveMenuCursorTo(window, item + 1);
      }
      break;
    case CursorAct:
      if (none) {
        MoveMenuCursorTo(window, MenuOptions);
      } else if (item == MenuOptions) {
        ShowFreshScreen(window, ScreenSettings);
      } else if (item == MenuHiScores) {
        ShowFreshScreen(window, ScreenHiScores);
      } else {
        // Items 3..7 are the modes in the same order: MenuEasy gives GameEasy, and MenuChroma
        // gives 7 - 3 + 1 = 5, GameChroma.
        ChooseGameMode(window, item - MenuEasy + GameEasy);
      }
      break;
    default:
      break;
  }
}

void MoveBoardCursorByKey(HWND, std::int32_t action) {
  const std::int32_t cell = keyCursor;
  if (action == CursorAct) {
    // The paint action ignores cells outside the board, the absent cursor too.
    if (play.gamePhase != GameOver) ApplyPaintToCell(cell);
    return;
  }
  // Tested before the absent cursor is handled, so that an unknown action does not place it. The
  // test relies on the four moves having the values 1..4 in a row.
  if (action < CursorPrevious || action > CursorRight) return;
  if (cell < 0 || cell >= BoardCells) {
    // Cell 15 is row 2, column 3. The press that places the cursor does not also move it.
    keyCursor = 15;
    play.cursorMoved = 1;
    return;
  }
  // Cells are numbered along rows of six: from 15 the moves lead to 9, 21, 14 and 16. The column
  // tests keep Right on cell 17 from running on to 18, the start of the next row.
  const std::int32_t row = cell / 6;
  const std::int32_t column = cell % 6;
  std::int32_t next = cell;
  if (action == CursorPrevious && row > 0) next = cell - 6;
  if (action == CursorNext && row < 5) next = cell + 6;
  if (action == CursorLeft && column > 0) next = cell - 1;
  if (action == CursorRight && column < 5) next = cell + 1;
  // A move against the board's edge leaves `cursorMoved` as it was.
  if (next == cell) return;
  keyCursor = next;
  play.cursorMoved = 1;
}
