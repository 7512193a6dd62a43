#include "console/batch.hpp"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

#include "console/csv.hpp"
#include "console/jsonl.hpp"
#include "console/program.hpp"
#include "console/shortest.hpp"

namespace console {
namespace {

constexpr std::size_t npos = std::size_t(-1);

// The input goes to the workers in blocks of whole lines: at most this many
// lines, and no more once this many bytes are kept.  A worker computes a
// block at a time; this many blocks per job are read ahead at most, so that
// no worker waits while another finishes a slow block.
constexpr std::size_t lines_per_block = 1024;
constexpr std::size_t block_bytes = 1024 * 1024;
constexpr std::size_t blocks_per_job = 4;
// How often the progress line is renewed while the oldest block is computed.
constexpr std::chrono::milliseconds progress_interval{250};

// Rows whose lines the closing summary names.
constexpr std::size_t lines_named = 5;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view cell) {
    while (!cell.empty() && is_blank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && is_blank(cell.back())) cell.remove_suffix(1);
    return cell;
}

// A cell quoted for a message, cut after 40 bytes at the start of a character.
std::string quoted(std::string_view cell) {
    constexpr std::size_t longest = 40;
    std::string text = "\"";
    if (cell.size() <= longest) {
        text += cell;
    } else {
        std::size_t cut = longest;
        while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) --cut;
        text += cell.substr(0, cut);
        text += "...";
    }
    return text + "\"";
}

std::string where(std::size_t line, std::string_view column) {
    return "line " + std::to_string(line) + ", column " + std::string(column) + ": ";
}

// A number cell as std::from_chars reads a double, an optional '+' first; an
// empty string, or why the cell is no number.
std::string read_number(std::string_view cell, double& value) {
    std::string_view digits = cell;
    if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-' && digits[1] != '+') digits.remove_prefix(1);
    const std::from_chars_result read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (read.ec == std::errc::result_out_of_range && read.ptr == digits.data() + digits.size())
        return quoted(cell) + " is out of the range of a number";
    if (read.ec != std::errc() || read.ptr != digits.data() + digits.size()) return quoted(cell) + " is not a number";
    if (!std::isfinite(value)) return quoted(cell) + " is not a finite number";
    return {};
}

// Which column of the table each column of the header is, and where the
// results go.
struct column_plan {
    std::vector<std::size_t> input;         // per header column: its input column in the table
    std::vector<std::size_t> merged;        // per header column: the result written there, or npos
    std::vector<std::size_t> extra;         // the results written after status and message
    std::vector<std::string_view> names;    // the output's columns
};

// The accepted columns, for a refused header.
std::string accepted_columns(const batch_table& table) {
    std::string text;
    for (const input_column& column : table.inputs) {
        if (!text.empty()) text += ", ";
        text += column.name;
        if (column.is_choice()) text.append(" (").append(joined_words(column, "|")).append(")");
        if (column.required) text += " (required)";
    }
    return text;
}

// The plan of a header, or why it is refused (an empty plan's names).
std::string plan_columns(const batch_table& table, const csv::record& header, column_plan& plan) {
    const std::string line = "line " + std::to_string(header.line) + " (the header): ";
    const std::string accepted = "; the columns are " + accepted_columns(table) + ".";
    std::vector<bool> named(table.inputs.size(), false);
    for (std::size_t j = 0; j < header.cells.size(); ++j) {
        const std::string_view name = trimmed(header.cells[j]);
        std::size_t k = 0;
        while (k < table.inputs.size() && table.inputs[k].name != name) ++k;
        if (k == table.inputs.size())
            return line + "column " + std::to_string(j + 1) + ", " + quoted(name) + ", is not a column" + accepted;
        if (named[k]) return line + "the column " + quoted(name) + " is named twice" + accepted;
        named[k] = true;
        plan.input.push_back(k);
        plan.names.push_back(table.inputs[k].name);
    }
    for (std::size_t k = 0; k < table.inputs.size(); ++k)
        if (table.inputs[k].required && !named[k])
            return line + "the column " + quoted(table.inputs[k].name) + ", which is required, is missing" + accepted;
    plan.merged.assign(plan.input.size(), npos);
    std::vector<std::size_t> written;
    if (table.choose_results) {
        // Each result once, and only the table's.
        std::vector<bool> chosen(table.results.size(), false);
        for (const std::size_t r : table.choose_results(table, plan.input))
            if (r < chosen.size() && !chosen[r]) {
                chosen[r] = true;
                written.push_back(r);
            }
    } else {
        for (std::size_t r = 0; r < table.results.size(); ++r) written.push_back(r);
    }
    for (const std::size_t r : written) {
        std::size_t j = 0;
        while (j < plan.names.size() && plan.names[j] != table.results[r].name) ++j;
        if (j < plan.names.size())
            plan.merged[j] = r;
        else
            plan.extra.push_back(r);
    }
    plan.names.push_back("status");
    plan.names.push_back("message");
    for (const std::size_t r : plan.extra) plan.names.push_back(table.results[r].name);
    return {};
}

