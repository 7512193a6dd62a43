// The recomputation rules against the worked states of the calculator, the
// physics they must keep (the quantity held fixed, the enthalpy line of the
// wet bulb) and the states that are recovered or refused.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "psychro/psychro_recompute.hpp"

namespace psychro {
namespace {

// `actual` equals `expected` to the digits printed with it: within half a unit
// of the last printed decimal.
::testing::AssertionResult to_decimals(double actual, double expected, int decimals) {
    const double tolerance = 0.5 * std::pow(10.0, -decimals);
    if (std::abs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by more than "
                                         << tolerance;
}

// A consistent state at 101325 Pa, 25 °C and RH = 50 %, shown in °C; built by
// the rules themselves from the start state.
shown_state worked_state_celsius() {
    shown_state s = switch_unit(start_state(), temperature_unit::kelvin);
    s.P = 101325.0;
    s.Tdry = 25.0;
    s.RH = 50.0;
    const recompute_result r =
        recompute(s, changed_quantity::relative_humidity, form_option::fixed_tdry, temperature_unit::celsius);
    EXPECT_FALSE(r.refusal);
    return r.state;
}

// The quantities that a new value can change, each with its name for the
// traces and the member of the state that takes the value.
struct changeable_quantity {
    changed_quantity quantity;
    const char* name;
    double shown_state::*member;
};
constexpr changeable_quantity changeable[] = {
    {changed_quantity::pressure, "P", &shown_state::P},
    {changed_quantity::dry_bulb, "Tdry", &shown_state::Tdry},
    {changed_quantity::wet_bulb, "Twet", &shown_state::Twet},
    {changed_quantity::dew_point, "Tdew", &shown_state::Tdew},
    {changed_quantity::relative_humidity, "RH", &shown_state::RH},
    {changed_quantity::mass_fraction, "m1", &shown_state::m1},
    {changed_quantity::humidity_ratio, "w", &shown_state::w},
    {changed_quantity::pressure_keeping_mole_fraction, "P at constant x1", &shown_state::P},
};

const changeable_quantity& changeable_of(changed_quantity q) {
    for (const changeable_quantity& c : changeable)
        if (c.quantity == q) return c;
    throw std::invalid_argument("no value changes this quantity");
}

std::string name(changed_quantity q) { return changeable_of(q).name; }

// `s` with a new value of `q`, as if typed.
shown_state with_value(shown_state s, changed_quantity q, double value) {
    s.*changeable_of(q).member = value;
    return s;
}

TEST(Recompute, OptionOneNewRelativeHumidityGivesTheWorkedState) {
    const shown_state s = worked_state_celsius();
    EXPECT_TRUE(to_decimals(s.P, 101325.0, 6));
    EXPECT_TRUE(to_decimals(s.Tdry, 25.0, 9));
    EXPECT_TRUE(to_decimals(s.RH, 50.0, 9));
    EXPECT_TRUE(to_decimals(s.x1, 0.015639, 6));
    EXPECT_TRUE(to_decimals(s.m1, 0.0097648, 7));
    EXPECT_TRUE(to_decimals(s.w, 0.0098611, 7));
    EXPECT_TRUE(to_decimals(s.Twet, 17.828, 3));
    EXPECT_TRUE(to_decimals(s.Tdew, 13.762, 3));
    EXPECT_TRUE(to_decimals(s.h, 49.774, 3));
    EXPECT_TRUE(to_decimals(s.rho, 1.1773, 4));
    EXPECT_TRUE(to_decimals(s.v, 0.84944, 5));
    EXPECT_DOUBLE_EQ(s.rho * s.v, 1.0);
}

TEST(Recompute, KelvinAndCelsiusGiveTheSameStateOffsetBy273_15) {
    const shown_state c = worked_state_celsius();
    shown_state k = switch_unit(c, temperature_unit::celsius);
    const recompute_result r =
        recompute(k, changed_quantity::relative_humidity, form_option::fixed_tdry, temperature_unit::kelvin);
    ASSERT_FALSE(r.refusal);
    EXPECT_NEAR(r.state.Tdry, c.Tdry + 273.15, 1e-9);
    EXPECT_NEAR(r.state.Twet, c.Twet + 273.15, 1e-9);
    EXPECT_NEAR(r.state.Tdew, c.Tdew + 273.15, 1e-9);
    EXPECT_NEAR(r.state.w, c.w, 1e-14);
    EXPECT_NEAR(r.state.h, c.h, 1e-9);
}

TEST(Recompute, OptionTwoNewRelativeHumidityKeepsM1AndMovesTheDryBulb) {
    const shown_state before = worked_state_celsius();
    shown_state s = before;
    s.RH = 60.0;
    const recompute_result r =
        recompute(s, changed_quantity::relative_humidity, form_option::fixed_m1, temperature_unit::celsius);
    ASSERT_FALSE(r.refusal);
    EXPECT_TRUE(to_decimals(r.state.Tdry, 21.977, 3));
    EXPECT_DOUBLE_EQ(r.state.m1, before.m1);
    EXPECT_DOUBLE_EQ(r.state.RH, 60.0);
    // The dew point belongs to the humidity, which has not changed.
    EXPECT_NEAR(r.state.Tdew, before.Tdew, 1e-6);
    EXPECT_LT(r.state.Twet, before.Twet);
}

// The relative humidity, %, of the shown state's vapour pressure against the
// saturation pressure at its own dry bulb.
double relative_humidity_at_own_dry_bulb(const shown_state& s, temperature_unit unit) {
    const double Tdry_C = unit == temperature_unit::kelvin ? s.Tdry - celsius_zero_K : s.Tdry;
    const double pv_mbar = s.x1 * s.P / Pa_per_mbar;
    return moistair::relative_humidity(pv_mbar, moistair::saturation_pressure_hw(Tdry_C));
}

TEST(Recompute, OptionTwoNewRhMovesTheDryBulbAcrossFreezingToItsOwnSaturation) {
    // The saturation pressure is over water above 0 °C and over ice at and
    // below it.  An RH that moves the dry bulb across 0 °C must find it where
    // the formula of that side gives the vapour pressure as RH of saturation:
    // the water curve extrapolated to -47.75 °C lies 60 % above the ice curve.
    shown_state cold = start_state();
    cold.Tdry = 263.15;
    cold.RH = 100.0;
    cold =
        recompute(cold, changed_quantity::relative_humidity, form_option::fixed_tdry, temperature_unit::kelvin).state;
    struct test_case { const char* from; shown_state state; double RH; };
    const std::vector<test_case> cases = {
        {"300 K, dew point 229.3 K", start_state(), 100.0},
        {"300 K, dew point 229.3 K", start_state(), 90.0},
        {"300 K, dew point 229.3 K", start_state(), 60.0},
        {"saturated at 263.15 K", cold, 20.0},
        {"saturated at 263.15 K", cold, 10.0},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ", RH " + std::to_string(c.RH));
        const double Tdry_before = c.state.Tdry;
        const recompute_result r =
            recompute(with_value(c.state, changed_quantity::relative_humidity, c.RH),
                      changed_quantity::relative_humidity, form_option::fixed_m1, temperature_unit::kelvin);
        ASSERT_FALSE(r.refusal);
        const shown_state& s = r.state;
        ASSERT_NE(Tdry_before > celsius_zero_K, s.Tdry > celsius_zero_K);  // the case crosses 0 °C
        EXPECT_DOUBLE_EQ(s.RH, c.RH);
        EXPECT_NEAR(relative_humidity_at_own_dry_bulb(s, temperature_unit::kelvin), c.RH, 1e-4 * c.RH);
        EXPECT_LE(s.Tdew, s.Tdry + 0.1);
        EXPECT_LE(s.Twet, s.Tdry + 0.1);
        EXPECT_LE(s.Tdew, s.Twet + 0.1);

        // A unit change recomputes the same rule from the new dry bulb: the
        // state stays where it is.
        const recompute_result switched =
            recompute(switch_unit(s, temperature_unit::kelvin), changed_quantity::relative_humidity,
                      form_option::fixed_m1, temperature_unit::celsius);
        ASSERT_FALSE(switched.refusal);
        EXPECT_NEAR(switched.state.Tdry, s.Tdry - celsius_zero_K, 1e-3);
        EXPECT_NEAR(switched.state.Twet, s.Twet - celsius_zero_K, 1e-3);
    }
    // Saturated at its own dry bulb, the air from 300 K is just above its dew point.
    const recompute_result saturated =
        recompute(with_value(start_state(), changed_quantity::relative_humidity, 100.0),
                  changed_quantity::relative_humidity, form_option::fixed_m1, temperature_unit::kelvin);
    EXPECT_NEAR(saturated.state.Tdry, 229.38, 0.01);
    EXPECT_NEAR(saturated.state.Tdew, 229.30, 0.01);
}

TEST(Recompute, OptionTwoNewWetBulbMovesTheDryBulbAlongTheAirEnthalpyLine) {
    // Entering the wet bulb the form shows: the line ha + w·hg = hs(Twet)
    // leaves out the liquid term of the wet-bulb balance, so Tdry moves a little.
    const shown_state before = worked_state_celsius();
    const recompute_result r =
        recompute(before, changed_quantity::wet_bulb, form_option::fixed_m1, temperature_unit::celsius);
    ASSERT_FALSE(r.refusal);
    EXPECT_NEAR(r.state.Tdry, 25.22, 0.01);
    EXPECT_DOUBLE_EQ(r.state.Twet, before.Twet);
    EXPECT_DOUBLE_EQ(r.state.m1, before.m1);

    const double P = before.P / 100.0, T = r.state.Tdry, w = r.state.w;
    const double air = moistair::dry_air_enthalpy(P, T) + w * moistair::vapour_enthalpy(T);
    EXPECT_NEAR(air, moistair::saturated_air_enthalpy(P, before.Twet).value, 1e-6);
    EXPECT_NEAR(r.state.RH,
                100.0 * r.state.x1 * P / moistair::saturation_pressure_hw(r.state.Tdry), 1e-9);
}

TEST(Recompute, OptionOneWetBulbAndDewPointLeadBackToTheWorkedHumidity) {
    const shown_state before = worked_state_celsius();
    struct test_case { changed_quantity changed; double value; };
    for (const test_case c :
         {test_case{changed_quantity::wet_bulb, 17.828}, test_case{changed_quantity::dew_point, 13.762}}) {
        SCOPED_TRACE(name(c.changed));
        const recompute_result r = recompute(with_value(before, c.changed, c.value), c.changed, form_option::fixed_tdry,
                                             temperature_unit::celsius);
        ASSERT_FALSE(r.refusal);
        EXPECT_DOUBLE_EQ(r.state.Tdry, 25.0);
        EXPECT_NEAR(r.state.RH, 50.0, 0.01);
        EXPECT_NEAR(r.state.w, before.w, 2e-6);
        EXPECT_NEAR(r.state.Twet, before.Twet, 1e-3);
        EXPECT_NEAR(r.state.Tdew, before.Tdew, 1e-3);
    }
}

TEST(Recompute, EachHumidityFieldLeadsBackToTheSameState) {
    // Entering the value of m1, w or (with "8", a new P) x1 that the state
    // already holds recomputes the same state under either option.
    const shown_state before = worked_state_celsius();
    for (const form_option option : {form_option::fixed_tdry, form_option::fixed_m1}) {
        for (const changed_quantity changed : {changed_quantity::mass_fraction, changed_quantity::humidity_ratio,
                                               changed_quantity::pressure_keeping_mole_fraction}) {
            SCOPED_TRACE(name(changed));
            const recompute_result r = recompute(before, changed, option, temperature_unit::celsius);
            ASSERT_FALSE(r.refusal);
            EXPECT_NEAR(r.state.Tdry, 25.0, 1e-12);
            EXPECT_NEAR(r.state.RH, 50.0, 1e-9);
            EXPECT_NEAR(r.state.w, before.w, 1e-12);
            EXPECT_NEAR(r.state.x1, before.x1, 1e-12);
            EXPECT_NEAR(r.state.Twet, before.Twet, 1e-6);
            EXPECT_NEAR(r.state.Tdew, before.Tdew, 1e-6);
            EXPECT_NEAR(r.state.h, before.h, 1e-9);
        }
    }
}

TEST(Recompute, NewPressureKeepsRhUnderOptionOneM1UnderOptionTwoX1WithEight) {
    const shown_state before = worked_state_celsius();
    shown_state s = before;
    s.P = 90000.0;

    const shown_state one =
        recompute(s, changed_quantity::pressure, form_option::fixed_tdry, temperature_unit::celsius).state;
    EXPECT_DOUBLE_EQ(one.RH, 50.0);
    EXPECT_GT(one.w, before.w);  // the same vapour pressure in less air

    const shown_state two =
        recompute(s, changed_quantity::pressure, form_option::fixed_m1, temperature_unit::celsius).state;
    EXPECT_DOUBLE_EQ(two.m1, before.m1);
    EXPECT_NEAR(two.RH, 50.0 * 900.0 / 1013.25, 1e-9);

    const shown_state eight = recompute(s, changed_quantity::pressure_keeping_mole_fraction, form_option::fixed_tdry,
                                        temperature_unit::celsius)
                                  .state;
    EXPECT_DOUBLE_EQ(eight.x1, before.x1);
    EXPECT_NEAR(eight.RH, 50.0 * 900.0 / 1013.25, 1e-9);

    // Any other key changes no humidity: only h, rho and v follow the pressure.
    const shown_state other =
        recompute(s, changed_quantity::none, form_option::fixed_tdry, temperature_unit::celsius).state;
    EXPECT_EQ(other.RH, before.RH);
    EXPECT_EQ(other.Twet, before.Twet);
    EXPECT_NEAR(other.rho, before.rho * 900.0 / 1013.25, 1e-4);
}

TEST(Recompute, ZeroRelativeHumidityIsWorkedWithAsTinyAndShownAsZero) {
    shown_state s = worked_state_celsius();
    s.RH = 0.0;
    const recompute_result r =
        recompute(s, changed_quantity::relative_humidity, form_option::fixed_tdry, temperature_unit::celsius);
    ASSERT_FALSE(r.refusal);
    EXPECT_EQ(r.state.RH, 0.0);
    EXPECT_EQ(r.state.m1, 0.0);
    EXPECT_EQ(r.state.w, 0.0);
    EXPECT_EQ(r.state.x1, 0.0);
    // Dry air at 25 °C: a wet bulb near 9 °C and a dew point far below.
    EXPECT_NEAR(r.state.Twet, 9.0, 1.0);
    EXPECT_LT(r.state.Tdew, -100.0);
    EXPECT_NEAR(r.state.h, moistair::dry_air_enthalpy(1013.25, 25.0), 1e-7);

    // Shown as zero, worked with as 1e-8 again in the next recomputation.
    const recompute_result again =
        recompute(r.state, changed_quantity::relative_humidity, form_option::fixed_tdry, temperature_unit::celsius);
    ASSERT_FALSE(again.refusal);
    EXPECT_EQ(again.state.RH, 0.0);
    EXPECT_NEAR(again.state.Twet, r.state.Twet, 1e-9);
}

TEST(Recompute, OptionChangeRecomputesOnlyEnthalpyDensityAndVolume) {
    const shown_state before = worked_state_celsius();
    shown_state s = before;
    s.h = 1.0;
    s.rho = 2.0;
    s.v = 3.0;
    const recompute_result r = recompute(s, changed_quantity::none, form_option::fixed_m1, temperature_unit::celsius);
    ASSERT_FALSE(r.refusal);
    EXPECT_DOUBLE_EQ(r.state.h, before.h);
    EXPECT_DOUBLE_EQ(r.state.rho, before.rho);
    EXPECT_DOUBLE_EQ(r.state.v, before.v);
    for (const auto field : {&shown_state::P, &shown_state::Tdry, &shown_state::Twet, &shown_state::Tdew,
                             &shown_state::RH, &shown_state::m1, &shown_state::w, &shown_state::x1})
        EXPECT_DOUBLE_EQ(r.state.*field, before.*field);
}

TEST(UnitSwitch, ShiftsTheThreeTemperaturesBy273_15) {
    const shown_state k = start_state();
    const shown_state c = switch_unit(k, temperature_unit::kelvin);
    EXPECT_NEAR(c.Tdry, 26.85, 1e-12);
    EXPECT_NEAR(c.Twet, 9.15, 1e-12);
    EXPECT_NEAR(c.Tdew, -43.85, 1e-12);
    EXPECT_EQ(c.RH, k.RH);
    EXPECT_EQ(c.P, k.P);
    EXPECT_NEAR(switch_unit(c, temperature_unit::celsius).Tdry, 300.0, 1e-12);
}

TEST(UnitSwitch, IsRecomputedAsANewRhWithTheRhShownBefore) {
    // The start values are not consistent; after the switch they are, for
    // the RH the start form shows.
    const shown_state c = switch_unit(start_state(), temperature_unit::kelvin);
    const recompute_result r =
        recompute(c, changed_quantity::relative_humidity, form_option::fixed_tdry, temperature_unit::celsius);
    ASSERT_FALSE(r.refusal);
    EXPECT_NEAR(r.state.Tdry, 26.85, 1e-12);
    EXPECT_DOUBLE_EQ(r.state.RH, 0.235);
    const double ps = moistair::saturation_pressure_hw(26.85);
    EXPECT_NEAR(r.state.x1, 0.235 / 100.0 * ps / 1013.0, 1e-12);
    EXPECT_LT(r.state.Tdew, r.state.Twet);
    EXPECT_LT(r.state.Twet, r.state.Tdry);
}

TEST(Recompute, NegativeHumidityRatioIsRecoveredAsDryAir) {
    // A wet bulb too low for the dry bulb, and a dew point or wet bulb above
    // the boiling point (also far above it, where the saturation humidity
    // ratio takes finite values again): no humidity ratio; the state becomes
    // dry air at the same Tdry.
    struct test_case { changed_quantity changed; double value; };
    for (const test_case c : {test_case{changed_quantity::wet_bulb, 0.0}, test_case{changed_quantity::dew_point, 150.0},
                         test_case{changed_quantity::dew_point, 300.0}, test_case{changed_quantity::wet_bulb, 300.0}}) {
        SCOPED_TRACE(name(c.changed) + " = " + std::to_string(c.value));
        shown_state s = worked_state_celsius();
        s.Tdry = 40.0;
        s = recompute(s, changed_quantity::dry_bulb, form_option::fixed_tdry, temperature_unit::celsius).state;
        const recompute_result r =
            recompute(with_value(s, c.changed, c.value), c.changed, form_option::fixed_tdry, temperature_unit::celsius);
        ASSERT_FALSE(r.refusal);
        EXPECT_TRUE(r.dried);
        EXPECT_EQ(r.state.w, 0.0);
        EXPECT_EQ(r.state.m1, 0.0);
        EXPECT_EQ(r.state.x1, 0.0);
        EXPECT_EQ(r.state.RH, 0.0);
        EXPECT_DOUBLE_EQ(r.state.Tdry, 40.0);
        EXPECT_GT(r.state.Twet, 10.0);
        EXPECT_LT(r.state.Twet, 40.0);
        EXPECT_LT(r.state.Tdew, -90.0);
    }
}

TEST(CheckEnteredValue, RefusesWhatNoStateCanHold) {
    struct test_case { changed_quantity quantity; double value; std::optional<refusal_reason> expected; };
    const std::vector<test_case> cases = {
        {changed_quantity::pressure, 0.0, refusal_reason::non_positive_pressure},
        {changed_quantity::pressure, -5.0, refusal_reason::non_positive_pressure},
        {changed_quantity::pressure, 1.0, std::nullopt},
        {changed_quantity::pressure_keeping_mole_fraction, 0.0, refusal_reason::non_positive_pressure},
        {changed_quantity::pressure_keeping_mole_fraction, 1.0, std::nullopt},
        {changed_quantity::relative_humidity, 100.0, std::nullopt},
        {changed_quantity::relative_humidity, 100.5, refusal_reason::humidity_above_100},
        {changed_quantity::relative_humidity, -3.0, std::nullopt},  // worked with as 1e-8
        {changed_quantity::mass_fraction, 0.0, std::nullopt},
        {changed_quantity::mass_fraction, 0.999, std::nullopt},
        {changed_quantity::mass_fraction, 1.0, refusal_reason::mass_fraction_range},
        {changed_quantity::mass_fraction, -0.01, std::nullopt},  // worked with as 1e-8
        {changed_quantity::humidity_ratio, -1.0, std::nullopt},  // worked with as 1e-8
        {changed_quantity::dry_bulb, -500.0, std::nullopt},      // refused by the recomputation
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(name(c.quantity) + ": " + std::to_string(c.value));
        EXPECT_EQ(check_entered_value(c.quantity, c.value), c.expected);
    }
}

TEST(Recompute, MassFractionAtOrBelowZeroIsDryAirAsForTheHumidityRatio) {
    const shown_state before = worked_state_celsius();
    for (const double value : {0.0, -0.001}) {
        SCOPED_TRACE(value);
        shown_state by_m1 = before, by_w = before;
        by_m1.m1 = value;
        by_w.w = value;
        const recompute_result m1 =
            recompute(by_m1, changed_quantity::mass_fraction, form_option::fixed_tdry, temperature_unit::celsius);
        const recompute_result w =
            recompute(by_w, changed_quantity::humidity_ratio, form_option::fixed_tdry, temperature_unit::celsius);
        ASSERT_FALSE(m1.refusal);
        ASSERT_FALSE(w.refusal);
        EXPECT_FALSE(m1.dried);
        // Both are worked with as 1e-8, and what is not above it shows as zero:
        // the two states differ only at that scale.
        for (const auto field : {&shown_state::m1, &shown_state::w, &shown_state::x1})
            EXPECT_NEAR(m1.state.*field, w.state.*field, 2 * humidity_floor);
        EXPECT_LT(m1.state.RH, 1e-4);
        EXPECT_NEAR(m1.state.RH, w.state.RH, 1e-9);
        EXPECT_NEAR(m1.state.Twet, w.state.Twet, 1e-9);
        EXPECT_NEAR(m1.state.Tdew, w.state.Tdew, 1e-6);
        EXPECT_NEAR(m1.state.h, w.state.h, 1e-9);
    }
}

TEST(Recompute, HotDryAirAboveTheBoilingPointIsAState) {
    // 374 K at 1013 hPa with the RH of the first form: the vapour pressure is
    // about 2.4 hPa, and the wet bulb and the dew point lie below the boiling
    // point.
    const recompute_result hot =
        recompute(with_value(start_state(), changed_quantity::dry_bulb, 374.0), changed_quantity::dry_bulb,
                  form_option::fixed_tdry, temperature_unit::kelvin);
    ASSERT_FALSE(hot.refusal);
    EXPECT_DOUBLE_EQ(hot.state.RH, 0.235);
    EXPECT_NEAR(hot.state.Twet, 304.9, 0.05);
    EXPECT_LT(hot.state.Tdew, hot.state.Twet);

    // From that state a new pressure, an option change and the switch to °C
    // (recomputed as a new RH) are taken as well.
    shown_state lower = hot.state;
    lower.P = 50000.0;
    EXPECT_FALSE(
        recompute(lower, changed_quantity::pressure, form_option::fixed_tdry, temperature_unit::kelvin).refusal);
    EXPECT_FALSE(recompute(hot.state, changed_quantity::none, form_option::fixed_m1, temperature_unit::kelvin).refusal);
    const recompute_result celsius =
        recompute(switch_unit(hot.state, temperature_unit::kelvin), changed_quantity::relative_humidity,
                  form_option::fixed_tdry, temperature_unit::celsius);
    ASSERT_FALSE(celsius.refusal);
    EXPECT_NEAR(celsius.state.Twet, hot.state.Twet - 273.15, 1e-6);

    // Option 2: a dry bulb of 100 °C at 1 atm keeps m1; an RH of 1 % moves
    // the dry bulb far above the boiling point, to where the saturation
    // pressure is 100 times the vapour pressure.
    const shown_state worked = worked_state_celsius();
    shown_state boiling = worked;
    boiling.Tdry = 100.0;
    const recompute_result at_100 =
        recompute(boiling, changed_quantity::dry_bulb, form_option::fixed_m1, temperature_unit::celsius);
    ASSERT_FALSE(at_100.refusal);
    EXPECT_DOUBLE_EQ(at_100.state.m1, worked.m1);
    EXPECT_NEAR(at_100.state.Tdew, worked.Tdew, 1e-6);
    shown_state one_percent = worked;
    one_percent.RH = 1.0;
    const recompute_result moved =
        recompute(one_percent, changed_quantity::relative_humidity, form_option::fixed_m1, temperature_unit::celsius);
    ASSERT_FALSE(moved.refusal);
    EXPECT_GT(moved.state.Tdry, 110.0);
    const double pv_mbar = moved.state.x1 * moved.state.P / Pa_per_mbar;
    EXPECT_NEAR(moistair::saturation_pressure_hw(moved.state.Tdry), 100.0 * pv_mbar, 1e-3 * pv_mbar);
    EXPECT_LT(moved.state.Twet, 100.0);
}

// The boiling point at P [mbar], °C: the highest temperature at which
// saturated air has a humidity ratio, to 1e-9 K.
double boiling_point_C(double P_mbar) {
    double below = -100.0, above = 400.0;
    for (int i = 0; i < 60; ++i) {
        const double T = 0.5 * (below + above);
        const bool saturable = moistair::saturation_pressure_gg(T) < P_mbar &&
                               moistair::saturation_humidity_ratio(P_mbar, T).ok();
        (saturable ? below : above) = T;
    }
    return below;
}

// Air of 20 % RH at P [mbar] and T, in `unit`; the dry bulb shown is T in that unit.
shown_state air_at(double P_mbar, double T_C, temperature_unit unit) {
    shown_state s = start_state();
    s.P = P_mbar * Pa_per_mbar;
    s.Tdry = unit == temperature_unit::kelvin ? T_C + celsius_zero_K : T_C;
    s.RH = 20.0;
    const recompute_result r = recompute(s, changed_quantity::dry_bulb, form_option::fixed_tdry, unit);
    EXPECT_FALSE(r.refusal);
    return r.state;
}

std::string option_name(form_option o) { return o == form_option::fixed_tdry ? "Tdry fixed" : "m1 fixed"; }
temperature_unit other_unit(temperature_unit u) {
    return u == temperature_unit::kelvin ? temperature_unit::celsius : temperature_unit::kelvin;
}

TEST(Recompute, SaturatedAirReachedByEveryKeyIsTaken) {
    // Air is saturated by a dew point equal to the dry bulb (either option),
    // by a wet bulb equal to it (Tdry fixed), and, with m1 fixed, by the wet
    // bulb of saturated air, which moves the dry bulb along its line of
    // constant air enthalpy.  The rules place that air a little apart from
    // saturation_humidity_ratio (up to 1.96 % above it), and every key that
    // keeps it (the same P, Tdry, RH, m1, w or x1 typed again, an option
    // change, the unit switch) must take it.  From -40 °C to half a kelvin
    // below the boiling point (closer to it the library finds no wet bulb of
    // saturated air), across the steps of the model at 0 and 20 °C, from
    // 150 mbar to 5 bar.
    int taken = 0;
    for (const double P : {150.0, 500.0, 800.0, 1013.25, 1100.0, 2000.0, 5000.0}) {
        const double Tb = boiling_point_C(P);
        for (const double T : {-40.0, -20.0, -1e-3, 0.0, 1e-3, 19.99, 20.0, 20.018, 25.0, 60.0, Tb - 5.0, Tb - 2.0,
                               Tb - 0.5}) {
            if (T > Tb - 0.5) continue;  // the low pressures boil below 60 °C
            for (const temperature_unit unit : {temperature_unit::celsius, temperature_unit::kelvin}) {
                const shown_state air = air_at(P, T, unit);
                struct saturating { std::string how; recompute_result r; };
                std::vector<saturating> saturated;
                for (const form_option o : {form_option::fixed_tdry, form_option::fixed_m1})
                    saturated.push_back({"Tdew = Tdry, " + option_name(o),
                                         recompute(with_value(air, changed_quantity::dew_point, air.Tdry),
                                                   changed_quantity::dew_point, o, unit)});
                saturated.push_back(
                    {"Twet = Tdry, Tdry fixed", recompute(with_value(air, changed_quantity::wet_bulb, air.Tdry),
                                                          changed_quantity::wet_bulb, form_option::fixed_tdry, unit)});
                for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
                    const shown_state from = saturated[i].r.state;
                    saturated.push_back({"its Twet with m1 fixed, after " + saturated[i].how,
                                         recompute(from, changed_quantity::wet_bulb, form_option::fixed_m1, unit)});
                    saturated.push_back({"its Tdry as Twet with m1 fixed, after " + saturated[i].how,
                                         recompute(with_value(from, changed_quantity::wet_bulb, from.Tdry),
                                                   changed_quantity::wet_bulb, form_option::fixed_m1, unit)});
                }
                for (const saturating& sat : saturated) {
                    SCOPED_TRACE(std::to_string(P) + " mbar, " + std::to_string(T) + " °C, " +
                                 (unit == temperature_unit::kelvin ? "K: " : "°C: ") + sat.how);
                    ASSERT_FALSE(sat.r.refusal) << int(*sat.r.refusal);
                    ++taken;
                    const shown_state& s = sat.r.state;
                    for (const form_option o : {form_option::fixed_tdry, form_option::fixed_m1}) {
                        SCOPED_TRACE(option_name(o));
                        for (const changeable_quantity& again : changeable) {
                            // The wet bulb and dew point shown are the solvers': a
                            // hair above the dry bulb, typed, they are refused.
                            if (again.quantity == changed_quantity::wet_bulb ||
                                again.quantity == changed_quantity::dew_point)
                                continue;
                            SCOPED_TRACE(std::string(again.name) + " typed again");
                            EXPECT_FALSE(recompute(s, again.quantity, o, unit).refusal);
                        }
                        EXPECT_FALSE(recompute(s, changed_quantity::none, o, unit).refusal);
                        EXPECT_FALSE(
                            recompute(switch_unit(s, unit), changed_quantity::relative_humidity, o, other_unit(unit))
                                .refusal);
                    }
                }
            }
        }
    }
    EXPECT_GT(taken, 700);

