// The main of the tests over the game's own library: before every case the
// game's program-wide records get back the values they had when the
// process started, so a case sees the program as a fresh process does,
// whether it runs alone (as CTest runs it), after others or shuffled.
//
// check_program_records.cmake (a test) finds any record of the library
// missing here, and names the few left out on purpose.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/hi_scores.h"
#include "game/requests.h"
#include "gamescreen/board.h"
#include "gamescreen/game_screen.h"
#include "gamescreen/surfaces.h"
#include "platform/settings.h"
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
#include "tests/support/fresh_program.h"
#include "ui/boxes.h"
#include "ui/language_list.h"
#include "ui/name_entry.h"

namespace {

class InitialRecords {
 public:
  InitialRecords() {
    Keep(gameVariables, play, hiScoresEasy, hiScoresHard, hiScoresPanic, hiScoresHeat,
         hiScoresChroma);
    Keep(screen, screenInitialised, overlay, overlayOnlyRepaint, modal, modalOnlyRepaint);
    Keep(appInstance, windowInactive, keyDownLatch);
    Keep(layoutMode, scaleX, scaleY, centreOffsetX, centreOffsetY, screenWidth, screenHeight,
         barHeight);
    Keep(canvasShiftX, canvasShiftY, iconAnchorX, iconAnchorY, screenShiftX, screenShiftY);
    Keep(blinkCellLeft, blinkCellNumber, blinkCellTop, cellIndex, cellLeft, cellTop, cursorLeft,
         cursorTop);
    Keep(chromeRepaintRequest, soundIconDirty);
    Keep(fieldSurface, tileSurface, topStripSurface, leftStripSurface, splatSurface, cellSurface,
         wordStripSurface, reserveTubeSurface, scoreBoxSurface, timeBoxSurface, scorePanelBitmap,
         offscreenReady);
    Keep(ballBitmaps, ballStep, fallStep, intakeSoundTier, intakeSoundSide, textTable);
    Keep(lastStoreFailed, lastLoadFailed);
    Keep(ruleRequests);
    Keep(boxButtonPressed, boxText, boxX, boxY, pendingConfirm);
    Keep(languageList, keyboardX, keyboardY, nameSelected, symbolsPage);
    Keep(helpMode, helpOkPressed, helpPage, helpShown, keyCursor, nameBoxX, nameBoxY, nameBuffer,
         nameLength, okPressed, overlayHeight, overlayStep, shiftOn, shownScoreMode);
  }

  void Restore() const {
    for (const auto& restore : restorers_) restore();
  }

 private:
  template <class... Record>
  void Keep(Record&... records) {
    (KeepOne(records), ...);
  }

  template <class Record>
  void KeepOne(Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    auto initial = std::make_shared<std::array<std::byte, sizeof(Record)>>();
    std::memcpy(initial->data(), &record, sizeof(Record));
    restorers_.push_back(
        [&record, initial] { std::memcpy(&record, initial->data(), sizeof(Record)); });
  }

  std::vector<std::function<void()>> restorers_;
};

const InitialRecords* initialRecords = nullptr;

class FreshRecordsForEveryCase : public testing::EmptyTestEventListener {
 public:
  FreshRecordsForEveryCase() { initialRecords = &initial_; }
  void OnTestStart(const testing::TestInfo&) override { initial_.Restore(); }

 private:
  InitialRecords initial_;  // taken before the first case runs
};

}  // namespace

void swirly::test::ReturnToProcessStart() { initialRecords->Restore(); }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRecordsForEveryCase);
  return RUN_ALL_TESTS();
}
