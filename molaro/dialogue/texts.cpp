#include "molaro/texts.hpp"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace molaro::texts {

using console::blanks;
using console::fixed;
using console::integer;
using console::new_line;
using console::no_line_end;
using console::text;

namespace {

std::string padded(std::string_view text, std::size_t width) {
    const std::size_t n = console::character_count(text);
    return std::string(text) + std::string(n < width ? width - n : 0, ' ');
}

// The width to which a symbol without positions is padded before " =":
// "rho =", "c   =".
constexpr std::size_t symbol_width = 3;

// A symbol as a record shows it: each of {i} and {j} the number of a position
// in `integer 2` ("D( 1, 2)"); a symbol without them padded.
void add_symbol(record_layout& record, std::string_view symbol) {
    if (symbol.find('{') == std::string_view::npos) {
        record << padded(symbol, symbol_width);
        return;
    }
    std::string literal;
    for (std::size_t at = 0; at < symbol.size();) {
        if (symbol.substr(at, 3) == "{i}" || symbol.substr(at, 3) == "{j}") {
            record << literal << integer(2);
            literal.clear();
            at += 3;
        } else {
            literal += symbol[at++];
        }
    }
    record << literal;
}

// A quantity as a record shows it: its symbol (as `spelt` spells it), " =",
// its field, and its unit after a blank, padded to `unit_width`.
template <class Quantity>
void add_shown(record_layout& record, const Quantity& q, std::string_view (*spelt)(std::string_view),
               std::size_t unit_width = 0) {
    add_symbol(record, spelt(q.symbol));
    record << " =" << console::field(q.layout);
    if (!q.unit.empty()) record << " " << padded(q.unit, unit_width);
}

std::string_view on_screen(std::string_view symbol) { return symbol; }
// The file has the byte 0xB5 where the screen has µ; code page 437 shows it as ╡.
std::string_view in_file(std::string_view symbol) { return symbol == "µ" ? "╡" : symbol; }

// The positions' quantities stand 7 blanks apart.
constexpr int position_gap = 7;

output_layouts output(std::string_view (*spelt)(std::string_view)) {
    output_layouts out;
    out.composition = record_layout{} << blanks(1);
    add_shown(out.composition, mass_fraction, spelt);
    for (const position_result& q : composition_results) {
        out.composition << blanks(position_gap);
        add_shown(out.composition, q, spelt);
    }

    // The mixture's results two to a record, the second 5 blanks after the
    // longest unit of the first.
    constexpr std::size_t per_record = 2;
    std::size_t unit_width = 0;
    for (std::size_t i = 0; i < mixture_results.size(); i += per_record)
        unit_width = std::max(unit_width, console::character_count(mixture_results[i].unit));
    for (std::size_t i = 0; i < mixture_results.size(); i += per_record) {
        const auto shown = std::span(mixture_results).subspan(i, std::min(per_record, mixture_results.size() - i));
        record_layout record = record_layout{} << blanks(1);
        add_shown(record, shown[0], spelt, shown.size() > 1 ? unit_width : 0);
        if (shown.size() > 1) {
            record << blanks(5);
            add_shown(record, shown[1], spelt);
        }
        out.mixture.push_back({record, shown});
    }

    out.pair = record_layout{} << blanks(1);
    for (const pair_result& q : pair_results) {
        if (&q != &pair_results.front()) out.pair << blanks(position_gap);
        add_shown(out.pair, q, spelt);
    }
    out.in_mixture = record_layout{} << blanks(1);
    add_shown(out.in_mixture, in_mixture_result, spelt);
    return out;
}

}  // namespace

