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

// Bound on the operating lines `max_water_air_ratio` tries; a ratio that can
// be found at all is found in far fewer.
inline constexpr int max_ratio_scans = 1'000'000;

enum class natural_outcome {
    solved,               // the draft balances at the required TL,out
    minimum_TL_out,       // the required TL,out is out of reach; TLt is the lowest found
    no_outlet_temperature,  // the search towards TL,in ended without a bracket
    no_ratio,             // no flow ratio keeps the driving force positive
    non_positive_input,   // a dimension or the water flow is zero or negative
    no_cooling,           // TL,out is not below TL,in
    no_property_state,    // the solution has no finite value or is no design
};

// Steps of the outer search for a reachable outlet temperature: each halves
// the distance to TL,in, so that 32-bit temperatures stop changing well before.
inline constexpr int max_outlet_temperature_steps = 160;
// At most two evaluations of each outer step and one of the ratio solution print.
inline constexpr int max_printed_evaluations = 2 * max_outlet_temperature_steps + 1;

struct natural_result {
    natural_outcome outcome = natural_outcome::solved;
    float TLt_C = 0;  // the outlet water temperature the search ended at
    // The evaluations that are results of the run, in order: those whose
    // draft balanced during the search, and the solution.
    std::array<natural_evaluation, max_printed_evaluations> printed{};
    int printed_count = 0;
    natural_evaluation last{};  // the last of them
    // The outlet air is colder than the inlet air: the result is not valid.
    bool outlet_colder_than_inlet = false;
};

// `natural_draft_design`: the outer search over TLt, halving towards TL,in
// until the draft residual changes sign over the ratio bracket (a TLt below
// the wet bulb of the inlet air has no bracket), then at most 15 bisection
// steps on the ratio and a final false-position step.  The false position is
// a result only when both ends of the last bracket had the air below
// saturation: near the ratio at which the operating line touches the
// saturation curve NTU, the packing height and its pressure drop grow
// without bound, and beyond it the residual has no meaning, so a sign change
// across that ratio is no balance of the draft (no_property_state).
natural_result natural_draft_design(const counterflow_case& c);

}  // namespace cool