// A row function's result, checked: the values it must give, of the types
// the table declares, finite.  A row that is not ok may give values too; one
// of them that is not finite is left out.
row_result checked(const batch_table& table, row_result result) {
    if (result.status.empty()) return failed_row("internal_error", "the row function gave no status");
    if (!result.ok() && result.values.empty()) return result;
    if (result.values.size() != table.results.size())
        return failed_row("internal_error", "the row function gave " + std::to_string(result.values.size()) +
                                                " values for " + std::to_string(table.results.size()) + " results");
    for (std::size_t r = 0; r < table.results.size(); ++r) {
        result_value& value = result.values[r];
        if (!value.has_value()) continue;
        if (value.type() != table.results[r].type)
            return failed_row("internal_error", "the row function gave " + std::string(table.results[r].name) +
                                                    " in another precision than its column's");
        if (std::isfinite(value.value())) continue;
        if (result.ok())
            return failed_row(row_status::no_result, std::string(table.results[r].name) + " is not a finite number");
        value = result_value();
    }
    if (result.matrices.size() != table.matrices.size())
        return failed_row("internal_error", "the row function gave " + std::to_string(result.matrices.size()) +
                                                " matrices for " + std::to_string(table.matrices.size()));
    for (std::size_t m = 0; m < table.matrices.size(); ++m)
        for (const result_value& value : result.matrices[m].values) {
            if (!value.has_value()) continue;
            if (value.type() != table.matrices[m].type)
                return failed_row("internal_error", "the row function gave " + std::string(table.matrices[m].name) +
                                                        " in another precision than its matrix's");
            if (!std::isfinite(value.value()))
                return failed_row(row_status::no_result,
                                  std::string(table.matrices[m].name) + " holds a number that is not finite");
        }
    return result;
}

// The rows the row function gives for one row of input, checked.  An
// exception from it fails that row alone.
std::vector<row_result> computed(const batch_table& table, const row_input& input) {
    std::vector<row_result> results;
    try {
        if (table.compute_rows)
            results = table.compute_rows(input);
        else
            results.push_back(table.compute(input));
    } catch (const std::exception& e) {
        return {failed_row("internal_error", std::string("the row function failed: ") + e.what())};
    } catch (...) {
        return {failed_row("internal_error", "the row function failed")};
    }
    if (results.empty()) return {failed_row("internal_error", "the row function gave no rows")};
    for (row_result& result : results) result = checked(table, std::move(result));
    return results;
}

std::string result_text(const result_value& value) {
    if (!value.has_value()) return {};
    return value.type() == real_type::float32 ? shortest(static_cast<float>(value.value())) : shortest(value.value());
}

// What a worker reuses from row to row.
struct row_scratch {
    std::vector<double> numbers;          // per header column: the number read
    std::vector<char> is_number;          // per header column: whether it is one
    std::string results;                  // the results' texts, one after another
    std::vector<std::size_t> result_ends;  // where each ends in `results`
    std::vector<char> written;            // per result: whether this row writes it
    std::vector<std::string_view> cells;  // the cells of a CSV line

    std::string_view result(std::size_t r) const {
        const std::size_t begin = r == 0 ? 0 : result_ends[r - 1];
        return std::string_view(results).substr(begin, result_ends[r] - begin);
    }
};

// The cells of a line are those of a row of this header.
bool echoed(const column_plan& plan, const csv::row_cells& row) {
    return row.problem.empty() && row.cells.size() == plan.input.size();
}

