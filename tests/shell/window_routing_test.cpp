/*
 * Drives the running program through window messages and device commands and checks how its main
 * window changes the shared global records. Tests put the program in a state by writing those
 * globals directly, send a key, paint, turn or activation, then read the globals back. Whether the
 * game timer runs is judged by a countdown that its ticks move.
 */
#include <gtest/gtest.h>

#include "host/entry.h"
#include "host/window.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/main_window_state.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "shell/paint_window.h"
#include "tests/support/device_fixture.h"
#include "tests/support/game_program.h"
#include "tests/support/set_up_program.h"
#include "ui/language_list.h"

using namespace host;

namespace {

using swirly::test::Device;

using swirly::test::GameWindow;

TEST(WindowRouting, AKeyIsPassedOnOnceUntilAnyKeyUp) {
  Device device(WinMain, 240, 320);
  HWND window = GameWindow();
  ASSERT_NE(window, nullptr);
  SendMessageW(window, WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(keyDownLatch, 1);
  SendMessageW(window, WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(keyDownLatch, 1) << "an auto-repeated key-down is not passed on";
  // Return was not the key held down, which shows that the latch does not remember which key set
  // it.
  SendMessageW(window, WM_KEYUP, VK_RETURN, 0);
  EXPECT_EQ(keyDownLatch, 0) << "a key-up of any key releases the latch";
}

TEST(WindowRouting, TurningTheDeviceReplacesTheNameKeyboard) {
  // A turn of this size gives 400 x 240, where the centring offset adds to the keyboard's own
  // position.
  Device device(WinMain, 240, 400);
  screen = ScreenNameEntry;
  screenInitialised = 1;
  okPressed = 1;
  device.Run("turn");
  EXPECT_EQ(layoutMode, Landscape320x240);
  EXPECT_EQ(nameBoxX, 80) << "40 for the landscape layout, 40 for the centring";
  EXPECT_EQ(nameBoxY, 0);
  // Both cleared, so the screen is set up again for the new layout and an OK pressed in the old
  // one does not carry over.
  EXPECT_EQ(screenInitialised, 0);
  EXPECT_EQ(okPressed, 0);
}

TEST(WindowRouting, ActivationAndSizeChangesCloseTheLanguageList) {
  Device device(WinMain, 480, 640);
  for (const char* change : {"activate", "turn"}) {
    // Set again for each change, because the first one has already closed the list.
    languageList.open = 1;
    modal = ModalLanguageList;
    overlay = OverlayAbout;
    overlayOnlyRepaint = 1;
    device.Run(change);
    EXPECT_EQ(languageList.open, 0) << change;
    EXPECT_EQ(modal, ModalNone) << change;
    EXPECT_EQ(overlayOnlyRepaint, 0) << change;
  }
}

TEST(WindowRouting, TheRepaintOnlyFlagsAreClearedByThePaintThatHonoursThem) {
  Device device(WinMain, 240, 320);
  HWND window = GameWindow();
  struct Case {
    std::int32_t modal, overlay, overlayOnly, modalOnly;
    std::int32_t overlayOnlyAfter, modalOnlyAfter;
    const char* reason;
  };
  // The first four numbers are the state before the paint, the last two the flags expected after
  // it.
  const Case cases[] = {
      {ModalNone, OverlayNone, 1, 0, 0, 0, "an overlay-only paint with no overlay clears it"},
      {ModalOkBox, OverlayNone, 0, 1, 0, 0, "a box-only paint clears its flag"},
      {ModalOkBox, OverlayModeHelp, 1, 1, 1, 0, "a box-only paint leaves the overlay flag"},
      {ModalNameKeyboard, OverlayNone, 1, 0, 1, 0, "the name keyboard neither reads nor clears it"},
      {ModalYesNoBox, OverlayModeHelp, 1, 0, 0, 0, "screen, panel and box: both cleared"},
  };
  for (const Case& c : cases) {
    modal = c.modal;
    overlay = c.overlay;
    overlayOnlyRepaint = c.overlayOnly;
    modalOnlyRepaint = c.modalOnly;
    // UpdateWindow paints at once, but only if something is invalid, so the invalidation has to
    // come first.
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    EXPECT_EQ(overlayOnlyRepaint, c.overlayOnlyAfter) << c.reason;
    EXPECT_EQ(modalOnlyRepaint, c.modalOnlyAfter) << c.reason;
  }
  // The last case leaves a box and a panel set in globals that outlive the loop.
  modal = ModalNone;
  overlay = OverlayNone;
}

TEST(WindowRouting, ClosingTheWindowKeepsTheSessionsValues) {
  Device device(WinMain, 240, 320);
  gameVariables.settingsInitialised = 1;
  gameVariables.soundVolume = 42;
  device.Run("close");
  EXPECT_EQ(device.End(), 0);
  const std::string text = device.RegistryText();
  // The value is stored as raw little-endian bytes, so a leading 1 appears as 01,00.
  EXPECT_NE(text.find("\"GameVariables\"=hex:01,00,"), std::string::npos) << text;
}

// A set-up program in the middle of an EASY game; the first paint starts it.
swirly::test::BootOptions RunningGame() {
  GameVariables saved = swirly::test::SetUpProgram();
  saved.gameMode = GameEasy;
  saved.paintColour = BallRed;
  saved.paintReserve = 60;
  return swirly::test::BootOn(saved);
}

// The difficulty countdown moves on every Running tick and nothing else
// touches it: it tells whether the game's timer runs.
bool TicksRunDuring(Device& device, std::uint32_t ms) {
  const std::int32_t before = play.difficultyTickCountdown;
  device.Wait(ms);
  // Tests for any difference rather than a decrease, so a countdown that has reloaded still counts
  // as running.
  return play.difficultyTickCountdown != before;
}

TEST(WindowRouting, SwitchingAwayPausesARunningGameAndSwitchingBackResumesIt) {
  Device device(RunningGame());
  ASSERT_EQ(play.gamePhase, GameRunning);
  // Without this check, a game whose timer had never started would pass the paused check below.
  ASSERT_TRUE(TicksRunDuring(device, 100));
  device.Run("deactivate");
  EXPECT_EQ(windowInactive, 1);
  EXPECT_FALSE(TicksRunDuring(device, 100)) << "the timer stopped";
  device.Run("activate");
  EXPECT_EQ(windowInactive, 0);
  EXPECT_TRUE(TicksRunDuring(device, 100)) << "the timer restarted";
}

TEST(WindowRouting, SwitchingAwayLeavesTheTimerOfAnOpenBoxAlone) {
  Device device(RunningGame());
  ASSERT_EQ(play.gamePhase, GameRunning);
  HWND window = GameWindow();
  KillTimer(window, MainTimerId);  // as opening the box does
  // Set before the deactivation, so both window messages see an open box.
  modal = ModalYesNoBox;
  device.Run("deactivate");
  device.Run("activate");
  EXPECT_FALSE(TicksRunDuring(device, 100)) << "whoever closes the box restarts it";
  modal = ModalNone;
}

TEST(WindowRouting, AFirstActivationStartsNothing) {
  Device device(RunningGame());
  HWND window = GameWindow();
  // Stopped by hand, so ticks after the activation could only come from a timer that the
  // activation started.
  KillTimer(window, MainTimerId);
  device.Run("activate");
  EXPECT_FALSE(TicksRunDuring(device, 100)) << "no deactivation came before it";
}

}  // namespace
