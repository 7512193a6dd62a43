// cool's designs and ratings as plain calls of numbers, for programs that
// use the model as a library (a batch of cases, the Python module): the
// numbers the dialogue shows for the same inputs, bit for bit, with the
// outcome it ends in and the message its screen shows.
//
//     using namespace cool;
//     const mechanical_tower t = tower::mechanical_draft(1013.0f, 40.0f, 30.0f, 25.0f, given::Twb_C(20.0f),
//                                                          10.0f, 20.0f, 20.0f, 5);
//     if (t.ok()) std::printf("%.3f m\n", double(t.values.Hp_m));   // 0.300 m
//     else std::puts(t.message().c_str());
//
// The calls, in cool::tower and named as the Python functions
// (heatmass.cooling_tower.<name>):
//   mechanical_draft     the packing height of a fan tower for the cooling
//   natural_draft        the air flow and packing height of a natural-draft
//                        tower for the cooling
//   crossflow_rating     the outlet temperatures of a cross-flow tower
//   mechanical_rating    a fan tower of this packing height: what cold water?
//   mechanical_air_flow  a fan tower of this packing height: what air flow?
//   performance_curves   the ratings of a fan tower against the inlet wet
//                        bulb at 90, 100 and 110 % of its water flow
//   natural_rating       a natural-draft tower of this packing height: what
//                        cold water?
// Arguments: the pressure first (P_mbar), then the temperatures (°C; the
// inlet air as its dry bulb TG_in_C and one of the four humidity quantities,
// `given::Twb_C(20.0f)`, `Tdew_C`, `RH_in_pct`, `m1_in`), then the rest (the
// dimensions in m, the flows in kg/s, the packing height), and last the
// packing's number in its design's list (film 1 … 12 for the counterflow
// towers, splash 1 … 8 for the cross-flow tower).  Floats throughout, as cool
// computes; `as_model_float` and `packing_number` turn the doubles of a
// caller (a CSV cell, a NumPy array) into them as the dialogue does.
//
// Each returns the outcome (`tower_outcome`, with `outcome_name`, the batch
// status, and `outcome_message`), a warning that the screen shows after
// results that stand (`tower_warning`), the values under their machine names
// (`<x>_values`, NaN where a value does not apply; when the outcome is not ok
// only the limits a search reached have a value, with minimum_TL_out also the
// TL_out_C the natural draft reaches), the tables of the values'
// columns (`<x>_columns`, {name, member}), and what the figures draw: the
// Merkel points and the operating line of a counterflow tower, the water
// temperatures of a cross-flow field.  `message()` of a result is the text
// of its screen, numbers included.
//
// Before a design, the values are checked as the dialogue checks them: the
// packing number within its list (bad_input), the pressure and the inlet air
// that can exist (refused, with the dialogue's message); NaN anywhere is
// bad_input.  A result that its screen field cannot show (a packing height of
// a million metres in `fixed 10.3`) is no result, as in the dialogue.
//
// Derived values, which the screens do not show:
//   Q_kW            heat given off by the water, mL (hL,in − hL,out), the
//                   water enthalpies of the model (the cross-flow tower: the
//                   mean enthalpy of its bottom row)
//   range_K         TL,in − TL,out (cross-flow: TL,in − TL,avg)
//   approach_K      TL,out − Twb, the wet bulb as the model sees it: the
//                   temperature of saturated air of the inlet air's enthalpy,
//                   below which no counterflow tower cools (a typed Twb_C,
//                   taken by the psychrometer relation, may differ by some
//                   hundredths)
//   LG              mL / mG, as the operating line takes it: mG is the flow
//                   of moist air, and the enthalpies are per kg of moist air
//   LG_dry          mL / (mG (1 − m1,in)), per kg of dry air
//   evaporation_kg_s  the water the air takes up, mG (1 − m1,in)
//                   (m1,out / (1 − m1,out) − m1,in / (1 − m1,in)): the dry air
//                   times the rise of its humidity ratio (the model's balance
//                   itself keeps mL and mG constant)
//
// Plain functions of their arguments: no state survives a call, so any
// number of threads may call them at once and get the same results.
//
// A binding over arrays (python/src/rows.hpp) is a loop of one call per row:
// the row's doubles through `as_model_float` (and `packing_number` for the
// packing), the humidity quantity chosen once for the whole call and given as
// `humidity{method, value}`; the values written with `write_columns(out,
// r.values, <x>_columns)` (NaN where none) and the code
// `static_cast<std::uint8_t>(r.outcome)`, the outcome table from
// `outcome_name` and `outcome_message` over `tower_outcome_count` codes (the
// warning, when wanted, as a second code of `tower_warning_count`).  A
// performance call gives several results for one row of input: its binding
// writes each as a row of its own, with the index of the row it came from.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "cool/counterflow.hpp"
#include "cool/crossflow_rating.hpp"
#include "cool/inlet_air.hpp"

