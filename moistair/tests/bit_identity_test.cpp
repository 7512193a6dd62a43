// The routines that the optimisation rewrote give, bit for bit, what their
// plain versions give (reference.hpp), in both precisions, over some
// thousands of states: a grid and random states from −50 °C to the boiling
// point at pressures from 300 to 1100 mbar, humidity ratios down to 0 (which
// becomes 1e-8) and up to those of air a few millikelvin below boiling, and
// temperatures on and beside every ice/water and range bound.
//
// Compared is what differs from the formulas as written, and nothing else:
// - ln 100 of the Hyland-Wexler formulas, now a named constant: their only
//   change, so the constant equal to log(100) makes them equal everywhere;
// - the virial coefficients and their enthalpy forms, which share their
//   powers of 1/Tk and their two exponentials (every property that uses them,
//   the saturation humidity ratio, the vapour enthalpy and the specific
//   volume among them, computes from them as it did);
// - the dry-air enthalpy, which evaluates βa* alone;
// - saturated air, Ws and hs from one saturation pressure and one set of
//   virial terms, and the humidity ratio from the wet bulb built on it;
// - the six bracketing solvers, which ask an evaluator for each trial (in
//   double the wet bulb and the dew point decide most signs without
//   evaluating) and whose residuals share their terms: every value, outcome,
//   start value, step count, midpoint count, whether the result was
//   interpolated, and the caller's w.
// The routines the optimisation left as they were (the saturation pressures,
// the enhancement factor, the ideal-gas, vapour and liquid enthalpies, the
// specific volume, the start rules, the Newton iteration) are the library's
// own in the reference too: comparing them would compare the code with
// itself.  properties_test.cpp and solvers_test.cpp hold them to published
// and hand-computed values.
//
// SignDecisions measures, beside the comparison, the two premises on which
// the certifying evaluator decides a sign without evaluating.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <iomanip>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "moistair/moist_air.hpp"
#include "precision.hpp"
#include "reference.hpp"

namespace {

namespace lib = moistair;
namespace ref = moistair_reference;

// A state of moist air in library units (double; each precision rounds it).
struct air_state {
    double P;     // mbar
    double Tdry;  // °C
    double w;     // kg/kg dry air
};

// Deterministic uniform numbers in [0, 1), the same on every platform.
class uniform {
public:
    explicit uniform(std::uint64_t seed) : state_(seed) {}
    double next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return double(z >> 11) * 0x1.0p-53;
    }
    double in(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint64_t state_;
};

// The temperature (°C) from which saturated air at P has no humidity ratio.
double boiling_point_C(double P) {
    double below = 0, above = 200;
    for (int i = 0; i < 60; ++i) {
        const double mid = (below + above) / 2;
        (lib::saturation_humidity_ratio(P, mid).ok() ? below : above) = mid;
    }
    return below;
}

// The humidity ratio of air at P, Tdry with relative humidity RH (%), as the
// calculator derives it: vapour pressure from the Hyland-Wexler pressure,
// then mole fraction, mass fraction and ratio.  Nothing when the vapour
// pressure reaches P.
bool humidity_ratio_from_rh(double P, double Tdry, double RH, double& w) {
    const double x1 = lib::saturation_pressure_hw(Tdry) * RH / 100.0 / P;
    if (!(x1 < 1)) return false;
    w = lib::humidity_ratio_from_mass_fraction(lib::mass_fraction_from_mole_fraction(x1));
    return true;
}

std::vector<air_state> air_states() {
    std::vector<air_state> states;
    auto add_rh = [&](double P, double Tdry, double RH) {
        double w;
        if (humidity_ratio_from_rh(P, Tdry, RH, w)) states.push_back({P, Tdry, w});
    };
    // A grid over the calculator's range.
    for (double P : {1013.25, 1100.0, 950.0, 850.0, 700.0, 500.0}) {
        const double boiling = boiling_point_C(P);
        for (double T = -40; T < boiling; T += 2.37)
            for (double RH : {0.0, 0.5, 5.0, 20.0, 50.0, 80.0, 95.0, 100.0}) add_rh(P, T, RH);
        // Humid air up to a few millikelvin below the boiling point: large w.
        for (double below : {0.003, 0.01, 0.1, 0.5, 1.0, 2.0, 5.0})
            for (double RH : {50.0, 90.0, 99.0, 100.0}) add_rh(P, boiling - below, RH);
    }
    // Random states.
    uniform u(20261222);
    for (int i = 0; i < 1500; ++i) {
        const double P = u.in(300, 1100);
        add_rh(P, u.in(-50, boiling_point_C(P) - 0.01), u.in(0, 100));
    }
    // Tiny humidity ratios, 0 among them, on both sides of the 2.43e-5 bound
    // of the start rule and of its search step.
    for (double w : {0.0, 1e-10, 1e-8, 1e-7, 1e-6, 2.4299e-5, 2.43e-5, 2.4301e-5, 1e-4})
        for (double T = -45; T <= 90; T += 7.5) states.push_back({1013.25, T, w});
    // Dry bulbs on and beside the bounds where a formula changes: the ice
    // bounds of the pressures (0, 0.01, 0.1 °C), of the liquid enthalpy
    // (0.005556 °C) and of the condensed volume (10, 30 °C), the step of the
    // dry-air enthalpy (20 °C) and of the liquid enthalpy (21.111 °C).
    for (double bound : {0.0, 0.005556, 0.01, 0.1, 10.0, 20.0, 21.1111111, 30.0})
        for (double T : {std::nextafter(bound, -1.0), bound, std::nextafter(bound, 100.0), bound + 1e-4})
            for (double RH : {10.0, 60.0, 100.0}) add_rh(1013.25, T, RH);
    // Wet bulbs and dew points that land near 0 °C.
    for (double T = 0; T < 12; T += 0.0613)
        for (double RH : {15.0, 45.0, 75.0, 99.5}) add_rh(1013.25, T, RH);
    return states;
}

const std::vector<air_state>& all_states() {
    static const std::vector<air_state> states = air_states();
    return states;
}

// Counts the results that differ and keeps the first few for the report.
class differences {
public:
    template <class Real>
    void value(const char* what, const air_state& s, Real library, Real reference) {
        ++compared_;
        if (std::bit_cast<typename bits<Real>::type>(library) ==
            std::bit_cast<typename bits<Real>::type>(reference))
            return;
        report(what, s) << std::hexfloat << double(library) << " instead of " << double(reference);
    }