// One row's cells read into the table's values and computed (one result row,
// or several from `compute_rows`); a row that cannot be read is bad_input,
// saying where.
std::vector<row_result> read_row(const batch_table& table, const column_plan& plan, const csv::row_cells& row,
                                 row_scratch& scratch) {
    const std::size_t columns = plan.input.size();
    scratch.numbers.assign(columns, 0.0);
    scratch.is_number.assign(columns, 0);
    if (!row.problem.empty()) {
        const std::size_t cell = row.problem_cell;
        const std::string place = cell == 0         ? "line " + std::to_string(row.line) + ": "
                                  : cell <= columns ? where(row.line, plan.names[cell - 1])
                                                    : "line " + std::to_string(row.line) + ", cell " +
                                                          std::to_string(cell) + ": ";
        return {failed_row(row_status::bad_input, place + row.problem)};
    }
    if (!echoed(plan, row))
        return {failed_row(row_status::bad_input, "line " + std::to_string(row.line) + ": " +
                                                      std::to_string(row.cells.size()) +
                                                      " cells where the header has " + std::to_string(columns))};
    row_input input(table, plan.input);
    for (std::size_t j = 0; j < columns; ++j) {
        const input_column& column = table.inputs[plan.input[j]];
        input.set_text(column.name, row.cells[j]);
        const std::string_view cell = trimmed(row.cells[j]);
        if (cell.empty()) continue;
        if (column.is_choice()) {
            if (!input.set_choice(column.name, cell))
                return {failed_row(row_status::bad_input, where(row.line, column.name) + quoted(cell) +
                                                              " is none of " + joined_words(column, ", "))};
            continue;
        }
        const std::string why = read_number(cell, scratch.numbers[j]);
        if (!why.empty()) return {failed_row(row_status::bad_input, where(row.line, column.name) + why)};
        input.set_number(column.name, scratch.numbers[j]);
        scratch.is_number[j] = 1;
    }
    return computed(table, input);
}

void append_result(std::string& out, const result_value& value) {
    if (!value.has_value()) return;
    if (value.type() == real_type::float32)
        append_shortest(out, static_cast<float>(value.value()));
    else
        append_shortest(out, value.value());
}

// The output line of a row and its result, appended to `out`.
void write_row(const batch_table& table, const column_plan& plan, batch_format format, const csv::row_cells& row,
               const row_result& result, row_scratch& scratch, std::string& out) {
    const std::size_t columns = plan.input.size();
    const bool echo = echoed(plan, row);
    // A result merged into an input column fills the cells the row left empty,
    // and every cell of a row that is a case of its own; only the results
    // written are laid out here (a CSV line's others go straight into it).  A
    // row that is not ok may still give values (a limit a search reached).
    const bool has_values = !result.values.empty();
    const auto merged_here = [&](std::size_t j) {
        return echo && has_values && plan.merged[j] != npos && (result.own_inputs || trimmed(row.cells[j]).empty());
    };
    scratch.results.clear();
    scratch.result_ends.assign(table.results.size(), 0);
    if (has_values) {
        std::vector<char>& written = scratch.written;
        written.assign(table.results.size(), 0);
        if (format == batch_format::jsonl)
            for (const std::size_t r : plan.extra) written[r] = 1;
        for (std::size_t j = 0; j < columns; ++j)
            if (merged_here(j)) written[plan.merged[j]] = 1;
        for (std::size_t r = 0; r < table.results.size(); ++r) {
            if (written[r]) append_result(scratch.results, result.values[r]);
            scratch.result_ends[r] = scratch.results.size();
        }
    }
    const auto merged_result = [&](std::size_t j) -> std::string_view {
        return merged_here(j) ? scratch.result(plan.merged[j]) : std::string_view();
    };

    if (format == batch_format::csv) {
        std::vector<std::string_view>& cells = scratch.cells;
        cells.clear();
        for (std::size_t j = 0; j < columns; ++j) {
            const std::string_view merged = merged_result(j);
            cells.push_back(!merged.empty() ? merged : echo ? row.cells[j] : std::string_view());
        }
        cells.push_back(result.status);
        cells.push_back(result.message);
        if (!has_values) {
            cells.resize(cells.size() + plan.extra.size());
            csv::append_row(out, cells);
            return;
        }
        // The results after them: a number never needs quotes.
        csv::append_row(out, cells);
        out.pop_back();
        for (const std::size_t r : plan.extra) {
            out += ',';
            append_result(out, result.values[r]);
        }
        out += '\n';
        return;
    }
    jsonl::object_line line(out);
    for (std::size_t j = 0; j < columns; ++j) {
        const std::string_view name = plan.names[j];
        const std::string_view merged = merged_result(j);
        if (!merged.empty()) {
            line.number(name, merged);
        } else if (!echo || trimmed(row.cells[j]).empty()) {
            line.null(name);
        } else if (scratch.is_number[j]) {
            // As typed where that is a JSON number ("25", "1.5e3"), else as read ("+5", ".5", "1.").
            const std::string_view typed = trimmed(row.cells[j]);
            line.number(name, jsonl::is_number(typed) ? std::string(typed) : shortest(scratch.numbers[j]));
        } else {
            line.string(name, row.cells[j]);
        }
    }
    line.string("status", result.status);
    line.string("message", result.message);
    for (const std::size_t r : plan.extra) line.number(table.results[r].name, scratch.result(r));
    for (std::size_t m = 0; m < table.matrices.size(); ++m) {
        if (!result.ok() || m >= result.matrices.size()) {
            line.null(table.matrices[m].name);
            continue;
        }
        std::vector<std::string> texts;
        for (const result_value& value : result.matrices[m].values) texts.push_back(result_text(value));
        line.matrix(table.matrices[m].name, texts, result.matrices[m].columns);
    }
    line.end();
}

