#include "console/csv.hpp"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/utf8.hpp"

namespace console::csv {
namespace {

std::vector<record> read_all(const std::string& text) {
    std::istringstream in(text);
    reader r(in);
    std::vector<record> rows;
    for (record row; r.next(row);) rows.push_back(row);
    return rows;
}

using cells = std::vector<std::string>;

TEST(CsvReader, RowsAndCells) {
    struct test_case {
        std::string text;
        std::vector<std::pair<std::size_t, cells>> rows;  // line, cells
    } cases[] = {
        {"a,b\n1,2\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"a,b\r\n1,2\r\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"a,b\r\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},  // no line end after the last row
        {"\"x,y\",\"he said \"\"hi\"\"\",", {{1, {"x,y", "he said \"hi\"", ""}}}},
        {",,", {{1, {"", "", ""}}}},
        {"\"\"", {{1, {""}}}},
        {" 1 , 2 ", {{1, {" 1 ", " 2 "}}}},  // blanks are the cell's own; the driver trims numbers
        // Comments and blank lines are skipped, and counted in the line numbers.
        {"# a comment\n\n   \n\t\na\n#\n", {{5, {"a"}}}},
        {"a,#b\n", {{1, {"a", "#b"}}}},
        // A byte-order mark starts the input only.
        {"\xEF\xBB\xBF" "a,b\n\xEF\xBB\xBF" "c\n", {{1, {"a", "b"}}, {2, {"\xEF\xBB\xBF" "c"}}}},
        {"\xEF\xBB\xBF# comment\nz", {{2, {"z"}}}},
        {"25 \xC2\xB0" "C,\xE2\x82\xAC,\xF0\x9D\x84\x9E", {{1, {"25 \xC2\xB0" "C", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E"}}}},
        {"a\rb,c", {{1, {"a\rb", "c"}}}},  // a CR inside a line is text
        {"", {}},
        {"\n\n# only comments\n", {}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<record> rows = read_all(c.text);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].line, c.rows[i].first);
            EXPECT_EQ(rows[i].cells, c.rows[i].second);
            EXPECT_EQ(rows[i].problem, "");
        }
    }
}

TEST(CsvReader, ALineThatIsNoRowIsNamedAndTheNextLineReadOn) {
    struct test_case {
        std::string line;
        std::size_t cell;
        const char* problem_begins;
    } cases[] = {
        // A quoted line break is refused: the cell ends with its line, and so does the problem.
        {"1,\"two", 2, "a quoted cell runs to the end of the line"},
        {"\"", 1, "a quoted cell runs to the end of the line"},
        {"a\"b", 1, "a quote inside a cell that does not begin with one"},
        {"x,\"a\" ,y", 2, "text after the closing quote"},
        {"\"a\"b", 1, "text after the closing quote"},
        {"a,\xFF", 2, "the text is not UTF-8 (byte 0xFF)"},
        {"\xC0\xAF", 1, "the text is not UTF-8 (byte 0xC0)"},           // an overlong '/'
        {"\xED\xA0\x80", 1, "the text is not UTF-8 (byte 0xED)"},       // a surrogate
        {"\xF4\x90\x80\x80", 1, "the text is not UTF-8 (byte 0xF4)"},   // above U+10FFFF
        {"ok,\xE2\x82", 2, "the text is not UTF-8 (byte 0xE2)"},        // cut short
        {"\xFF\xFE" "a\0,\0b\0", 1, "the text is not UTF-8"},           // UTF-16
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<record> rows = read_all("h\n" + c.line + "\nnext\n");
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1].line, 2u);
        EXPECT_EQ(rows[1].problem_cell, c.cell);
        EXPECT_EQ(rows[1].problem.rfind(c.problem_begins, 0), 0u) << rows[1].problem;
        EXPECT_TRUE(rows[1].cells.empty());
        EXPECT_EQ(rows[2].line, 3u);
        EXPECT_EQ(rows[2].cells, cells{"next"});
    }
    record row;
    row.line = 7;
    split_line("a,\"b", row);
    EXPECT_EQ(describe_problem(row),
              "line 7, cell 2: a quoted cell runs to the end of the line (a line break inside a cell is not taken)");
}

TEST(CsvReader, LinesBeyondTheBoundAreRefusedWholeAndPassed) {
    const std::string longest(longest_line, '7');
    struct test_case {
        std::string line;
        bool refused;
    } cases[] = {
        {longest, false},
        {longest + "\r", false},  // the CR of CRLF is no part of the line
        {longest + "7", true},
        {longest + "7\r", true},
        {std::string(10 * 1024 * 1024, '1'), true},
        {"#" + std::string(10 * 1024 * 1024, 'c'), false},  // a comment, however long
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.line.size());
        const std::string text = "h\n" + c.line + "\nnext\n";
        std::istringstream in(text);
        reader r(in);
        std::vector<record> rows;
        for (record row; r.next(row);) rows.push_back(row);
        EXPECT_EQ(r.bytes_read(), text.size());
        const bool comment = c.line.starts_with('#');
        ASSERT_EQ(rows.size(), comment ? 2u : 3u);
        EXPECT_EQ(rows.back().line, 3u);
        EXPECT_EQ(rows.back().cells, cells{"next"});
        if (comment) continue;
        if (c.refused) {
            EXPECT_EQ(rows[1].problem, "the line is longer than 65536 bytes");
            EXPECT_EQ(rows[1].problem_cell, 0u);
            EXPECT_TRUE(rows[1].cells.empty());
        } else {
            EXPECT_EQ(rows[1].cells, cells{longest});
        }
    }
}

TEST(CsvWriter, QuotesOnlyWhereACellWouldReadBackOtherwise) {
    struct test_case {
        std::vector<std::string_view> cells;
        const char* line;
    } cases[] = {
        {{"a", "1.5", "", "25 \xC2\xB0" "C"}, "a,1.5,,25 \xC2\xB0" "C\n"},
        {{"x,y", "say \"hi\"", "two\nlines", "cr\r"}, "\"x,y\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\"\n"},
        {{"#1", "#2"}, "\"#1\",#2\n"},  // a first cell with # would read as a comment
        {{"\xEF\xBB\xBFx"}, "\"\xEF\xBB\xBFx\"\n"},  // and one with a byte-order mark lose it on line 1
        {{""}, "\"\"\n"},              // a row of one empty or blank cell would read as a blank line
        {{"  "}, "\"  \"\n"},
        {{" a "}, " a \n"},
        {{}, "\n"},
    };
    for (const test_case& c : cases) {
        std::string out;
        append_row(out, c.cells);
        EXPECT_EQ(out, c.line);
    }
}

TEST(CsvWriter, WhatItWritesReadsBackAsTheSameCells) {
    std::mt19937 random(4180);
    const std::string_view pieces[] = {"a", "b", " ", ",", "\"", "#", "\t", "\r", "1", ".", "-", "\xC2\xB0", "\xEF\xBB\xBF"};
    for (int trial = 0; trial < 2000; ++trial) {
        cells row(1 + random() % 4);
        for (std::string& cell : row)
            for (std::size_t k = random() % 6; k > 0; --k) cell += pieces[random() % std::size(pieces)];
        std::vector<std::string_view> views(row.begin(), row.end());
        std::string text;
        append_row(text, views);
        SCOPED_TRACE(text);
        const std::vector<record> back = read_all(text);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].problem, "");
        EXPECT_EQ(back[0].cells, row);
    }
}

TEST(Utf8, TheFirstByteThatIsNoCharacter) {
    struct test_case {
        std::string text;
        std::size_t at;
    } cases[] = {
        {"", std::string::npos},
        {"plain ASCII \x01\x7F", std::string::npos},
        {"\xC2\xB0\xE2\x82\xAC\xF0\x9D\x84\x9E\xEF\xBF\xBF\xF4\x8F\xBF\xBF", std::string::npos},
        {"a\x80", 1},              // a continuation byte alone
        {"ab\xC1\xBF", 2},         // overlong, two bytes
        {"\xE0\x9F\xBF", 0},       // overlong, three bytes
        {"\xF0\x8F\xBF\xBF", 0},   // overlong, four bytes
        {"x\xED\xBF\xBF", 1},      // a surrogate
        {"\xF5\x80\x80\x80", 0},   // no such lead byte
        {"\xE2\x82", 0},           // cut short
        {"\xE2\x82x", 0},
        {"\xC2\xB0\xC2", 2},
    };
    for (const test_case& c : cases) EXPECT_EQ(invalid_utf8_at(c.text), c.at) << c.text;
}

}  // namespace
}  // namespace console::csv
