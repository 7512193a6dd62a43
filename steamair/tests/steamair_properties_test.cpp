/*
 * Checks the steam-air property model from its table lookup up to the full mixture result. The
 * lookup tests fix the accepted temperatures, the end values and the four points each
 * interpolation uses; the others cover the linear solver, the derived specific heats, the
 * diffusion laws, the failure outcomes and the effect of pressure. Expected values are built from
 * single-precision constants widened to double wherever the comparison is tight enough to see the
 * difference.
 */
#include "steamair/steamair_properties.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace steamair {
namespace {

// These two unwrap the lookup, so they suit only temperatures within the range of the component;
// the tests of refused temperatures call table_property itself.
double air(transport_property p, double T) { return table_property(mixture_component::air, p, T).value(); }
double steam(transport_property p, double T) { return table_property(mixture_component::steam, p, T).value(); }

TEST(TableProperty, TableTemperaturesGiveTableValues) {
    // The table values are held in single precision, widened.
    auto near = [](double got, float table_value, double scale) {
        // The tolerance is relative, 1e-12 of the value. The float parameter matters: a double
        // 18.43 differs from the widened 18.43f by far more than that.
        EXPECT_NEAR(got, double(table_value) * scale, 1e-12 * double(table_value) * scale);
    };
    near(air(transport_property::viscosity, 300.0), 18.43f, 1e-6);
    near(air(transport_property::conductivity, 600.0), 0.0447f, 1.0);
    near(steam(transport_property::prandtl, 330.0), 0.91f, 1.0);
    near(steam(transport_property::viscosity, 800.0), 28.13f, 1e-6);
    near(air(transport_property::viscosity, 1500.0), 53.82f, 1e-6);  // first point of the last window
}

// The accepted range reaches 1 % beyond the table at both ends, and in that margin the end value
// is held instead of extrapolated. For air the table begins at 150 K, so 149 K gives the value of
// 150 K, while 148.5 K falls just short of the widened bound.
TEST(TableProperty, RangeBoundsAndEndValues) {
    // 0.99 and 1.01 are held in single precision: 148.50000143 K and 2019.99998093 K.
    EXPECT_FALSE(table_property(mixture_component::air, transport_property::viscosity, 148.5));
    EXPECT_TRUE(table_property(mixture_component::air, transport_property::viscosity, 148.5000015));
    EXPECT_EQ(air(transport_property::viscosity, 149.0), air(transport_property::viscosity, 150.0));
    EXPECT_FALSE(table_property(mixture_component::air, transport_property::viscosity, 2020.0));
    EXPECT_FALSE(table_property(mixture_component::steam, transport_property::conductivity, 2020.0));
    EXPECT_TRUE(table_property(mixture_component::air, transport_property::viscosity, 2019.99998));
    EXPECT_EQ(air(transport_property::viscosity, 2010.0), air(transport_property::viscosity, 2000.0));
    EXPECT_EQ(steam(transport_property::prandtl, 271.0), steam(transport_property::prandtl, double(273.15f)));
    EXPECT_FALSE(table_property(mixture_component::steam, transport_property::prandtl, 270.0));
    EXPECT_TRUE(table_property(mixture_component::air, transport_property::prandtl, 270.0));
    // The lower steam bound is 0.99 times 273.15, about 270.4185 K, and these two temperatures lie
    // on either side of it.
    EXPECT_FALSE(table_property(mixture_component::steam, transport_property::viscosity, 270.4184));
    EXPECT_TRUE(table_property(mixture_component::steam, transport_property::viscosity, 270.4186));
}

// The cubic through four points reproduces any cubic exactly: a table of
// x³ values would be needed for that, so instead check the window choice by
// comparing with the Lagrange cubic through the expected four points.
double lagrange(const double (&x)[4], const double (&y)[4], double t) {
    // Each term is y[i] times a factor that is 1 at x[i] and 0 at the other three points, so the
    // sum passes through all four. The points must be distinct, or a divisor becomes zero.
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        double term = y[i];
        for (int j = 0; j < 4; ++j)
            if (j != i) term *= (t - x[j]) / (x[i] - x[j]);
        sum += term;
    }
    return sum;
}

// Windows advance by three intervals, so 300 K ends one air window and starts the next. Past 1500
// K only one air interval is left, and 1700 K therefore uses 800 to 2000 K. The steam points
// divide evenly, so their last window is also a regular one.
TEST(TableProperty, WindowsShareTheirEndPointsAndTheLastStretchUsesTheLastFourPoints) {
    struct test_case {
        mixture_component gas;
        double T;
        double x[4], y[4];  // viscosity, 10⁻⁶ kg/(m s)
    } cases[] = {
        {mixture_component::air, 275.0, {150, 200, 250, 300}, {10.64, 13.59, 16.14, 18.43}},
        {mixture_component::air,
         300.5,
         {300, 400, 500, 600},
         {18.43, 22.52, 26.33, 29.74}},  // 300 K starts the next window
        {mixture_component::air, 1200.0, {600, 800, 1000, 1500}, {29.74, 35.89, 41.52, 53.82}},
        {mixture_component::air, 1700.0, {800, 1000, 1500, 2000}, {35.89, 41.52, 53.82, 64.77}},  // last four points
        {mixture_component::steam, 275.0, {273.15, 280, 290, 300}, {7.944, 8.292, 8.690, 9.091}},
        {mixture_component::steam, 305.0, {300, 310, 320, 330}, {9.091, 9.492, 9.888, 10.29}},
        {mixture_component::steam, 345.0, {330, 340, 350, 360}, {10.29, 10.69, 11.08, 11.50}},
        {mixture_component::steam, 372.0, {360, 370, 373.15, 400}, {11.50, 11.88, 12.01, 13.90}},
        {mixture_component::steam, 450.0, {400, 500, 600, 800}, {13.90, 17.68, 21.41, 28.13}},
        {mixture_component::steam, 1200.0, {800, 1000, 1500, 2000}, {28.13, 34.28, 49.06, 62.68}},  // last four points
    };
    // The tolerance is in units of 1e-6 kg/(m s). It leaves room for the single-precision table,
    // where an entry near 64.77 can be off by about 4e-6.
    for (const auto& c : cases)
        EXPECT_NEAR(table_property(c.gas, transport_property::viscosity, c.T).value() * 1e6, lagrange(c.x, c.y, c.T),
                    1e-5)
            << (c.gas == mixture_component::air ? "air " : "steam ") << c.T;
}

