// libFuzzer target for the console layer: free-form number input, the number
// layouts, a prompt dialogue, and the CSV reader and batch run on arbitrary
// bytes.
//
// The checks: nothing crashes or trips a sanitizer; a number read is finite
// (and a 32-bit integer at an integer prompt); every number field is exactly
// as wide as asked, never spells nan or inf, and is what the full decimal
// expansion of the value gives; a dialogue on any input ends.  A CSV row is
// cells of UTF-8 or a problem, and its cells written again read back the
// same; a batch of the demo table on the bytes ends with status 0, 6 or 1,
// and what it writes reads back whole: every CSV row as many cells as its
// header, every JSON line an object with the header's keys, every result a
// finite number.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/batch.hpp"
#include "console/console.hpp"
#include "console/cp437.hpp"
#include "console/csv.hpp"
#include "console/utf8.hpp"
#include "console/layout.hpp"
#include "console/number_input.hpp"
#include "demo_table.hpp"
#include "exact_layout.hpp"
#include "json_reading.hpp"

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

void check_field(const std::string& text, int width) {
    require(console::character_count(text) == static_cast<std::size_t>(width), "field width");
    for (const char* bad : {"nan", "NaN", "inf", "Inf"}) require(text.find(bad) == std::string::npos, "nan or inf");
}

void fuzz_number_input(std::string_view line) {
    for (auto kind : {console::number_kind::integer, console::number_kind::real}) {
        const auto parsed = console::parse_number(line, kind);
        if (parsed.status != console::parsed_number::parse_status::value) continue;
        require(std::isfinite(parsed.value), "finite value");
        if (kind == console::number_kind::integer)
            require(parsed.value == std::trunc(parsed.value) && std::fabs(parsed.value) <= 2147483648.0, "32-bit integer");
    }
}

void fuzz_layouts(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int width = data[8] % 40 + 1;
    const int digits = data[9] % (width + 1);
    const console::exact_layout::decimal_expansion exact(value);
    const auto check_number_field = [&](const std::string& text, const std::string& expected) {
        check_field(text, width);
        require(text == expected, "the field as the full expansion gives it");
    };
    check_number_field(console::format_fixed(value, width, digits), exact.fixed(width, digits));
    check_number_field(console::format_exponent(value, width, digits), exact.exponent(width, digits));
    check_number_field(console::format_scientific(value, width, digits), exact.scientific(width, digits));
    if (width > 4) {
        check_number_field(console::format_general(value, width, digits), exact.general(width, digits));
        check_number_field(console::format_scaled_general(value, width, digits), exact.scaled_general(width, digits));
    }
    if (std::isfinite(value) && std::fabs(value) < 9e18)
        check_field(console::format_integer(static_cast<long long>(value), width), width);
    const std::string_view rest(reinterpret_cast<const char*>(data + 10), size - 10);
    require(console::character_count(console::format_text(rest, width)) == static_cast<std::size_t>(width),
            "text width");
    console::to_cp437(rest);
}

void fuzz_dialogue(std::string_view typed) {
    std::istringstream in{std::string(typed)};
    std::ostringstream out;
    console::terminal console(in, out, false);
    try {
        for (int i = 0; i < 1000; ++i) {  // every answer consumes a line: the input ends first
            console.ask_number(" Value? ", i % 2 ? console::number_kind::integer : console::number_kind::real);
            console.read_char();
            try {
                console.read_number_unchecked(console::number_kind::real);
            } catch (const console::unreadable_input&) {
            }
        }
    } catch (const console::end_of_input&) {
    }
}

std::vector<console::csv::record> read_csv(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    console::csv::reader reader(in);
    std::vector<console::csv::record> rows;
    for (console::csv::record row; reader.next(row);) {
        require(row.problem.empty() || row.cells.empty(), "cells or a problem");
        rows.push_back(std::move(row));
    }
    require(reader.bytes_read() == bytes.size(), "every byte read");
    return rows;
}

void fuzz_csv(std::string_view bytes) {
    for (const console::csv::record& row : read_csv(bytes)) {
        if (!row.problem.empty()) continue;
        std::vector<std::string_view> cells;
        for (const std::string& cell : row.cells) {
            require(console::invalid_utf8_at(cell) == std::string_view::npos, "cells are UTF-8");
            cells.push_back(cell);
        }
        std::string line;
        console::csv::append_row(line, cells);
        const std::vector<console::csv::record> back = read_csv(line);
        require(back.size() == 1 && back[0].problem.empty() && back[0].cells == row.cells, "a row written reads back");
    }
}

// A result cell of an ok row: a finite number.
void check_result(std::string_view text) {
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    require(read.ec == std::errc() && read.ptr == text.data() + text.size() && std::isfinite(value),
            "a result is a finite number");
}

void fuzz_batch(std::string_view bytes) {
    using console::test_support::demo_table;
    std::vector<std::string> names;
    for (const console::batch_format format : {console::batch_format::csv, console::batch_format::jsonl}) {
        std::istringstream in{std::string(bytes)};
        std::ostringstream out, err;
        console::batch_settings settings;
        settings.format = format;
        const int status = console::run_batch(demo_table, "fuzz", in, out, err, settings);
        require(status == 0 || status == 1 || status == 6, "a batch's status");
        const std::string text = out.str();
        require(status != 1 || text.empty(), "a refused file writes no row");
        if (status == 1) return;
        require(text.empty() ? format == console::batch_format::jsonl : text.back() == '\n', "whole lines");
        if (format == console::batch_format::csv) {
            const std::vector<console::csv::record> rows = read_csv(text);
            require(!rows.empty(), "a header");
            names = rows[0].cells;
            const std::size_t status_column = names.size() - 2 - demo_table.results.size();
            for (const console::csv::record& row : rows) {
                require(row.problem.empty() && row.cells.size() == names.size(), "every row whole");
                if (&row == &rows[0] || row.cells[status_column] != "ok") continue;
                for (std::size_t i = status_column + 2; i < row.cells.size(); ++i)
                    if (!row.cells[i].empty()) check_result(row.cells[i]);
            }
            continue;
        }
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const auto object = console::test_support::json_reader::read(line);
            require(object && object->members.size() == names.size(), "a JSON object per line");
            for (std::size_t i = 0; i < names.size(); ++i) require(object->members[i].first == names[i], "its keys");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz_number_input(bytes);
    fuzz_layouts(data, size);
    fuzz_dialogue(bytes);
    fuzz_csv(bytes);
    fuzz_batch(bytes);
    return 0;
}
