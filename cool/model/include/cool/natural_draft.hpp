// Counterflow cooling towers with natural draft: the air flow is the one at
// which the buoyancy of the warm, moist air in the tower balances the pressure
// losses of the air on its way through it.  The solver searches the ratio of
// water to air flow R = mL / mG at which the draft balances, for the required
// outlet water temperature or, when that cannot be reached, for the lowest
// outlet temperature it finds possible.
//
// The packing fills the base of the tower, 0.785375 × D² (π taken as 3.1415).
// All arithmetic in 32 bits; units as in the shared counterflow pieces.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "cool/counterflow.hpp"

namespace cool {

// The draft balances when the losses and the buoyancy agree within this, Pa.
inline constexpr float draft_tolerance_Pa = 0.001f;

// The state of the tower at one flow ratio and one outlet water temperature.
struct natural_evaluation {
    float TLt_C = 0;          // outlet water temperature of the evaluation
    float R = 0;              // mL / mG
    float NTU = 0;
    float Hp_m = 0;           // packing height
    float mG_kg_s = 0;        // air flow rate
    float TG_out_C = 0;       // outlet air temperature (saturated)
    float m1_out = 0;
    float dP_packing_Pa = 0;
    float dP_tower_Pa = 0;
    float dP_spray_Pa = 0;
    float dP_mist_Pa = 0;
    float dP_supports_Pa = 0;
    float dP_buoyancy_Pa = 0;
    float residual_Pa = 0;    // dP,total − dP,buoyancy
    bool finite = true;       // every value is a number
    operating_line line{};    // the air's operating line at TLt and R
    merkel_result merkel{};   // Merkel's integral along it

    // The operating line stays below the saturation curve: hs − hG > 0 at
    // every point of Merkel's integral.  Otherwise somewhere in the packing
    // the air would hold more enthalpy than saturated air at the water's
    // temperature, the driving force would change sign, and NTU, the packing
    // height, its pressure drop and the draft residual are no properties of
    // a tower.
    bool below_saturation() const { return merkel.driving_force_positive; }
    // The evaluation is a result of the run when the draft balances.
    bool balanced() const { return finite && std::abs(residual_Pa) <= draft_tolerance_Pa; }
    // A tower: air below saturation through the packing, transfer units and
    // a packing height above zero, and no pressure drop below zero.
    bool is_design() const {
        return finite && below_saturation() && NTU > 0.0f && Hp_m > 0.0f && dP_packing_Pa >= 0.0f &&
               dP_tower_Pa >= 0.0f && dP_spray_Pa >= 0.0f && dP_mist_Pa >= 0.0f && dP_supports_Pa >= 0.0f;
    }
};

// `natural_draft_evaluation`: NTU, packing height, outlet air, pressure drops,
// buoyancy and draft residual at the outlet water temperature TLt and ratio R.
natural_evaluation natural_draft_evaluation(const counterflow_case& c, float TLt_C, float R);

// The saturation curve of Merkel's integral between TL,in and TLt, which every
// ratio at TLt shares; the evaluation and the ratio search on it give the
// numbers they give without it, with its 15 saturated states computed once.
saturation_curve saturation_curve_at(const counterflow_case& c, float TLt_C);
natural_evaluation natural_draft_evaluation(const counterflow_case& c, float TLt_C, float R,
                                            const saturation_curve& curve);

struct ratio_result {
    float R = 0;
    bool found = false;  // false: no ratio on the grid keeps the driving force positive
    int scans = 0;       // operating lines tried
    // TLt is below the wet bulb of the inlet air: no ratio can exist, and none
    // was tried.
    bool below_wet_bulb = false;
};

// `max_water_air_ratio`: the largest ratio on a 0.05 grid at which the
// operating line from the inlet air stays below the saturation curve between
// TLt and TL,in, searched from R_start in steps of +10, −1, +0.5 and −0.05;
// none at once for a TLt below the wet bulb of the inlet air.
ratio_result max_water_air_ratio(const counterflow_case& c, float TLt_C, float R_start);
ratio_result max_water_air_ratio(const counterflow_case& c, float TLt_C, float R_start,
                                 const saturation_curve& curve);

// Bound on the operating lines `max_water_air_ratio` tries; a ratio that can
// be found at all is found in far fewer.
inline constexpr int max_ratio_scans = 1'000'000;

// The solver in three parts, each an iterate with its own result and a
// separate test of convergence, as root finders are written:
//   the outer search over the outlet water temperature TLt
//     iterate `try_ratio_bracket`, test `bracket_trial::brackets`;
//   the bisection on the ratio at one TLt
//     iterate `bisect_ratio_once`, test `natural_evaluation::balanced`;
//   the false-position step that ends a bisection whose steps ran out
//     `false_position_step`.
// `search_outlet_temperature`, `bisect_ratio` and `balance_draft` run them;
// `natural_draft_design` puts them together.

// The ratio bracket starts at 0.001 and no ratio is taken below 0.0001.
inline constexpr float first_ratio = 0.001f;
inline constexpr float smallest_ratio = 0.0001f;
// Bisection steps at most; then one false-position step.
inline constexpr int max_bisection_steps = 15;

// A bracket of the ratio, [R0, R1], with the draft residuals f0 and f1 at its
// ends.  When R0 + Rmax would lie below the smallest ratio the search turns
// round to R1 = R0 − Rmax and keeps f0 with its sign reversed; the bisection
// takes its sides by the sign of f0 as it stands.
struct ratio_bracket {
    float R0 = first_ratio;
    float R1 = first_ratio;
    float f0_Pa = 0;
    float f1_Pa = 0;
    // The residual at that end comes from air below saturation through the
    // packing (`natural_evaluation::below_saturation`).
    bool end0_below_saturation = true;
    bool end1_below_saturation = true;
    bool changes_sign() const { return f0_Pa * f1_Pa <= 0.0f; }
};

// One trial of the outer search at the outlet water temperature TLt: the
// largest ratio below saturation from the first ratio, and the draft at the
// two ends of the bracket [0.001, 0.001 + Rmax] it gives.
struct bracket_trial {
    float TLt_C = 0;
    ratio_result Rmax{};     // `max_water_air_ratio`(TLt, 0.001)
    bool evaluated = false;  // Rmax was found and both ends evaluated
    ratio_bracket bracket{};
    // The evaluations at R0 and R1, their residuals as evaluated (f0 of the
    // bracket may have its sign reversed).
    std::array<natural_evaluation, 2> ends{};

