// The certifying evaluator of the bracketing solver: it decides the sign of
// a residual at a trial temperature from evaluated temperatures around it,
// where that is certain, and so evaluates a fraction of the trials of the
// plain solver with exactly its results.  Used for the wet bulb and the dew
// point in double.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "moistair/bracketing.hpp"
#include "moistair/detail/work_counts.hpp"
#include "moistair/results.hpp"

namespace moistair {

// Deciding signs without evaluating.  A residual that is monotonic in T on
// each piece where its formulas keep their branches (no ice/water switch, no
// change of the liquid-enthalpy formula; the condensed volume changes its
// formula continuously at 10 and 30 °C) lies, at any T
// between two evaluated temperatures of one piece, between their two values.
// When both have the same sign and exceed the tolerance by more than the
// rounding error of the evaluation, the residual at T has that sign and is
// outside the tolerance: the plain solver would decide exactly as it decides
// from the sign alone.  The solver only asks for a value where it multiplies
// or interpolates with it, and then it is evaluated.
//
// The temperatures evaluated are chosen to be the ones the plain solver's
// decisions hinge on: a few secant steps find the root of the residual, and
// from it the first search step past the root, the two ends of the final
// bracket and the last midpoint between them are predicted and evaluated.
// Every other trial of the plain algorithm then lies between evaluated
// temperatures of one sign.  A prediction that misses costs evaluations,
// never a different result.

// One evaluation of a residual for the certifying evaluator, which also asks
// the residual for the piece of any temperature (`piece(T)`, without
// evaluating it) and for the temperatures where the pieces meet
// (`boundaries_C`, to within a few units in the last place).
template <class Real>
struct residual_sample {
    property_result<Real> r;
    Real scale;  // size of the terms that cancel in the residual, in its unit
    int piece;   // the branches its formulas took: equal pieces, one monotonic formula
};

// Rounding error of a residual, in units of scale·epsilon, that no evaluation
// of these formulas reaches: the tests measure at most a seventh of it
// against an evaluation in long double (the dew point far below −40 °C, where
// the exponent of the ice pressure is largest, comes nearest).
inline constexpr int residual_noise_epsilons = 256;

// Capacity of the evaluator's record: a solve evaluates about ten
// temperatures this way; a search that runs long evaluates the rest afresh.
inline constexpr int max_recorded_samples = 24;

template <class Real, class Residual>
class certifying_evaluator {
public:
    explicit certifying_evaluator(const Residual& residual) : residual_(residual) {}

    bool probe(Real T, trial<Real>& t, property_outcome& outcome) {
        if (in_decided_interval(T, t)) return true;  // also for an evaluated T: its sign is the same fact
        if (const known_residual* k = find(T)) return take(*k, t, outcome);
        if (certify(T, t)) return true;
        return take(evaluate(T), t, outcome);
    }

    bool make_exact(trial<Real>& t, property_outcome& outcome) {
        if (t.exact) return true;
        const known_residual* k = find(t.T);
        return take(k ? *k : evaluate(t.T), t, outcome);
    }

