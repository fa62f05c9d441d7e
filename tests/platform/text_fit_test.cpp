// Every table text in every place the program draws it, in every language
// and at both picture scales: measured as the program lays it out, it
// needs no more lines than its room has and no word is wider than its line.
//
// A place's rectangle is the one its painter passes (design units, the
// 240 x 320 page), where it can be the painter's own TextPlace; its room is
// that rectangle ended where the screen draws the next text, picture or
// frame below or beside it.
//
// Names and numbers drawn on one line (the LinePlaces) are drawn at their
// widest: every character stays inside the place and clear of the text
// beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/gdi.h"
#include "host/internal/utf.h"
#include "host/resource.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/text_places.h"
#include "platform/text_tables.h"
#include "records/game_variables.h"
#include "records/screen_layout.h"
#include "ui/boxes.h"
#include "ui/hot_areas.h"
#include "ui/score_export.h"

using namespace host;

namespace {

struct Place {
  const char* name;
  TextPlace at;  // the text, the rectangle and the alignment the painter passes
  HFONT* font;
  // The room: from the rectangle's top to roomBottom, and from its left (or
  // roomLeft) to roomRight; a centred text keeps as clear of the left side
  // as roomRight keeps it of the right.
  LONG roomRight;
  LONG roomBottom;
  // A left-aligned text may take one line more below its room when that
  // line ends left of this x, where the neighbour below starts; 0: never.
  LONG shortLineRight = 0;
  LONG roomLeft = 0;  // 0: the rectangle's left
};

// Settings labels keep a small gap to the next label, box or frame (the
// frame's inner edge is at 238).
constexpr LONG kGap = 3;
constexpr LONG kFrame = 238 - kGap;

// A panel title, centred on the 240-unit bar, keeps a gap to the close box.
constexpr TextPlace PanelTitle(TextId text) { return {text, 0, 6, 240, 25, DT_CENTER}; }
constexpr LONG kCloseLeft = OverlayCloseBoxArea.left - kGap;

// Help slides: the white slide ends at the right edge picture (236); the
// arrow below the texts starts at x 64 (y 105), the demonstration row at
// y 130. "Click for help>" stands in one line right of the colour wheel's
// rim (x 100 at its height) and above the picture's bottom (y 162).
constexpr LONG kArrowLeft = 64;
constexpr LONG kWheelRight = 100;

// A box message on the 240 x 320 page, in its row below the box's first
// button top `buttonTop`.
constexpr BoxLayout kPortraitBox = BoxLayoutOf(Portrait240x320, 0, 0);
constexpr TextPlace BoxMessage(TextId text, const TextRow& row, std::int32_t buttonTop) {
  return {text,         0, buttonTop + row.top, kPortraitBox.textWidth, buttonTop + row.bottom,
          BoxTextFormat};
}

// A settings choice button drawn on its hot area: its text stays inside the
// 2-unit outline.
Place Button(TextId text, const HotArea& a) {
  return {"settings button",
          {text, a.left, a.top, a.right, a.bottom, DT_CENTER},
          &textFont,
          a.right - 2,
          a.bottom};
}

const Place kPlaces[] = {
    {"Yes/No box", BoxMessage(SaveAndExitQuestion, YesNoMessageRow, kPortraitBox.yesNoY), &textFont,
     240, 253},
    {"Yes/No box", BoxMessage(AbandonGameQuestion, YesNoMessageRow, kPortraitBox.yesNoY), &textFont,
     240, 253},
    {"Yes/No box", BoxMessage(ResetHiScoresQuestion, YesNoMessageRow, kPortraitBox.yesNoY),
     &textFont, 240, 253},
    {"OK box", BoxMessage(ScoresResetNotice, OkMessageRow, kPortraitBox.okY), &textFont, 240, 250},

    {"settings title", SettingsTitlePlace, &titleFont, 214 - kGap, 24},
    {"settings", ControlHeadingPlace, &textFont, 120 - kGap, 48},
    {"settings", UseKeysPlace, &textFont, StereoSoundBoxArea.left - kGap, 70},
    {"settings top", StereoHeadingPlace, &textFont, kFrame, 48},
    {"settings", StereoSoundPlace, &textFont, kFrame, 70},
    {"settings", HelpHeadingPlace, &textFont, 130 - kGap, 90},
    {"settings", EnableHelpPlace, &textFont, 135 - kGap, 112},
    {"settings", GameSpeedHeadingPlace, &textFont, 120 - kGap, 132},
    {"settings", BallStyleHeadingPlace, &textFont, kFrame, 132},
    Button(GameSpeedNormal, SpeedRowAreas[0]),
    Button(GameSpeedFast, SpeedRowAreas[1]),
    Button(GameSpeedFastest, SpeedRowAreas[2]),
    Button(BallStyleShiny, StyleRowAreas[0]),
    Button(BallStyleMoon, StyleRowAreas[1]),
    Button(BallStyleRock, StyleRowAreas[2]),
    {"settings bottom", SoundHeadingPlace, &textFont, 150, 222},
    {"settings", MutePlace, &textFont, kFrame, 252},

    {"help panel check box", ShowHelpAgainPlace, &helpCheckFont, 180, 200},
    {"EASY help 1", EasyGroupsPlace, &helpFont, 230, 70},
    {"EASY help 1", EasyNextToPipePlace, &helpFont, 235, 105, kArrowLeft},
    {"EASY help 1", EasyNextPlace, &helpFont, 230, 130},
    {"EASY help 2", EasyTapToPaintPlace, &helpFont, 230, 70},
    {"EASY help 2", EasySuckedPlace, &helpFont, 235, 105, kArrowLeft},
    {"EASY help 3", EasySuckedNarrowPlace, &helpFont, 230, 120},
    {"EASY help 4", EasyHotPipePlace, &helpFont, 235, 82},
    {"EASY help 4", EasyMultiColourPlace, &helpFont, 230, 120},
    {"EASY help 6", EasyLettersPlace, &helpFont, 230, 70},
    {"EASY help 6", EasyWordPlace, &helpFont, 230, 130},
    {"EASY help 8", EasyWordPlace, &helpFont, 230, 115, 100},
    {"EASY help 8", EasyReplayPlace, &helpFont, 230, 150},
    {"HARD help", HardIntroPlace, &helpFont, 236, 80},
    {"HARD help", HardDrippingPlace, &helpFont, 230, 120},
    {"HARD help", HardDrippingLabelPlace, &helpFont, 100, 140},
    {"HARD help 3", HardReplayPlace, &helpFont, 230, 160},
    {"PANIC help", PanicIntroPlace, &helpFont, 230, 70},
    {"PANIC help", PanicDrippingPlace, &helpFont, 230, 100},
    {"PANIC help", PanicEasierPlace, &helpFont, 236, 120},
    {"PANIC help", PanicDrippingLabelPlace, &helpFont, 155, 140},
    {"PANIC help", PanicTimePlace, &helpFont, 236, 140},
    {"PANIC help 3", PanicReplayPlace, &helpFont, 230, 160},
    {"HEAT help 1", HeatIntroPlace, &helpFont, 230, 70},
    {"HEAT help 1", HeatPipesMovePlace, &helpFont, 230, 105, kArrowLeft},
    {"HEAT help 1", SlideNextPlace, &helpFont, 230, 130},
    {"HEAT help 2", HeatNoBlackPlace, &helpFont, 230, 70},
    {"HEAT help 3", HeatPlanningPlace, &helpFont, 230, 100},
    {"HEAT help 3", HeatReplayPlace, &helpFont, 230, 120},
    {"CHROMA help 1", ChromaIntroPlace, &helpFont, 230, 70},
    {"CHROMA help 1", ChromaExamplePlace, &helpFont, 230, 105, kArrowLeft},
    {"CHROMA help 2", ChromaResultPlace, &helpFont, 230, 70},
    {"CHROMA help 2", ChromaUseWheelPlace, &helpFont, 230, 120},
    {"CHROMA help 3", ChromaWheelHeadingPlace, &helpFont, 230, 85},
    {"CHROMA help 3", ChromaOppositesPlace, &helpFont, 230, 148},
    {"CHROMA help 3", ChromaClickForHelpPlace, &helpFont, 210, 162, 0, kWheelRight},

    {"export panel title", PanelTitle(ExportTitle), &titleFont, kCloseLeft, 25},
    {"export panel", ExportExplanationPlace, &helpFont, 228, 82},
    {"export panel", ExportNotYetHintPlace, &helpFont, 228, 140},
    {"export panel", ExportWellDonePlace, &helpFont, 228, 58},
    {"export panel", ExportCodePromptPlace, &helpFont, 228, 90},
    {"colour wheel title", PanelTitle(ColourWheelTitle), &titleFont, kCloseLeft, 25},
    {"colour wheel", ColourWheelCaptionPlace, &textFont, 230, 140},
};

const char* const kLanguageNames[LanguageCount] = {"English", "Greek",   "German",    "Italian",
                                                   "French",  "Spanish", "Portuguese"};

class TextFit : public ::testing::TestWithParam<std::int32_t> {
 protected:
  void SetUp() override {
    SetResourceTable(ProgramResourceTable());
    layoutMode = GetParam();
    LoadGraphics(nullptr);
    dc_ = CreateCompatibleDC(nullptr);
  }
  void TearDown() override {
    DeleteDC(dc_);
    FreeGraphics();
  }
  // The width and height DrawTextW gives text in a line `width` pixels wide.
  RECT Measure(const std::u16string& text, LONG width, UINT format) {
    RECT r{0, 0, width, 0};
    DrawTextW(dc_, text.c_str(), -1, &r, format | DT_CALCRECT);
    return r;
  }
  // The width of what a text without line breaks wraps onto the line after
  // its first `lines` lines.
  LONG LastLineWidth(const std::u16string& text, LONG width, LONG lines) {
    const LONG cell = Measure(u"X", 1000, DT_SINGLELINE).bottom;
    std::size_t cut = 0;
    for (std::size_t space = text.find(u' '); space != std::u16string::npos;
         space = text.find(u' ', space + 1)) {
      if (Measure(text.substr(0, space), width, DT_WORDBREAK).bottom > lines * cell) break;
      cut = space + 1;
    }
    return Measure(text.substr(cut), width, DT_SINGLELINE).right;
  }
  HDC dc_ = nullptr;
};

TEST_P(TextFit, EveryTextFitsItsRoomInEveryLanguage) {
  const LONG f = IsDoubleSizeLayout(layoutMode) ? 2 : 1;
  const char* size = f == 2 ? "double size" : "normal size";
  for (std::int32_t language = 0; language < LanguageCount; ++language) {
    gameVariables.language = static_cast<std::uint8_t>(language);
    SelectLanguageTexts();
    for (const Place& p : kPlaces) {
      const std::u16string text = textTable[p.at.text];
      SelectObject(dc_, *p.font);
      const LONG cell = Measure(u"X", 1000, DT_SINGLELINE).bottom;
      const LONG width = (p.at.right - p.at.left) * f;
      const RECT need = Measure(text, width, DT_WORDBREAK);
      const LONG lines = need.bottom / cell;
      const LONG room = (p.roomBottom - p.at.top) * f / cell;
      // The widest line, placed as the painter aligns it.
      LONG left = p.at.left * f;
      if (p.at.format == DT_CENTER) left = (p.at.left + p.at.right) * f / 2 - need.right / 2;
      if (p.at.format == DT_RIGHT) left = p.at.right * f - need.right;
      const std::string where = std::string(p.name) + ", text " + std::to_string(p.at.text) + ", " +
                                kLanguageNames[language] + ", " + size;
      LONG allowed = room;
      if (p.shortLineRight != 0 && lines == room + 1 &&
          LastLineWidth(text, width, room) <= (p.shortLineRight - p.at.left) * f) {
        allowed = lines;
      }
      EXPECT_LE(lines, allowed) << where << ": needs " << lines << " lines, has room for " << room;
      LONG roomLeft = p.roomLeft != 0 ? p.roomLeft : p.at.left;
      if (p.at.format == DT_CENTER) roomLeft += p.at.right - p.roomRight;
      EXPECT_GE(left, roomLeft * f) << where << ": starts left of its room";
      EXPECT_LE(left + need.right, p.roomRight * f)
          << where << ": " << need.right << " px wide, runs past its room";
      std::size_t start = 0;
      while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(u" \n", start), text.size());
        const std::u16string word = text.substr(start, end - start);
        EXPECT_LE(Measure(word, width, DT_SINGLELINE).right, width)
            << where << ": the word \"" << ToUtf8(word) << "\" is wider than the line";
        start = end + 1;
      }
    }
  }
}

