/*
 * Runs the steam-air dialogue in-process on typed text and checks its exit status, screen and
 * error text. Each test passes a complete script of answers to one helper, then counts prompts and
 * headings to see which path the dialogue took. The scripts begin with mass fraction, temperature
 * and pressure, in that order, before any menu answer.
 */
#include "steamair/steamair_dialogue.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "console/program.hpp"

namespace steamair {
namespace {

struct session {
    int status;
    std::string screen, errors;
};

session run(const std::string& typed) {
    std::istringstream in(typed);
    std::ostringstream out, err;
    const int status = console::run_program([](console::terminal& c) { steamair_dialogue(c); }, in, out, err, false);
    return {status, out.str(), err.str()};
}

// The search resumes one character after each hit, so overlapping matches would count as well.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

TEST(SteamairDialogue, MenuAnswersAreTruncatedTowardZero) {
    // 0.5 runs, 3.9 asks for the pressure, 4 and -2 show the list again, -1.2 quits.
    const session r = run("0.01\n300\n101325\n0.5\n\n3.9\n2e5\n4\n-2\n-1.2\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(count(r.screen, "OUTPUT:"), 1);
    EXPECT_EQ(count(r.screen, "Pressure (Pa)? "), 2);
    // The list appears first after the three inputs, then after the run, the new pressure, 4 and
    // -2.
    EXPECT_EQ(count(r.screen, "INPUT:"), 5);
    EXPECT_NE(r.screen.find("3. Pressure                     = 2.0000E+05 Pa"), std::string::npos);
    EXPECT_NE(r.screen.find("Stop - Program terminated."), std::string::npos);
}

TEST(SteamairDialogue, OutOfRangeInputsAreAskedAgainWithoutMessage) {
    const session r = run("1\n0\n-0.5\n0.999999\n0\n-3\n300\n0\n101325\n-1\n");
    EXPECT_EQ(r.status, 0);
    // 1, 0 and -0.5 are refused and 0.999999 is taken, which makes four prompts; both bounds are
    // exclusive.
    EXPECT_EQ(count(r.screen, "Mass fraction of water vapor? "), 4);
    EXPECT_EQ(count(r.screen, "Temperature (K)? "), 3);
    EXPECT_EQ(count(r.screen, "Pressure (Pa)? "), 2);
}

TEST(SteamairDialogue, UnreadableInputAndEndOfInputStop) {
    const session bad = run("0.01\nthree hundred\n");
    EXPECT_EQ(bad.status, console::exit_unreadable_input);
    EXPECT_NE(bad.errors.find("three hundred"), std::string::npos);
    // The run asked for by 0 still prints its output before the missing next answer ends the
    // program.
    const session ended = run("0.01\n300\n101325\n0\n");
    EXPECT_EQ(ended.status, console::exit_end_of_input);
    EXPECT_EQ(count(ended.screen, "OUTPUT:"), 1);
}

}  // namespace
}  // namespace steamair
