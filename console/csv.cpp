/*
 * Reads CSV text in blocks of whole lines, splits the lines into cells, and writes rows that read
 * back as the same cells. The reader fills a line_block from its buffer, and block_rows then walks
 * the block and unquotes cells in place. The cells of a row_cells are therefore views into the
 * block's bytes and hold only until the block is filled again. A malformed line does not stop the
 * reading: it comes back as a row with a problem text and no cells.
 */
#include "console/csv.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <istream>

#include "console/utf8.hpp"

namespace console::csv {
namespace {

constexpr std::size_t block_size = 64 * 1024;
// What a line beyond the bound keeps: enough to be known as too long with or
// without the CR of a CRLF.
constexpr std::size_t longest_kept = longest_line + 2;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The bytes for which a written cell is quoted.
constexpr auto quoted_byte = [] {
    std::array<bool, 256> quoted{};
    // The index is cast to unsigned because a plain char may be negative.
    for (const char c : {',', '"', '\r', '\n'}) quoted[std::uint8_t(c)] = true;
    return quoted;
}();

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

// Overwrites the whole buffer, so it may be called only when position_ has reached end_; otherwise
// unread bytes are lost. A read error and the end of input both return false.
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

// Takes one line that runs past the buffer or beyond the bound, refilling as often as needed. At
// most longest_kept bytes go into the block, and the rest are skipped but still counted in
// bytes_read_.
bool reader::take_long_line(line_block& block) {
    bool any = false;
    std::size_t kept = 0;
    for (;;) {
        if (position_ == end_ && !refill()) break;
        any = true;
        const char* start = buffer_.data() + position_;
        const std::size_t available = end_ - position_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t length = newline ? std::size_t(newline - start) : available;
        // Once longest_kept bytes are kept this is 0, and the loop only looks for the end of the
        // line.
        const std::size_t keep = std::min(length, longest_kept - kept);
        block.bytes.append(start, keep);
        kept += keep;
        position_ += newline ? length + 1 : length;
        bytes_read_ += newline ? length + 1 : length;
        if (newline) break;
    }
    if (!any) return false;
    // Added even when the input ends without a line end, because block_rows relies on finding one
    // after each line.
    block.bytes += '\n';
    ++block.lines;
    return true;
}

// Both limits are tested before a line is taken, so the last line may carry the block past
// most_bytes. Limits of 1 and 1 give exactly one line. False means that no line was left.
bool reader::next_lines(line_block& block, std::size_t most_lines, std::size_t most_bytes) {
    block.bytes.clear();
    block.first_line = line_number_ + 1;
    block.lines = 0;
    while (block.lines < most_lines && block.bytes.size() < most_bytes) {
        if (position_ == end_ && !refill()) break;
        // The whole lines of the buffer that are within the bound, at once.
        const char* start = buffer_.data() + position_;
        const std::size_t available = end_ - position_;
        std::size_t taken = 0;
        while (block.lines < most_lines && block.bytes.size() + taken < most_bytes) {
            const auto* newline = static_cast<const char*>(std::memchr(start + taken, '\n', available - taken));
            // Here taken is the offset at which the current line starts, so the difference is its
            // length. In "ab\ncd\n" the line ends are at 2 and 5: taken goes from 0 to 3 and then
            // to 6, and both lengths are 2.
            if (!newline || std::size_t(newline - start) - taken > longest_kept) break;
            taken = std::size_t(newline - start) + 1;
            ++block.lines;
        }
        block.bytes.append(start, taken);
        position_ += taken;
        bytes_read_ += taken;
        // Without this stop the long-line step below could add a line beyond the limits. When the
        // buffer is merely used up at a line end, the outer loop refills it.
        if (block.lines == most_lines || block.bytes.size() >= most_bytes) break;
        // A line that goes on past the buffer, or one beyond the bound.
        if (position_ < end_ && !take_long_line(block)) break;
    }
    line_number_ += block.lines;
    return block.lines > 0;
}

// Skips comments and blank lines, but returns true for a line with a problem, so the caller has to
// look at row.problem before using the cells.
bool reader::next(record& row) {
    row_cells cells;
    for (;;) {
        if (!next_lines(single_, 1, 1)) return false;
        block_rows rows(single_);
        if (!rows.next(cells)) continue;  // a comment or a blank line
        row.line = cells.line;
        row.cells.assign(cells.cells.begin(), cells.cells.end());
        row.problem = std::move(cells.problem);
        row.problem_cell = cells.problem_cell;
        return true;
    }
}

namespace {

// Splits the line into cells, unquoting quoted cells in place; an empty
// string, or the problem (and `problem_cell`, from 1) of a line that is no row.
std::string split_cells(char* line, std::size_t size, std::vector<std::string_view>& cells,
                        std::size_t& problem_cell) {
    cells.clear();
    const auto fail = [&](std::string problem) {
        // Counted before the cells are cleared: a fault after two finished cells is reported as
        // cell 3.
        problem_cell = cells.size() + 1;
        cells.clear();
        return problem;
    };
    // Most lines are ASCII, whose every cell is UTF-8.
    const bool ascii = std::all_of(line, line + size, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::size_t i = 0;
    for (;;) {
        std::string_view cell;
        if (i < size && line[i] == '"') {
            ++i;
            char* const begin = line + i;
            // The write position never passes the read position, since a doubled quote takes two
            // bytes and leaves one. The cell "a""b" shrinks to a"b within the line itself.
            char* to = begin;
            for (;;) {
                if (i == size)
                    return fail("a quoted cell runs to the end of the line (a line break inside a cell is not taken)");
                if (line[i] == '"') {
                    if (i + 1 < size && line[i + 1] == '"') {
                        *to++ = '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                *to++ = line[i++];
            }
            cell = std::string_view(begin, std::size_t(to - begin));
            if (i < size && line[i] != ',') return fail("text after the closing quote of a quoted cell");
        } else {
            // At the end of the line this searches zero bytes, finds no comma and yields an empty
            // cell, so "a," has two cells and an empty line has one.
            const auto* comma = static_cast<const char*>(std::memchr(line + i, ',', size - i));
            const std::size_t end = comma ? std::size_t(comma - line) : size;
            cell = std::string_view(line + i, end - i);
            if (cell.find('"') != std::string_view::npos)
                return fail("a quote inside a cell that does not begin with one (quote the whole cell, \"\" for a quote)");
            i = end;
        }
        if (!ascii)
            if (const std::size_t bad = invalid_utf8_at(cell); bad != std::string_view::npos)
                return fail("the text is not UTF-8 (byte " + hex_byte(static_cast<unsigned char>(cell[bad])) + ")");
        cells.push_back(cell);
        // At this point i is either at the end of the line or on a comma; the quoted branch has
        // refused anything else.
        if (i == size) return {};
        ++i;  // the comma; a comma at the end of the line leaves an empty last cell
    }
}

}  // namespace

// Returns the next line that is a row or has a problem, and false at the end of the block. Skipped
// lines still advance line_, so the reported numbers count comments and blank lines too.
bool block_rows::next(row_cells& row) {
    std::string& bytes = block_->bytes;
    while (position_ < bytes.size()) {
        char* line = bytes.data() + position_;
        const std::size_t end = bytes.find('\n', position_);
        std::size_t size = end - position_;
        position_ = end + 1;
        const std::size_t number = line_++;
        // The CR goes before the length is tested, so a line of exactly longest_line bytes is
        // taken with either kind of line end.
        if (size > 0 && line[size - 1] == '\r') --size;
        std::string_view text(line, size);
        if (number == 1 && text.starts_with(byte_order_mark)) {
            line += byte_order_mark.size();
            size -= byte_order_mark.size();
            text.remove_prefix(byte_order_mark.size());
        }
        if (text.starts_with('#')) continue;
        row.line = number;
        row.cells.clear();
        row.problem_cell = 0;
        // This comes after the comment test, so a comment may have any length, while an overlong
        // line of blanks is a problem.
        if (size > longest_line) {
            row.problem = "the line is longer than " + std::to_string(longest_line) + " bytes";
            return true;
        }
        if (blank_only(text)) continue;
        row.problem = split_cells(line, size, row.cells, row.problem_cell);
        return true;
    }
    return false;
}

// Works on a copy because split_cells overwrites the text it unquotes. It splits the text as
// given: row.line is not set, and a comment, a CR or an overlong line gets no special treatment.
void split_line(std::string_view line, record& row) {
    std::string text(line);
    std::vector<std::string_view> cells;
    row.problem_cell = 0;
    row.problem = split_cells(text.data(), text.size(), cells, row.problem_cell);
    row.cells.assign(cells.begin(), cells.end());
}

std::string describe_problem(const record& row) {
    std::string where = "line " + std::to_string(row.line);
    if (row.problem_cell > 0) where += ", cell " + std::to_string(row.problem_cell);
    return where + ": " + row.problem;
}

void append_row(std::string& out, std::span<const std::string_view> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string_view cell = cells[i];
        // Besides the special bytes, a cell is quoted where the reader would misread it: a first
        // cell that looks like a comment or a byte order mark, and a lone blank or empty cell,
        // whose line would be skipped as blank.
        const bool quoted = std::any_of(cell.begin(), cell.end(), [](char c) { return quoted_byte[std::uint8_t(c)]; }) ||
                            (i == 0 && (cell.starts_with('#') || cell.starts_with(byte_order_mark))) ||
                            (cells.size() == 1 && blank_only(cell));
        if (i > 0) out += ',';
        if (!quoted) {
            out += cell;
            continue;
        }
        out += '"';
        for (const char c : cell) {
            // A quote inside the cell is doubled, so a"b is written as "a""b".
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += '\n';
}

}  // namespace console::csv
