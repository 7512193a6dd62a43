// Numbers typed into `cool`: reals, which the program computes with in 32-bit
// floating point, and the numbers of menu entries.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "cool/barometric_pressure.hpp"
#include "cool/tower_library.hpp"

namespace cool {

// A typed value as a float: `as_model_float` (cool/tower_library.hpp), the
// rounding the batch runs and the library calls share.  A magnitude beyond
// the largest float becomes an infinity of its sign (never an undefined
// conversion), which the checks of the dialogues and designs refuse.

// `ask_number` for a real: the prompt again after unreadable input.
float ask_real(console::terminal& console, std::string_view prompt);

// A value entered from a change menu: the prompt, then a read without a status
// check (unreadable input ends the program).
float read_real_unchecked(console::terminal& console, std::string_view prompt);

// The refusal or the warning of a judged pressure (nothing for one within the
// atmosphere).
void write_pressure_message(console::record_sink& sink, typed_pressure verdict, float P_mbar);

// The barometric pressure (mbar) of a first entry, asked until
// `judge_pressure` takes it (each refusal with its message); a pressure
// outside the atmosphere is then taken after its warning.
float ask_pressure(console::terminal& console, std::string_view prompt);

// A typed integer as an entry number; −1, which no menu has, for one outside
// the range of an int.
int entry_number(double typed);

// `ask_number` for an integer, asked until it is from `first` to `last`:
// unreadable input and numbers outside the range bring only the prompt again.
int ask_entry_number(console::terminal& console, std::string_view prompt, int first, int last);

}  // namespace cool
