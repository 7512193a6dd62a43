#include "console/console.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "console/program.hpp"
#include "console/record_file.hpp"

namespace console {
namespace {

// A console on typed lines, its screen collected in a string.
struct Screen {
    explicit Screen(std::string typed, bool terminal = false) : in(std::move(typed)), console(in, out, terminal) {}
    std::string shown() {
        console.finish();
        return out.str();
    }
    std::istringstream in;
    std::ostringstream out;
    Console console;
};

TEST(LineControl, FirstCharacterIsNotShown) {
    Screen s("");
    s.console.write_record(" first");
    s.console.write_record("0second");
    s.console.write_record(" ");
    s.console.write_record("+third");
    s.console.write_record("1page");
    EXPECT_EQ(s.shown(), "first\n\nsecond\n\rthird\n\fpage\n");
}

TEST(LineControl, FreeFormRecordsBeginWithABlank) {
    Screen s("");
    s.console.write_free("Enter '0' to run", ", or quit. ");
    s.console.write_free("       ");
    EXPECT_EQ(s.shown(), "Enter '0' to run, or quit. \n       \n");
}

TEST(Prompt, NextRecordStartsOnANewLineWhenInputIsNotATerminal) {
    Screen s("0.5\n");
    EXPECT_EQ(s.console.ask_number(" Mass fraction? ", NumberKind::real), 0.5);
    s.console.write_record(" next");
    EXPECT_EQ(s.shown(), "Mass fraction? \nnext\n");
}

TEST(Prompt, NoExtraEmptyLineOnATerminal) {
    Screen s("0.5\n", true);  // the terminal echoes "0.5" and the Enter
    s.console.ask_number(" Mass fraction? ", NumberKind::real);
    s.console.write_record(" next");
    EXPECT_EQ(s.shown(), "Mass fraction? next\n");
}

TEST(Prompt, AnAnswerToARecordIsTypedOnTheNextLine) {
    Screen s("1\n", true);
    s.console.write_free("Enter '0' to run. ");
    s.console.read_number(NumberKind::real);
    s.console.write_record(" after");
    EXPECT_EQ(s.shown(), "Enter '0' to run. \nafter\n");
}

TEST(AskNumber, UnreadableAnswersRepeatThePromptOnly) {
    Screen s("abc\n2.5\n\n   \n7\n");
    EXPECT_EQ(s.console.ask_number(" n? ", NumberKind::integer), 7);
    EXPECT_EQ(s.shown(), "n? \nn? \nn? \n");
}

TEST(Reads, EndOfInputIsItsOwnOutcome) {
    Screen s("\n\n");
    EXPECT_THROW(s.console.ask_number(" x? ", NumberKind::real), EndOfInput);
    Screen t("");
    EXPECT_THROW(t.console.read_line(), EndOfInput);
    Screen u("last line without end");
    EXPECT_EQ(u.console.read_line(), "last line without end");
    EXPECT_THROW(u.console.read_line(), EndOfInput);
}

TEST(Reads, WithoutStatusCheckUnreadableInputStops) {
    Screen s("\nxyz\n");
    try {
        s.console.read_number_unchecked(NumberKind::real);
        FAIL() << "no exception";
    } catch (const UnreadableInput& bad) {
        EXPECT_EQ(bad.line, "xyz");
    }
}

TEST(Reads, FirstCharacterOfALine) {
    Screen s("yes\n\n Y\r\n");
    EXPECT_EQ(s.console.read_char(), 'y');
    EXPECT_EQ(s.console.read_char(), ' ');
    EXPECT_EQ(s.console.read_char(), ' ');
}

TEST(Reads, VeryLongLinesAreCutNotLost) {
    Screen s(std::string(1 << 20, 'x') + "\n5\n");
    EXPECT_EQ(s.console.read_line().size(), 64u * 1024u);
    EXPECT_EQ(s.console.read_number(NumberKind::real), 5.0);
}

TEST(Pause, DiscardsOneLineWhateverItHolds) {
    Screen s("anything\n3\n");
    s.console.pause();
    s.console.pause("  < Press Enter > ");
    EXPECT_THROW(s.console.pause(), EndOfInput);
    EXPECT_EQ(s.shown(), "Hit [Enter] to continue.\n < Press Enter > \nHit [Enter] to continue.\n");
}

TEST(Write, LayoutEndingWithoutLineEndIsAPrompt) {
    Screen s("1\n", true);
    s.console.write(Layout{} << " P =" << fixed(7, 2) << " ? " << no_line_end, {1013.25});
    s.console.read_line();
    s.console.write_record(" after");
    EXPECT_EQ(s.shown(), "P =1013.25 ? after\n");
}

int run(const Dialogue& d, const std::string& typed, std::string& out, std::string& err) {
    std::istringstream in(typed);
    std::ostringstream o, e;
    const int status = run_program(d, in, o, e, false);
    out = o.str();
    err = e.str();
    return status;
}

TEST(RunProgram, EveryWayOfStopping) {
    std::string out, err;
    EXPECT_EQ(run([](Console& c) { c.ask_number(" x? ", NumberKind::real); }, "1\n", out, err), exit_normal);
    EXPECT_EQ(out, "x? \nStop - Program terminated.\n");
    EXPECT_EQ(err, "");

    EXPECT_EQ(run([](Console& c) { c.ask_number(" x? ", NumberKind::real); }, "", out, err), exit_end_of_input);
    EXPECT_EQ(out, "x? \n");
    EXPECT_NE(err.find("End of input"), std::string::npos);

    EXPECT_EQ(run([](Console& c) { c.read_number_unchecked(NumberKind::real); }, "a\x01" "b\n", out, err),
              exit_unreadable_input);
    EXPECT_NE(err.find("\"a\\x01b\""), std::string::npos) << err;

    EXPECT_EQ(run([](Console&) { RecordFile f("/nonexistent-folder/COOL.OUT"); }, "", out, err), exit_output_file);
    EXPECT_NE(err.find("/nonexistent-folder/COOL.OUT"), std::string::npos) << err;
}

}  // namespace
}  // namespace console
