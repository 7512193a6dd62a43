// The calculator driven by typed lines, as a person at a terminal would, and
// the form read back from the screen it leaves.
#include <algorithm>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "console/program.hpp"
#include "psychro/psychro_dialogue.hpp"
#include "screen_model.hpp"

namespace psychro {
namespace {

using psychro_test::screen_model;

struct session {
    screen_model screen;  // as the form is left when the input ends
    std::string output;
    std::string errors;
    int status;
};

// Keyboard input as a terminal gives it: each line, when the program comes
// to read it, is echoed where the cursor stands, and its Enter moves the
// cursor to the start of the next row.
class echoed_lines : public std::streambuf {
public:
    echoed_lines(const std::string& lines, std::ostream& screen) : lines_(lines), screen_(screen) {}

protected:
    int_type underflow() override {
        if (next_ >= lines_.size()) return traits_type::eof();
        const std::size_t end = std::min(lines_.find('\n', next_), lines_.size() - 1) + 1;
        line_ = lines_.substr(next_, end - next_);
        next_ = end;
        screen_ << line_;
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_.front());
    }

private:
    std::string lines_, line_;
    std::size_t next_ = 0;
    std::ostream& screen_;
};

// Types `lines` into the calculator, at a terminal (echoed) or from a file;
// without a final "x" the input ends.
session type_in(const std::string& lines, bool input_is_terminal = true) {
    std::ostringstream out, err;
    echoed_lines typed(lines, out);
    std::istringstream from_file(lines);
    std::istream keyboard(&typed);
    const int status =
        console::run_program(psychro_dialogue, input_is_terminal ? keyboard : from_file, out, err, input_is_terminal);
    session r{{}, out.str(), err.str(), status};
    // The line end that the console writes when the input ends moves the
    // cursor off the form.
    std::string_view shown = r.output;
    if (status == console::exit_end_of_input && shown.ends_with('\n')) shown.remove_suffix(1);
    r.screen.play(shown);
    return r;
}

// The values of the form: field k at column 22, the second values at 56.
std::string value(const screen_model& s, int k) { return s.text(3 + 2 * k, 22, 10); }
std::string second_value(const screen_model& s, int k) { return s.text(3 + 2 * k, 56, 10); }

// To 101325 Pa, 25 °C and RH 50 %, in °C.
const std::string worked_state = "c\n3\n1\n101325\n2\n25\n5\n50\n";

TEST(Dialogue, WorkedStateInCelsius) {
    const session r = type_in(worked_state);
    EXPECT_EQ(r.status, console::exit_end_of_input);
    const screen_model& s = r.screen;
    EXPECT_EQ(value(s, 1), " 1.013E+05");
    EXPECT_EQ(value(s, 2), " 25.00    ");
    EXPECT_EQ(value(s, 3), " 17.83    ");
    EXPECT_EQ(value(s, 4), " 13.76    ");
    EXPECT_EQ(value(s, 5), "  50.0    ");
    EXPECT_EQ(value(s, 6), " 9.765E-03");
    EXPECT_EQ(value(s, 7), " 9.861E-03");
    EXPECT_EQ(second_value(s, 4), "  49.8    ");
    EXPECT_EQ(second_value(s, 5), "  1.18    ");
    EXPECT_EQ(second_value(s, 6), " 0.849    ");
    EXPECT_EQ(second_value(s, 7), " 1.564E-02");
    EXPECT_EQ(s.text(7, 33, 3), "[C]");
    EXPECT_EQ(s.text(3, 56, 15), "Fixed P & Tdry ");
    EXPECT_EQ(s.cursor_row(), 24);
    EXPECT_EQ(s.cursor_column(), 73);
}

TEST(Dialogue, OptionTwoAndANewRhMoveTheDryBulb) {
    const session r = type_in(worked_state + "C\n2\n5\n60\n");
    EXPECT_EQ(r.screen.text(3, 56, 15), "Fixed P & m1   ");
    EXPECT_EQ(value(r.screen, 2), " 21.98    ");
    EXPECT_EQ(value(r.screen, 5), "  60.0    ");
    EXPECT_EQ(value(r.screen, 6), " 9.765E-03");
}

TEST(Dialogue, UnitSwitchBackToKelvin) {
    const session r = type_in(worked_state + "c\n3\n");
    EXPECT_EQ(value(r.screen, 2), " 298.1    ");
    EXPECT_EQ(value(r.screen, 5), "  50.0    ");
    EXPECT_EQ(r.screen.text(9, 33, 3), "[K]");
}

TEST(Dialogue, XAndLowerCaseXStopTheProgram) {
    for (const char* quit : {"x\n", "X\n"}) {
        const session r = type_in(quit);
        EXPECT_EQ(r.status, console::exit_normal);
        EXPECT_TRUE(r.errors.empty());
        EXPECT_NE(r.output.find("Stop - Program terminated."), std::string::npos);
    }
}

TEST(Dialogue, LettersAtAValuePromptRingTheBellAndAskAgain) {
    const session r = type_in("5\nabc\nfifty\n50\n");
    EXPECT_EQ(r.screen.bells(), 2);
    EXPECT_EQ(value(r.screen, 5), "  50.0    ");
}

TEST(Dialogue, AnyOtherKeyAsksForAPressureAndRecomputesAsKeyOne) {
    // Enter alone, a letter that is no command, a digit beyond the fields:
    // the same form as key "1" with the same pressure, the humidity
    // recomputed for it (RH kept under option 1).
    const session one = type_in("5\n50\n1\n50000\n");
    EXPECT_EQ(value(one.screen, 1), " 5.000E+04");
    EXPECT_EQ(value(one.screen, 5), "  50.0    ");
    EXPECT_EQ(value(one.screen, 6), " 2.225E-02");
    for (const char* key : {"", "q", "9", "0"}) {
        SCOPED_TRACE(std::string("key \"") + key + "\"");
        const session other = type_in(std::string("5\n50\n") + key + "\n50000\n");
        for (int row = 1; row <= 23; ++row) EXPECT_EQ(other.screen.row_text(row), one.screen.row_text(row));
    }
}

TEST(Dialogue, EightAsksForAPressureAndKeepsTheMoleFraction) {
    const session r = type_in(worked_state + "8\n90000\n");
    EXPECT_EQ(value(r.screen, 1), " 9.000E+04");
    EXPECT_EQ(second_value(r.screen, 7), " 1.564E-02");
    EXPECT_EQ(value(r.screen, 5), "  44.4    ");  // 50 % · 900 / 1013.25
}

TEST(Dialogue, OptionChangeKeepsTheState) {
    const session before = type_in(worked_state);
    const session after = type_in(worked_state + "c\n2\nc\n1\nc\n7\n");
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(value(after.screen, k), value(before.screen, k));
    for (int k = 4; k <= 7; ++k) EXPECT_EQ(second_value(after.screen, k), second_value(before.screen, k));
}

TEST(Dialogue, RefusedValueKeepsTheStateAndSaysWhy) {
    struct test_case { const char* keys; const char* message; };
    const test_case cases[] = {
        {"5\n150\n", "** Error: the relative humidity cannot exceed 100 %."},
        {"1\n-1\n", "** Error: the pressure must be above 0 Pa."},
        {"6\n1\n", "** Error: m1 must be below 1."},
        {"2\n130\n", "** Error: the vapour pressure would reach the total pressure."},
        {"4\n30\n", "** Error: the relative humidity would exceed 100 %."},
        {"3\n25.1\n", "** Error: the relative humidity would exceed 100 %."},
        {"c\n2\n2\n10\n", "** Error: the air would hold more vapour than saturated air."},
        {"7\n0.0203\n", "** Error: the air would hold more vapour than saturated air."},
    };
    const session before = type_in(worked_state);
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.keys);
        const session r = type_in(worked_state + c.keys);
        EXPECT_EQ(r.screen.text(21, 8, static_cast<int>(std::string(c.message).size())), c.message);
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(value(r.screen, k), value(before.screen, k));
        EXPECT_EQ(r.screen.bells(), 1);
        EXPECT_EQ(r.screen.cursor_row(), 24);
        EXPECT_EQ(r.screen.cursor_column(), 73);

