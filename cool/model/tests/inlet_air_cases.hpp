// Inlet air as a user enters it, for the tests.
#pragma once

#include "cool/inlet_air.hpp"

namespace cool::test_cases {

// The record of a method (1 … 4) with its dry bulb and its second value,
// nothing derived yet.
inline inlet_air entered(int method, float TG_C, float second) {
    inlet_air a;
    a.humidity_method = method;
    a.TG_in_C = TG_C;
    switch (method) {
        case humidity_from_wet_bulb: a.Twb_C = second; break;
        case humidity_from_dew_point: a.Tdew_C = second; break;
        case humidity_from_relative_humidity: a.RH_in_pct = second; break;
        default: a.m1_in = second; break;
    }
    return a;
}

}  // namespace cool::test_cases
