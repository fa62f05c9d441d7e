// Stand-ins for the repaints, sounds and drawing the rules ask for
// (game/requests.h). Each records its call.
#include "tests/game/stand_ins.h"

#include "game/hi_scores.h"
#include "game/requests.h"
#include "platform/bitmap_bank.h"
#include "records/game_screen_layout.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/ui_state.h"

namespace game_test {

// Records what the game rules ask of the screen and the sound instead of doing it, and puts the
// shared state back to its start. ResetWorld installs the five recording functions in
// `ruleRequests`, through which the game code reaches them. Each appends its name and arguments to
// `calls`, which tests compare whole or filter with CallsNamed. The two repaint functions then run
// `onRepaint`, so a test can change game state in the middle of a tick.
std::vector<Call> calls;
std::function<void()> onRepaint;

namespace {

void PlayEffect(std::int32_t event) { calls.push_back({"PlayEffect", {event}}); }

void InvalidateDesignRect(host::HWND, std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) {
  // The window is left out of the record, so expectations hold for any handle. Recording comes
  // before the hook, so requests made inside the hook are listed after this one.
  calls.push_back({"InvalidateDesignRect", {left, top, right, bottom}});
  // Calling an empty std::function throws, and ResetWorld leaves this one empty.
  if (onRepaint) onRepaint();
}

void InvalidateTopBand(host::HWND, std::int32_t height) {
  calls.push_back({"InvalidateTopBand", {height}});
  if (onRepaint) onRepaint();
}

void BlitBitmap(host::HDC dc, host::HBITMAP picture, std::int32_t width, std::int32_t height,
                std::int32_t x, std::int32_t y) {
  // Handles are stored as plain integers, so a fake picture handle made from 234 reads back as
  // 234.
  calls.push_back({"BlitBitmap",
                   {reinterpret_cast<std::intptr_t>(dc), reinterpret_cast<std::intptr_t>(picture),
                    width, height, x, y}});
}

void FillColourRect(host::HDC dc, Colour colour, std::int32_t left, std::int32_t top,
                    std::int32_t right, std::int32_t bottom) {
  calls.push_back({"FillColourRect",
                   {reinterpret_cast<std::intptr_t>(dc), colour.red, colour.green, colour.blue,
                    left, top, right, bottom}});
}

}  // namespace

// The test framework finds this by argument-dependent lookup, so it must stay in the namespace of
// Call.
void PrintTo(const Call& call, std::ostream* out) {
  *out << call.name << '(';
  for (std::size_t i = 0; i < call.args.size(); ++i) *out << (i == 0 ? "" : ", ") << call.args[i];
  *out << ')';
}

std::vector<Call> CallsNamed(const std::string& name) {
  std::vector<Call> found;
  for (const Call& call : calls) {
    if (call.name == name) found.push_back(call);
  }
  return found;
}

void ResetWorld() {
  play = PlayState{};
  gameVariables = GameVariables{};
  for (HiScoreTable* table :
       {&hiScoresEasy, &hiScoresHard, &hiScoresPanic, &hiScoresHeat, &hiScoresChroma}) {
    *table = HiScoreTable{};
  }
  screen = ScreenMainMenu;
  screenInitialised = 0;
  overlay = OverlayNone;
  overlayOnlyRepaint = 0;
  modal = ModalNone;
  modalOnlyRepaint = 0;
  screenShiftX = 0;
  // This puts the board 31 down the screen, which the expected board rectangles in the tick tests
  // count on.
  screenShiftY = 31;
  canvasShiftX = 0;
  canvasShiftY = 0;
  shownScoreMode = 1;
  nameLength = 0;
  for (char16_t& unit : nameBuffer) unit = u'\0';
  nameBoxX = nameBoxY = shiftOn = keyCursor = okPressed = 0;
  helpMode = helpPage = helpShown = helpOkPressed = overlayHeight = overlayStep = 0;
  // A distinct fake handle per pipe picture, side x 100 + band x 10 +
  // frame, so a test can read back which one the game screen chose.
  for (std::intptr_t side = 1; side <= 4; ++side) {
    for (std::intptr_t band = 1; band <= 4; ++band) {
      for (std::intptr_t frame = 1; frame <= 6; ++frame) {
        // Side 2, band 3, frame 4 gives 234. The values are mere numbers and must not be
        // dereferenced. Index 0 is not written in any dimension.
        pipeBitmaps[side][band][frame] =
            reinterpret_cast<host::HBITMAP>(side * 100 + band * 10 + frame);
      }
    }
  }
  calls.clear();
  // A hook left by an earlier test would otherwise go on changing the board in later ones.
  onRepaint = nullptr;
  // The table is filled by position, so this order has to match the order of its members.
  ruleRequests = {InvalidateDesignRect, InvalidateTopBand, PlayEffect, BlitBitmap, FillColourRect};
}

}  // namespace game_test
