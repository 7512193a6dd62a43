#include "console/layout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace console {
namespace {

struct Case {
    double value;
    int width, digits;
    const char* expected;
};

void expect_all(std::string (*format)(double, int, int), std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(format(c.value, c.width, c.digits), c.expected)
            << "value " << c.value << " in " << c.width << "." << c.digits;
}

TEST(IntegerField, RightAlignedOrAsterisks) {
    EXPECT_EQ(format_integer(123, 2), "**");
    EXPECT_EQ(format_integer(5, 2), " 5");
    EXPECT_EQ(format_integer(-5, 2), "-5");
    EXPECT_EQ(format_integer(-10, 2), "**");
    EXPECT_EQ(format_integer(0, 3), "  0");
    EXPECT_EQ(format_integer(35, 2), "35");
}

TEST(FixedField, RoundsAndAligns) {
    expect_all(format_fixed, {
        {1.171, 10, 3, "     1.171"},
        {0.5, 5, 3, "0.500"},       // zero before the point where there is room
        {0.5, 4, 3, ".500"},        // dropped where there is not
        {-0.5, 5, 3, "-.500"},
        {-0.5, 4, 3, "****"},
        {0.125, 6, 2, "  0.13"},    // exactly halfway: away from zero
        {-0.125, 6, 2, " -0.13"},
        {0.375, 6, 2, "  0.38"},
        {2.675, 6, 2, "  2.67"},    // 2.675 is held as 2.67499999…
        {9.995, 6, 2, "  9.99"},    // held as 9.99499999…
        {9.996, 6, 2, " 10.00"},    // carry into a new digit
        {-0.001, 6, 2, " -0.00"},   // a negative value keeps its sign
        {0.0, 6, 2, "  0.00"},
        {-0.0, 6, 2, "  0.00"},     // negative zero has no sign
        {999999.9996, 10, 3, "******"  "****"},  // 1000000.000 needs 11 columns
        {999999.9994, 10, 3, "999999.999"},
        {123.4, 5, 0, " 123."},
        {0.4, 5, 0, "   0."},
        {25.0, 6, 2, " 25.00"},
        {1e20, 10, 3, "**********"},
    });
}

TEST(ExponentField, MantissaBelowOne) {
    expect_all(format_exponent, {
        {250.0, 10, 4, "0.2500E+03"},
        {-0.5, 10, 4, "-.5000E+00"},    // the zero gives way to the sign
        {0.5, 9, 4, ".5000E+00"},
        {-0.5, 9, 4, "*********"},
        {0.0, 10, 4, "0.0000E+00"},
        {1.0e100, 10, 4, "0.1000+101"}, // three-digit exponent without E
        {1.0e-200, 10, 4, "0.1000-199"},
        {0.99996, 10, 4, "0.1000E+01"}, // rounding carries into the exponent
        {12.5, 11, 4, " 0.1250E+02"},
        {-3.0e-5, 11, 4, "-0.3000E-04"},
    });
}

TEST(ScientificField, OneDigitBeforeThePoint) {
    expect_all(format_scientific, {
        {250.0, 11, 4, " 2.5000E+02"},  // eleven columns: one blank
        {12345.0, 11, 4, " 1.2345E+04"},
        {-0.05, 11, 4, "-5.0000E-02"},
        {9.99996, 11, 4, " 1.0000E+01"},
        {0.0, 11, 4, " 0.0000E+00"},
        {1.0e100, 11, 4, " 1.0000+100"},
        {1.0e-100, 11, 4, " 1.0000-100"},
        {1.0e-99, 11, 4, " 1.0000E-99"},
    });
}

TEST(GeneralField, FixedFormBetweenOneTenthAndTenToTheD) {
    expect_all(format_general, {
        {0.0999, 11, 4, " 0.9990E-01"},
        {0.1, 11, 4, " 0.1000    "},
        {9999.6, 11, 4, " 0.1000E+05"},
        {9999.4, 11, 4, "  9999.    "},
        {0.0, 11, 4, "  0.000    "},   // zero: d-1 decimals, like 1.000
        {-1.5, 11, 4, " -1.500    "},
    });
}

TEST(ScaledGeneralField, FixedAndScientificForms) {
    expect_all(format_scaled_general, {
        {300.0, 11, 4, "  300.0    "},
        {0.05, 11, 4, " 5.0000E-02"},
        {1234.4, 11, 4, "  1234.    "},
        {12345.0, 11, 4, " 1.2345E+04"},
        {0.1, 11, 4, " 0.1000    "},
        {0.0999, 11, 4, " 9.9900E-02"},
        {1.0e100, 11, 4, " 1.0000+100"},
        {0.984, 11, 4, " 0.9840    "},
        {1.171, 11, 4, "  1.171    "},
        {1008.0, 11, 4, "  1008.    "},
        {0.0, 11, 4, "  0.000    "},
        {-0.6929, 11, 4, "-0.6929    "},
    });
}

TEST(ScaledGeneralField, FormIsDecidedOnTheRoundedValue) {
    expect_all(format_scaled_general, {
        {0.099996, 11, 4, " 0.1000    "},  // rounds up to 0.1000: fixed form
        {0.09999, 11, 4, " 9.9990E-02"},
        // 9999.6 rounds to 10000., which has no room for four significant
        // digits in fixed form; the exponent form then writes the value itself.
        {9999.6, 11, 4, " 9.9996E+03"},
        {-9999.6, 11, 4, "-9.9996E+03"},
        {999.51, 10, 3, " 9.995E+02"},
        {999.96, 10, 3, " 1.000E+03"},     // its own rounding reaches the next decade
        {9999.4, 11, 4, "  9999.    "},
        {9.99996, 11, 4, "  10.00    "},   // rounds into the next decade: one decimal less
        {99.996, 10, 3, "  100.    "},
        {1.013e5, 10, 3, " 1.013E+05"},
        {5.102e-5, 10, 3, " 5.102E-05"},
    });
}

TEST(NumberFields, NonFiniteValuesAreNeverPrinted) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {nan, inf, -inf}) {
        EXPECT_EQ(format_fixed(v, 6, 2), "******");
        EXPECT_EQ(format_exponent(v, 10, 4), "**********");
        EXPECT_EQ(format_scientific(v, 11, 4), "***********");
        EXPECT_EQ(format_scaled_general(v, 11, 4), "***********");
        EXPECT_EQ(format_general(v, 11, 4), "***********");
    }
}

