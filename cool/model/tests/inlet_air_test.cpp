/*
 * Checks how inlet air entered as a dry bulb and one second value becomes humidity at a given
 * pressure, and which entries are refused. Each record comes from entered(), which derives
 * nothing. compute_inlet_air returns the derived values apart from the record, update_inlet_air
 * writes them into it, check_inlet_air only names a fault, and update_inlet_air_checked writes
 * only when there is none. Tests of a pressure change therefore update once at 1013 mbar and keep
 * a copy before applying the second pressure.
 */
#include "cool/inlet_air.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "inlet_air_cases.hpp"
#include "moistair/moist_air.hpp"

namespace cool {
namespace {

using test_cases::entered;
using enum humidity_from;

// The humidity ratio is per kg of dry air and the mass fraction per kg of mixture, hence ws / (ws
// + 1): a ratio of 0.25 gives 0.2. Several tests compare with this result by EXPECT_EQ, so
// rearranging the arithmetic could break them in the last bit.
float saturation_mass_fraction(float P_mbar, float T_C) {
    const float ws = moistair::saturation_humidity_ratio(P_mbar, T_C).value;
    return ws / (ws + 1.0f);
}

// With no wet-bulb depression the mass fraction must equal saturation to the bit, so whatever the
// depression contributes has to vanish exactly at equal temperatures.
TEST(ComputeInletAir, WetBulbAtTheDryBulbIsSaturationWithoutTheEnhancementFactorInRH) {
    const inlet_air_humidity h = compute_inlet_air(entered(wet_bulb, 30.0f, 30.0f), 1013.25f);
    EXPECT_EQ(h.m1_in, saturation_mass_fraction(1013.25f, 30.0f));
    // Saturation includes the enhancement factor, the relative humidity's
    // reference pressure does not: close to 100 %, above it by the factor.
    EXPECT_GT(h.RH_in_pct, 100.0f);
    EXPECT_LT(h.RH_in_pct, 101.0f);
    EXPECT_TRUE(h.finite);
}

TEST(ComputeInletAir, WetBulbBelowTheDryBulbGivesTheChartsHumidity) {
    // 25 °C dry bulb, 20 °C wet bulb near one atmosphere: about 0.0125 kg/kg, 63 … 65 %.
    const inlet_air_humidity h = compute_inlet_air(entered(wet_bulb, 25.0f, 20.0f), 1013.0f);
    EXPECT_NEAR(h.m1_in, 0.0125f, 0.0003f);
    EXPECT_NEAR(h.RH_in_pct, 64.0f, 1.0f);
    // Mass to mole fraction, 0.62068963 being 18 / 29. For m1 = 0.0125 this is 0.0125 / (0.9875 ×
    // 0.62069 + 0.0125), about 0.0200, so the vapour pressure is about 20.2 mbar.
    EXPECT_EQ(h.x1_in, h.m1_in / ((1.0f - h.m1_in) * 0.62068963f + h.m1_in));
    EXPECT_EQ(h.pv_in_mbar, h.x1_in * 1013.0f);
}

// The dry bulb of 25 °C must not enter the mass fraction, which depends on the dew point and the
// pressure alone.
TEST(ComputeInletAir, DewPointIsTheSaturationMassFractionThere) {
    const inlet_air_humidity h = compute_inlet_air(entered(dew_point, 25.0f, 15.0f), 1013.0f);
    EXPECT_EQ(h.m1_in, saturation_mass_fraction(1013.0f, 15.0f));
    // The vapour pressure is the saturation pressure at the dew point, raised
    // by the enhancement factor of the saturation humidity ratio.
    const float ratio = h.pv_in_mbar / moistair::water_saturation_pressure_hw(15.0f);
    EXPECT_GT(ratio, 1.0f);
    EXPECT_LT(ratio, 1.01f);
}

TEST(ComputeInletAir, RelativeHumidityConvertsThroughTheVapourPressure) {
    // Dry air is a valid entry and must give exact zeros, not merely small numbers.
    const inlet_air_humidity dry = compute_inlet_air(entered(relative_humidity, 20.0f, 0.0f), 1013.0f);
    EXPECT_EQ(dry.m1_in, 0.0f);
    EXPECT_EQ(dry.x1_in, 0.0f);
    EXPECT_EQ(dry.RH_in_pct, 0.0f);

    const inlet_air_humidity h = compute_inlet_air(entered(relative_humidity, 20.0f, 50.0f), 1000.0f);
    // The entered humidity comes back unchanged to the bit; a value recomputed from the vapour
    // pressure could be off by rounding. The derived values below are allowed a few units in the
    // last place.
    EXPECT_EQ(h.RH_in_pct, 50.0f);
    EXPECT_FLOAT_EQ(h.pv_in_mbar, moistair::water_saturation_pressure_hw(20.0f) / 2.0f);
    EXPECT_FLOAT_EQ(h.x1_in, h.pv_in_mbar / 1000.0f);
    // The inverse conversion, mole to mass fraction, with 18 and 29 as molar masses. Half the
    // saturation pressure at 20 °C is about 11.7 mbar, so x1 is about 0.0117 and m1 about 0.0073.
    EXPECT_FLOAT_EQ(h.m1_in, 18.0f * h.x1_in / ((1.0f - h.x1_in) * 29.0f + 18.0f * h.x1_in));
}

TEST(ComputeInletAir, ANewPressureKeepsTheEntriesAndChangesWhatDependsOnIt) {
    // The mass fraction is left out of this loop because it is itself the entry and cannot change
    // with the pressure; it has its own block below.
    for (const humidity_from method : {wet_bulb, dew_point, relative_humidity}) {
        inlet_air a = entered(method, 25.0f, method == relative_humidity ? 60.0f : 18.0f);
        update_inlet_air(a, 1013.0f);
        const inlet_air before = a;
        // At 60 % and 25 °C the vapour pressure stays near 19 mbar, so the mole fraction rises
        // from about 0.0188 at 1013 mbar to 0.0211 at 900 mbar.
        update_inlet_air(a, 900.0f);
        EXPECT_EQ(a.TG_in_C, before.TG_in_C) << int(method);
        EXPECT_EQ(a.Twb_C, before.Twb_C) << int(method);
        EXPECT_EQ(a.Tdew_C, before.Tdew_C) << int(method);
        EXPECT_GT(a.m1_in, before.m1_in) << int(method);  // the same vapour in less air
        EXPECT_GT(a.x1_in, before.x1_in) << int(method);
    }
    // The mass fraction fixes the mole fraction whatever P; the vapour pressure and RH follow P.
    inlet_air a = entered(mass_fraction, 25.0f, 0.01f);
    // A mass fraction of 0.01 is a mole fraction of about 0.0160, which gives about 16.2 mbar of
    // vapour at 1013 mbar and 14.4 mbar at 900 mbar.
    update_inlet_air(a, 1013.0f);
    const inlet_air before = a;
    update_inlet_air(a, 900.0f);
    EXPECT_EQ(a.m1_in, 0.01f);
    EXPECT_EQ(a.x1_in, before.x1_in);
    EXPECT_LT(a.pv_in_mbar, before.pv_in_mbar);
    EXPECT_LT(a.RH_in_pct, before.RH_in_pct);
}

TEST(ComputeInletAir, AZeroPressureIsReportedAsNotFinite) {
    // The computation itself does not refuse the pressure; it returns and clears the flag.
    // check_inlet_air names the same entry pressure_not_positive.
    EXPECT_FALSE(compute_inlet_air(entered(relative_humidity, 20.0f, 50.0f), 0.0f).finite);
}

// Some rows break more than one rule and so fix which fault is reported: a wet bulb of 105 °C over
// a dry bulb of 25 °C is temperature_at_boiling, not wet_bulb_above_dry_bulb, and a mass fraction
// of 1 is no_moist_air_state, not mass_fraction_above_saturation.
TEST(CheckInletAir, RefusesOnlyEntriesThatGiveNoStateOfMoistAir) {
    using enum inlet_air_fault;
    // The exact limit at 20 °C and 1013 mbar: this value is accepted and 1.0001 times it is
    // refused, so the check has no room for a tolerance of that size.
    const float saturated_m1_20C = saturation_mass_fraction(1013.0f, 20.0f);
    struct test_case {
        humidity_from method;
        // The second value is in the unit of its method: °C for a wet bulb or dew point, percent
        // for a relative humidity, a fraction for a mass fraction.
        float TG_C, second, P_mbar;
        inlet_air_fault expected;
        const char* why;
    } cases[] = {
        {wet_bulb, 25.0f, 20.0f, 1013.0f, none, "an ordinary wet bulb"},
        {wet_bulb, 25.0f, 25.0f, 1013.0f, none, "wet bulb at the dry bulb, RH just above 100 %"},
        {dew_point, 20.0f, 20.0f, 1013.0f, none, "dew point at the dry bulb"},
        {relative_humidity, 20.0f, 0.0f, 1013.0f, none, "dry air"},
        {relative_humidity, 20.0f, 100.0f, 1013.0f, none, "saturated air by its relative humidity"},
        {mass_fraction, 20.0f, saturated_m1_20C, 1013.0f, none, "saturated air by its mass fraction"},
        {wet_bulb, 20.0f, 20.001f, 1013.0f, wet_bulb_above_dry_bulb, "wet bulb just above"},
        {wet_bulb, 20.0f, 24.0f, 1013.0f, wet_bulb_above_dry_bulb, "wet bulb above the dry bulb"},
        {wet_bulb, -30.0f, 10.0f, 1013.0f, wet_bulb_above_dry_bulb, "wet bulb 40 K above"},
        {dew_point, 20.0f, 25.0f, 1013.0f, dew_point_above_dry_bulb, "dew point above the dry bulb"},
        {dew_point, -30.0f, 20.0f, 1013.0f, dew_point_above_dry_bulb, "dew point 50 K above"},
        {relative_humidity, 30.0f, 100.01f, 1013.0f, relative_humidity_above_100, "RH just above 100 %"},
        {relative_humidity, 20.0f, 2000.0f, 1013.0f, relative_humidity_above_100, "RH far above 100 %"},
        {relative_humidity, 95.0f, 150.0f, 1013.0f, relative_humidity_above_100, "vapour pressure above P"},
        {mass_fraction, 20.0f, saturated_m1_20C * 1.0001f, 1013.0f, mass_fraction_above_saturation,
         "mass fraction just above saturation"},
        {mass_fraction, 20.0f, 0.5f, 1013.0f, mass_fraction_above_saturation, "half vapour"},
        {relative_humidity, 20.0f, 50.0f, 0.0f, pressure_not_positive, "zero pressure"},
        {relative_humidity, 20.0f, 50.0f, -5.0f, pressure_not_positive, "negative pressure"},
        {relative_humidity, 20.0f, 50.0f, std::numeric_limits<float>::infinity(), pressure_not_positive,
         "pressure beyond 32 bits"},
        {relative_humidity, 120.0f, 10.0f, 1013.0f, temperature_at_boiling, "dry bulb above boiling"},
        {relative_humidity, 25.0f, 10.0f, 20.0f, temperature_at_boiling, "boiling at 20 mbar is below 25 °C"},
        {wet_bulb, 25.0f, 105.0f, 1013.0f, temperature_at_boiling, "wet bulb above boiling"},
        {dew_point, 25.0f, 101.0f, 1013.0f, temperature_at_boiling, "dew point above boiling"},
        {relative_humidity, -4.62354e+29f, 10.0f, 1013.0f, no_moist_air_state, "no temperature of air"},
        {wet_bulb, 60.0f, 10.0f, 1013.0f, no_moist_air_state, "wet bulb far below: negative m1"},
        {relative_humidity, 20.0f, -10.0f, 1013.0f, no_moist_air_state, "negative RH"},
        {mass_fraction, 20.0f, 1.0f, 1013.0f, no_moist_air_state, "vapour only"},
        {mass_fraction, 20.0f, -0.01f, 1013.0f, no_moist_air_state, "negative mass fraction"},
    };
    // The records carry no derived values, so the check has to work from the entries and the
    // pressure alone.
    for (const test_case& c : cases)
        EXPECT_EQ(check_inlet_air(entered(c.method, c.TG_C, c.second), c.P_mbar), c.expected) << c.why;
}

TEST(CheckInletAir, ANewPressureIsTakenOnlyWhereTheStateStaysOneOfMoistAir) {
    struct test_case {
        inlet_air entry;
        float refused_P_mbar;
        inlet_air_fault fault;
        float accepted_P_mbar;
        const char* why;
    } cases[] = {
        {entered(relative_humidity, 25.0f, 50.0f), 20.0f, inlet_air_fault::temperature_at_boiling, 900.0f,
         "at 20 mbar water boils below 25 °C"},
        {entered(mass_fraction, 20.0f, saturation_mass_fraction(1013.0f, 20.0f)), 1100.0f,
         inlet_air_fault::mass_fraction_above_saturation, 900.0f,
         "air saturated at 1013 mbar holds more vapour than saturated air at 1100 mbar"},
    };
    for (const test_case& c : cases) {
        inlet_air a = c.entry;
        // Gives the record a valid derived state first, so that a refused update has something to
        // leave untouched.
        update_inlet_air(a, 1013.0f);
        const inlet_air before = a;
        // Refused: the record stays as it was.
        EXPECT_EQ(update_inlet_air_checked(a, c.refused_P_mbar), c.fault) << c.why;
        EXPECT_EQ(a.m1_in, before.m1_in) << c.why;
        EXPECT_EQ(a.x1_in, before.x1_in) << c.why;
        EXPECT_EQ(a.pv_in_mbar, before.pv_in_mbar) << c.why;
        // Applied to the same record, so an earlier refusal must not prevent a later valid
        // pressure from being taken.
        EXPECT_EQ(update_inlet_air_checked(a, c.accepted_P_mbar), inlet_air_fault::none) << c.why;
        // The copy still holds the values derived at 1013 mbar; equality to the bit shows that the
        // checked update gives what a direct computation from the entries gives.
        EXPECT_EQ(a.pv_in_mbar, compute_inlet_air(before, c.accepted_P_mbar).pv_in_mbar) << c.why;
    }
}

}  // namespace
}  // namespace cool
