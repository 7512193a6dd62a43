// The inverse routines: the bracketing solver (search, bisection, final
// interpolation, its bound and its outcomes) and the Newton iteration on the
// Hyland-Wexler pressure with its message, in both precisions.
#include "moistair/moist_air.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "precision.hpp"

namespace {

using namespace moistair;
using moistair_test::to_decimals;

constexpr double p_atm = 1013.25;  // mbar

template <class Real>
class MoistAirSolvers : public ::testing::Test {
protected:
    static constexpr bool is_double = std::is_same_v<Real, double>;
    const Real P = Real(p_atm);
};
TYPED_TEST_SUITE(MoistAirSolvers, moistair_test::real_types);

// Collects the records a solver writes, as a console would show them.
struct record_collector {
    std::vector<std::string> records;
    message_sink sink() {
        return [this](std::string_view record) { records.emplace_back(record); };
    }
};

TYPED_TEST(MoistAirSolvers, DewPointFromTheFirstBracket) {
    using Real = TypeParam;
    Real w = Real(0.0073);
    const bracket_result<Real> dew = dew_point_temperature(w, this->P);
    ASSERT_TRUE(dew.ok());
    EXPECT_TRUE(to_decimals(dew.value, 9.2792, 4));
    EXPECT_EQ(dew.search_steps, 1);  // the first step of 0.5 K already brackets the root
    EXPECT_FALSE(dew.interpolated);  // ended by the residual tolerance
    EXPECT_LT(dew.midpoints, 15);
    EXPECT_EQ(w, Real(0.0073));
}

TYPED_TEST(MoistAirSolvers, ZeroHumidityRatioBecomes1e8InTheCallersVariable) {
    using Real = TypeParam;
    Real w = Real(0);
    const bracket_result<Real> dew = dew_point_temperature(w, this->P);
    EXPECT_EQ(w, Real(1e-8));
    ASSERT_TRUE(dew.ok());
    EXPECT_TRUE(to_decimals(dew.value, -98.93, 2));
    EXPECT_TRUE(to_decimals(dew.start_C, -101.9276, 4, 100));  // the rule for w below 2.43e-5

    Real w_wet = Real(0);
    const bracket_result<Real> wet = wet_bulb_temperature(this->P, Real(25), w_wet);
    EXPECT_EQ(w_wet, Real(1e-8));
    ASSERT_TRUE(wet.ok());
    // Wet bulb of dry air at 25 °C.
    EXPECT_GT(wet.value, Real(7));
    EXPECT_LT(wet.value, Real(10));
}

TYPED_TEST(MoistAirSolvers, WetBulbFromTheFinalInterpolation) {
    using Real = TypeParam;
    Real w = humidity_ratio_from_wet_bulb(this->P, Real(25), Real(18)).value;
    const bracket_result<Real> wet = wet_bulb_temperature(this->P, Real(25), w);
    ASSERT_TRUE(wet.ok());
    if constexpr (TestFixture::is_double) {
        EXPECT_NEAR(wet.value, 18.0, 1e-11);
        // The residual never reaches 1e-8 kJ/kg: 15 midpoints, then the
        // interpolation between the bracket ends.
        EXPECT_EQ(wet.midpoints, 15);
        EXPECT_TRUE(wet.interpolated);
    } else {
        EXPECT_TRUE(to_decimals(wet.value, 18.0, 4));
        EXPECT_LE(wet.midpoints, 15);
    }
}

TYPED_TEST(MoistAirSolvers, PublishedResults) {
    using Real = TypeParam;
    const Real P = this->P;
    const Real h_air = dry_air_enthalpy(P, Real(25)) + Real(0.01) * vapour_enthalpy(Real(25));
    EXPECT_TRUE(to_decimals(dry_bulb_from_enthalpy(h_air, P, Real(0.01)).value, 25.0, 4, 300));

    const Real h_mix = saturated_air_enthalpy(P, Real(20)).value /
                       (Real(1) + saturation_humidity_ratio(P, Real(20)).value);
    EXPECT_TRUE(to_decimals(h_mix, 56.7, 1));
    const bracket_result<Real> sat = saturation_temperature_from_mixture_enthalpy(h_mix, P);
    ASSERT_TRUE(sat.ok());
    EXPECT_TRUE(to_decimals(sat.value, 20.0, 4, 300));
    EXPECT_TRUE(to_decimals(sat.start_C, 46.6, 1));
    EXPECT_EQ(sat.search_steps, 14);  // down from 46.6 in steps of 2 K to below 20

    EXPECT_TRUE(to_decimals(liquid_temperature_from_enthalpy(liquid_enthalpy(Real(30))).value, 30.0, 3));
}

// Each solver inverts its property over the range of the programs.  The
// enthalpy solvers end within a bracket of 2 K / 2^15 (the dry-air enthalpy
// step at 20 °C makes the final interpolation there a few 1e-6 K off); the
// dew point ends on its residual tolerance of 1e-8 kg/kg, which at −40 °C is
// 1e-3 K.
TYPED_TEST(MoistAirSolvers, RoundTrips) {
    using Real = TypeParam;
    const Real P = this->P;
    const int decimals = TestFixture::is_double ? 4 : 3;
    const double enthalpy_scale = 300;
    for (double t : {-40.0, -12.5, -0.5, 0.5, 9.0, 20.0, 33.3, 48.0, 75.0}) {
        const Real T = Real(t);
        const Real Ws = saturation_humidity_ratio(P, T).value;
        Real w_dew = Ws;
        const Real dew = dew_point_temperature(w_dew, P).value;
        EXPECT_NEAR(saturation_humidity_ratio(P, dew).value, Ws,
                    1e-8 + moistair_test::precision<Real>::relative * double(Ws))
            << "dew point " << t;

        const Real hs = saturated_air_enthalpy(P, T).value;
        EXPECT_TRUE(to_decimals(saturation_temperature_from_enthalpy(hs, P).value, t, decimals,
                                enthalpy_scale))
            << "saturation temperature from enthalpy " << t;
        EXPECT_TRUE(to_decimals(saturation_temperature_from_mixture_enthalpy(hs / (Real(1) + Ws), P).value,
                                t, decimals, enthalpy_scale))
            << "saturation temperature from mixture enthalpy " << t;

        const Real w = Real(0.005);
        const Real h = dry_air_enthalpy(P, T) + w * vapour_enthalpy(T);
        EXPECT_TRUE(to_decimals(dry_bulb_from_enthalpy(h, P, w).value, t, decimals, enthalpy_scale))
            << "dry bulb " << t;

        EXPECT_TRUE(to_decimals(liquid_temperature_from_enthalpy(liquid_enthalpy(T)).value, t, decimals,
                                enthalpy_scale))
            << "liquid temperature " << t;

        // Air at T whose wet bulb is 1 K lower (0.2 K below freezing, where the
        // wet bulb is close to the dry bulb).
        const Real twet = T - Real(t < 0 ? 0.2 : 1);
        Real w_wb = humidity_ratio_from_wet_bulb(P, T, twet).value;
        if (w_wb > Real(0)) {
            EXPECT_TRUE(to_decimals(wet_bulb_temperature(P, T, w_wb).value, double(twet), decimals,
                                    enthalpy_scale))
                << "wet bulb at " << t;
        }
    }
}

TYPED_TEST(MoistAirSolvers, StartRules) {
    using Real = TypeParam;
    struct test_case {
        double x, expected;
    };
    // One case per branch of each rule, and each bound, which belongs to the
    // branch above it; computed by hand.  At each bound the branch below
    // gives a start at least 0.005 K away.
    const test_case from_w[] = {
        {1e-6, -71.2521},     // 6.6611 ln w + 20.7744
        {2.43e-5, -50.0152},  // 88.9 − sqrt(−4821.4 − 2270 ln w); the rule below: −50.0000
        {0.0073, 9.2336},
        {0.014754, 19.9890},  // 16.93 ln w + 91.37; the rule below: 19.9836
        {0.0868, 50.0037},    // sqrt(3930 ln w + 20560) − 54.66; the rule below: 49.9906
    };
    for (const test_case& c : from_w)
        EXPECT_TRUE(to_decimals(start_from_humidity_ratio(Real(c.x)), c.expected, 4, 100)) << c.x;
    EXPECT_EQ(step_from_humidity_ratio(Real(2.43e-5)), Real(2));
    EXPECT_EQ(step_from_humidity_ratio(Real(2.5e-5)), Real(0.5));

    const test_case from_h[] = {
        {-10, -41.18},       // 4.118 h
        {-4.43, -20.0032},   // 57.793 L − 187.72 with L = ln(h + 22.641); the rule below: −18.2427
        {13.744, 21.4634},   // −4.7226 ((L − 14.787) L + 35.684); the rule below: 19.9971
    };
    for (const test_case& c : from_h)
        EXPECT_TRUE(to_decimals(start_from_enthalpy(Real(c.x)), c.expected, 4, 100)) << c.x;

    EXPECT_EQ(start_from_liquid_enthalpy(Real(88.65)), Real(21.1));
    EXPECT_EQ(start_from_liquid_enthalpy(Real(88.64)), Real(0.005556));
    EXPECT_EQ(start_from_liquid_enthalpy(Real(0.1189)), Real(0.005556));
    EXPECT_EQ(start_from_liquid_enthalpy(Real(0.1188)), Real(-20));
}

// Far below the range of the start rules the virial terms overflow; a search
// that cannot bracket a root stops at its bound; saturated air above the
// boiling point has no humidity ratio.  Each is an outcome, never a hang or
// a silent value.
TYPED_TEST(MoistAirSolvers, OutcomesOutsideTheRange) {
    using Real = TypeParam;
    const Real P = this->P;
    // Start value 4.118·h: −247 °C, where βw³ overflows in both precisions.
    EXPECT_EQ(saturation_temperature_from_enthalpy(Real(-60), P).outcome, property_outcome::not_finite);
    EXPECT_EQ(saturation_temperature_from_mixture_enthalpy(Real(-60), P).outcome, property_outcome::not_finite);
    EXPECT_EQ(dry_bulb_from_enthalpy(Real(-60), P, Real(0)).outcome, property_outcome::not_finite);
    // −206 °C: overflows in float only.
    EXPECT_EQ(saturation_temperature_from_enthalpy(Real(-50), P).outcome,
              TestFixture::is_double ? property_outcome::ok : property_outcome::not_finite);
    EXPECT_TRUE(saturation_temperature_from_enthalpy(Real(-40), P).ok());

    // No saturated air has this enthalpy below the boiling point.
    const bracket_result<Real> hot = saturation_temperature_from_mixture_enthalpy(Real(5000), P);
    EXPECT_EQ(hot.outcome, property_outcome::above_boiling);
    EXPECT_GT(hot.value, Real(100));

    // Dry air of 10^6 kJ/kg lies far beyond any search.
    const bracket_result<Real> far = dry_bulb_from_enthalpy(Real(1e6), P, Real(0));
    EXPECT_EQ(far.outcome, property_outcome::no_sign_change);
    EXPECT_EQ(far.search_steps, max_search_steps);

    // A negative humidity ratio has no start value.
    Real w = Real(-0.01);
    EXPECT_EQ(dew_point_temperature(w, P).outcome, property_outcome::not_finite);
    EXPECT_EQ(wet_bulb_temperature(P, Real(25), w).outcome, property_outcome::not_finite);
}

// The start rules are fitted at one atmosphere: for air saturated a few
// kelvin below the boiling point they start above it, where the residual has
// no value (and the search, going up, would never change sign).  The start
// moves down to the first temperature with a value and the root is found.
TYPED_TEST(MoistAirSolvers, StartAboveTheBoilingPointMovesDown) {
    using Real = TypeParam;
    struct test_case {
        double p_mbar, t_C;
    };
    const test_case cases[] = {{p_atm, 95}, {p_atm, 98}, {800, 90}, {500, 70}};
    const int decimals = TestFixture::is_double ? 4 : 3;
    for (const test_case& c : cases) {
        const Real P = Real(c.p_mbar), T = Real(c.t_C);
        const Real Ws = saturation_humidity_ratio(P, T).value;
        Real w = Ws;
        const bracket_result<Real> dew = dew_point_temperature(w, P);
        EXPECT_FALSE(saturation_humidity_ratio(P, dew.start_C).ok()) << c.p_mbar << " mbar, " << c.t_C;
        ASSERT_TRUE(dew.ok()) << c.p_mbar << " mbar, " << c.t_C;
        EXPECT_TRUE(to_decimals(dew.value, c.t_C, decimals, 100)) << c.p_mbar << " mbar, " << c.t_C;

        const bracket_result<Real> wet = wet_bulb_temperature(P, T, w);
        ASSERT_TRUE(wet.ok()) << c.p_mbar << " mbar, " << c.t_C;
        EXPECT_NEAR(double(wet.value), c.t_C, 0.01) << c.p_mbar << " mbar, " << c.t_C;
    }
    // At 500 mbar the enthalpy start of saturated air at 46 °C lies above the
    // boiling point (81.4 °C).
    const Real P = Real(500);
    const Real hs = saturated_air_enthalpy(P, Real(46)).value;
    const bracket_result<Real> sat = saturation_temperature_from_enthalpy(hs, P);
    EXPECT_FALSE(saturation_humidity_ratio(P, sat.start_C).ok());
    ASSERT_TRUE(sat.ok());
    EXPECT_TRUE(to_decimals(sat.value, 46.0, decimals, 300));
}

TYPED_TEST(MoistAirSolvers, BisectionOnAGivenResidual) {
    using Real = TypeParam;
    // R(T) = 3 − T: the search walks up from 0 in steps of 2 and the first
    // midpoint of [2, 4] is the root itself.
    const auto line = [](Real T) { return ok_residual(Real(3) - T); };
    const bracket_result<Real> r = bracket_and_bisect(line, Real(0), Real(2));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, Real(3));
    EXPECT_EQ(r.search_steps, 2);
    EXPECT_EQ(r.midpoints, 1);

