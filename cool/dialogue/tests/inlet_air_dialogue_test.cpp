/*
 * Checks how the inlet air is asked for, changed and printed. inlet_air_dialogue reads a method
 * and two values into an inlet_air record, change_pressure replaces the pressure and brings the
 * record in line with it, and two writers print the humidity block for the summary and for the
 * change menu. In the dialogue and pressure tests the expected m1_in comes from compute_inlet_air
 * on the same record, so they check the dialogue and not the formulas. The printing tests call
 * update_inlet_air first, because the blocks show derived values.
 */
#include "cool/inlet_air_dialogue.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "inlet_air_cases.hpp"
#include "typed_console.hpp"

namespace cool {
namespace {

using test_cases::entered;

using test_support::occurrences;
using test_support::typed_console;

// Four answers give four prompts: 0 and 5 lie outside the menu, x is no number, and 2 selects the
// dew point. Then 24 is the dry bulb and 12 the dew point.
TEST(InletAirDialogue, AsksTheMethodAgainUntilItIsInTheMenu) {
    typed_console t("0\n5\nx\n2\n24\n12\n");
    inlet_air a = entered(humidity_from::relative_humidity, 1.0f, 55.0f);
    inlet_air_dialogue(t.console, inlet_air_wording::mechanical_draft, a, 1013.0f);
    EXPECT_EQ(a.humidity_method, humidity_from::dew_point);
    EXPECT_EQ(a.TG_in_C, 24.0f);
    EXPECT_EQ(a.Tdew_C, 12.0f);
    // Exact equality holds if the dialogue derived m1_in from the entries it stored and from the
    // pressure it was given.
    EXPECT_EQ(a.m1_in, compute_inlet_air(a, 1013.0f).m1_in);
    // The entry of the other method stays in place.
    EXPECT_EQ(a.RH_in_pct, compute_inlet_air(a, 1013.0f).RH_in_pct);
    const std::string screen = t.out.str();
    const std::string prompt = "      - Which one do you want ? (# 1,2,...) : ";
    EXPECT_EQ(occurrences(screen, prompt), 4u);
    EXPECT_NE(screen.find("\n           2. Calculate humidity from Dew-Point temperature\n   \n"
                          "                 Dry-bulb temperature (C°) ?  = \n"
                          "                 Dew-point temperature (C°) ? = "),
              std::string::npos);
}

TEST(InletAirDialogue, ValuesWithoutAStateOfMoistAirAreRefusedAndTheDialogueStartsAgain) {
    // A dry bulb above boiling, then a wet bulb far below the dry bulb, then
    // an ordinary relative humidity.
    typed_console t("3\n120\n10\n1\n60\n10\n3\n25\n50\n");
    // Starts from another method and temperature, so the values checked below must come from the
    // third set of answers.
    inlet_air a = entered(humidity_from::mass_fraction, 20.0f, 0.01f);
    inlet_air_dialogue(t.console, inlet_air_wording::mechanical_draft, a, 1013.0f);
    EXPECT_EQ(a.humidity_method, humidity_from::relative_humidity);
    EXPECT_EQ(a.TG_in_C, 25.0f);
    EXPECT_EQ(a.RH_in_pct, 50.0f);
    EXPECT_EQ(a.m1_in, compute_inlet_air(a, 1013.0f).m1_in);
    const std::string screen = t.out.str();
    // At 1013 millibars water boils near 100 °C, so the dry bulb of 120 °C brings this message.
    // The heading of the dialogue follows directly, without a pause.
    EXPECT_NE(screen.find("\n\n** Error: a temperature is at or above the boiling point at this pressure.\n\n"
                          "       Inlet temperature and humidity of air \n"),
              std::string::npos);
    EXPECT_NE(screen.find("\n\n** Error: these values give no state of moist air.\n\n"), std::string::npos);
    // Three sets of answers give three menus: a refusal discards the method as well as the values.
    EXPECT_EQ(occurrences(screen, "MENU"), 3u);
}

TEST(InletAirDialogue, TheWordingFollowsTheDesign) {
    // The wordings differ in small ways, such as the blank before a colon, the capital in "Temp."
    // or the indent of an item, so the expected strings carry the exact blanks and line breaks.
    struct test_case {
        inlet_air_wording wording;
        std::string method;
        std::string expected;  // as shown, without the control character
    } cases[] = {
        {inlet_air_wording::natural_draft, "1", "\n         - Which one do you want ? (# 1,2,...): "},
        {inlet_air_wording::natural_draft, "1", "\n           1. Calculate humidity from wet & dry bulb temp. \n"},
        {inlet_air_wording::natural_draft, "3", "\n          3. Calculate humidity from relative humidity\n"},
        {inlet_air_wording::cross_flow, "2", "\n           2. Calculate humidity from Dew-point temperature\n"},
        {inlet_air_wording::cross_flow, "1", "\n           1. Calculate humidity from wet & dry bulb Temp. \n"},
        {inlet_air_wording::mechanical_draft, "3", "\n           3. Calculate humidity from relative humidity\n"},
    };
    for (const test_case& c : cases) {
        // 20 and 10 are accepted by each method used here: a dry bulb of 20 °C with a wet bulb or
        // a dew point of 10 °C, or with 10 % relative humidity.
        typed_console t(c.method + "\n20\n10\n");
        inlet_air a;
        inlet_air_dialogue(t.console, c.wording, a, 1013.0f);
        EXPECT_NE(t.out.str().find(c.expected), std::string::npos) << c.expected;
    }
}

// Change item 5: a pressure refused keeps the old one and the record, after
// its message and a pause; a pressure outside the atmosphere is kept, the
// record recomputed at it, after its warning and a pause; a refusal of the
// inlet air at a pressure outside it comes alone.
TEST(ChangedPressure, IsRefusedWarnedAboutOrTakenEachAsItsMessageSays) {
    const std::string pascals = "** Error: the barometric pressure cannot exceed 9999.99 millibars.";
    const std::string kilopascals = "; was it typed in kilopascals or bars?";
    const std::string bars = "** Error: the barometric pressure cannot be below 100 millibars.";
    const std::string mistyped = "; was a digit mistyped?";
    const std::string not_positive = "** Error: the barometric pressure must be above 0 millibars.";
    const std::string boiling = "** Error: a temperature is at or above the boiling point at this pressure.";
    // The values sit on both sides of the limits: 500 and 1100 pass without a message, 499.99 and
    // 1100.01 bring a warning, 9999.99 is still kept and 10000 is refused.
    const struct {
        const char* typed;
        bool kept;
        std::string message;  // "" for none
    } cases[] = {
        {"101325", false, pascals}, {"10000", false, pascals},  {"0", false, not_positive},
        {"-950", false, not_positive}, {"5", false, bars},   {"300", true, kilopascals},
        {"499.99", true, kilopascals}, {"500", true, ""},       {"1100", true, ""},
        {"1100.01", true, mistyped},   {"9999.99", true, mistyped},
    };
    for (const auto& c : cases) {
        // A case without a message has no pause and leaves the empty line unread.
        typed_console t(std::string(c.typed) + "\n\n");  // the empty line ends the pause
        inlet_air a = entered(humidity_from::relative_humidity, 25.0f, 50.0f);
        update_inlet_air(a, 1013.0f);
        // Copied after the update, so that it holds the derived values at 1013 millibars.
        const inlet_air before = a;
        float P_mbar = 1013.0f;
        change_pressure(t.console, " P = ", a, P_mbar);
        EXPECT_EQ(P_mbar, c.kept ? std::stof(c.typed) : 1013.0f) << c.typed;
        // Holds either way: record and pressure must agree, whether the new pressure was taken or
        // the old one kept.
        EXPECT_EQ(a.m1_in, compute_inlet_air(a, P_mbar).m1_in) << c.typed;
        if (!c.kept) {
            EXPECT_EQ(a.x1_in, before.x1_in) << c.typed;
        }
        // An error goes with a refusal and a warning with a pressure that was kept, so no case may
        // show both.
        EXPECT_EQ(t.count("** Error"), !c.kept ? 1u : 0u) << c.typed;
        EXPECT_EQ(t.count("** Warning"), c.kept && !c.message.empty() ? 1u : 0u) << c.typed;
        if (c.message.empty()) {
            // The first blank of the prompt is the line-control character and is not shown.
            // Nothing else may appear, not even the pause.
            EXPECT_EQ(t.out.str(), "P = ") << c.typed;
        } else {
            // Typed text is not echoed into the output, so the line breaks before the message
            // stand right behind the prompt.
            EXPECT_NE(t.out.str().find("P = \n\n"), std::string::npos) << c.typed;
            EXPECT_NE(t.out.str().find(c.message), std::string::npos) << c.typed;
            EXPECT_EQ(t.count("\nHit [Enter] to continue."), 1u) << c.typed;
        }
    }
}

// Prints one humidity block, in the form of the change menu or of the summary, and returns the
// text. The input is empty because nothing is asked.
std::string summary_of(const inlet_air& a, bool change_menu) {
    std::istringstream in;
    std::ostringstream out;
    {
        console::terminal screen(in, out, false);
        if (change_menu)
            write_humidity_change_menu(screen, a);
        else
            write_humidity_summary(screen, a);
    }
    return out.str();
}

TEST(HumidityBlocks, SummaryOfTheWetBulbMethod) {
    inlet_air a = entered(humidity_from::wet_bulb, 25.0f, 20.0f);
    update_inlet_air(a, 1013.0f);
    // Comparing the whole output fixes the blanks and empty lines too. In this method an empty
    // line parts the entries from the derived values, and one more ends the block.
    EXPECT_EQ(summary_of(a, false),
              "           ( Humidity from wet & dry bulb temperature )\n"
              "               dry-bulb temperature [°C] =  25.00\n"
              "               wet-bulb temperature [°C] =  20.00\n"
              "\n"
              "                * R.H.=  64.69%\n"
              "                * m1,in = 0.1266E-01     x1,in = 0.2024E-01\n"
              "\n");
}

// The entry line has one decimal, so 0.01 appears there as 0.0; the m1,in line below it gives the
// value as 0.1000E-01.
TEST(HumidityBlocks, TheMassFractionIsShownTwiceAndTwoEmptyLinesFollow) {
    inlet_air a = entered(humidity_from::mass_fraction, 20.0f, 0.01f);
    update_inlet_air(a, 1013.0f);
    EXPECT_EQ(summary_of(a, false),
              "           ( Humidity from mass fraction )\n"
              "               dry-bulb temperature [°C]   =  20.00\n"
              "               Mass fraction       m1,in   =    0.0\n"
              "                * m1,in = 0.1000E-01     x1,in = 0.1601E-01\n"
              "\n\n");
}

TEST(HumidityBlocks, ChangeMenuIndentsOtherwiseAndEndsEveryMethodWithTwoEmptyLines) {
    inlet_air a = entered(humidity_from::relative_humidity, 30.0f, 45.0f);
    update_inlet_air(a, 1013.0f);
    EXPECT_EQ(summary_of(a, true),
              "            ( Humidity from relative humidity )\n"
              "                    dry-bulb temperature [°C]   =  30.00\n"
              "                    Relative humidity (%)       =   45.0\n"
              "                     * m1,in = 0.1179E-01     x1,in = 0.1886E-01\n"
              "\n\n");
    inlet_air d = entered(humidity_from::dew_point, 30.0f, 10.0f);
    update_inlet_air(d, 1013.0f);
    const std::string dew = summary_of(d, true);
    // Cuts out the first two lines: the inner find gives the end of the first, the outer one the
    // end of the second, and the + 1 keeps its line break.
    EXPECT_EQ(dew.substr(0, dew.find('\n', dew.find('\n') + 1) + 1),
              "            ( Humidity from dew-point temperature )\n"
              "                    dry-bulb temperature  [°C] =  30.00\n");
    // The last printed line ends with one line break, and the two empty lines add two more.
    EXPECT_EQ(dew.substr(dew.size() - 3), "\n\n\n");
}

}  // namespace
}  // namespace cool
