// The bracketing solver that the six inverse routines share: a search in
// fixed steps for a sign change of the residual, bisection, and one linear
// interpolation.  Which trial temperatures are evaluated is the evaluator's
// affair; the plain evaluator evaluates every one.
#pragma once

#include <cmath>
#include <limits>

#include "moistair/detail/work_counts.hpp"
#include "moistair/results.hpp"

namespace moistair {

// Bound on the steps of the search for a sign change: far more than any state
// within the range of the start rules needs (a few tens), few enough that a
// residual without a root in reach ends the search instead of running on.
inline constexpr int max_search_steps = 500;
// The bisection evaluates at most this many midpoints before it interpolates.
inline constexpr int max_midpoints = 15;

// The residual tolerance of the bisection, in the residual's own unit.
template <class Real>
inline constexpr Real bracket_tolerance = Real(1e-8);

// A trial temperature of the bracketing solver and what is known of its
// residual: its value, or (for the certifying evaluator, which decides signs
// without evaluating) only its sign, together with the knowledge that
// |R| > bracket_tolerance.
template <class Real>
struct trial {
    Real T;
    Real R;      // meaningful when `exact`
    bool exact;  // R was evaluated
    int sign;    // −1, 0 or +1
};

// The evaluator of the plain solver: every trial is evaluated.
template <class Real, class Residual>
struct evaluate_every_trial {
    const Residual& residual;

    // The trial at T; false, with the outcome, when the residual has no usable
    // value there.
    bool probe(Real T, trial<Real>& t, property_outcome& outcome) const {
        MOISTAIR_COUNT(residuals);
        const property_result<Real> r = residual(T);
        if (!r.ok() || !std::isfinite(r.value)) {
            outcome = r.ok() ? property_outcome::not_finite : r.outcome;
            return false;
        }
        t = {T, r.value, true, r.value > Real(0) ? 1 : (r.value < Real(0) ? -1 : 0)};
        return true;
    }
    bool make_exact(trial<Real>&, property_outcome&) const { return true; }
    void seed(const trial<Real>&, Real, Real) const {}
};

// The bracketing solver shared by the six inverse routines: from T1 a search in
// fixed steps D towards the root (upwards when R(T1) > 0) until the residual
// changes sign or vanishes; then bisection until |R(Tm)| ≤ 1e-8 or 15
// midpoints, and then one linear interpolation between the bracket ends.
// A residual that is not ok or not finite ends the solver with that outcome,
// except at the start, which moves down from the boiling point (below).
//
// The evaluator answers for each trial temperature the sign of its residual
// and whether it is within the tolerance; the values themselves are needed
// only where the plain algorithm multiplies or interpolates with them.
template <class Real, class Evaluator>
bracket_result<Real> bracket_and_bisect_with(Evaluator& ev, Real start_C, Real step_K) {
    bracket_result<Real> out{start_C, property_outcome::ok, start_C, 0, 0, false};

    auto probe = [&](Real T, trial<Real>& t) {
        MOISTAIR_COUNT(trials);
        if (ev.probe(T, t, out.outcome)) return true;
        out.value = T;
        return false;
    };
    auto make_exact = [&](trial<Real>& t) {
        if (ev.make_exact(t, out.outcome)) return true;
        out.value = t.T;
        return false;
    };
    // Whether R(a)·R(b) > 0, as the plain product decides it: from the signs,
    // unless one value is known and so small that the product could
    // underflow to zero, when both values are taken.
    auto product_positive = [&](trial<Real>& a, trial<Real>& b, bool& positive) {
        if (!(a.exact && b.exact)) {
            const trial<Real>& known = a.exact ? a : b;
            const Real smallest = std::numeric_limits<Real>::min() / bracket_tolerance<Real>;
            if (!known.exact || known.sign == 0 || std::abs(known.R) >= smallest) {
                positive = a.sign * b.sign > 0;
                return true;
            }
            if (!make_exact(a) || !make_exact(b)) return false;
        }
        positive = a.R * b.R > Real(0);
        return true;
    };

    // The start rules are fitted at one atmosphere: for very humid air, or at
    // a lower pressure, the start can lie at or above the boiling point at P,
    // where saturated air has no humidity ratio and the residual no value.
    // Every root lies below the boiling point, so the start moves down in
    // steps D to the first temperature whose residual has a value.
    trial<Real> t1, t2;
    Real T1 = start_C;
    while (!probe(T1, t1)) {
        if (out.outcome != property_outcome::above_boiling || out.search_steps >= max_search_steps) return out;
        out.outcome = property_outcome::ok;
        T1 -= step_K;
        ++out.search_steps;
    }
    const Real S = t1.sign > 0 ? Real(1) : Real(-1);
    ev.seed(t1, S, step_K);

    ++out.search_steps;
    if (!probe(t1.T + S * step_K, t2)) return out;
    for (;;) {
        bool positive;
        if (!product_positive(t1, t2, positive)) return out;
        if (!positive) break;
        if (out.search_steps >= max_search_steps) {
            out.outcome = property_outcome::no_sign_change;
            out.value = t2.T;
            return out;
        }
        t1 = t2;
        ++out.search_steps;
        if (!probe(t1.T + S * step_K, t2)) return out;
    }

    for (;;) {
        const Real Tm = (t1.T + t2.T) / Real(2);
        trial<Real> tm;
        ++out.midpoints;
        if (!probe(Tm, tm)) return out;
        out.value = Tm;
        if (tm.exact && std::abs(tm.R) <= bracket_tolerance<Real>) return out;
        if (out.midpoints >= max_midpoints) {
            if (!make_exact(t1) || !make_exact(t2)) return out;
            out.value = t1.T - (t2.T - t1.T) * t1.R / (t2.R - t1.R);
            out.interpolated = true;
            return out;
        }
        bool positive;
        if (!product_positive(tm, t1, positive)) return out;
        (positive ? t1 : t2) = tm;
    }
}

// The plain solver: `residual` maps a temperature in °C to a property_result<Real>.
template <class Real, class Residual>
bracket_result<Real> bracket_and_bisect(const Residual& residual, Real start_C, Real step_K) {
    evaluate_every_trial<Real, Residual> ev{residual};
    return bracket_and_bisect_with(ev, start_C, step_K);
}

// A residual from a plain value.
template <class Real>
constexpr property_result<Real> ok_residual(Real value) {
    return {value, property_outcome::ok};
}

}  // namespace moistair
