// The registry-export text: the exact text written, files written by hand,
// and damaged or hostile files that keep every value they still hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "host/registry.h"
#include "host/registry/registry_text.h"

namespace {

using host::BYTE;
using host::DWORD;
using host::registry::FormatRegistryText;
using host::registry::Hive;
using host::registry::kMaxValueBytes;
using host::registry::ParseRegistryText;
using host::registry::RegKeyData;
using host::registry::RegValue;
using Bytes = std::vector<BYTE>;

// The path has no root: the writer puts HKEY_CURRENT_USER in front of it, as the expected text
// below shows.
constexpr char16_t kGameKey[] = u"Software\\Quorvane\\Glimmerix\\Swirlywoo2";

// Bytes 0, 1, 2 and so on, wrapping after 255, so a byte lost, doubled or swapped at a line wrap
// shows up in the comparison. Count(628) runs through 0 to 255 twice and ends at 115.
Bytes Count(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<BYTE>(i);
  return b;
}

// Registry text as its raw bytes: UTF-16 with the low byte first, then a two-byte terminator. "a"
// becomes 61 00 00 00, and an empty string is just the two zero bytes. Surrogates are copied unit
// by unit, unchecked.
Bytes Text16(std::u16string_view s) {
  Bytes b;
  for (char16_t c : s) {
    b.push_back(static_cast<BYTE>(c & 0xFF));
    b.push_back(static_cast<BYTE>(c >> 8));
  }
  b.push_back(0);
  b.push_back(0);
  return b;
}

// The text as UTF-16 after its byte-order mark, as desktop registry editors
// export it.
std::string Utf16(std::u16string_view units, bool bigEndian = false) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : units) {
    const char high = static_cast<char>(c >> 8);
    const char low = static_cast<char>(c & 0xFF);
    // The braces build a string of exactly two chars. For ASCII the high byte is 0, and appending
    // it as a C string would stop there and lose half of the unit.
    out += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return out;
}

// A missing key and a missing name both give null. The cast is needed because FindKey is given a
// non-const Hive; nothing is changed through it here. Callers keep the parsed hive alive while
// they use the result.
const RegValue* Find(const Hive& hive, std::u16string_view key, std::u16string_view name) {
  Hive& h = const_cast<Hive&>(hive);
  RegKeyData* k = host::registry::FindKey(h, key);
  return k ? host::registry::FindValue(*k, name) : nullptr;
}

TEST(RegistryTextFormat, WritesTheExportTextWithContinuationLines) {
  Hive hive;
  // One value for each written form: wrapped hex, dword, quoted text, the empty name written as @
  // with no data, and a numbered type. The dword's bytes 2a 00 00 00 are little-endian and come
  // out as the number 0000002a.
  hive.keys.push_back(RegKeyData{kGameKey,
                                 {
                                     {u"Prefs", host::REG_BINARY, Count(30)},
                                     {u"Count", host::REG_DWORD, {0x2a, 0, 0, 0}},
                                     {u"Say \"hi\"\\", host::REG_SZ, Text16(u"C:\\dir \"x\"")},
                                     {u"", host::REG_BINARY, {}},
                                     {u"Multi", 7, {0x61, 0, 0, 0}},
                                 }});
  // An empty path is the root itself, written without a trailing backslash. It holds no values,
  // yet its section must still be written for the hive to read back equal.
  hive.keys.push_back(RegKeyData{u"", {}});
  // The first Prefs line takes 12 characters up to the colon, 22 bytes of three characters each
  // and the backslash: 79 columns. Another byte would make 82, so byte 16 starts the continuation,
  // which is indented by two spaces.
  const std::string expected =
      "REGEDIT4\n"
      "\n"
      "[HKEY_CURRENT_USER\\Software\\Quorvane\\Glimmerix\\Swirlywoo2]\n"
      "\"Prefs\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\n"
      "  16,17,18,19,1a,1b,1c,1d\n"
      "\"Count\"=dword:0000002a\n"
      "\"Say \\\"hi\\\"\\\\\"=\"C:\\\\dir \\\"x\\\"\"\n"
      "@=hex:\n"
      "\"Multi\"=hex(7):61,00,00,00\n"
      "\n"
      "[HKEY_CURRENT_USER]\n"
      "\n";
  const std::string text = FormatRegistryText(hive);
  EXPECT_EQ(text, expected);
  const auto parsed = ParseRegistryText(text);
  EXPECT_TRUE(parsed.whole);
  // The exact text and the round trip are checked apart: a writer and a reader that shared a
  // mistake would still agree with each other, but not with the expected text.
  EXPECT_EQ(parsed.hive, hive);
}