    // A residual that vanishes at the start ends the search on its first step.
    const bracket_result<Real> at_start = bracket_and_bisect(line, Real(3), Real(2));
    ASSERT_TRUE(at_start.ok());
    EXPECT_EQ(at_start.search_steps, 1);
    EXPECT_NEAR(double(at_start.value), 3.0, 1e-6);

    // No root: the search ends at its bound.
    const auto positive = [](Real T) { return ok_residual(Real(1) + T * T); };
    const bracket_result<Real> none = bracket_and_bisect(positive, Real(0), Real(0.5));
    EXPECT_EQ(none.outcome, property_outcome::no_sign_change);
    EXPECT_EQ(none.search_steps, max_search_steps);
}

TYPED_TEST(MoistAirSolvers, NewtonOnHylandWexler) {
    using Real = TypeParam;
    record_collector out;
    const newton_result<Real> water =
        saturation_temperature_hw(saturation_pressure_hw(Real(20)), Real(15), out.sink());
    ASSERT_TRUE(water.ok());
    EXPECT_FALSE(water.ice);
    EXPECT_TRUE(to_decimals(water.value, 20.0, 4));

    const newton_result<Real> ice =
        saturation_temperature_hw(saturation_pressure_hw(Real(-10)), Real(-5), out.sink());
    ASSERT_TRUE(ice.ok());
    EXPECT_TRUE(ice.ice);
    EXPECT_TRUE(to_decimals(ice.value, -10.0, 4));
    EXPECT_TRUE(out.records.empty());

    if constexpr (TestFixture::is_double) {
        EXPECT_EQ(water.steps, 3);
        EXPECT_EQ(ice.steps, 4);
    }
    // The published pressures themselves.
    EXPECT_TRUE(to_decimals(saturation_temperature_hw(Real(23.388), Real(15), out.sink()).value, 20.0, 3));
    EXPECT_TRUE(to_decimals(saturation_temperature_hw(Real(2.5990), Real(-5), out.sink()).value, -10.0, 3));
}

