// Code page 437, the character set of the output files "COOL.OUT" and
// "MOLARO.OUT".  The programs hold their texts in UTF-8; the files receive one
// byte per character.
#pragma once

#include <string>
#include <string_view>

namespace console {

// The code page 437 bytes of a UTF-8 text.  ASCII passes unchanged; the glyphs
// of bytes 1 to 31, 127 and 128 to 255 (box drawing, °, ², µ, ↑, ☼ …) become
// those bytes.  A character that code page 437 cannot hold becomes '?' and
// clears *all_mapped.
std::string to_cp437(std::string_view utf8, bool* all_mapped = nullptr);

// The UTF-8 glyph of a code page 437 byte.
std::string_view cp437_glyph(unsigned char byte);

}  // namespace console
