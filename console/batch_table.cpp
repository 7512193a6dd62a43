/*
 * Keeps the values of one batch row by input column, gives row functions ready results for bad
 * input, and checks that a table is well formed. A row_input finds a column by name through
 * position, and index adds the check that it is a number or a choice as the caller expects. Misuse
 * by the program, such as an unknown column name, throws std::invalid_argument, while a missing or
 * conflicting value in the row comes back as a failed row_result. A row_input holds a pointer to
 * its table and a view of the header, so both must outlive it.
 */
#include "console/batch_table.hpp"

#include <cmath>
#include <set>
#include <stdexcept>

namespace console {
namespace {

std::string listed(std::initializer_list<std::string_view> names) {
    std::string text;
    for (const std::string_view name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// A machine name: letters, digits and "_".
bool is_machine_name(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// A word a cell can hold as it is: printable ASCII, no blank, comma or quote.
bool is_plain_word(std::string_view word) {
    // An empty word is refused here because the loop below would accept it.
    if (word.empty()) return false;
    // Bytes from 0x80 up fail on either kind of char: as signed they are negative and so below the
    // blank, as unsigned they are above "~".
    for (const char c : word)
        if (c <= ' ' || c > '~' || c == ',' || c == '"') return false;
    return true;
}

}  // namespace

std::string joined_words(const input_column& column, std::string_view separator) {
    std::string text;
    for (const std::string_view word : column.words) {
        if (!text.empty()) text += separator;
        text += word;
    }
    return text;
}

row_result ok_row(std::vector<result_value> values) { return {std::string(row_status::ok), {}, std::move(values), {}}; }

row_result failed_row(std::string_view status, std::string message) {
    return {std::string(status), std::move(message), {}, {}};
}

// There is one value slot for each input column, in the table's order, so a position in
// table.inputs is also the position in values_.
row_input::row_input(const batch_table& table, std::span<const std::size_t> header)
    : table_(&table), header_(header), values_(table.inputs.size()) {}

namespace {

// Names are short: a plain loop beats a call of memcmp, which the driver and
// the row functions would make a dozen times a row.
bool same_name(std::string_view a, std::string_view b) {
    // With the lengths equal, the loop compares from the last character back, so names that differ
    // only in their ending, such as "rate_1" and "rate_2", are told apart at the first step.
    if (a.size() != b.size()) return false;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

// Finds the column in two passes. The first compares only address and length, which reads no
// characters and succeeds when the caller passes the table's own name. A name that is not in the
// table throws, so callers can index values_ with the result unchecked.
std::size_t row_input::position(std::string_view column) const {
    const std::span<const input_column> inputs = table_->inputs;
    // The table's own name, as the driver and most row functions pass it.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].name.data() == column.data() && inputs[i].name.size() == column.size()) return i;
    // The same text stored at another address, such as a name built at run time, is found only by
    // this pass.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (same_name(inputs[i].name, column)) return i;
    throw std::invalid_argument("\"" + std::string(column) + "\" is not a column of the batch table");
}

// The flag says what the caller expects: true for a choice, false for a number. A mismatch throws,
// which keeps set_number from filling a choice column and set_choice from filling a number column.
std::size_t row_input::index(std::string_view column, bool choice) const {
    const std::size_t i = position(column);
    if (table_->inputs[i].is_choice() != choice)
        throw std::invalid_argument("the batch column \"" + std::string(column) + "\" is " +
                                    (choice ? "a number, not a choice" : "a choice, not a number"));
    return i;
}

// Infinities and NaN are refused before the column is looked up, so a stored number is finite.
void row_input::set_number(std::string_view column, double value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("the value of \"" + std::string(column) + "\" is not a finite number");
    values_[index(column, false)].number = value;
}

void row_input::set_choice(std::string_view column, std::size_t word_index) {
    const std::size_t i = index(column, true);
    // The largest index allowed is one less than the number of words: with three words, 2 is taken
    // and 3 throws.
    if (word_index >= table_->inputs[i].words.size())
        throw std::invalid_argument("\"" + std::string(column) + "\" has no word " + std::to_string(word_index));
    values_[i].choice = word_index;
}

// The word must match exactly, including case. An unknown word returns false and leaves the
// earlier choice as it was, whereas an unknown column or a number column throws.
bool row_input::set_choice(std::string_view column, std::string_view word) {
    const std::size_t i = index(column, true);
    const std::span<const std::string_view> words = table_->inputs[i].words;
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (words[w] != word) continue;
        values_[i].choice = w;
        return true;
    }
    return false;
}

// Text goes with a column of either kind and is kept apart from its number and choice, so setting
// it does not make the column count as given.
void row_input::set_text(std::string_view column, std::string_view text) { values_[position(column)].text = text; }

std::optional<double> row_input::number(std::string_view column) const { return values_[index(column, false)].number; }

std::optional<std::size_t> row_input::choice(std::string_view column) const {
    return values_[index(column, true)].choice;
}

bool row_input::given(std::string_view column) const {
    const value& v = values_[position(column)];
    return v.number || v.choice;
}

std::string_view row_input::text(std::string_view column) const { return values_[position(column)].text; }

// Maps a column name to its place in the header, whose entries are positions in table.inputs. With
// a header of {2, 0}, the table's first column gives 1 and its second gives std::size_t(-1), the
// mark for a column the header lacks. Only a name the table lacks throws.
std::size_t row_input::header_position(std::string_view column) const {
    std::size_t i = 0;
    while (i < table_->inputs.size() && table_->inputs[i].name != column) ++i;
    if (i == table_->inputs.size())
        throw std::invalid_argument("\"" + std::string(column) + "\" is not a column of the batch table");
    for (std::size_t j = 0; j < header_.size(); ++j)
        if (header_[j] == i) return j;
    return std::size_t(-1);
}

// Reports the first column without a value, in the order of the list; std::nullopt means that the
// row function can go on.
std::optional<row_result> missing_value(const row_input& row, std::initializer_list<std::string_view> columns) {
    for (const std::string_view column : columns)
        if (!row.given(column)) return failed_row(row_status::bad_input, std::string(column) + " has no value");
    return std::nullopt;
}

std::optional<row_result> exclusive_values(const row_input& row, std::initializer_list<std::string_view> columns,
                                           bool one_needed) {
    std::vector<std::string_view> given;
    for (const std::string_view column : columns)
        if (row.given(column)) given.push_back(column);
    // The message names the first two given columns and then the whole list: with a, b and c all
    // given, it says that a and b exclude each other and asks for one of a, b, c.
    if (given.size() > 1)
        return failed_row(row_status::bad_input, std::string(given[0]) + " and " + std::string(given[1]) +
                                                     " exclude each other: give one of " + listed(columns));
    if (given.empty() && one_needed)
        return failed_row(row_status::bad_input, "one of " + listed(columns) + " is needed, and none has a value");
    return std::nullopt;
}

// Collects the problems instead of stopping at the first, one per line; an empty string means that
// none was found.
std::string table_problems(const batch_table& table) {
    std::string problems;
    const auto problem = [&](const std::string& text) { problems += text + '\n'; };
    std::set<std::string_view> inputs;
    for (const input_column& column : table.inputs) {
        if (!is_machine_name(column.name))
            problem("the input column \"" + std::string(column.name) + "\" is no machine name");
        if (!inputs.insert(column.name).second) problem("the input column " + std::string(column.name) + " is repeated");
        std::set<std::string_view> words;
        for (const std::string_view word : column.words)
            if (!is_plain_word(word) || !words.insert(word).second)
                problem("the choice " + std::string(column.name) + " has a word that is empty, repeated or not plain");
    }
    std::set<std::string_view> results;
    for (const result_column& column : table.results) {
        if (!is_machine_name(column.name))
            problem("the result column \"" + std::string(column.name) + "\" is no machine name");
        if (!results.insert(column.name).second) problem("the result column " + std::string(column.name) + " is repeated");
        // A result may share its name with a number input, but not with a choice.
        for (const input_column& input : table.inputs)
            if (input.name == column.name && input.is_choice())
                problem("the result column " + std::string(column.name) + " is also a choice");
    }
    // The name goes into results as part of the test, so a matrix also clashes with a result
    // column or with an earlier matrix. The reserved names are checked afterwards and so cover
    // matrices too.
    for (const result_column& column : table.matrices)
        if (!is_machine_name(column.name) || inputs.count(column.name) || !results.insert(column.name).second)
            problem("the matrix \"" + std::string(column.name) + "\" is no machine name, or is named as a column");
    for (const std::string_view reserved : {"status", "message"})
        if (inputs.count(reserved) || results.count(reserved))
            problem(std::string(reserved) + " is a column of every batch output, not of a table");
    // Exactly one of compute and compute_rows must be set.
    if (!table.compute && !table.compute_rows) problem("the table has no row function");
    if (table.compute && table.compute_rows) problem("the table has two row functions, compute and compute_rows");
    return problems;
}

}  // namespace console