// The zero at the head of the first row makes elimination without a row exchange divide by zero.
TEST(SolveLinearSystem, PivotsAndSolves) {
    std::array<std::array<double, 4>, 4> A{{{0, 2, 1, 0}, {1, 1, 0, 0}, {0, 0, 3, 1}, {2, 0, 0, 1}}};
    std::array<double, 4> b{5, 3, 10, 5};  // solution 1, 2, 1... check by substitution
    // Substitution needs the system as it was given, whatever the solver does to its arguments.
    // The values 2, 1, 3, 1 satisfy it: the first row gives 2·1 + 3 = 5.
    const auto Acopy = A;
    const auto bcopy = b;
    const auto x = solve_linear_system(A, b, 4);
    for (int i = 0; i < 4; ++i) {
        double s = 0;
        for (int j = 0; j < 4; ++j) s += Acopy[i][j] * x[j];
        EXPECT_NEAR(s, bcopy[i], 1e-12);
    }
}

// The specific heat follows from the definition of the Prandtl number, Pr = cp mu / k, solved for
// cp.
TEST(DerivedSpecificHeat, FromPrandtlConductivityAndViscosity) {
    const double cpa = air(transport_property::conductivity, 300) * air(transport_property::prandtl, 300) /
                       air(transport_property::viscosity, 300);
    const double cps = steam(transport_property::conductivity, 300) * steam(transport_property::prandtl, 300) /
                       steam(transport_property::viscosity, 300);
    EXPECT_NEAR(cpa, 999.6, 0.05);
    EXPECT_NEAR(cps, 1873.0, 0.5);
}

// The expected laws carry no pressure factor, so the state is taken at 101330 Pa, where the
// model's factor is 1. The temperatures show that 373 K still belongs to the first law and 450 K
// to the second.
TEST(MixtureProperties, DiffusionLawRanges) {
    auto D = [](double T) { return steamair_mixture_properties({0.1, T, 101330}).D12; };
    EXPECT_DOUBLE_EQ(D(373.0), double(1.97e-5f) * std::pow(373.0 / 256.0, double(1.685f)));
    EXPECT_DOUBLE_EQ(D(373.1), double(1.89e-11f) * std::pow(373.1, double(2.447f)));
    EXPECT_DOUBLE_EQ(D(450.0), double(1.89e-11f) * std::pow(450.0, double(2.447f)));
    EXPECT_DOUBLE_EQ(D(450.1), double(2.75e-9f) * std::pow(450.1, double(1.632f)));
}

TEST(MixtureProperties, Failures) {
    using kind = steamair_result::outcome_kind;
    EXPECT_EQ(steamair_mixture_properties({0.1, 260, 1e5}).outcome, kind::steam_out_of_range);
    EXPECT_EQ(steamair_mixture_properties({0.1, 250, 1e5}).outcome, kind::steam_out_of_range);
    // 140 K and 2100 K lie outside both tables, and the outcome names air, so air takes precedence
    // over steam.
    EXPECT_EQ(steamair_mixture_properties({0.1, 140, 1e5}).outcome, kind::air_out_of_range);
    EXPECT_EQ(steamair_mixture_properties({0.1, 2100, 1e5}).outcome, kind::air_out_of_range);
    // D12 varies inversely with pressure: about 2.6E-05 at 101325 Pa would become some 2.6E+310
    // here, above the largest double.
    EXPECT_EQ(steamair_mixture_properties({0.1, 300, 1e-310}).outcome, kind::not_representable);
}

// Doubling the pressure halves the diffusivity and doubles both densities. The last four are
// compared exactly, so pressure must not enter their computation even as a factor that cancels
// with rounding.
TEST(MixtureProperties, PressureScaling) {
    const auto a = steamair_mixture_properties({0.3, 350, 1e5});
    const auto b = steamair_mixture_properties({0.3, 350, 2e5});
    EXPECT_NEAR(b.D12, a.D12 / 2, 1e-18);
    EXPECT_NEAR(b.rho, 2 * a.rho, 1e-12);
    EXPECT_NEAR(b.c, 2 * a.c, 1e-12);
    EXPECT_EQ(a.mu, b.mu);
    EXPECT_EQ(a.k, b.k);
    EXPECT_EQ(a.cp, b.cp);
    EXPECT_EQ(a.Pr, b.Pr);
}

}  // namespace
}  // namespace steamair