    // virial_coefficient_set or virial_enthalpy_set: the four terms.
    template <class Terms>
    void virial(const char* what, const air_state& s, const Terms& library, const Terms& reference) {
        value(what, s, library.beta_a, reference.beta_a);
        value(what, s, library.beta_aw, reference.beta_aw);
        value(what, s, library.beta_w, reference.beta_w);
        value(what, s, library.gamma, reference.gamma);
    }

    template <class Real>
    void result(const char* what, const air_state& s, const lib::property_result<Real>& library,
                const lib::property_result<Real>& reference) {
        value(what, s, library.value, reference.value);
        outcome(what, s, library.outcome, reference.outcome);
    }

    template <class Real>
    void bracket(const char* what, const air_state& s, const lib::bracket_result<Real>& library,
                 const lib::bracket_result<Real>& reference) {
        value(what, s, library.value, reference.value);
        value(what, s, library.start_C, reference.start_C);
        outcome(what, s, library.outcome, reference.outcome);
        count(what, "search steps", s, library.search_steps, reference.search_steps);
        count(what, "midpoints", s, library.midpoints, reference.midpoints);
        count(what, "interpolated", s, int(library.interpolated), int(reference.interpolated));
    }

    int compared() const { return compared_; }
    int count() const { return differences_; }
    std::string first() const { return first_.str(); }

private:
    template <class Real>
    struct bits {
        using type = std::conditional_t<sizeof(Real) == 4, std::uint32_t, std::uint64_t>;
    };

    void outcome(const char* what, const air_state& s, lib::property_outcome library, lib::property_outcome reference) {
        count(what, "outcome", s, int(library), int(reference));
    }
    void count(const char* what, const char* field, const air_state& s, int library, int reference) {
        ++compared_;
        if (library != reference) report(what, s) << field << " " << library << " instead of " << reference;
    }
    std::ostringstream& report(const char* what, const air_state& s) {
        if (++differences_ <= 12)
            first_ << std::defaultfloat << std::setprecision(17) << "\n  " << what << " at P " << s.P
                   << " mbar, Tdry " << s.Tdry << " °C, w " << s.w << ": ";
        else
            scratch_.str("");
        return differences_ <= 12 ? first_ : scratch_;
    }

