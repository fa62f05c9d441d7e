// Names and numbers at their widest, through the whole program at both
// picture scales: the high-score rows, the game screen's score box, the
// game-over score panel and the score-export code each show their whole
// line inside their place.
//
// A line counts as shown whole when the pixels of its place are exactly
// those of the whole text drawn on one line, without clipping, in a cell
// height of its font up to the font's own, on the baseline of the font's
// own height, aligned as the place says, and that drawing stays inside the
// place.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "game/hi_scores.h"
#include "gamescreen/surfaces.h"
#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/text_places.h"
#include "platform/text_tables.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/play_state.h"
#include "records/ui_state.h"
#include "tests/animation/play_fixture.h"
#include "tests/support/device_fixture.h"
#include "tests/support/game_program.h"
#include "tests/support/set_up_program.h"
#include "ui/overlay_panels.h"
#include "ui/score_export.h"

using namespace host;
using swirly::test::BootOn;
using swirly::test::Device;
using swirly::test::RepaintWholeWindow;

namespace {

using Pixels = std::function<COLORREF(int x, int y)>;

// A bold glyph's thickened outline may reach one pixel past its advance:
// a right-aligned line, at any size, can lose that edge of antialiasing.
constexpr int kBoldOverhang = 1;

// A memory context over a picture of its own, filled with one colour.
struct Canvas {
  Canvas(int width, int height, COLORREF fill = RGB(0, 0, 0))
      : dc(CreateCompatibleDC(nullptr)), bitmap(CreateCompatibleBitmap(nullptr, width, height)) {
    previous = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 0, 0, width + 1, height + 1);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
  }
  ~Canvas() {
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previous;
};

// A line in device pixels: its rectangle and alignment as the painter passes them.
struct Line {
  std::u16string text;
  HFONT font;
  COLORREF ink;
  RECT box;
  UINT format;  // DT_LEFT or DT_RIGHT
};

HFONT FontOfHeight(HFONT font, LONG height) {
  LOGFONTW d;
  EXPECT_EQ(GetObjectW(font, sizeof d, &d), static_cast<int>(sizeof d));
  d.lfHeight = height;
  return CreateFontIndirectW(&d);
}

LONG Ascent(HDC dc, HFONT font) {
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW m;
  GetTextMetricsW(dc, &m);
  SelectObject(dc, previous);
  return m.tmAscent;
}

// Draws `line` whole at cell height `height` into dc, whose (0, 0) is the
// screen's (originX, originY).
void DrawWhole(HDC dc, int originX, int originY, const Line& line, LONG height) {
  HFONT font = FontOfHeight(line.font, height);
  const LONG shift = Ascent(dc, line.font) - Ascent(dc, font);
  HGDIOBJ previous = SelectObject(dc, font);
  SetTextColor(dc, line.ink);
  SetBkMode(dc, TRANSPARENT);
  RECT r{line.box.left - originX, line.box.top - originY + shift, line.box.right - originX,
         line.box.bottom - originY + shift};
  DrawTextW(dc, line.text.c_str(), -1, &r, line.format | DT_SINGLELINE | DT_NOCLIP);
  SelectObject(dc, previous);
  DeleteObject(font);
}

// The ink columns of the line drawn whole at `height` on a canvas much wider
// than its rectangle: [left, right) in screen pixels; whether it stays
// inside the rectangle's rows as well.
struct Ink {
  int left = 0;
  int right = 0;
  bool insideRows = true;
};
Ink InkOf(const Line& line, LONG height) {
  const int margin = 200;
  const int width = line.box.right - line.box.left + 2 * margin;
  const int height2 = line.box.bottom - line.box.top + 2 * margin;
  Canvas canvas(width, height2);
  const int ox = line.box.left - margin;
  const int oy = line.box.top - margin;
  DrawWhole(canvas.dc, ox, oy, line, height);
  Ink ink{width + ox, ox, true};
  for (int y = 0; y < height2; ++y) {
    for (int x = 0; x < width; ++x) {
      if (GetPixel(canvas.dc, x, y) == RGB(0, 0, 0)) continue;
      ink.left = std::min(ink.left, x + ox);
      ink.right = std::max(ink.right, x + ox + 1);
      if (y + oy < line.box.top || y + oy >= line.box.bottom) ink.insideRows = false;
    }
  }
  return ink;
}

// What the place shows without its text: a context and the screen position
// of its (0, 0).
struct Under {
  HDC dc;
  int x;
  int y;
};

// The cell height at which the screen shows exactly `line` drawn whole over
// `under` in the columns [left, right) of the rows [top, bottom), tried from
// its font's own height down; with `fixed` drawn too at `fixedHeight`. 0
// when no height gives the screen's pixels.
LONG HeightShown(const Pixels& screen, const Under& under, int left, int top, int right, int bottom,
                 const Line& line, const Line* fixed = nullptr, LONG fixedHeight = 0) {
  LOGFONTW d;
  GetObjectW(line.font, sizeof d, &d);
  for (LONG height = d.lfHeight; height > 0; --height) {
    Canvas canvas(right - left, bottom - top);
    BitBlt(canvas.dc, 0, 0, right - left, bottom - top, under.dc, left - under.x, top - under.y,
           SRCCOPY);
    if (fixed != nullptr) DrawWhole(canvas.dc, left, top, *fixed, fixedHeight);
    DrawWhole(canvas.dc, left, top, line, height);
    bool same = true;
    for (int y = top; y < bottom && same; ++y) {
      for (int x = left; x < right && same; ++x) {
        same = GetPixel(canvas.dc, x - left, y - top) == screen(x, y);
      }
    }
    if (same) return height;
  }
  return 0;
}

// The line is shown whole in its rectangle (or the narrower room from its
// aligned edge): some height of its font gives the screen's pixels there,
// and that drawing keeps inside. Returns the height, 0 when it is not.
LONG ExpectShownWhole(const Pixels& screen, const Under& under, const Line& line, int room,
                      const std::string& what) {
  const int left = line.format == DT_RIGHT ? line.box.right - room : line.box.left;
  const int right = line.format == DT_RIGHT ? line.box.right : line.box.left + room;
  const LONG height = HeightShown(screen, under, left, line.box.top, right, line.box.bottom, line);
  EXPECT_GT(height, 0) << what << ": not the whole line";
  if (height == 0) return 0;
  const Ink ink = InkOf(line, height);
  EXPECT_GE(ink.left, left) << what;
  EXPECT_LE(ink.right, right + (line.format == DT_RIGHT ? kBoldOverhang : 0)) << what;
  EXPECT_TRUE(ink.insideRows) << what;
  return height;
}

std::u16string Decimal(std::int32_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

class WholeLines : public ::testing::TestWithParam<int> {};

GameVariables Configured() {
  GameVariables v = swirly::test::SetUpProgram();
  v.soundOn = 0;
  v.gamesPlayed = 2147483647;
  return v;
}

void Enter(HiScoreEntry& entry, const char16_t* name, std::int32_t score) {
  entry = {};
  std::memcpy(entry.name, name, std::char_traits<char16_t>::length(name) * sizeof(char16_t));
  entry.score = score;
}

TEST_P(WholeLines, HighScoreRowsShowEveryNameAndScoreWithAGapBetween) {
  const int f = GetParam();
  Device device(BootOn(Configured(), 240 * f, 320 * f));
  SelectLanguageTexts();
  const struct {
    const char16_t* name;
    std::int32_t score;
  } rows[] = {{u"WWWWWWWWWW", 2147483647},
              {u"Maximilian", 99999999},
              {u"Alexandra", 12345678},
              {u"Konstantin", 1000000},
              {u"Jean-Marie", 9999999}};
  for (int i = 0; i < HiScoreEntries; ++i)
    Enter(hiScoresEasy.entries[i], rows[i].name, rows[i].score);
  shownScoreMode = GameEasy;
  screen = ScreenHiScores;
  screenInitialised = 0;
  RepaintWholeWindow();
  device.SaveShot("whole-lines-hiscores-" + std::to_string(f));

  const Pixels onScreen = [&](int x, int y) { return device.Pixel(x, y); };
  const Canvas list(240 * f, 320 * f);  // the list is filled black
  const Under black{list.dc, 0, 0};
  for (int i = 0; i < HiScoreEntries; ++i) {
    const int top = 92 + 36 * i;
    const LinePlace& n = HiScoreNamePlace;
    const LinePlace& s = HiScoreScorePlace;
    const Line score{Decimal(rows[i].score), hiScoreFont, RGB(235, 255, 0),
                     RECT{s.left * f, (s.top + top) * f, s.right * f, (s.bottom + top) * f},
                     s.format};
    const Line name{rows[i].name, hiScoreFont, RGB(255, 255, 255),
                    RECT{n.left * f, (n.top + top) * f, n.right * f, (n.bottom + top) * f},
                    n.format};
    const std::string what = "row " + std::to_string(i + 1) + ", scale " + std::to_string(f);
    // The score alone right of the name's rectangle, then the name alone
    // left of the score's, then both over the whole row.
    const LONG scoreHeight = HeightShown(onScreen, black, n.right * f, score.box.top,
                                         score.box.right, score.box.bottom, score);
    const LONG nameHeight = HeightShown(onScreen, black, name.box.left, name.box.top, s.left * f,
                                        name.box.bottom, name);
    ASSERT_GT(scoreHeight, 0) << what;
    ASSERT_GT(nameHeight, 0) << what;
    EXPECT_EQ(HeightShown(onScreen, black, name.box.left, name.box.top, score.box.right,
                          name.box.bottom, name, &score, scoreHeight),
              nameHeight)
        << what << ": the whole row";
    const Ink scoreInk = InkOf(score, scoreHeight);
    const Ink nameInk = InkOf(name, nameHeight);
    EXPECT_GE(scoreInk.left, s.left * f) << what;
    EXPECT_LE(scoreInk.right, s.right * f + kBoldOverhang) << what;
    EXPECT_GE(nameInk.left, n.left * f) << what;
    EXPECT_LE(nameInk.right, n.right * f) << what;
    EXPECT_GE(scoreInk.left - nameInk.right, (HiScoreNameGap - 1) * f) << what << ": the gap";
  }
}

TEST_P(WholeLines, ScoreBoxShowsTheLargestScoreOnOneLineInsideItsWindow) {
  const int f = GetParam();
  auto device = anim_test::BootResumed(anim_test::SavedGame(GameHard, 1), 240 * f, 320 * f);
  gameVariables.score = 2147483647;
  play.scoreDirty = 1;
  RepaintWholeWindow();
  device->SaveShot("whole-lines-score-box-" + std::to_string(f));

  // The box stands at (146, 250) of the 240 x 320 screen.
  const int boxX = 146 * f;
  const int boxY = 250 * f;
  HDC art = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(art, scoreBoxBitmap);
  const Pixels onScreen = [&](int x, int y) { return device->Pixel(x, y); };
  const Under under{art, boxX, boxY};
  const LinePlace& p = ScoreBoxPlace;
  const Line score{
      u"2147483647", scoreFont, RGB(18, 1, 83),
      RECT{boxX + p.left * f, boxY + p.top * f, boxX + p.right * f, boxY + p.bottom * f}, p.format};
  ExpectShownWhole(onScreen, under, score, p.room * f, "scale " + std::to_string(f));
  SelectObject(art, old);
  DeleteDC(art);
}

TEST_P(WholeLines, GameOverPanelShowsTheWholeScoreInsideItsField) {
  const int f = GetParam();
  auto device = anim_test::BootResumed(anim_test::SavedGame(GameHard, 1), 240 * f, 320 * f);
  gameVariables.score = 2147483647;
  play.gamePhase = GameOver;
  for (int i = 0; i < 100 && play.gameOverStage != GameOverPanelBuilt; ++i)
    anim_test::Tick(*device);
  ASSERT_EQ(play.gameOverStage, GameOverPanelBuilt);
  device->SaveShot("whole-lines-game-over-" + std::to_string(f));

  HDC panel = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(panel, scorePanelBitmap);
  const Pixels built = [&](int x, int y) { return GetPixel(panel, x, y); };
  const Canvas orange(176 * f, 40 * f, RGB(255, 186, 51));
  const Under field{orange.dc, 0, 0};
  const LinePlace& p = GameOverScorePlace;
  const Line score{u"2147483647", headingFont, RGB(255, 0, 0),
                   RECT{p.left * f, p.top * f, p.right * f, p.bottom * f}, p.format};
  ExpectShownWhole(built, field, score, p.room * f, "scale " + std::to_string(f));
  SelectObject(panel, old);
  DeleteDC(panel);
}

TEST_P(WholeLines, ExportCodeOfTheLargestScoreShowsWhole) {
  const int f = GetParam();
  Device device(BootOn(Configured(), 240 * f, 320 * f));
  SelectLanguageTexts();
  ResetHiScoreTables();
  hiScoresEasy.entries[0].score = 2147483647;
  shownScoreMode = GameEasy;
  screen = ScreenHiScores;
  screenInitialised = 0;
  RepaintWholeWindow();
  overlayHeight = 150;
  overlayOnlyRepaint = 1;
  overlay = OverlayScoreExport;
  InvalidateTopBand(swirly::test::GameWindow(), 150);
  device.SaveShot("whole-lines-export-" + std::to_string(f));

  const std::u16string code =
      BuildScoreExportCode(2147483647, scoreExportModeTags[GameEasy], scoreExportProductTag);
  EXPECT_EQ(code.size(), 35u) << "the longest code: ten digits of games and of score";
  const Pixels onScreen = [&](int x, int y) { return device.Pixel(x, y); };
  const Canvas panel(240 * f, 160 * f, RGB(255, 255, 255));
  const Under white{panel.dc, 0, 0};
  const LinePlace& p = ExportCodePlace;
  const Line line{code, exportCodeFont, RGB(255, 0, 0),
                  RECT{p.left * f, p.top * f, p.right * f, p.bottom * f}, p.format};
  ExpectShownWhole(onScreen, white, line, p.room * f, "scale " + std::to_string(f));
}

INSTANTIATE_TEST_SUITE_P(BothScales, WholeLines, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& scale) {
                           return scale.param == 1 ? std::string("Normal") : std::string("Double");
                         });

}  // namespace