    // Evaluates the temperatures the solve will hinge on, from the start
    // `start` (evaluated) with direction S and step D.
    void seed(const trial<Real>& start, Real S, Real step_K) {
        const int start_sign = start.sign;
        if (start_sign == 0) return;
        // The nearest evaluated temperatures on each side of the root.
        const known_residual* start_known = find(start.T);
        if (!start_known) return;
        known_residual near = *start_known;
        known_residual far{};   // on the start side, behind `near`
        known_residual past{};  // beyond the root
        bool have_far = false, have_past = false;
        // Walk of the search grid T1 + k·S·D, formed as the search forms it.
        Real grid = start.T;
        int steps = 0;
        auto grid_past = [&](Real T) {  // the first grid point beyond T in the direction S
            while (!(S * (grid - T) > Real(0))) {
                if (++steps > max_search_steps) return false;
                grid = grid + S * step_K;
            }
            return true;
        };
        if (!grid_past(start.T)) return;
        for (int tries = 0; !have_past; ++tries) {
            if (tries > 8) return;
            if (have_far) {
                const Real r = secant_root(far, near);
                if (!(S * (r - near.T) > Real(0))) return;  // not heading to a root
                if (!grid_past(S * (r - near.T) > Real(16) * step_K ? near.T + S * Real(16) * step_K : r))
                    return;
            }
            const known_residual k = evaluate_once(grid);
            if (!usable(k)) return;
            if (sign_of(k) == start_sign) {
                far = near;
                near = k;
                have_far = true;
            } else {
                past = k;
                have_past = true;
            }
        }
        // Where the bracket spans a jump of the residual, it narrows to one
        // piece, or to the jump itself: the temperatures on both sides of each
        // boundary, found from the pieces alone, are evaluated.
        bool at_jump = false;
        for (int boundaries = 0; !at_jump && residual_.piece(near.T) != residual_.piece(past.T); ++boundaries) {
            if (boundaries == 8) return;  // more than the residuals have
            Real in, out;  // the first boundary from near: the last T of near's piece, the next float
            if (!first_boundary(near.T, past.T, in, out)) return;
            const known_residual last = evaluate_once(in), first = evaluate_once(out);
            if (!usable(last) || !usable(first)) return;
            if (sign_of(last) != start_sign) {
                past = last;
                break;
            }
            near = last;
            (sign_of(first) != start_sign ? past : near) = first;
            at_jump = sign_of(first) != start_sign;
        }
        // The search's steps in each piece it crosses lie between evaluated
        // temperatures of that piece: the grid points on both sides of every
        // boundary between the start and the bracket.
        if (crosses_boundary(start.T, near.T)) {
            Real g = start.T;
            for (int k = 0; k < max_search_steps && S * (g - near.T) < Real(0); ++k) {
                const Real next = g + S * step_K;
                if (S * (next - near.T) <= Real(0) && residual_.piece(next) != residual_.piece(g)) {
                    evaluate_once(g);
                    evaluate_once(next);
                }
                g = next;
            }
        }

        // One secant step from the bracket, then inverse quadratic
        // interpolation through the three nearest temperatures: the root to far
        // below the final bracket's width D/2^14.  The secant through the two
        // nearest ones is off by about |R''/2R'| times the product of their
        // distances to the root; the interpolation by that times a third
        // distance and |R''/R'| again (a few per cent per kelvin), so a
        // quarter of their difference bounds its error.  At a jump the
        // bisection closes in on the jump itself.
        Real root = near.T, doubt = Real(0);
        Real slope = std::numeric_limits<Real>::infinity();  // dR/dT near the root
        if (!at_jump) {
            const Real r = secant_root(near, past);
            if (!std::isfinite(r) || r == near.T || r == past.T) return;
            const known_residual k = evaluate_once(r);
            if (!usable(k)) return;
            root = r;
            const known_residual& other = sign_of(k) == start_sign ? past : near;  // across the root from k
            slope = (other.s.r.value - k.s.r.value) / (other.T - k.T);
            if (sign_of(k) != 0) {
                const Real secant = secant_root(k, other);
                root = inverse_quadratic_root(near, past, k);
                if (!std::isfinite(root) || !(std::min(k.T, other.T) < root && root < std::max(k.T, other.T)))
                    root = secant;
                doubt = std::abs(root - secant) / Real(4);
            }
            doubt += Real(4) * std::numeric_limits<Real>::epsilon() * (std::abs(root) + Real(1));
            if (!std::isfinite(root)) return;
        }
        // The search bracket and the bisection as the plain solver takes them.
        Real t1 = start.T, t2 = start.T + S * step_K;
        for (int k = 1; S * (t2 - root) <= Real(0); ++k) {
            if (k >= max_search_steps) return;
            t1 = t2;
            t2 = t1 + S * step_K;
        }
        if (!at_jump && (std::abs(t2 - root) <= doubt || std::abs(t1 - root) <= doubt)) return;
        for (int m = 1; m <= max_midpoints; ++m) {
            const Real Tm = (t1 + t2) / Real(2);
            if (!at_jump && (std::abs(Tm - root) <= doubt ||
                             std::abs(slope * (Tm - root)) <= Real(2) * bracket_tolerance<Real>)) {
                // A midpoint too near the root for its side to be known, or whose
                // residual may be within the tolerance: decided by its value.
                const known_residual k = evaluate_once(Tm);
                if (!usable(k) || std::abs(k.s.r.value) <= bracket_tolerance<Real>)
                    break;  // the solve ends here
                if (m == max_midpoints) break;
                (sign_of(k) == start_sign ? t1 : t2) = Tm;
                continue;
            }
            if (m == max_midpoints) {
                evaluate_once(Tm);  // between ends of both signs: only its value decides its tolerance
                break;
            }
            (S * (Tm - root) < Real(0) || (at_jump && Tm == root) ? t1 : t2) = Tm;
        }
        // The ends of the final interpolation, or of the bracket in which the
        // solve ends by its tolerance: the nearest temperatures to the root
        // on each side, between which and the search's ends every other
        // trial lies.
        evaluate_once(t1);
        evaluate_once(t2);
    }

private:
    struct known_residual {
        Real T;
        residual_sample<Real> s;
        bool usable;  // a finite value with property_outcome::ok
        int certain;  // the sign of R when usable and beyond certain_beyond(scale), else 0
    };

