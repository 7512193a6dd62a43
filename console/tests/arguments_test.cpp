/*
 * Checks what a command line makes a program do: run, answer and end, or refuse the line. Each
 * test hands a program description and a list of arguments to decide(), which calls
 * decide_arguments on two string streams and returns the decision with both texts. The
 * descriptions differ in whether they have an output file, an option of their own, a batch table
 * and questions that stop on an unreadable answer, so that the effect of each on the help and on
 * the accepted arguments can be told apart. No process is started, and the file names in the
 * arguments are compared as text.
 */
#include "console/arguments.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "demo_table.hpp"

namespace console {
namespace {

using decision_outcome = argument_decision::decision_outcome;

// Shared by towers and batched, so both usage lines carry the same [--figures DIR]. The texts are
// the option as typed, the placeholder for its value and the line shown in the help.
constexpr value_option figure_option[] = {{"--figures", "DIR", "also draw the figures into the folder DIR"}};

// A program with an output file and an option of its own, and one with neither
// whose every question asks again after an answer that is no number.
constexpr program_description towers{
    .name = "towers", .summary = "Designs towers.\n", .output_file = "TOWERS.OUT", .options = figure_option};
// The other descriptions leave stops_on_unreadable_answer at its default, under which the help
// lists status 1.
constexpr program_description plain{
    .name = "plain", .summary = "Computes a mixture.\n", .stops_on_unreadable_answer = false, .output_file = {}};

// The two texts stay beside the decision because a test needs them together: a refused line leaves
// its reason on err and nothing on out, an answered one the reverse.
struct decided {
    argument_decision decision;
    std::string out, err;
};

// The arguments come without the program's own name, so an empty list is the bare call of the
// program.
decided decide(const program_description& program, std::vector<const char*> arguments) {
    std::ostringstream out, err;
    argument_decision decision = decide_arguments(arguments, program, out, err);
    return {std::move(decision), out.str(), err.str()};
}

// Standard output is compared by its beginning, so the version and the rest of the help may change
// without touching the table; standard error is compared whole where a case spells it out.
TEST(Arguments, WhatEachLineDecides) {
    struct test_case {
        std::vector<const char*> arguments;
        decision_outcome outcome;
        const char* out_begins;  // "" where nothing may be shown
        const char* err;         // the whole of standard error
    } cases[] = {
        {{}, decision_outcome::run, "", ""},
        {{"--version"}, decision_outcome::answered, "towers (heat and mass transfer suite) ", ""},
        {{"--help"}, decision_outcome::answered, "Usage: towers [--figures DIR] [--help | --version]\n", ""},
        {{"--version", "--help"}, decision_outcome::answered, "Usage: towers", ""},
        // One argument not taken refuses the whole line, even beside --help.
        {{"--bogus"}, decision_outcome::refused, "",
         "towers: \"--bogus\" is not an argument of this program.\n"
         "Usage: towers [--figures DIR] [--help | --version]\n"},
        {{"--help", "extra"}, decision_outcome::refused, "",
         "towers: \"extra\" is not an argument of this program.\n"
         "Usage: towers [--figures DIR] [--help | --version]\n"},
        {{"-h"}, decision_outcome::refused, "", nullptr},
        {{""}, decision_outcome::refused, "", nullptr},
        {{"--help=yes"}, decision_outcome::refused, "", nullptr},
        {{"figures", "x"}, decision_outcome::refused, "", nullptr},
        // What is not printable is shown as its bytes.
        {{"\x1b[2J"}, decision_outcome::refused, "", nullptr},
        {{"--figures"}, decision_outcome::refused, "",
         "towers: \"--figures\" needs a value: --figures DIR.\n"
         "Usage: towers [--figures DIR] [--help | --version]\n"},
        {{"--figures="}, decision_outcome::refused, "", nullptr},
        {{"--figures", "out", "--bogus"}, decision_outcome::refused, "", nullptr},
        {{"--figures", "out"}, decision_outcome::run, "", ""},
    };
    for (const test_case& c : cases) {
        // Brackets keep the arguments apart in the trace: {"--help", "extra"} shows as
        // [--help][extra], and an empty argument as [].
        std::string line;
        for (const char* a : c.arguments) line += std::string("[") + a + "]";
        SCOPED_TRACE(line);
        const decided d = decide(towers, c.arguments);
        EXPECT_EQ(d.decision.outcome, c.outcome);
        // An empty beginning would match any text, so the cases that may show nothing need a
        // comparison of their own. rfind from position 0 can match at the very start alone, which
        // makes it a test for a prefix.
        if (*c.out_begins)
            EXPECT_EQ(d.out.rfind(c.out_begins, 0), 0u) << d.out;
        else
            EXPECT_EQ(d.out, "");
        // A null err leaves the message open. The usage line must then follow a line break, so
        // some line of explanation has to come before it.
        if (c.err)
            EXPECT_EQ(d.err, c.err);
        else
            EXPECT_NE(d.err.find("\nUsage: towers [--figures DIR] [--help | --version]\n"), std::string::npos) << d.err;
        // An escape byte copied from an argument would act on the terminal: "\x1b[2J" clears the
        // screen.
        EXPECT_EQ(d.err.find('\x1b'), std::string::npos);
    }
}

TEST(Arguments, OptionValues) {
    // The parentheses around the expected values are needed, as the preprocessor would take the
    // comma inside the braces for one between macro arguments.
    EXPECT_EQ(decide(towers, {"--figures", "out"}).decision.values, (option_values{{"--figures", "out"}}));
    // The first "=" ends the name of the option and the rest is its value, further signs included.
    EXPECT_EQ(decide(towers, {"--figures=a=b"}).decision.values, (option_values{{"--figures", "a=b"}}));
    // The value that follows the option is taken as it is, even when it looks like one.
    EXPECT_EQ(decide(towers, {"--figures", "--help"}).decision.values, (option_values{{"--figures", "--help"}}));
    // A repeated option leaves one entry, which holds the later value.
    EXPECT_EQ(decide(towers, {"--figures", "a", "--figures", "b"}).decision.values,
              (option_values{{"--figures", "b"}}));
    EXPECT_TRUE(decide(towers, {}).decision.values.empty());
    // An option belongs to the program that declares it: what towers accepts is refused by plain.
    EXPECT_EQ(decide(plain, {"--figures", "out"}).decision.outcome, decision_outcome::refused);
    EXPECT_EQ(decide(plain, {"--help"}).err, "");
}

TEST(Arguments, HelpNamesTheFileAndTheStatusesThatApply) {
    const std::string with_file = decide(towers, {"--help"}).out;
    const std::string without = decide(plain, {"--help"}).out;
    // Without options of its own the program has a shorter usage line, and the summary follows at
    // once.
    EXPECT_EQ(without.rfind("Usage: plain [--help | --version]\nComputes a mixture.\n", 0), 0u) << without;
    EXPECT_NE(with_file.find("  --figures DIR  also draw the figures into the folder DIR\n"), std::string::npos);
    EXPECT_NE(with_file.find("towers < answers.txt"), std::string::npos);
    EXPECT_NE(with_file.find("\"TOWERS.OUT\""), std::string::npos);
    EXPECT_EQ(without.find(".OUT"), std::string::npos);
    // The blanks on both sides are the layout of the list of statuses; a bare digit elsewhere in
    // the help does not count as an entry.
    for (const char* status : {"  0  ", "  2  ", "  4  ", "  5  "}) {
        EXPECT_NE(with_file.find(status), std::string::npos) << status;
        EXPECT_NE(without.find(status), std::string::npos) << status;
    }
    // Only the statuses the program can return: 1 where a question stops on an
    // answer that is no number, 3 where there is an output file.
    EXPECT_NE(with_file.find("\n  1  an answer that is no number, read from a file of answers\n"), std::string::npos);
    // What must be absent is sought without the line break, which is the stricter check: "  1  "
    // may stand nowhere in the text.
    EXPECT_EQ(without.find("  1  "), std::string::npos) << without;
    EXPECT_NE(with_file.find("  3  \"TOWERS.OUT\""), std::string::npos);
    EXPECT_EQ(without.find("  3  "), std::string::npos);
    // The two do not depend on each other: no file, and a question that stops.
    constexpr program_description mixer{.name = "mixer", .summary = "Mixes.\n", .output_file = {}};
    // towers lists both 1 and 3 and plain neither, so those two cannot show which condition
    // governs which status. This program lists 1 without 3.
    const std::string stops_without_file = decide(mixer, {"--help"}).out;
    EXPECT_NE(stops_without_file.find("\n  1  "), std::string::npos) << stops_without_file;
    EXPECT_EQ(stops_without_file.find("  3  "), std::string::npos) << stops_without_file;
    // At most 79 bytes to a line, so that the help does not wrap on a terminal of 80 columns.
    for (const std::string& help : {with_file, without}) {
        std::istringstream lines(help);
        for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;
    }
}

// It has an option for the dialogue as well as a table, so one program can show both kinds of run.
// The table is what makes --batch, --format and --jobs arguments of it.
constexpr program_description batched{.name = "mixer",
                                     .summary = "Mixes.\n",
                                     .output_file = "MIXER.OUT",
                                     .options = figure_option,
                                     .batch = &test_support::demo_table};

TEST(Arguments, ABatchRequest) {
    struct test_case {
        std::vector<const char*> arguments;
        // Where the line names no format and no number of jobs, csv and 0 are expected. A typed 0
        // is refused, so 0 can stand for a number not given.
        batch_request request;
    } cases[] = {
        {{"--batch", "rows.csv"}, {"rows.csv", batch_format::csv, 0}},
        {{"--batch=-", "--format", "jsonl"}, {"-", batch_format::jsonl, 0}},
        {{"--jobs=1024", "--format=csv", "--batch", "a b.csv"}, {"a b.csv", batch_format::csv, 1024}},
        {{"--batch", "x", "--jobs", "1", "--jobs", "3"}, {"x", batch_format::csv, 3}},
    };
    for (const test_case& c : cases) {
        const decided d = decide(batched, c.arguments);
        ASSERT_EQ(d.decision.outcome, decision_outcome::run) << d.err;
        // A missing request ends the test here, because the lines below dereference it.
        ASSERT_TRUE(d.decision.batch);
        EXPECT_EQ(d.decision.batch->file, c.request.file);
        EXPECT_EQ(d.decision.batch->format, c.request.format);
        EXPECT_EQ(d.decision.batch->jobs, c.request.jobs);
        // The batch options go into the request; values is left to the options that the program
        // declares.
        EXPECT_TRUE(d.decision.values.empty());
    }
    // Having a table does not force a batch run: without --batch there is no request, and the
    // program's own option is taken as usual.
    const decided dialogue = decide(batched, {"--figures", "out"});
    EXPECT_FALSE(dialogue.decision.batch);
    EXPECT_EQ(dialogue.decision.values, (option_values{{"--figures", "out"}}));
    // A program without a table takes none of them.
    EXPECT_EQ(decide(towers, {"--batch", "rows.csv"}).decision.outcome, decision_outcome::refused);
    // A refused batch option refuses even beside --help.
    EXPECT_EQ(decide(batched, {"--help", "--jobs", "0", "--batch", "x"}).decision.outcome, decision_outcome::refused);
}

TEST(Arguments, TheHelpOfAProgramWithBatchRuns) {
    const std::string help = decide(batched, {"--help"}).out;
    // The prefix fixes the order: both usage lines, the program's own option, then the batch
    // options.
    EXPECT_EQ(help.rfind("Usage: mixer [--figures DIR] [--help | --version]\n"
                         "       mixer --batch FILE [--format csv|jsonl] [--jobs N]\n"
                         "  --figures DIR  also draw the figures into the folder DIR\n"
                         "  --batch FILE  compute the rows of the CSV file FILE (- for standard input)\n",
                         0),
              0u)
        << help;
    // The lists of columns come from the table: a star marks a required column, and the words of a
    // choice stand in parentheses. A batch also gives statuses 0 and 1 a second meaning and adds
    // 6.
    for (const char* part : {"  --format csv|jsonl  ", "  --jobs N  ",
                             "Input columns (* the header must name it):\n  T_C*, p_Pa, x, y, method (sum|product)\n",
                             "Result columns:\n  total, total_f, p_Pa, ratio\n",
                             "  0  the user quit; every row of a batch is ok\n",
                             "  1  the batch file cannot be read, or its header is refused\n",
                             "  6  some rows of a batch are not ok\n"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;
    // Without a table the word must not occur at all, not even among the statuses.
    EXPECT_EQ(decide(towers, {"--help"}).out.find("batch"), std::string::npos);
}

}  // namespace
}  // namespace console
