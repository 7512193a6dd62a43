#include "console/csv.hpp"

#include <algorithm>
#include <cstring>
#include <istream>

#include "console/utf8.hpp"

namespace console::csv {
namespace {

constexpr std::size_t block_size = 64 * 1024;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool blank_only(std::string_view line) {
    for (const char c : line)
        if (!is_blank(c)) return false;
    return true;
}

std::string hex_byte(unsigned char byte) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

}  // namespace

reader::reader(std::istream& input) : input_(input.rdbuf()), buffer_(block_size) {}

bool reader::refill() {
    position_ = 0;
    end_ = 0;
    if (!input_) return false;
    std::streamsize got = 0;
    try {
        got = input_->sgetn(buffer_.data(), std::streamsize(buffer_.size()));
    } catch (const std::ios_base::failure&) {
        // a read error (a folder given as the input): nothing more can come
        got = 0;
    }
    if (got <= 0) return false;
    end_ = std::size_t(got);
    return true;
}

bool reader::read_line() {
    line_.clear();
    line_length_ = 0;
    bool any = false;
    for (;;) {
        if (position_ == end_ && !refill()) return any;
        any = true;
        const char* start = buffer_.data() + position_;
        const std::size_t available = end_ - position_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t length = newline ? std::size_t(newline - start) : available;
        // One byte past the bound is kept, so that a line too long is known as one.
        if (line_.size() <= longest_line) line_.append(start, std::min(length, longest_line + 1 - line_.size()));
        line_length_ += length;
        if (length > 0) last_byte_ = start[length - 1];
        position_ += newline ? length + 1 : length;
        bytes_read_ += newline ? length + 1 : length;
        if (newline) break;
    }
    // The CR of a CRLF line end, whether that byte was kept or not.
    if (line_length_ > 0 && last_byte_ == '\r') {
        --line_length_;
        if (line_.size() > line_length_) line_.resize(line_length_);
    }
    return true;
}

bool reader::next(record& row) {
    while (read_line()) {
        ++line_number_;
        std::string_view line = line_;
        if (line_number_ == 1 && line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
        if (line.starts_with('#')) continue;
        row.line = line_number_;
        row.cells.clear();
        row.problem.clear();
        row.problem_cell = 0;
        if (line_length_ > longest_line) {
            row.problem = "the line is longer than " + std::to_string(longest_line) + " bytes";
            return true;
        }
        if (blank_only(line)) continue;
        split_line(line, row);
        return true;
    }
    return false;
}

void split_line(std::string_view line, record& row) {
    row.cells.clear();
    row.problem.clear();
    row.problem_cell = 0;
    const auto fail = [&](std::string problem) {
        row.problem_cell = row.cells.size() + 1;
        row.problem = std::move(problem);
        row.cells.clear();
    };
    std::size_t i = 0;
    for (;;) {
        std::string cell;
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                if (i == line.size())
                    return fail("a quoted cell runs to the end of the line (a line break inside a cell is not taken)");
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i++];
            }
            if (i < line.size() && line[i] != ',')
                return fail("text after the closing quote of a quoted cell");
        } else {
            const std::size_t comma = line.find(',', i);
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            cell.assign(line.substr(i, end - i));
            if (cell.find('"') != std::string::npos)
                return fail("a quote inside a cell that does not begin with one (quote the whole cell, \"\" for a quote)");
            i = end;
        }
        if (const std::size_t bad = invalid_utf8_at(cell); bad != std::string_view::npos)
            return fail("the text is not UTF-8 (byte " + hex_byte(static_cast<unsigned char>(cell[bad])) + ")");
        row.cells.push_back(std::move(cell));
        if (i == line.size()) return;
        ++i;  // the comma; a comma at the end of the line leaves an empty last cell
    }
}

std::string describe_problem(const record& row) {
    std::string where = "line " + std::to_string(row.line);
    if (row.problem_cell > 0) where += ", cell " + std::to_string(row.problem_cell);
    return where + ": " + row.problem;
}

void append_row(std::string& out, std::span<const std::string_view> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string_view cell = cells[i];
        const bool quoted = cell.find_first_of(",\"\r\n") != std::string_view::npos ||
                            (i == 0 && (cell.starts_with('#') || cell.starts_with(byte_order_mark))) ||
                            (cells.size() == 1 && blank_only(cell));
        if (i > 0) out += ',';
        if (!quoted) {
            out += cell;
            continue;
        }
        out += '"';
        for (const char c : cell) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += '\n';
}

}  // namespace console::csv