TEST(TextField, CutsOrPadsCountingCharacters) {
    EXPECT_EQ(format_text("abc", 5), "abc  ");
    EXPECT_EQ(format_text("abcdef", 3), "abc");
    EXPECT_EQ(format_text("m²/s", 5), "m²/s ");   // ² is one character, two bytes
    EXPECT_EQ(format_text("°C°C", 2), "°C");
    EXPECT_EQ(format_text("whole", -1), "whole");
    EXPECT_EQ(character_count("┌──┐"), 4u);
}

TEST(Compose, LiteralsBlanksAndFields) {
    const auto r = compose(Layout{} << blanks(1) << "rho =" << scaled_general(11, 4) << " kg/m(3)", {1.171});
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], " rho =  1.171     kg/m(3)");
    EXPECT_FALSE(r.last_without_line_end);
}

TEST(Compose, NewLinesStartRecordsAndEmptyLines) {
    const auto r = compose(Layout{} << new_line << new_line << " RESULTS" << new_line << " =====");
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[0], "");
    EXPECT_EQ(r.lines[1], "");
    EXPECT_EQ(r.lines[2], " RESULTS");
    EXPECT_EQ(r.lines[3], " =====");
}

TEST(Compose, ValuesRunningOutStopBeforeTheFirstFieldWithoutValue) {
    const auto r = compose(Layout{} << " a=" << integer(2) << " b=" << integer(2) << " end" << no_line_end, {7});
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], " a= 7 b=");
    EXPECT_FALSE(r.last_without_line_end);  // the layout did not reach its end
    const auto all = compose(Layout{} << " a=" << integer(2) << " end" << no_line_end, {7});
    EXPECT_EQ(all.lines[0], " a= 7 end");
    EXPECT_TRUE(all.last_without_line_end);
}

TEST(Compose, FieldsRunningOutStartANewRecordFromTheFirstField) {
    const auto r = compose(Layout{} << " x" << integer(3) << "|", {1, 2, 3});
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0], " x  1|");
    EXPECT_EQ(r.lines[1], "  2|");
    EXPECT_EQ(r.lines[2], "  3|");
}

TEST(Compose, TextFieldsAndMixedValues) {
    const auto r = compose(Layout{} << blanks(5) << "  *  Packing ( [" << integer(2) << "] " << text(10),
                           {3, "Splash"});
    EXPECT_EQ(r.lines[0], "       *  Packing ( [ 3] Splash    ");
    const float single = 0.1f;  // widened exactly: 0.100000001490116…
    EXPECT_EQ(compose(Layout{} << fixed(12, 10), {single}).lines[0], "0.1000000015");
}

}  // namespace
}  // namespace console