// The output of a block of lines, and what it tells of its rows.
struct block_output {
    std::string text;  // the rows as written, line ends included
    std::size_t rows = 0, rows_not_ok = 0;
    std::vector<std::size_t> lines_not_ok;  // the first lines_named + 1 of them
};

// The rows of a block: read, computed and written into `output`, by one
// worker; `row_done` (if any) is told how many rows of the block are done.
void process_block(const batch_table& table, const column_plan& plan, batch_format format, csv::line_block& block,
                   block_output& output, const std::function<void(std::size_t)>& row_done = {}) {
    output.text.clear();
    output.rows = output.rows_not_ok = 0;
    output.lines_not_ok.clear();
    row_scratch scratch;
    csv::block_rows rows(block);
    for (csv::row_cells row; rows.next(row);) {
        bool ok = true;
        for (const row_result& result : read_row(table, plan, row, scratch)) {
            write_row(table, plan, format, row, result, scratch, output.text);
            ok = ok && result.ok();
        }
        ++output.rows;
        if (!ok) {
            ++output.rows_not_ok;
            if (output.lines_not_ok.size() <= lines_named) output.lines_not_ok.push_back(row.line);
        }
        if (row_done) row_done(output.rows);
    }
}

// The progress line on a terminal: shown once the run has taken a second,
// renewed four times a second, erased at the end.
class progress_line {
public:
    progress_line(std::ostream& err, std::string_view program, const batch_settings& settings)
        : err_(err), program_(program), enabled_(settings.progress), clock_(settings.clock),
          input_size_(settings.input_size) {
        if (!clock_)
            clock_ = [] {
                return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
            };
        if (enabled_) start_ = clock_();
        next_ = start_ + 1.0;
    }

    bool enabled() const { return enabled_; }

    void update(std::uint64_t rows, std::uint64_t bytes) {
        if (!enabled_) return;
        const double now = clock_();
        if (now < next_) return;
        next_ = now + 0.25;
        const double elapsed = now - start_;
        std::string text = program_ + ": " + std::to_string(rows) + " rows, " +
                           std::to_string(std::llround(double(rows) / elapsed)) + " rows/s";
        if (input_size_ > 0 && bytes > 0 && bytes <= input_size_)
            text += ", " + time_left(elapsed * double(input_size_ - bytes) / double(bytes)) + " left";
        err_ << '\r' << text << "\x1b[K" << std::flush;
        shown_ = true;
    }

    void clear() {
        if (shown_) err_ << "\r\x1b[K" << std::flush;
        shown_ = false;
    }

private:
    static std::string time_left(double seconds) {
        const long long s = std::llround(seconds);
        if (s < 100) return std::to_string(s) + " s";
        if (s < 6000) return std::to_string((s + 30) / 60) + " min";
        return std::to_string((s + 1800) / 3600) + " h";
    }