// The ink of a line drawn by the fitted primitives in its place, with the
// rectangle opened away from its aligned edge so that nothing is clipped
// there; device pixels.
RECT FittedInk(HDC dc, HFONT font, const std::u16string& text, const LinePlace& p,
               std::int32_t room) {
  const LONG f = DeviceFactor();
  HBITMAP canvas = CreateCompatibleBitmap(dc, 400 * f, 160 * f);
  HGDIOBJ previous = SelectObject(dc, canvas);
  FillColourRect(dc, White, 0, 0, 401, 161);
  const bool right = p.format == DT_RIGHT;
  DrawFittedText(dc, font, text.c_str(), Black, right ? 0 : p.left, p.top, right ? p.right : 400,
                 p.bottom, static_cast<std::uint16_t>(p.format), room);
  RECT ink{400 * f, 160 * f, 0, 0};
  for (LONG y = 0; y < 160 * f; ++y) {
    for (LONG x = 0; x < 400 * f; ++x) {
      if (GetPixel(dc, x, y) == RGB(255, 255, 255)) continue;
      ink = RECT{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                 std::max(ink.bottom, y + 1)};
    }
  }
  SelectObject(dc, previous);
  DeleteObject(canvas);
  return ink;
}

// A bold glyph's thickened outline may reach a pixel past its advance, so a
// right-aligned line may lose that column of antialiasing at its edge.
constexpr LONG kBoldOverhang = 1;

