/*
 * Checks the functions that turn numbers and strings into SVG text. Data values must read back to
 * the same double, whereas pixels and displayed values are rounded, and text is measured in
 * characters instead of UTF-8 bytes.
 */
#include "plot/svg_text.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

TEST(ExactNumber, ReadsBackToTheValueWritten) {
    // Floats widened to double, as the cooling-tower figures plot them, and
    // doubles of the psychrometric chart.
    const double cases[] = {double(0.1f),       double(29.25f), double(1.0e-8f), double(-273.15f), double(3.4e38f),
                            0.1,                1.0 / 3.0,      5e-324,          -0.0,             123456789.125,
                            double(0.0098611f), 101325.0};
    for (const double v : cases) {
        const std::string text = plot::exact_number(v);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
    EXPECT_EQ(plot::exact_number(29.25), "29.25");  // shortest form, no trailing digits
    EXPECT_EQ(plot::exact_numbers({1.5, -2, 0.25}), "1.5 -2 0.25");
}

TEST(XmlEscaped, EscapesTheFiveSpecialCharacters) {
    EXPECT_EQ(plot::xml_escaped(R"(a<b & "c" 'd'>)"), "a&lt;b &amp; &quot;c&quot; &apos;d&apos;&gt;");
    EXPECT_EQ(plot::xml_escaped("TL,in = 40 °C"), "TL,in = 40 °C");
}

TEST(Pixels, TwoDecimalsAtMostAndNoNegativeZero) {
    struct test_case {
        double value;
        // Rounding comes before trimming: -3.999 becomes -4.00 and then -4, and -0.001 becomes
        // -0.00, which loses its sign too.
        const char* text;
    } cases[] = {{12.0, "12"}, {12.5, "12.5"}, {12.345, "12.35"}, {-0.001, "0"}, {-3.999, "-4"}, {0.0, "0"}};
    for (const test_case& c : cases) EXPECT_EQ(plot::pixels(c.value), c.text) << c.value;
}

TEST(TextWidth, CountsCharactersNotBytes) {
    EXPECT_EQ(plot::character_count("°C"), 2);
    // The ³ takes two bytes in UTF-8, so these five characters are six bytes.
    EXPECT_EQ(plot::character_count("m³/kg"), 5);
    // "°C" is two characters wide, not three.
    EXPECT_LT(plot::text_width_px("°C", 10), plot::text_width_px("abc", 10));
    EXPECT_DOUBLE_EQ(plot::text_width_px("", 12), 0.0);
}

TEST(FixedText, RoundsAndDropsTheSignOfZero) {
    EXPECT_EQ(plot::fixed_text(29.254, 2, "°C"), "29.25 °C");
    // The decimals asked for are kept here, zeros included, unlike in pixels; without a unit no
    // space follows.
    EXPECT_EQ(plot::fixed_text(-0.001, 2), "0.00");
    EXPECT_EQ(plot::fixed_text(-1.5, 1, "%"), "-1.5 %");
}

}  // namespace
