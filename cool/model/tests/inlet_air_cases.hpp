// Inlet air as a user enters it, for the tests.
#pragma once

#include "cool/humidity_methods.hpp"

namespace cool::test_cases {

// The record of a method with its dry bulb and its second value, nothing
// derived yet.
inline inlet_air entered(humidity_from method, float TG_C, float second) {
    inlet_air a;
    a.humidity_method = method;
    a.TG_in_C = TG_C;
    a.*humidity_method(method).entered->member = second;
    return a;
}

}  // namespace cool::test_cases
