// Numbers typed into `cool`: reals, which the program computes with in 32-bit
// floating point, and the numbers of menu entries.
#pragma once

#include <string_view>

#include "console/console.hpp"

namespace cool {

// A typed value as a float.  A magnitude beyond the largest float becomes an
// infinity of its sign (never an undefined conversion), which the checks of
// the dialogues and designs refuse.
float to_float(double typed);

// `ask_number` for a real: the prompt again after unreadable input.
float ask_real(console::Console& console, std::string_view prompt);

// A value entered from a change menu: the prompt, then a read without a status
// check (unreadable input ends the program).
float read_real_unchecked(console::Console& console, std::string_view prompt);

// The barometric pressures of the atmosphere at any site where a tower may
// stand, mbar: from some 5500 m above sea level to the shores of the Dead Sea
// (about 1070 mbar).  A pressure outside them is taken, with a warning that
// names the likely slip (a pressure typed in kilopascals or bars, a digit
// mistyped).
inline constexpr float lowest_site_pressure_mbar = 500.0f;
inline constexpr float highest_site_pressure_mbar = 1100.0f;
// Below this pressure water boils below 46 °C, so that the inlet air of any
// tower would be refused as boiling and the dialogue could not go on; a
// pressure this low is a slip (one typed in bars), refused.
inline constexpr float least_pressure_mbar = 100.0f;

// What the dialogues make of a typed barometric pressure.
enum class typed_pressure {
    within_atmosphere,  // taken
    below_atmosphere,   // taken, with a warning
    above_atmosphere,   // taken, with a warning
    not_positive,       // refused: zero, negative or no number
    below_least,        // refused: below `least_pressure_mbar` (a pressure typed in bars)
    beyond_field,       // refused: its field in the summaries and change menus
                        // would show asterisks (a pressure typed in pascals)
};
typed_pressure judge_pressure(float P_mbar);
constexpr bool pressure_taken(typed_pressure verdict) {
    return verdict == typed_pressure::within_atmosphere || verdict == typed_pressure::below_atmosphere ||
           verdict == typed_pressure::above_atmosphere;
}

// A pressure is judged as its field shows it: 499.999 mbar, shown 500.00, is
// within the atmosphere.
//
// The largest pressure that the pressure's field shows, mbar (9999.99 for
// `fixed 7.2`).
float largest_pressure_shown_mbar();

// The refusal or the warning of a judged pressure (nothing for one within the
// atmosphere).
void write_pressure_message(console::RecordSink& sink, typed_pressure verdict, float P_mbar);

// The barometric pressure (mbar) of a first entry, asked until
// `judge_pressure` takes it (each refusal with its message); a pressure
// outside the atmosphere is then taken after its warning.
float ask_pressure(console::Console& console, std::string_view prompt);

// A typed integer as an entry number; −1, which no menu has, for one outside
// the range of an int.
int entry_number(double typed);

// `ask_number` for an integer, asked until it is from `first` to `last`:
// unreadable input and numbers outside the range bring only the prompt again.
int ask_entry_number(console::Console& console, std::string_view prompt, int first, int last);

}  // namespace cool