    int compared_ = 0, differences_ = 0;
    std::ostringstream first_, scratch_;
};

template <class Real>
class BitForBit : public ::testing::Test {};
TYPED_TEST_SUITE(BitForBit, moistair_test::real_types);

// The Hyland-Wexler formulas differ from the plain ones only by ln 100.
TYPED_TEST(BitForBit, HylandWexlerLn100) {
    EXPECT_EQ(lib::ln_100<TypeParam>, ref::ln_100<TypeParam>());
}

// The rewritten properties at the dry bulb of every state, and at its wet
// bulb (where the solvers evaluate them).
TYPED_TEST(BitForBit, Properties) {
    using Real = TypeParam;
    differences d;
    for (const air_state& s : all_states()) {
        const Real P = Real(s.P), w = Real(s.w);
        Real w_ref = w;
        const Real twet = ref::wet_bulb_temperature(P, Real(s.Tdry), w_ref).value;
        for (const Real T : {Real(s.Tdry), twet}) {
            d.virial("virial_coefficients", s, lib::virial_coefficients(T), ref::virial_coefficients(T));
            d.virial("virial_enthalpy_terms", s, lib::virial_enthalpy_terms(T), ref::virial_enthalpy_terms(T));
            d.value("dry_air_enthalpy", s, lib::dry_air_enthalpy(P, T), ref::dry_air_enthalpy(P, T));
            const lib::saturated_air_values<Real> sat = lib::saturated_air(P, T);
            d.result("saturated_air: Ws", s, sat.Ws, ref::saturation_humidity_ratio(P, T));
            d.result("saturated_air: hs", s, sat.hs, ref::saturated_air_enthalpy(P, T));
            d.result("saturated_air_enthalpy", s, lib::saturated_air_enthalpy(P, T),
                     ref::saturated_air_enthalpy(P, T));
        }
        d.result("humidity_ratio_from_wet_bulb", s, lib::humidity_ratio_from_wet_bulb(P, Real(s.Tdry), twet),
                 ref::humidity_ratio_from_wet_bulb(P, Real(s.Tdry), twet));
    }
    EXPECT_GT(d.compared(), 100000);
    EXPECT_EQ(d.count(), 0) << d.first();
}

// The wet bulb and the dew point of every state, and the caller's w.
TYPED_TEST(BitForBit, WetBulbAndDewPoint) {
    using Real = TypeParam;
    differences d;
    ASSERT_GT(all_states().size(), 4000u);
    int interpolated = 0, by_tolerance = 0, moved_down = 0;
    for (const air_state& s : all_states()) {
        const Real P = Real(s.P), T = Real(s.Tdry);
        Real w_lib = Real(s.w), w_ref = Real(s.w);
        const lib::bracket_result<Real> wet_ref = ref::wet_bulb_temperature(P, T, w_ref);
        d.bracket("wet_bulb_temperature", s, lib::wet_bulb_temperature(P, T, w_lib), wet_ref);
        d.value("wet bulb: caller's w", s, w_lib, w_ref);
        const lib::bracket_result<Real> dew_ref = ref::dew_point_temperature(w_ref, P);
        d.bracket("dew_point_temperature", s, lib::dew_point_temperature(w_lib, P), dew_ref);
        d.value("dew point: caller's w", s, w_lib, w_ref);
        for (const lib::bracket_result<Real>& r : {wet_ref, dew_ref}) {
            interpolated += r.interpolated;
            by_tolerance += r.ok() && !r.interpolated;
        }
        moved_down += !lib::saturation_humidity_ratio(P, dew_ref.start_C).ok();
    }
    // The states reach every way a solve can end.
    EXPECT_GT(interpolated, 1000);
    EXPECT_GT(by_tolerance, 1000);
    EXPECT_GT(moved_down, 10);
    EXPECT_EQ(d.count(), 0) << d.first();
}

// The enthalpy solvers on the enthalpies of the states, and on enthalpies
// across every branch of their start rule (below −4.43, up to 13.744 and
// above, kJ/kg); the liquid one on the liquid enthalpies of the dry bulbs.
TYPED_TEST(BitForBit, EnthalpySolvers) {
    using Real = TypeParam;
    differences d;
    auto solve = [&](const air_state& s, Real h, Real P, Real w) {
        d.bracket("dry_bulb_from_enthalpy", s, lib::dry_bulb_from_enthalpy(h, P, w),
                  ref::dry_bulb_from_enthalpy(h, P, w));
        d.bracket("saturation_temperature_from_enthalpy", s, lib::saturation_temperature_from_enthalpy(h, P),
                  ref::saturation_temperature_from_enthalpy(h, P));
        d.bracket("saturation_temperature_from_mixture_enthalpy", s,
                  lib::saturation_temperature_from_mixture_enthalpy(h / (Real(1) + w), P),
                  ref::saturation_temperature_from_mixture_enthalpy(h / (Real(1) + w), P));
    };
    for (const air_state& s : all_states()) {
        const Real P = Real(s.P), T = Real(s.Tdry), w = Real(s.w);
        solve(s, lib::dry_air_enthalpy(P, T) + w * lib::vapour_enthalpy(T), P, w);
        const Real hf = lib::liquid_enthalpy(T);
        d.bracket("liquid_temperature_from_enthalpy", s, lib::liquid_temperature_from_enthalpy(hf),
                  ref::liquid_temperature_from_enthalpy(hf));
    }
    for (double h = -60; h < 600; h += 1.37) solve({1013.25, h, 0.01}, Real(h), Real(1013.25), Real(0.01));
    EXPECT_EQ(d.count(), 0) << d.first();
}

// Why deciding a sign between two evaluated temperatures is safe.  The wet
// bulb and the dew point in 64 bits take the sign of a residual at T from
// evaluated temperatures a < T < b of one piece when both residuals exceed
// the tolerance by four times the bound of the rounding error
// (certifying_evaluator).  That holds if (1) on each piece the residual,
// evaluated without rounding error, is monotonic, and (2) its evaluation
// stays within the bound of it.  Both are measured here against an
// evaluation of the same formulas in long double, at every state and at 150
// trial temperatures from 20 K below the dew point to 2 K above the dry bulb.
template <class Real, class Check>
void over_trial_temperatures(const air_state& s, Check check) {
    Real w_dew = Real(s.w);  // 0 becomes 1e-8, as in the solvers
    const lib::bracket_result<Real> dew = ref::dew_point_temperature(w_dew, Real(s.P));
    if (!dew.ok()) return;
    const auto wet = lib::wet_bulb_residual(Real(s.P), Real(s.Tdry), w_dew);
    const auto wet_precise =
        lib::wet_bulb_residual((long double)Real(s.P), (long double)Real(s.Tdry), (long double)w_dew);
    const lib::dew_point_residual_function<Real> dew_r{Real(s.P), w_dew};
    const lib::dew_point_residual_function<long double> dew_precise{(long double)Real(s.P), (long double)w_dew};
    const double from = double(dew.value) - 20, to = s.Tdry + 2;
    const double step = std::max((to - from) / 150, 1e-3);
    for (double t = from; t <= to; t += step) {
        const Real T = Real(t);
        check(T, wet(T), wet_precise((long double)T), dew_r(T), dew_precise((long double)T));
    }
}

template <class Real>
bool usable(const lib::residual_sample<Real>& s) {
    return s.r.ok() && std::isfinite(s.r.value);
}

TEST(SignDecisions, ResidualRoundingErrorStaysFarWithinItsBound) {
    using Real = double;
    double worst_wet = 0, worst_dew = 0;  // in units of epsilon·scale
    long samples = 0;
    for (const air_state& s : all_states()) {
        over_trial_temperatures<Real>(
            s, [&](Real, const lib::residual_sample<Real>& wet, const lib::residual_sample<long double>& wet_p,
                   const lib::residual_sample<Real>& dew, const lib::residual_sample<long double>& dew_p) {
                const double eps = std::numeric_limits<Real>::epsilon();
                if (usable(wet) && usable(wet_p)) {
                    worst_wet = std::max(
                        worst_wet, double(std::abs(wet.r.value - wet_p.r.value)) / (eps * double(wet.scale)));
                    ++samples;
                }
                if (usable(dew) && usable(dew_p))
                    worst_dew = std::max(
                        worst_dew, double(std::abs(dew.r.value - dew_p.r.value)) / (eps * double(dew.scale)));
            });
    }
    EXPECT_GT(samples, 500000);
    // A quarter of the bound at most: the decisions keep a wide margin.
    EXPECT_LT(worst_wet, lib::residual_noise_epsilons / 4.0);
    EXPECT_LT(worst_dew, lib::residual_noise_epsilons / 4.0);
    std::printf("largest rounding error, epsilon·scale: wet bulb %.2f, dew point %.2f of %d\n", worst_wet,
                worst_dew, lib::residual_noise_epsilons);
}

TEST(SignDecisions, ResidualsFallOnEachPiece) {
    using Real = double;
    long rises = 0, pairs = 0;
    for (const air_state& s : all_states()) {
        bool have = false;
        int wet_piece = 0, dew_piece = 0;
        long double wet_last = 0, dew_last = 0;
        over_trial_temperatures<Real>(
            s, [&](Real, const lib::residual_sample<Real>& wet, const lib::residual_sample<long double>& wet_p,
                   const lib::residual_sample<Real>& dew, const lib::residual_sample<long double>& dew_p) {
                if (!usable(wet_p) || !usable(dew_p)) {
                    have = false;
                    return;
                }
                if (have && wet.piece == wet_piece) {
                    ++pairs;
                    rises += !(wet_p.r.value < wet_last);
                }
                if (have && dew.piece == dew_piece) rises += !(dew_p.r.value < dew_last);
                have = true;
                wet_piece = wet.piece;
                dew_piece = dew.piece;
                wet_last = wet_p.r.value;
                dew_last = dew_p.r.value;
            });
    }
    EXPECT_GT(pairs, 500000);
    EXPECT_EQ(rises, 0);
}

}  // namespace