TEST(RegistryTextFormat, LongValuesWrapWithinEightyColumns) {
  Hive hive;
  // Within 80 columns the first line has room for 19 bytes after its 20 characters of name and
  // type, and a continuation line for 25 after its indent. 628 bytes therefore need at least 25
  // lines that end in a backslash, well over the 20 checked below.
  hive.keys.push_back(RegKeyData{kGameKey, {{u"GameVariables", host::REG_BINARY, Count(628)}}});
  const std::string text = FormatRegistryText(hive);
  std::size_t start = 0;
  int continued = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    EXPECT_LE(line.size(), 80u) << line;
    if (!line.empty() && line.back() == '\\') ++continued;
    start = end + 1;
  }
  EXPECT_GT(continued, 20);
  EXPECT_EQ(ParseRegistryText(text).hive, hive);
}

// Text that cannot hold the bytes exactly (no terminator, an inner NUL, a
// line break, a lone surrogate) is written as hex and read back unchanged.
TEST(RegistryTextFormat, EveryHiveReadsBackUnchanged) {
  // The fixed seed makes a failing round come back on the next run of the same build.
  std::mt19937 random(12345);
  // Order matters: names pick from the first 12 units alone, which are plain ASCII up to the
  // comma. Text values pick from the whole string, where the two surrogate halves are separate
  // units, so lone halves turn up often. Text can fall back to hex for those, but a name has no
  // such form.
  const std::u16string alphabet = u"aZ09 \"\\@[]=,;#\t\u00e9\u03a9\u4e2d\xd83d\xde00-";
  auto pick = [&](std::size_t n) {
    // n must be at least 1, since 0 - 1 would wrap to the largest size. The result lies in 0 to n
    // - 1.
    return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
  };
  // These go to values of any type, so a dword may get no bytes, one byte or six, and text may
  // lack its terminator or hold a line break or half a surrogate pair.
  const std::vector<Bytes> awkward = {
      {}, {0x41}, {0x41, 0, 0x42, 0, 0, 0}, {0x0a, 0, 0, 0}, {0x00, 0xd8, 0, 0}, {0x41, 0, 0, 0}};
  for (int round = 0; round < 200; ++round) {
    Hive hive;
    const std::size_t keys = 1 + pick(3);
    for (std::size_t k = 0; k < keys; ++k) {
      // The digit k keeps the paths of one hive distinct. The parser merges sections that name the
      // same key, so a repeated path would read back as fewer keys. The last character is never a
      // backslash, which separates path parts.
      RegKeyData key{u"K" + std::u16string(1, u"0123456789"[k]) + u"\\" +
                         std::u16string(1, u"aZ09 \"@[]=,;#"[pick(13)]),
                     {}};
      const std::size_t values = pick(6);
      for (std::size_t v = 0; v < values; ++v) {
        RegValue value;
        // A different first letter for each value keeps the names distinct, as the parser merges
        // equal names too. At most five values are made, so v stays inside the eight letters.
        value.name = std::u16string(1, u"abcdefgh"[v]);
        for (std::size_t c = pick(5); c > 0; --c) value.name.push_back(alphabet[pick(12)]);
        // The numbers without a name go through the hex(n) form, up to the largest 32-bit type.
        const DWORD types[] = {host::REG_BINARY, host::REG_SZ, host::REG_DWORD, 0, 7, 0xFFFFFFFF};
        value.type = types[pick(6)];
        if (pick(3) == 0) {
          value.data = awkward[pick(awkward.size())];
        } else if (value.type == host::REG_SZ) {
          std::u16string s;
          for (std::size_t c = pick(20); c > 0; --c) s.push_back(alphabet[pick(alphabet.size())]);
          value.data = Text16(s);
        } else {
          // Up to 299 bytes, enough to wrap over several lines. A dword with a length other than
          // four cannot be written as dword: and must survive in another form.
          value.data.resize(pick(300));
          for (BYTE& b : value.data) b = static_cast<BYTE>(pick(256));
        }
        key.values.push_back(value);
      }
      hive.keys.push_back(key);
    }
    const std::string text = FormatRegistryText(hive);
    const auto parsed = ParseRegistryText(text);
    ASSERT_TRUE(parsed.whole) << text;
    ASSERT_EQ(parsed.hive, hive) << text;
  }
}

