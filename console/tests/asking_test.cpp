#include "console/asking.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace console {
namespace {

struct Screen {
    explicit Screen(std::string typed) : in(std::move(typed)), console(in, out, false) {}
    std::string shown() {
        console.finish();
        return out.str();
    }
    std::istringstream in;
    std::ostringstream out;
    Console console;
};

TEST(AskNumberUntil, AsksAgainAfterUnreadableInputAndAfterARefusedValue) {
    Screen s("x\n-3\n\n7\n");
    std::vector<double> offered;
    const double value = ask_number_until(s.console, " N? ", NumberKind::integer, [&](double v) {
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

TEST(AskLetter, ReadsUntilTheFirstCharacterIsOneOfTheLetters) {
    Screen s("x\n\nRetry\n");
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
    Screen s("q\nb\n");
    EXPECT_EQ(ask_letter(s.console, "b", [&] { s.console.prompt(" b? "); }), 'b');
    EXPECT_EQ(s.shown(), "b? \nb? \n");
}

TEST(AskLetter, EndOfInputIsNoAnswer) {
    Screen s("x\n");
    EXPECT_THROW(ask_letter(s.console, "y", [&] { s.console.prompt(" y? "); }), EndOfInput);
}

}  // namespace
}  // namespace console