        // The message goes with the next change.
        const session next = type_in(worked_state + c.keys + "5\n40\n");
        EXPECT_EQ(next.screen.row_text(21), std::string(80, ' '));
        EXPECT_EQ(value(next.screen, 5), "  40.0    ");
    }
}

TEST(Dialogue, ADewPointAboveTheDryBulbOfTheFirstFormIsRefused) {
    // 300 K shown as 26.85 °C: a dew point of 27 °C lies above it; one of
    // 26.85 °C is saturated air.
    const session refused = type_in("C\n3\n4\n27\n");
    EXPECT_EQ(refused.screen.text(21, 8, 51), "** Error: the relative humidity would exceed 100 %.");
    EXPECT_EQ(value(refused.screen, 4), "-43.87    ");  // the first form recomputed in °C
    EXPECT_EQ(refused.screen.bells(), 1);
    const session saturated = type_in("C\n3\n4\n26.85\n");
    EXPECT_EQ(saturated.screen.row_text(21), std::string(80, ' '));
    EXPECT_EQ(value(saturated.screen, 4), " 26.85    ");
    EXPECT_EQ(saturated.screen.bells(), 0);
}

TEST(Dialogue, DewPointAboveTheBoilingPointGivesDryAirWithTheBell) {
    const session r = type_in(worked_state + "4\n150\n");
    EXPECT_EQ(r.screen.bells(), 1);
    EXPECT_EQ(value(r.screen, 2), " 25.00    ");
    EXPECT_EQ(value(r.screen, 4), "-98.93    ");  // the dew point of dry air (w = 1e-8)
    for (int k = 5; k <= 7; ++k) EXPECT_EQ(value(r.screen, k), "  0.00    ");
    EXPECT_EQ(second_value(r.screen, 7), "  0.00    ");
}

TEST(Dialogue, TypedOrPipedTheFormStaysInPlace) {
    // Typed at the terminal or read from a file: the same form, and nothing
    // scrolls it, also where the bell rings with the cursor on row 25.
    const std::string keys = worked_state + "5\nabc\n40\n4\n150\n5\n150\nc\n2\n";
    const session typed = type_in(keys, true);
    const session piped = type_in(keys, false);
    EXPECT_EQ(typed.screen.scrolls(), 0);
    EXPECT_EQ(piped.screen.scrolls(), 0);
    for (int row = 1; row <= 23; ++row) EXPECT_EQ(piped.screen.row_text(row), typed.screen.row_text(row));
    EXPECT_EQ(typed.screen.bells(), 3);
    EXPECT_EQ(piped.screen.bells(), 3);
}

TEST(Dialogue, EndOfInputStopsAtOnce) {
    const session r = type_in("5\n");
    EXPECT_EQ(r.status, console::exit_end_of_input);
    EXPECT_NE(r.errors.find("End of input"), std::string::npos);
    EXPECT_EQ(r.output.find("Stop - Program terminated."), std::string::npos);
}

}  // namespace
}  // namespace psychro
