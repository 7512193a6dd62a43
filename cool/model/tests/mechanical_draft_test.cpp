#include "cool/mechanical_draft.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "counterflow_cases.hpp"
#include "moistair/moist_air.hpp"

namespace cool {
namespace {

counterflow_case base_case(int packing = 5) { return test_cases::mechanical(packing); }


TEST(MechanicalDraftDesign, NtuDoesNotDependOnThePacking) {
    const mechanical_result r5 = mechanical_draft_design(base_case(5));
    ASSERT_TRUE(r5.ok());
    for (const int packing : {1, 4, 9, 12}) {
        const mechanical_result r = mechanical_draft_design(base_case(packing));
        ASSERT_TRUE(r.ok()) << packing;
        EXPECT_EQ(r.NTU, r5.NTU) << packing;
        EXPECT_EQ(r.TG_out_C, r5.TG_out_C) << packing;
        EXPECT_NE(r.H_m, r5.H_m) << packing;
    }
    // The result holds the operating line and the integral of the design:
    // the NTU is the integral's, the outlet air saturated air at the line's end.
    const counterflow_case c = base_case(5);
    EXPECT_EQ(r5.line.ratio, c.mL_kg_s / c.mG_kg_s);
    EXPECT_EQ(r5.line.hL_in, moistair::liquid_enthalpy(c.TL_in_C));
    EXPECT_EQ(r5.line.hL_out, moistair::liquid_enthalpy(c.TL_out_C));
    EXPECT_EQ(r5.merkel.NTU, r5.NTU);
    EXPECT_EQ(r5.merkel.points.front().hG, r5.line.hG_out());
    EXPECT_EQ(moistair::saturation_temperature_from_mixture_enthalpy(r5.line.hG_out(), c.P_mbar).value, r5.TG_out_C);
}

TEST(MechanicalDraftDesign, TheHeightIsTheNtuOverThePackingsCoefficientAtItsFluxes) {
    // 30 kg/s of air and 20 kg/s of water through 10 m²: the coefficients
    // computed by hand for these fluxes in the counterflow tests, 3.602452
    // per metre for packing 5 and Ka = 1.071583 per metre for the flat
    // sheets 3 (H = NTU / Ka × mL / A).  The two flows differ, so flows
    // passed the wrong way round show.
    counterflow_case epri = base_case(5), flat = base_case(3);
    epri.mG_kg_s = flat.mG_kg_s = 30.0f;
    const mechanical_result r5 = mechanical_draft_design(epri), r3 = mechanical_draft_design(flat);
    ASSERT_TRUE(r5.ok());
    ASSERT_TRUE(r3.ok());
    EXPECT_NEAR(r5.H_m, r5.NTU / 3.602452f, 2e-6f * r5.H_m);
    EXPECT_NEAR(r3.H_m, r3.NTU / 1.071583f * 2.0f, 2e-6f * r3.H_m);
}

TEST(MechanicalPressureDrops, FanLossIsThreeAndAHalfVelocityHeadsInBothForms) {
    counterflow_case flat = base_case(1), epri = base_case(5);
    const pressure_drops a = mechanical_pressure_drops(flat, 30.0f, 1.0f, 1.0f);
    const pressure_drops b = mechanical_pressure_drops(epri, 30.0f, 1.0f, 1.0f);
    EXPECT_NEAR(a.dP_fan_Pa, b.dP_fan_Pa, 1e-5f * b.dP_fan_Pa);
}

TEST(MechanicalPressureDrops, DensitiesAreTakenAt101_33kPaWhateverThePressure) {
    // Dry air at 20 °C and 101.33 kPa: 101.33 × 29 / (8.314 × 293.15).
    EXPECT_NEAR(density_at_standard_atmosphere(20.0f, 0.0f), 101.33 * 29 / (8.314 * 293.15), 1e-6);
    counterflow_case c = base_case(5);
    const pressure_drops at_sea_level = mechanical_pressure_drops(c, 30.0f, 1.0f, 2.0f);
    c.P_mbar = 700.0f;  // the entered pressure does not enter the densities
    const pressure_drops high_up = mechanical_pressure_drops(c, 30.0f, 1.0f, 2.0f);
    EXPECT_EQ(at_sea_level.dP_packing_Pa, high_up.dP_packing_Pa);
    EXPECT_EQ(at_sea_level.dP_fan_Pa, high_up.dP_fan_Pa);
}

TEST(MechanicalDraftDesign, OutletAirBelowSaturationAtTheInletTemperatureStaysAtIt) {
    const counterflow_case c = test_cases::unsaturated_outlet();
    const mechanical_result r = mechanical_draft_design(c);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.unsaturated);
    EXPECT_EQ(r.TG_out_C, 30.0f);
    // m1,out gives the outlet enthalpy at the inlet temperature.
    const float hG_out = (moistair::liquid_enthalpy(40.0f) - moistair::liquid_enthalpy(35.0f)) * 0.2f +
                         moist_air_enthalpy(c.P_mbar, 30.0f, c.air.m1_in);
    EXPECT_NEAR(moist_air_enthalpy(c.P_mbar, 30.0f, r.m1_out), hG_out, 1e-3f);
    EXPECT_GT(r.m1_out, c.air.m1_in);
    EXPECT_GT(r.RH_out_pct, c.air.RH_in_pct);
    EXPECT_LT(r.RH_out_pct, 100.0f);