// One value that must be found. Key and name go through Find, so their case may differ from the
// file's, as in soft\KEY for Soft\Key.
struct Expect {
  std::u16string key;
  std::u16string name;
  DWORD type;
  Bytes data;
};

// The list in values need not be complete: what it leaves out is not checked, though the file must
// still parse as whole.
struct HandCase {
  const char* reason;
  std::string text;
  std::vector<Expect> values;
};

TEST(RegistryTextParse, ReadsFilesWrittenByHand) {
  // Accepted variations on the written form: other line ends, encodings and letter case, spaces
  // around bytes, comments, and short dwords, where ff means 255 and gives ff 00 00 00. The sixth
  // entry is used again by its index after the loop, so new cases belong behind it.
  const std::vector<HandCase> cases = {
      {"CRLF line ends and a continued hex value",
       "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Game]\r\n\"Prefs\"=hex:01,02,\\\r\n"
       "  03,04\r\n\"Count\"=dword:0000002A\r\n",
       {{u"Software\\Game", u"Prefs", host::REG_BINARY, {1, 2, 3, 4}},
        {u"Software\\Game", u"Count", host::REG_DWORD, {0x2a, 0, 0, 0}}}},
      {"comments, blank lines and indentation",
       "; exported by hand\nREGEDIT4\n# another note\n\n   [HKEY_CURRENT_USER\\A]  \n\n"
       "; between values\n  \"x\" = hex: 0a , 0B \n\t\"y\"=\"text\"\n",
       {{u"A", u"x", host::REG_BINARY, {0x0a, 0x0b}}, {u"A", u"y", host::REG_SZ, Text16(u"text")}}},
      {"a continuation on several lines, the first empty after the type",
       "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"v\"=hex(2):\\\n    41,00,\\\n\t42,00,\\\n00,00\n",
       {{u"A", u"v", 2, {0x41, 0, 0x42, 0, 0, 0}}}},
      {"byte-order mark, lower-case root, upper-case type words",
       "\xEF\xBB\xBFREGEDIT4\n\n[hkey_current_user\\A]\n\"d\"=DWORD:ff\n\"h\"=HEX:ff\n",
       {{u"A", u"d", host::REG_DWORD, {0xff, 0, 0, 0}}, {u"A", u"h", host::REG_BINARY, {0xff}}}},
      {"UTF-8 names, escapes and the default value",
       "REGEDIT4\n\n[HKEY_CURRENT_USER\\A\\\xCE\xA9]\n\"caf\xC3\xA9 "
       "\\\"q\\\"\"=hex:01\n@=\"a\\\\b\"\n",
       {{u"A\\\u03a9", u"caf\u00e9 \"q\"", host::REG_BINARY, {1}},
        {u"A\\\u03a9", u"", host::REG_SZ, Text16(u"a\\b")}}},
      {"sections and names merge case-insensitively, the later value wins",
       "REGEDIT4\n\n[HKEY_CURRENT_USER\\Soft\\Key]\n\"Name\"=hex:01\n\n"
       "[HKEY_CURRENT_USER\\SOFT\\key]\n\"NAME\"=hex:02\n\"Other\"=hex:03\n",
       {{u"soft\\KEY", u"name", host::REG_BINARY, {2}},
        {u"Soft\\Key", u"Other", host::REG_BINARY, {3}}}},
      {"no final line break",
       "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"v\"=hex:05,06",
       {{u"A", u"v", host::REG_BINARY, {5, 6}}}},
      {"CR line ends and a continued hex value",
       "REGEDIT4\r\r[HKEY_CURRENT_USER\\A]\r\"v\"=hex:01,\\\r  02\r\"w\"=hex:03\r",
       {{u"A", u"v", host::REG_BINARY, {1, 2}}, {u"A", u"w", host::REG_BINARY, {3}}}},
      {"a UTF-16 export with its own header and CRLF line ends",
       Utf16(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A\\\u03a9]\r\n"
             u"\"v\"=hex:01,\\\r\n  02\r\n@=\"\xd83d\xde00\"\r\n"),
       {{u"A\\\u03a9", u"v", host::REG_BINARY, {1, 2}},
        {u"A\\\u03a9", u"", host::REG_SZ, Text16(u"\xd83d\xde00")}}},
      {"big-endian UTF-16",
       Utf16(u"REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"v\"=hex:07\n", true),
       {{u"A", u"v", host::REG_BINARY, {7}}}},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto parsed = ParseRegistryText(c.text);
    EXPECT_TRUE(parsed.whole);
    for (const Expect& e : c.values) {
      const RegValue* v = Find(parsed.hive, e.key, e.name);
      // Stops the test before the null pointer would be read on the next line.
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(v->type, e.type);
      EXPECT_EQ(v->data, e.data);
    }
  }
  // Case 5 spells one key and one name in two ways. A single key must remain, with the spelling
  // seen first, while the data comes from the later line, as the loop has checked with 02.
  const auto merged = ParseRegistryText(cases[5].text).hive;
  ASSERT_EQ(merged.keys.size(), 1u);
  EXPECT_EQ(merged.keys[0].path, u"Soft\\Key");
  EXPECT_EQ(merged.keys[0].values[0].name, u"Name");
}

