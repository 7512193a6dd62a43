/*
 * Checks a line-oriented console dialogue by feeding it typed input and comparing the exact
 * characters it shows. A test builds a screen from a string of answers, calls the console in
 * order, then compares the text shown, the value returned or the exception thrown. The flag passed
 * with the answers says whether a terminal echoes them, which decides who ends a prompt's line.
 * The last tests go through run_program instead, where the same outcomes become an exit status and
 * a message on the error stream.
 */
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "console/program.hpp"
#include "console/record_file.hpp"
#include "screen.hpp"

namespace console {
namespace {

using test_support::full_screen;
using test_support::typed_screen;

// The first character moves the paper: a blank starts a new line, '0' leaves an empty line first,
// '+' returns to the start of the current line and '1' starts a page. So "+third" gives "\rthird"
// on the empty line that the record " " opened.
TEST(LineControl, FirstCharacterIsNotShown) {
    typed_screen s("");
    s.console.write_record(" first");
    s.console.write_record("0second");
    s.console.write_record(" ");
    s.console.write_record("+third");
    s.console.write_record("1page");
    EXPECT_EQ(s.shown(), "first\n\nsecond\n\rthird\n\fpage\n");
}

// The text is shown whole, because write_free supplies the control character itself; given to
// write_record, the 'E' would be taken as one.
TEST(LineControl, FreeFormRecordsBeginWithABlank) {
    typed_screen s("");
    s.console.write_free("Enter '0' to run", ", or quit. ");
    s.console.write_free("       ");
    EXPECT_EQ(s.shown(), "Enter '0' to run, or quit. \n       \n");
}

// Nothing echoes the Enter here, so the console has to end the prompt's line itself before "next".
TEST(Prompt, NextRecordStartsOnANewLineWhenInputIsNotATerminal) {
    typed_screen s("0.5\n");
    EXPECT_EQ(s.console.ask_number(" Mass fraction? ", number_kind::real), 0.5);
    s.console.write_record(" next");
    EXPECT_EQ(s.shown(), "Mass fraction? \nnext\n");
}

// The echoed Enter has already moved the cursor down, so a line end from the console would leave
// an empty line.
TEST(Prompt, NoExtraEmptyLineOnATerminal) {
    typed_screen s("0.5\n", true);  // the terminal echoes "0.5" and the Enter
    s.console.ask_number(" Mass fraction? ", number_kind::real);
    s.console.write_record(" next");
    EXPECT_EQ(s.shown(), "Mass fraction? next\n");
}

TEST(Prompt, AnAnswerToARecordIsTypedOnTheNextLine) {
    typed_screen s("1\n", true);
    s.console.write_free("Enter '0' to run. ");
    s.console.read_number(number_kind::real);
    s.console.write_record(" after");
    EXPECT_EQ(s.shown(), "Enter '0' to run. \nafter\n");
}

// "abc" and "2.5" are refused for an integer and each brings the prompt back, while the empty and
// blank lines are passed over silently: three prompts in all, not five.
TEST(AskNumber, UnreadableAnswersRepeatThePromptOnly) {
    typed_screen s("abc\n2.5\n\n   \n7\n");
    EXPECT_EQ(s.console.ask_number(" n? ", number_kind::integer), 7);
    EXPECT_EQ(s.shown(), "n? \nn? \nn? \n");
}

// Blank lines are no answer, so input holding only those runs out. A last line without a line end
// still counts, and only the read after it throws.
TEST(Reads, EndOfInputIsItsOwnOutcome) {
    typed_screen s("\n\n");
    EXPECT_THROW(s.console.ask_number(" x? ", number_kind::real), end_of_input);
    typed_screen t("");
    EXPECT_THROW(t.console.read_line(), end_of_input);
    typed_screen u("last line without end");
    EXPECT_EQ(u.console.read_line(), "last line without end");
    EXPECT_THROW(u.console.read_line(), end_of_input);
}

// The empty line is skipped first, so the exception carries "xyz", the line that could not be
// read.
TEST(Reads, WithoutStatusCheckUnreadableInputStops) {
    typed_screen s("\nxyz\n");
    try {
        s.console.read_number_unchecked(number_kind::real);
        FAIL() << "no exception";
    } catch (const unreadable_input& bad) {
        EXPECT_EQ(bad.line, "xyz");
    }
}

// Unlike the case without a terminal, a typo does not throw here. Control characters in the quoted
// answer are shown as escapes such as \x1B, so they cannot act on the screen.
TEST(Reads, WithoutStatusCheckOnATerminalATypoIsNamedAndTheQuestionAskedAgain) {
    struct test_case {
        const char* question;  // a prompt, or with a trailing '\n' a record answered on the next line
        number_kind kind;
        std::string typed;
        double value;
        std::string shown;  // the terminal's echo of the answers is not part of it
    } cases[] = {
        {" x? ", number_kind::real, "abc\n2.5\n", 2.5, "x? ** Error: \"abc\" is not a number.\nx? "},
        {" n? ", number_kind::integer, "2.5\n\n \nabc 7\n7\n", 7,
         "n? ** Error: \"2.5\" is not a whole number.\nn? ** Error: \"abc 7\" is not a whole number.\nn? "},
        {" Enter '0' to run. \n", number_kind::real, "x\n0\n", 0,
         "Enter '0' to run. \n** Error: \"x\" is not a number.\nEnter '0' to run. \n"},
        // The question is not shown on a new page again.
        {"1Title? ", number_kind::real, "?\n1\n", 1, "\fTitle? ** Error: \"?\" is not a number.\nTitle? "},
        {" x? ", number_kind::real, "\x1b[2J\n1\n", 1, "x? ** Error: \"\\x1B[2J\" is not a number.\nx? "},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.typed);
        typed_screen s(c.typed, true);
        const std::string_view question(c.question);
        // The trailing '\n' is only a marker in the table and is cut off, since write_record takes
        // the text without it.
        if (question.ends_with('\n'))
            s.console.write_record(question.substr(0, question.size() - 1));
        else
            s.console.prompt(question);
        EXPECT_EQ(s.console.read_number_unchecked(c.kind), c.value);
        EXPECT_EQ(s.shown(), c.shown);
    }
    // Asking again has its limit: after the typo there is no further line, so the read ends with
    // end_of_input.
    typed_screen ends(" abc\n", true);
    EXPECT_THROW(ends.console.read_number_unchecked(number_kind::real), end_of_input);
}

// An empty line reads as a blank, and leading blanks are not skipped, so " Y" gives ' ' and not
// 'Y'.
TEST(Reads, FirstCharacterOfALine) {
    typed_screen s("yes\n\n Y\r\n");
    EXPECT_EQ(s.console.read_char(), 'y');
    EXPECT_EQ(s.console.read_char(), ' ');
    EXPECT_EQ(s.console.read_char(), ' ');
}

// Of the 1048576 characters 65536 are kept. The rest of the line must be consumed too, or the next
// read would meet more of the x's instead of 5.
TEST(Reads, VeryLongLinesAreCutNotLost) {
    typed_screen s(std::string(1 << 20, 'x') + "\n5\n");
    EXPECT_EQ(s.console.read_line().size(), 64u * 1024u);
    EXPECT_EQ(s.console.read_number(number_kind::real), 5.0);
}

// Input that fails after its first bytes, as a terminal that hangs up does.
struct failing_input : std::streambuf {
    // The get area points into first_, so it is set only after the string has been moved in, and
    // first_ must not change afterwards.
    explicit failing_input(std::string first) : first_(std::move(first)) {
        setg(first_.data(), first_.data(), first_.data() + first_.size());
    }
    // Called once the first bytes are used up. The input functions of std::istream catch the
    // exception and set badbit, so the reader sees a failed stream rather than an exception.
    int_type underflow() override { throw std::ios_base::failure("read error"); }
    std::string first_;
};

TEST(Reads, AReadErrorEndsTheInputLikeItsEnd) {
    failing_input typed("12");
    std::istream in(&typed);
    std::ostringstream out;
    terminal console(in, out, false);
    EXPECT_EQ(console.read_number(number_kind::real), 12.0);  // the line cut by the error
    EXPECT_THROW(console.read_line(), end_of_input);
}

// The third pause finds no line and throws, but its text is already on the screen. In the custom
// text only the first of the two blanks is line control.
TEST(Pause, DiscardsOneLineWhateverItHolds) {
    typed_screen s("anything\n3\n");
    s.console.pause();
    s.console.pause("  < Press Enter > ");
    EXPECT_THROW(s.console.pause(), end_of_input);
    EXPECT_EQ(s.shown(), "Hit [Enter] to continue.\n < Press Enter > \nHit [Enter] to continue.\n");
}

// 1013.25 fills the width of 7 exactly, so no blank follows the '='. The echoed Enter ends the
// line, as after a prompt.
TEST(Write, LayoutEndingWithoutLineEndIsAPrompt) {
    typed_screen s("1\n", true);
    s.console.write(record_layout{} << " P =" << fixed(7, 2) << " ? " << no_line_end, {1013.25});
    s.console.read_line();
    s.console.write_record(" after");
    EXPECT_EQ(s.shown(), "P =1013.25 ? after\n");
}

// Both out and err are replaced on each call, so one pair of strings serves several runs.
int run(const dialogue_function& d, const std::string& typed, std::string& out, std::string& err) {
    std::istringstream in(typed);
    std::ostringstream o, e;
    const int status = run_program(d, in, o, e, false);
    out = o.str();
    err = e.str();
    return status;
}

TEST(RunProgram, EveryWayOfStopping) {
    std::string out, err;
    EXPECT_EQ(run([](terminal& c) { c.ask_number(" x? ", number_kind::real); }, "1\n", out, err), exit_normal);
    EXPECT_EQ(out, "x? \nStop - Program terminated.\n");
    EXPECT_EQ(err, "");

    // The stop record belongs to a normal end only; here just the prompt's line is ended.
    EXPECT_EQ(run([](terminal& c) { c.ask_number(" x? ", number_kind::real); }, "", out, err), exit_end_of_input);
    EXPECT_EQ(out, "x? \n");
    EXPECT_NE(err.find("End of input"), std::string::npos);

    // The literal is split because 'b' is a hex digit and would otherwise be read as part of the
    // \x01 escape.
    EXPECT_EQ(run([](terminal& c) { c.read_number_unchecked(number_kind::real); }, "a\x01" "b\n", out, err),
              exit_unreadable_input);
    EXPECT_NE(err.find("\"a\\x01b\""), std::string::npos) << err;

    EXPECT_EQ(run([](terminal&) { record_file f("/nonexistent-folder/COOL.OUT"); }, "", out, err), exit_output_file);
    EXPECT_NE(err.find("/nonexistent-folder/COOL.OUT"), std::string::npos) << err;
}

TEST(RunProgram, AFailedWriteToTheScreenStopsItAtOnce) {
    const dialogue_function two_questions = [](terminal& c) {
        c.ask_number(" x? ", number_kind::real);
        c.ask_number(" y? ", number_kind::real);
    };
    struct test_case {
        // Number of characters the screen takes before writing fails: with 5, "x? \n" and the 'y'
        // of the second prompt get through.
        std::size_t room;
        std::string typed;
        std::string shown;
        std::size_t left_unread;  // bytes of the typed answers
        std::string err;
    } cases[] = {
        // The first prompt cannot be shown: no answer is read for it.
        {0, "1\n2\n", "", 4, "*** Standard output cannot be written; the program stops.\n"},
        {5, "1\n2\n", "x? \ny", 2, "*** Standard output cannot be written; the program stops.\n"},
        // Only the stop record is lost: still no success.
        {10, "1\n2\n", "x? \ny? \nSt", 0, "*** Standard output cannot be written; the program stops.\n"},
        // Input ends, then the end of the last line cannot be written: both are told.
        {3, "", "x? ", 0,
         "*** End of input: no answer can be read any more; the program stops.\n"
         "*** Standard output cannot be written; the program stops.\n"},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.room);
        full_screen screen(c.room);
        std::ostream out(&screen);
        std::istringstream in(c.typed);
        std::ostringstream err;
        // The status is the same in all four cases: a failed write outranks the end of input, even
        // when that came first.
        EXPECT_EQ(run_program(two_questions, in, out, err, false), exit_standard_output);
        EXPECT_EQ(screen.shown, c.shown);
        // Asks the buffer for its read position, since tellg returns -1 once the stream has
        // failed. With room for 5, one answer of two bytes is read and two bytes remain.
        EXPECT_EQ(c.typed.size() - std::size_t(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in)),
                  c.left_unread);
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace
}  // namespace console
