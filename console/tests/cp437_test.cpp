/*
 * Checks the conversion of text to code page 437 in both directions for the printable bytes, then
 * on fixed strings and on a character without a counterpart.
 */
#include "console/cp437.hpp"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(CodePage437, EveryGlyphMapsBackToItsByte) {
    for (int byte = 1; byte < 256; ++byte) {
        bool mapped = true;
        const std::string glyph(cp437_glyph(static_cast<unsigned char>(byte)));
        const std::string back = to_cp437(glyph, &mapped);
        if (byte < 0x20 || byte == 0x7F) continue;  // control bytes: ASCII passes as it is
        EXPECT_TRUE(mapped) << byte;
        ASSERT_EQ(back.size(), 1u) << byte;
        // Without the cast, 0xF8 would compare as -8 where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(back[0]), byte);
    }
}

TEST(CodePage437, CharactersOfTheProgramsTexts) {
    EXPECT_EQ(to_cp437("°²µ"), "\xF8\xFD\xE6");
    EXPECT_EQ(to_cp437("┌─┐│└┘├┤"), "\xDA\xC4\xBF\xB3\xC0\xD9\xC3\xB4");
    // These codes lie below 0x20, which the round trip above skips.
    EXPECT_EQ(to_cp437("↑↓►◄☼"), "\x18\x19\x10\x11\x0F");
    EXPECT_EQ(to_cp437("╡"), "\xB5");
    EXPECT_EQ(to_cp437("∙"), "\xF9");
    EXPECT_EQ(to_cp437("\x1b[7m\a"), "\x1b[7m\a");
}

TEST(CodePage437, UnmappedCharacterIsReported) {
    bool mapped = true;
    // The three UTF-8 bytes of € give a single question mark.
    EXPECT_EQ(to_cp437("a€b", &mapped), "a?b");
    EXPECT_FALSE(mapped);
}

}  // namespace
}  // namespace console