namespace cool {

// ---------------------------------------------------------------------------
// The humidity of the inlet air: one of the four quantities the humidity
// menu offers, by its machine name.

struct humidity {
    humidity_from method;
    float value;
};
namespace given {
constexpr humidity Twb_C(float T_C) { return {humidity_from::wet_bulb, T_C}; }
constexpr humidity Tdew_C(float T_C) { return {humidity_from::dew_point, T_C}; }
constexpr humidity RH_in_pct(float RH_pct) { return {humidity_from::relative_humidity, RH_pct}; }
constexpr humidity m1_in(float m1) { return {humidity_from::mass_fraction, m1}; }
}  // namespace given

// A caller's double as the model takes it: rounded to float, a magnitude
// beyond the largest float an infinity of its sign (as a typed value).
float as_model_float(double value);
// A caller's double as a packing number: the number when it is a whole
// number of an int, else 0, which no list has.
int packing_number(double value);

// ---------------------------------------------------------------------------
// Outcomes.  Several share a name, the status of a batch row ("refused",
// "bad_input", "non_positive_input", ...); each has its own message.

enum class tower_outcome : std::uint8_t {
    ok,
    // Not taken at all ("bad_input").
    not_a_number,          // an argument is NaN
    packing_out_of_range,  // the packing number is none of its list's
    // The dialogue's refusals of the pressure and the inlet air ("refused"),
    // in the order of inlet_air_fault.
    pressure_not_positive,
    temperature_at_boiling,
    no_moist_air_state,
    wet_bulb_above_dry_bulb,
    dew_point_above_dry_bulb,
    relative_humidity_above_100,
    mass_fraction_above_saturation,
    // The error screens of the designs and the rating.
    flows_not_positive,     // "non_positive_input": the mechanical draft
    tower_not_positive,     // "non_positive_input": the natural draft
    packing_not_positive,   // "non_positive_input": the cross-flow rating
    no_cooling,             // TL,out not below TL,in
    below_wet_bulb,         // TL,out below the inlet air's wet bulb
    air_flow_too_small,     // the air saturates in the packing
    outlet_air_too_hot,     // TG,out above TL,in
    no_result,              // no finite result, or none that its field can show
    minimum_TL_out,         // the natural draft reaches no colder water than TL_out_min_C
    no_outlet_temperature,  // no outlet temperature balances the draft
    no_ratio,               // no flow ratio keeps the air below saturation
    // The questions of a tower that exists.
    rating_not_positive,        // "non_positive_input": a flow, the area or the packing height
    natural_rating_not_positive,  // "non_positive_input": a dimension, the water flow or the packing height
    no_cooling_possible,        // "no_cooling": the inlet air as warm as the water
    height_unreachable,         // no design reaches the height: Hp_max_m, TL_out_min_C
    air_flow_height_unreachable,  // "height_unreachable": Hp_max_m, mG_min_kg_s
    no_air_flow,                // no air flow of the searched range gives the height
    no_wet_bulbs,               // "bad_input": performance curves of no wet bulb
};
inline constexpr int tower_outcome_count = 28;

// The machine name ("ok", "refused", "below_wet_bulb", ...) and the message
// without its numbers (empty for ok; a number stands as its symbol).
std::string_view outcome_name(tower_outcome outcome);
std::string_view outcome_message(tower_outcome outcome);

// What the screen says after results that stand.
enum class tower_warning : std::uint8_t {
    none,
    outlet_not_saturated,        // mechanical draft: TG,out = TG,in, with RH_out_pct
    pressure_drop_out_of_range,  // the packing's pressure drop not above zero
    outlet_colder_than_inlet,    // natural draft: "Calculation invalid. Check your input !"
};
inline constexpr int tower_warning_count = 4;
std::string_view warning_name(tower_warning warning);
std::string_view warning_message(tower_warning warning);

// The outcome, the warning and the numbers of the message of one result.
struct tower_report {
    tower_outcome outcome = tower_outcome::ok;
    tower_warning warning = tower_warning::none;
    std::array<float, 3> shown{};  // the numbers the message names, in its order
    bool ok() const { return outcome == tower_outcome::ok; }
    // The message as the screen shows it, numbers included, as one line; for
    // ok the warning's, or empty.
    std::string message() const;
};

inline constexpr float no_value = std::numeric_limits<float>::quiet_NaN();

// ---------------------------------------------------------------------------
// The values, by machine name.

// Counterflow with mechanical draft: the design, and the rating and the air
// flow of a given packing height.
struct mechanical_values {
    // The inlet air.
    float m1_in = no_value, x1_in = no_value, RH_in_pct = no_value, pv_in_mbar = no_value;
    // The screen's results (RH_out_pct only for outlet air that is not saturated).
    float NTU = no_value, Hp_m = no_value, dP_packing_Pa = no_value, dP_fan_Pa = no_value;
    float TG_out_C = no_value, m1_out = no_value, RH_out_pct = no_value;
    // The outlet water (a rating's result) and the air flow (an air flow's).
    float TL_out_C = no_value, mG_kg_s = no_value;
    // Derived.
    float Q_kW = no_value, range_K = no_value, approach_K = no_value, LG = no_value, LG_dry = no_value;
    float evaporation_kg_s = no_value;
    // The limits of a height out of reach.
    float Hp_max_m = no_value, TL_out_min_C = no_value, mG_min_kg_s = no_value;
};

// Counterflow with natural draft: the balance of the draft at the required
// outlet water (the design's last result block), or at the outlet water of a
// given packing height.
struct natural_values {
    float m1_in = no_value, x1_in = no_value, RH_in_pct = no_value, pv_in_mbar = no_value;
    float NTU = no_value, Hp_m = no_value, R = no_value;
    float dP_packing_Pa = no_value, dP_tower_Pa = no_value, dP_spray_Pa = no_value, dP_mist_Pa = no_value;
    float dP_supports_Pa = no_value, dP_buoyancy_Pa = no_value;
    float mL_kg_s = no_value, mG_kg_s = no_value, TG_out_C = no_value, m1_out = no_value;
    float TL_out_C = no_value;  // the outlet water the tower reaches (also with minimum_TL_out)
    float Q_kW = no_value, range_K = no_value, approach_K = no_value, LG = no_value, LG_dry = no_value;
    float evaporation_kg_s = no_value;
    // minimum_TL_out: the coldest water found; height_unreachable: both.
    float Hp_max_m = no_value, TL_out_min_C = no_value;
};

// Cross-flow rating.
struct crossflow_values {
    float m1_in = no_value, x1_in = no_value, RH_in_pct = no_value, pv_in_mbar = no_value;
    float NTU = no_value, dP_packing_Pa = no_value, dP_fan_Pa = no_value;
    float TL_avg_C = no_value, TG_avg_C = no_value, m1_out = no_value;
    float Q_kW = no_value, range_K = no_value, approach_K = no_value, LG = no_value, LG_dry = no_value;
    float evaporation_kg_s = no_value;
};

// One point of the performance curves: its water flow and inlet air, and the
// rating there (the inlet air's values are the point's).
struct performance_values : mechanical_values {
    float flow_pct = no_value;  // water flow, % of the design's
    float mL_kg_s = no_value;   // that flow
    float Twb_C = no_value;     // the point's inlet wet bulb
    float TG_in_C = no_value;   // its dry bulb: Twb plus the design air's depression
};

template <class Values>
struct tower_column {
    std::string_view name;
    float Values::*member;
};

// The columns of each kind of values, in the order of their members: what a
// batch row or a Python result gives, by the same names.
inline constexpr tower_column<mechanical_values> mechanical_columns[] = {
    {"m1_in", &mechanical_values::m1_in},
    {"x1_in", &mechanical_values::x1_in},
    {"RH_in_pct", &mechanical_values::RH_in_pct},
    {"pv_in_mbar", &mechanical_values::pv_in_mbar},
    {"NTU", &mechanical_values::NTU},
    {"Hp_m", &mechanical_values::Hp_m},
    {"dP_packing_Pa", &mechanical_values::dP_packing_Pa},
    {"dP_fan_Pa", &mechanical_values::dP_fan_Pa},
    {"TG_out_C", &mechanical_values::TG_out_C},
    {"m1_out", &mechanical_values::m1_out},
    {"RH_out_pct", &mechanical_values::RH_out_pct},
    {"TL_out_C", &mechanical_values::TL_out_C},
    {"mG_kg_s", &mechanical_values::mG_kg_s},
    {"Q_kW", &mechanical_values::Q_kW},
    {"range_K", &mechanical_values::range_K},
    {"approach_K", &mechanical_values::approach_K},
    {"LG", &mechanical_values::LG},
    {"LG_dry", &mechanical_values::LG_dry},
    {"evaporation_kg_s", &mechanical_values::evaporation_kg_s},
    {"Hp_max_m", &mechanical_values::Hp_max_m},
    {"TL_out_min_C", &mechanical_values::TL_out_min_C},
    {"mG_min_kg_s", &mechanical_values::mG_min_kg_s},
};

inline constexpr tower_column<natural_values> natural_columns[] = {
    {"m1_in", &natural_values::m1_in},
    {"x1_in", &natural_values::x1_in},
    {"RH_in_pct", &natural_values::RH_in_pct},
    {"pv_in_mbar", &natural_values::pv_in_mbar},
    {"NTU", &natural_values::NTU},
    {"Hp_m", &natural_values::Hp_m},
    {"R", &natural_values::R},
    {"dP_packing_Pa", &natural_values::dP_packing_Pa},
    {"dP_tower_Pa", &natural_values::dP_tower_Pa},
    {"dP_spray_Pa", &natural_values::dP_spray_Pa},
    {"dP_mist_Pa", &natural_values::dP_mist_Pa},
    {"dP_supports_Pa", &natural_values::dP_supports_Pa},
    {"dP_buoyancy_Pa", &natural_values::dP_buoyancy_Pa},
    {"mL_kg_s", &natural_values::mL_kg_s},
    {"mG_kg_s", &natural_values::mG_kg_s},
    {"TG_out_C", &natural_values::TG_out_C},
    {"m1_out", &natural_values::m1_out},
    {"TL_out_C", &natural_values::TL_out_C},
    {"Q_kW", &natural_values::Q_kW},
    {"range_K", &natural_values::range_K},
    {"approach_K", &natural_values::approach_K},
    {"LG", &natural_values::LG},
    {"LG_dry", &natural_values::LG_dry},
    {"evaporation_kg_s", &natural_values::evaporation_kg_s},
    {"Hp_max_m", &natural_values::Hp_max_m},
    {"TL_out_min_C", &natural_values::TL_out_min_C},
};

inline constexpr tower_column<crossflow_values> crossflow_columns[] = {
    {"m1_in", &crossflow_values::m1_in},
    {"x1_in", &crossflow_values::x1_in},
    {"RH_in_pct", &crossflow_values::RH_in_pct},
    {"pv_in_mbar", &crossflow_values::pv_in_mbar},
    {"NTU", &crossflow_values::NTU},
    {"dP_packing_Pa", &crossflow_values::dP_packing_Pa},
    {"dP_fan_Pa", &crossflow_values::dP_fan_Pa},
    {"TL_avg_C", &crossflow_values::TL_avg_C},
    {"TG_avg_C", &crossflow_values::TG_avg_C},
    {"m1_out", &crossflow_values::m1_out},
    {"Q_kW", &crossflow_values::Q_kW},
    {"range_K", &crossflow_values::range_K},
    {"approach_K", &crossflow_values::approach_K},
    {"LG", &crossflow_values::LG},
    {"LG_dry", &crossflow_values::LG_dry},
    {"evaporation_kg_s", &crossflow_values::evaporation_kg_s},
};

// The point first, then the rating's values.
inline constexpr tower_column<performance_values> performance_columns[] = {
    {"flow_pct", &performance_values::flow_pct},
    {"mL_kg_s", &performance_values::mL_kg_s},
    {"Twb_C", &performance_values::Twb_C},
    {"TG_in_C", &performance_values::TG_in_C},
    {"m1_in", &performance_values::m1_in},
    {"x1_in", &performance_values::x1_in},
    {"RH_in_pct", &performance_values::RH_in_pct},
    {"pv_in_mbar", &performance_values::pv_in_mbar},
    {"NTU", &performance_values::NTU},
    {"Hp_m", &performance_values::Hp_m},
    {"dP_packing_Pa", &performance_values::dP_packing_Pa},
    {"dP_fan_Pa", &performance_values::dP_fan_Pa},
    {"TG_out_C", &performance_values::TG_out_C},
    {"m1_out", &performance_values::m1_out},
    {"RH_out_pct", &performance_values::RH_out_pct},
    {"TL_out_C", &performance_values::TL_out_C},
    {"mG_kg_s", &performance_values::mG_kg_s},
    {"Q_kW", &performance_values::Q_kW},
    {"range_K", &performance_values::range_K},
    {"approach_K", &performance_values::approach_K},
    {"LG", &performance_values::LG},
    {"LG_dry", &performance_values::LG_dry},
    {"evaporation_kg_s", &performance_values::evaporation_kg_s},
    {"Hp_max_m", &performance_values::Hp_max_m},
    {"TL_out_min_C", &performance_values::TL_out_min_C},
    {"mG_min_kg_s", &performance_values::mG_min_kg_s},
};

// ---------------------------------------------------------------------------
// The results.

// What the counterflow figures draw: the 15 points of Merkel's integral and
// the air's operating line (`drawn` false where the design did not get so far).
struct merkel_curve {
    operating_line line{};
    std::array<merkel_point, merkel_points> points{};
    bool drawn = false;
};

struct mechanical_tower : tower_report {
    mechanical_values values{};
    merkel_curve merkel{};
};

struct natural_tower : tower_report {
    natural_values values{};
    merkel_curve merkel{};
};

struct crossflow_tower : tower_report {
    crossflow_values values{};
    // The water temperatures in the packing, °C, [j][i] as crossflow_result
    // has them, and the air leaving the outlet face (all zero unless ok).
    crossflow_grid water_temperature_C{};
    std::array<float, crossflow_cells> outlet_air_temperature_C{};
};

struct performance_point_result : tower_report {
    performance_values values{};
};

namespace tower {

mechanical_tower mechanical_draft(float P_mbar, float TL_in_C, float TL_out_C, float TG_in_C, humidity air,
                                  float A_m2, float mL_kg_s, float mG_kg_s, int packing);

// The outlet water TL_out_C of the packing height Hp_m.
mechanical_tower mechanical_rating(float P_mbar, float TL_in_C, float TG_in_C, humidity air, float A_m2,
                                   float mL_kg_s, float mG_kg_s, float Hp_m, int packing);

// The air flow mG_kg_s at which the packing height Hp_m gives TL_out_C.
mechanical_tower mechanical_air_flow(float P_mbar, float TL_in_C, float TL_out_C, float TG_in_C, humidity air,
                                     float A_m2, float mL_kg_s, float Hp_m, int packing);

// The ratings of the tower (A, mG, Hp) for inlet wet bulbs from Twb_from_C to
// Twb_to_C in steps of Twb_step_K at 90, 100 and 110 % of mL, flow by flow,
// the dry bulb keeping the depression of the inlet air given.  One result per
// point; a single result, not ok, when the inputs give no curve (a step not
// above zero or a range that runs backwards: bad_input; or the outcome of the
// checks above).
std::vector<performance_point_result> performance_curves(float P_mbar, float TL_in_C, float TG_in_C,
                                                         humidity air, float Twb_from_C, float Twb_to_C,
                                                         float Twb_step_K, float A_m2, float mL_kg_s,
                                                         float mG_kg_s, float Hp_m, int packing);

natural_tower natural_draft(float P_mbar, float TL_in_C, float TL_out_C, float TG_in_C, humidity air, float H_m,
                            float D_m, float b_m, float Zp_m, float mL_kg_s, int packing);

// The outlet water TL_out_C at which the tower balances its draft with the
// packing height Hp_m.
natural_tower natural_rating(float P_mbar, float TL_in_C, float TG_in_C, humidity air, float H_m, float D_m,
                             float b_m, float Zp_m, float mL_kg_s, float Hp_m, int packing);

crossflow_tower crossflow_rating(float P_mbar, float TL_in_C, float TG_in_C, humidity air, float H_m, float W_m,
                                 float X_m, float mG_kg_s, float mL_kg_s, int packing);

}  // namespace tower

}  // namespace cool
