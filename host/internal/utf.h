// Conversions between the game's UTF-16 text and the UTF-8 that the
// system libraries take. Both are lenient: a lone surrogate or a broken
// UTF-8 sequence becomes U+FFFD, never an error.
#pragma once

#include <string>
#include <string_view>

namespace host {

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

}  // namespace host
