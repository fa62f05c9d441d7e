// What a pass draws reaches the screen, and what it removes leaves it, also
// on a quiet board (full, nothing fed or falling), where only the tick's own
// requests repaint: the level-up banner, the word bonus banner, a pipe
// intake, a splat cut short by the end of the game and the name entry that
// follows it; and a repaint of the game screen's chrome brings back every
// widget it covers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/paint_action.h"
#include "gamescreen/surfaces.h"
#include "host/gdi.h"
#include "host/types.h"
#include "host/window.h"
#include "records/game_screen_layout.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "tests/animation/play_fixture.h"
#include "tests/support/game_program.h"

namespace {

using anim_test::BootResumed;
using anim_test::SavedGame;
using anim_test::Tick;
using host::COLORREF;
using swirly::test::Device;

using Pixels = std::vector<COLORREF>;

// A rectangle of the board in design units: as the screen shows it, and as
// the board surface holds it (device pixels, row by row).
struct BoardRect {
  int x, y, width, height;
};

constexpr BoardRect WholeBoard{0, 0, 216, 216};
constexpr BoardRect BannerPlace{33, 90, 150, 30};

// A rectangle of the screen in design units, as the painters place it (the
// centring offsets added).
Pixels OnScreenAt(const Device& device, int x, int y, int width, int height) {
  const int f = DeviceFactor();
  const int left = (centreOffsetX + x) * f;
  const int top = (centreOffsetY + y) * f;
  Pixels pixels;
  for (int py = top; py < top + height * f; ++py) {
    for (int px = left; px < left + width * f; ++px) pixels.push_back(device.Pixel(px, py));
  }
  return pixels;
}

Pixels OnScreen(const Device& device, BoardRect r) {
  return OnScreenAt(device, screenShiftX + r.x, screenShiftY + r.y, r.width, r.height);
}

Pixels InSurface(BoardRect r, host::HDC surface = fieldSurface.dc) {
  const int f = DeviceFactor();
  Pixels pixels;
  for (int y = r.y * f; y < (r.y + r.height) * f; ++y) {
    for (int x = r.x * f; x < (r.x + r.width) * f; ++x) {
      pixels.push_back(host::GetPixel(surface, x, y));
    }
  }
  return pixels;
}

BoardRect Cell(std::int32_t cell) { return {18 + 30 * (cell % 6), 18 + 30 * (cell / 6), 30, 30}; }

// Pixels that differ between two pictures of the same size.
std::size_t Differing(const Pixels& a, const Pixels& b) {
  std::size_t count = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) count += a[i] != b[i];
  return count;
}

// The pixels of a screen rectangle (device pixels) that are not black.
int NotBlack(const Device& device, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) count += device.Pixel(x, y) != host::RGB(0, 0, 0);
  }
  return count;
}

struct ScreenSize {
  const char* name;
  int width, height;
};

void PrintTo(const ScreenSize& size, std::ostream* os) { *os << size.name; }

// One process per case: every boot starts from the program's own state.
class Display : public ::testing::TestWithParam<ScreenSize> {
 protected:
  // A resumed game (EASY unless told) at speed 1 on a quiet board.
  Device& Boot(std::int32_t mode = GameEasy) {
    device_ = BootResumed(SavedGame(mode, 1), GetParam().width, GetParam().height);
    // Past the first 25-tick step, whose passes show the whole board.
    Tick(*device_, 30);
    return *device_;
  }
  // Away from the window and back: the game screen's chrome is repainted.
  void SwitchAwayAndBack() {
    device_->Run("deactivate");
    device_->Run("activate");
  }
  void TearDown() override {
    if (HasFailure() && device_ != nullptr) {
      std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      std::replace(name.begin(), name.end(), '/', '_');
      device_->SaveShot(name);
    }
  }
  std::unique_ptr<Device> device_;
};