const std::vector<std::string> newton_records = {
    " ", "        Newton iteration did not converge !!! ", " "};

// In float the ice tolerance of 1e-5 K is finer than the spacing of Tk near
// 200 K (1.5e-5 K): the iteration can cycle between neighbouring values and
// then ends after 501 steps with the message and its last iterate.
TEST(MoistAirNewton, NonConvergenceWritesTheMessageAndKeepsTheLastIterate) {
    int failures = 0;
    for (float t = -78.f; t < -60.f; t += 0.25f) {
        record_collector out;
        const newton_result<float> r =
            saturation_temperature_hw(saturation_pressure_hw(t), t + 4.f, out.sink());
        if (r.ok()) {
            EXPECT_TRUE(out.records.empty());
            continue;
        }
        ++failures;
        EXPECT_EQ(r.outcome, property_outcome::not_converged);
        EXPECT_EQ(r.steps, 501);
        EXPECT_EQ(out.records, newton_records);
        EXPECT_NEAR(r.value, t, 1e-3);
    }
    EXPECT_GT(failures, 0);
}

TEST(MoistAirNewton, PressureWithoutATemperatureIsNotFinite) {
    for (double p : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        record_collector out;
        const newton_result<double> r = saturation_temperature_hw(p, 20.0, out.sink());
        EXPECT_EQ(r.outcome, property_outcome::not_finite) << p;
        EXPECT_EQ(r.steps, 1) << p;
        EXPECT_EQ(out.records, newton_records) << p;
    }
    // Without a sink the message is dropped.
    EXPECT_EQ(saturation_temperature_hw(-1.0, 20.0, message_sink{}).outcome, property_outcome::not_finite);
}

}  // namespace
