#include "molaro/spline.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "molaro/gas_data.hpp"

namespace molaro {
namespace {

// A cubic polynomial, which a spline clamped to its end slopes reproduces exactly.
double cubic(double x) { return 2.0 - 3.0 * x + 0.5 * x * x + 0.25 * x * x * x; }
double cubic_slope(double x) { return -3.0 + x + 0.75 * x * x; }

TEST(SplineSetup, ClampedSplineReproducesACubic) {
    // End slopes that a float holds exactly, so that clamping is exact.
    const std::vector<double> xa{-2.0, -0.5, 0.0, 1.0, 2.5, 4.0};
    std::vector<double> ya;
    for (const double x : xa) ya.push_back(cubic(x));
    std::vector<double> y2a(xa.size());
    spline_setup(xa, ya, static_cast<float>(cubic_slope(-2.0)), static_cast<float>(cubic_slope(4.0)), y2a);

    for (double x = -2.0; x <= 4.0; x += 0.125) {
        EXPECT_NEAR(spline_eval_bisect(xa, ya, y2a, x), cubic(x), 1e-12) << "x = " << x;
        EXPECT_NEAR(spline_eval_search(xa, ya, y2a, x), cubic(x), 1e-12) << "x = " << x;
    }
}

TEST(SplineSetup, NaturalEndsHaveZeroCurvatureAndLinearDataStayLinear) {
    const std::vector<double> xa{1.0, 2.0, 4.0, 7.0};
    const std::vector<double> ya{3.0, 5.0, 9.0, 15.0};  // 2x + 1
    std::vector<double> y2a(4, 99.0);
    spline_setup(xa, ya, natural_end, natural_end, y2a);
    for (const double d2 : y2a) EXPECT_NEAR(d2, 0.0, 1e-14);
    EXPECT_NEAR(spline_eval_bisect(xa, ya, y2a, 5.5), 12.0, 1e-13);
}

TEST(SplineSetup, AnEndSlopeAtTheThresholdIsAClampedEnd) {
    // 0.99e30 itself is no request for a natural end; the next float above it is.
    const std::vector<double> xa{0.0, 1.0, 2.0};
    const std::vector<double> ya{0.0, 1.0, 0.0};
    std::vector<double> y2a(3);
    spline_setup(xa, ya, natural_end_threshold, natural_end, y2a);
    EXPECT_NE(y2a[0], 0.0);
    spline_setup(xa, ya, std::nextafter(natural_end_threshold, 1e31f), natural_end, y2a);
    EXPECT_EQ(y2a[0], 0.0);
}

// The second derivatives of the collision integrals, computed at compile
// time, satisfy the continuity equations of a natural cubic spline:
// h(i-1) y2(i-1) + 2 (h(i-1) + h(i)) y2(i) + h(i) y2(i+1) = 6 (slope(i) - slope(i-1)).
TEST(SplineSetup, CollisionIntegralSecondDerivativesAreANaturalSpline) {
    const auto& c = collision_integrals;
    for (const auto* column : {&c.omega_mu, &c.omega_d}) {
        const auto& y = *column;
        const auto& y2 = column == &c.omega_mu ? c.omega_mu_d2 : c.omega_d_d2;
        EXPECT_EQ(y2.front(), 0.0);
        EXPECT_EQ(y2.back(), 0.0);
        for (std::size_t i = 1; i + 1 < collision_rows; ++i) {
            const double h0 = c.t_star[i] - c.t_star[i - 1];
            const double h1 = c.t_star[i + 1] - c.t_star[i];
            const double lhs = h0 * y2[i - 1] + 2.0 * (h0 + h1) * y2[i] + h1 * y2[i + 1];
            const double rhs = 6.0 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
            EXPECT_NEAR(lhs, rhs, 1e-9 * (1.0 + std::fabs(rhs))) << "row " << i;
        }
        // The same as computed at run time, bit for bit.
        std::array<double, collision_rows> fresh{};
        spline_setup(c.t_star, y, natural_end, natural_end, fresh);
        EXPECT_EQ(fresh, y2);
    }
}

TEST(SplineEval, BothRoutinesReturnTheOrdinateAtEveryKnot) {
    const auto& c = collision_integrals;
    for (std::size_t i = 0; i < collision_rows; ++i) {
        const double x = c.t_star[i];
        EXPECT_NEAR(spline_eval_bisect(c.t_star, c.omega_mu, c.omega_mu_d2, x), c.omega_mu[i], 1e-14);
        EXPECT_NEAR(spline_eval_search(c.t_star, c.omega_mu, c.omega_mu_d2, x), c.omega_mu[i], 1e-14);
        EXPECT_NEAR(spline_eval_bisect(c.t_star, c.omega_d, c.omega_d_d2, x), c.omega_d[i], 1e-14);
        EXPECT_NEAR(spline_eval_search(c.t_star, c.omega_d, c.omega_d_d2, x), c.omega_d[i], 1e-14);
    }
}

TEST(SplineEval, AConstantTableIsConstantEverywhere) {
    const std::vector<double> xa{200, 300, 400, 600, 800, 1000, 1500, 2000, 2500};
    const std::vector<double> ya(xa.size(), 520.0);
    std::vector<double> y2a(xa.size());
    spline_setup(xa, ya, 0.0f, 0.0f, y2a);
    for (double x = 200.0; x <= 2500.0; x += 7.3) EXPECT_NEAR(spline_eval_bisect(xa, ya, y2a, x), 520.0, 1e-10);
}

// Second derivatives chosen so that each interval has a cubic of its own: the
// first interval's is zero, the others are not.  Which interval a point is
// evaluated in then shows in the value.
struct SearchFixture : ::testing::Test {
    std::array<double, 4> xa{0.30, 0.35, 0.40, 0.45};
    std::array<double, 4> ya{0.0, 0.0, 0.0, 0.0};
    std::array<double, 4> y2a{0.0, 0.0, 600.0, 0.0};
    double search(double x) const { return spline_eval_search(xa, ya, y2a, x); }
    double bisect(double x) const { return spline_eval_bisect(xa, ya, y2a, x); }
};

TEST_F(SearchFixture, AtAKnotTheLowerIntervalWins) {
    EXPECT_EQ(search(0.35), 0.0);               // 0.30-0.35, not 0.35-0.40
    EXPECT_EQ(search(0.35 * 1.00005), 0.0);     // the lower cubic extended
    EXPECT_NE(search(0.35 * 1.0002), 0.0);      // beyond the tolerance: 0.35-0.40
    EXPECT_NE(bisect(0.35 * 1.00005), 0.0);     // bisection takes the upper interval
}

TEST_F(SearchFixture, PointsJustBeyondTheTableUseTheEndIntervals) {
    EXPECT_EQ(search(0.30 * search_lower_factor), 0.0);  // first interval, extended
    const double end = 0.45 * search_upper_factor;        // last interval, extended
    const double h = 0.05, a = 0.45 - end;
    EXPECT_NEAR(search(end), (600.0 / 6.0) * (a * a * a / h - h * a), 1e-12);
    EXPECT_NEAR(search(end), bisect(end), 1e-12);
}

TEST(SplineEval, TheLowestAndHighestReducedTemperaturesAreInterpolated) {
    const auto& c = collision_integrals;
    // 0.3 × 0.9999 extends the first interval by 0.00003: barely past 2.785.
    const double low = spline_eval_search(c.t_star, c.omega_mu, c.omega_mu_d2, t_star_lowest);
    EXPECT_GT(low, c.omega_mu.front());
    EXPECT_NEAR(low, c.omega_mu.front(), 1e-4);
    const double high = spline_eval_search(c.t_star, c.omega_d, c.omega_d_d2, t_star_highest);
    EXPECT_LT(high, c.omega_d.back());
    EXPECT_NEAR(high, c.omega_d.back(), 1e-5);
}

}  // namespace
}  // namespace molaro
