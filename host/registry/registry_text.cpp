#include "host/registry/registry_text.h"

#include <optional>
#include <unordered_map>

namespace host::registry {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";
// The header of the UTF-16 files that desktop registry editors export.
constexpr std::string_view kExportHeader = "Windows Registry Editor Version 5.00";
// Skipped at the very start of the text, since it would otherwise stick to the header and make the
// comparison fail. The formatter does not write it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::u16string_view kRoot = u"HKEY_CURRENT_USER";
// A hex line breaks once it reaches this column, so that with its trailing
// backslash it stays within 80 columns.
constexpr std::size_t kWrapColumn = 76;
constexpr char kHexDigits[] = "0123456789abcdef";

// Folds ASCII letters only, so names that differ in the case of an accented letter stay distinct.
// The parser's indexes and SameName both depend on it; if they folded differently, the parser
// could keep two entries that a lookup takes for one.
char16_t Fold(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

std::u16string Folded(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out) c = Fold(c);
  return out;
}

// Counting '\r' as blank is what lets files with CRLF line ends parse, because lines are split at
// '\n' alone.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

// The prefix must be given in lower case: only the characters of `s` are folded.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char a = s[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != prefix[i]) return false;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool DecodeUtf8(std::string_view in, std::u16string& out) {
  out.clear();
  std::size_t i = 0;
  while (i < in.size()) {
    const auto b0 = static_cast<unsigned char>(in[i]);
    char32_t cp = 0;
    std::size_t extra = 0;
    // The smallest code point that needs this many bytes. It exposes overlong forms: C0 AF decodes
    // to 0x2F, which is below 0x80 and is refused.
    char32_t min = 0;
    if (b0 < 0x80) {
      cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      cp = b0 & 0x1Fu;
      extra = 1;
      min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      cp = b0 & 0x0Fu;
      extra = 2;
      min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      cp = b0 & 0x07u;
      extra = 3;
      min = 0x10000;
    } else {
      return false;
    }
    // The lead byte and its `extra` followers must all be present, so exactly `extra` bytes left
    // is still one too few.
    if (in.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(in[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    // Past the 16-bit range a code point becomes a surrogate pair: U+1F600 leaves 0xF600, whose
    // upper bits 0x3D give D83D and whose lower ten bits 0x200 give DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += extra + 1;
  }
  return true;
}

void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The code point of the unit at in[i] and, for a surrogate pair, the one
// after it (i then moves past the pair); nothing for a lone surrogate.
std::optional<char32_t> NextCodePoint(std::u16string_view in, std::size_t& i) {
  const char32_t unit = in[i];
  if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 &&
      in[i + 1] <= 0xDFFF) {
    ++i;
    return 0x10000 + ((unit - 0xD800) << 10) + (in[i] - 0xDC00u);
  }
  if (unit >= 0xD800 && unit <= 0xDFFF) return std::nullopt;
  return unit;
}

// False on a lone surrogate, which UTF-8 cannot carry.
bool EncodeUtf8(std::u16string_view in, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    const auto cp = NextCodePoint(in, i);
    if (!cp) return false;
    AppendUtf8(*cp, out);
  }
  return true;
}

// The UTF-8 form of a text that starts with a UTF-16 byte-order mark, as
// desktop registry editors export it; nothing for any other text. A unit
// UTF-8 cannot carry (a lone surrogate, an odd last byte) becomes a byte
// no UTF-8 holds, so that only its own line is lost.
std::optional<std::string> FromUtf16(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  const auto first = static_cast<unsigned char>(text[0]);
  const auto second = static_cast<unsigned char>(text[1]);
  const bool little = first == 0xFF && second == 0xFE;
  if (!little && !(first == 0xFE && second == 0xFF)) return std::nullopt;
  std::u16string units;
  units.reserve(text.size() / 2);
  for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
    const auto a = static_cast<unsigned char>(text[i]);
    const auto b = static_cast<unsigned char>(text[i + 1]);
    units.push_back(static_cast<char16_t>(little ? a | (b << 8) : (a << 8) | b));
  }
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const auto cp = NextCodePoint(units, i);
    if (cp) {
      AppendUtf8(*cp, out);
    } else {
      out.push_back('\xFF');
    }
  }
  if (text.size() % 2 != 0) out.push_back('\xFF');
  return out;
}

