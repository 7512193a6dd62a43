// Tolerances shared by the moist-air tests: one table of cases runs in both
// precisions, and a value printed with d decimals is met when it lies within
// half a unit of its last decimal.  In float the evaluation itself carries a
// rounding error relative to the size of the quantities that cancel in it
// (`scale`), which widens the bound.
#pragma once

#include <cmath>
#include <iomanip>

#include <gtest/gtest.h>

namespace moistair_test {

template <class Real>
struct precision;

template <>
struct precision<double> {
    static constexpr double relative = 1e-12;
    static constexpr const char* name = "double";
};

template <>
struct precision<float> {
    static constexpr double relative = 2e-6;  // about 16 float epsilons
    static constexpr const char* name = "float";
};

// Half a unit of the d-th decimal, plus the evaluation error of the type.
template <class Real>
double tolerance(int decimals, double scale) {
    return 0.5 * std::pow(10.0, -decimals) + precision<Real>::relative * std::abs(scale);
}

// `actual` equals `expected` to its `decimals` printed decimals.
template <class Real>
::testing::AssertionResult to_decimals(Real actual, double expected, int decimals, double scale = 0) {
    const double tol = tolerance<Real>(decimals, scale == 0 ? expected : scale);
    const double error = std::abs(static_cast<double>(actual) - expected);
    if (error <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::setprecision(10) << precision<Real>::name << " value "
           << static_cast<double>(actual) << " differs from " << expected << " by " << error
           << " (allowed " << tol << ")";
}

using real_types = ::testing::Types<float, double>;

}  // namespace moistair_test
