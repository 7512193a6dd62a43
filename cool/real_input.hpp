// Reals typed into `cool`, which computes in 32-bit floating point.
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

// The barometric pressure (mbar) of a first entry, asked until the humidity of
// the inlet air can be computed at it.
float ask_pressure(console::Console& console, std::string_view prompt);

}  // namespace cool
