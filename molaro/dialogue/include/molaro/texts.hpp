// Every text that MOLARO shows or writes, as the layouts of its records.
// A record's first character is its line control and is not displayed.  The
// species come from their table (molaro/gas_data.hpp), the symbols, units
// and fields of the quantities from theirs (molaro/quantities.hpp).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/layout.hpp"
#include "molaro/gas_mixture_properties.hpp"
#include "molaro/quantities.hpp"

namespace molaro::texts {

using console::record_layout;

// The species menu, ten records.
extern const record_layout species_menu;

// Prompts, each with no line end.
extern const std::string species_count_prompt;    // " Number of species (max. 35)? "
extern const record_layout species_prompt;        // position i
extern const record_layout mass_fraction_prompt;  // position i
std::string prompt(const input_quantity& input);  // " Temperature (K)? "
inline constexpr std::string_view position_prompt = " Which species (number)? ";
inline constexpr std::string_view item_prompt =
    "Enter '0' to run, '-1' to quit, or the item number to be changed. ";  // free-form

// The INPUT block.
inline constexpr std::string_view input_heading = " INPUT:";
extern const record_layout species_count_record;  // n
inline constexpr std::string_view species_heading = " 2. Species";
inline constexpr int row_length = 7;             // positions in a row of the block
record_layout species_row(int positions);        // per position: i, name
record_layout mass_fraction_row(int positions);  // per position: i, mass fraction
extern const std::string mass_fraction_heading;  // " 3. Mass fraction"
// Items 4 and 5 are the temperature and the pressure (`state_inputs`), each
// with its value: " 4. Temperature = 3.0000E+02 K".
inline constexpr int first_state_item = 4;
extern const std::vector<record_layout> state_records;

// The OUTPUT block, on the screen or in the file; they differ in the
// viscosity's symbol only.
template <class Quantity>
struct shown_record {
    record_layout layout;
    std::span<const Quantity> shown;  // the quantities whose values it shows, in order
};
// Beside each position's mass fraction: its mole fraction and partial pressure.
inline constexpr std::span<const position_result> composition_results = std::span(position_results).first(2);
// At the end of the block, one record per position.
inline constexpr const position_result& in_mixture_result = position_results[2];
struct output_layouts {
    record_layout composition;  // per position i: i, m(i), then i and the value of each of `composition_results`
    std::vector<shown_record<mixture_quantity>> mixture;  // the mixture's results, in their order
    record_layout pair;        // per pair i < j: i, j and the value of each of `pair_results`
    record_layout in_mixture;  // per position i: i, D(i,m)
};
extern const output_layouts screen_output;
extern const output_layouts file_output;
inline constexpr std::string_view output_heading = " OUTPUT:";
inline constexpr std::string_view results_written = "The results are written on the file 'MOLARO.OUT'.";  // free-form

// Pauses.
inline constexpr std::string_view hit_enter = " Hit [Enter] to continue.";
inline constexpr std::string_view page_pause = " Hit [Enter] to continue. ";

// Messages of a run, laid out from the model's texts (molaro/gas_mixture_properties.hpp).
extern const record_layout same_species;     // i, j
extern const record_layout missing_species;  // i
extern const std::string mass_fraction_sum;
extern const record_layout cp_not_available;      // k
extern const record_layout species_out_of_range;  // k; ends with its pause prompt
extern const record_layout pair_out_of_range;     // ends with its pause prompt
extern const std::string not_representable;

// The name of the output file.
inline constexpr const char* output_file = "MOLARO.OUT";

}  // namespace molaro::texts
