// Counterflow cooling towers with a fan: the packing height that delivers the
// required cooling, the outlet air state and the pressure drops.
//
// All arithmetic in 32 bits.  Temperatures in °C, enthalpies in kJ/kg, P in
// mbar, flows in kg/s, lengths in m, pressure drops in Pa.
#pragma once

#include "cool/counterflow.hpp"

namespace cool {

struct pressure_drops {
    float dP_packing_Pa = 0;  // through the packing
    float dP_fan_Pa = 0;      // fan exit and miscellaneous losses, 3.5 velocity heads
};

// `mechanical_pressure_drops`: with the mean density of the inlet air and of
// air saturated at TG,out; Kp is the loss coefficient of the EPRI form (unused
// for flat sheets).
pressure_drops mechanical_pressure_drops(const counterflow_case& c, float TG_out_C, float H_m, float Kp);

enum class mechanical_outcome {
    ok,
    outlet_air_too_hot,  // TG,out > TL,in: the tower cannot be built
    non_positive_input,  // a flow or the area is zero or negative
    no_cooling,          // TL,out is not below TL,in
    below_wet_bulb,      // TL,out is below the wet bulb of the inlet air
    no_driving_force,    // hs − hG ≤ 0 somewhere along the packing: too little air
    no_property_state,   // a property or result has no finite value, or is no tower
};

struct mechanical_result {
    mechanical_outcome outcome = mechanical_outcome::ok;
    float NTU = 0;
    float H_m = 0;            // packing height
    float dP_packing_Pa = 0;
    float dP_fan_Pa = 0;
    float TG_out_C = 0;       // outlet air temperature
    float m1_out = 0;         // vapour mass fraction of the outlet air
    float RH_out_pct = 0;     // only when unsaturated
    float wet_bulb_C = 0;     // the inlet air's wet bulb, when the water cannot reach TL,out
    bool unsaturated = false;  // the outlet air is not saturated
    operating_line line{};     // the air's operating line of the design
    merkel_result merkel{};    // Merkel's integral along it (when the inputs allow one)
    bool ok() const { return outcome == mechanical_outcome::ok; }
};

// `mechanical_draft_design`: Merkel's NTU, the packing height, the outlet air
// (saturated, or at the inlet temperature when the operating line ends below
// the saturation curve there) and the pressure drops.
mechanical_result mechanical_draft_design(const counterflow_case& c);

}  // namespace cool
