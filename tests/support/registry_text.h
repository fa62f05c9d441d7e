// The registry file's text for a set-up program: its stored settings and
// game record as the "GameVariables" value. Shared by the whole-program
// tests and the benchmarks.
#pragma once

#include <cstdio>
#include <string>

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

}  // namespace swirly::test
