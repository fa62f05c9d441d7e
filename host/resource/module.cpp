/*
 * Gives the path of the running program by reading the /proc/self/exe link and turning it from
 * UTF-8 into UTF-16, cut to the caller's buffer.
 */
#include <unistd.h>

#include <array>
#include <string>

#include "host/internal/utf.h"
#include "host/window.h"

namespace host {

DWORD GetModuleFileNameW(HINSTANCE, LPWSTR buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  const std::u16string wide =
      FromUtf8(length > 0 ? std::string(path.data(), static_cast<std::size_t>(length))
                          : std::string("swirlywoo2"));
  // One unit stays free for the terminator, so size 1 stores an empty string and returns 0.
  const std::size_t count = std::min<std::size_t>(wide.size(), size - 1);
  wide.copy(buffer, count);
  buffer[count] = u'\0';
  return static_cast<DWORD>(count);
}

}  // namespace host
