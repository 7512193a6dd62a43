// Saturation pressures, humidity relations, saturation humidity ratio,
// enthalpies and specific volume, in both precisions, against the published
// 64-bit values of the property tables (the 32-bit build agrees to its
// precision).
#include "moistair/moist_air.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>

#include "precision.hpp"

namespace {

using namespace moistair;
using moistair_test::to_decimals;

constexpr double p_atm = 1013.25;  // mbar

template <class Real>
class MoistAirProperties : public ::testing::Test {};
TYPED_TEST_SUITE(MoistAirProperties, moistair_test::real_types);

// One property of one state: a function of T (°C) at one standard atmosphere.
template <class Real>
using property_function = std::function<Real(Real)>;

template <class Real>
struct property_functions {
    static Real gg(Real t) { return saturation_pressure_gg(t); }
    static Real gg_water(Real t) { return goff_gratch_over_water(t); }
    static Real hw(Real t) { return saturation_pressure_hw(t); }
    static Real hw_water(Real t) { return water_saturation_pressure_hw(t); }
    static Real Ws(Real t) { return saturation_humidity_ratio(Real(p_atm), t).value; }
    static Real ha(Real t) { return dry_air_enthalpy(Real(p_atm), t); }
    static Real hg(Real t) { return vapour_enthalpy(t); }
    static Real hf(Real t) { return liquid_enthalpy(t); }
    static Real hs(Real t) { return saturated_air_enthalpy(Real(p_atm), t).value; }
};

struct value_case {
    const char* what;
    int property;  // index into property_of
    double t_C;
    double expected;
    int decimals;
    double scale;  // size of the terms that cancel in the evaluation (0: the value)
};

template <class Real>
property_function<Real> property_of(int index) {
    using functions = property_functions<Real>;
    const property_function<Real> all[] = {functions::gg,       functions::gg_water, functions::hw,
                                           functions::hw_water, functions::Ws,       functions::ha,
                                           functions::hg,       functions::hf,       functions::hs};
    return all[index];
}
enum { gg, gg_water, hw, hw_water, Ws, ha, hg, hf, hs };

// Enthalpies are differences of molar enthalpies of several thousand cal/mol:
// in float their error scales with about 300 kJ/kg.
constexpr double enthalpy_scale = 300;

constexpr value_case value_cases[] = {
    // Goff-Gratch, mbar
    {"es(20)", gg, 20, 23.373, 3, 0},
    {"es(0), water formula", gg_water, 0, 6.1078, 4, 0},
    {"es(0), ice below 0.01", gg, 0, 6.1072, 4, 0},
    {"es(0.005), ice below 0.01 (water: 6.11004)", gg, 0.005, 6.10968, 5, 0},
    {"es(0.01), water from 0.01 (ice: 6.11219)", gg, 0.01, 6.11226, 5, 0},
    {"es(-10), ice", gg, -10, 2.5970, 4, 0},
    {"es(-20), ice", gg, -20, 1.0317, 4, 0},
    // Hyland-Wexler, mbar
    {"ps(20)", hw, 20, 23.388, 3, 0},
    {"ps(0), ice at 0", hw, 0, 6.1115, 4, 0},
    {"ps(-10)", hw, -10, 2.5990, 4, 0},
    {"ps over water at 20", hw_water, 20, 23.388, 3, 0},
    // saturation humidity ratio at 1013.25 mbar, kg/kg
    {"Ws(20)", Ws, 20, 0.014764, 6, 0},
    {"Ws(25)", Ws, 25, 0.020176, 6, 0},
    {"Ws(0)", Ws, 0, 0.003793, 6, 0},
    {"Ws(-20)", Ws, -20, 0.000638, 6, 0},
    // enthalpies at 1013.25 mbar, kJ/kg
    {"ha(0)", ha, 0, 0.0005, 4, enthalpy_scale},
    {"ha(20)", ha, 20, 20.1195, 4, enthalpy_scale},
    {"ha(25)", ha, 25, 25.1528, 4, enthalpy_scale},
    {"ha(40)", ha, 40, 40.2517, 4, enthalpy_scale},
    {"hg(0)", hg, 0, 2500.815, 3, 0},
    {"hg(20)", hg, 20, 2537.443, 3, 0},
    {"hg(25)", hg, 25, 2546.536, 3, 0},
    {"hg(40)", hg, 40, 2573.597, 3, 0},
    {"hg(0.05), ice pressure", hg, 0.05, 2500.907, 3, 0},
    {"hg(0.1), water pressure", hg, 0.1, 2500.999, 3, 0},
    {"hf(0), ice", hf, 0, -333.4554, 4, 0},
    {"hf(20)", hf, 20, 83.9947, 4, 0},
    {"hf(25)", hf, 25, 104.8913, 4, 0},
    {"hf(40)", hf, 40, 167.5784, 4, 0},
    {"hf(0.005), ice", hf, 0.005, -333.445, 3, 0},
    {"hf(0.006), water", hf, 0.006, 0.1206, 4, 0},
    {"ps over water at 0 (611.21 Pa of the formulation)", hw_water, 0, 6.1121, 4, 0},
    {"hs(0)", hs, 0, 9.485, 3, enthalpy_scale},
    {"hs(20)", hs, 20, 57.574, 3, enthalpy_scale},
    {"hs(25)", hs, 25, 76.517, 3, enthalpy_scale},
    {"hs(40)", hs, 40, 166.667, 3, enthalpy_scale},
};

TYPED_TEST(MoistAirProperties, PublishedValues) {
    using Real = TypeParam;
    for (const value_case& c : value_cases)
        EXPECT_TRUE(to_decimals(property_of<Real>(c.property)(Real(c.t_C)), c.expected, c.decimals,
                                c.scale))
            << c.what;
}

TYPED_TEST(MoistAirProperties, EnhancementFactorAt20C) {
    using Real = TypeParam;
    const Real es = saturation_pressure_gg(Real(20));
    EXPECT_TRUE(to_decimals(enhancement_factor(Real(p_atm), Real(20), es), 1.00522, 5));
}

TYPED_TEST(MoistAirProperties, DryAirEnthalpyStepAbove20C) {
    using Real = TypeParam;
    const Real just_above = std::nextafter(Real(20), Real(21));
    EXPECT_TRUE(to_decimals(dry_air_enthalpy(Real(p_atm), just_above), 20.1216, 4, enthalpy_scale));
    // The step is 0.0005 cal/g = 0.0020934 kJ/kg.
    EXPECT_TRUE(to_decimals(Real(dry_air_enthalpy(Real(p_atm), just_above) -
                                 dry_air_enthalpy(Real(p_atm), Real(20))),
                            0.0020934, 7, enthalpy_scale));
}

TYPED_TEST(MoistAirProperties, DryAirEnthalpyDependsOnPressureThroughVirialTerm) {
    using Real = TypeParam;
    // 20.14605 with the constants at the precision of the type; rounding them
    // to 32 bits in the 64-bit build would give 20.14604.
    EXPECT_TRUE(to_decimals(dry_air_enthalpy(Real(900), Real(20)), 20.1461, 4, enthalpy_scale));
}

// In double the library computes with its constants as they are written, not
// with their floats widened, which would be off from the eighth digit on:
// values computed by hand from the formulas and their constants (to 40
// digits), met to twelve.
TEST(MoistAirDouble, ConstantsAsWrittenToTwelveDigits) {
    const double relative = moistair_test::precision<double>::relative;
    // C8 … C13 and 273.15
    EXPECT_NEAR(saturation_pressure_hw(20.0), 23.3880370007399, relative * 23.4);
    // Rq, Ma, Mw, 273.16 and the virial coefficients
    EXPECT_NEAR(moist_air_volume(p_atm, 25.0, 0.01), 858.000133724631, relative * 858);
    // 18/29 in 64 bits: x1 = 0.01 / (0.99 · 18/29 + 0.01) = 29/1811
    EXPECT_NEAR(mole_fraction_from_mass_fraction(0.01), 29.0 / 1811.0, relative * 0.016);
}

// The ice/water choices.  Each property jumps where its own bound lies and is
// continuous at the bounds of the others: a routine that took another
// routine's bound fails here.  The Goff-Gratch curves over ice and water meet
// near the triple point, so the jumps are small but far above rounding (except
// that of the vapour enthalpy in float, where the pressure enters only through
// a small virial term).
struct branch_case {
    const char* what;
    int property;
    double bound_C;       // ice below this temperature (Hyland-Wexler: at and below)
    double min_jump;      // smallest jump that shows the branch change, in the property's unit
    bool float_resolves;  // the jump stands out from float rounding
};

constexpr branch_case branch_cases[] = {
    {"saturation_pressure_gg: ice below 0.01", gg, 0.01, 3e-5, true},
    {"saturation_pressure_hw: ice at and below 0", hw, 0, 3e-4, true},
    {"saturation_humidity_ratio: ice below 0", Ws, 0, 2e-8, true},
    {"saturated_air_enthalpy: ice below 0", hs, 0, 5e-5, true},
    {"vapour_enthalpy: ice below 0.1", hg, 0.1, 1.5e-4, false},
};

// f(first temperature of the water side) − f(last temperature of the ice side)
// for a property that uses ice below `bound_C`.
template <class Real>
Real jump_at(const property_function<Real>& f, Real bound_C) {
    return f(bound_C) - f(std::nextafter(bound_C, Real(-1)));
}

// The same for the Hyland-Wexler pressure, which decides on Tk = T + 273.15
// and keeps the ice point itself on the ice side: its first water
// temperature is one unit of Tk above 0 °C.
template <class Real>
Real jump_at_ice_point(const property_function<Real>& f) {
    const Real T0 = hyland_wexler_offset_K<Real>;
    return f(std::nextafter(T0, Real(300)) - T0) - f(Real(0));
}

TYPED_TEST(MoistAirProperties, IceWaterBoundsEachWhereItsRoutineHasIt) {
    using Real = TypeParam;
    const double bounds[] = {0, 0.01, 0.1};
    for (const branch_case& c : branch_cases) {
        if (std::is_same_v<Real, float> && !c.float_resolves) continue;
        const property_function<Real> f = property_of<Real>(c.property);
        const Real own = c.property == hw ? jump_at_ice_point(f) : jump_at(f, Real(c.bound_C));
        EXPECT_GT(std::abs(own), Real(c.min_jump)) << c.what;
        for (double other : bounds) {
            if (other == c.bound_C) continue;
            EXPECT_LT(std::abs(jump_at(f, Real(other))), Real(c.min_jump / 10))
                << c.what << ": jumps at " << other;
        }
    }
}

TYPED_TEST(MoistAirProperties, LiquidEnthalpyAt0005556IsWater) {
    using Real = TypeParam;
    // 9 · 0.005556 / 5 = 0.0100008 °F above freezing: just on the water side,
    // h = F + (−0.01125 F² + 0.6 F + 4.1) / 100 = 0.0510608 Btu/lb.
    EXPECT_TRUE(to_decimals(liquid_enthalpy(Real(0.005556)), 0.118767, 6));
    EXPECT_LT(liquid_enthalpy(Real(0.0055555)), Real(-333));
    // Exactly 0.01 °F above freezing is still ice.
    const Real at_bound = Real(0.01) * Real(5) / Real(9);
    ASSERT_EQ(Real(9) * at_bound / Real(5), Real(0.01));
    EXPECT_LT(liquid_enthalpy(at_bound), Real(-333));
}

TYPED_TEST(MoistAirProperties, HumidityRatioFromWetBulb) {
    using Real = TypeParam;
    const property_result<Real> w = humidity_ratio_from_wet_bulb(Real(p_atm), Real(25), Real(18));
    ASSERT_TRUE(w.ok());
    EXPECT_TRUE(to_decimals(w.value, 0.0100736, 7, 0.01 * enthalpy_scale / 2500));
    // Saturated air: slightly below Ws, because hs holds mixing terms that
    // ha + Ws·hg does not.
    const property_result<Real> w_sat = humidity_ratio_from_wet_bulb(Real(p_atm), Real(20), Real(20));
    EXPECT_TRUE(to_decimals(w_sat.value, 0.0147604, 7, 0.01 * enthalpy_scale / 2500));
    EXPECT_TRUE(to_decimals(saturation_humidity_ratio(Real(p_atm), Real(20)).value, 0.0147644, 7));
    EXPECT_LT(w_sat.value, saturation_humidity_ratio(Real(p_atm), Real(20)).value);
}

TYPED_TEST(MoistAirProperties, WetBulbBelowThatOfDryAirGivesNegativeHumidityRatio) {
    using Real = TypeParam;
    // Dry air at 25 °C has a wet bulb near 9 °C; a lower one has no humidity.
    const property_result<Real> w = humidity_ratio_from_wet_bulb(Real(p_atm), Real(25), Real(5));
    EXPECT_TRUE(w.ok());
    EXPECT_LT(w.value, Real(0));
}

TYPED_TEST(MoistAirProperties, MoistAirVolume) {
    using Real = TypeParam;
    EXPECT_TRUE(to_decimals(moist_air_volume(Real(p_atm), Real(20), Real(0.0073)), 839.98, 2));
    EXPECT_TRUE(to_decimals(moist_air_volume(Real(p_atm), Real(25), Real(0)), 844.46, 2));
}

TYPED_TEST(MoistAirProperties, HumidityRelations) {
    using Real = TypeParam;
    EXPECT_TRUE(to_decimals(mole_fraction_from_mass_fraction(Real(0.01)), 0.016013, 6));
    // Dry air: every humidity quantity is zero.
    const Real x1 = mole_fraction_from_mass_fraction(Real(0));
    EXPECT_EQ(humidity_ratio_from_mass_fraction(Real(0)), Real(0));
    EXPECT_EQ(x1, Real(0));
    EXPECT_EQ(vapour_pressure_from_mole_fraction(x1, Real(p_atm)), Real(0));
    EXPECT_EQ(relative_humidity(Real(0), saturation_pressure_hw(Real(20))), Real(0));
    // The relations are mutually inverse.
    for (double m1 : {1e-6, 0.0097648, 0.2, 0.9}) {
        const Real m = Real(m1);
        EXPECT_TRUE(to_decimals(mass_fraction_from_mole_fraction(mole_fraction_from_mass_fraction(m)),
                                m1, 12, m1 * 4))
            << m1;
        EXPECT_TRUE(to_decimals(mass_fraction_from_humidity_ratio(humidity_ratio_from_mass_fraction(m)),
                                m1, 12, m1 * 4))
            << m1;
    }
    // 50 % at 25 °C and one atmosphere.
    const Real pv = saturation_pressure_hw(Real(25)) * Real(50) / Real(100);
    const Real x = mole_fraction_from_vapour_pressure(pv, Real(p_atm));
    EXPECT_TRUE(to_decimals(x, 0.015639, 6));
    EXPECT_TRUE(to_decimals(mass_fraction_from_mole_fraction(x), 0.0097648, 7));
}

// Saturated air exists only below the boiling point at the pressure used.
TYPED_TEST(MoistAirProperties, SaturationAtOrAboveBoilingIsAnOutcome) {
    using Real = TypeParam;
    struct test_case {
        double p_mbar, t_C;
        property_outcome outcome;
    };
    const test_case cases[] = {
        {p_atm, 99, property_outcome::ok},
        {p_atm, 100, property_outcome::above_boiling},  // f·es = P exactly: no finite Ws
        {p_atm, 100.5, property_outcome::above_boiling},
        {p_atm, 150, property_outcome::above_boiling},
        {900, 96, property_outcome::ok},
        {900, 98, property_outcome::above_boiling},
    };
    for (const test_case& c : cases) {
        const property_result<Real> Ws = saturation_humidity_ratio(Real(c.p_mbar), Real(c.t_C));
        EXPECT_EQ(Ws.outcome, c.outcome) << c.p_mbar << " mbar, " << c.t_C << " °C";
        EXPECT_EQ(saturated_air_enthalpy(Real(c.p_mbar), Real(c.t_C)).outcome, c.outcome)
            << c.p_mbar << " mbar, " << c.t_C << " °C";
        if (c.outcome == property_outcome::ok) {
            EXPECT_GT(Ws.value, Real(0));
        }
    }
    // Above the boiling point the formula's own value is negative, which a
    // caller may still test.
    EXPECT_LT(saturation_humidity_ratio(Real(p_atm), Real(120)).value, Real(0));
}

// The two precisions agree over the whole range the programs use.  The
// Hyland-Wexler logarithm is a sum of terms near 20 that cancel, so in float
// the pressures carry a relative error of a few 1e-6.
TEST(MoistAirPrecisions, FloatAgreesWithDouble) {
    for (double t = -40; t <= 90; t += 3.7) {
        const float tf = float(t);
        const double td = double(tf);
        auto near = [&](double f, double d, double rel, const char* what) {
            EXPECT_NEAR(f, d, rel * std::max(std::abs(d), 1.0)) << what << " at " << t;
        };
        near(saturation_pressure_gg(tf), saturation_pressure_gg(td), 1e-5, "es");
        near(saturation_pressure_hw(tf), saturation_pressure_hw(td), 1e-5, "ps");
        near(water_saturation_pressure_hw(tf), water_saturation_pressure_hw(td), 1e-5, "ps water");
        near(saturation_humidity_ratio(1013.25f, tf).value, saturation_humidity_ratio(p_atm, td).value,
             1e-5, "Ws");
        near(dry_air_enthalpy(1013.25f, tf), dry_air_enthalpy(p_atm, td), 2e-6 * 300, "ha");
        near(vapour_enthalpy(tf), vapour_enthalpy(td), 2e-6, "hg");
        near(liquid_enthalpy(tf), liquid_enthalpy(td), 2e-6, "hf");
        near(saturated_air_enthalpy(1013.25f, tf).value, saturated_air_enthalpy(p_atm, td).value,
             2e-6 * 300, "hs");
        near(moist_air_volume(1013.25f, tf, 0.01f), moist_air_volume(p_atm, td, double(0.01f)), 2e-6,
             "v");
    }
}

}  // namespace
