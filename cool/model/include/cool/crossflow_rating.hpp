// Rating of a mechanical-draft cross-flow cooling tower by Merkel's method on
// the two-dimensional field of the packing: the water falls through the
// height H, the air crosses the depth X, and at every point the driving force
// is the enthalpy of saturated air at the local water temperature minus the
// enthalpy of the local air.  The field is covered by 21 × 21 nodes and solved
// in one explicit pass from the water inlet (top) and the air inlet face
// towards the two outlets; there is no iteration.
//
// Everything is computed in 32-bit floating point, as in the rest of the
// cooling-tower program.
#pragma once

#include <array>

#include "cool/packings.hpp"

namespace cool {

// Nodes along each direction of the packing: 20 cells each way.
inline constexpr int crossflow_nodes = 21;
inline constexpr int crossflow_cells = crossflow_nodes - 1;

// The inputs of one rating.
struct crossflow_case {
    float H_m = 0;         // height of the packing (the water's path)
    float W_m = 0;         // width of the packing
    float X_m = 0;         // depth of the packing (the air's path)
    float mG_kg_s = 0;     // air flow rate
    float mL_kg_s = 0;     // water flow rate
    float TL_in_C = 0;     // inlet water temperature
    float P_mbar = 0;      // barometric pressure
    float TG_in_C = 0;     // inlet air dry-bulb temperature
    float m1_in = 0;       // mass fraction of water vapour in the inlet air
    float pv_in_mbar = 0;  // partial pressure of water vapour in the inlet air
    // C1 … C9 of the splash packing as C[0] … C[8]:
    //   C1 factor of the transfer coefficient, per metre
    //   C2, C3, C4 its exponents of the relative water flux, the relative air
    //              flux and the inlet water temperature ratio
    //   C6 factor of the packing loss coefficient, velocity heads per metre
    //   C7, C8 its exponents of the relative water and air fluxes
    //   C5, C9 not used
    coefficient_row C{};
};

enum class crossflow_outcome {
    ok,
    non_positive_input,  // a dimension or a flow rate is zero or negative
    no_property_state,   // the moist-air properties have no value for these
                         // conditions (water or air at or above the boiling
                         // point, a pressure of zero, inlet air that is no
                         // state of moist air …): no finite result, or
                         // one with no transfer units or a pressure drop
                         // below zero
};

// A grid of node values, indexed [j][i]: j along the air path (0 = the air
// inlet face, 20 = the outlet face), i down the water path (0 = the water
// inlet at the top, 20 = the bottom).
using crossflow_grid = std::array<std::array<float, crossflow_nodes>, crossflow_nodes>;

struct crossflow_result {
    crossflow_outcome outcome = crossflow_outcome::ok;

    float NTU = 0;            // number of transfer units of the packing
    float dP_packing_Pa = 0;  // pressure drop of the air through the packing
    float dP_fan_Pa = 0;      // fan exit and miscellaneous losses
    float TL_avg_C = 0;       // average outlet water temperature
    float TG_avg_C = 0;       // average outlet air temperature
    float m1_out = 0;         // vapour mass fraction of the outlet air, saturated at TG,avg

    // Coefficients from the inlet data.
    float cL_per_m = 0;  // transfer coefficient on the water side
    float cG_per_m = 0;  // transfer coefficient on the air side, cL × L/G
    float Kp = 0;        // packing loss coefficient, velocity heads

    // The field.  Column j = 0 of air_enthalpy and row i = 0 of
    // water_enthalpy hold the inlet values; the other nodes are computed
    // (column j = 0 of water_enthalpy and of saturated_enthalpy below the top
    // row is not part of the field and stays zero).
    crossflow_grid air_enthalpy{};        // hG, kJ per kg of moist air
    crossflow_grid water_enthalpy{};      // hL, kJ/kg
    crossflow_grid saturated_enthalpy{};  // hs at the water temperature reaching the node, kJ per kg of moist air
    // The water temperature at the nodes, °C: hL / cp with the rating's
    // specific heat of water, 4.18 kJ/(kg K), at the computed nodes; row
    // i = 0 holds the inlet temperature TL,in itself, with which the rating
    // feeds the first computed row.
    crossflow_grid water_temperature_C{};
    // The air leaving the outlet face (j = 20) of row i = 1 … 20 as [i − 1],
    // taken as saturated: the temperatures whose mean is TG,avg, °C.
    std::array<float, crossflow_cells> outlet_air_temperature_C{};

    bool ok() const { return outcome == crossflow_outcome::ok; }
};

crossflow_result crossflow_rating(const crossflow_case& in);

}  // namespace cool