// The text format is line based and the quoted form has no escape for these characters, so a name
// or path holding one could not be read back.
bool HasLineBreakOrNul(std::u16string_view s) {
  for (char16_t c : s) {
    if (c == u'\0' || c == u'\r' || c == u'\n') return true;
  }
  return false;
}

bool IsValidUtf16(std::u16string_view s) {
  std::string ignored;
  return EncodeUtf8(s, ignored);
}

// Reads a double-quoted text starting at s[pos] == '"'. \\ and \" are the
// escapes; any other backslash stands for itself. pos ends past the quote.
std::optional<std::string> ReadQuoted(std::string_view s, std::size_t& pos) {
  std::string out;
  std::size_t i = pos + 1;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"') {
      pos = i + 1;
      return out;
    }
    // A backslash before any other character falls through and is kept, so "a\b" reads as written.
    // One at the very end also falls through, and the text then fails for want of a closing quote.
    if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
      out.push_back(s[i + 1]);
      i += 2;
      continue;
    }
    out.push_back(c);
    ++i;
  }
  return std::nullopt;
}

std::string Quoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

// Comma-separated bytes of exactly two hex digits each; nothing at all is
// an empty value. A trailing comma means the value was cut short.
bool ReadHexList(std::string_view s, std::vector<BYTE>& out) {
  out.clear();
  s = Trim(s);
  if (s.empty()) return true;
  while (true) {
    // Without a comma the token is the whole remainder. After a trailing comma, as in "01,", the
    // next token is empty and fails the two-digit test.
    const std::size_t comma = s.find(',');
    const std::string_view token = Trim(s.substr(0, comma));
    if (token.size() != 2) return false;
    const int hi = HexValue(token[0]);
    const int lo = HexValue(token[1]);
    if (hi < 0 || lo < 0) return false;
    if (out.size() >= kMaxValueBytes) return false;
    out.push_back(static_cast<BYTE>(hi * 16 + lo));
    if (comma == std::string_view::npos) return true;
    s.remove_prefix(comma + 1);
  }
}

// 1 to 8 hex digits.
std::optional<DWORD> ReadHexNumber(std::string_view s) {
  // Eight digits fill a DWORD exactly, so the multiplication below cannot overflow.
  if (s.empty() || s.size() > 8) return std::nullopt;
  DWORD v = 0;
  for (char c : s) {
    const int d = HexValue(c);
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<DWORD>(d);
  }
  return v;
}

// Gives the bytes of a REG_SZ value: UTF-16 with the low byte first and a terminating NUL. "A"
// becomes 41 00 00 00.
std::vector<BYTE> TextBytes(std::u16string_view text) {
  std::vector<BYTE> out;
  out.reserve((text.size() + 1) * 2);
  for (char16_t c : text) {
    out.push_back(static_cast<BYTE>(c & 0xFF));
    out.push_back(static_cast<BYTE>(c >> 8));
  }
  out.push_back(0);
  out.push_back(0);
  return out;
}

