// Comma-separated values as the batch runs read and write them (RFC 4180).
//
// Reading: a row is one line, ended by LF or CRLF (or the end of the input).
// A cell is either plain text without quotes, or quoted: "…", with "" for a
// quote inside it and commas kept as text.  A quoted cell must end on its own
// line: a line break inside a cell, which RFC 4180 allows, is refused with a
// message, because no cell of a batch table holds more than a number or a
// word, a line is then always a row (messages name the file's own lines), and
// one stray quote cannot swallow the rest of the file.  Lines that are empty
// or hold only blanks, and lines that begin with '#', are skipped.  A UTF-8
// byte-order mark at the start of the input is skipped.  Every cell must be
// UTF-8.  A line longer than `longest_line` is refused without being kept
// (it is read past at the speed of the input).
//
// Writing: cells joined by commas, each quoted only where it must be, a line
// feed after the row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console::csv {

// The longest line read, in bytes, without its line end.  A row of the
// suite's tables is a few hundred bytes.
inline constexpr std::size_t longest_line = 64 * 1024;

// One row of the input.
struct record {
    std::size_t line = 0;  // where it stands in the input, counting from 1
    std::vector<std::string> cells;
    // Empty when `cells` holds the row; otherwise why the line could not be
    // read as cells, and `cells` is empty.
    std::string problem;
    std::size_t problem_cell = 0;  // the cell the problem is in, from 1; 0 for the line as a whole
};

// Whole lines of the input, as the batch driver hands them to a worker: the
// lines' bytes, each line followed by '\n' (a CRLF line keeps its CR).  A line
// longer than the bound keeps only its first `longest_line` + 2 bytes, which
// are enough to know it as too long whatever its last byte.
struct line_block {
    std::string bytes;
    std::size_t first_line = 0;  // the number of its first line, counting from 1
    std::size_t lines = 0;
};

// The rows of one input, in order.  It reads the stream's buffer directly,
// in blocks, so that a long line costs no more than its bytes.
class reader {
public:
    explicit reader(std::istream& input);

    // The next row into `row`; false at the end of the input.
    bool next(record& row);

    // The lines after those read so far into `block` (emptied first), whole:
    // at most `most_lines` of them, and no more once `most_bytes` are kept;
    // false when the input has no line left.  Comments and blank lines are
    // among them; `block_rows` skips them as `next` does.
    bool next_lines(line_block& block, std::size_t most_lines, std::size_t most_bytes);

    // Bytes consumed so far (for the progress of a run).
    std::uint64_t bytes_read() const { return bytes_read_; }

private:
    // The rest of a line that does not end inside the buffer, or is longer
    // than the bound, into `block`; false when there is none.
    bool take_long_line(line_block& block);
    bool refill();

    std::streambuf* input_;
    std::vector<char> buffer_;
    std::size_t position_ = 0, end_ = 0;
    std::size_t line_number_ = 0;
    std::uint64_t bytes_read_ = 0;
    line_block single_;  // the line of `next`
};

// One row of a block: its cells are views into the block's bytes.
struct row_cells {
    std::size_t line = 0;
    std::vector<std::string_view> cells;
    std::string problem;           // as in `record`
    std::size_t problem_cell = 0;  // as in `record`
};

// The rows of a block, read as `reader::next` reads the same lines (comments
// and blank lines skipped, the CR of CRLF and the byte-order mark of line 1
// dropped, lines beyond the bound refused).  Quoted cells are unquoted in
// place, so the block's bytes change; the cells of a row stay valid while the
// block does.
class block_rows {
public:
    explicit block_rows(line_block& block) : block_(&block), line_(block.first_line) {}

    // The next row into `row`; false at the end of the block.
    bool next(row_cells& row);

private:
    line_block* block_;
    std::size_t position_ = 0;
    std::size_t line_;
};

// Splits one line (without its line end) into `row.cells`, or sets
// `row.problem`.  What `reader::next` does with every line it keeps.
void split_line(std::string_view line, record& row);

// A message that names where the problem of `row` is: "line 7, cell 3: …".
std::string describe_problem(const record& row);

// Appends the cells as one line of CSV, ended by a line feed.  A cell is
// quoted when it holds a comma, a quote or a line end, and where an unquoted
// cell would be read back differently: a first cell that begins with '#' or
// with a byte-order mark, or a row of one cell that is empty or blank.
void append_row(std::string& out, std::span<const std::string_view> cells);

}  // namespace console::csv
