// Every text that steamair shows, as the layouts of its records.  A record's
// first character is its line control and is not displayed.  The names,
// units and fields of the quantities come from their tables
// (steamair/quantities.hpp).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/layout.hpp"
#include "steamair/quantities.hpp"
#include "steamair/steam_air_properties.hpp"

namespace steamair::texts {

using console::record_layout;

// The question for an input, with no line end: " Temperature (K)? ".
std::string prompt(const input_quantity& input);
inline constexpr std::string_view item_prompt =
    "Enter '0' to run, '-1' to quit, or the item number to be changed. ";  // free-form

// A record and the quantities whose values it shows, in order.
template <class Quantity>
struct shown_record {
    record_layout layout;
    std::span<const Quantity> shown;
};

// The input list: item n (1 … 3) is input n with its value,
// " 2. Temperature                  = 3.0000E+02 K".
inline constexpr std::string_view input_heading = " INPUT:";
extern const std::vector<shown_record<input_quantity>> input_records;

// The result screen: a record with the temperature and the pressure, then the
// results in the order of their table.
inline constexpr std::string_view output_heading = " OUTPUT:";
extern const shown_record<input_quantity> state_record;
extern const std::vector<shown_record<result_quantity>> result_records;
inline constexpr std::string_view results_pause = " Hit [Enter] to continue. ";

// Why a run gave no results; each is one free-form record.  Worded with the
// model, where the library's users read them too.
inline constexpr std::string_view air_out_of_range = messages::air_out_of_range;
inline constexpr std::string_view steam_out_of_range = messages::steam_out_of_range;
inline constexpr std::string_view not_representable = messages::not_representable;

}  // namespace steamair::texts
