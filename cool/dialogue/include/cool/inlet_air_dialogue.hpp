// The inlet-air dialogue: the humidity menu and its questions, the refusal
// of entries that give no state of moist air, and the humidity blocks of the
// input summaries and change menus, each method as its row of
// `humidity_methods` has it.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "cool/humidity_methods.hpp"

namespace cool {

// The one-line error the dialogues show for a fault.
std::string_view inlet_air_fault_message(inlet_air_fault fault);

// A new barometric pressure typed at a change menu (read without a status
// check): kept with the inlet air recomputed at it, or refused with its error
// and a pause, so that the message is read before the menu comes back; the
// earlier pressure and inlet air then stay.  Refused are the pressures that
// `judge_pressure` refuses and those at which the entries give no state of
// moist air; a pressure kept that lies outside the atmosphere at any site is
// warned about, with a pause too.
void change_pressure(console::terminal& console, std::string_view prompt, inlet_air& record, float& P_mbar);

// The humidity menu, the method (asked until it is one of the menu) and its
// two values, stored in the record with the derived values at P, a pressure
// that `pressure_acceptable` takes (every dialogue asks its pressure so).
// Values that give no state of moist air are refused with their error and the
// dialogue starts again from its menu; the record keeps its earlier entries
// meanwhile.
void inlet_air_dialogue(console::terminal& console, inlet_air_wording wording, inlet_air& record,
                        float P_mbar);

// The humidity block of the input summary, on the screen or in "COOL.OUT".
void write_humidity_summary(console::record_sink& sink, const inlet_air& record);

// The humidity block of the change menus, below
// "6.  Inlet air temperature and humidity".
void write_humidity_change_menu(console::record_sink& sink, const inlet_air& record);

}  // namespace cool