    const mechanical_result saturated = mechanical_draft_design(base_case(5));
    EXPECT_FALSE(saturated.unsaturated);
    const float ws = moistair::saturation_humidity_ratio(1013.0f, saturated.TG_out_C).value;
    EXPECT_EQ(saturated.m1_out, ws / (ws + 1.0f));
}

bool all_finite(const mechanical_result& r) {
    for (const float v : {r.NTU, r.H_m, r.dP_packing_Pa, r.dP_fan_Pa, r.TG_out_C, r.m1_out, r.RH_out_pct})
        if (!std::isfinite(v)) return false;
    return true;
}

TEST(MechanicalDraftDesign, InfeasibleInputsAreReportedWithoutNumbersThatAreNone) {
    struct test_case {
        const char* what;
        void (*change)(counterflow_case&);
        mechanical_outcome expected;
    } cases[] = {
        // Too little air: the outlet air would be hotter than the water entering,
        // which the line crossing the saturation curve implies as well.
        {"little air", [](counterflow_case& c) { c.mG_kg_s = 2.0f; }, mechanical_outcome::outlet_air_too_hot},
        // Saturated inlet air and an outlet close to its temperature: the air
        // leaves below TL,in, but the line crosses the curve on the way (hs − hG
        // ≤ 0 at inner points, which would give a negative NTU).
        {"crossing",
         [](counterflow_case& c) {
             c.air.Twb_C = c.air.TG_in_C;
             update_inlet_air(c.air, c.P_mbar);
             c.TL_out_C = 25.5f;
             c.mG_kg_s = 15.0f;
         },
         mechanical_outcome::no_driving_force},
        {"no air", [](counterflow_case& c) { c.mG_kg_s = 0.0f; }, mechanical_outcome::non_positive_input},
        {"no area", [](counterflow_case& c) { c.A_m2 = 0.0f; }, mechanical_outcome::non_positive_input},
        {"negative water", [](counterflow_case& c) { c.mL_kg_s = -20.0f; }, mechanical_outcome::non_positive_input},
        {"no cooling", [](counterflow_case& c) { c.TL_out_C = 40.0f; }, mechanical_outcome::no_cooling},
        {"warming", [](counterflow_case& c) { c.TL_out_C = 45.0f; }, mechanical_outcome::no_cooling},
        {"boiling", [](counterflow_case& c) { c.TL_in_C = 120.0f; }, mechanical_outcome::no_property_state},
    };
    for (const test_case& k : cases) {
        counterflow_case c = base_case(5);
        k.change(c);
        const mechanical_result r = mechanical_draft_design(c);
        EXPECT_EQ(r.outcome, k.expected) << k.what;
        if (r.outcome == mechanical_outcome::outlet_air_too_hot) {
            EXPECT_GT(r.TG_out_C, c.TL_in_C) << k.what;
            EXPECT_TRUE(std::isfinite(r.TG_out_C)) << k.what;
        }
    }
    // Every accepted design has numbers only.
    for (const int packing : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_TRUE(all_finite(mechanical_draft_design(base_case(packing)))) << packing;
}

TEST(MechanicalDraftDesign, WaterIsNotCooledBelowTheWetBulbWhateverTheAirFlow) {
    // Air of 25 °C dry and 20 °C wet bulb: its wet bulb in Merkel's model,
    // the temperature of saturated air of its enthalpy, is 20.10 °C.
    const counterflow_case base = base_case(5);
    const float wet_bulb_C =
        wet_bulb_limit_C(moist_air_enthalpy(base.P_mbar, base.air.TG_in_C, base.air.m1_in), base.P_mbar);
    EXPECT_NEAR(wet_bulb_C, 20.1f, 0.01f);
    for (const float mG_kg_s : {20.0f, 2000.0f}) {
        for (const float TL_out_C : {18.0f, 20.09f}) {
            counterflow_case c = base;
            c.mG_kg_s = mG_kg_s;
            c.TL_out_C = TL_out_C;
            const mechanical_result r = mechanical_draft_design(c);
            EXPECT_EQ(r.outcome, mechanical_outcome::below_wet_bulb) << mG_kg_s << " " << TL_out_C;
            EXPECT_EQ(r.wet_bulb_C, wet_bulb_C);
        }
    }
    // Just above the limit with much air the tower can be built.
    counterflow_case c = base;
    c.mG_kg_s = 2000.0f;
    c.TL_out_C = 20.2f;
    EXPECT_TRUE(mechanical_draft_design(c).ok());
}

TEST(MechanicalDraftDesign, AFlatSheetLossBelowZeroGivesNoPackingPressureDrop) {
    const counterflow_case c = test_cases::flat_sheet_without_loss();
    const mechanical_result r = mechanical_draft_design(c);
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.unsaturated);
    EXPECT_EQ(r.dP_packing_Pa, 0.0f);
    EXPECT_GT(r.dP_fan_Pa, 0.0f);
}

}  // namespace
}  // namespace cool
