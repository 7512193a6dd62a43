/*
 * Plays whole sessions of the cross-flow branch from scripted answers and checks what the screen
 * shows and what reaches COOL.OUT. Most tests go through run_branch, which feeds the typed lines
 * to crossflow_dialogue and returns a session with both texts; count and appear_in_order then
 * search them. first_entry supplies the answers up to the question about changing the input, and a
 * test appends what is to follow. The last two tests skip the dialogue and hand
 * report_crossflow_run a prepared result, to reach outcomes such as a pressure drop of zero or
 * below.
 */
#include "cool/crossflow_dialogue.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/cp437.hpp"

namespace cool {
namespace {

// The branch on a console fed with typed lines, its file in a fresh folder.
// The run ends at "B" or when the typed lines run out.
struct session {
    std::string screen;
    std::string file;  // "COOL.OUT", back in UTF-8
    // Set when crossflow_dialogue returns by itself; it stays false when the typed lines run out
    // first.
    bool went_back = false;
};

// Turns the code page 437 bytes of the file into UTF-8, so that expected lines can be written with
// the same literals as for the screen. A line feed is passed through, since its code also has a
// glyph in that character set and the text would otherwise lose its line breaks. The cast to
// unsigned char keeps codes from 128 up, such as the degree sign at 0xF8, from turning negative
// where char is signed.
std::string read_file_as_utf8(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text;
    for (const char b : bytes)
        text += b == '\n' ? std::string_view("\n") : console::cp437_glyph(static_cast<unsigned char>(b));
    return text;
}

// Runs crossflow_dialogue once on the typed lines and collects both outputs. Running out of lines
// is an accepted end, which lets a test stop at any question it likes. Another exception, such as
// console::unreadable_input, passes through to the caller.
session run_branch(const std::string& typed) {
    // The test name in the folder name keeps tests that run at the same time in separate processes
    // from sharing one COOL.OUT.
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("crossflow_dialogue_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    const auto path = folder / "COOL.OUT";
    session s;
    std::istringstream in(typed);
    std::ostringstream out;
    {
        // The inner block ends the life of the record file before COOL.OUT is read and the folder
        // removed; output still held back in it would be absent from s.file.
        console::record_file cool_out(path.string());
        console::terminal console(in, out, false);
        try {
            crossflow_dialogue(console, cool_out);
            s.went_back = true;
        } catch (const console::end_of_input&) {
        }
    }
    s.screen = out.str();
    s.file = read_file_as_utf8(path);
    std::filesystem::remove_all(folder);
    return s;
}

// Counts occurrences that do not overlap, as each search starts behind the last match. The part
// must not be empty: an empty one is found again at the same place and the loop would not end.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Each line appears in the text, in this order.
::testing::AssertionResult appear_in_order(const std::string& text, const std::vector<std::string>& lines) {
    // Other text between two lines is allowed. The search goes on behind the last match, so a line
    // listed twice needs two occurrences; the tests use this to see the change menu come back.
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const auto found = text.find(line, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "missing after offset " << at << ": \"" << line << "\"";
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

// The pause of the drawing, the splash packing, the dimensions and flows, the
// inlet water, the pressure, then the inlet air by its mass fraction.
std::string first_entry(int packing) {
    // Ends just before the question whether to change the input, so a test goes on with "n" to run
    // or "y" for the change menu. For packing 1 the answers read: empty line, 1, H 3, W 2, X 2,
    // air 10, water 8, inlet water 40 °C, 1013.25 millibars, method 4, 25 °C, mass fraction 0.01.
    return "\n" + std::to_string(packing) + "\n3\n2\n2\n10\n8\n40\n1013.25\n4\n25\n0.01\n";
}

// Results for first_entry(1) as they stand in the file. The leading blank is the line-control
// character, which has to be cut off before the same line is looked for on the screen.
const std::vector<std::string> packing_1_results = {
    "           Number of transfer units, NTU     :    0.57814\n",
    "           Pressure drop through packing     : 0.1934E+01 [Pa]\n",
    "           Fan exit and miscellaneous losses : 0.4158E+01 [Pa]\n",
    "           Water temperature at outlet, TL,avg :      29.25 [°C]\n",
    "           Air temperature at outlet, TG,avg   :      27.64 [°C]\n",
    "           m1,out                            :   0.023157\n",
};

// The "n" declines changes and starts the run, and the "B" leaves the branch afterwards.
TEST(CrossflowDialogue, RunShowsTheResultsAndAppendsSummaryAndResultsToTheFile) {
    const session s = run_branch(first_entry(1) + "n\nB\n");
    EXPECT_TRUE(s.went_back);

    std::vector<std::string> screen_lines = {"< Please wait..... >\n", "RESULTS\n", "=======\n"};
    for (const std::string& line : packing_1_results) screen_lines.push_back(line.substr(1));
    EXPECT_TRUE(appear_in_order(s.screen, screen_lines));
    // A pressure drop of zero brings the warning, as a later test shows; here the drop is 1.934
    // Pa.
    EXPECT_EQ(count(s.screen, "** Warning **"), 0);

    // The file keeps the line-control character of every record.
    std::vector<std::string> file_lines = {
        "        \n     <Input> \n        \n       ** Cross-flow, mechanical draft ** \n\n",
        "       ┌  Height of packing; H [m] =      3.000\n",
        "       │  Width of packing ; W [m] =      2.000\n",
        "       │  Depth of packing ; X [m] =      2.000\n",
        "       │  Flow-rate of air   ;  m°G [kg/s] =     10.000\n",
        "       │  Flow-rate of water ;  m°L [kg/s] =      8.000\n",
        "       │  Inlet temperature of water  ; TL,in [°C]  =  40.00\n",
        "       │  Barometric pressure  [millibars] ; P = 1013.25\n",
        "       └  Inlet air temperature and humidity \n",
        "( Humidity from mass fraction )",
        "       *  Packing ( [ 1]  Doron V-bar, 4\"x8\" spacing)                      \n",
        "\n\n\n RESULTS\n =======\n",
    };
    // The results follow the input summary of the same run, so one ordered search covers the
    // record from its heading to the closing rule.
    file_lines.insert(file_lines.end(), packing_1_results.begin(), packing_1_results.end());
    file_lines.push_back("   _____________________________________________________________________\n   \n    \n   \n");
    EXPECT_TRUE(appear_in_order(s.file, file_lines));
    // Nothing may be written behind the closing rule; the ordered search alone would let such text
    // pass.
    EXPECT_TRUE(s.file.ends_with(file_lines.back()));
}

// Comparing the two files as a whole shows that a pass through the change menu leaves the inputs
// untouched and writes nothing of its own.
TEST(CrossflowDialogue, ChangeInputThenRunWithoutChangesIsTheSameRun) {
    const session direct = run_branch(first_entry(1) + "n\nB\n");
    const session changed = run_branch(first_entry(1) + "y\n0\nB\n");
    // Proves that the second session did go through the change menu, without which the comparison
    // below would say nothing.
    EXPECT_EQ(count(changed.screen, "     0.  Run       "), 1);
    EXPECT_EQ(changed.file, direct.file);
}

// Each case changes one item and then runs. For item 6 the typed lines are 6 for the item, 3 for
// relative humidity, 20 °C, 50 % and 0 to run.
TEST(CrossflowDialogue, EachChangeItemChangesItsValuesForTheNextRun) {
    struct item_case {
        // Must begin with the item's number, because the last check of the loop reads what[0].
        const char* what;
        const char* typed;  // after the change menu's question
        // Texts that must appear in this order in the input summary of the run.
        std::vector<std::string> in_file;
    };
    const item_case cases[] = {
        {"1: dimensions", "1\n4\n3\n2.5\n0\n",
         {"H [m] =      4.000\n", "W [m] =      3.000\n", "X [m] =      2.500\n"}},
        {"2: air flow", "2\n12\n0\n", {"m°G [kg/s] =     12.000\n"}},
        {"3: water flow", "3\n9\n0\n", {"m°L [kg/s] =      9.000\n"}},
        {"4: inlet water", "4\n38\n0\n", {"TL,in [°C]  =  38.00\n"}},
        {"5: pressure", "5\n950\n0\n", {"; P =  950.00\n"}},
        {"6: inlet air", "6\n3\n20\n50\n0\n", {"( Humidity from relative humidity )", "=  20.00\n", "=   50.0\n"}},
        {"7: packing", "7\n6\n0\n", {"*  Packing ( [ 6]  Wood lath, perpendicular to air flow)"}},
    };
    for (const item_case& c : cases) {
        // The "y" opens the change menu and the case's own lines end in 0, which starts the run,
        // so "B" answers the question that follows the results.
        const session s = run_branch(first_entry(1) + "y\n" + c.typed + "B\n");
        EXPECT_TRUE(s.went_back) << c.what;
        EXPECT_TRUE(appear_in_order(s.file, c.in_file)) << c.what;
        // Every item leads back to the change menu; only 0 runs.
        EXPECT_EQ(count(s.screen, "     0.  Run       "), 2) << c.what;
        // A single results block means that the change alone did not start a run.
        EXPECT_EQ(count(s.file, " RESULTS\n"), 1) << c.what;
        // No item asks the first entry again.
        EXPECT_EQ(count(s.screen, "Height of packing H [m] = "), c.what[0] == '1' ? 2 : 1) << c.what;
    }
}

// The typed lines end at the second change menu, so the session stops there without a run. Menu,
// packing question and menu again must follow each other, and the second menu must already name
// packing 6.
TEST(CrossflowDialogue, PackingFromTheChangeMenuReturnsToTheChangeMenu) {
    const session s = run_branch(first_entry(1) + "y\n7\n6\n");
    EXPECT_TRUE(appear_in_order(s.screen, {"     0.  Run       ", "Which packing ? (Enter 1-8) : ", "     0.  Run       ",
                                           "     7.  Packing ( [ 6]  Wood lath, perpendicular to air flow)",
                                           "Which one do you want to change ? (# 0,1,2,...) "}));
    // The drawing and the air flow question belong to the first entry. Seeing each once shows that
    // a packing chosen from the menu does not lead into the other questions again.
    EXPECT_EQ(count(s.screen, "< Cross-Flow Cooling Tower >"), 1);
    EXPECT_EQ(count(s.screen, "Flow-rate of air    m°G [kg/s] = "), 1);
}

// Enters the humidity by its wet bulb, then changes the pressure alone from 1013.25 to 800
// millibars and compares the two change menus. The mass fraction depends on the temperatures and
// the pressure together, so a stale value would show as two equal lines.
TEST(CrossflowDialogue, NewPressureRecomputesTheHumidityFromTheWetBulbAtOnce) {
    // Inlet air at 25 °C with a wet bulb of 18 °C.
    const std::string typed = "\n1\n3\n2\n2\n10\n8\n40\n1013.25\n1\n25\n18\ny\n5\n800\n";
    const session s = run_branch(typed);
    const auto menus = s.screen.find("     0.  Run       ");
    // If the first menu is missing, npos + 1 wraps to 0 and this search fails as well, so the one
    // assertion below covers both. It has to stop the test, since substr throws for a start of
    // npos.
    const auto second = s.screen.find("     0.  Run       ", menus + 1);
    ASSERT_NE(second, std::string::npos);
    const std::string before = s.screen.substr(menus, second - menus), after = s.screen.substr(second);
    // Cuts out the text from "* m1,in = " to the end of its line, which takes in x1,in as well.
    const auto m1_line = [](const std::string& menu) {
        const auto at = menu.find("* m1,in = ");
        return menu.substr(at, menu.find('\n', at) - at);
    };
    EXPECT_NE(m1_line(before), m1_line(after));
    EXPECT_NE(after.find("wet-bulb temperature [°C] =  18.00"), std::string::npos);
    EXPECT_NE(after.find("; P =  800.00"), std::string::npos);
    EXPECT_EQ(count(s.screen, "Wet-bulb temperature (C°) ? = "), 1);  // not asked again
}

// Three pressures are typed, 0, -1013.25 and 1013.25, which gives three questions and two
// messages. The NTU of 0.57814 is that of the plain packing 1 run, so the refused values leave no
// trace in the calculation.
TEST(CrossflowDialogue, PressureOfZeroOrLessIsAskedAgain) {
    const session s = run_branch("\n1\n3\n2\n2\n10\n8\n40\n0\n-1013.25\n1013.25\n4\n25\n0.01\nn\nB\n");
    EXPECT_EQ(count(s.screen, "     Barometric pressure  P[millibars] = "), 3);
    EXPECT_EQ(count(s.screen, "\n** Error: the barometric pressure must be above 0 millibars.\n"), 2);
    EXPECT_TRUE(appear_in_order(s.file, {"; P = 1013.25\n", "   0.57814\n"}));
}

// A new pressure at which the entered humidity is no state of moist air:
// the message, then the menu with the pressure and humidity as they were; the
// run uses them.
TEST(CrossflowDialogue, PressureAtWhichTheHumidityHasNoMeaningIsRefused) {
    // Each case first enters a valid state at 1013.25 millibars and then tries a new pressure
    // through item 5.
    struct refused {
        const char* what;
        const char* humidity;  // method and its two values
        const char* pressure;  // the new pressure of item 5
        const char* message;
    };
    const char* bars = "** Error: the barometric pressure cannot be below 100 millibars.";
    const char* no_pressure = "** Error: the barometric pressure must be above 0 millibars.";
    // The first two pressures fall below the limit of 100 millibars. 5000 lies above it and is
    // refused for the state of the air it would give. Zero and negative values have a message of
    // their own.
    const refused cases[] = {
        {"5 mbar, at which the air would boil", "1\n25\n18\n", "5", bars},
        {"10 mbar, at which the dew point would be above boiling", "2\n10\n8\n", "10", bars},
        {"wet bulb 10 K below the dry bulb at 5000 mbar: a negative mass fraction", "1\n30\n20\n", "5000",
         "** Error: these values give no state of moist air."},
        {"no pressure", "4\n25\n0.01\n", "0", no_pressure},
        {"negative pressure", "4\n25\n0.01\n", "-1013.25", no_pressure},
    };
    for (const refused& r : cases) {
        const std::string typed =
            std::string("\n1\n3\n2\n2\n10\n8\n40\n1013.25\n") + r.humidity + "y\n5\n" + r.pressure + "\n\n0\nB\n";  // the empty line ends the pause
        const session s = run_branch(typed);
        const auto first_menu = s.screen.find("     0.  Run       ");
        const auto second_menu = s.screen.find("     0.  Run       ", first_menu + 1);
        ASSERT_NE(second_menu, std::string::npos) << r.what;
        // Cuts a menu from item 5 up to item 7, which takes in the pressure and the whole humidity
        // block of item 6. Equal blocks show that neither the pressure nor a derived humidity
        // value kept a trace of the refused entry.
        const auto block = [&](std::size_t at) {
            const auto from = s.screen.find("     5.  Barometric", at);
            return s.screen.substr(from, s.screen.find("     7.  Packing", from) - from);
        };
        EXPECT_EQ(block(first_menu), block(second_menu)) << r.what;
        EXPECT_TRUE(appear_in_order(s.screen, {"     Barometric pressure  P[millibars] = ",
                                               "\n\n" + std::string(r.message) + "\n", "     0.  Run       "}))
            << r.what;
        EXPECT_TRUE(appear_in_order(s.file, {"; P = 1013.25\n", " RESULTS\n"})) << r.what;
    }
}

// Three menus are expected: the one opened by "y", one after 8 and one after -1. The single
// results block comes from the 0.
TEST(CrossflowDialogue, NumbersThatAreNoItemShowTheChangeMenuAgain) {
    const session s = run_branch(first_entry(1) + "y\n8\n-1\n0\nB\n");
    EXPECT_EQ(count(s.screen, "     0.  Run       "), 3);
    EXPECT_EQ(count(s.file, " RESULTS\n"), 1);
}

// A word where a number is expected ends the session with console::unreadable_input, at the menu's
// own question as well as inside an item: the air flow, the second dimension after a good first
// one, and the pressure. run_branch catches the end of the input alone, so this exception reaches
// the check.
TEST(CrossflowDialogue, ChangeMenuReadsWithoutAStatusCheck) {
    for (const char* typed : {"y\nabc\n", "y\n2\nabc\n", "y\n1\n3\nx\n", "y\n5\nP\n"})
        EXPECT_THROW(run_branch(first_entry(1) + typed), console::unreadable_input) << typed;
}

// Follows the question asked after a run. In the first session n runs, x is refused, m opens the
// change menu, 0 runs again and b goes back. Small letters are typed here and a capital B
// elsewhere, and both are taken.
TEST(CrossflowDialogue, ModifyRetryBack) {
    // Another answer: the message and the question again; M: the change menu.
    const session modify = run_branch(first_entry(1) + "n\nx\nm\n0\nb\n");
    EXPECT_TRUE(modify.went_back);
    EXPECT_TRUE(appear_in_order(modify.screen,
                                {"\n    \"M\"odify above data, \"R\"etry, or \"B\"ack to the men ? \n",
                                 "\n            Choose one of these ( M, R, B ). ",
                                 "\n                  Enter \"M\", \"R\", or \"B\" only !! ",
                                 "\n    \"M\"odify above data, \"R\"etry, or \"B\"ack to the men ? \n",
                                 "     0.  Run       "}));
    // The second run is appended behind the first, so the file holds two results blocks.
    EXPECT_EQ(count(modify.file, " RESULTS\n"), 2);

    // R: everything again from the drawing on, with the new answers.
    const session retry = run_branch(first_entry(1) + "n\nr\n" + first_entry(6) + "n\nB\n");
    // first_entry(6) opens with an empty line of its own, which ends the pause of the drawing that
    // R shows again.
    EXPECT_TRUE(retry.went_back);
    EXPECT_EQ(count(retry.screen, "< Cross-Flow Cooling Tower >"), 2);
    // The NTU of packing 6, 0.71970, must stand behind its own heading, and the first run must
    // still be there before it.
    EXPECT_TRUE(appear_in_order(retry.file, {"Packing ( [ 1]", "   0.57814", "Packing ( [ 6]", "   0.71970"}));
}

// Each case puts one value that is not positive among the dimensions and flows: a height of 0, a
// depth of -2, an air flow of 0, a water flow of -8. The refusal comes when the run starts, not at
// the question, and leads to the same M, R, B question as a finished run.
TEST(CrossflowDialogue, RunWithoutPackingOrFlowIsRefusedAndWritesNothing) {
    for (const char* zero : {"1\n0\n2\n2\n10\n8\n", "1\n3\n2\n-2\n10\n8\n", "1\n3\n2\n2\n0\n8\n", "1\n3\n2\n2\n10\n-8\n"}) {
        const std::string typed = "\n" + std::string(zero) + "40\n1013.25\n4\n25\n0.01\nn\n";
        const session s = run_branch(typed + "B\n");
        EXPECT_TRUE(appear_in_order(s.screen, {"< Please wait..... >", "      **  Error **      \n",
                                               "The dimensions of the packing and the flow rates",
                                               "Choose one of these ( M, R, B ). "}))
            << zero;
        EXPECT_EQ(count(s.screen, "RESULTS"), 0) << zero;
        // The input summary is held back too, so a refused run leaves the file empty.
        EXPECT_EQ(s.file, "") << zero;
    }
    // Corrected from the change menu, the next run goes through.
    const session fixed = run_branch("\n1\n0\n2\n2\n10\n8\n40\n1013.25\n4\n25\n0.01\nn\nM\n1\n3\n2\n2\n0\nB\n");
    // M and item 1 replace the height 0 by 3, after which the NTU equals that of the direct run.
    EXPECT_TRUE(appear_in_order(fixed.file, {"H [m] =      3.000\n", "   0.57814\n"}));
}

// The water enters at 120 °C, above its boiling point at 1013.25 millibars, so the rating has no
// result to give.
TEST(CrossflowDialogue, ConditionsWithoutPropertiesAreRefusedAndWriteNothing) {
    const session s = run_branch("\n1\n3\n2\n2\n10\n8\n120\n1013.25\n4\n25\n0.01\nn\nB\n");
    EXPECT_TRUE(appear_in_order(s.screen, {"      **  Error **      \n",
                                           "No result can be calculated for these conditions."}));
    // A failed calculation must not reach the screen as a printed not-a-number.
    EXPECT_EQ(s.screen.find("nan"), std::string::npos);
    EXPECT_EQ(s.file, "");
}

// The first worked case, entered by its mass fraction.
crossflow_inputs worked_inputs() {
    // Holds the same values as first_entry, but leaves the packing as crossflow_inputs sets it.
    crossflow_inputs inputs;
    inputs.H_m = 3;
    inputs.W_m = inputs.X_m = 2;
    inputs.mG_kg_s = 10;
    inputs.mL_kg_s = 8;
    inputs.TL_in_C = 40;
    inputs.P_mbar = 1013.25f;
    inputs.air.humidity_method = humidity_from::mass_fraction;
    inputs.air.TG_in_C = 25;
    inputs.air.m1_in = 0.01f;
    // Has to come last, because it derives the humidity from the entries and the pressure set
    // above.
    update_inlet_air(inputs.air, inputs.P_mbar);
    return inputs;
}

// What a run shows and writes for a result.
struct reported {
    std::string screen;
    std::string file;
};

// Calls report_crossflow_run without the dialogue, for results that typed answers do not easily
// produce. The input is empty because the report is expected to ask nothing.
reported report(const crossflow_inputs& inputs, const crossflow_result& result) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("crossflow_dialogue_test_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::istringstream in;
    std::ostringstream out;
    {
        console::record_file cool_out(path.string());
        console::terminal console(in, out, false);
        report_crossflow_run(console, cool_out, inputs, result);
    }
    reported r{out.str(), read_file_as_utf8(path)};
    // A test may call this function more than once, and the path depends on the test name alone,
    // so the file must not stay behind for the next call.
    std::filesystem::remove(path);
    return r;
}

// With C[5] at 0 the pressure drop comes out as 0 and the rating still counts as ok. The report
// then prints the results with the warning behind them on the screen, and the results without it
// in the file.
TEST(CrossflowDialogue, PressureDropWarningIsShownOnTheScreenOnly) {
    const crossflow_inputs inputs = worked_inputs();
    crossflow_case c = rating_case(inputs);
    c.C[5] = 0;  // a packing without loss coefficient
    const crossflow_result result = crossflow_rating(c);
    ASSERT_TRUE(result.ok());

    const reported r = report(inputs, result);
    EXPECT_TRUE(appear_in_order(r.screen, {"Pressure drop through packing     : 0.0000E+00 [Pa]\n", "  \n   \n  \n",
                                           "   ** Warning ** \n", "         * Out of range for your pressure drop. \n",
                                           "                      Check your input !\n", "   \n"}));
    EXPECT_NE(r.file.find("           Pressure drop through packing     : 0.0000E+00 [Pa]\n"), std::string::npos);
    EXPECT_EQ(r.file.find("Warning"), std::string::npos);
}

// Covers two results that must not be printed: one that the rating itself rejects, and one that is
// ok but too wide for its column.
TEST(CrossflowDialogue, ARatingWithANegativePressureDropOrAValueBeyondItsFieldIsNone) {
    const crossflow_inputs inputs = worked_inputs();
    crossflow_case negative_loss = rating_case(inputs);
    negative_loss.C[5] = -1.44f;
    const crossflow_result negative = crossflow_rating(negative_loss);
    EXPECT_EQ(negative.outcome, crossflow_outcome::no_property_state);

    crossflow_result too_wide = crossflow_rating(rating_case(inputs));
    ASSERT_TRUE(too_wide.ok());
    // Set after the rating, so the refusal has to come from the report. With five decimals
    // 12345.00000 takes 11 characters, one more than the field of 10.
    too_wide.NTU = 12345.0f;  // fixed 10.5 holds up to 9999.99999
    for (const crossflow_result& result : {negative, too_wide}) {
        const reported r = report(inputs, result);
        EXPECT_TRUE(appear_in_order(r.screen, {"      **  Error **      \n",
                                               "No result can be calculated for these conditions."}));
        EXPECT_EQ(r.screen.find("RESULTS"), std::string::npos);
        EXPECT_EQ(r.file, "");
    }
}

}  // namespace
}  // namespace cool
