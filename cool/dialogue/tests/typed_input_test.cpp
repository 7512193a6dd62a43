/*
 * Covers the path of a typed number from the double the console reads to the value the model uses.
 * The conversions and the pressure verdicts are tested first as plain functions, then the messages
 * for each verdict, and last the whole pressure question with its refusals and warning. Expected
 * screen texts lack the first blank of each layout or prompt, because that character is line
 * control and is not shown.
 */
#include "cool/typed_input.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "console/layout.hpp"
#include "typed_console.hpp"

namespace cool {
namespace {

// Overflow keeps its sign and underflow becomes 0, so a typed number of any size yields a float
// that the later checks can judge. The pressure table below shows both infinities being refused.
TEST(TypedReals, BeyondTheFloatRangeBecomeInfinities) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(as_model_float(1e39), inf);
    EXPECT_EQ(as_model_float(-1e300), -inf);
    EXPECT_EQ(as_model_float(1013.25), 1013.25f);
    EXPECT_EQ(as_model_float(0.1), 0.1f);
    // The largest float is the boundary itself and must come through unchanged, not as an
    // infinity.
    EXPECT_EQ(as_model_float(double(std::numeric_limits<float>::max())), std::numeric_limits<float>::max());
    EXPECT_EQ(as_model_float(1e-50), 0.0f);
}

// -1 stands for "no entry". A typed -1 gives the same value, so a caller can tell the two from a
// real choice only when its list starts above -1.
TEST(TypedIntegers, OutsideTheRangeOfAnIntAreNoEntry) {
    EXPECT_EQ(entry_number(7), 7);
    // Written as a difference because 2147483648 does not fit a 32-bit int, so the plain negated
    // literal would have a wider type.
    EXPECT_EQ(entry_number(-2147483648.0), -2147483647 - 1);
    // One above the largest int, the first whole number to be refused.
    EXPECT_EQ(entry_number(2147483648.0), -1);
    EXPECT_EQ(entry_number(-1e300), -1);
    EXPECT_EQ(entry_number(std::nan("")), -1);
}

// The barometric pressure's boundaries: not above 0 and beyond the field of
// the summaries and change menus (fixed 7.2: at most 9999.99) refused; below
// 500 and above 1100 mbar warned about; between them, both included, taken
// without a word.
TEST(TypedPressure, IsJudgedByItsFieldAndTheAtmosphereAtAnySite) {
    const float inf = std::numeric_limits<float>::infinity();
    // The limits at 100 and 500 are judged on the two decimals the field shows: 99.999 shows as
    // 100.00 and is taken, while 99.99 is refused. The test against 0 uses the value itself, so
    // 0.001 is not counted as zero although it shows as 0.00. NaN is grouped with the pressures
    // that are not positive.
    const struct {
        float P_mbar;
        typed_pressure verdict;
    } cases[] = {
        {0.0f, typed_pressure::not_positive},
        {-0.0f, typed_pressure::not_positive},
        {-1013.25f, typed_pressure::not_positive},
        {-inf, typed_pressure::not_positive},
        {std::nanf(""), typed_pressure::not_positive},
        {0.001f, typed_pressure::below_least},  // shows as 0.00
        {1.013f, typed_pressure::below_least},  // bars: water would boil below −20 °C
        {99.99f, typed_pressure::below_least},
        {99.999f, typed_pressure::below_atmosphere},  // shows as 100.00
        {100.0f, typed_pressure::below_atmosphere},
        {101.325f, typed_pressure::below_atmosphere},  // kilopascals
        {300.0f, typed_pressure::below_atmosphere},
        {499.99f, typed_pressure::below_atmosphere},
        {499.999f, typed_pressure::within_atmosphere},  // shows as 500.00
        {500.0f, typed_pressure::within_atmosphere},
        {1013.25f, typed_pressure::within_atmosphere},
        {1100.0f, typed_pressure::within_atmosphere},
        {1100.01f, typed_pressure::above_atmosphere},
        {2000.0f, typed_pressure::above_atmosphere},
        {9999.99f, typed_pressure::above_atmosphere},  // the largest the field shows
        {9999.995f, typed_pressure::beyond_field},     // rounds to 10000.00
        {10000.0f, typed_pressure::beyond_field},
        {10132.5f, typed_pressure::beyond_field},
        {101325.0f, typed_pressure::beyond_field},  // pascals
        {inf, typed_pressure::beyond_field},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(judge_pressure(c.P_mbar), c.verdict) << c.P_mbar;
        // A warning does not refuse: pressures outside the atmosphere are still taken, and the
        // three error verdicts are not.
        EXPECT_EQ(pressure_taken(c.verdict), c.verdict == typed_pressure::within_atmosphere ||
                                                 c.verdict == typed_pressure::below_atmosphere ||
                                                 c.verdict == typed_pressure::above_atmosphere);
    }
    // The largest pressure that the refusal names is the largest taken.
    EXPECT_EQ(largest_pressure_shown_mbar(), 9999.99f);
    // Someone who types exactly the limit named in the error must not be refused again.
    EXPECT_TRUE(pressure_taken(judge_pressure(largest_pressure_shown_mbar())));
}

// The console gets no typed lines because writing a message reads nothing. What returns is the
// bare message, without a prompt.
std::string message_of(typed_pressure verdict, float P_mbar) {
    test_support::typed_console t("");
    write_pressure_message(t.console, verdict, P_mbar);
    return t.out.str();
}

TEST(TypedPressure, MessagesNameTheLimitsAndTheLikelySlipWithinEightyColumns) {
    // A record ends when the next one begins: the last stays open here.
    EXPECT_EQ(message_of(typed_pressure::beyond_field, 101325.0f),
              "** Error: the barometric pressure cannot exceed 9999.99 millibars.\n"
              "          Was it typed in pascals?  1 millibar is 100 pascals.");
    // The value fills a field seven wide, so " 101.32" brings its own blank and two blanks follow
    // the equals sign. The float nearest 101.325 lies slightly below it, which is why it rounds
    // down to 101.32.
    EXPECT_EQ(message_of(typed_pressure::below_atmosphere, 101.325f),  // 101.32499…
              "** Warning: P =  101.32 millibars is outside the atmosphere at any site\n"
              "            (500 to 1100 millibars); was it typed in kilopascals or bars?");
    // 9999.99 takes all seven columns, so only the layout's own blank is left after the equals
    // sign.
    EXPECT_EQ(message_of(typed_pressure::above_atmosphere, 9999.99f),
              "** Warning: P = 9999.99 millibars is outside the atmosphere at any site\n"
              "            (500 to 1100 millibars); was a digit mistyped?");
    EXPECT_EQ(message_of(typed_pressure::not_positive, 0.0f),
              "** Error: the barometric pressure must be above 0 millibars.");
    EXPECT_EQ(message_of(typed_pressure::within_atmosphere, 1013.0f), "");

    // The range the warnings name is the one the judgement tests.
    std::string range = "(";  // built step by step: GCC 12 misreads one long sum (-Wrestrict)
    // The limits are cut to whole numbers to match "(500 to 1100 millibars)". Changing either
    // constant without the wording of the warnings fails the search below.
    range += std::to_string(int(lowest_site_pressure_mbar));
    range += " to ";
    range += std::to_string(int(highest_site_pressure_mbar));
    range += " millibars)";
    // The pressure of 1.0 is arbitrary: the verdict alone selects the message, and the range in it
    // does not depend on the value shown.
    for (const typed_pressure warned : {typed_pressure::below_atmosphere, typed_pressure::above_atmosphere})
        EXPECT_NE(message_of(warned, 1.0f).find(range), std::string::npos);

    for (const typed_pressure verdict : {typed_pressure::beyond_field, typed_pressure::below_atmosphere,
                                         typed_pressure::above_atmosphere, typed_pressure::not_positive}) {
        // A message can span two records, so it is split at the line breaks and each line is
        // measured by itself. 9999.99 fills the pressure field completely.
        std::istringstream lines(message_of(verdict, 9999.99f));
        for (std::string line; std::getline(lines, line);)
            EXPECT_LT(console::character_count(line), 80u) << line;
    }
}

TEST(TypedPressure, FirstEntryAsksAgainAfterARefusalAndWarnsOnceAboutAPressureItTakes) {
    // Unreadable input brings the prompt alone.
    test_support::typed_console t("101325\nmbar\n0\n300\n");
    // Four lines are typed and four prompts appear: 101325 is beyond the field, "mbar" is
    // unreadable, 0 is not positive, and 300 is taken with a warning.
    EXPECT_EQ(ask_pressure(t.console, " P = "), 300.0f);
    EXPECT_EQ(t.out.str(),
              "P = \n** Error: the barometric pressure cannot exceed 9999.99 millibars.\n"
              "          Was it typed in pascals?  1 millibar is 100 pascals.\n"
              "P = \nP = \n** Error: the barometric pressure must be above 0 millibars.\n"
              "P = \n** Warning: P =  300.00 millibars is outside the atmosphere at any site\n"
              "            (500 to 1100 millibars); was it typed in kilopascals or bars?");

    // Both ends of the accepted range and a value between them leave nothing on the screen but the
    // prompt.
    for (const char* silent : {"500\n", "1013\n", "1100\n"}) {
        test_support::typed_console quiet(silent);
        ask_pressure(quiet.console, " P = ");
        EXPECT_EQ(quiet.out.str(), "P = ") << silent;
    }
}

}  // namespace
}  // namespace cool
