#include "cool/texts.hpp"

namespace cool::texts {

using console::blanks;
using console::field;
using console::fixed;
using console::integer;
using console::new_line;
using console::text;

// clang-format off
const Layout packing_summary_line = Layout{} << blanks(5) << "  *  Packing ( [" << integer(2) << "] " << text(50);

const Layout mechanical_change_flows = Layout{}
    << "      1.  Flow-rate of air   ;   m°G [kg/s] = " << fixed(10, 3) << new_line
    << "      2.  Flow-rate of water ;   m°L [kg/s] = " << fixed(10, 3);
const Layout natural_change_dimensions = Layout{}
    << "      1.  Dimension of packing " << new_line
    << blanks(12) << "  ┌  Height of cooling tower ;    H [m] = " << fixed(7, 3) << new_line
    << blanks(12) << "  │  Base diameter           ;    D [m] = " << fixed(7, 3) << new_line
    << blanks(12) << "  │  Height of air inlet     ;    b [m] = " << fixed(7, 3) << new_line
    << blanks(12) << "  └  Height of spray effect  ;    Zp[m] = " << fixed(7, 3) << new_line
    << "      2.  Flow-rate of water ;   m°L [kg/s] = " << fixed(10, 3);
const Layout change_water_temperatures = Layout{}
    << blanks(5) << " 3.  Inlet temperature of water  ; TL,in [°C] = " << fixed(6, 2) << new_line
    << blanks(5) << " 4.  Outlet temperature of water ; TL,out [°C] = " << fixed(6, 2);
const Layout crossflow_change_inputs = Layout{}
    << "      1.  Dimensions of packing " << new_line
    << blanks(12) << "  ┌  Height of packing ;    H [m] = " << fixed(7, 3) << new_line
    << blanks(12) << "  │  Width of packing  ;    W [m] = " << fixed(7, 3) << new_line
    << blanks(12) << "  └  Depth of packing  ;    X [m] = " << fixed(7, 3) << new_line
    << "      2.  Flow-rate of air   ;  m°G [kg/s] = " << fixed(10, 3) << new_line
    << "      3.  Flow-rate of water ;  m°L [kg/s] = " << fixed(10, 3) << new_line
    << "      4.  Inlet temperature of water  ; TL,in [°C] = " << fixed(6, 2);
const Layout change_pressure = Layout{} << "      5.  Barometric pressure [ millibars ]; P = "
                                        << field(input_lines::pressure);
const Layout change_packing = Layout{} << "      7.  Packing ( [" << integer(2) << "] " << text(50);
const Layout change_area = Layout{} << "      8.  Cross-sectional area [m²] ; A = " << fixed(7, 3);

const Layout pressure_beyond_field = Layout{}
    << " ** Error: the barometric pressure cannot exceed " << field(input_lines::pressure) << " millibars.";
const Layout pressure_below_least = Layout{}
    << " ** Error: the barometric pressure cannot be below " << console::integer(3) << " millibars.";
const Layout pressure_outside_atmosphere = Layout{}
    << " ** Warning: P = " << field(input_lines::pressure) << " millibars is outside the atmosphere at any site";
// The limit errors from the model's words.
namespace {
constexpr const messages::limit_error& maximum = messages::maximum_TG_out;
constexpr const messages::limit_error& wet_bulb = messages::below_wet_bulb;
constexpr const messages::limit_error& minimum = messages::minimum_TL_out;
}  // namespace

const Layout maximum_TG_out = Layout{}
    << new_line << new_line << new_line
    << blanks(10) << maximum.first_line << new_line
    << blanks(10) << maximum.before_limit << fixed(6, 2) << maximum.after_limit << new_line;
const Layout calculated_TG_out = Layout{}
    << blanks(15) << maximum.before_value << fixed(6, 2) << maximum.after_value
    << new_line << new_line << new_line << new_line << new_line;
const Layout below_wet_bulb = Layout{}
    << new_line << new_line << new_line
    << blanks(10) << wet_bulb.first_line << new_line
    << blanks(10) << wet_bulb.before_limit << fixed(6, 2) << wet_bulb.after_limit << new_line;
const Layout input_TL_out = Layout{}
    << blanks(15) << wet_bulb.before_value << fixed(6, 2) << wet_bulb.after_value
    << new_line << new_line << new_line << new_line << new_line;
const Layout minimum_TL_out = Layout{}
    << new_line << new_line << new_line << new_line << new_line << new_line
    << "     ** Error **  " << new_line << new_line << new_line << new_line
    << blanks(10) << minimum.first_line << new_line
    << blanks(10) << minimum.before_limit << fixed(6, 2) << minimum.after_limit << new_line;
const Layout natural_input_TL_out = Layout{}
    << blanks(15) << minimum.before_value << fixed(6, 2) << minimum.after_value
    << new_line << new_line << new_line << new_line << new_line << new_line << new_line;
// clang-format on

}  // namespace cool::texts
