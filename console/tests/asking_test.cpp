#include "console/asking.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen.hpp"

namespace console {
namespace {

using test_support::typed_screen;

TEST(AskNumberUntil, AsksAgainAfterUnreadableInputAndAfterARefusedValue) {
    typed_screen s("x\n-3\n\n7\n");
    std::vector<double> offered;
    const double value = ask_number_until(s.console, " N? ", number_kind::integer, [&](double v) {
        offered.push_back(v);
        if (v > 0) return true;
        s.console.write_free("must be above 0");
        return false;
    });
    EXPECT_EQ(value, 7.0);
    // The unreadable line and the empty one never reach the check.
    EXPECT_EQ(offered, (std::vector<double>{-3.0, 7.0}));
    EXPECT_EQ(s.shown(), "N? \nN? \nmust be above 0\nN? \n");
}

TEST(AskNumberUntil, AQuestionOfItsOwnWithAnActionOnUnreadableInput) {
    // The action runs after the unreadable line only: not after the empty
    // line, which answers nothing, nor after the refused value.
    typed_screen s("x\n\n5\n2\n");
    std::string events;
    const double value = ask_number_until(
        s.console, [&] { events += "ask "; }, number_kind::real,
        [&](double v) {
            events += "check ";
            return v < 3;
        },
        [&] { events += "bell "; });
    EXPECT_EQ(value, 2.0);
    EXPECT_EQ(events, "ask bell ask check ask check ");
}

TEST(AskNumberUncheckedUntil, ARefusedValueBringsThePromptAgain) {
    typed_screen s("0\n-2\n\n3\n");
    EXPECT_EQ(ask_number_unchecked_until(s.console, " T? ", number_kind::real, [](double v) { return v > 0; }), 3.0);
    EXPECT_EQ(s.shown(), "T? \nT? \nT? \n");
}

TEST(AskNumberUncheckedUntil, UnreadableInputFromAFileStopsTheQuestions) {
    typed_screen s("0\nthree\n3\n");
    try {
        ask_number_unchecked_until(s.console, " T? ", number_kind::real, [](double v) { return v > 0; });
        FAIL() << "an unreadable answer was taken";
    } catch (const unreadable_input& e) {
        EXPECT_EQ(e.line, "three");
    }
}

TEST(AskNumberUncheckedUntil, UnreadableInputAtATerminalIsNamedAndAskedAgain) {
    // At a terminal the typed answers and their line ends are the terminal's echo.
    typed_screen s("three\n-1\n4\n", true);
    EXPECT_EQ(ask_number_unchecked_until(s.console, " T? ", number_kind::real, [](double v) { return v > 0; }), 4.0);
    EXPECT_EQ(s.shown(), "T? ** Error: \"three\" is not a number.\nT? T? ");
}

TEST(AskLetter, ReadsUntilTheFirstCharacterIsOneOfTheLetters) {
    typed_screen s("x\n\nRetry\n");
    int asked = 0, refused = 0;
    const char answer = ask_letter(
        s.console, "MmRrBb",
        [&] {
            ++asked;
            s.console.prompt(" M, R or B? ");
        },
        [&] { ++refused; });
    EXPECT_EQ(answer, 'R');
    EXPECT_EQ(asked, 3);
    // An empty line is a blank, which is no letter of the set.
    EXPECT_EQ(refused, 2);
}

TEST(AskLetter, WithoutARefusalTheQuestionAloneComesAgain) {
    typed_screen s("q\nb\n");
    EXPECT_EQ(ask_letter(s.console, "b", [&] { s.console.prompt(" b? "); }), 'b');
    EXPECT_EQ(s.shown(), "b? \nb? \n");
}

TEST(AskLetter, EndOfInputIsNoAnswer) {
    typed_screen s("x\n");
    EXPECT_THROW(ask_letter(s.console, "y", [&] { s.console.prompt(" y? "); }), end_of_input);
}

}  // namespace
}  // namespace console