    static known_residual known(Real T, const residual_sample<Real>& s) {
        known_residual k{T, s, s.r.ok() && std::isfinite(s.r.value), 0};
        if (k.usable && std::abs(s.r.value) > certain_beyond(s.scale))
            k.certain = s.r.value > Real(0) ? 1 : -1;
        return k;
    }

    static bool usable(const known_residual& k) { return k.usable; }
    static int sign_of(const known_residual& k) {
        return k.s.r.value > Real(0) ? 1 : (k.s.r.value < Real(0) ? -1 : 0);
    }

    // Whether a boundary of the pieces may lie between a and b.
    bool crosses_boundary(Real a, Real b) const {
        const Real lo = std::min(a, b), hi = std::max(a, b);
        const Real ulps = Real(8) * std::numeric_limits<Real>::epsilon();
        for (const Real x : Residual::boundaries_C)
            if (lo - ulps * (std::abs(lo) + Real(1)) <= x && x <= hi + ulps * (std::abs(hi) + Real(1)))
                return true;
        return residual_.piece(a) != residual_.piece(b);
    }

    // The first boundary of the pieces from a towards b (of another piece):
    // `in` the last temperature of a's piece, `out` the next one.
    bool first_boundary(Real a, Real b, Real& in, Real& out) const {
        const int home = residual_.piece(a);
        const Real towards =
            b > a ? std::numeric_limits<Real>::infinity() : -std::numeric_limits<Real>::infinity();
        // The nearest listed boundary from a, then to the exact float.
        Real guess = b;
        for (const Real x : Residual::boundaries_C)
            if ((x - a) * (b - a) > Real(0) && std::abs(x - a) < std::abs(guess - a)) guess = x;
        in = a;
        out = b;
        Real x = guess;
        for (int i = 0; i < 64 && residual_.piece(x) != home; ++i) x = std::nextafter(x, a);
        if (residual_.piece(x) == home && (x - a) * (b - a) >= Real(0)) in = x;
        for (int i = 0; i < 64; ++i) {
            const Real next = std::nextafter(in, towards);
            if (residual_.piece(next) != home) {
                out = next;
                return (out - a) * (b - a) > Real(0) && (b - out) * (b - a) >= Real(0);
            }
            in = next;
        }
        // Not near a listed boundary: bisection on the pieces alone.
        in = a;
        out = b;
        for (;;) {
            const Real mid = in + (out - in) / Real(2);
            if (mid == in || mid == out) return true;
            (residual_.piece(mid) == home ? in : out) = mid;
        }
    }

    // Root of the parabola in R through three evaluated temperatures (T as a
    // function of R).
    static Real inverse_quadratic_root(const known_residual& a, const known_residual& b, const known_residual& c) {
        const Real Ra = a.s.r.value, Rb = b.s.r.value, Rc = c.s.r.value;
        return a.T * Rb * Rc / ((Ra - Rb) * (Ra - Rc)) + b.T * Ra * Rc / ((Rb - Ra) * (Rb - Rc)) +
               c.T * Ra * Rb / ((Rc - Ra) * (Rc - Rb));
    }

    // Root of the secant through two evaluated temperatures.
    static Real secant_root(const known_residual& a, const known_residual& b) {
        return b.T - b.s.r.value * (b.T - a.T) / (b.s.r.value - a.s.r.value);
    }

    static bool take(const known_residual& k, trial<Real>& t, property_outcome& outcome) {
        if (!usable(k)) {
            outcome = k.s.r.ok() ? property_outcome::not_finite : k.s.r.outcome;
            return false;
        }
        t = {k.T, k.s.r.value, true, sign_of(k)};
        return true;
    }

    const known_residual* find(Real T) const {
        for (int i = 0; i < count_; ++i)
            if (known_[i].T == T) return &known_[i];
        return nullptr;
    }

    const known_residual& evaluate(Real T) {
        MOISTAIR_COUNT(residuals);
        const known_residual k = known(T, residual_(T));
        if (!usable(k)) forget_decided();  // it may lie in a decided interval
        if (count_ == max_recorded_samples) {
            scratch_ = k;
            return scratch_;
        }
        known_[std::size_t(count_)] = k;
        return known_[std::size_t(count_++)];
    }

    const known_residual& evaluate_once(Real T) {
        const known_residual* k = find(T);
        return k ? *k : evaluate(T);
    }

