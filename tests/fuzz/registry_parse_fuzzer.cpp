// Any bytes read as a registry file: the reader never crashes, and what it
// kept is written as text that reads back whole to the same hive and writes
// out again identically.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/registry/registry_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace host::registry;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParseResult parsed = ParseRegistryText(text);
  const std::string written = FormatRegistryText(parsed.hive);
  const ParseResult again = ParseRegistryText(written);
  if (!again.whole || !(again.hive == parsed.hive)) __builtin_trap();
  if (FormatRegistryText(again.hive) != written) __builtin_trap();
  return 0;
}
