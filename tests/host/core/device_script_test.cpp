// The headless device's script: input, answers, activation, turning,
// closing, the log and the script's end.
#include <gtest/gtest.h>

#include "tests/host/core/program_harness.h"

using namespace host;
using harness::received;

namespace {

// Feeds short scripts to the headless device and compares what reaches a recording window and the
// device's log. A test boots with its script lines, makes the window and runs the message loop,
// which carries out the lines and returns once a quit is posted, by the script's end or by the
// window's own handler. The received messages and log entries live in the harness, outside the
// fixture, and are read after the loop. TearDown stops the device whether the test passed or not.
class Script : public ::testing::Test {
 protected:
  void TearDown() override { device::Stop(); }
};

// Takes the character as a string because é needs two bytes in UTF-8 and does not fit in one char.
std::string Repeated(std::size_t count, const char* character) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += character;
  return out;
}

// Drops creation and paint messages, which come from the window's own life, so that a test can
// compare just what the script's input lines caused.
std::vector<harness::Received> Input() {
  std::vector<harness::Received> out;
  for (const auto& r : received) {
    if (r.message != WM_PAINT && r.message != WM_CREATE) out.push_back(r);
  }
  return out;
}

TEST_F(Script, StylusAndKeysArriveAsMessagesInDevicePixels) {
  harness::Boot(
      {"tap 10 20", "down 1 2", "move 3 4", "up 5 6", "key return", "key 65", "key escape"});
  harness::MakeWindow();
  EXPECT_EQ(harness::Loop(), 0) << "the script's end quits with 0";
  struct Expected {
    UINT message;
    WPARAM wParam;
    int x, y;
  };
  // A tap makes a press and a release at one point and a key line makes a down and an up, so the
  // seven lines give eleven messages. wParam is 1 while the stylus is down and 0 on release; a
  // numeric key such as 65 arrives unchanged.
  const Expected expected[] = {
      {WM_LBUTTONDOWN, 1, 10, 20},   {WM_LBUTTONUP, 0, 10, 20},  {WM_LBUTTONDOWN, 1, 1, 2},
      {WM_MOUSEMOVE, 1, 3, 4},       {WM_LBUTTONUP, 0, 5, 6},    {WM_KEYDOWN, VK_RETURN, 0, 0},
      {WM_KEYUP, VK_RETURN, 0, 0},   {WM_KEYDOWN, 65, 0, 0},     {WM_KEYUP, 65, 0, 0},
      {WM_KEYDOWN, VK_ESCAPE, 0, 0}, {WM_KEYUP, VK_ESCAPE, 0, 0}};
  auto input = Input();
  // Must stop the test on a mismatch, since the loop below uses the same index for both lists.
  ASSERT_EQ(input.size(), std::size(expected));
  for (std::size_t i = 0; i < input.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(input[i].message, expected[i].message);
    EXPECT_EQ(input[i].wParam, expected[i].wParam);
    // Key messages carry no position, so the zeros in their table rows are only fillers and lParam
    // is not compared.
    if (expected[i].message < WM_KEYDOWN || expected[i].message > WM_KEYUP) {
      EXPECT_EQ(LOWORD(input[i].lParam), expected[i].x);
      EXPECT_EQ(HIWORD(input[i].lParam), expected[i].y);
    }
  }
}

TEST_F(Script, TapReleasesOnlyAfterThePressHasBeenHandled) {
  harness::Boot({"tap 50 60"});
  HWND w = harness::MakeWindow();
  // Uses up the first show's paint, so the WM_PAINT expected right after the press can only come
  // from the hook's InvalidateRect.
  UpdateWindow(w);
  harness::onMessage = [](HWND window, UINT m, WPARAM, LPARAM) {
    if (m == WM_LBUTTONDOWN) InvalidateRect(window, nullptr, FALSE);
  };
  harness::Loop();
  auto messages = harness::Messages();
  auto down = std::find(messages.begin(), messages.end(), WM_LBUTTONDOWN);
  ASSERT_NE(down, messages.end());
  // Both messages after the press have to exist before the two lines below read them.
  ASSERT_LT(down + 2, messages.end());
  EXPECT_EQ(*(down + 1), WM_PAINT) << "the press's repaint comes before the release";
  EXPECT_EQ(*(down + 2), WM_LBUTTONUP);
}

TEST_F(Script, CommentsBlankAndBadLinesRunNothingAndBadOnesAreLogged) {
  harness::Boot({"# a comment", "", "   ", "tap 10", "tap 999 5", "key f13", "wait -3",
                 "answer maybe", "jump", "tap 1 1 # trailing comment"});
  harness::MakeWindow();
  harness::Loop();
  EXPECT_EQ(Input().size(), 2u) << "only the last tap";
  // Refused lines are logged in script order, comments and blank lines leave no entry, and the tap
  // that runs is logged without its trailing comment.
  EXPECT_EQ(harness::deviceLog,
            (std::vector<std::string>{"device: ignored: tap 10", "device: ignored: tap 999 5",
                                      "device: ignored: key f13", "device: ignored: wait -3",
                                      "device: ignored: answer maybe", "device: ignored: jump",
                                      "device: tap 1 1", "device: end of script"}));
}