    // The sign of R(T) and |R(T)| > tolerance, when evaluated temperatures
    // a < T < b on one piece have residuals of one sign beyond the tolerance
    // and the rounding error (a temperature without a usable residual between
    // them, which these residuals never have, would forbid it).
    bool certify(Real T, trial<Real>& t) {
        const known_residual* below[2] = {nullptr, nullptr};  // nearest a < T deciding −, +
        const known_residual* above[2] = {nullptr, nullptr};
        Real unusable_below = -std::numeric_limits<Real>::infinity();
        Real unusable_above = std::numeric_limits<Real>::infinity();
        for (int i = 0; i < count_; ++i) {
            const known_residual& k = known_[std::size_t(i)];
            if (k.certain == 0) {
                if (!k.usable && k.T < T) unusable_below = std::max(unusable_below, k.T);
                if (!k.usable && k.T > T) unusable_above = std::min(unusable_above, k.T);
                continue;
            }
            const int side = k.certain > 0;
            if (k.T < T && (!below[side] || k.T > below[side]->T)) below[side] = &k;
            if (k.T > T && (!above[side] || k.T < above[side]->T)) above[side] = &k;
        }
        for (int side = 0; side < 2; ++side) {
            const known_residual* a = below[side];
            const known_residual* b = above[side];
            if (!a || !b || !decide(*a, *b) || !(unusable_below < a->T) || !(b->T < unusable_above)) continue;
            t = {T, Real(0), false, a->certain};
            // The widest interval of this sign on this piece decides the trials to come.
            for (int i = 0; i < count_; ++i) {
                const known_residual& k = known_[std::size_t(i)];
                if (k.certain != a->certain || k.s.piece != a->s.piece) continue;
                if (unusable_below < k.T && k.T < a->T && decide(k, *b)) a = &k;
                if (b->T < k.T && k.T < unusable_above && decide(*a, k)) b = &k;
            }
            decided_below_[side] = a->T;
            decided_above_[side] = b->T;
            return true;
        }
        return false;
    }

    // The trials come in order along the search and the bisection, which
    // alternates between the two sides of the root: the interval of each sign
    // that decided the last trial on that side mostly decides the next.
    bool in_decided_interval(Real T, trial<Real>& t) const {
        for (int side = 0; side < 2; ++side)
            if (decided_below_[side] < T && T < decided_above_[side]) {
                t = {T, Real(0), false, side ? 1 : -1};
                return true;
            }
        return false;
    }

    // Whether two evaluated temperatures of one sign decide every trial
    // between them: one piece, and both residuals beyond the tolerance and the
    // rounding error at the larger of their scales (which bounds it between).
    static bool decide(const known_residual& a, const known_residual& b) {
        if (a.certain == 0 || a.certain != b.certain || a.s.piece != b.s.piece) return false;
        const Real beyond = certain_beyond(std::max(a.s.scale, b.s.scale));
        return std::abs(a.s.r.value) > beyond && std::abs(b.s.r.value) > beyond;
    }

    // |R| beyond which the sign of R and |R| > tolerance hold for every
    // residual of this scale between two such values: the tolerance, the
    // rounding error at both ends and at T, and as much again.
    static Real certain_beyond(Real scale) {
        return bracket_tolerance<Real> +
               Real(4 * residual_noise_epsilons) * std::numeric_limits<Real>::epsilon() * scale;
    }

    const Residual& residual_;
    std::array<known_residual, max_recorded_samples> known_;  // the first count_ are set
    int count_ = 0;
    known_residual scratch_{};
    // The intervals of negative and of positive residuals last decided; empty
    // when below ≥ above.
    Real decided_below_[2] = {Real(0), Real(0)}, decided_above_[2] = {Real(0), Real(0)};
    void forget_decided() {
        for (int side = 0; side < 2; ++side) decided_below_[side] = decided_above_[side] = Real(0);
    }
};

// The solver with signs decided between evaluated temperatures; `residual`
// maps a temperature in °C to a residual_sample<Real>.  In 32 bits the rounding error
// of a residual exceeds what the last ten midpoints leave of it (the measured
// dew point needs more evaluations, not fewer), so there every trial is
// evaluated.
template <class Real, class Residual>
bracket_result<Real> bracket_and_bisect_monotonic(const Residual& residual, Real start_C, Real step_K) {
    if constexpr (std::numeric_limits<Real>::digits < std::numeric_limits<double>::digits) {
        const auto plain = [&](Real T) { return residual(T).r; };
        return bracket_and_bisect(plain, start_C, step_K);
    } else {
        certifying_evaluator<Real, Residual> ev(residual);
        return bracket_and_bisect_with(ev, start_C, step_K);
    }
}

}  // namespace moistair
