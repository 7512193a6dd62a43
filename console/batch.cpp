#include "console/batch.hpp"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// A block of rows is read, computed on the jobs, then written: at most this
// many rows per job, and this many bytes of input, at a time.
constexpr std::size_t rows_per_job = 1024;
constexpr std::uint64_t block_bytes = 16 * 1024 * 1024;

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

struct row_output {
    std::string text;  // the lines written for the row, their line ends included
    bool ok = false;   // every one of them
};

// One line of output for a row of input and one of its results, appended to
// `output`.
void append_line(std::string& output, const batch_table& table, const column_plan& plan, batch_format format,
                 const csv::record& record, const std::vector<double>& numbers, const std::vector<bool>& is_number,
                 const row_result& result) {
    const std::size_t columns = plan.input.size();
    const bool echo = record.problem.empty() && record.cells.size() == columns;
    std::vector<std::string> results(table.results.size());
    for (std::size_t r = 0; r < result.values.size() && r < results.size(); ++r)
        results[r] = result_text(result.values[r]);
    // A result merged into an input column fills the cells the row left
    // empty, and every cell of a row that is a case of its own.
    const auto merged_result = [&](std::size_t j) -> std::string_view {
        if (!echo || plan.merged[j] == npos || (!result.own_inputs && !trimmed(record.cells[j]).empty())) return {};
        return results[plan.merged[j]];
    };

    if (format == batch_format::csv) {
        std::vector<std::string_view> cells;
        cells.reserve(plan.names.size());
        for (std::size_t j = 0; j < columns; ++j) {
            const std::string_view merged = merged_result(j);
            cells.push_back(!merged.empty() ? merged : echo ? std::string_view(record.cells[j]) : std::string_view());
        }
        cells.push_back(result.status);
        cells.push_back(result.message);
        for (const std::size_t r : plan.extra) cells.push_back(results[r]);
        csv::append_row(output, cells);
        return;
    }
    jsonl::object_line line(output);
    for (std::size_t j = 0; j < columns; ++j) {
        const std::string_view name = plan.names[j];
        const std::string_view merged = merged_result(j);
        if (!merged.empty()) {
            line.number(name, merged);
        } else if (!echo || trimmed(record.cells[j]).empty()) {
            line.null(name);
        } else if (is_number[j]) {
            // As typed where that is a JSON number ("25", "1.5e3"), else as read ("+5", ".5", "1.").
            const std::string_view typed = trimmed(record.cells[j]);
            line.number(name, jsonl::is_number(typed) ? std::string(typed) : shortest(numbers[j]));
        } else {
            line.string(name, record.cells[j]);
        }
    }
    line.string("status", result.status);
    line.string("message", result.message);
    for (const std::size_t r : plan.extra) line.number(table.results[r].name, results[r]);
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

// One row, read, computed and written; shares nothing but the constant table
// and plan.
row_output process_row(const batch_table& table, const column_plan& plan, batch_format format,
                       const csv::record& record) {
    const std::size_t columns = plan.input.size();
    // Echoed cells; none for a line that cannot be split into cells as the header is.
    const bool echo = record.problem.empty() && record.cells.size() == columns;
    std::vector<double> numbers(columns, 0.0);
    std::vector<bool> is_number(columns, false);
    std::vector<row_result> rows;
    if (!record.problem.empty()) {
        const std::size_t cell = record.problem_cell;
        const std::string place = cell == 0         ? "line " + std::to_string(record.line) + ": "
                                  : cell <= columns ? where(record.line, plan.names[cell - 1])
                                                    : "line " + std::to_string(record.line) + ", cell " +
                                                          std::to_string(cell) + ": ";
        rows.push_back(failed_row(row_status::bad_input, place + record.problem));
    } else if (!echo) {
        rows.push_back(failed_row(row_status::bad_input, "line " + std::to_string(record.line) + ": " +
                                                             std::to_string(record.cells.size()) +
                                                             " cells where the header has " + std::to_string(columns)));
    } else {
        row_input input(table, plan.input);
        std::string problem;
        for (std::size_t j = 0; j < columns && problem.empty(); ++j) {
            const input_column& column = table.inputs[plan.input[j]];
            input.set_text(column.name, record.cells[j]);
            const std::string_view cell = trimmed(record.cells[j]);
            if (cell.empty()) continue;
            if (column.is_choice()) {
                if (!input.set_choice(column.name, cell))
                    problem = where(record.line, column.name) + quoted(cell) + " is none of " + joined_words(column, ", ");
                continue;
            }
            const std::string why = read_number(cell, numbers[j]);
            if (!why.empty()) {
                problem = where(record.line, column.name) + why;
                continue;
            }
            input.set_number(column.name, numbers[j]);
            is_number[j] = true;
        }
        if (problem.empty())
            rows = computed(table, input);
        else
            rows.push_back(failed_row(row_status::bad_input, problem));
    }

    row_output output{{}, true};
    for (const row_result& result : rows) {
        output.ok = output.ok && result.ok();
        append_line(output.text, table, plan, format, record, numbers, is_number, result);
    }
    return output;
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

// Computes `rows` on up to `jobs` threads, the calling one among them, which
// also renews the progress line.
void compute_block(const batch_table& table, const column_plan& plan, batch_format format, unsigned jobs,
                   const std::vector<csv::record>& rows, std::vector<row_output>& outputs, progress_line& progress,
                   std::uint64_t rows_before, std::uint64_t bytes_before, std::uint64_t bytes_after) {
    const std::size_t n = rows.size();
    outputs.assign(n, {});
    std::atomic<std::size_t> next{0}, done{0};
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < n;) {
            outputs[i] = process_row(table, plan, format, rows[i]);
            done.fetch_add(1, std::memory_order_release);
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < jobs && t < n; ++t) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the others do the rows
        }
    }
    for (std::size_t i; (i = next.fetch_add(1)) < n;) {
        outputs[i] = process_row(table, plan, format, rows[i]);
        const std::size_t finished = done.fetch_add(1, std::memory_order_release) + 1;
        progress.update(rows_before + finished,
                        bytes_before + (bytes_after - bytes_before) * finished / std::max<std::size_t>(n, 1));
    }
    for (std::thread& thread : threads) thread.join();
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
    std::vector<csv::record> rows;
    std::vector<row_output> outputs;
    std::uint64_t rows_done = 0, rows_not_ok = 0;
    std::vector<std::size_t> lines_not_ok;
    for (bool more = true; more;) {
        const std::uint64_t bytes_before = reader.bytes_read();
        rows.clear();
        const std::size_t block_rows = rows_per_job * jobs;
        while (rows.size() < block_rows && reader.bytes_read() - bytes_before < block_bytes) {
            csv::record row;
            if (!reader.next(row)) {
                more = false;
                break;
            }
            rows.push_back(std::move(row));
        }
        compute_block(table, plan, settings.format, jobs, rows, outputs, progress, rows_done, bytes_before,
                      reader.bytes_read());
        text.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            text += outputs[i].text;
            if (outputs[i].ok) continue;
            ++rows_not_ok;
            if (lines_not_ok.size() <= lines_named) lines_not_ok.push_back(rows[i].line);
        }
        rows_done += rows.size();
        out << text;
        if (!out) {
            progress.clear();
            return exit_standard_output;
        }
    }
    out.flush();
    progress.clear();
    if (!out) return exit_standard_output;
    if (rows_not_ok == 0) return exit_normal;
    err << name << ": " << rows_not_ok << " of " << rows_done << (rows_done == 1 ? " row is" : " rows are")
        << " not ok (line";
    if (lines_not_ok.size() > 1) err << 's';
    for (std::size_t i = 0; i < lines_not_ok.size() && i < lines_named; ++i) err << (i ? ", " : " ") << lines_not_ok[i];
    if (lines_not_ok.size() > lines_named) err << ", ...";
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
