// What the moist-air routines return: a property with its outcome, and the
// results of the bracketing solver and of the Newton iteration with how they
// were found.
#pragma once

namespace moistair {

// How a routine ended: with a meaningful value, or why not.
enum class property_outcome {
    ok,
    above_boiling,   // f·es ≥ P: saturated air has no humidity ratio at this T and P
    no_sign_change,  // the search for a sign change reached its bound without bracketing a root
    not_finite,      // a property overflowed (the virial terms far below the range) or was undefined
    not_converged,   // Newton: 501 steps without convergence; the value is the last iterate
};

// A property together with how it was obtained; `value` is meaningful when
// ok().  For property_outcome::above_boiling it is the value the formula gives
// (negative or infinite), which a caller may still test against zero.
template <class Real>
struct property_result {
    Real value;
    property_outcome outcome;
    constexpr bool ok() const { return outcome == property_outcome::ok; }
};

// Result of a bracketing solver: the temperature in °C and how it was found.
template <class Real>
struct bracket_result {
    Real value;           // °C: the root (or the last trial temperature when not ok)
    property_outcome outcome;
    Real start_C;         // the start value T1 from the routine's start rule
    int search_steps;     // steps of size D taken to bracket the root (with those down
                          // from a start at or above the boiling point)
    int midpoints;        // bisection midpoints evaluated (at most 15)
    bool interpolated;    // the result is the final interpolation on the bracket
    constexpr bool ok() const { return outcome == property_outcome::ok; }
};

// Result of the Newton iteration on the Hyland-Wexler pressure.
template <class Real>
struct newton_result {
    Real value;                // °C: the last iterate (also after a failure)
    property_outcome outcome;  // ok, not_converged or not_finite
    int steps;                 // Newton steps taken
    bool ice;                  // the ice formula was used (start at or below 0 °C)
    constexpr bool ok() const { return outcome == property_outcome::ok; }
};

}  // namespace moistair
