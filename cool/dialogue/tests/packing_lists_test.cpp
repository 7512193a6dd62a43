/*
 * Pins what the user sees when choosing a packing: the name printed for a packing, the repeated
 * question and the layout of the film list. The dialogue tests feed typed lines to an in-memory
 * console, then check both the packing_coefficients filled in and the text left on the screen. The
 * list test builds its own console on string streams and compares the text character for
 * character, so a change in blanks or rules fails here.
 */
#include "cool/packing_lists.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "typed_console.hpp"

namespace cool {
namespace {

// The names carry a leading blank and a closing parenthesis with no opening one, because the
// layouts that print them begin with "Packing ( [12] " and leave that parenthesis open.
TEST(PackingNames, BelongToTheChosenListAndNumber) {
    EXPECT_EQ(packing_line_name(splash_packing(3)), " Ecodyne T-bar, 4\"x8\" spacing)");
    EXPECT_EQ(packing_line_name(film_packing(12)), " Vertical plastic honeycomb, Brentwood Industries)");
    // The flat sheets' parenthesis comes after a blank.
    EXPECT_EQ(packing_line_name(film_packing(4)), " Flat asbestos sheets )");
}

using test_support::typed_console;

TEST(ChoosePacking, AsksAgainUntilTheNumberIsInTheList) {
    // Five entries are refused: 0 and 13 lie just outside 1 to 12, "seven" is no number, 2.5 is
    // not whole and -4 is negative. The sixth, 12, is taken, hence six prompts below.
    typed_console t("0\n13\nseven\n2.5\n-4\n12\n");
    // Starts as a splash packing so that the checks below show the choice replacing the kind as
    // well as the number.
    packing_coefficients set = splash_packing(1);
    EXPECT_EQ(choose_film_packing(t.console, set), 12);
    EXPECT_EQ(set.kind, packing_kind::film);
    EXPECT_EQ(set.number, 12);
    // Packings are numbered from 1 but the table from 0, so number 12 is element 11.
    EXPECT_EQ(set.C, film_packing_table[11]);
    const std::string screen = t.out.str();
    EXPECT_EQ(t.count("Which packing ? (Enter 1-12)"), 6u);
    // The list is shown once.
    EXPECT_EQ(screen.find("Choose one of the following"), screen.rfind("Choose one of the following"));

    // The set still holds film packing 12 here, so this choice must turn it back to splash. 9 is
    // refused and 8 taken.
    typed_console s("9\n8\n");
    EXPECT_EQ(choose_splash_packing(s.console, set), 8);
    EXPECT_EQ(set.kind, packing_kind::splash);
    EXPECT_EQ(set.C, splash_packing_table[7]);
}

TEST(PackingLists, ShowTheEntriesBetweenRulesAsTheyAre) {
    std::ostringstream out;
    std::istringstream in;
    console::terminal screen(in, out, false);
    show_film_packing_list(screen);
    std::string rule;
    for (int i = 0; i < 78; ++i) rule += "─";
    // Each record's first character is its line control: " 1." and "10." align.
    const std::string expected_head = " \n \n"
                                      "   < * Choose one of the following packings >\n" +
                                      rule +
                                      "\n"
                                      " No.         Description of Packing            [Source,   Designation]\n" +
                                      rule + "\n\n 1.  Flat asbestos sheets,  pitch 4.45cm  [Renstad]\n";
    const std::string shown = out.str();
    EXPECT_EQ(shown.substr(0, expected_head.size()), expected_head);
    // The longest entry is not shortened; the list ends with an empty line and the rule.
    EXPECT_NE(shown.find("\n 8.  Horizontal plastic screen, American Tower Plastics Cooldrop, pitch 8\" &         "
                         "2\" grid [EPRI GS-6370]\n"),
              std::string::npos);
    const std::string expected_tail =
        "\n12.  Vertical plastic honeycomb, Brentwood Industries Accu-Pac, pitch 1.75\"           [EPRI GS-6370]\n\n" +
        rule;
    // Compared from the end of the output, so nothing may follow the last rule, not even a line
    // break.
    EXPECT_EQ(shown.substr(shown.size() - expected_tail.size()), expected_tail);
}

}  // namespace
}  // namespace cool
