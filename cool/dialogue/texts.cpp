/*
 * Holds the wording and number fields of the change menus, the pressure messages and the limit
 * errors as constant record layouts. A layout contains no values: the writer passes them in the
 * order in which the fields appear, so moving a field means changing its callers too. The pressure
 * texts share one field definition, and the limit errors take their words from the model's
 * messages, which keeps screen and model in step. The first character of a record is line control.
 */
#include "cool/texts.hpp"

namespace cool::texts {

using console::blanks;
using console::field;
using console::fixed;
using console::integer;
using console::new_line;
using console::text;

// clang-format off
const record_layout packing_summary_line = record_layout{}
    << blanks(5) << "  *  Packing ( [" << integer(2) << "] " << text(50);

// Takes the air flow first, then the water flow.
const record_layout mechanical_change_flows = record_layout{}
    << "      1.  Flow-rate of air   ;   m°G [kg/s] = " << fixed(10, 3) << new_line
    << "      2.  Flow-rate of water ;   m°L [kg/s] = " << fixed(10, 3);
// Takes H, D, b, Zp and the water flow, in that order. The four dimensions form one bracketed
// item, so the water flow is item 2, as in the mechanical menu.
const record_layout natural_change_dimensions = record_layout{}
    << "      1.  Dimension of packing " << new_line
    << blanks(12) << "  ┌  Height of cooling tower ;    H [m] = " << fixed(7, 3) << new_line
    << blanks(12) << "  │  Base diameter           ;    D [m] = " << fixed(7, 3) << new_line
    << blanks(12) << "  │  Height of air inlet     ;    b [m] = " << fixed(7, 3) << new_line
    << blanks(12) << "  └  Height of spray effect  ;    Zp[m] = " << fixed(7, 3) << new_line
    << "      2.  Flow-rate of water ;   m°L [kg/s] = " << fixed(10, 3);
// Numbered 3 and 4 to continue either counterflow menu above, since both end with item 2.
const record_layout change_water_temperatures = record_layout{}
    << blanks(5) << " 3.  Inlet temperature of water  ; TL,in [°C] = " << fixed(6, 2) << new_line
    << blanks(5) << " 4.  Outlet temperature of water ; TL,out [°C] = " << fixed(6, 2);
// Takes six values: H, W, X, air flow, water flow and inlet temperature. The three dimensions
// count as item 1, so the list ends at 4 and the pressure can follow as item 5.
const record_layout crossflow_change_inputs = record_layout{}
    << "      1.  Dimensions of packing " << new_line
    << blanks(12) << "  ┌  Height of packing ;    H [m] = " << fixed(7, 3) << new_line
    << blanks(12) << "  │  Width of packing  ;    W [m] = " << fixed(7, 3) << new_line
    << blanks(12) << "  └  Depth of packing  ;    X [m] = " << fixed(7, 3) << new_line
    << "      2.  Flow-rate of air   ;  m°G [kg/s] = " << fixed(10, 3) << new_line
    << "      3.  Flow-rate of water ;  m°L [kg/s] = " << fixed(10, 3) << new_line
    << "      4.  Inlet temperature of water  ; TL,in [°C] = " << fixed(6, 2);
// Uses the same field as the pressure errors below, so a pressure looks the same in the menu and
// in a message about it.
const record_layout change_pressure = record_layout{} << "      5.  Barometric pressure [ millibars ]; P = "
                                        << field(input_lines::pressure);
// The parenthesis opened here is closed by the packing name itself, as in " Flat asbestos sheets
// )".
const record_layout change_packing = record_layout{} << "      7.  Packing ( [" << integer(2) << "] " << text(50);
// Three decimals in seven columns leave room for areas up to 999.999.
const record_layout change_area = record_layout{} << "      8.  Cross-sectional area [m²] ; A = " << fixed(7, 3);

// The value passed is the largest pressure the field can show, not the one typed, which would not
// fit.
const record_layout pressure_beyond_field = record_layout{}
    << " ** Error: the barometric pressure cannot exceed " << field(input_lines::pressure) << " millibars.";
// An integer field, so the limit must be passed as an int. Three columns hold at most 999.
const record_layout pressure_below_least = record_layout{}
    << " ** Error: the barometric pressure cannot be below " << console::integer(3) << " millibars.";
// Serves pressures on both sides of the range. The line that names the likely slip is a separate
// text, written after this one.
const record_layout pressure_outside_atmosphere = record_layout{}
    << " ** Warning: P = " << field(input_lines::pressure) << " millibars is outside the atmosphere at any site";
// The limit errors from the model's words.
namespace {
// Short names for the model's error texts. Each supplies the words around two numbers, the limit
// and the value that broke it.
constexpr const messages::limit_error& maximum = messages::maximum_TG_out;
constexpr const messages::limit_error& wet_bulb = messages::below_wet_bulb;
constexpr const messages::limit_error& minimum = messages::minimum_TL_out;
}  // namespace

// First half of the error, with the limit as its only value. The second half, calculated_TG_out,
// takes the temperature that was reached, so the two are written in this order.
const record_layout maximum_TG_out = record_layout{}
    << new_line << new_line << new_line
    << blanks(10) << maximum.first_line << new_line
    << blanks(10) << maximum.before_limit << fixed(6, 2) << maximum.after_limit << new_line;
const record_layout calculated_TG_out = record_layout{}
    << blanks(15) << maximum.before_value << fixed(6, 2) << maximum.after_value
    << new_line << new_line << new_line << new_line << new_line;
// First half again, with the limit. input_TL_out completes it with the outlet temperature that was
// entered.
const record_layout below_wet_bulb = record_layout{}
    << new_line << new_line << new_line
    << blanks(10) << wet_bulb.first_line << new_line
    << blanks(10) << wet_bulb.before_limit << fixed(6, 2) << wet_bulb.after_limit << new_line;
const record_layout input_TL_out = record_layout{}
    << blanks(15) << wet_bulb.before_value << fixed(6, 2) << wet_bulb.after_value
    << new_line << new_line << new_line << new_line << new_line;
// Carries its own "** Error **" heading, which the two limit errors above do not have.
// natural_input_TL_out completes it with the entered value.
const record_layout minimum_TL_out = record_layout{}
    << new_line << new_line << new_line << new_line << new_line << new_line
    << "     ** Error **  " << new_line << new_line << new_line << new_line
    << blanks(10) << minimum.first_line << new_line
    << blanks(10) << minimum.before_limit << fixed(6, 2) << minimum.after_limit << new_line;
const record_layout natural_input_TL_out = record_layout{}
    << blanks(15) << minimum.before_value << fixed(6, 2) << minimum.after_value
    << new_line << new_line << new_line << new_line << new_line << new_line << new_line;
// clang-format on

}  // namespace cool::texts