// The text a REG_SZ value holds when it can be written quoted and read
// back to the same bytes: one terminating NUL, no other, no line break.
std::optional<std::string> QuotableText(const std::vector<BYTE>& data) {
  if (data.size() < 2 || data.size() % 2 != 0) return std::nullopt;
  std::u16string text;
  // Stops before the last pair, which is checked separately as the terminator: of 41 00 00 00 only
  // the first two bytes become text.
  for (std::size_t i = 0; i + 2 < data.size(); i += 2) {
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  if (data[data.size() - 2] != 0 || data.back() != 0 || HasLineBreakOrNul(text)) {
    return std::nullopt;
  }
  std::string utf8;
  if (!EncodeUtf8(text, utf8)) return std::nullopt;
  return utf8;
}

// Expects a line that starts with '"' or '@', which Parser::Run ensures; the first character is
// read without a length check.
std::optional<RegValue> ReadValueLine(std::string_view s) {
  RegValue value;
  std::size_t pos = 0;
  // '@' leaves the name empty, which is how the key's default value is held. A quoted empty name
  // ends up as the same value.
  if (s[0] == '@') {
    pos = 1;
  } else {
    const auto name = ReadQuoted(s, pos);
    if (!name || !DecodeUtf8(*name, value.name) || !IsStorableName(value.name)) return std::nullopt;
  }
  std::string_view rest = TrimLeft(s.substr(pos));
  if (rest.empty() || rest[0] != '=') return std::nullopt;
  rest = Trim(rest.substr(1));
  if (!rest.empty() && rest[0] == '"') {
    std::size_t end = 0;
    const auto text = ReadQuoted(rest, end);
    std::u16string wide;
    // The closing quote must end the line; anything after it makes the value unreadable rather
    // than being ignored.
    if (!text || end != rest.size() || !DecodeUtf8(*text, wide)) return std::nullopt;
    if (HasLineBreakOrNul(wide) || (wide.size() + 1) * 2 > kMaxValueBytes) return std::nullopt;
    value.type = REG_SZ;
    value.data = TextBytes(wide);
    return value;
  }
  if (StartsWithNoCase(rest, "dword:")) {
    const auto number = ReadHexNumber(Trim(rest.substr(6)));
    if (!number) return std::nullopt;
    value.type = REG_DWORD;
    // Stored low byte first: dword:00000102 becomes 02 01 00 00. AppendValue walks the bytes
    // backwards to undo this.
    for (int shift = 0; shift < 32; shift += 8) {
      value.data.push_back(static_cast<BYTE>((*number >> shift) & 0xFF));
    }
    return value;
  }
  if (StartsWithNoCase(rest, "hex:")) {
    value.type = REG_BINARY;
    if (!ReadHexList(rest.substr(4), value.data)) return std::nullopt;
    return value;
  }
  if (StartsWithNoCase(rest, "hex(")) {
    // The number in parentheses is the type in hex, so hex(2):41,00 is a value of type 2 with two
    // bytes.
    const std::size_t close = rest.find(')');
    if (close == std::string_view::npos || close + 1 >= rest.size() || rest[close + 1] != ':') {
      return std::nullopt;
    }
    const auto type = ReadHexNumber(rest.substr(4, close - 4));
    if (!type) return std::nullopt;
    value.type = *type;
    if (!ReadHexList(rest.substr(close + 2), value.data)) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

// The key path below HKEY_CURRENT_USER named by a section line; nothing
// for another root, a key deletion or an unreadable path.
std::optional<std::u16string> ReadSectionLine(std::string_view line, bool& whole) {
  std::string_view inner = line.substr(1);
  if (!inner.empty() && inner.back() == ']') {
    inner.remove_suffix(1);
  } else {
    // A missing bracket marks the file as damaged but does not by itself lose the section: the
    // path is still tried and its values can be kept.
    whole = false;
  }
  std::u16string wide;
  if (!DecodeUtf8(inner, wide)) return std::nullopt;
  const std::u16string_view view(wide);
  const std::size_t slash = view.find(u'\\');
  // The root must match as a whole component. A key deletion starts with '-' and so fails here
  // too.
  if (!SameName(view.substr(0, slash), kRoot)) return std::nullopt;
  std::u16string path;
  if (slash != std::u16string_view::npos && !JoinKeyPath(u"", view.substr(slash + 1), path)) {
    return std::nullopt;
  }
  return path;
}

// A stray line that was probably meant as a section: the values after it
// belong to no key we know.
bool LooksLikeSection(std::string_view line) {
  // The line must not be empty, as back() is undefined then; Run skips blank lines before it calls
  // this.
  return line.back() == ']' || StartsWithNoCase(line, "hkey_");
}

// Tells whether a line cannot continue a hex list. Blank lines and comments count as well, so
// neither may stand between the parts of a wrapped value.
bool IsSectionOrValueStart(std::string_view trimmed) {
  return trimmed.empty() || trimmed[0] == '[' || trimmed[0] == '"' || trimmed[0] == '@' ||
         trimmed[0] == ';' || trimmed[0] == '#';
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  ParseResult Run() {
    std::string_view line;
    bool started = false;
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      pos_ = kByteOrderMark.size();
    }
    while (NextLine(line)) {
      const std::string_view t = Trim(line);
      if (t.empty() || t[0] == ';' || t[0] == '#') continue;
      if (!started) {
        started = true;
        if (t == kHeader || t == kExportHeader) continue;
        result_.whole = false;
      }
      if (t[0] == '[') {
        OpenSection(t);
      } else if (t[0] == '"' || t[0] == '@') {
        ReadValue(t);
      } else {
        result_.whole = false;
        if (LooksLikeSection(t)) current_ = kNone;
      }
    }
    if (!started) result_.whole = false;
    return std::move(result_);
  }

 private:
  // Marks that no readable section is open; values met in this state are dropped and clear
  // `whole`.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  bool NextLine(std::string_view& line) {
    if (pushedBack_) {
      pushedBack_ = false;
      line = pending_;
      return true;
    }
    if (pos_ >= text_.size()) return false;
    // Lines end in LF, CR LF or a lone CR.
    const std::size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) {
      line = text_.substr(pos_);
      pos_ = text_.size();
    } else {
      line = text_.substr(pos_, end - pos_);
      pos_ = end + 1;
      if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }
    return true;
  }

  void PushBack(std::string_view line) {
    pending_ = line;
    pushedBack_ = true;
  }

  void OpenSection(std::string_view t) {
    const auto path = ReadSectionLine(t, result_.whole);
    // Cleared before the path is checked, so that values under an unreadable section are not added
    // to the key before it.
    current_ = kNone;
    if (!path) {
      result_.whole = false;
      return;
    }
    const std::u16string folded = Folded(*path);
    const auto found = keyIndex_.find(folded);
    // A section that appears again continues the earlier key, so its values merge with those
    // already read.
    if (found != keyIndex_.end()) {
      current_ = found->second;
      return;
    }
    if (result_.hive.keys.size() >= kMaxKeys) {
      result_.whole = false;
      return;
    }
    // The new key's position is taken before the push. hive.keys and valueIndex_ must grow
    // together, as current_ indexes both.
    current_ = result_.hive.keys.size();
    keyIndex_.emplace(folded, current_);
    result_.hive.keys.push_back(RegKeyData{*path, {}});
    valueIndex_.emplace_back();
  }

  // Joins the lines that follow a trailing backslash; a value whose next
  // line is missing or starts something else was cut short.
  void ReadValue(std::string_view t) {
    // A copy is needed because the joined line is not contiguous in the text: `"a"=hex:01,\`
    // followed by `  02` becomes `"a"=hex:01,02`.
    std::string logical(t);
    bool cut = false;
    while (!logical.empty() && logical.back() == '\\') {
      std::string_view next;
      if (!NextLine(next)) {
        cut = true;
        break;
      }
      const std::string_view nt = Trim(next);
      if (IsSectionOrValueStart(nt)) {
        // Hands the line back so that Run treats it as a section or value of its own; otherwise
        // one cut value would also cost the line after it.
        PushBack(next);
        cut = true;
        break;
      }
      logical.pop_back();
      logical.append(nt);
    }
    std::optional<RegValue> value;
    if (!cut) value = ReadValueLine(logical);
    // A cut value is dropped whole rather than stored with the bytes that did arrive.
    if (!value || current_ == kNone) {
      result_.whole = false;
      return;
    }
    Store(std::move(*value));
  }

  // A later value of the same name replaces the earlier one in its place.
  void Store(RegValue value) {
    // current_ is a valid index here, because ReadValue returns early when no section is open.
    RegKeyData& key = result_.hive.keys[current_];
    auto& index = valueIndex_[current_];
    const std::u16string folded = Folded(value.name);
    const auto found = index.find(folded);
    if (found != index.end()) {
      RegValue& old = key.values[found->second];
      // The first spelling of the name and its position stay. As this comes before the limit
      // check, a full key still accepts replacements.
      old.type = value.type;
      old.data = std::move(value.data);
      return;
    }
    if (key.values.size() >= kMaxValuesPerKey) {
      result_.whole = false;
      return;
    }
    index.emplace(folded, key.values.size());
    key.values.push_back(std::move(value));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  // One slot is enough: ReadValue stops reading as soon as it pushes a line back, and NextLine
  // empties the slot first.
  std::string_view pending_;
  bool pushedBack_ = false;
  std::size_t current_ = kNone;
  ParseResult result_;
  // Folded path to position in hive.keys; valueIndex_ does the same for the value names of the key
  // at the same position. Positions stay right when the vectors reallocate, where pointers would
  // not.
  std::unordered_map<std::u16string, std::size_t> keyIndex_;
  std::vector<std::unordered_map<std::u16string, std::size_t>> valueIndex_;
};

void AppendHex(std::string& out, BYTE b) {
  out.push_back(kHexDigits[b >> 4]);
  out.push_back(kHexDigits[b & 0xF]);
}

// wrapColumn 0: no line breaks within a value.
void AppendValue(std::string& out, const RegValue& value, std::size_t wrapColumn) {
  const std::size_t lineStart = out.size();
  if (value.name.empty()) {
    out += "@=";
  } else {
    std::string name;
    EncodeUtf8(value.name, name);
    out += Quoted(name);
    out += '=';
  }
  if (value.type == REG_SZ) {
    if (const auto text = QuotableText(value.data)) {
      out += Quoted(*text);
      out += '\n';
      return;
    }
  }
  if (value.type == REG_DWORD && value.data.size() == 4) {
    out += "dword:";
    for (int i = 3; i >= 0; --i) AppendHex(out, value.data[static_cast<std::size_t>(i)]);
    out += '\n';
    return;
  }
  if (value.type == REG_BINARY) {
    out += "hex:";
  } else {
    out += "hex(";
    std::string digits;
    DWORD t = value.type;
    do {
      digits.insert(digits.begin(), kHexDigits[t & 0xF]);
      t >>= 4;
    } while (t != 0);
    out += digits;
    out += "):";
  }
  std::size_t column = out.size() - lineStart;
  for (std::size_t i = 0; i < value.data.size(); ++i) {
    AppendHex(out, value.data[i]);
    column += 2;
    if (i + 1 == value.data.size()) break;
    out += ',';
    ++column;
    if (wrapColumn != 0 && column >= wrapColumn) {
      out += "\\\n  ";
      column = 2;
    }
  }
  out += '\n';
}

}  // namespace

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