    std::ostream& err_;
    std::string program_;
    bool enabled_;
    std::function<double()> clock_;
    std::uint64_t input_size_;
    double start_ = 0.0, next_ = 0.0;
    bool shown_ = false;
};

// The rows of a run so far.
struct run_tally {
    std::uint64_t rows = 0, rows_not_ok = 0;
    std::vector<std::size_t> lines_not_ok;

    void add(const block_output& block) {
        rows += block.rows;
        rows_not_ok += block.rows_not_ok;
        for (const std::size_t line : block.lines_not_ok)
            if (lines_not_ok.size() <= lines_named) lines_not_ok.push_back(line);
    }
};

// A block written; false when `out` failed.
bool write_block(std::ostream& out, const block_output& block, run_tally& tally) {
    out.write(block.text.data(), std::streamsize(block.text.size()));
    tally.add(block);
    return bool(out);
}

// What the reading and writing thread hands to the workers, and back.
struct block_slot {
    csv::line_block input;
    block_output output;
    std::uint64_t bytes_after = 0;  // input bytes read when the block was
    bool done = false;
};

// The rows after the header on one thread, block after block; the progress
// line renewed after each row.
int run_rows_inline(const batch_table& table, const column_plan& plan, batch_format format, csv::reader& reader,
                    std::ostream& out, progress_line& progress, run_tally& tally) {
    block_slot slot;
    for (;;) {
        const std::uint64_t bytes_before = reader.bytes_read();
        if (!reader.next_lines(slot.input, lines_per_block, block_bytes)) return exit_normal;
        const std::uint64_t bytes_after = reader.bytes_read(), lines = slot.input.lines;
        const auto row_done = [&](std::size_t rows) {
            progress.update(tally.rows + rows,
                            bytes_before + (bytes_after - bytes_before) * std::min<std::uint64_t>(rows, lines) / lines);
        };
        process_block(table, plan, format, slot.input, slot.output,
                      progress.enabled() ? std::function<void(std::size_t)>(row_done) : nullptr);
        if (!write_block(out, slot.output, tally)) return exit_standard_output;
    }
}

// The rows after the header on `jobs` workers: this thread reads blocks of
// lines ahead, up to a bound, and writes the blocks in the order of the input
// as each is done; a worker takes the oldest block not yet taken, and reads,
// computes and writes its rows into the block's output.
int run_rows_threaded(const batch_table& table, const column_plan& plan, batch_format format, unsigned jobs,
                      csv::reader& reader, std::ostream& out, progress_line& progress, run_tally& tally) {
    std::vector<block_slot> slots(std::size_t(jobs) * blocks_per_job);
    const auto slot = [&](std::uint64_t block) -> block_slot& { return slots[block % slots.size()]; };
    std::mutex mutex;
    std::condition_variable block_read, block_done;
    std::uint64_t blocks_read = 0, blocks_taken = 0;  // under the mutex
    bool input_ended = false, stopped = false;        // under the mutex

    const auto work = [&] {
        for (;;) {
            std::unique_lock lock(mutex);
            block_read.wait(lock, [&] { return stopped || blocks_taken < blocks_read || input_ended; });
            if (stopped || blocks_taken == blocks_read) return;
            block_slot& taken = slot(blocks_taken++);
            lock.unlock();
            process_block(table, plan, format, taken.input, taken.output);
            lock.lock();
            taken.done = true;
            lock.unlock();
            block_done.notify_one();
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < jobs; ++t) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the others do the rows
        }
    }
    const auto stop = [&] {
        {
            const std::lock_guard lock(mutex);
            stopped = true;
        }
        block_read.notify_all();
        workers.clear();  // joined
    };
    if (workers.empty()) return run_rows_inline(table, plan, format, reader, out, progress, tally);

    std::uint64_t blocks_written = 0, bytes_written = 0;
    bool ended = false;  // this thread's copy of input_ended
    for (;;) {
        // Read ahead while there is room; the slots beyond the taken ones are this thread's.
        while (!ended && blocks_read - blocks_written < slots.size()) {
            block_slot& next = slot(blocks_read);
            ended = !reader.next_lines(next.input, lines_per_block, block_bytes);
            next.bytes_after = reader.bytes_read();
            {
                const std::lock_guard lock(mutex);
                if (ended)
                    input_ended = true;
                else
                    ++blocks_read;
            }
            if (ended)
                block_read.notify_all();
            else
                block_read.notify_one();
        }
        if (ended && blocks_written == blocks_read) break;
        // The oldest block, when it is done; the progress line meanwhile.
        block_slot& oldest = slot(blocks_written);
        {
            std::unique_lock lock(mutex);
            if (!block_done.wait_for(lock, progress_interval, [&] { return oldest.done; })) {
                lock.unlock();
                progress.update(tally.rows, bytes_written);
                continue;
            }
            oldest.done = false;
        }
        ++blocks_written;
        if (!write_block(out, oldest.output, tally)) {
            stop();
            return exit_standard_output;
        }
        bytes_written = oldest.bytes_after;
        progress.update(tally.rows, bytes_written);
    }
    stop();
    return exit_normal;
}

}  // namespace