INSTANTIATE_TEST_SUITE_P(Sizes, Display,
                         ::testing::Values(ScreenSize{"Small", 240, 320},
                                           ScreenSize{"Double", 480, 640}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_P(Display, TheLevelUpBannerShowsOnAQuietBoardForItsPassesAndIsGoneAfter) {
  Device& device = Boot();
  const Pixels quiet = OnScreen(device, WholeBoard);
  const Pixels quietBanner = OnScreen(device, BannerPlace);
  GameVariables& v = gameVariables;
  v.paintReserve = 76;  // the next gauge step overflows
  play.pendingRefill = 1;
  play.pendingDrain = 0;
  for (int i = 0; i < 30 && play.levelUpPending == 0; ++i) Tick(device);
  ASSERT_EQ(play.levelUpPending, 1);
  // The sequence runs on the tick's own passes, a few every 25 ticks.
  int ticks = 0;
  int shown = 0;
  for (; ticks < 600 && play.levelUpPending == 1; ++ticks) {
    shown += Differing(OnScreen(device, BannerPlace), quietBanner) != 0;
    Tick(device);
  }
  EXPECT_EQ(play.levelUpPending, 0);
  EXPECT_EQ(v.level, 2);
  EXPECT_GT(ticks, 300) << "the sequence keeps the game's pace";
  EXPECT_EQ(shown, ticks) << "the banner stood on the screen from its first tick";
  EXPECT_EQ(Differing(OnScreen(device, WholeBoard), InSurface(WholeBoard)), 0u);
  EXPECT_EQ(Differing(OnScreen(device, WholeBoard), quiet), 0u) << "the banner is gone";
}

TEST_P(Display, TheWordBonusBannerShowsWhenTheWordIsCompleteAndIsGoneAfter) {
  Device& device = Boot();
  GameVariables& v = gameVariables;
  const Pixels quietBanner = OnScreen(device, BannerPlace);
  // Eight letters lit; the ninth comes with the first ball of a run of three
  // in row 4 that its left pipe takes.
  for (std::int32_t p = 1; p <= 8; ++p) v.wordSlots[p] = 1;
  v.wordSlots[9] = 0;
  for (std::int32_t cell : {18, 19, 20}) v.boardColours[cell] = BallOrange;
  v.boardLetters[18] = 7;
  for (int i = 0; i < 200 && play.wordBonusFrame == 0; ++i) Tick(device);
  ASSERT_NE(play.wordBonusFrame, 0);
  EXPECT_NE(Differing(OnScreen(device, BannerPlace), quietBanner), 0u) << "the banner stands";
  EXPECT_EQ(Differing(OnScreen(device, WholeBoard), InSurface(WholeBoard)), 0u);
  for (int i = 0; i < 800 && play.wordBonusFrame != 0; ++i) Tick(device);
  ASSERT_EQ(play.wordBonusFrame, 0);
  EXPECT_EQ(Differing(OnScreen(device, WholeBoard), InSurface(WholeBoard)), 0u)
      << "the banner is gone";
}

TEST_P(Display, AnIntakeOnAQuietBoardIsOnTheScreenAfterEveryTick) {
  Device& device = Boot();
  // Row 4 reads orange, orange, orange from its left pipe: the next run
  // detection hands the run to that pipe.
  for (std::int32_t cell : {18, 19, 20}) gameVariables.boardColours[cell] = BallOrange;
  for (int i = 0; i < 110 && play.leftRuns[3] == 0; ++i) Tick(device);
  ASSERT_EQ(play.leftRuns[3], 3);
  for (int ticks = 1; play.leftRuns[3] != 0 && ticks < 200; ++ticks) {
    Tick(device);
    EXPECT_EQ(Differing(OnScreen(device, WholeBoard), InSurface(WholeBoard)), 0u)
        << "tick " << ticks << " of the run";
  }
  EXPECT_EQ(play.leftRuns[3], 0);
}

TEST_P(Display, ASplatRunningWhenTheGameEndsStopsAndTheBoardTurnsGrey) {
  Device& device = Boot();
  GameVariables& v = gameVariables;
  const std::int32_t painted = 33;  // bottom row, a yellow ball under red paint
  ASSERT_NE(v.boardColours[painted], v.paintColour);
  ApplyPaintToCell(painted);
  swirly::test::RepaintWholeWindow();  // its first frame
  ASSERT_EQ(play.paintAnimStep[painted], 3);
  play.gamePhase = GameOver;  // as an empty gauge ends it
  while (play.gameOverFrame < 15) Tick(device);
  for (std::int32_t cell = 0; cell < 36; ++cell) {
    EXPECT_EQ(v.boardColours[cell], BallBlack) << "cell " << cell;
    EXPECT_EQ(play.paintAnimStep[cell], 0) << "cell " << cell;
  }
  EXPECT_EQ(Differing(OnScreen(device, WholeBoard), InSurface(WholeBoard)), 0u);
  EXPECT_EQ(Differing(OnScreen(device, Cell(painted)), OnScreen(device, Cell(painted + 1))), 0u)
      << "grey like its neighbour";
}

TEST_P(Display, TheNameEntryShowsNothingOfTheGameAroundItsPanelAlsoAfterATurn) {
  Device& device = Boot();
  gameVariables.score = 5000;  // beats the built-in table's fifth entry
  play.gamePhase = GameOver;
  for (int i = 0; i < 200 && screen != ScreenNameEntry; ++i) Tick(device);
  ASSERT_EQ(modal, ModalNameKeyboard);
  const int f = DeviceFactor();
  EXPECT_EQ(NotBlack(device, 0, 0, 240 * f, 40 * f), 0) << "above the panel";
  EXPECT_EQ(NotBlack(device, 0, 280 * f, 240 * f, 320 * f), 0) << "below the panel";

  device.Run("turn");
  ASSERT_EQ(nameBoxX, 40);
  ASSERT_EQ(nameBoxY, 0);
  EXPECT_EQ(NotBlack(device, 0, 0, 40 * f, 240 * f), 0) << "left of the panel";
  EXPECT_EQ(NotBlack(device, 280 * f, 0, 320 * f, 240 * f), 0) << "right of the panel";
  EXPECT_GT(NotBlack(device, 40 * f, 0, 280 * f, 240 * f), 0) << "the panel";
}

}  // namespace

TEST_P(Display, TheDripPotStaysOnTheScreenThroughAChromeRepaint) {
  Device& device = Boot(GameHard);
  const auto pot = [&] {
    return OnScreenAt(device, canvasShiftX + 217, 276 - canvasShiftY, 19, 24);
  };
  int checked = 0;
  for (int trigger = 0; trigger < 16; ++trigger) {
    Tick(device, 25);
    // On these counts the repaint shows the frame the next step draws.
    const std::int32_t count = play.dripFrame;
    if (count == 0 || count == 2 || count == 4 || count == 6) continue;
    const Pixels before = pot();
    SwitchAwayAndBack();
    EXPECT_EQ(Differing(pot(), before), 0u) << "drip counter " << count;
    ++checked;
  }
  EXPECT_GT(checked, 4);
}

TEST_P(Display, TheScoreAndTimeBoxesComeBackWithAChromeRepaint) {
  Device& device = Boot(GamePanic);
  Tick(device, 400);  // the difficulty and clock step have drawn both boxes
  const auto score = [&] {
    return OnScreenAt(device, screenShiftX + 146, screenShiftY + 219, 60, 20);
  };
  const auto clock = [&] {
    return OnScreenAt(device, screenShiftX + 210, screenShiftY + 216, 30, 25);
  };
  const Pixels scoreBefore = score();
  const Pixels clockBefore = clock();
  ASSERT_EQ(Differing(scoreBefore, InSurface({0, 0, 60, 20}, scoreBoxSurface.dc)), 0u);
  SwitchAwayAndBack();
  EXPECT_EQ(Differing(score(), scoreBefore), 0u);
  EXPECT_EQ(Differing(clock(), clockBefore), 0u);

  // After a turn the boxes stand elsewhere, as their surfaces show them.
  device.Run("turn");
  EXPECT_EQ(Differing(score(), InSurface({0, 0, 60, 20}, scoreBoxSurface.dc)), 0u);
  // (Its last row lies below the screen there.)
  EXPECT_EQ(Differing(OnScreenAt(device, screenShiftX + 210, screenShiftY + 216, 30, 24),
                      InSurface({0, 0, 30, 24}, timeBoxSurface.dc)),
            0u);
}

TEST_P(Display, TheScoreBoxComesBackWhileTheColourWheelIsOpen) {
  Device& device = Boot();
  Tick(device, 400);
  const auto score = [&] {
    return OnScreenAt(device, screenShiftX + 146, screenShiftY + 219, 60, 20);
  };
  const Pixels before = score();
  gameVariables.gameMode = GameChroma;
  const int f = DeviceFactor();
  const auto tap = [&](int x, int y) {
    device.Run("tap " + std::to_string((centreOffsetX + x) * f) + " " +
               std::to_string((centreOffsetY + y) * f));
  };
  tap(screenShiftX + 226, screenShiftY + 226);  // the colour wheel button
  ASSERT_EQ(overlay, OverlayColourWheel);
  SwitchAwayAndBack();
  EXPECT_EQ(Differing(score(), before), 0u) << "with the wheel open";
  device.Run("tap " + std::to_string(220 * f) + " " + std::to_string(10 * f));  // its close box
  ASSERT_EQ(overlay, OverlayNone);
  EXPECT_EQ(Differing(score(), before), 0u) << "after the wheel closed";
}

TEST_P(Display, AWordSequenceRunningWhenTheGameEndsLeavesNoBannerOverIt) {
  Device& device = Boot();
  play.wordBonusFrame = 5;  // the light sequence is running
  swirly::test::RepaintWholeWindow();
  play.gamePhase = GameOver;  // as an empty gauge ends it
  while (play.gameOverFrame < 25) Tick(device);
  EXPECT_EQ(play.wordBonusFrame, 0);
  // Every cell is the same grey ball: row 4 below the label, where the
  // banner stood, shows what row 6 shows.
  for (int x = 18; x < 198; x += 30) {
    EXPECT_EQ(Differing(OnScreen(device, {x, 110, 30, 18}), OnScreen(device, {x, 170, 30, 18})), 0u)
        << "the cell at " << x;
  }
}
