/*
 * Checks what parse_number makes of a typed line at a real and at an integer prompt. A table pairs
 * each line with the kind of prompt and the status and value expected, and one loop runs the whole
 * table. Blanks, a comma or a slash may end a number, while a letter directly after it turns the
 * line into a failure. A second test does the same with lines of about a megabyte.
 */
#include "console/number_input.hpp"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

using parse_status = parsed_number::parse_status;

struct test_case {
    std::string line;
    number_kind kind;
    parse_status status;
    // Compared only when status is value; the 0 in the empty and failure rows is a filler.
    double value;
};

constexpr auto real = number_kind::real;
constexpr auto integer = number_kind::integer;

TEST(FreeFormInput, Table) {
    const test_case cases[] = {
        {"1.5e2", real, parse_status::value, 150},
        {"150", real, parse_status::value, 150},
        {"   150   ", real, parse_status::value, 150},
        {"150,7", real, parse_status::value, 150},
        {"150, 7", real, parse_status::value, 150},
        {"150/", real, parse_status::value, 150},
        {"1.5d2", real, parse_status::value, 150},
        {"1.5D+2", real, parse_status::value, 150},
        {"15000E-2", real, parse_status::value, 150},
        {"\t150\r", real, parse_status::value, 150},
        {"+.5", real, parse_status::value, 0.5},
        {"-5.", real, parse_status::value, -5},
        {"0.999999", real, parse_status::value, 0.999999},
        {"150 abc", real, parse_status::value, 150},   // the rest of the line is ignored
        {"", real, parse_status::empty, 0},
        {"    ", real, parse_status::empty, 0},
        {"abc", real, parse_status::failure, 0},
        {"150abc", real, parse_status::failure, 0},
        {"1.5e", real, parse_status::failure, 0},
        {"e5", real, parse_status::failure, 0},
        {".", real, parse_status::failure, 0},
        {"-", real, parse_status::failure, 0},
        {",150", real, parse_status::failure, 0},
        {"/", real, parse_status::failure, 0},
        {"1e999", real, parse_status::failure, 0},     // too large for the type: never infinity
        {"-1e999", real, parse_status::failure, 0},
        {"nan", real, parse_status::failure, 0},
        {"inf", real, parse_status::failure, 0},
        {"0x10", real, parse_status::failure, 0},
        {"1e-999", real, parse_status::value, 0},      // below the smallest value: zero
        {"\xff\xfe", real, parse_status::failure, 0},
        {"3", integer, parse_status::value, 3},
        {"-1", integer, parse_status::value, -1},
        {"  12,3", integer, parse_status::value, 12},
        {"2.5", integer, parse_status::failure, 0},    // a real at an integer prompt
        {"2.", integer, parse_status::failure, 0},
        {"1e2", integer, parse_status::failure, 0},
        {"2147483647", integer, parse_status::value, 2147483647},
        {"2147483648", integer, parse_status::failure, 0},
        {"-2147483648", integer, parse_status::value, -2147483648.0},
        {"99999999999999999999999", integer, parse_status::failure, 0},
    };
    for (const test_case& c : cases) {
        const parsed_number parsed = parse_number(c.line, c.kind);
        // EXPECT lets the loop go on after a mismatch, and the quoted line is what tells the
        // failing row from the others.
        EXPECT_EQ(parsed.status, c.status) << "line \"" << c.line << "\"";
        if (c.status == parse_status::value) {
            // The comparison has no tolerance: 0.999999 must come back as exactly the double the
            // compiler makes of that literal.
            EXPECT_EQ(parsed.value, c.value) << "line \"" << c.line << "\"";
        }
    }
}

TEST(FreeFormInput, MegabyteLineIsUnreadable) {
    // 1 << 20 is 1,048,576 digits. The x follows them directly, as the letters do in "150abc", and
    // the digits alone would already be too large, like 1e999.
    EXPECT_EQ(parse_number(std::string(1 << 20, '7') + "x", real).status, parse_status::failure);
    EXPECT_EQ(parse_number(std::string(1 << 20, 'a'), real).status, parse_status::failure);
}

}  // namespace
}  // namespace console
