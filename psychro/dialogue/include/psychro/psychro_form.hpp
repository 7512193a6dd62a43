// The calculator's full-screen form: a box of line-drawing characters with the
// seven numbered fields, drawn with ANSI escape sequences, the values in
// reverse video at fixed rows and columns, and the prompts of row 24.
//
// The rows of the form go out as records (the first character of a record is
// its line control, a blank); the writes that place themselves with the
// cursor (values, option label, prompts, messages) and the bell go out as
// they are and leave the cursor where they end.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "psychro/psychro_recompute.hpp"
#include "psychro/quantities.hpp"

namespace psychro {

// The fields of the form, numbered as their keys (psychro/quantities.hpp).
inline constexpr int field_count = key_count;

// The value that field 1 … 7 shows and takes (P, Tdry, Twet, Tdew, RH, m1, w),
// and the quantity that a new value there changes.
double& field_of(shown_state& shown, int field);
changed_quantity field_quantity(int field);

// Once at start: the cursor home.
void write_start(console::terminal& console);

// Clears the screen and draws rows 2 to 18 with the state's values and the
// unit's texts, then the option label, the eleven values in reverse video and
// the command line, where the cursor waits (row 24, column 73).  A refusal,
// when given, is shown on row 21 with the previous state.
void draw_form(console::terminal& console, const shown_state& shown, form_option option, temperature_unit unit,
               const std::optional<refusal_reason>& refusal = {});

// The eleven values in reverse video at their places.
void write_values(console::terminal& console, const shown_state& shown);

// Row 24: the keys of the main prompt; the cursor stays at its end.
void write_command_line(console::terminal& console);

// Row 24: the choices after "C".
void write_option_prompt(console::terminal& console);

// Row 24: the prompt for a new value of field 1 … 7.
void write_value_prompt(console::terminal& console, int field, temperature_unit unit);

// A value just read, in reverse video at the value place of its field.
void echo_value(console::terminal& console, int field, double value);

// Written before every recomputation; shown on row 21 from column 31.
void write_wait_notice(console::terminal& console);

void write_bell(console::terminal& console);

// The message that tells why a value or state was not taken.
std::string_view refusal_message(refusal_reason refusal);

}  // namespace psychro
