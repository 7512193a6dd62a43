#include "molaro/mixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace molaro {
namespace {

mixture_input mixture(std::initializer_list<std::pair<int, double>> species_and_fractions, double t_K,
                      double p_Pa = 101325.0) {
    mixture_input input;
    input.species_count = 0;
    for (const auto& [k, w] : species_and_fractions) {
        input.species_no[std::size_t(input.species_count)] = k;
        input.mass_fraction[std::size_t(input.species_count)] = w;
        ++input.species_count;
    }
    input.temperature = t_K;
    input.pressure = p_Pa;
    return input;
}

// Records the species asked for and answers with a fixed cp.
struct CpAnswers {
    double answer = 1000.0;
    std::vector<int> asked;
    ask_cp_callback callback() {
        return [this](int k) {
            asked.push_back(k);
            return answer;
        };
    }
};

// A value as printed with four significant digits.
void expect_digits(double actual, double printed, const char* what) {
    EXPECT_NEAR(actual, printed, 0.5e-3 * std::fabs(printed)) << what;
}

TEST(MixtureProperties, AirFromNitrogenAndOxygen) {
    CpAnswers cp;
    const auto calc = mixture_properties(mixture({{25, 0.767}, {32, 0.233}}, 300.0), cp.callback());
    ASSERT_EQ(calc.outcome, mixture_outcome::done);
    EXPECT_TRUE(cp.asked.empty());
    const mixture_result& r = calc.result;
    EXPECT_EQ(r.cp_species[0], 1043.0);  // table points
    EXPECT_EQ(r.cp_species[1], 920.0);
    expect_digits(r.mole_fraction[0], 0.7899, "x1");
    expect_digits(r.mole_fraction[1], 0.2101, "x2");
    expect_digits(r.partial_pressure[0], 8.004e4, "p1");
    expect_digits(r.partial_pressure[1], 2.129e4, "p2");
    expect_digits(r.density, 1.172, "rho");
    expect_digits(r.concentration, 0.04062, "c");
    expect_digits(r.cp, 1014.0, "cp");
    expect_digits(r.conductivity, 0.02687, "k");
    expect_digits(r.viscosity, 1.830e-5, "mu");
    expect_digits(r.kinematic_viscosity, 1.562e-5, "nu");
    expect_digits(r.prandtl, 0.6908, "Pr");
    expect_digits(r.diffusion[0][1], 2.070e-5, "D12");
    EXPECT_EQ(r.diffusion[1][0], r.diffusion[0][1]);
    expect_digits(r.schmidt[0][1], 0.7546, "Sc12");
    expect_digits(r.diffusion_in_mixture[0], 2.070e-5, "D1m");
    expect_digits(r.diffusion_in_mixture[1], 2.070e-5, "D2m");
}

// cp is asked for exactly when T lies outside the species' table, ends included.
TEST(MixtureProperties, SpecificHeatIsAskedOnlyOutsideTheTable) {
    struct Case { int k; double t_K; bool asked; };
    const Case cases[] = {
        {25, 150.0, false}, {25, 149.99, true}, {25, 2500.0, false}, {25, 2500.01, true},
        {18, 273.15, false}, {18, 273.14, true}, {18, 2000.0, false}, {18, 2000.01, true},
        {34, 300.0, false}, {34, 299.99, true}, {34, 1000.0, false}, {34, 1000.01, true},
        {18, 250.0, true},
    };
    for (const Case& c : cases) {
        CpAnswers cp;
        const auto calc = mixture_properties(mixture({{c.k, 1.0}}, c.t_K), cp.callback());
        EXPECT_EQ(calc.outcome, mixture_outcome::done) << c.k << " at " << c.t_K;
        EXPECT_EQ(cp.asked, c.asked ? std::vector<int>{c.k} : std::vector<int>{}) << c.k << " at " << c.t_K;
        if (c.asked) {
            EXPECT_EQ(calc.result.cp_species[0], 1000.0);
        }
    }
}

TEST(TabulatedCp, PassesThroughEveryTablePoint) {
    for (int k = 1; k <= species_count_max; ++k) {
        const gas_species& g = species(k);
        for (int j = 0; j < g.cp_count; ++j) {
            const auto cp = tabulated_cp(g, double(g.cp_temperature[std::size_t(j)]));
            ASSERT_TRUE(cp) << k;
            EXPECT_NEAR(*cp, double(g.cp_value[std::size_t(j)]), 1e-9) << k << " point " << j;
        }
    }
}

TEST(TabulatedCp, ConstantTablesGiveTheirValueEverywhere) {
    for (const int k : {5, 22, 23, 28, 35}) {
        const double constant = double(species(k).cp_value[0]);
        for (double t_K = 200.0; t_K <= 2500.0; t_K += 9.7)
            EXPECT_NEAR(*tabulated_cp(species(k), t_K), constant, 1e-9 * constant) << k << " at " << t_K;
    }
}

TEST(TabulatedCp, TablesThatFallAreUsedAsTheyStand) {
    // Between the table points the spline stays near its chords.
    EXPECT_NEAR(*tabulated_cp(species(18), 390.0), (2057.0 + 1900.0) / 2.0, 40.0);  // H2O falls after 380 K
    EXPECT_NEAR(*tabulated_cp(species(16), 2250.0), (542.0 + 516.0) / 2.0, 15.0);   // Cl2 falls after 2000 K
    EXPECT_GT(*tabulated_cp(species(30), 1000.0 - 1e-9), 1369.0);                   // O peaks at 1000 K
}

TEST(MixtureProperties, TypedSpecificHeatIsUsedZeroIncludedAndNegativeAbandons) {
    CpAnswers cp;
    cp.answer = 0.0;
    auto calc = mixture_properties(mixture({{18, 1.0}}, 250.0), cp.callback());
    ASSERT_EQ(calc.outcome, mixture_outcome::done);
    EXPECT_EQ(calc.result.cp, 0.0);
    EXPECT_EQ(calc.result.prandtl, 0.0);
    EXPECT_GT(calc.result.conductivity, 0.0);  // the translational part stays

    for (const double negative : {-0.5, -1.0}) {
        cp.answer = negative;
        cp.asked.clear();
        // The second species is never reached.
        calc = mixture_properties(mixture({{18, 0.5}, {17, 0.5}}, 10.0), cp.callback());
        EXPECT_EQ(calc.outcome, mixture_outcome::abandoned);
        EXPECT_EQ(cp.asked, std::vector<int>{18});
    }
}

TEST(MixtureProperties, ReducedTemperaturesOutsideTheCollisionTable) {
    CpAnswers cp;
    // Al: ε/k = 2750 K.  300 K gives T* = 0.109; 825 K gives 0.3.
    auto calc = mixture_properties(mixture({{25, 0.5}, {2, 0.5}}, 300.0), cp.callback());
    EXPECT_EQ(calc.outcome, mixture_outcome::species_out_of_range);
    EXPECT_EQ(calc.species_number, 2);
    EXPECT_EQ(mixture_properties(mixture({{2, 1.0}}, 825.0), cp.callback()).outcome, mixture_outcome::done);

    // Al2 at 150 K: its cp is settled (asked) before its T* is tested.
    calc = mixture_properties(mixture({{3, 1.0}}, 150.0), cp.callback());
    EXPECT_EQ(calc.outcome, mixture_outcome::species_out_of_range);
    EXPECT_EQ(calc.species_number, 3);
    EXPECT_EQ(cp.asked, std::vector<int>{3});

    // H2O at 3300 K: viscosity from ε/k = 809.1 K (T* = 4.08) passes, but the
    // pair of water with itself has T* = 3300/32 = 103.1.
    cp.asked.clear();
    calc = mixture_properties(mixture({{18, 1.0}}, 3300.0), cp.callback());
    EXPECT_EQ(calc.outcome, mixture_outcome::pair_out_of_range);
    EXPECT_EQ(cp.asked, std::vector<int>{18});
}

TEST(MixtureProperties, AbsentPartnerLeavesThePureGas) {
    CpAnswers cp;
    const auto pure = mixture_properties(mixture({{15, 1.0}}, 400.0), cp.callback());
    const auto two = mixture_properties(mixture({{15, 1.0}, {9, 0.0}}, 400.0), cp.callback());
    ASSERT_EQ(pure.outcome, mixture_outcome::done);
    ASSERT_EQ(two.outcome, mixture_outcome::done);
    const mixture_result& p = pure.result;
    const mixture_result& r = two.result;
    EXPECT_EQ(r.mole_fraction[0], 1.0);
    EXPECT_EQ(r.mole_fraction[1], 0.0);
    EXPECT_DOUBLE_EQ(r.density, p.density);
    EXPECT_DOUBLE_EQ(r.cp, p.cp);
    EXPECT_DOUBLE_EQ(r.viscosity, p.viscosity);
    EXPECT_DOUBLE_EQ(r.viscosity, p.mu_species[0]);
    EXPECT_DOUBLE_EQ(r.conductivity, p.k_species[0]);
    EXPECT_DOUBLE_EQ(r.diffusion_in_mixture[1], r.diffusion[0][1]);
    // 0/0 by the formula: the limit as the partner vanishes, D(1,2).
    EXPECT_DOUBLE_EQ(r.diffusion_in_mixture[0], r.diffusion[0][1]);
    // A pure gas diffuses in itself.
    EXPECT_EQ(p.diffusion_in_mixture[0], p.diffusion[0][0]);
}

TEST(MixtureProperties, DiffusionInMixtureWithoutCancellation) {
    CpAnswers cp;
    // All partners absent: they count with equal weight.
    auto calc = mixture_properties(mixture({{1, 1.0}, {17, 0.0}, {15, 0.0}}, 500.0), cp.callback());
    ASSERT_EQ(calc.outcome, mixture_outcome::done);
    const pair_matrix& d = calc.result.diffusion;
    EXPECT_DOUBLE_EQ(calc.result.diffusion_in_mixture[0], 2.0 / (1.0 / d[0][1] + 1.0 / d[0][2]));

    // Traces: 1 - x(1) is zero in double, and the formula would give 0/0; from
    // the partners alone it is D(1,2) for any trace, to seven digits at least.
    for (const double trace : {1e-20, 1e-12, 1e-9, 1e-6}) {
        calc = mixture_properties(mixture({{1, 1.0 - trace}, {17, trace}}, 500.0), cp.callback());
        ASSERT_EQ(calc.outcome, mixture_outcome::done);
        EXPECT_NEAR(calc.result.diffusion_in_mixture[0], calc.result.diffusion[0][1],
                    1e-7 * calc.result.diffusion[0][1])
            << trace;
    }
}

TEST(MixtureProperties, ResultsBeyondTheRangeOfNumbersAreReported) {
    CpAnswers cp;
    for (const double p_Pa : {1e308, 1e-320}) {
        const auto calc = mixture_properties(mixture({{25, 0.767}, {32, 0.233}}, 300.0, p_Pa), cp.callback());
        EXPECT_EQ(calc.outcome, mixture_outcome::not_representable) << p_Pa;
    }
}

TEST(MixtureProperties, AllThirtyFiveSpecies) {
    mixture_input input;
    input.species_count = species_count_max;
    for (int i = 0; i < species_count_max; ++i) {
        input.species_no[std::size_t(i)] = species_count_max - i;
        input.mass_fraction[std::size_t(i)] = 1.0 / species_count_max;
    }
    input.temperature = 1000.0;
    input.pressure = 2e5;
    CpAnswers cp;
    const auto calc = mixture_properties(input, cp.callback());
    ASSERT_EQ(calc.outcome, mixture_outcome::done);
    EXPECT_TRUE(cp.asked.empty());
    double x_sum = 0.0;
    for (int i = 0; i < species_count_max; ++i) {
        x_sum += calc.result.mole_fraction[std::size_t(i)];
        EXPECT_GT(calc.result.diffusion_in_mixture[std::size_t(i)], 0.0);
    }
    EXPECT_NEAR(x_sum, 1.0, 1e-14);
    // Ideal gas: c = P / (R T).
    EXPECT_NEAR(calc.result.concentration, 2e5 / gas_constant_J_kmolK / 1000.0, 1e-14);
}

}  // namespace
}  // namespace molaro
