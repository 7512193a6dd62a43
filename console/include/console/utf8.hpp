// UTF-8 as the suite takes it from a file it reads: strict, so that what it
// echoes is text every reader of its output accepts.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

// The offset of the first byte that does not begin a well-formed UTF-8
// character (a stray continuation byte, a sequence cut short, an overlong
// form, a surrogate, a code point above U+10FFFF), or npos when the whole
// text is UTF-8.
std::size_t invalid_utf8_at(std::string_view text);

}  // namespace console
