/*
 * Feeds typed lines to parse_number and checks the status and value that come back. One table
 * holds the ordinary cases for real and integer prompts, and a second test covers very long lines.
 * Values are compared exactly, without a tolerance, so different spellings of 150 must all give
 * the same double.
 */
#include "console/number_input.hpp"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

using Status = ParsedNumber::Status;

// One row of the table. The value counts only when the status is Status::value; in the empty and
// failure rows the 0 merely fills the field.
struct Case {
    std::string line;
    NumberKind kind;
    Status status;
    double value;
};

constexpr auto real = NumberKind::real;
constexpr auto integer = NumberKind::integer;

TEST(FreeFormInput, Table) {
    // A blank, comma or slash after the number ends it, so "150,7" gives 150, while a letter
    // directly after it, as in "150abc", refuses the line. The integer rows pin both ends of the
    // 32-bit range: 2147483647 is accepted and 2147483648 is not.
    const Case cases[] = {
        {"1.5e2", real, Status::value, 150},
        {"150", real, Status::value, 150},
        {"   150   ", real, Status::value, 150},
        {"150,7", real, Status::value, 150},
        {"150, 7", real, Status::value, 150},
        {"150/", real, Status::value, 150},
        {"1.5d2", real, Status::value, 150},
        {"1.5D+2", real, Status::value, 150},
        {"15000E-2", real, Status::value, 150},
        {"\t150\r", real, Status::value, 150},
        {"+.5", real, Status::value, 0.5},
        {"-5.", real, Status::value, -5},
        {"0.999999", real, Status::value, 0.999999},
        {"150 abc", real, Status::value, 150},   // the rest of the line is ignored
        {"", real, Status::empty, 0},
        {"    ", real, Status::empty, 0},
        {"abc", real, Status::failure, 0},
        {"150abc", real, Status::failure, 0},
        {"1.5e", real, Status::failure, 0},
        {"e5", real, Status::failure, 0},
        {".", real, Status::failure, 0},
        {"-", real, Status::failure, 0},
        {",150", real, Status::failure, 0},
        {"/", real, Status::failure, 0},
        {"1e999", real, Status::failure, 0},     // too large for the type: never infinity
        {"-1e999", real, Status::failure, 0},
        {"nan", real, Status::failure, 0},
        {"inf", real, Status::failure, 0},
        {"0x10", real, Status::failure, 0},
        {"1e-999", real, Status::value, 0},      // below the smallest value: zero
        {"\xff\xfe", real, Status::failure, 0},
        {"3", integer, Status::value, 3},
        {"-1", integer, Status::value, -1},
        {"  12,3", integer, Status::value, 12},
        {"2.5", integer, Status::failure, 0},    // a real at an integer prompt
        {"2.", integer, Status::failure, 0},
        {"1e2", integer, Status::failure, 0},
        {"2147483647", integer, Status::value, 2147483647},
        {"2147483648", integer, Status::failure, 0},
        {"-2147483648", integer, Status::value, -2147483648.0},
        {"99999999999999999999999", integer, Status::failure, 0},
    };
    for (const Case& c : cases) {
        const ParsedNumber parsed = parse_number(c.line, c.kind);
        EXPECT_EQ(parsed.status, c.status) << "line \"" << c.line << "\"";
        // A refused or empty line has no agreed value, so nothing is asserted about it.
        if (c.status == Status::value) {
            EXPECT_EQ(parsed.value, c.value) << "line \"" << c.line << "\"";
        }
    }
}

TEST(FreeFormInput, MegabyteLineIsUnreadable) {
    // 1 << 20 is 1,048,576, so the first line is that many digits and breaks the number form only
    // at its last character. The second breaks it at the first.
    EXPECT_EQ(parse_number(std::string(1 << 20, '7') + "x", real).status, Status::failure);
    EXPECT_EQ(parse_number(std::string(1 << 20, 'a'), real).status, Status::failure);
}

}  // namespace
}  // namespace console
