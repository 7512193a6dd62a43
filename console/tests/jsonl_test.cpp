/*
 * Checks the JSON Lines writer and the shortest number texts that go into it. Written strings and
 * a whole object line are compared with the expected bytes and then read back through json_reader,
 * which shares no code with these tests' expectations. Number texts are held to two measures: they
 * must parse back to the same bits, and for doubles they must equal what std::to_chars writes. The
 * random inputs come from generators with fixed seeds.
 */
#include "console/jsonl.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "console/shortest.hpp"
#include "json_reading.hpp"

namespace console {
namespace {

using test_support::json_reader;
using test_support::json_value;

TEST(JsonLines, StringsAreEscapedAndReadBack) {
    struct test_case {
        std::string text;
        const char* written;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ back", "\"say \\\"hi\\\" \\\\ back\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1F\0", 3), "\"\\u0001\\u001f\\u0000\""},
        {"25 \xC2\xB0" "C \xE2\x82\xAC", "\"25 \xC2\xB0" "C \xE2\x82\xAC\""},  // UTF-8 as it is
        {"\x7F/", "\"\x7F/\""},
        // A byte that is no UTF-8 becomes U+FFFD; the rest stays.
        {"a\xFF" "b\xE2\x82", "\"a\\ufffdb\\ufffd\\ufffd\""},
    };
    for (const test_case& c : cases) {
        std::string out;
        jsonl::append_string(out, c.text);
        EXPECT_EQ(out, c.written);
        const auto back = json_reader::read(out);
        ASSERT_TRUE(back) << out;
        // A replaced byte reads back as U+FFFD and not as itself, so texts with these byte
        // sequences are compared with `written` only.
        if (c.text.find('\xFF') == std::string::npos && c.text.find("\xE2\x82") == std::string::npos) {
            EXPECT_EQ(back->text, c.text);
        }
    }
}

// An empty text stands for a missing value and is written as null, whether it is a string, a
// number or a cell of a row. The matrix is cut into rows of three cells, so six cells give two
// rows and no cells give [].
TEST(JsonLines, AnObjectPerLine) {
    std::string out;
    jsonl::object_line line(out);
    line.string("name", "tower");
    line.string("message", "");
    line.number("T_C", "25.5");
    line.number("missing", "");
    line.null("none");
    const std::string row[] = {"1", "", "-2.5e-07"};
    line.numbers("row", row);
    const std::string grid[] = {"1", "2", "3", "4", "5", "6"};
    line.matrix("grid", grid, 3);
    line.matrix("empty", {}, 3);
    line.end();
    EXPECT_EQ(out,
              "{\"name\":\"tower\",\"message\":null,\"T_C\":25.5,\"missing\":null,\"none\":null,"
              "\"row\":[1,null,-2.5e-07],\"grid\":[[1,2,3],[4,5,6]],\"empty\":[]}\n");
    // The reader allows blanks after a value and would accept the line with or without its end, so
    // the newline is checked on its own.
    ASSERT_EQ(out.back(), '\n');
    const auto back = json_reader::read(std::string_view(out).substr(0, out.size() - 1));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->members.size(), 8u);
    // Row 1, column 2 counted from zero is the last of the six cells, which shows that the grid is
    // filled row by row.
    EXPECT_EQ(back->member("grid")->items[1].items[2].text, "6");
}

TEST(JsonLines, NumberGrammar) {
    for (const char* yes : {"0", "-0", "25", "-1.5", "1e+20", "1.5e-07", "2E3", "0.001"})
        EXPECT_TRUE(jsonl::is_number(yes)) << yes;
    // Forms that C++ parsers or printers know but JSON does not: a leading plus or zero, a point
    // without digits on both sides, hexadecimal, nan and inf. Blanks around a number are refused
    // as well.
    for (const char* no : {"", "+5", ".5", "5.", "05", "1e", "1e+", "-", "0x10", "nan", "inf", " 1", "1 ", "1.2.3"})
        EXPECT_FALSE(jsonl::is_number(no)) << no;
}

