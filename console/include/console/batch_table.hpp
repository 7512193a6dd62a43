// A program's table for batch runs, as data: the columns a row of input may
// have, the result columns, and the row function that computes one row.
//
// The row function is the program's computation of one case on typed values:
// it reads no text and writes nothing, and it keeps no state, so that the
// batch driver (console/batch.hpp) runs rows on many threads at once, and a
// script calls the same function with numbers directly, without CSV.
//
// A number arrives as the double that std::from_chars reads from the cell's
// text, which is the value a question of the dialogue reads from the same
// text.  A program that computes in float (cool) rounds it to float in its
// row function, as its dialogue does.
//
// Which columns a row needs and which exclude each other is the row
// function's own check (`missing_value`, `exclusive_values` say it the same
// way for every program); the table only says which columns the header must
// name.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// An input column: a number, or a choice among words (a cell holds one of the
// words, the row function gets its index).
struct input_column {
    std::string_view name;  // the quantity's machine name: "TL_in_C"
    bool required = false;  // the header must name it (a row may still leave it empty)
    std::span<const std::string_view> words = {};  // a choice's words; empty for a number
    bool is_choice() const { return !words.empty(); }
};

// A choice's words joined by `separator`: "sum|product".
std::string joined_words(const input_column& column, std::string_view separator);

enum class real_type { float32, float64 };

struct result_column {
    std::string_view name;  // "NTU", "TG_out_C"
    real_type type;         // what the program computes it in
};

// One result of a row: a float, a double, or none.  A float is written as
// the shortest text that reads back to that float, a double to that double.
class result_value {
public:
    constexpr result_value() = default;
    constexpr result_value(std::nullopt_t) {}
    constexpr result_value(float value) : type_(real_type::float32), value_(double(value)), has_value_(true) {}
    constexpr result_value(double value) : type_(real_type::float64), value_(value), has_value_(true) {}
    template <class Real>
    constexpr result_value(const std::optional<Real>& value) {
        if (value) *this = result_value(*value);
    }

    bool has_value() const { return has_value_; }
    real_type type() const { return type_; }
    // The value; a float's is widened, exactly.
    double value() const { return value_; }

private:
    real_type type_ = real_type::float64;
    double value_ = 0.0;
    bool has_value_ = false;
};

// The statuses every program shares; a program names its other outcomes
// itself ("no_result", "refused", "below_wet_bulb", …): lower-case words
// joined by "_".
namespace row_status {
inline constexpr std::string_view ok = "ok";
inline constexpr std::string_view bad_input = "bad_input";  // a value missing, unreadable or out of range
inline constexpr std::string_view no_result = "no_result";  // the computation gives no result for these values
inline constexpr std::string_view refused = "refused";      // the program refuses these values, as its dialogue does
}  // namespace row_status

// A result that is a matrix of numbers, row after row, `columns` to a row
// (a value may be absent).
struct result_matrix {
    std::size_t columns = 0;
    std::vector<result_value> values;
};

struct row_result {
    std::string status = std::string(row_status::ok);
    // The program's own message for the outcome, as its dialogue says it;
    // empty for ok, or the warning its dialogue shows with the results.
    std::string message;
    // One per result column, in the table's order (a result that does not
    // apply to this row is left without a value).  A row that is not ok has
    // none, or the few that still hold (the limit a search reached).
    std::vector<result_value> values;
    // For ok: one per matrix of the table, in its order; none for a table
    // without matrices.  Ignored otherwise.
    std::vector<result_matrix> matrices;
    // The row is a case of its own, derived from the row of input (one of the
    // rows of a `compute_rows`): its values of input columns stand in those
    // columns in place of the cells typed.
    bool own_inputs = false;

    bool ok() const { return status == row_status::ok; }
};

// An ok row with its results, one per result column in the table's order.
row_result ok_row(std::vector<result_value> values);
// A row that is not ok, with no results.
row_result failed_row(std::string_view status, std::string message);

class row_input;
struct batch_table;
using row_function = row_result (*)(const row_input&);
// The results that a run writes, in their order, chosen by the columns of its
// header (`header`: their indices in the table's inputs, in the header's
// order): indices into the table's results, each once.
using result_choice = std::vector<std::size_t> (*)(const batch_table& table, std::span<const std::size_t> header);

// A row function that gives several result rows for one row of input (a
// curve of cases, say), in their order; at least one.
using rows_function = std::vector<row_result> (*)(const row_input&);

struct batch_table {
    std::span<const input_column> inputs;
    std::span<const result_column> results;
    row_function compute = nullptr;
    // Results that are matrices of numbers, written in JSON Lines only (a CSV
    // row has no place for them), after the other results.
    std::span<const result_column> matrices = {};
    // Null: a run writes every result, in the table's order.
    result_choice choose_results = nullptr;
    // Instead of `compute`: each result row is written as a line of its own,
    // with the cells of its row of input.
    rows_function compute_rows = nullptr;
};

// The values of one row, by column name.  Every value starts absent.  A name
// that is not a column of the table (or a number asked of a choice, or the
// reverse) is a programming error: std::invalid_argument.
class row_input {
public:
    // `header`: the columns of the file's header, as indices into the table's
    // inputs in the header's order (none for a row not read from a file).
    explicit row_input(const batch_table& table, std::span<const std::size_t> header = {});

    // What the driver, a test or a script sets.  A number must be finite.
    void set_number(std::string_view column, double value);
    void set_choice(std::string_view column, std::size_t word_index);
    // The word's index; false (nothing set) for a word that is none of the column's.
    bool set_choice(std::string_view column, std::string_view word);
    // The cell as typed, which a message may quote; it must outlive this row.
    void set_text(std::string_view column, std::string_view text);

    // What the row function reads.
    std::optional<double> number(std::string_view column) const;
    std::optional<std::size_t> choice(std::string_view column) const;
    bool given(std::string_view column) const;
    // The cell as typed in a batch file; empty when the value was not read from text.
    std::string_view text(std::string_view column) const;

    // Where the header of the row's file names the column (0 for its first
    // column), or npos where it does not: for a row not read from a file, for
    // every column.  A row function for which the order of its columns
    // matters reads it here.
    std::size_t header_position(std::string_view column) const;

    const batch_table& table() const { return *table_; }

private:
    struct value {
        std::optional<double> number;
        std::optional<std::size_t> choice;
        std::string_view text;
    };
    std::size_t position(std::string_view column) const;  // of any column
    std::size_t index(std::string_view column, bool choice) const;  // of a number or a choice

    const batch_table* table_;
    std::span<const std::size_t> header_;
    std::vector<value> values_;
};

// The checks most row functions begin with, in one wording for all programs.
// A bad_input row naming the first of `columns` that has no value, or nothing
// when all have one.
std::optional<row_result> missing_value(const row_input& row, std::initializer_list<std::string_view> columns);
// A bad_input row when more than one of `columns` has a value, or none has one
// and `one_needed`; nothing otherwise.
std::optional<row_result> exclusive_values(const row_input& row, std::initializer_list<std::string_view> columns,
                                           bool one_needed = true);

// What is wrong with a table, one line each; empty for a sound one (for the
// programs' tests): names that are not machine names (letters, digits, "_"),
// repeated, or "status" / "message"; a choice word that is empty, repeated,
// or holds a blank, comma or quote; a result that is also a choice column; a
// matrix named as a column; no row function, or both kinds.
std::string table_problems(const batch_table& table);

}  // namespace console