// keepsA and keepsB tell whether those values survive with their exact data. There is no such flag
// for "X", which must be absent in each case.
struct DamageCase {
  const char* reason;
  std::string text;
  bool keepsA;
  bool keepsB;
};

// Values "A" (01) and "B" (02) of key K around one damaged value "X".
std::string Around(const std::string& middle) {
  // The damage stands between two good values, so A shows that earlier values stay and B that
  // reading picks up again. A middle that ends in a backslash runs into B's line, which must still
  // be read as a value of its own.
  return "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"A\"=hex:01\n" + middle + "\n\"B\"=hex:02\n";
}

TEST(RegistryTextParse, DamagedFilesKeepEveryReadableValue) {
  using namespace std::string_literals;
  // One line three times the value limit, without a break; the B line behind it must still be
  // reached.
  const std::string huge(3 * kMaxValueBytes, 'z');
  // One byte for the start and kMaxValueBytes more: exactly one over the limit. The last test in
  // this file holds the other side of that boundary.
  std::string tooLong = "\"X\"=hex:00";
  for (std::size_t i = 0; i < kMaxValueBytes; ++i) tooLong += ",00";
  // Strings with an inner NUL need the s suffix, or they would end at that NUL. Where a section
  // line is unreadable or names something else, B is lost on purpose, because values after it must
  // not land in K. A missing closing bracket alone still names K, so both stay.
  const std::vector<DamageCase> cases = {
      {"a digit that is not hex", Around("\"X\"=hex:0g,01"), true, true},
      {"a byte of one digit", Around("\"X\"=hex:0,01"), true, true},
      {"an empty byte", Around("\"X\"=hex:00,,01"), true, true},
      {"a trailing comma: cut after a byte", Around("\"X\"=hex:00,01,"), true, true},
      {"a type number beyond 32 bits", Around("\"X\"=hex(123456789):00"), true, true},
      {"a type without its colon", Around("\"X\"=hex(3)00"), true, true},
      {"a dword of nine digits", Around("\"X\"=dword:123456789"), true, true},
      {"a dword with no digits", Around("\"X\"=dword:"), true, true},
      {"an unknown kind of data", Around("\"X\"=qword:1"), true, true},
      {"a deletion", Around("\"X\"=-"), true, true},
      {"a name without its closing quote", Around("\"X=hex:00"), true, true},
      {"text without its closing quote", Around("\"X\"=\"abc"), true, true},
      {"text followed by more", Around("\"X\"=\"abc\"def"), true, true},
      {"no equals sign", Around("\"X\" hex:00"), true, true},
      {"a NUL byte inside the hex", Around("\"X\"=hex:00\0,01"s), true, true},
      {"a NUL byte in the name", Around("\"X\0\"=hex:00"s), true, true},
      {"a NUL byte in the text", Around("\"X\"=\"a\0b\""s), true, true},
      {"invalid UTF-8 in the name", Around("\"X\xff\"=hex:00"), true, true},
      {"an overlong UTF-8 form in the text", Around("\"X\"=\"\xC0\xAF\""), true, true},
      {"a UTF-8 surrogate in the text", Around("\"X\"=\"\xED\xA0\x80\""), true, true},
      {"a value over the size limit", Around(tooLong), true, true},
      {"a very long line of garbage", Around(huge), true, true},
      {"a continuation cut by the next value", Around("\"X\"=hex:00,01,\\"), true, true},
      {"a continuation cut by a blank line", Around("\"X\"=hex:00,\\\n"), true, true},
      {"a stray line inside the section", Around("garbage = here"), true, true},
      {"no header line", "[HKEY_CURRENT_USER\\K]\n\"A\"=hex:01\n\"B\"=hex:02\n", true, true},
      {"a section without its closing bracket",
       "REGEDIT4\n\n[HKEY_CURRENT_USER\\K\n\"A\"=hex:01\n\"B\"=hex:02\n", true, true},
      {"values before any section",
       "REGEDIT4\n\"A\"=hex:01\n[HKEY_CURRENT_USER\\K]\n\"B\"=hex:02\n", false, true},
      {"another root's values are not ours",
       Around("[HKEY_LOCAL_MACHINE\\K]\n\"X\"=hex:00\n[HKEY_CURRENT_USER\\K]"), true, true},
      {"a section without its opening bracket: its values are not K's",
       Around("HKEY_CURRENT_USER\\Other]"), true, false},
      {"a key deletion: its values are not K's", Around("[-HKEY_CURRENT_USER\\K]"), true, false},
      {"a section cut in the root's name", Around("[HKEY_CURR"), true, false},
      {"cut inside a continued value at the end",
       "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"A\"=hex:01\n\"B\"=hex:02\n\"X\"=hex:00,01,\\\n  02,",
       true, true},
      {"cut after a continuation backslash at the end",
       "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"A\"=hex:01\n\"B\"=hex:02\n\"X\"=hex:00,\\", true,
       true},
      {"cut inside a byte at the end",
       "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"A\"=hex:01\n\"B\"=hex:02\n\"X\"=hex:00,0", true,
       true},
      {"cut inside the header", "REGED", false, false},
      {"a lone surrogate in UTF-16",
       Utf16(u"REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"A\"=hex:01\n\"X\xd800\"=hex:00\n\"B\"=hex:02\n"),
       true, true},
      {"UTF-16 with an odd last byte",
       Utf16(u"REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"A\"=hex:01\n\"B\"=hex:02\n\"X\"=hex:00") + "1",
       true, true},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto parsed = ParseRegistryText(c.text);
    // Not whole also covers input that is well formed but not taken over, such as a deletion or
    // another root's section.
    EXPECT_FALSE(parsed.whole);
    const RegValue* a = Find(parsed.hive, u"K", u"A");
    const RegValue* b = Find(parsed.hive, u"K", u"B");
    // Compares two truths, so a value that survives where it should be lost fails as well as one
    // that goes missing.
    EXPECT_EQ(a != nullptr && a->data == Bytes{1}, c.keepsA);
    EXPECT_EQ(b != nullptr && b->data == Bytes{2}, c.keepsB);
    // A damaged value is dropped entirely: hex:00,01, must not leave the bytes 00 01 behind.
    EXPECT_EQ(Find(parsed.hive, u"K", u"X"), nullptr);
    // What was salvaged must be a normal hive that can be written and read again without further
    // loss.
    EXPECT_EQ(ParseRegistryText(FormatRegistryText(parsed.hive)).hive, parsed.hive);
  }
}

TEST(RegistryTextParse, AValueOfExactlyTheLimitIsKept) {
  Hive hive;
  // The limit counts data bytes, not characters of text: each byte takes three characters here, so
  // the text is more than three times as long as the limit and must still be accepted.
  hive.keys.push_back(RegKeyData{u"K", {{u"Big", host::REG_BINARY, Bytes(kMaxValueBytes, 0xAB)}}});
  const auto parsed = ParseRegistryText(FormatRegistryText(hive));
  EXPECT_TRUE(parsed.whole);
  EXPECT_EQ(parsed.hive, hive);
}

}  // namespace