TEST_F(Script, GarbageLinesNeverCrashAndAreRefused) {
  std::string binary = "\x01\xff\x7f tap \x00 9";
  harness::Boot({"tap 1e3 5", "tap +5 5", "wait 99999999999", "key 0", "key 255", "key",
                 "shot /nonexistent-folder/x.png", "turn now", std::string(100000, 'x'), binary,
                 "jump " + std::string(150, 'y') + Repeated(200, "é")});
  harness::MakeWindow();
  EXPECT_EQ(harness::Loop(), 0);
  EXPECT_TRUE(Input().empty());
  // Eleven lines give thirteen entries: the shot line logs both itself and its failure, and the
  // script's end adds the last one. That is why index 7 is the failure and later lines sit one
  // place further on.
  ASSERT_EQ(harness::deviceLog.size(), 13u);
  EXPECT_EQ(harness::deviceLog[6], "device: shot /nonexistent-folder/x.png");
  EXPECT_EQ(harness::deviceLog[7], "device: shot failed: cannot write /nonexistent-folder/x.png");
  for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 8u, 9u, 10u, 11u}) {
    EXPECT_EQ(harness::deviceLog[i].rfind("device: ignored: ", 0), 0u) << harness::deviceLog[i];
  }
  EXPECT_EQ(harness::deviceLog[9], "device: ignored: " + std::string(200, 'x') + " ...")
      << "a huge line is logged by its first 200 characters";
  // The limit counts characters, not bytes: 5 for "jump " with its space, 150 y and 45 é make 200,
  // although they take 245 bytes.
  EXPECT_EQ(harness::deviceLog[11],
            "device: ignored: jump " + std::string(150, 'y') + Repeated(45, "é") + " ...")
      << "cut between characters, never inside one";
}

TEST_F(Script, MessageBoxesTakeTheScriptsAnswersInOrderAndAreLogged) {
  harness::Boot({"answer yes", "answer no", "answer yes", "answer ok"});
  harness::MakeWindow();
  harness::Loop();  // runs the four answer lines; the boxes come after
  EXPECT_EQ(MessageBoxW(nullptr, u"Do you want to exit the game?", u"Exit the Game?", MB_YESNO),
            IDYES);
  // The icon flag shares the type argument with the button flags and must not hide that this is a
  // Yes/No box.
  EXPECT_EQ(MessageBoxW(nullptr, u"q", u"t", MB_YESNO | MB_ICONEXCLAMATION), IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, u"ok box", u"t", MB_OK), IDOK) << "yes answers an OK box with OK";
  // An answer that does not fit the box is still used up, so the next box finds none waiting.
  EXPECT_EQ(MessageBoxW(nullptr, u"q", u"t", MB_YESNO), IDNO) << "ok answers a Yes/No box with No";
  EXPECT_EQ(MessageBoxW(nullptr, u"none waiting", u"t", MB_YESNO), IDNO);
  // Without a button flag this is an OK box, and with no answer left it gives OK where a Yes/No
  // box gives No.
  EXPECT_EQ(MessageBoxW(nullptr, u"This screen is not supported.", u"Warning!", MB_ICONWARNING),
            IDOK);
  EXPECT_EQ(harness::deviceLog.back(),
            "device: message box \"Warning!\" \"This screen is not supported.\" -> ok");
  MessageBoxW(nullptr, u"Line one\nΓειά σου", u"Ελληνικά", MB_OK);
  EXPECT_EQ(harness::deviceLog.back(),
            "device: message box \"Ελληνικά\" \"Line one\\nΓειά σου\" -> ok")
      << "UTF-8, one line";
  // The four answer lines and the script's end fill entries 0 to 4, so the first box is entry 5.
  EXPECT_EQ(harness::deviceLog[5],
            "device: message box \"Exit the Game?\" \"Do you want to exit the game?\" -> yes");
}

TEST_F(Script, ActivationTurnAndCloseReachTheWindow) {
  harness::Boot({"deactivate", "activate", "turn", "close"});
  HWND w = harness::MakeWindow();
  // Puts the top 29 pixels above the screen with the bottom at 320, so the turn has to replace
  // these bounds rather than merely swap width and height.
  MoveWindow(w, 0, -29, 240, 349, TRUE);
  harness::onMessage = [](HWND window, UINT m, WPARAM, LPARAM) {
    // The code 3 tells an end by the closed window from the script's own quit with 0.
    if (m == WM_DESTROY) PostQuitMessage(3);
    // By the time this message arrives, the screen size and the window's bounds must already be
    // the turned ones, because a program lays itself out again from here.
    if (m == WM_SETTINGCHANGE) {
      EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
      EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 240);
      RECT r;
      GetWindowRect(window, &r);
      EXPECT_EQ(r, (RECT{0, 0, 320, 240}));
    }
  };
  EXPECT_EQ(harness::Loop(), 3);
  std::vector<std::pair<UINT, WPARAM>> seen;
  for (const auto& r : received) {
    // Position changes are left out of the ordered list and counted separately below.
    if (r.message != WM_CREATE && r.message != WM_WINDOWPOSCHANGED) {
      seen.emplace_back(r.message, r.wParam);
    }
  }
  const std::vector<std::pair<UINT, WPARAM>> expected = {{WM_PAINT, 0},
                                                         {WM_ACTIVATE, WA_INACTIVE},
                                                         {WM_ACTIVATE, WA_ACTIVE},
                                                         {WM_SETTINGCHANGE, 0},
                                                         {WM_PAINT, 0},
                                                         {WM_DESTROY, 0}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(device::Framebuffer().width, 320);
  EXPECT_EQ(device::Framebuffer().height, 240);
  EXPECT_EQ(harness::Count(WM_WINDOWPOSCHANGED), 2) << "MoveWindow and the turn";
  RECT gone;
  EXPECT_FALSE(GetWindowRect(w, &gone)) << "destroyed";
}

}  // namespace