int run_batch(const batch_table& table, std::string_view program, std::istream& input, std::ostream& out,
              std::ostream& err, const batch_settings& settings) {
    const std::string name(program);
    csv::reader reader(input);
    csv::record header;
    if (!reader.next(header)) {
        err << name << ": the batch input holds no header row: it is empty, or holds only blank lines and comments.\n";
        return exit_unreadable_input;
    }
    if (!header.problem.empty()) {
        err << name << ": the header cannot be read: " << csv::describe_problem(header) << ".\n";
        return exit_unreadable_input;
    }
    column_plan plan;
    if (const std::string refused = plan_columns(table, header, plan); !refused.empty()) {
        err << name << ": " << refused << '\n';
        return exit_unreadable_input;
    }

    std::string text;
    if (settings.format == batch_format::csv) csv::append_row(text, plan.names);
    out << text;
    if (!out) return exit_standard_output;

    const unsigned jobs = std::max(1u, settings.jobs);
    progress_line progress(err, program, settings);
    run_tally tally;
    const int status = jobs == 1 ? run_rows_inline(table, plan, settings.format, reader, out, progress, tally)
                                 : run_rows_threaded(table, plan, settings.format, jobs, reader, out, progress, tally);
    if (status == exit_normal) out.flush();
    progress.clear();
    if (status != exit_normal || !out) return exit_standard_output;
    if (tally.rows_not_ok == 0) return exit_normal;
    const std::vector<std::size_t>& lines = tally.lines_not_ok;
    err << name << ": " << tally.rows_not_ok << " of " << tally.rows << (tally.rows == 1 ? " row is" : " rows are")
        << " not ok (line";
    if (lines.size() > 1) err << 's';
    for (std::size_t i = 0; i < lines.size() && i < lines_named; ++i) err << (i ? ", " : " ") << lines[i];
    if (lines.size() > lines_named) err << ", ...";
    err << "); the status and message of each say why.\n";
    return exit_rows_not_ok;
}

int run_batch(const batch_table& table, std::string_view program, const batch_request& request,
              std::istream& standard_input, std::uint64_t standard_input_size, std::ostream& out,
              std::ostream& err, bool err_is_terminal) {
    batch_settings settings;
    settings.format = request.format;
    settings.jobs = request.jobs > 0 ? request.jobs : std::max(1u, std::thread::hardware_concurrency());
    settings.progress = err_is_terminal;
    if (request.file == "-") {
        settings.input_size = standard_input_size;
        return run_batch(table, program, standard_input, out, err, settings);
    }
    std::error_code error;
    const std::filesystem::path path(request.file);
    if (std::filesystem::is_directory(path, error)) {
        err << program << ": cannot read \"" << request.file << "\": it is a folder.\n";
        return exit_unreadable_input;
    }
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err << program << ": cannot read \"" << request.file << "\": "
            << (errno != 0 ? std::strerror(errno) : "it cannot be opened") << ".\n";
        return exit_unreadable_input;
    }
    if (std::filesystem::is_regular_file(path, error)) {
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error) settings.input_size = size;
    }
    return run_batch(table, program, file, out, err, settings);
}

}  // namespace console
