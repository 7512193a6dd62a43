#include "cool/counterflow.hpp"

#include <gtest/gtest.h>

#include "counterflow_cases.hpp"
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

TEST(MerkelNtu, IsTheIntegralOfTheInverseDrivingForce) {
    const counterflow_case c = test_cases::mechanical();
    const float hL_in = moistair::liquid_enthalpy(40.0f), hL_out = moistair::liquid_enthalpy(30.0f);
    const float hG_in = moist_air_enthalpy(c.P_mbar, c.air.TG_in_C, c.air.m1_in);
    const merkel_result m = merkel_ntu(hL_in, hL_out, 1.0f, hG_in, c.P_mbar);
    ASSERT_TRUE(m.finite);
    ASSERT_TRUE(m.driving_force_positive);
    // At the water outlet the air is the inlet air and the water is at 30 °C.
    const float hs_out = moistair::saturated_air_enthalpy(c.P_mbar, 30.0f).value /
                         (1.0f + moistair::saturation_humidity_ratio(c.P_mbar, 30.0f).value);
    EXPECT_NEAR(m.f[14], 1.0f / (hs_out - hG_in), 1e-6f);
    EXPECT_NEAR(m.NTU, simpson_integral(hL_in, hL_out, merkel_points, m.f.data()), 0.0f);
    // The points where the integrand was taken: the water from its inlet
    // enthalpy down in 14 equal steps, the saturated air at its temperature
    // and the air on the operating line.
    EXPECT_EQ(m.points.front().hL, hL_in);
    EXPECT_NEAR(m.points.back().hL, hL_out, 1e-4f);
    EXPECT_NEAR(m.points.back().T_C, 30.0f, 1e-3f);
    EXPECT_NEAR(m.points.back().hs, hs_out, 1e-3f);
    EXPECT_EQ(m.points.front().hG, (hL_in - hL_out) * 1.0f + hG_in);
    for (std::size_t k = 0; k < m.points.size(); ++k) {
        const merkel_point& p = m.points[k];
        EXPECT_EQ(m.f[k], 1.0f / (p.hs - p.hG)) << k;
        EXPECT_EQ(p.hs, saturated_enthalpy_at_water(p.hL, c.P_mbar).hs) << k;
        if (k > 0) {
            EXPECT_NEAR(m.points[k - 1].hL - p.hL, (hL_in - hL_out) / 14.0f, 1e-4f) << k;
        }
    }
    // More air (a smaller ratio) means a larger driving force and fewer transfer units.
    EXPECT_LT(merkel_ntu(hL_in, hL_out, 0.5f, hG_in, c.P_mbar).NTU, m.NTU);
}

}  // namespace
}  // namespace cool
