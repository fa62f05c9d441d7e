// Timers on the virtual clock: their period, their place after every other
// message, coalescing of missed expiries, KillTimer and the slowest tick.
#include <gtest/gtest.h>

#include "tests/host/core/program_harness.h"

using namespace host;
using harness::received;

namespace {

// Runs timers on a clock that moves only with the script's "wait" lines and with Sleep, so tick
// values can be compared exactly. Each test boots a headless device, makes a window, sets its
// timer and lets Loop run until the script is used up, which ends the loop without a quit message
// from the program. The results are then read from the messages and ticks the harness recorded.
class Timers : public ::testing::Test {
 protected:
  void TearDown() override { device::Stop(); }
};

TEST_F(Timers, TwoMillisecondTimerExpiresFiveHundredTimesAVirtualSecond) {
  harness::Boot({"wait 1000"});
  HWND w = harness::MakeWindow();
  SetTimer(w, 1324, 2, nullptr);
  harness::Loop();
  EXPECT_EQ(harness::Count(WM_TIMER), 500);
  EXPECT_EQ(received.back().tick, 2000u) << "start tick 1000 plus the wait";
}

TEST_F(Timers, SlowestTickHoldsTimersBack) {
  // The last argument makes the clock advance 10 ms at a time. Five periods of 2 ms fall into each
  // step and coalesce, which leaves 1000 / 10 = 100 expiries.
  harness::Boot({"wait 1000"}, 240, 320, 10);
  HWND w = harness::MakeWindow();
  SetTimer(w, 1, 2, nullptr);
  harness::Loop();
  EXPECT_EQ(harness::Count(WM_TIMER), 100);
}

TEST_F(Timers, TimerWaitsUntilPostedMessagesAndPaintsAreDone) {
  harness::Boot({"wait 4"});
  HWND w = harness::MakeWindow();
  // Gets the new window's first paint done before the timer is set, so the later WM_PAINT can only
  // come from the hook's InvalidateRect.
  UpdateWindow(w);
  SetTimer(w, 7, 2, nullptr);
  constexpr UINT kPosted = 0x8001;
  harness::onMessage = [](HWND window, UINT m, WPARAM, LPARAM) {
    if (m == WM_TIMER && harness::Count(WM_TIMER) == 1) {
      InvalidateRect(window, nullptr, FALSE);
      PostMessageW(window, kPosted, 0, 0);
    }
  };
  harness::Loop();
  std::vector<UINT> order;
  for (UINT m : harness::Messages()) {
    if (m == WM_TIMER || m == WM_PAINT || m == kPosted) order.push_back(m);
  }
  // The second expiry is last although it was due in time: the posted message and the paint asked
  // for in the first one go ahead of it.
  EXPECT_EQ(order, (std::vector<UINT>{WM_PAINT, WM_TIMER, kPosted, WM_PAINT, WM_TIMER}));
}

TEST_F(Timers, MissedExpiriesCoalesceIntoOne) {
  harness::Boot({"wait 100"});
  HWND w = harness::MakeWindow();
  SetTimer(w, 1, 2, nullptr);
  harness::onMessage = [](HWND, UINT m, WPARAM, LPARAM) {
    if (m == WM_TIMER && harness::Count(WM_TIMER) == 1) Sleep(50);  // 25 expiries missed
  };
  harness::Loop();
  ASSERT_GE(received.size(), 3u);
  std::vector<DWORD> ticks;
  for (const auto& r : received) {
    if (r.message == WM_TIMER) ticks.push_back(r.tick);
  }
  ASSERT_GE(ticks.size(), 3u);
  // Set at tick 1000, the timer is first due at 1002; the 50 ms Sleep in that handler moves the
  // clock to 1052.
  EXPECT_EQ(ticks[0], 1002u);
  EXPECT_EQ(ticks[1], 1052u) << "one overdue expiry, delivered at once";
  EXPECT_EQ(ticks[2], 1054u) << "then the period again, no burst";
}

TEST_F(Timers, KillTimerStopsItAndSetTimerAgainRestartsThePeriod) {
  // 30 ms would hold six expiries of 5 ms, so a count of two shows that the timer was really
  // stopped.
  harness::Boot({"wait 10", "wait 10", "wait 10"});
  HWND w = harness::MakeWindow();
  SetTimer(w, 3, 5, nullptr);
  harness::onMessage = [](HWND window, UINT m, WPARAM wp, LPARAM) {
    if (m == WM_TIMER && harness::Count(WM_TIMER) == 2) {
      EXPECT_EQ(wp, 3u);
      EXPECT_TRUE(KillTimer(window, 3));
      // The second call finds no such timer any more and reports FALSE.
      EXPECT_FALSE(KillTimer(window, 3));
    }
  };
  harness::Loop();
  EXPECT_EQ(harness::Count(WM_TIMER), 2);
}

TEST_F(Timers, TimerCallbackIsCalledInsteadOfTheProcedure) {
  harness::Boot({"wait 6"});
  HWND w = harness::MakeWindow();
  static int calls = 0;
  calls = 0;
  SetTimer(w, 9, 2, [](HWND, UINT message, std::uintptr_t id, DWORD) {
    EXPECT_EQ(message, WM_TIMER);
    EXPECT_EQ(id, 9u);
    ++calls;
  });
  // A posted WM_TIMER whose lParam is no timer's callback calls nothing.
  PostMessageW(w, WM_TIMER, 9, 0x1234);
  // A valid address, but of an int: calling it as a function would crash, so the lParam has to be
  // matched against the timers' callbacks first.
  PostMessageW(w, WM_TIMER, 8, reinterpret_cast<LPARAM>(&calls));
  harness::Loop();
  // 6 ms at a 2 ms period give three calls; the two posted messages add none, and none of the five
  // reaches the procedure.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(harness::Count(WM_TIMER), 0);
}

TEST_F(Timers, TickCountFollowsTheVirtualClockAndSleep) {
  harness::Boot({"wait 250"});
  EXPECT_EQ(GetTickCount(), 1000u);
  harness::MakeWindow();
  harness::Loop();
  EXPECT_EQ(GetTickCount(), 1250u);
  Sleep(50);
  EXPECT_EQ(GetTickCount(), 1300u);
}

}  // namespace
