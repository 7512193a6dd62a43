#include "console/arguments.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace console {
namespace {

using Outcome = ArgumentDecision::Outcome;

constexpr ValueOption figure_option[] = {{"--figures", "DIR", "also draw the figures into the folder DIR"}};

// A program with an output file and an option of its own, and one with neither
// whose every question asks again after an answer that is no number.
constexpr ProgramDescription towers{
    .name = "towers", .summary = "Designs towers.\n", .output_file = "TOWERS.OUT", .options = figure_option};
constexpr ProgramDescription plain{
    .name = "plain", .summary = "Computes a mixture.\n", .stops_on_unreadable_answer = false, .output_file = {}};

struct Decided {
    ArgumentDecision decision;
    std::string out, err;
};

Decided decide(const ProgramDescription& program, std::vector<const char*> arguments) {
    std::ostringstream out, err;
    ArgumentDecision decision = decide_arguments(arguments, program, out, err);
    return {std::move(decision), out.str(), err.str()};
}

TEST(Arguments, WhatEachLineDecides) {
    struct Case {
        std::vector<const char*> arguments;
        Outcome outcome;
        const char* out_begins;  // "" where nothing may be shown
        const char* err;         // the whole of standard error
    } cases[] = {
        {{}, Outcome::run, "", ""},
        {{"--version"}, Outcome::answered, "towers (heat and mass transfer suite) ", ""},
        {{"--help"}, Outcome::answered, "Usage: towers [--figures DIR] [--help | --version]\n", ""},
        {{"--version", "--help"}, Outcome::answered, "Usage: towers", ""},
        // One argument not taken refuses the whole line, even beside --help.
        {{"--bogus"}, Outcome::refused, "",
         "towers: \"--bogus\" is not an argument of this program.\n"
         "Usage: towers [--figures DIR] [--help | --version]\n"},
        {{"--help", "extra"}, Outcome::refused, "",
         "towers: \"extra\" is not an argument of this program.\n"
         "Usage: towers [--figures DIR] [--help | --version]\n"},
        {{"-h"}, Outcome::refused, "", nullptr},
        {{""}, Outcome::refused, "", nullptr},
        {{"--help=yes"}, Outcome::refused, "", nullptr},
        {{"figures", "x"}, Outcome::refused, "", nullptr},
        // What is not printable is shown as its bytes.
        {{"\x1b[2J"}, Outcome::refused, "", nullptr},
        {{"--figures"}, Outcome::refused, "",
         "towers: \"--figures\" needs a value: --figures DIR.\n"
         "Usage: towers [--figures DIR] [--help | --version]\n"},
        {{"--figures="}, Outcome::refused, "", nullptr},
        {{"--figures", "out", "--bogus"}, Outcome::refused, "", nullptr},
        {{"--figures", "out"}, Outcome::run, "", ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const char* a : c.arguments) line += std::string("[") + a + "]";
        SCOPED_TRACE(line);
        const Decided d = decide(towers, c.arguments);
        EXPECT_EQ(d.decision.outcome, c.outcome);
        if (*c.out_begins)
            EXPECT_EQ(d.out.rfind(c.out_begins, 0), 0u) << d.out;
        else
            EXPECT_EQ(d.out, "");
        if (c.err)
            EXPECT_EQ(d.err, c.err);
        else
            EXPECT_NE(d.err.find("\nUsage: towers [--figures DIR] [--help | --version]\n"), std::string::npos) << d.err;
        EXPECT_EQ(d.err.find('\x1b'), std::string::npos);
    }
}

TEST(Arguments, OptionValues) {
    EXPECT_EQ(decide(towers, {"--figures", "out"}).decision.values, (OptionValues{{"--figures", "out"}}));
    EXPECT_EQ(decide(towers, {"--figures=a=b"}).decision.values, (OptionValues{{"--figures", "a=b"}}));
    // The value that follows the option is taken as it is, even when it looks like one.
    EXPECT_EQ(decide(towers, {"--figures", "--help"}).decision.values, (OptionValues{{"--figures", "--help"}}));
    EXPECT_EQ(decide(towers, {"--figures", "a", "--figures", "b"}).decision.values,
              (OptionValues{{"--figures", "b"}}));
    EXPECT_TRUE(decide(towers, {}).decision.values.empty());
    EXPECT_EQ(decide(plain, {"--figures", "out"}).decision.outcome, Outcome::refused);
    EXPECT_EQ(decide(plain, {"--help"}).err, "");
}

TEST(Arguments, HelpNamesTheFileAndTheStatusesThatApply) {
    const std::string with_file = decide(towers, {"--help"}).out;
    const std::string without = decide(plain, {"--help"}).out;
    EXPECT_EQ(without.rfind("Usage: plain [--help | --version]\nComputes a mixture.\n", 0), 0u) << without;
    EXPECT_NE(with_file.find("  --figures DIR  also draw the figures into the folder DIR\n"), std::string::npos);
    EXPECT_NE(with_file.find("towers < answers.txt"), std::string::npos);
    EXPECT_NE(with_file.find("\"TOWERS.OUT\""), std::string::npos);
    EXPECT_EQ(without.find(".OUT"), std::string::npos);
    for (const char* status : {"  0  ", "  2  ", "  4  ", "  5  "}) {
        EXPECT_NE(with_file.find(status), std::string::npos) << status;
        EXPECT_NE(without.find(status), std::string::npos) << status;
    }
    // Only the statuses the program can return: 1 where a question stops on an
    // answer that is no number, 3 where there is an output file.
    EXPECT_NE(with_file.find("\n  1  an answer that is no number, read from a file of answers\n"), std::string::npos);
    EXPECT_EQ(without.find("  1  "), std::string::npos) << without;
    EXPECT_NE(with_file.find("  3  \"TOWERS.OUT\""), std::string::npos);
    EXPECT_EQ(without.find("  3  "), std::string::npos);
    // The two do not depend on each other: no file, and a question that stops.
    constexpr ProgramDescription mixer{.name = "mixer", .summary = "Mixes.\n", .output_file = {}};
    const std::string stops_without_file = decide(mixer, {"--help"}).out;
    EXPECT_NE(stops_without_file.find("\n  1  "), std::string::npos) << stops_without_file;
    EXPECT_EQ(stops_without_file.find("  3  "), std::string::npos) << stops_without_file;
    for (const std::string& help : {with_file, without}) {
        std::istringstream lines(help);
        for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;
    }
}

}  // namespace
}  // namespace console
