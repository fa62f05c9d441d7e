/*
 * Converts text between UTF-8 and UTF-16 both ways, expecting valid text to survive a round trip
 * and each malformed part to turn into U+FFFD instead of being dropped.
 */
#include "host/internal/utf.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf, RoundTripsTheLanguagesTexts) {
  const std::u16string texts[] = {u"Swirlywoo II",      u"Ελληνικά", u"Português",
                                  u"¿Guardar y salir?", u"Français", u"\U0001F3B1 pool"};
  for (const std::u16string& text : texts) EXPECT_EQ(host::FromUtf8(host::ToUtf8(text)), text);
  EXPECT_EQ(host::ToUtf8(u"é"), "\xC3\xA9");
}

TEST(Utf, BrokenInputBecomesTheReplacementCharacter) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
    const char* reason;
  };
  // A bad sequence is not replaced as a unit: the three bytes of the encoded surrogate give three
  // replacement characters, and the five-byte form gives five.
  const Case cases[] = {
      {"a\xC3", u"a\uFFFD", "a sequence cut at the end"},
      {"\x80x", u"\uFFFDx", "a stray continuation byte"},
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", "an encoded surrogate"},
      {"\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", "a five-byte lead"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::FromUtf8(c.utf8), c.utf16) << c.reason;
  EXPECT_EQ(host::ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD") << "a lone surrogate";
}

}  // namespace