// The limit counts UTF-16 units, so a character outside the 16-bit range uses two.
bool IsStorableName(std::u16string_view name) {
  return name.size() <= kMaxNameUnits && !HasLineBreakOrNul(name) && IsValidUtf16(name);
}

bool IsStorableKeyPath(std::u16string_view path) {
  return path.size() <= kMaxKeyPathUnits && !HasLineBreakOrNul(path) && IsValidUtf16(path);
}

// Appends the components of `sub` to `parent`, dropping empty ones: "Soft" with `\A\\B\` gives
// `Soft\A\B`, so different spellings lead to one key. `sub` must not point into `out`, which is
// overwritten first. On failure `out` may hold a partial path.
bool JoinKeyPath(std::u16string_view parent, std::u16string_view sub, std::u16string& out) {
  out.assign(parent);
  while (!sub.empty()) {
    const std::size_t slash = sub.find(u'\\');
    const std::u16string_view part = sub.substr(0, slash);
    if (!part.empty()) {
      if (!out.empty()) out.push_back(u'\\');
      out.append(part);
      if (out.size() > kMaxKeyPathUnits) return false;
    }
    if (slash == std::u16string_view::npos) break;
    sub.remove_prefix(slash + 1);
  }
  return IsStorableKeyPath(out);
}

