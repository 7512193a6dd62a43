/*
 * Checks the frame around the tower designs: the menus, the questions before and after a run, the
 * change menu, and the program from the main menu to its closing message. Tests of a single
 * question put a typed_console in front of one function and look at its return value and output.
 * run_program plays cool_program from start to end and returns the screen and COOL.OUT, so its
 * typed lines have to reach the exit of the main menu. The last test goes through
 * console::run_program to see the exit status when the output file cannot be created.
 */
#include "cool/frame.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/program.hpp"
#include "cool/branch.hpp"
#include "cool/counterflow_dialogue.hpp"
#include "counterflow_cases.hpp"
#include "typed_console.hpp"

namespace cool {
namespace {

using test_support::occurrences;
using test_support::typed_console;

TEST(Menus, AnswerOutsideTheListBringsOnlyThePromptAgain) {
    // Both menus treat wrong answers alike. Six of the seven answers are refused, which gives
    // seven prompts under one heading. 2.5 must not be read as 2, which would end the loop at the
    // fourth prompt, and 99999999999 does not fit a 32-bit integer.
    for (const auto menu : {&main_menu, &counterflow_menu}) {
        typed_console t("4\n0\nabc\n2.5\n-1\n99999999999\n2\n");
        EXPECT_EQ(menu(t.console), 2);
        EXPECT_EQ(t.count("Choose one of these (1/2/3)."), 7u);
        EXPECT_EQ(t.count("MENU"), 1u);
    }
    typed_console t("3\n");
    EXPECT_EQ(counterflow_menu(t.console), 3);
    EXPECT_NE(t.out.str().find("\n                   3. Exit to Main Menu\n"), std::string::npos);
}

// The first character decides, in either case, and what follows it is ignored. A leading blank or
// an empty line therefore counts as no.
TEST(ChangeInput, OnlyAnAnswerStartingWithYMeansYes) {
    struct test_case {
        const char* typed;
        bool yes;
    } cases[] = {{"y\n", true}, {"Yes please\n", true}, {"n\n", false}, {"N\n", false},
                 {"\n", false}, {" y\n", false},       {"ok\n", false}};
    for (const test_case& c : cases) {
        typed_console t(c.typed);
        EXPECT_EQ(ask_change_input(t.console, texts::natural_wording), c.yes) << c.typed;
    }
}

// Three answers, x, an empty line and retry, give three questions and two messages; retry is taken
// for its first letter.
TEST(ModifyRetryBack, AsksUntilTheAnswerIsOneOfTheThreeLetters) {
    typed_console t("x\n\nretry\n");
    EXPECT_EQ(ask_modify_retry_back(t.console, texts::mechanical_wording), after_run::retry);
    EXPECT_EQ(t.count("\"M\"odify above data, \"R\"etry, or \"B\"ack to the menu ? "), 3u);
    EXPECT_EQ(t.count("\n\n                  Enter \"M\", \"R\", or \"B\" only !! \n"), 2u);
    typed_console natural("b\n");
    EXPECT_EQ(ask_modify_retry_back(natural.console, texts::natural_wording), after_run::back);
    EXPECT_NE(natural.out.str().find("            Choose one of these ( M, R, B ).   "), std::string::npos);
}

// Relative humidity, and a packing other than the first of each form.
counterflow_case mechanical_case() {
    counterflow_case c = test_cases::mechanical(7);
    c.air.humidity_method = humidity_from::relative_humidity;
    c.air.RH_in_pct = 50.0f;
    // Derives the humidity anew, so that the record agrees with the method and the value set just
    // above.
    update_inlet_air(c.air, c.P_mbar);
    return c;
}

TEST(ChangeMenu, ListsTheInputsOfTheDesign) {
    typed_console t("8\n");
    counterflow_case c = mechanical_case();
    // change_menu returns the chosen number and leaves it to the caller to act on it.
    EXPECT_EQ(change_menu(t.console, c), 8);
    const std::string shown = t.out.str();
    // One literal over several lines also proves that nothing stands between the items.
    EXPECT_NE(shown.find("\n     0.  Run       \n"
                         "     1.  Flow-rate of air   ;   m°G [kg/s] =     20.000\n"
                         "     2.  Flow-rate of water ;   m°L [kg/s] =     20.000\n"
                         "     3.  Inlet temperature of water  ; TL,in [°C] =  40.00\n"
                         "     4.  Outlet temperature of water ; TL,out [°C] =  30.00\n"
                         "     5.  Barometric pressure [ millibars ]; P = 1013.00\n"
                         "     6.  Inlet air temperature and humidity \n"
                         "            ( Humidity from relative humidity )\n"),
              std::string::npos);
    EXPECT_NE(shown.find("\n     7.  Packing ( [ 7]  Vertical corrugated plastic, American Tower)     \n"
                         "     8.  Cross-sectional area [m²] ; A =  10.000\n"),
              std::string::npos);
    EXPECT_NE(shown.find("\nWhich one do you want to change ? (# 0,1,2,...) "), std::string::npos);

    // In natural draft the same number can mean another item: 1 is the dimensions here and the air
    // flow above. Item 8, the cross-sectional area, is not offered.
    c.mode = design_mode::natural_draft;
    c.H_m = 100.0f;
    typed_console n("0\n");
    EXPECT_EQ(change_menu(n.console, c), 0);
    EXPECT_NE(n.out.str().find("\n     1.  Dimension of packing \n"
                               "             ┌  Height of cooling tower ;    H [m] = 100.000\n"),
              std::string::npos);
    EXPECT_EQ(n.count("8.  Cross-sectional area"), 0u);
}

// The main and counterflow menus ask again after a word, but here console::unreadable_input leaves
// the function.
TEST(ChangeMenu, AnItemThatIsNoNumberEndsTheProgram) {
    typed_console t("abc\n");
    EXPECT_THROW(change_menu(t.console, mechanical_case()), console::unreadable_input);
}

// The whole program in a fresh folder.
struct program_run {
    std::string screen;
    std::string file;
};

// Plays the program to its end. An exception for typed lines that run out is not caught here, so a
// script that stops too early fails the test.
program_run run_program(const std::string& typed) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("cool_frame_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
    const auto path = folder / "COOL.OUT";
    program_run r;
    typed_console t(typed);
    {
        // The block ends the life of the record file before COOL.OUT is read below.
        console::record_file cool_out(path.string());
        cool_program(t.console, cool_out);
    }
    r.screen = t.out.str();
    std::ifstream in(path, std::ios::binary);
    // The bytes are kept as they are, so a test that looks for a character beyond ASCII has to
    // give its code page 437 code.
    r.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(folder);
    return r;
}

// Main menu 1, description, counterflow menu 1, drawing, then a packing and
// the first entry of a mechanical-draft design with 50 % relative humidity.
const std::string mechanical_entry = "1\n\n1\n\n5\n10\n20\n20\n40\n30\n1013\n3\n25\n50\n";

TEST(MechanicalDraftDialogue, ANewPressureRecomputesTheHumidityWithTheSameEntries) {
    // Behind the entry, y opens the change menu, 5 and 900 change the pressure, 0 runs, B goes
    // back, and the two 3s leave the counterflow menu and the main menu.
    const program_run r = run_program(mechanical_entry + "y\n5\n900\n0\nB\n3\n3\n");
    // 50 % at 25 °C: 1013 mbar gives m1,in = 0.9823E-02, 900 mbar more.
    const auto first = r.screen.find("* m1,in = ");
    // Starts at the new pressure, so that it finds the m1,in of the second menu and not the first
    // one again. If that pressure is not on the screen, the search starts at npos and fails, which
    // the assertion reports.
    const auto second = r.screen.find("* m1,in = ", r.screen.find("P =  900.00"));
    ASSERT_NE(second, std::string::npos);
    // Twenty characters are the ten of "* m1,in = " and the ten of a number such as 0.9823E-02.
    EXPECT_NE(r.screen.substr(first, 20), r.screen.substr(second, 20));
    // The entered humidity stands shortly above the m1,in line, so the search steps back 200
    // characters to reach it.
    EXPECT_NE(r.screen.find("Relative humidity (%)       =   50.0", second - 200), std::string::npos);
    // The run uses the new pressure.
    EXPECT_NE(r.file.find("Barometric pressure  [millibars] ; P =  900.00"), std::string::npos);
}

TEST(MechanicalDraftDialogue, APressureWithoutAStateOfMoistAirIsRefused) {
    // At the first entry 0 and −5 are asked again; from the change menu 20 mbar
    // (water boils below 25 °C there, a pressure typed in bars or so) is
    // refused and 1013 mbar kept.
    const std::string entry = "1\n\n1\n\n5\n10\n20\n20\n40\n30\n0\n-5\n1013\n3\n25\n50\n";
    const program_run r = run_program(entry + "y\n5\n20\n\n0\nB\n3\n3\n");  // the refusal pauses
    const auto refusals = [&](std::string_view part) { return occurrences(r.screen, part); };
    EXPECT_EQ(refusals("** Error: the barometric pressure must be above 0 millibars."), 2u);
    EXPECT_EQ(refusals("** Error: the barometric pressure cannot be below 100 millibars."), 1u);
    EXPECT_EQ(refusals("Barometric Pressure  P[millibars] = "), 3u);
    // The two refusals at the first entry ask again at once; the one from the change menu waits
    // for a line.
    EXPECT_EQ(refusals("Hit [Enter] to continue."), 1u);
    EXPECT_NE(r.file.find("Barometric pressure  [millibars] ; P = 1013.00"), std::string::npos);
    EXPECT_NE(r.file.find("RESULTS"), std::string::npos);
}

TEST(MechanicalDraftDialogue, ThePackingFromTheChangeMenuReturnsToIt) {
    const program_run r = run_program(mechanical_entry + "Y\n7\n1\n0\nB\n3\n3\n");
    // The list twice, the area asked once, the change menu twice.
    const auto lists = [&](std::string_view part) { return occurrences(r.screen, part); };
    // The list appears at the first entry and again for item 7. The area belongs to the first
    // entry, so asking it once shows that item 7 returns straight to the change menu.
    EXPECT_EQ(lists("< * Choose one of the following packings >"), 2u);
    EXPECT_EQ(lists("Cross-sectional area [m²] = "), 1u);
    EXPECT_EQ(lists("Which one do you want to change ?"), 2u);
    EXPECT_NE(r.screen.find("7.  Packing ( [ 1]  Flat asbestos sheets )"), std::string::npos);
    EXPECT_NE(r.file.find("Packing ( [ 1]  Flat asbestos sheets )"), std::string::npos);
}

// The 3 leaves the main menu at once; the closing message comes all the same, while the file stays
// empty.
TEST(CoolProgram, EndsWithTheFileMessageEvenWithoutARun) {
    const program_run r = run_program("3\n");
    EXPECT_TRUE(r.file.empty());
    EXPECT_NE(r.screen.find("\n\n\n       Your results are in the output file \"COOL.OUT\".\n\n       \n"), std::string::npos);
}

// Behind R the lines go straight on with packing 6, without the empty line that the cross-flow
// retry needs. A drawing with its pause would swallow the 6 and shift the answers that follow.
TEST(CoolProgram, RetryAsksEverythingAgainWithoutTheDrawing) {
    const program_run r =
        run_program(mechanical_entry + "n\nR\n6\n10\n20\n20\n40\n32\n1013\n1\n25\n20\nn\nB\n3\n3\n");
    std::size_t runs = 0;
    for (auto at = r.file.find("<Input>"); at != std::string::npos; at = r.file.find("<Input>", at + 1)) ++runs;
    EXPECT_EQ(runs, 2u);
    EXPECT_NE(r.file.find("Packing ( [ 6]"), std::string::npos);
    // The literal is split behind \xf8 because C is a hexadecimal digit and would otherwise be
    // read as part of the escape.
    EXPECT_NE(r.file.find("TL,out [\xf8" "C] =  32.00"), std::string::npos);  // code page 437 degree sign
}

}  // namespace
}  // namespace cool

namespace cool {
namespace {

TEST(CoolProgram, AnOutputFileThatCannotBeCreatedStopsTheProgram) {
    // A folder named COOL.OUT where the file should go.
    const auto folder = std::filesystem::temp_directory_path() / "cool_frame_test_unwritable";
    std::filesystem::create_directories(folder / "COOL.OUT");
    const auto previous = std::filesystem::current_path();
    // The program is given no path here, so the working directory decides where COOL.OUT would go.
    std::filesystem::current_path(folder);
    std::istringstream in("3\n");
    std::ostringstream out, err;
    const int status = console::run_program([](console::terminal& c) { cool_program(c); }, in, out, err, false);
    // Put back before the folder is deleted and before the checks: the working directory belongs
    // to the whole process, and some systems refuse to delete a directory that is in use as one.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(status, console::exit_output_file);
    EXPECT_NE(err.str().find("COOL.OUT"), std::string::npos);
    // The failure has to come before the main menu, so that nobody types a whole design that
    // cannot be saved.
    EXPECT_EQ(out.str().find("MENU"), std::string::npos);
}

}  // namespace
}  // namespace cool
