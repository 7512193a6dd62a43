// Work counters of the moist-air library.  A benchmark program that defines
// MOISTAIR_COUNT_WORK (in every one of its sources that includes the library)
// counts the trial temperatures of the bracketing solver, the residuals it
// evaluates for them and the calls of each transcendental function, so that
// the cost of a solve can be stated in operations as well as in time; in every
// other build the counting compiles away and the functions are the standard
// ones.  Every formula of the library calls exp, log, log10 and pow through
// math:: for this.
#pragma once

#include <cmath>

namespace moistair {

#ifdef MOISTAIR_COUNT_WORK
struct work_counters {
    long long trials = 0;     // temperatures whose residual's sign the bracketing solver needed
    long long residuals = 0;  // residuals evaluated for them
    long long exp = 0, log = 0, log10 = 0, pow = 0;
    long long transcendentals() const { return exp + log + log10 + pow; }
};
inline work_counters work_counts;
#define MOISTAIR_COUNT(field) (++::moistair::work_counts.field)
#else
#define MOISTAIR_COUNT(field) ((void)0)
#endif

namespace math {
template <class Real>
Real exp(Real x) {
    MOISTAIR_COUNT(exp);
    return std::exp(x);
}
template <class Real>
Real log(Real x) {
    MOISTAIR_COUNT(log);
    return std::log(x);
}
template <class Real>
Real log10(Real x) {
    MOISTAIR_COUNT(log10);
    return std::log10(x);
}
template <class Real>
Real pow(Real base, Real exponent) {
    MOISTAIR_COUNT(pow);
    return std::pow(base, exponent);
}
}  // namespace math

}  // namespace moistair