// Returns a pointer into hive.keys, which adding a key may invalidate.
RegKeyData* FindKey(Hive& hive, std::u16string_view path) {
  for (RegKeyData& key : hive.keys) {
    if (SameName(key.path, path)) return &key;
  }
  return nullptr;
}

// The pointer holds until a value is added to the key. An empty name finds the default value.
RegValue* FindValue(RegKeyData& key, std::u16string_view name) {
  for (RegValue& value : key.values) {
    if (SameName(value.name, name)) return &value;
  }
  return nullptr;
}

ParseResult ParseRegistryText(std::string_view text) {
  if (const auto utf8 = FromUtf16(text)) return Parser(*utf8).Run();
  return Parser(text).Run();
}

namespace {

std::string Format(const Hive& hive, std::size_t wrapColumn) {
  std::string out(kHeader);
  out += "\n\n";
  for (const RegKeyData& key : hive.keys) {
    std::string path;
    EncodeUtf8(key.path, path);
    out += "[HKEY_CURRENT_USER";
    if (!path.empty()) {
      out += '\\';
      out += path;
    }
    out += "]\n";
    for (const RegValue& value : key.values) AppendValue(out, value, wrapColumn);
    out += '\n';
  }
  return out;
}

}  // namespace

std::string FormatRegistryText(const Hive& hive) {
  std::string text = Format(hive, kWrapColumn);
  // Wrapping makes long values a twentieth longer; near the size limit they
  // stay on one line each, so the file does not outgrow what a load reads.
  if (text.size() > kMaxFileBytes) text = Format(hive, 0);
  return text;
}

}  // namespace host::registry