    // A typed RH of 100 % at 25 °C under both options: about saturated air.
    for (const form_option option : {form_option::fixed_tdry, form_option::fixed_m1}) {
        const recompute_result r =
            recompute(with_value(worked_state_celsius(), changed_quantity::relative_humidity, 100.0),
                      changed_quantity::relative_humidity, option, temperature_unit::celsius);
        ASSERT_FALSE(r.refusal);
        EXPECT_NEAR(r.state.Tdew, r.state.Tdry, 0.2);
    }
}

TEST(Recompute, AirBeyondSaturationIsRefused) {
    const shown_state worked = worked_state_celsius();  // 25 °C, 1 atm
    // The first form, recomputed in °C (26.85 °C).
    const shown_state first =
        recompute(switch_unit(start_state(), temperature_unit::kelvin), changed_quantity::relative_humidity,
                  form_option::fixed_tdry, temperature_unit::celsius)
            .state;
    // Saturated by its dew point: at 25 °C and 1 atm, at 25 °C and 5 bar.
    const auto saturated_at = [&](double P_Pa) {
        const shown_state s = recompute(with_value(worked, changed_quantity::pressure, P_Pa),
                                        changed_quantity::pressure, form_option::fixed_tdry, temperature_unit::celsius)
                                  .state;
        return recompute(with_value(s, changed_quantity::dew_point, s.Tdry), changed_quantity::dew_point,
                         form_option::fixed_tdry, temperature_unit::celsius)
            .state;
    };
    const shown_state saturated = saturated_at(101325.0), saturated_5_bar = saturated_at(500000.0);
    ASSERT_GT(saturated_5_bar.RH, saturated.RH + 1.0);
    const double Ws = moistair::saturation_humidity_ratio(1013.25, 25.0).value;
    const double limit = saturated_humidity_limit(25.0, Ws);
    ASSERT_LT(limit, 1.0011 * Ws);  // within the model's own offsets, 0.1 % at 25 °C

    struct test_case {
        const char* what;
        shown_state state;
        changed_quantity changed;
        form_option option;
        std::optional<refusal_reason> expected;
    };
    const std::vector<test_case> cases = {
        // Typed temperatures above the dry bulb, and equal to it.
        {"the first form, a dew point of 27 °C", with_value(first, changed_quantity::dew_point, 27.0),
         changed_quantity::dew_point, form_option::fixed_tdry, refusal_reason::supersaturated},
        {"a dew point just above the dry bulb",
         with_value(worked, changed_quantity::dew_point, std::nextafter(25.0, 26.0)), changed_quantity::dew_point,
         form_option::fixed_m1, refusal_reason::supersaturated},
        {"a wet bulb just above the dry bulb",
         with_value(worked, changed_quantity::wet_bulb, std::nextafter(25.0, 26.0)), changed_quantity::wet_bulb,
         form_option::fixed_tdry, refusal_reason::supersaturated},
        {"a wet bulb 0.1 K above the dry bulb", with_value(worked, changed_quantity::wet_bulb, 25.1),
         changed_quantity::wet_bulb, form_option::fixed_tdry, refusal_reason::supersaturated},
        {"a dew point equal to the dry bulb", with_value(worked, changed_quantity::dew_point, 25.0),
         changed_quantity::dew_point, form_option::fixed_tdry, std::nullopt},
        // A humidity ratio at the limit and just beyond it, typed as w or m1.
        {"w at the limit", with_value(worked, changed_quantity::humidity_ratio, limit),
         changed_quantity::humidity_ratio, form_option::fixed_tdry, std::nullopt},
        {"w just above the limit", with_value(worked, changed_quantity::humidity_ratio, std::nextafter(limit, 1.0)),
         changed_quantity::humidity_ratio, form_option::fixed_m1, refusal_reason::above_saturation},
        {"w 0.5 % above saturation", with_value(worked, changed_quantity::humidity_ratio, 1.005 * Ws),
         changed_quantity::humidity_ratio, form_option::fixed_tdry, refusal_reason::above_saturation},
        {"m1 just below the limit",
         with_value(worked, changed_quantity::mass_fraction, (limit / (1 + limit)) * (1 - 1e-9)),
         changed_quantity::mass_fraction, form_option::fixed_tdry, std::nullopt},
        {"m1 just above the limit",
         with_value(worked, changed_quantity::mass_fraction, (limit / (1 + limit)) * (1 + 1e-9)),
         changed_quantity::mass_fraction, form_option::fixed_tdry, refusal_reason::above_saturation},
        // The RH of saturated air kept where it holds more vapour.
        {"the RH of air saturated at 5 bar kept at 1 atm",
         with_value(saturated_5_bar, changed_quantity::pressure, 101325.0), changed_quantity::pressure,
         form_option::fixed_tdry, refusal_reason::above_saturation},
        {"the RH of air saturated at 25 °C kept at 99.7 °C", with_value(saturated, changed_quantity::dry_bulb, 99.7),
         changed_quantity::dry_bulb, form_option::fixed_tdry, refusal_reason::above_saturation},
        {"m1 of saturated air kept 0.05 K lower", with_value(saturated, changed_quantity::dry_bulb, 24.95),
         changed_quantity::dry_bulb, form_option::fixed_m1, refusal_reason::above_saturation},
        // Near the boiling point an RH of 100 % holds more vapour than saturated air.
        {"RH 100 at 87.85 °C and 65860 Pa (3.8 % above saturation)",
         with_value(
             with_value(with_value(worked, changed_quantity::pressure, 65860.0), changed_quantity::dry_bulb, 87.85),
             changed_quantity::relative_humidity, 100.0),
         changed_quantity::relative_humidity, form_option::fixed_tdry, refusal_reason::above_saturation},
        {"RH 100 at 374.7 K and 107430 Pa (34 % above saturation)",
         with_value(with_value(with_value(worked, changed_quantity::pressure, 107430.0), changed_quantity::dry_bulb,
                               374.7 - 273.15),
                    changed_quantity::relative_humidity, 100.0),
         changed_quantity::relative_humidity, form_option::fixed_tdry, refusal_reason::above_saturation},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.what);
        const recompute_result r = recompute(c.state, c.changed, c.option, temperature_unit::celsius);
        EXPECT_EQ(r.refusal, c.expected);
        if (r.refusal) {
            EXPECT_EQ(r.state.w, c.state.w);  // the state given, kept
        }
    }
}

