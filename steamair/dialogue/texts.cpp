#include "steamair/texts.hpp"

#include <algorithm>

namespace steamair::texts {

using console::blanks;

namespace {

std::string padded(std::string_view text, std::size_t width) {
    const std::size_t n = console::character_count(text);
    return std::string(text) + std::string(n < width ? width - n : 0, ' ');
}

// The width to which the symbols of the OUTPUT block are padded before " =":
// "rho =", "c   =".
constexpr std::size_t symbol_width = 3;

// A quantity as a record shows it: its symbol or words, " =", its field, and
// its unit after a blank.
template <class Quantity>
void add_shown(record_layout& record, const Quantity& q, std::size_t width) {
    record << padded(q.words(), width) << " =" << console::field(q.layout);
    if (!q.unit.empty()) record << " " << q.unit;
}

// Quantities side by side on one record, `gap` blanks apart.
template <class Quantity>
shown_record<Quantity> side_by_side(std::span<const Quantity> shown, int gap = 0) {
    record_layout record = record_layout{} << blanks(1);
    for (const Quantity& q : shown) {
        if (&q != &shown.front()) record << blanks(gap);
        add_shown(record, q, symbol_width);
    }
    return {record, shown};
}

// The mass and the mole fractions stand two to a record, 7 blanks apart.
constexpr std::size_t paired_results = 4;
constexpr int pair_gap = 7;

}  // namespace

std::string prompt(const input_quantity& input) {
    std::string text = " ";
    text += input.words();
    if (!input.unit.empty()) {
        text += " (";
        text += input.unit;
        text += ")";
    }
    text += "? ";
    return text;
}

const std::vector<shown_record<input_quantity>> input_records = [] {
    // The words of the inputs padded to the longest of them, so that their "=" align.
    std::size_t width = 0;
    for (const input_quantity& q : inputs) width = std::max(width, console::character_count(q.words()));
    std::vector<shown_record<input_quantity>> records;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        record_layout record = record_layout{} << blanks(1) << std::to_string(i + 1) << ". ";
        add_shown(record, inputs[i], width);
        records.push_back({record, std::span<const input_quantity>(inputs).subspan(i, 1)});
    }
    return records;
}();

// Temperature and pressure, 5 blanks apart.
const shown_record<input_quantity> state_record = side_by_side(std::span<const input_quantity>(inputs).subspan(1, 2), 5);

const std::vector<shown_record<result_quantity>> result_records = [] {
    std::vector<shown_record<result_quantity>> records;
    const std::span<const result_quantity> all(results);
    for (std::size_t i = 0; i < all.size();) {
        const std::size_t count = i < paired_results ? 2 : 1;
        records.push_back(side_by_side(all.subspan(i, count), pair_gap));
        i += count;
    }
    return records;
}();

}  // namespace steamair::texts
