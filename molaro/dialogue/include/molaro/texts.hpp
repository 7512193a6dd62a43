// Every text that MOLARO shows or writes, as the layouts of its records.
// A record's first character is its line control and is not displayed.
#pragma once

#include <string_view>

#include "console/layout.hpp"

namespace molaro::texts {

using console::Layout;

// The species menu, ten records.
extern const Layout species_menu;

// Prompts, each with no line end.
inline constexpr std::string_view species_count_prompt = " Number of species (max. 35)? ";
extern const Layout species_prompt;        // position i
extern const Layout mass_fraction_prompt;  // position i
inline constexpr std::string_view temperature_prompt = " Temperature (K)? ";
inline constexpr std::string_view pressure_prompt = " Pressure (Pa)? ";
inline constexpr std::string_view position_prompt = " Which species (number)? ";
inline constexpr std::string_view item_prompt =
    "Enter '0' to run, '-1' to quit, or the item number to be changed. ";  // free-form

// The INPUT block.
inline constexpr std::string_view input_heading = " INPUT:";
extern const Layout species_count_record;  // n
inline constexpr std::string_view species_heading = " 2. Species";
inline constexpr int row_length = 7;       // positions in a row of the block
Layout species_row(int positions);         // per position: i, name
Layout mass_fraction_row(int positions);   // per position: i, mass fraction
inline constexpr std::string_view mass_fraction_heading = " 3. Mass fraction";
extern const Layout temperature_record;    // T
extern const Layout pressure_record;       // P

// The OUTPUT block.
inline constexpr std::string_view output_heading = " OUTPUT:";
extern const Layout composition_record;      // i, m, i, x, i, p
extern const Layout density_record;          // ρ, c
extern const Layout cp_record;               // cp, k
extern const Layout viscosity_record_screen; // µ, ν
extern const Layout viscosity_record_file;   // the same, with the file's label
extern const Layout prandtl_record;          // Pr
extern const Layout binary_diffusion_record; // i, j, D(i,j), i, j, Sc(i,j)
extern const Layout mixture_diffusion_record;  // i, D(i,m)
inline constexpr std::string_view results_written = "The results are written on the file 'MOLARO.OUT'.";  // free-form

// Pauses.
inline constexpr std::string_view hit_enter = " Hit [Enter] to continue.";
inline constexpr std::string_view page_pause = " Hit [Enter] to continue. ";

// Messages of a run.
extern const Layout same_species;         // i, j
extern const Layout missing_species;      // i
inline constexpr std::string_view mass_fraction_sum = " ** Error: Sum of mass fractions are not equal to 1.";
extern const Layout cp_not_available;     // k
extern const Layout species_out_of_range; // k; ends with its pause prompt
extern const Layout pair_out_of_range;    // ends with its pause prompt
inline constexpr std::string_view not_representable =
    " ** Error: The results lie beyond the range of numbers for the given input.";

// The name of the output file.
inline constexpr const char* output_file = "MOLARO.OUT";

}  // namespace molaro::texts