    // The tests of the outer search: the residual changes sign over the
    // bracket, which holds a balance of the draft; or, without a sign change,
    // the far end comes within the tolerance.
    bool brackets() const { return evaluated && bracket.changes_sign(); }
    bool near_balance() const {
        return evaluated && !brackets() && std::abs(bracket.f1_Pa) < draft_tolerance_Pa;
    }
};

// `try_ratio_bracket`: the trial at TLt.  Not evaluated when no ratio keeps
// the air below saturation (`Rmax.below_wet_bulb` tells whether TLt lies
// below the wet bulb of the inlet air, where none can).
bracket_trial try_ratio_bracket(const counterflow_case& c, float TLt_C);

// Steps of the outer search for a reachable outlet temperature: each halves
// the distance to TL,in, so that 32-bit temperatures stop changing well before.
inline constexpr int max_outlet_temperature_steps = 160;
// At most two evaluations of each outer step and one of the ratio solution print.
inline constexpr int max_printed_evaluations = 2 * max_outlet_temperature_steps + 1;

enum class outlet_search_outcome {
    bracketed,     // the residual changes sign over the bracket at TLt
    near_balance,  // the far end balanced without a sign change; TLt has moved on once more
    no_ratio,      // at TLt, above the wet bulb, no ratio keeps the air below saturation
    exhausted,     // TLt stopped changing, or the steps ran out, without a bracket
};

// `search_outlet_temperature`: from TLt = TL,out, while a trial neither
// brackets nor nears a balance, TLt moves to the middle between TL,in and the
// upper end U of the interval still to search (U starts at TL,out), and U to
// TLt: TL,in − (TL,in − TL,out) / 2, then 3/4 of the way, and so on.
struct outlet_search {
    outlet_search_outcome outcome = outlet_search_outcome::bracketed;
    float TLt_C = 0;          // where the search ended
    ratio_bracket bracket{};  // of the last trial
    int steps = 0;            // trials made
    // The bracket ends whose draft balanced on the way, with the air below
    // saturation and a tower (`is_design`), in order: results of the run (at
    // most two an outer step).
    std::vector<natural_evaluation> balanced;
    int balanced_count = 0;
};
outlet_search search_outlet_temperature(const counterflow_case& c);

// One step of the ratio bisection at TLt: the evaluation at the middle of the
// bracket (no ratio below 0.0001) and the bracket narrowed to the half in
// which the residual changes sign, by the sign of f0.
struct bisection_step {
    natural_evaluation at_middle{};
    ratio_bracket narrowed{};
};
bisection_step bisect_ratio_once(const counterflow_case& c, float TLt_C, const ratio_bracket& bracket);

enum class bisection_outcome {
    balanced,       // an evaluation balanced the draft and is a tower
    no_design,      // an evaluation balanced the draft but is no tower
    steps_used_up,  // 15 steps without a balance
};

struct ratio_bisection {
    bisection_outcome outcome = bisection_outcome::balanced;
    natural_evaluation last{};  // the balanced evaluation, or that of the 15th step
    // The bracket the last step started from, for the false position.
    ratio_bracket bracket{};
    int steps = 0;
};

// `bisect_ratio`: at most 15 bisection steps from `bracket` at TLt, until an
// evaluation balances the draft.
ratio_bisection bisect_ratio(const counterflow_case& c, float TLt_C, ratio_bracket bracket);

enum class false_position_outcome {
    design,              // the evaluation there is a tower
    saturating_bracket,  // an end of the bracket has the air saturating: nothing evaluated
    no_design,           // the evaluation there is no tower
};

struct false_position {
    false_position_outcome outcome = false_position_outcome::design;
    float R = 0;                // R0 − (R1 − R0) f0 / (f1 − f0)
    natural_evaluation at{};    // the evaluation at R (unless saturating_bracket)
};

// `false_position_step`: the final result of a bisection whose steps ran out,
// whatever its residual.  Only between two ends with the air below saturation:
// near the ratio at which the operating line touches the saturation curve
// NTU, the packing height and its pressure drop grow without bound, and
// beyond it the residual has no meaning, so a sign change across that ratio
// is no balance of the draft.
false_position false_position_step(const counterflow_case& c, float TLt_C, const ratio_bracket& bracket);

enum class draft_balance_outcome {
    balanced,        // by the bisection
    false_position,  // by the final false-position step
    no_design,       // neither gives a tower
};

struct draft_balance {
    draft_balance_outcome outcome = draft_balance_outcome::balanced;
    natural_evaluation solution{};  // the tower at the balance (when there is one)
    int bisection_steps = 0;
    bool found() const { return outcome != draft_balance_outcome::no_design; }
};

// `balance_draft`: the flow ratio at which the draft balances at the outlet
// water temperature TLt, within a bracket from `try_ratio_bracket`(c, TLt)
// that changes sign (`brackets()`): `bisect_ratio`, then, when its steps run
// out, `false_position_step`.
//   in:  the case (tower, water, inlet air, packing; its TL,out is not read),
//        TLt [°C], the bracket.
//   out: the evaluation at the balance (NTU, packing height Hp, mG, outlet
//        air, pressure drops, residual), or no_design.
// A rating of a given tower and packing height solves this at trial outlet
// temperatures and compares the packing heights.
draft_balance balance_draft(const counterflow_case& c, float TLt_C, const ratio_bracket& bracket);

enum class natural_outcome {
    ok,                   // the draft balances at the required TL,out
    minimum_TL_out,       // the required TL,out is out of reach; TLt is the lowest found
    no_outlet_temperature,  // the search towards TL,in ended without a bracket
    no_ratio,             // no flow ratio keeps the driving force positive
    non_positive_input,   // a dimension or the water flow is zero or negative
    no_cooling,           // TL,out is not below TL,in
    no_property_state,    // the solution has no finite value or is no design
};

struct natural_result {
    natural_outcome outcome = natural_outcome::ok;
    float TLt_C = 0;  // the outlet water temperature the search ended at
    // The evaluations that are results of the run, in order: those whose
    // draft balanced during the search, and the solution.
    std::vector<natural_evaluation> printed;  // at most max_printed_evaluations
    int printed_count = 0;
    natural_evaluation last{};  // the last of them
    // The outlet air is colder than the inlet air: the result is not valid.
    bool outlet_colder_than_inlet = false;
};

// `natural_draft_design`: `search_outlet_temperature`; a search that ends
// away from TL,out gives the lowest outlet temperature found (minimum_TL_out);
// at TL,out, `balance_draft` on the bracket found there (no_property_state
// when it gives no tower).
natural_result natural_draft_design(const counterflow_case& c);

}  // namespace cool