// The species menu: an empty record, the species in records of five (the
// last two hold 31 to 34 and 35 alone, as the menu has always been laid), an
// empty record.  Each species stands as "k. formula" in a column of 15
// characters (the third column 16), its number right-aligned in three.
constexpr int menu_record_sizes[] = {5, 5, 5, 5, 5, 5, 4, 1};
constexpr std::size_t menu_column_width[] = {15, 15, 16, 15};
static_assert(std::accumulate(std::begin(menu_record_sizes), std::end(menu_record_sizes), 0) == species_count_max,
              "every species once in the menu");

const record_layout species_menu = [] {
    record_layout menu = record_layout{} << new_line;
    int k = 1;
    for (const int size : menu_record_sizes) {
        std::string record;
        for (int column = 0; column < size; ++column, ++k) {
            const std::string entry = console::format_integer(k, 3) + ". " + std::string(species_formula(k));
            record += column + 1 < size ? padded(entry, menu_column_width[column]) : entry;
        }
        menu << blanks(1) << record << new_line;
    }
    return menu;
}();

const std::string species_count_prompt = " Number of species (max. " + std::to_string(species_count_max) + ")? ";

std::string prompt(const input_quantity& input) {
    std::string text = " ";
    text += input.words();
    text += " (";
    text += input.unit;
    text += ")? ";
    return text;
}

// clang-format off
const record_layout species_prompt = record_layout{} << blanks(1) << "Species " << integer(2) << "? (Enter 0 to see the menu again.) " << no_line_end;
const record_layout mass_fraction_prompt = record_layout{} << blanks(1) << "Mass fraction of species " << integer(2) << "? " << no_line_end;

const record_layout species_count_record = record_layout{} << blanks(1) << "1. Number of species = " << integer(2);
record_layout species_row(int positions) {
    record_layout row = record_layout{} << blanks(10);
    for (int i = 0; i < positions; ++i) row << "(" << integer(2) << ")" << text(6);
    return row;
}
record_layout mass_fraction_row(int positions) {
    record_layout row = record_layout{} << blanks(10);
    for (int i = 0; i < positions; ++i) row << "(" << integer(2) << ")" << fixed(6, 4);
    return row;
}
// clang-format on
const std::string mass_fraction_heading = " 3. " + std::string(mass_fraction.words());
const std::vector<record_layout> state_records = [] {
    std::vector<record_layout> records;
    for (std::size_t i = 0; i < state_inputs.size(); ++i) {
        const input_quantity& q = state_inputs[i];
        records.push_back(record_layout{} << blanks(1) << std::to_string(first_state_item + int(i)) << ". " << q.words()
                                   << " =" << console::field(q.layout) << " " << q.unit);
    }
    return records;
}();

const output_layouts screen_output = output(on_screen);
const output_layouts file_output = output(in_file);

namespace m = messages;
// clang-format off
const record_layout same_species = record_layout{} << blanks(1) << m::same_species[0] << integer(2) << m::same_species[1] << integer(2) << m::same_species[2];
const record_layout missing_species = record_layout{}
    << blanks(1) << m::missing_species[0] << integer(2) << m::missing_species[1];
const std::string mass_fraction_sum = " " + std::string(m::mass_fraction_sum);
const record_layout cp_not_available = record_layout{}
    << blanks(1) << m::cp_not_available[0] << integer(2) << m::cp_not_available[1]
    << blanks(10) << "Enter a cp value or -1 to change the given parameter.";
const record_layout species_out_of_range = record_layout{}
    << blanks(1) << m::species_out_of_range[0]
    << blanks(27) << m::species_out_of_range[1] << integer(2) << m::species_out_of_range[2]
    << blanks(28) << "Hit [Enter] to continue." << no_line_end;
const record_layout pair_out_of_range = record_layout{}
    << blanks(1) << m::pair_out_of_range[0] << new_line
    << blanks(12) << m::pair_out_of_range[1] << blanks(3) << m::pair_out_of_range[2] << blanks(15) << "Hit [Enter] to continue." << no_line_end;
const std::string not_representable = " " + std::string(m::not_representable);
// clang-format on

}  // namespace molaro::texts
