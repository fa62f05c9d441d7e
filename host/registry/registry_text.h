// The hive of HKEY_CURRENT_USER in memory, and its registry-export text.
//
// ParseRegistryText never fails: it keeps every value it can read and skips
// the rest (bad hex, missing quotes or brackets, NUL bytes, invalid UTF-8,
// values cut short, sizes over the limits below), reporting in `whole`
// whether anything was skipped. It reads UTF-8 and, after a byte-order
// mark, UTF-16 as desktop registry editors export it, with LF, CR LF or CR
// line ends. FormatRegistryText writes UTF-8 text that parses back to the
// same hive, whole, for any hive that keeps the limits and holds names and
// paths that IsStorableName / IsStorableKeyPath accept; its long values
// wrap within 80 columns unless the wrapped text would be over
// kMaxFileBytes.
//
// Keys and value names compare case-insensitively (ASCII letters only).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/registry.h"

namespace host::registry {

inline constexpr std::size_t kMaxValueBytes = 1u << 20;
inline constexpr std::size_t kMaxFileBytes = 16u << 20;
inline constexpr std::size_t kMaxNameUnits = 16383;     // UTF-16 code units
inline constexpr std::size_t kMaxKeyPathUnits = 32767;  // UTF-16 code units
inline constexpr std::size_t kMaxKeys = 4096;
inline constexpr std::size_t kMaxValuesPerKey = 65536;

struct RegValue {
  std::u16string name;  // empty: the key's default value, written "@"
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
  friend bool operator==(const RegValue&, const RegValue&) = default;
};

struct RegKeyData {
  // Below HKEY_CURRENT_USER, components joined by single backslashes, no
  // empty component; empty for HKEY_CURRENT_USER itself.
  std::u16string path;
  std::vector<RegValue> values;  // in the order first set
  friend bool operator==(const RegKeyData&, const RegKeyData&) = default;
};

struct Hive {
  std::vector<RegKeyData> keys;  // in the order first created
  friend bool operator==(const Hive&, const Hive&) = default;
};

struct ParseResult {
  Hive hive;
  bool whole = true;  // false when any line or value was skipped
};

ParseResult ParseRegistryText(std::string_view text);
std::string FormatRegistryText(const Hive& hive);

// Case-insensitive comparison of names and key paths.
bool SameName(std::u16string_view a, std::u16string_view b);

// A name or path the text can hold: valid UTF-16 (no lone surrogate), no
// NUL, CR or LF, within the length limit.
bool IsStorableName(std::u16string_view name);
bool IsStorableKeyPath(std::u16string_view path);
// Joins `sub` below `parent`, dropping empty components; false when the
// result is not storable.
bool JoinKeyPath(std::u16string_view parent, std::u16string_view sub, std::u16string& out);

// The hive's lookups; null when absent.
RegKeyData* FindKey(Hive& hive, std::u16string_view path);
RegValue* FindValue(RegKeyData& key, std::u16string_view name);

}  // namespace host::registry
