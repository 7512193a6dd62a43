// The cross-flow rating the tests start from.
#pragma once

#include "cool/crossflow_rating.hpp"

namespace cool::test_cases {

// The worked tower: 3 m high, 2 m wide, 2 m deep, 10 kg/s of air at 25 °C with
// a vapour mass fraction of 0.01, 8 kg/s of water at 40 °C, one atmosphere.
inline crossflow_case worked_case(const coefficient_row& packing) {
    crossflow_case c;
    c.H_m = 3;
    c.W_m = 2;
    c.X_m = 2;
    c.mG_kg_s = 10;
    c.mL_kg_s = 8;
    c.TL_in_C = 40;
    c.P_mbar = 1013.25f;
    c.TG_in_C = 25;
    c.m1_in = 0.01f;
    const float x1 = c.m1_in / ((1.0f - c.m1_in) * 0.62068963f + c.m1_in);
    c.pv_in_mbar = x1 * c.P_mbar;
    c.C = packing;
    return c;
}

}  // namespace cool::test_cases
