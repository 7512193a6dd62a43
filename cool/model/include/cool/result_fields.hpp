// The results of the three designs as fields, each table in the order of the
// result lines: symbol, machine name, unit and member of each result, and its
// line (label, layout, unit text), the same on the screen and in "COOL.OUT".
// The screens and the file write these lines, a result whose value does not
// fit its field is refused by them, the figures title their runs by them,
// and a batch or a script names its columns by them.
//
// A new result line is a member of the result and a row here.
#pragma once

#include "cool/crossflow_rating.hpp"
#include "cool/mechanical_draft.hpp"
#include "cool/natural_draft.hpp"
#include "fields/fields.hpp"

namespace cool {

// One result block of the natural draft: an evaluation, with the water flow
// of its case, which the block shows among its results.
struct natural_block : natural_evaluation {
    float mL_kg_s = 0;
};

using mechanical_field = fields::quantity<mechanical_result, float>;
using natural_field = fields::quantity<natural_block, float>;
using crossflow_field = fields::quantity<crossflow_result, float>;

namespace result_lines {

inline constexpr fields::number_layout NTU = fields::fixed(10, 5);
inline constexpr fields::number_layout height = fields::fixed(10, 3);
inline constexpr fields::number_layout pressure_drop = fields::exponent(10, 4);
inline constexpr fields::number_layout temperature = fields::fixed(10, 2);
inline constexpr fields::number_layout mass_fraction = fields::fixed(10, 6);

inline constexpr bool unsaturated(const mechanical_result& r) { return r.unsaturated; }

}  // namespace result_lines

// Mechanical draft.  The outlet RH only for outlet air that is not saturated;
// the lines of the other results come first, on the screen and in the file.
inline constexpr mechanical_field mechanical_result_fields[] = {
    {"NTU", "NTU", "", &mechanical_result::NTU, nullptr,
     {"           Number of transfer units, NTU     : ", result_lines::NTU}},
    {"H", "Hp_m", "m", &mechanical_result::H_m, nullptr,
     {"           Height of packing, H              : ", result_lines::height, " [m]"}},
    {"dP,packing", "dP_packing_Pa", "Pa", &mechanical_result::dP_packing_Pa, nullptr,
     {"           Pressure drop through packing     : ", result_lines::pressure_drop, " [Pa]"}},
    {"dP,fan", "dP_fan_Pa", "Pa", &mechanical_result::dP_fan_Pa, nullptr,
     {"           Fan exit and miscellaneous losses : ", result_lines::pressure_drop, " [Pa]"}},
    {"TG,out", "TG_out_C", "°C", &mechanical_result::TG_out_C, nullptr,
     {"           Air temperature at outlet, TG,out : ", result_lines::temperature, " [°C]"}},
    {"m1,out", "m1_out", "", &mechanical_result::m1_out, nullptr,
     {"           m1,out                            : ", result_lines::mass_fraction}},
    {"R.H,out", "RH_out_pct", "%", &mechanical_result::RH_out_pct, result_lines::unsaturated,
     {"           R.H,out                           : ", fields::fixed(10, 2), " [%]"}},
};

// Natural draft: one block of an evaluation, its lines without empty lines
// between them.
inline constexpr natural_field natural_result_fields[] = {
    {"NTU", "NTU", "", &natural_block::NTU, nullptr,
     {"           Number of transfer units, NTU        : ", result_lines::NTU}},
    {"Hp", "Hp_m", "m", &natural_block::Hp_m, nullptr,
     {"           Height of packing, H                  : ", result_lines::height, " [m]"}},
    {"m°L/m°G", "R", "", &natural_block::R, nullptr,
     {"           ( m°L / m°G )                         : ", fields::fixed(10, 6)}},
    {"dP,packing", "dP_packing_Pa", "Pa", &natural_block::dP_packing_Pa, nullptr,
     {"           Pressure drop through packing         : ", result_lines::pressure_drop, " [Pa]"}},
    {"dP,tower", "dP_tower_Pa", "Pa", &natural_block::dP_tower_Pa, nullptr,
     {"           Pressure drop through tower           : ", result_lines::pressure_drop, " [Pa]"}},
    {"dP,spray", "dP_spray_Pa", "Pa", &natural_block::dP_spray_Pa, nullptr,
     {"           Pressure drop through spray           : ", result_lines::pressure_drop, " [Pa]"}},
    {"dP,mist", "dP_mist_Pa", "Pa", &natural_block::dP_mist_Pa, nullptr,
     {"           Pressure drop through mist eliminator : ", result_lines::pressure_drop, " [Pa]"}},
    {"dP,supports", "dP_supports_Pa", "Pa", &natural_block::dP_supports_Pa, nullptr,
     {"           Pressure drop through supports, pipes : ", result_lines::pressure_drop, " [Pa]"}},
    {"dP,buoyancy", "dP_buoyancy_Pa", "Pa", &natural_block::dP_buoyancy_Pa, nullptr,
     {"           Bouyancy pressure differential        : ", result_lines::pressure_drop, " [Pa]"}},
    {"m°L", "mL_kg_s", "kg/s", &natural_block::mL_kg_s, nullptr,
     {"           Water flow rate, m°L                  : ", fields::exponent(10, 4), " [kg/s] "}},
    {"m°G", "mG_kg_s", "kg/s", &natural_block::mG_kg_s, nullptr,
     {"           Air flow rate  , m°G                  : ", fields::exponent(10, 4), " [kg/s] "}},
    {"TG,out", "TG_out_C", "°C", &natural_block::TG_out_C, nullptr,
     {"           Air temperature at outlet, TG,out     : ", result_lines::temperature, " [°C]"}},
    {"m1,out", "m1_out", "", &natural_block::m1_out, nullptr,
     {"           m1,out                                : ", result_lines::mass_fraction}},
};

// Cross-flow rating.
inline constexpr crossflow_field crossflow_result_fields[] = {
    {"NTU", "NTU", "", &crossflow_result::NTU, nullptr,
     {"           Number of transfer units, NTU     : ", result_lines::NTU}},
    {"dP,packing", "dP_packing_Pa", "Pa", &crossflow_result::dP_packing_Pa, nullptr,
     {"           Pressure drop through packing     : ", result_lines::pressure_drop, " [Pa]"}},
    {"dP,fan", "dP_fan_Pa", "Pa", &crossflow_result::dP_fan_Pa, nullptr,
     {"           Fan exit and miscellaneous losses : ", result_lines::pressure_drop, " [Pa]"}},
    {"TL,avg", "TL_avg_C", "°C", &crossflow_result::TL_avg_C, nullptr,
     {"           Water temperature at outlet, TL,avg : ", result_lines::temperature, " [°C]"}},
    {"TG,avg", "TG_avg_C", "°C", &crossflow_result::TG_avg_C, nullptr,
     {"           Air temperature at outlet, TG,avg   : ", result_lines::temperature, " [°C]"}},
    {"m1,out", "m1_out", "", &crossflow_result::m1_out, nullptr,
     {"           m1,out                            : ", result_lines::mass_fraction}},
};

}  // namespace cool
