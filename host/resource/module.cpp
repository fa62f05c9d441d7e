#include <unistd.h>

#include <array>
#include <string>

#include "host/window.h"

namespace host {

namespace {

// UTF-8 to UTF-16, passing through what is not valid UTF-8 unit by unit.
std::u16string Widen(const std::string& text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    char32_t code = c;
    std::size_t length = 1;
    if (c >= 0xF0 && i + 3 < text.size()) {
      code = ((c & 0x07u) << 18) | ((text[i + 1] & 0x3Fu) << 12) | ((text[i + 2] & 0x3Fu) << 6) |
             (text[i + 3] & 0x3Fu);
      length = 4;
    } else if (c >= 0xE0 && i + 2 < text.size()) {
      code = ((c & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
      length = 3;
    } else if (c >= 0xC0 && i + 1 < text.size()) {
      code = ((c & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
      length = 2;
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
    i += length;
  }
  return out;
}

}  // namespace

DWORD GetModuleFileNameW(HINSTANCE, LPWSTR buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  const std::u16string wide =
      Widen(length > 0 ? std::string(path.data(), static_cast<std::size_t>(length))
                       : std::string("swirlywoo2"));
  const std::size_t count = std::min<std::size_t>(wide.size(), size - 1);
  wide.copy(buffer, count);
  buffer[count] = u'\0';
  return static_cast<DWORD>(count);
}

}  // namespace host
