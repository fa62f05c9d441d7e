// Every table text in every place the program draws it, in every language
// and at both picture scales: measured as the program lays it out, it
// needs no more lines than its room has and no word is wider than its line.
//
// A place's rectangle is the one its painter passes (design units, the
// 240 x 320 page); its room is that rectangle ended where the screen draws
// the next text, picture or frame below or beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/game_variables.h"
#include "host/gdi.h"
#include "host/internal/utf.h"
#include "host/resource.h"
#include "platform/bitmap_bank.h"
#include "platform/text_tables.h"
#include "shell/screen_layout.h"
#include "ui/hot_areas.h"

using namespace host;

namespace {

struct Box {
  LONG left, top, right, bottom;
};

struct Place {
  const char* name;
  TextId text;
  HFONT* font;
  Box rect;
  UINT format;  // the alignment the painter passes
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
constexpr Box kTitle{0, 6, 240, 25};
constexpr LONG kCloseLeft = OverlayCloseBoxArea.left - kGap;

// Help slides: the white slide ends at the right edge picture (236); the
// arrow below the texts starts at x 64 (y 105), the demonstration row at
// y 130. "Click for help>" stands in one line right of the colour wheel's
// rim (x 100 at its height) and above the picture's bottom (y 162).
constexpr LONG kArrowLeft = 64;
constexpr LONG kWheelRight = 100;

// A settings choice button drawn on its hot area: its text stays inside the
// 2-unit outline.
Place Button(TextId text, const HotArea& a) {
  return {"settings button", text,        &textFont, {a.left, a.top, a.right, a.bottom},
          DT_CENTER,         a.right - 2, a.bottom};
}

const Place kPlaces[] = {
    {"Yes/No box", SaveAndExitQuestion, &textFont, {0, 227, 240, 253}, DT_CENTER, 240, 253},
    {"Yes/No box", AbandonGameQuestion, &textFont, {0, 227, 240, 253}, DT_CENTER, 240, 253},
    {"Yes/No box", ResetHiScoresQuestion, &textFont, {0, 227, 240, 253}, DT_CENTER, 240, 253},
    {"OK box", ScoresResetNotice, &textFont, {0, 227, 240, 250}, DT_CENTER, 240, 250},
    {"high scores", PlayedLabel, &headingFont, {100, 2, 230, 22}, DT_RIGHT, 230, 22},

    {"settings title", GameSettingsTitle, &titleFont, {0, 6, 218, 24}, DT_CENTER, 214 - kGap, 24},
    {"settings", ControlHeading, &textFont, {10, 32, 150, 48}, DT_LEFT, 120 - kGap, 48},
    {"settings",
     UseKeysOption,
     &textFont,
     {40, 54, 150, 70},
     DT_LEFT,
     StereoSoundBoxArea.left - kGap,
     70},
    {"settings top", SoundSettingsHeading, &textFont, {120, 32, 240, 48}, DT_LEFT, kFrame, 48},
    {"settings", StereoSoundOption, &textFont, {150, 54, 240, 70}, DT_LEFT, kFrame, 70},
    {"settings", HelpHeading, &textFont, {10, 74, 150, 90}, DT_LEFT, 130 - kGap, 90},
    {"settings", EnableHelpOption, &textFont, {40, 96, 150, 112}, DT_LEFT, 135 - kGap, 112},
    {"settings", GameSpeedHeading, &textFont, {10, 116, 150, 132}, DT_LEFT, 120 - kGap, 132},
    {"settings", BallStyleHeading, &textFont, {120, 116, 240, 132}, DT_LEFT, kFrame, 132},
    Button(GameSpeedNormal, SpeedRowAreas[0]),
    Button(GameSpeedFast, SpeedRowAreas[1]),
    Button(GameSpeedFastest, SpeedRowAreas[2]),
    Button(BallStyleShiny, StyleRowAreas[0]),
    Button(BallStyleMoon, StyleRowAreas[1]),
    Button(BallStyleRock, StyleRowAreas[2]),
    {"settings bottom", SoundSettingsHeading, &textFont, {10, 206, 150, 222}, DT_LEFT, 150, 222},
    {"settings", MuteOption, &textFont, {198, 232, 240, 252}, DT_LEFT, kFrame, 252},

    {"help panel check box",
     ShowHelpAgainOption,
     &helpCheckFont,
     {34, 183, 200, 230},
     DT_LEFT,
     180,
     200},
    {"EASY help 1", EasyHelpGroups, &helpFont, {10, 40, 230, 120}, DT_LEFT, 230, 70},
    {"EASY help 1",
     EasyHelpNextToPipe,
     &helpFont,
     {10, 70, 235, 120},
     DT_LEFT,
     235,
     105,
     kArrowLeft},
    {"EASY help 1", NextLabel, &helpFont, {163, 110, 230, 130}, DT_LEFT, 230, 130},
    {"EASY help 2", EasyHelpTapToPaint, &helpFont, {10, 40, 230, 120}, DT_LEFT, 230, 70},
    {"EASY help 2", EasyHelpSucked, &helpFont, {10, 70, 235, 120}, DT_LEFT, 235, 105, kArrowLeft},
    {"EASY help 3", EasyHelpSucked, &helpFont, {10, 70, 230, 120}, DT_LEFT, 230, 120},
    {"EASY help 4", EasyHelpHotPipe, &helpFont, {10, 40, 235, 120}, DT_LEFT, 235, 82},
    {"EASY help 4", EasyHelpMultiColour, &helpFont, {10, 82, 230, 120}, DT_LEFT, 230, 120},
    {"EASY help 6", EasyHelpLetters, &helpFont, {10, 40, 230, 120}, DT_LEFT, 230, 70},
    {"EASY help 6", EasyHelpWord, &helpFont, {10, 70, 230, 130}, DT_LEFT, 230, 130},
    {"EASY help 8", EasyHelpWord, &helpFont, {10, 70, 230, 130}, DT_LEFT, 230, 115, 100},
    {"EASY help 8", ClickForReplay, &helpFont, {100, 115, 230, 160}, DT_CENTER, 230, 150},
    {"HARD help", HardHelpIntro, &helpFont, {10, 40, 236, 120}, DT_LEFT, 236, 80},
    {"HARD help", HardHelpDripping, &helpFont, {10, 80, 230, 120}, DT_LEFT, 230, 120},
    {"HARD help", DrippingLabel, &helpFont, {25, 120, 200, 140}, DT_LEFT, 100, 140},
    {"HARD help 3", ClickForReplay, &helpFont, {100, 130, 230, 160}, DT_CENTER, 230, 160},
    {"PANIC help", PanicHelpIntro, &helpFont, {10, 40, 230, 120}, DT_LEFT, 230, 70},
    {"PANIC help", PanicHelpDripping, &helpFont, {10, 70, 230, 120}, DT_LEFT, 230, 100},
    {"PANIC help", PanicHelpEasier, &helpFont, {10, 100, 236, 130}, DT_LEFT, 236, 120},
    {"PANIC help", DrippingLabel, &helpFont, {35, 120, 200, 160}, DT_LEFT, 155, 140},
    {"PANIC help", TimeLabel, &helpFont, {155, 120, 240, 160}, DT_LEFT, 236, 140},
    {"PANIC help 3", ClickForReplay, &helpFont, {100, 140, 230, 160}, DT_CENTER, 230, 160},
    {"HEAT help 1", HeatHelpIntro, &helpFont, {10, 40, 230, 120}, DT_LEFT, 230, 70},
    {"HEAT help 1",
     HeatHelpPipesMove,
     &helpFont,
     {10, 70, 230, 120},
     DT_LEFT,
     230,
     105,
     kArrowLeft},
    {"HEAT help 1", NextLabel, &helpFont, {163, 110, 230, 150}, DT_LEFT, 230, 130},
    {"HEAT help 2", HeatHelpNoBlack, &helpFont, {10, 40, 230, 120}, DT_LEFT, 230, 70},
    {"HEAT help 3", HeatHelpPlanning, &helpFont, {10, 70, 230, 120}, DT_LEFT, 230, 100},
    {"HEAT help 3", ClickForReplay, &helpFont, {90, 100, 230, 120}, DT_CENTER, 230, 120},
    {"CHROMA help 1", ChromaHelpIntro, &helpFont, {10, 40, 230, 120}, DT_LEFT, 230, 70},
    {"CHROMA help 1",
     ChromaHelpExample,
     &helpFont,
     {10, 70, 230, 120},
     DT_LEFT,
     230,
     105,
     kArrowLeft},
    {"CHROMA help 2", ChromaHelpResult, &helpFont, {10, 40, 230, 120}, DT_LEFT, 230, 70},
    {"CHROMA help 2", ChromaHelpUseWheel, &helpFont, {10, 70, 230, 120}, DT_LEFT, 230, 120},
    {"CHROMA help 3", ChromaWheelHeading, &helpFont, {140, 55, 230, 120}, DT_LEFT, 230, 85},
    {"CHROMA help 3", ChromaHelpOpposites, &helpFont, {140, 85, 230, 260}, DT_LEFT, 230, 148},
    {"CHROMA help 3",
     ClickForHelp,
     &helpFont,
     {80, 148, 210, 190},
     DT_RIGHT,
     210,
     162,
     0,
     kWheelRight},

    {"export panel title", ExportTitle, &titleFont, kTitle, DT_CENTER, kCloseLeft, 25},
    {"export panel", ExportExplanation, &helpFont, {12, 38, 228, 82}, DT_LEFT, 228, 82},
    {"export panel", ExportNotYetHint, &helpFont, {12, 88, 228, 140}, DT_LEFT, 228, 140},
    {"export panel", ExportWellDone, &helpFont, {12, 38, 228, 58}, DT_LEFT, 228, 58},
    {"export panel", ExportCodePrompt, &helpFont, {12, 58, 228, 90}, DT_LEFT, 228, 90},
    {"colour wheel title", ColourWheelTitle, &titleFont, kTitle, DT_CENTER, kCloseLeft, 25},
    {"colour wheel", ColourWheelCaption, &textFont, {130, 90, 230, 140}, DT_LEFT, 230, 140},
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
      std::u16string text = textTable[p.text];
      if (p.text == PlayedLabel) text += u" 9999";  // drawn with the games played
      SelectObject(dc_, *p.font);
      const LONG cell = Measure(u"X", 1000, DT_SINGLELINE).bottom;
      const LONG width = (p.rect.right - p.rect.left) * f;
      const RECT need = Measure(text, width, DT_WORDBREAK);
      const LONG lines = need.bottom / cell;
      const LONG room = (p.roomBottom - p.rect.top) * f / cell;
      // The widest line, placed as the painter aligns it.
      LONG left = p.rect.left * f;
      if (p.format == DT_CENTER) left = (p.rect.left + p.rect.right) * f / 2 - need.right / 2;
      if (p.format == DT_RIGHT) left = p.rect.right * f - need.right;
      const std::string where = std::string(p.name) + ", text " + std::to_string(p.text) + ", " +
                                kLanguageNames[language] + ", " + size;
      LONG allowed = room;
      if (p.shortLineRight != 0 && lines == room + 1 &&
          LastLineWidth(text, width, room) <= (p.shortLineRight - p.rect.left) * f) {
        allowed = lines;
      }
      EXPECT_LE(lines, allowed) << where << ": needs " << lines << " lines, has room for " << room;
      LONG roomLeft = p.roomLeft != 0 ? p.roomLeft : p.rect.left;
      if (p.format == DT_CENTER) roomLeft += p.rect.right - p.roomRight;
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

TEST(TextFitTable, HoldsEveryTableText) {
  for (std::int32_t id = 0; id < TextIdCount; ++id) {
    if (id == 5 || id == 6 || id == 17 || id == 19) continue;  // unused slots
    EXPECT_TRUE(std::any_of(std::begin(kPlaces), std::end(kPlaces),
                            [&](const Place& p) { return p.text == id; }))
        << "text " << id << " has no place";
  }
}

INSTANTIATE_TEST_SUITE_P(BothScales, TextFit, ::testing::Values(Portrait240x320, Portrait480x640),
                         [](const ::testing::TestParamInfo<std::int32_t>& scale) {
                           return scale.param == Portrait240x320 ? "Normal" : "Double";
                         });

}  // namespace