TEST(Recompute, RefusesStatesWithoutMeaningAndKeepsTheStateGiven) {
    struct test_case {
        const char* what;
        changed_quantity changed;
        double value;
        form_option option;
        refusal_reason expected;
    };
    const std::vector<test_case> cases = {
        {"a dry bulb at which the kept RH needs more than the total pressure", changed_quantity::dry_bulb, 150.0,
         form_option::fixed_tdry, refusal_reason::vapour_pressure},
        {"a pressure below the vapour pressure that the kept RH needs", changed_quantity::pressure, 1000.0,
         form_option::fixed_tdry, refusal_reason::vapour_pressure},
        {"a pressure far above the range of the formulation", changed_quantity::pressure, 1e9, form_option::fixed_tdry,
         refusal_reason::no_state},
        {"a pressure of zero", changed_quantity::pressure, 0.0, form_option::fixed_tdry,
         refusal_reason::non_positive_pressure},
        {"a humidity ratio that leaves no dry air", changed_quantity::humidity_ratio, 1e300, form_option::fixed_tdry,
         refusal_reason::vapour_pressure},
        {"a temperature below absolute zero", changed_quantity::dry_bulb, -300.0, form_option::fixed_tdry,
         refusal_reason::no_state},
        {"a wet bulb below absolute zero", changed_quantity::wet_bulb, -300.0, form_option::fixed_m1,
         refusal_reason::no_state},
        {"a dew point below absolute zero", changed_quantity::dew_point, -300.0, form_option::fixed_tdry,
         refusal_reason::no_state},
        {"a wet bulb above the boiling point under option 2", changed_quantity::wet_bulb, 120.0, form_option::fixed_m1,
         refusal_reason::no_state},
        // More vapour than saturated air at the dry bulb holds.
        {"option 2: Tdry below the dew point", changed_quantity::dry_bulb, 10.0, form_option::fixed_m1,
         refusal_reason::above_saturation},
        {"option 2: a wet bulb whose enthalpy line ends below the dew point", changed_quantity::wet_bulb, 5.0,
         form_option::fixed_m1, refusal_reason::above_saturation},
        {"option 2: a higher pressure brings the dew point above Tdry", changed_quantity::pressure, 300000.0,
         form_option::fixed_m1, refusal_reason::above_saturation},
        {"a wet bulb above the dry bulb", changed_quantity::wet_bulb, 26.0, form_option::fixed_tdry,
         refusal_reason::supersaturated},
        {"a dew point above the dry bulb", changed_quantity::dew_point, 30.0, form_option::fixed_m1,
         refusal_reason::supersaturated},
        {"m1 above saturation", changed_quantity::mass_fraction, 0.05, form_option::fixed_tdry,
         refusal_reason::above_saturation},
        {"w above saturation", changed_quantity::humidity_ratio, 0.05, form_option::fixed_m1,
         refusal_reason::above_saturation},
        {"a higher pressure at the same mole fraction", changed_quantity::pressure_keeping_mole_fraction, 300000.0,
         form_option::fixed_tdry, refusal_reason::above_saturation},
    };
    const shown_state before = worked_state_celsius();
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.what);
        const shown_state s = with_value(before, c.changed, c.value);
        const recompute_result r = recompute(s, c.changed, c.option, temperature_unit::celsius);
        ASSERT_TRUE(r.refusal);
        EXPECT_EQ(*r.refusal, c.expected);
        EXPECT_FALSE(r.dried);
        EXPECT_EQ(r.state.Tdry, s.Tdry);
        EXPECT_EQ(r.state.w, s.w);
        EXPECT_EQ(r.state.h, s.h);
    }
}

