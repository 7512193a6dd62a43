#include "cool/counterflow.hpp"

#include <gtest/gtest.h>

#include "counterflow_cases.hpp"
#include "cool/mechanical_draft.hpp"
#include "cool/natural_draft.hpp"
#include "moistair/moist_air.hpp"

namespace cool {
namespace {

TEST(SimpsonIntegral, IsExactForCubicsInEitherDirection) {
    float f[merkel_points];
    for (int k = 0; k < merkel_points; ++k) {
        const float x = 2.0f * static_cast<float>(k) / 14.0f;
        f[k] = x * x * x - x + 1.0f;
    }
    // ∫0..2 (x³ − x + 1) dx = 4 − 2 + 2
    EXPECT_NEAR(simpson_integral(0.0f, 2.0f, merkel_points, f), 4.0f, 1e-5f);
    EXPECT_NEAR(simpson_integral(2.0f, 0.0f, merkel_points, f), 4.0f, 1e-5f);
    // Weights 1 4 2 4 … 2 4 1, times h/3.
    float ones[merkel_points];
    for (float& v : ones) v = 1.0f;
    ones[1] = 2.0f;  // weight 4 → +4 h/3
    ones[2] = 2.0f;  // weight 2 → +2 h/3
    EXPECT_NEAR(simpson_integral(0.0f, 14.0f, merkel_points, ones), 14.0f + 6.0f / 3.0f, 1e-5f);
}

// Merkel's integral of dhL / (hs − hG) from the water outlet to its inlet,
// in 64 bits on 2 001 points: hs of air saturated at the water temperature,
// per kg of moist air, hG on the straight operating line from the inlet air.
double fine_merkel_ntu(double TL_in_C, double TL_out_C, double ratio, double hG_in, double P_mbar) {
    const double hL_in = moistair::liquid_enthalpy(TL_in_C), hL_out = moistair::liquid_enthalpy(TL_out_C);
    constexpr int intervals = 2000;
    double sum = 0;
    for (int k = 0; k <= intervals; ++k) {
        const double hL = hL_out + (hL_in - hL_out) * k / intervals;
        const double T = moistair::liquid_temperature_from_enthalpy(hL).value;
        const double hs = moistair::saturated_air_enthalpy(P_mbar, T).value /
                          (1.0 + moistair::saturation_humidity_ratio(P_mbar, T).value);
        const double hG = hG_in + ratio * (hL - hL_out);
        const double weight = k == 0 || k == intervals ? 1 : k % 2 == 1 ? 4 : 2;
        sum += weight / (hs - hG);
    }
    return sum * (hL_in - hL_out) / intervals / 3;
}

TEST(MerkelNtu, IsTheIntegralOfTheInverseDrivingForce) {
    const counterflow_case c = test_cases::mechanical();
    const float hL_in = moistair::liquid_enthalpy(40.0f), hL_out = moistair::liquid_enthalpy(30.0f);
    const float hG_in = moist_air_enthalpy(c.P_mbar, c.air.TG_in_C, c.air.m1_in);
    for (const float ratio : {0.5f, 1.0f, 1.4f}) {
        const merkel_result m = merkel_ntu(hL_in, hL_out, ratio, hG_in, c.P_mbar);
        ASSERT_TRUE(m.finite) << ratio;
        ASSERT_TRUE(m.driving_force_positive) << ratio;
        // The 15 points in 32 bits come within the error of Simpson's rule of
        // the fine integral, at every ratio (each point weighs in).
        const double fine = fine_merkel_ntu(40.0, 30.0, ratio, hG_in, c.P_mbar);
        EXPECT_NEAR(m.NTU, fine, 2e-5 * fine) << ratio;
    }
    const merkel_result m = merkel_ntu(hL_in, hL_out, 1.0f, hG_in, c.P_mbar);
    // At the water outlet the air is the inlet air and the water is at 30 °C.
    const float hs_out = moistair::saturated_air_enthalpy(c.P_mbar, 30.0f).value /
                         (1.0f + moistair::saturation_humidity_ratio(c.P_mbar, 30.0f).value);
    EXPECT_NEAR(m.f[14], 1.0f / (hs_out - hG_in), 1e-6f);
    // The points where the integrand was taken: the water from its inlet
    // enthalpy down in 14 equal steps, the saturated air at its temperature
    // and the air on the operating line.
    EXPECT_EQ(m.points.front().hL, hL_in);
    EXPECT_NEAR(m.points.back().hL, hL_out, 1e-4f);
    EXPECT_NEAR(m.points.back().T_C, 30.0f, 1e-3f);
    EXPECT_NEAR(m.points.back().hs, hs_out, 1e-3f);
    EXPECT_EQ(m.points.front().hG, (hL_in - hL_out) * 1.0f + hG_in);
    EXPECT_NEAR(m.points.back().hG, hG_in, 1e-4f);
    for (std::size_t k = 1; k < m.points.size(); ++k)
        EXPECT_NEAR(m.points[k - 1].hL - m.points[k].hL, (hL_in - hL_out) / 14.0f, 1e-4f) << k;
    // More air (a smaller ratio) means a larger driving force and fewer transfer units.
    EXPECT_LT(merkel_ntu(hL_in, hL_out, 0.5f, hG_in, c.P_mbar).NTU, m.NTU);
}

TEST(RequiredPackingHeight, FollowsTheCorrelationOfThePacking) {
    // 30 kg/s of air and 20 kg/s of water through 10 m², the water entering
    // at 40 °C (104 °F).  EPRI form, packing 5: Ln = 2 / 3.391 = 0.589797,
    // Gn = 3 / 3.391 = 0.884695,
    //   K = 2.723 × (104/110)^−0.34 × Ln^−0.61 × Gn^0.5
    //     = 2.723 × 1.019253 × 1.379976 × 0.940582 = 3.602452 per metre:
    // one transfer unit takes 1 / K = 0.2775887 m, with a loss coefficient of
    // 19.23 × Ln^0.34 × Gn^0.19 = 19.23 × 0.835678 × 0.976991 = 15.70033 per
    // metre of it.
    const packing_height epri = required_packing_height(film_packing(5), 1.0f, 30.0f, 20.0f, 10.0f, 40.0f);
    EXPECT_NEAR(epri.H_m, 0.2775887f, 1e-6f);
    EXPECT_NEAR(epri.Kp, 15.70033f * 0.2775887f, 2e-5f);
    // Twice the transfer units, twice the height, twice the loss.
    const packing_height twice = required_packing_height(film_packing(5), 2.0f, 30.0f, 20.0f, 10.0f, 40.0f);
    EXPECT_FLOAT_EQ(twice.H_m, 2 * epri.H_m);
    EXPECT_FLOAT_EQ(twice.Kp, 2 * epri.Kp);
    // Flat sheets 3, the air flux with C2 and the water flux with C3:
    //   Ka = (0.12 / 0.3048) × 3^0.76 × 2^0.24 = 0.393701 × 2.304688 × 1.180993
    //      = 1.071583 per metre, H = NTU / Ka × mL / A = 1.866398 m;
    // no loss coefficient of the EPRI form.
    const packing_height flat = required_packing_height(film_packing(3), 1.0f, 30.0f, 20.0f, 10.0f, 40.0f);
    EXPECT_NEAR(flat.H_m, 1.866398f, 3e-6f);
    EXPECT_EQ(flat.Kp, 0.0f);
}

TEST(PackingPressureDrop, IsVelocityHeadsOfTheLossCoefficientInEitherForm) {
    // Flat sheets of packing 2 at the corner of 1.35 kg/(s m²) and 0.914 m/s,
    // where the loss coefficient is C4 / 0.3048 = 2.624672 per metre: over
    // 2 m with air of 1.2 kg/m³, 2 × 0.914² × 2.624672 × 1.2 / 2 = 2.631169 Pa.
    // The air flux does not enter.
    const packing_coefficients flat = film_packing(2);
    EXPECT_NEAR(packing_pressure_drop_Pa(flat, {2.0f, 0.0f}, 30.0f, 13.5f, 10.0f, 0.914f, 1.2f), 2.631169f, 2e-6f);
    EXPECT_EQ(packing_pressure_drop_Pa(flat, {2.0f, 0.0f}, 90.0f, 13.5f, 10.0f, 0.914f, 1.2f),
              packing_pressure_drop_Pa(flat, {2.0f, 0.0f}, 30.0f, 13.5f, 10.0f, 0.914f, 1.2f));
    // The EPRI form: Kp = 10 velocity heads of the mass flux 30 / 10 kg/(s m²),
    // 10 × 3² / 2 / 1.2 = 37.5 Pa; neither the height nor the velocity enters.
    const packing_coefficients epri = film_packing(5);
    EXPECT_FLOAT_EQ(packing_pressure_drop_Pa(epri, {2.0f, 10.0f}, 30.0f, 20.0f, 10.0f, 1.0f, 1.2f), 37.5f);
    EXPECT_FLOAT_EQ(packing_pressure_drop_Pa(epri, {4.0f, 10.0f}, 30.0f, 20.0f, 10.0f, 3.0f, 1.2f), 37.5f);
}

TEST(PackingPressureDrop, BothDesignsKeepTheirValuesToTheBit) {
    // The packing pressure drops of the designs as they were when each design
    // computed its own, in the same order of operations: the screens print
    // them, and the false position of the natural draft rests on them.
    struct test_case {
        const char* what;
        float dP_Pa;
        float before_Pa;
    };
    const test_case cases[] = {
        {"mechanical, flat sheets 3", mechanical_draft_design(test_cases::mechanical(3)).dP_packing_Pa, 0x1.4bc31p+3f},
        {"mechanical, EPRI 5", mechanical_draft_design(test_cases::mechanical(5)).dP_packing_Pa, 0x1.e0d1c4p+2f},
        {"mechanical, EPRI 12", mechanical_draft_design(test_cases::mechanical(12)).dP_packing_Pa, 0x1.4cc9b8p+2f},
        {"mechanical, unsaturated outlet", mechanical_draft_design(test_cases::unsaturated_outlet()).dP_packing_Pa,
         0x1.aab856p+4f},
        {"natural, flat sheets 1", natural_draft_evaluation(test_cases::natural(30.0f, 1), 30.0f, 1.5f).dP_packing_Pa,
         0x1.449478p+4f},
        {"natural, EPRI 5", natural_draft_evaluation(test_cases::natural(30.0f, 5), 30.0f, 1.5f).dP_packing_Pa,
         0x1.da7d7p+3f},
        {"natural, EPRI 9", natural_draft_evaluation(test_cases::natural(30.0f, 9), 30.0f, 1.5f).dP_packing_Pa,
         0x1.ed6c3ep+3f},
        {"natural, tall flat-sheet tower",
         natural_draft_evaluation(test_cases::tall_flat_sheet_tower(37.9f, 32.0f), 32.0f, 1.2f).dP_packing_Pa,
         0x1.24c8fp+4f},
    };
    for (const test_case& k : cases) EXPECT_EQ(k.dP_Pa, k.before_Pa) << k.what;
}

}  // namespace
}  // namespace cool
