// The questions an engineer asks of a counterflow tower that exists, the other
// way round from the design: with this packing height, which cold-water
// temperature (a rating)?  With this packing, which air flow gives the
// required cooling?  And the performance curves: the cold-water temperature
// against the inlet wet bulb at 90, 100 and 110 % of the water flow.
//
// Each is a root of the mechanical-draft design: its packing height rises
// monotonically as TL,out falls towards the limit of the tower (the inlet
// air's wet bulb, or the operating line touching the saturation curve), and
// as the air flow falls towards the flow at which the air saturates.  The
// root is bracketed and found with Brent's method (inverse quadratic
// interpolation, secant and bisection steps) to the float resolution of the
// unknown; where a trial has no design the bracket moves by bisection.
//
// All arithmetic in 32 bits; units as in the shared counterflow pieces.
#pragma once

#include <span>
#include <vector>

#include "cool/mechanical_draft.hpp"
#include "cool/natural_draft.hpp"

namespace cool {

enum class off_design_outcome {
    ok,
    non_positive_input,   // a flow, the area, a dimension, the pressure or the packing height is
                          // zero or negative, or a temperature no number
    no_cooling,           // no outlet water temperature below TL,in has a design (the inlet air's
                          // wet bulb at or above TL,in, or the air leaving hotter than the water enters)
    height_unreachable,   // no tower of these flows reaches the height: the limits say how far it gets
    no_air_flow,          // no air flow within the searched range gives the height
};

// What a search spent and where it stopped when the height is out of reach.
struct off_design_limits {
    float Hp_max_m = 0;        // the highest packing height of a design found
    float TL_out_min_C = 0;    // the coldest water of a design found (a rating)
    float mG_min_kg_s = 0;     // the smallest air flow of a design found (an air flow)
};

struct off_design_result {
    off_design_outcome outcome = off_design_outcome::ok;
    float TL_out_C = 0;         // the outlet water temperature (rating) or the required one (air flow)
    float mG_kg_s = 0;          // the air flow (air flow) or the given one (rating)
    mechanical_result design{};  // the design at the root: NTU, Hp, pressure drops, outlet air
    off_design_limits limits{};
    int evaluations = 0;        // mechanical-draft designs evaluated
    bool ok() const { return outcome == off_design_outcome::ok; }
};

// `mechanical_rating`: the outlet water temperature at which the design of
// the case (TL,out ignored) needs the packing height Hp [m].
off_design_result mechanical_rating(const counterflow_case& c, float Hp_m);

// `mechanical_air_flow`: the air flow [kg/s] at which the design of the case
// (mG ignored) needs the packing height Hp [m] for its TL,out; searched from
// a thousandth to a thousand times the water flow.
off_design_result mechanical_air_flow(const counterflow_case& c, float Hp_m);

struct natural_rating_result {
    off_design_outcome outcome = off_design_outcome::ok;
    float TL_out_C = 0;                // the outlet water temperature of the tower
    natural_evaluation solution{};     // the balance of the draft there: R, mG, NTU, Hp, losses, outlet air
    off_design_limits limits{};
    int evaluations = 0;               // natural-draft designs evaluated
    bool ok() const { return outcome == off_design_outcome::ok; }
};

// `natural_rating`: the outlet water temperature at which the tower of the
// case (H, D, b, Zp, its packing and water flow; TL,out ignored) balances
// its draft with the packing height Hp [m].  At each trial outlet
// temperature the air flow is the one at which the draft balances, between
// the design's smallest ratio and the largest of its grid that keeps the air
// below saturation (solved there by Brent's method, to the float resolution
// of the ratio, where the design bisects within its draft tolerance): the
// balance the design finds, also at outlet temperatures where the design's
// own search steps past that largest ratio and finds none.  `evaluations`
// counts the balances.
natural_rating_result natural_rating(const counterflow_case& c, float Hp_m);

// The wet bulb of the inlet air by the psychrometer relation of the inlet-air
// record (the typed one when the humidity is given as a wet bulb), °C: the
// wet bulb at which that relation gives the record's mass fraction.
float inlet_wet_bulb_C(const inlet_air& air, float P_mbar);

// The water flows of the performance curves, % of the design flow.
inline constexpr float performance_flows_pct[] = {90.0f, 100.0f, 110.0f};

struct performance_point {
    float flow_pct = 0;   // water flow, % of the case's mL
    float Twb_C = 0;      // inlet wet bulb
    float TG_in_C = 0;    // inlet dry bulb: Twb plus the case's depression
    float mL_kg_s = 0;    // the water flow rated
    inlet_air air{};      // the inlet air rated, its humidity given by the wet bulb
    off_design_result rating{};
    bool air_valid = true;  // the inlet air is a state of moist air (else no rating)
};

// `performance_curves`: the ratings of the tower (its packing height Hp and
// air flow, the case's water flow scaled) for inlet wet bulbs from Twb,from
// to Twb,to in steps of Twb,step [K], at each water flow, flow by flow.  The
// dry bulb keeps the depression TG,in − Twb of the case's inlet air.  An
// empty list for a step that is not positive or a range that runs backwards.
std::vector<performance_point> performance_curves(const counterflow_case& c, float Hp_m, float Twb_from_C,
                                                  float Twb_to_C, float Twb_step_K,
                                                  std::span<const float> flows_pct = performance_flows_pct);

// Wet bulbs of a curve: Twb,from + k × Twb,step up to Twb,to (with a
// thousandth of a step of slack, so that 20 … 30 by 0.5 ends at 30), at most
// this many.
inline constexpr int max_performance_wet_bulbs = 1000;

}  // namespace cool
