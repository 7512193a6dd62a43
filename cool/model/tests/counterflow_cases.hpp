// The counterflow designs the tests start from.
#pragma once

#include "cool/counterflow.hpp"

namespace cool::test_cases {

// A fan tower of 10 m² cooling 20 kg/s of water from 40 to 30 °C with 20 kg/s
// of air at 25 °C dry bulb and 20 °C wet bulb, 1013 mbar.
inline counterflow_case mechanical(int packing = 5) {
    counterflow_case c;
    c.mode = design_mode::mechanical_draft;
    c.A_m2 = 10.0f;
    c.mG_kg_s = 20.0f;
    c.mL_kg_s = 20.0f;
    c.TL_in_C = 40.0f;
    c.TL_out_C = 30.0f;
    c.P_mbar = 1013.0f;
    c.air.humidity_method = humidity_from::wet_bulb;
    c.air.TG_in_C = 25.0f;
    c.air.Twb_C = 20.0f;
    update_inlet_air(c.air, c.P_mbar);
    c.packing = film_packing(packing);
    return c;
}

// Much dry air (30 °C, 10 %) for little cooling (40 to 35 °C): the operating
// line ends below the saturation curve at the inlet-air temperature.
inline counterflow_case unsaturated_outlet() {
    counterflow_case c = mechanical(5);
    c.air.humidity_method = humidity_from::relative_humidity;
    c.air.TG_in_C = 30.0f;
    c.air.RH_in_pct = 10.0f;
    update_inlet_air(c.air, c.P_mbar);
    c.mG_kg_s = 100.0f;
    c.TL_out_C = 35.0f;
    return c;
}

// Flat sheets of packing 1, whose resistance falls with the velocity, with
// much air at a small water loading: the loss coefficient extrapolates below
// zero.  Saturated inlet air keeps the outlet saturated.
inline counterflow_case flat_sheet_without_loss() {
    counterflow_case c = mechanical(1);
    c.air.Twb_C = c.air.TG_in_C;
    update_inlet_air(c.air, c.P_mbar);
    c.A_m2 = 40.0f;
    c.mG_kg_s = 800.0f;
    return c;
}

// A natural-draft tower 100 m high, 60 m across its base with an 8 m air
// inlet and a 2 m spray zone, cooling 10 000 kg/s of water from 40 °C with
// outside air at 20 °C and 60 %.
inline counterflow_case natural(float TL_out_C = 30.0f, int packing = 5) {
    counterflow_case c;
    c.mode = design_mode::natural_draft;
    c.H_m = 100.0f;
    c.D_m = 60.0f;
    c.b_m = 8.0f;
    c.Zp_m = 2.0f;
    c.mL_kg_s = 10000.0f;
    c.TL_in_C = 40.0f;
    c.TL_out_C = TL_out_C;
    c.P_mbar = 1013.0f;
    c.air.humidity_method = humidity_from::relative_humidity;
    c.air.TG_in_C = 20.0f;
    c.air.RH_in_pct = 60.0f;
    update_inlet_air(c.air, c.P_mbar);
    c.packing = film_packing(packing);
    return c;
}

// A flat-sheet tower (packing 4) 102 m high, 115 m across its base with a
// 15.04 m air inlet, cooling 40 450 kg/s of water from TL,in to TL,out at
// 885.59 mbar with outside air of 26.6 °C dry and 22.3 °C wet bulb.
inline counterflow_case tall_flat_sheet_tower(float TL_in_C, float TL_out_C) {
    counterflow_case c = natural(TL_out_C, 4);
    c.H_m = 102.0f;
    c.D_m = 115.0f;
    c.b_m = 15.04f;
    c.Zp_m = 2.29f;
    c.mL_kg_s = 40450.0f;
    c.TL_in_C = TL_in_C;
    c.P_mbar = 885.59f;
    c.air.humidity_method = humidity_from::wet_bulb;
    c.air.TG_in_C = 26.6f;
    c.air.Twb_C = 22.3f;
    update_inlet_air(c.air, c.P_mbar);
    return c;
}

}  // namespace cool::test_cases