TEST(Recompute, AnRhKeptAtANewPressureIsHeldToTheSaturationThere) {
    // Saturated air at 5 bar shows a higher RH (its enhancement factor is
    // larger); kept by a new pressure of 1 atm under option 1, that RH is
    // beyond saturation.
    shown_state high = with_value(worked_state_celsius(), changed_quantity::pressure, 500000.0);
    high = recompute(high, changed_quantity::pressure, form_option::fixed_tdry, temperature_unit::celsius).state;
    high.Tdew = high.Tdry;
    high = recompute(high, changed_quantity::dew_point, form_option::fixed_tdry, temperature_unit::celsius).state;
    ASSERT_GT(high.RH, 102.0);
    const recompute_result r =
        recompute(with_value(high, changed_quantity::pressure, 101325.0), changed_quantity::pressure,
                  form_option::fixed_tdry, temperature_unit::celsius);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(*r.refusal, refusal_reason::above_saturation);
}

TEST(Recompute, EveryStateTakenIsFiniteWithNonNegativeHumidity) {
    // Any value in any field, under either option and in either unit, from
    // two states: the form is either refused or holds moist air.
    const double values[] = {-1e300, -1e5, -300, -273.15, -100, -10, -1e-9, 0, 1e-12, 1e-8, 1e-5, 0.01, 0.5,
                             0.999999, 1, 17.8, 25, 60, 99.9, 100, 150, 273.15, 300, 400, 1000, 1e5, 2e5,
                             1e9, 1e300};
    int refused = 0, taken = 0;
    const shown_state worked = worked_state_celsius();
    shown_state dry = worked;
    dry.RH = 0.0;
    dry = recompute(dry, changed_quantity::relative_humidity, form_option::fixed_tdry, temperature_unit::celsius).state;
    // The first form made consistent: warm air with its dew point far below 0 °C.
    const shown_state first =
        recompute(switch_unit(start_state(), temperature_unit::kelvin), changed_quantity::relative_humidity,
                  form_option::fixed_tdry, temperature_unit::celsius)
            .state;
    for (const temperature_unit unit : {temperature_unit::celsius, temperature_unit::kelvin}) {
        for (const shown_state& from_celsius : {worked, dry, first}) {
            const shown_state from =
                unit == temperature_unit::kelvin ? switch_unit(from_celsius, temperature_unit::celsius) : from_celsius;
            for (const form_option option : {form_option::fixed_tdry, form_option::fixed_m1}) {
                for (const changeable_quantity& changed : changeable) {
                    for (const double value : values) {
                        if (check_entered_value(changed.quantity, value)) continue;
                        const recompute_result r =
                            recompute(with_value(from, changed.quantity, value), changed.quantity, option, unit);
                        if (r.refusal) {
                            ++refused;
                            continue;
                        }
                        ++taken;
                        const shown_state& t = r.state;
                        SCOPED_TRACE(std::string(changed.name) + " = " + std::to_string(value));
                        for (const double q : {t.P, t.Tdry, t.Twet, t.Tdew, t.RH, t.m1, t.w, t.x1, t.h, t.rho, t.v})
                            ASSERT_TRUE(std::isfinite(q));
                        EXPECT_GE(t.RH, 0.0);
                        EXPECT_GE(t.w, 0.0);
                        EXPECT_GE(t.m1, 0.0);
                        EXPECT_LT(t.m1, 1.0);
                        EXPECT_GE(t.x1, 0.0);
                        EXPECT_LT(t.x1, 1.0);
                        EXPECT_GT(t.rho, 0.0);
                        EXPECT_GT(t.P, 0.0);
                        // No more vapour than saturated air holds, within the
                        // model's own spread at saturation.  (Near the floor
                        // of 1e-8 the dew point is only as good as the
                        // solver's tolerance of 1e-8 kg/kg.)
                        const double Tdry_C = unit == temperature_unit::kelvin ? t.Tdry - celsius_zero_K : t.Tdry;
                        const moistair::property_result<double> Ws =
                            moistair::saturation_humidity_ratio(t.P / Pa_per_mbar, Tdry_C);
                        if (Ws.ok() && moistair::saturation_pressure_gg(Tdry_C) < t.P / Pa_per_mbar) {
                            EXPECT_LE(t.w, saturated_humidity_limit(Tdry_C, Ws.value));
                        }
                        if (t.w > 1e-6) {
                            EXPECT_LE(t.Tdew, t.Tdry + 0.5);
                        }
                        EXPECT_LE(t.Twet, t.Tdry + 0.5);
                        // The RH shown is that of the vapour pressure at the
                        // dry bulb shown, within the solvers' tolerances
                        // (where x1 is shown, not as zero below the floor).
                        if (t.x1 > 0.0) {
                            EXPECT_NEAR(relative_humidity_at_own_dry_bulb(t, unit), t.RH, 1e-4 * t.RH + 1e-6);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(taken, 100);
    EXPECT_GT(refused, 100);
}

TEST(Recompute, NewtonMessageGoesToTheSinkGiven) {
    // Under option 2 an RH of 1e-6 % asks for a saturation pressure of about
    // 1.6e9 mbar: the Newton iteration loses itself, says so, and the state
    // is refused.
    std::vector<std::string> records;
    const moistair::message_sink sink = [&](std::string_view r) { records.emplace_back(r); };
    shown_state s = worked_state_celsius();
    s.RH = 1e-6;
    const recompute_result r =
        recompute(s, changed_quantity::relative_humidity, form_option::fixed_m1, temperature_unit::celsius, sink);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(*r.refusal, refusal_reason::no_state);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], " ");
    EXPECT_EQ(records[1], moistair::newton_message);
    EXPECT_EQ(records[2], " ");
}

}  // namespace
}  // namespace psychro
