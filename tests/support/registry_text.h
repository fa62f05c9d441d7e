// The registry file's text for a set-up program: its stored settings and
// game record as the "GameVariables" value, written and read back. Shared
// by the whole-program tests and the benchmarks.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "host/registry/registry_text.h"
#include "records/game_variables.h"

namespace swirly::test {

inline std::string RegistryTextWith(const GameVariables& stored) {
  std::string text =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvane\\Glimmerix\\Swirlywoo2]\n"
      "\"GameVariables\"=hex:";
  const auto* bytes = reinterpret_cast<const unsigned char*>(&stored);
  for (std::size_t i = 0; i < sizeof stored; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    if (i > 0) text += ',';
    text += hex;
  }
  return text + "\n";
}

// The "GameVariables" record of a registry file's text; zeroes when it is
// not there whole.
inline GameVariables StoredGameVariables(const std::string& text) {
  host::registry::Hive hive = host::registry::ParseRegistryText(text).hive;
  GameVariables v{};
  auto* key = host::registry::FindKey(hive, u"Software\\Quorvane\\Glimmerix\\Swirlywoo2");
  auto* value = key ? host::registry::FindValue(*key, u"GameVariables") : nullptr;
  if (value != nullptr && value->data.size() == sizeof v) {
    std::memcpy(&v, value->data.data(), sizeof v);
  }
  return v;
}

}  // namespace swirly::test
