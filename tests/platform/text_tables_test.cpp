/*
 * Checks the text loaders of the languages, which all fill the one global textTable. TableOf runs
 * a loader and hands back a copy of the table's pointers, so that two languages can be compared
 * although the second load overwrites the first. Some tests compare the characters, others the
 * addresses, which also shows whether two entries are the same string. Each test loads the
 * language it needs and leaves the table changed.
 */
#include "platform/text_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Filler = void (*)();
// The order must follow the language constants, because TableOf uses the constant as the index.
constexpr std::array<Filler, LanguageCount> kFillers = {
    LoadTextsEnglish, LoadTextsGreek,   LoadTextsGerman,    LoadTextsItalian,
    LoadTextsFrench,  LoadTextsSpanish, LoadTextsPortuguese};

// Copies pointers, not characters, and leaves textTable filled with the requested language.
std::array<const char16_t*, TextIdCount> TableOf(int language) {
  kFillers[static_cast<std::size_t>(language)]();
  std::array<const char16_t*, TextIdCount> copy{};
  for (int id = 0; id < TextIdCount; ++id) copy[static_cast<std::size_t>(id)] = textTable[id];
  return copy;
}

// These ids still need an entry: it must be an empty string, not null.
bool IsUnused(int id) { return id == 5 || id == 6 || id == 17 || id == 19; }

TEST(TextTables, EveryLanguageFillsEveryUsedSlot) {
  for (int language = 0; language < LanguageCount; ++language) {
    auto table = TableOf(language);
    for (int id = 0; id < TextIdCount; ++id) {
      // A null stops the test here, before the next line builds a string from it.
      ASSERT_NE(table[static_cast<std::size_t>(id)], nullptr) << language << " " << id;
      // The comparison works both ways: an empty used slot fails, and so does text in an unused
      // one.
      EXPECT_EQ(std::u16string(table[static_cast<std::size_t>(id)]).empty(), IsUnused(id))
          << "language " << language << " text " << id;
    }
  }
}

TEST(TextTables, EnglishTextsAreTheGamesOwn) {
  // Loaded anew because the table may still hold the language of an earlier test.
  LoadTextsEnglish();
  EXPECT_EQ(std::u16string(textTable[SaveAndExitQuestion]), u"Save and Exit?");
  EXPECT_EQ(std::u16string(textTable[ScoresResetNotice]), u"Scores are back to default.");
  EXPECT_EQ(std::u16string(textTable[ExportCodePrompt]),
            u"To export your Score,\ninput this code at our website:");
  EXPECT_EQ(std::u16string(textTable[ColourWheelCaption]), u"This is the\ncolor wheel.");
  EXPECT_EQ(std::u16string(textTable[ChromaHelpResult]), u"\nBlue and yellow will be: Green");
}

// Languages that share a wording point at one string.
TEST(TextTables, SharedWordingsAreOneString) {
  struct Shared {
    int language;
    int id;
    int otherLanguage;
    int otherId;
    const char* reason;
  };
  const Shared cases[] = {
      {German, GameSpeedNormal, English, GameSpeedNormal, "German speed Normal as English"},
      {French, GameSpeedNormal, English, GameSpeedNormal, "French speed Normal as English"},
      {Spanish, GameSpeedNormal, English, GameSpeedNormal, "Spanish speed Normal as English"},
      {Portuguese, GameSpeedNormal, English, GameSpeedNormal, "Portuguese Normal as English"},
      {Greek, MuteOption, English, MuteOption, "Greek Mute as English"},
      {French, MuteOption, English, MuteOption, "French Mute as English"},
      {Portuguese, MuteOption, English, MuteOption, "Portuguese Mute as English"},
      {Spanish, GameSpeedFast, Portuguese, GameSpeedFast, "Spanish Fast is Portuguese"},
      {Spanish, StereoSoundOption, Portuguese, StereoSoundOption, "Spanish stereo is Portuguese"},
      {Spanish, BallStyleMoon, Italian, BallStyleMoon, "Spanish Moon is Italian"},
      {Italian, TimeLabel, Portuguese, TimeLabel, "Italian Time is Portuguese"},
      {Greek, EnableHelpOption, Greek, HelpHeading, "Greek help option is the heading"},
      {French, EnableHelpOption, French, HelpHeading, "French help option is the heading"},
  };
  for (const Shared& c : cases) {
    // The copy in a survives the next call, which refills textTable.
    auto a = TableOf(c.language);
    auto b = TableOf(c.otherLanguage);
    // Compares addresses, so two separate strings with the same characters do not count as shared.
    EXPECT_EQ(a[static_cast<std::size_t>(c.id)], b[static_cast<std::size_t>(c.otherId)])
        << c.reason;
  }
}

TEST(TextTables, LineBreaksAndTheBonusWordHoldInEveryLanguage) {
  for (int language = 0; language < LanguageCount; ++language) {
    auto table = TableOf(language);
    auto text = [&](int id) { return std::u16string(table[static_cast<std::size_t>(id)]); };
    EXPECT_NE(text(ExportCodePrompt).find(u'\n'), std::u16string::npos) << language;
    EXPECT_NE(text(ColourWheelCaption).find(u'\n'), std::u16string::npos) << language;
    EXPECT_NE(text(EasyHelpWord).find(u"Swirlywoo"), std::u16string::npos) << language;
    // The break at the front belongs to the wording of these three languages; in the others the
    // text must start with a character of its own.
    const bool leadingBreak = language == English || language == German || language == Portuguese;
    EXPECT_EQ(text(ChromaHelpResult).front() == u'\n', leadingBreak) << language;
  }
}

TEST(TextTables, SwitchingLanguageReplacesEverySlot) {
  LoadTextsGerman();
  LoadTextsPortuguese();
  auto portuguese = TableOf(Portuguese);
  // The second round must bring back the same addresses as the first, since the loop compares
  // pointers.
  LoadTextsGerman();
  LoadTextsPortuguese();
  for (int id = 0; id < TextIdCount; ++id)
    EXPECT_EQ(textTable[id], portuguese[static_cast<std::size_t>(id)]);
  EXPECT_EQ(std::u16string(textTable[EnableHelpOption]), u"Ativar ajuda");
}

}  // namespace