// The ink stays inside the place's rows and between `left` and `right`
// (design units), where its neighbours or its frame begin.
void ExpectInside(const RECT& ink, const LinePlace& p, LONG left, LONG right,
                  const std::string& what) {
  const LONG f = DeviceFactor();
  EXPECT_LT(ink.left, ink.right) << what << ": no ink";
  EXPECT_GE(ink.left, left * f) << what << ": past its left";
  EXPECT_LE(ink.right, right * f + (p.format == DT_RIGHT ? kBoldOverhang : 0))
      << what << ": past its right";
  EXPECT_GE(ink.top, p.top * f) << what;
  EXPECT_LE(ink.bottom, p.bottom * f) << what;
}

TEST_P(TextFit, EveryNameAndNumberShowsWholeInItsPlace) {
  const char* size = IsDoubleSizeLayout(layoutMode) ? "double size" : "normal size";
  const LONG f = DeviceFactor();
  constexpr std::int32_t kLargest = 2147483647;
  const std::u16string largest = u"2147483647";

  // A high-score row: the widest name the keyboard can type beside the
  // largest score, and names of ordinary width beside long scores.
  const struct {
    const char16_t* name;
    const char16_t* score;
  } rows[] = {{u"WWWWWWWWWW", u"2147483647"},
              {u"Maximilian", u"99999999"},
              {u"Konstantin", u"9999999"},
              {u"Jean-Marie", u"1000000"}};
  for (const auto& row : rows) {
    const std::string what = std::string(size) + ", " + ToUtf8(row.name) + " " + ToUtf8(row.score);
    const LinePlace& s = HiScoreScorePlace;
    const LinePlace& n = HiScoreNamePlace;
    const std::int32_t scoreLeft =
        DrawFittedText(dc_, hiScoreFont, row.score, Black, s.left, s.top, s.right, s.bottom,
                       static_cast<std::uint16_t>(s.format), s.room);
    const std::int32_t nameRoom = std::min(n.room, scoreLeft - HiScoreNameGap - n.left);
    const RECT score = FittedInk(dc_, hiScoreFont, row.score, s, s.room);
    const RECT name = FittedInk(dc_, hiScoreFont, row.name, n, nameRoom);
    // The score in its rectangle, before "Pt." at 196; the name in its own
    // rectangle, a gap clear of the score.
    ExpectInside(score, s, 112, 192, what + ": the score");
    ExpectInside(name, n, 45, 125, what + ": the name");
    EXPECT_GE(score.left - name.right, 2 * f) << what << ": no gap between name and score";
  }

  // The score box's window; the game-over score inside the orange field
  // (to 167), clear of "You scored:".
  ExpectInside(FittedInk(dc_, scoreFont, largest, ScoreBoxPlace, ScoreBoxPlace.room), ScoreBoxPlace,
               0, 60, std::string(size) + ", the score box");
  const RECT scored = FittedInk(dc_, headingFont, u"You scored:", YouScoredPlace, 96);
  const RECT gameOver =
      FittedInk(dc_, headingFont, largest, GameOverScorePlace, GameOverScorePlace.room);
  ExpectInside(gameOver, GameOverScorePlace, 107, 166, std::string(size) + ", the game-over score");
  EXPECT_GE(gameOver.left - scored.right, 2 * f) << size << ": clear of \"You scored:\"";

  // The longest export code: ten digits of games played and of score.
  gameVariables.gamesPlayed = kLargest;
  for (std::int32_t mode = 1; mode <= 5; ++mode) {
    const std::u16string code = BuildScoreExportCode(
        kLargest, scoreExportModeTags[static_cast<std::size_t>(mode)], scoreExportProductTag);
    ExpectInside(FittedInk(dc_, exportCodeFont, code, ExportCodePlace, ExportCodePlace.room),
                 ExportCodePlace, 12, 228, std::string(size) + ", the code " + ToUtf8(code));
  }

  // "Played:" and the largest count, in every language.
  for (std::int32_t language = 0; language < LanguageCount; ++language) {
    gameVariables.language = static_cast<std::uint8_t>(language);
    SelectLanguageTexts();
    const std::u16string played = std::u16string(textTable[PlayedLabel]) + u" " + largest;
    const RECT ink = FittedInk(dc_, headingFont, played, PlayedPlace, PlayedPlace.room);
    const std::string what =
        std::string(size) + ", " + kLanguageNames[language] + " " + ToUtf8(played);
    ExpectInside(ink, PlayedPlace, 100, 230, what);
  }
}

TEST(TextFitTable, HoldsEveryTableText) {
  for (std::int32_t id = 0; id < TextIdCount; ++id) {
    if (id == PlayedLabel) continue;                           // drawn with the count, on one line
    if (id == 5 || id == 6 || id == 17 || id == 19) continue;  // unused slots
    EXPECT_TRUE(std::any_of(std::begin(kPlaces), std::end(kPlaces),
                            [&](const Place& p) { return p.at.text == id; }))
        << "text " << id << " has no place";
  }
}

INSTANTIATE_TEST_SUITE_P(BothScales, TextFit, ::testing::Values(Portrait240x320, Portrait480x640),
                         [](const ::testing::TestParamInfo<std::int32_t>& scale) {
                           return scale.param == Portrait240x320 ? "Normal" : "Double";
                         });

}  // namespace