TEST(Shortest, TheShortestTextThatReadsBackToTheSameNumber) {
    EXPECT_EQ(shortest(0.1f), "0.1");
    EXPECT_EQ(shortest(0.1), "0.1");
    EXPECT_EQ(shortest(double(0.1f)), "0.10000000149011612");  // a float widened is another double
    EXPECT_EQ(shortest(1e20), "1e+20");
    EXPECT_EQ(shortest(-0.0), "-0");
    EXPECT_EQ(shortest(123456789.0f), "123456792");  // a whole number in fixed form is written exactly
    EXPECT_EQ(shortest(std::numeric_limits<double>::denorm_min()), "5e-324");
    EXPECT_EQ(shortest(std::numeric_limits<float>::max()), "3.4028235e+38");
    // An empty text, which object_line::number writes as null, stands for values that JSON cannot
    // express.
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(shortest(bad), "");
        EXPECT_EQ(shortest(static_cast<float>(bad)), "");
    }
    // Random bit patterns: every finite one reads back exactly, as a JSON number.
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        float f;
        // The low half of the same 64 bits serves as the float pattern, so one draw tests both
        // types.
        const auto low = static_cast<std::uint32_t>(bits);
        std::memcpy(&f, &low, sizeof f);
        if (std::isfinite(d)) {
            const std::string text = shortest(d);
            double back = 0;
            std::from_chars(text.data(), text.data() + text.size(), back);
            // Bits are compared because == would take -0 for 0 and miss a lost sign.
            EXPECT_EQ(std::memcmp(&back, &d, sizeof d), 0) << text;
            EXPECT_TRUE(jsonl::is_number(text)) << text;
        }
        if (std::isfinite(f)) {
            const std::string text = shortest(f);
            float back = 0;
            std::from_chars(text.data(), text.data() + text.size(), back);
            EXPECT_EQ(std::memcmp(&back, &f, sizeof f), 0) << text;
        }
    }
}

// A double's text is the one std::to_chars writes, byte for byte: over
// random bit patterns, values of every size with few and with many digits
// (the results of a batch, the cells of its files), both sides of every
// power of two and of ten, and whole numbers.
TEST(Shortest, ADoubleIsWrittenAsStdToCharsWritesIt) {
    // Without a format or precision, to_chars writes the shortest text that reads back to the same
    // double; 64 characters are ample for it.
    const auto reference = [](double value) {
        char text[64];
        return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
    };
    std::size_t differ = 0, compared = 0;
    // Values that are not finite are passed over, so the loops below may overflow at their ends.
    // Every mismatch is counted, but only the first ten are printed.
    const auto check = [&](double value) {
        if (!std::isfinite(value)) return;
        ++compared;
        const std::string expected = reference(value), got = shortest(value);
        if (got != expected && ++differ <= 10) ADD_FAILURE() << std::hexfloat << value << ": " << got << " for " << expected;
        // The text put in beforehand shows that append_shortest adds to the string and does not
        // replace it.
        std::string appended = "x";
        append_shortest(appended, value);
        if (appended != "x" + expected && ++differ <= 10) ADD_FAILURE() << "appended: " << appended;
    };
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 300000; ++i) {
        check(std::bit_cast<double>(random()));
        // Powers from 10^-22 to 10^21. The remainder is unsigned and must become an int before the
        // subtraction, or small ones would wrap round.
        const double x = unit(random) * std::pow(10.0, int(random() % 44) - 22);
        for (const double v : {x, -x, std::round(x * 1000.0) / 1000.0, double(float(x)), 273.15 + x, x / 3.0})
            check(v);
    }
    // From the smallest subnormal, 2^-1074, to the largest power of two a double holds. Among
    // normal numbers the neighbour below a power of two is half as far away as the one above, so
    // the range of texts that read back is lopsided there.
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), 3 * p, -p}) check(v);
    }
    for (int e = -323; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308), 1.5 * p, 9.999999 * p, 0.3 * p})
            check(v);
    }
    // The last two factors carry whole numbers up to about 2e16 and 9e15, beyond 2^53 and just
    // short of it.
    for (int i = 0; i < 200000; ++i)
        for (const double v : {double(i), i / 10.0, i / 100.0, i * 0.001, i * 1e-7, i * 1e11, i * 4.5e10}) check(v);
    // 2^53 and its surroundings: 9007199254740993 is no double, and the literal becomes
    // 9007199254740992.
    for (const double v : {0.0, -0.0, 9007199254740991.0, 9007199254740992.0, 9007199254740993.0, 1e15, 1e16, 1e-5,
                           9.9999e-6, 123456789012345680000.0, std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()})
        check(v);
    EXPECT_EQ(differ, 0u) << "of " << compared;
    // Guards against loops that check too little: the two large ones alone offer 300000 × 7 +
    // 200000 × 7 = 3.5 million values, of which only a few random patterns are not finite.
    EXPECT_GT(compared, 3'000'000u);
}

}  // namespace
}  // namespace console
