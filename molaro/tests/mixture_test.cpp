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

// A calculation as the dialogue makes it: the species whose cp a run must be
// given, in the order they are asked for, and the calculation with `typed_cp`
// for each.  Every other entry of the given cps is NaN, which would spoil the
// results if it were read.
struct calculation {
    std::vector<int> asked;
    mixture_calculation calc;
};
calculation calculate(const mixture_input& input, double typed_cp = 1000.0) {
    calculation run;
    const position_set missing = missing_cp(input);
    cp_by_position given;
    given.fill(std::nan(""));
    for (std::size_t i = 0; i < positions_max; ++i) {
        if (!missing[i]) continue;
        run.asked.push_back(input.species_no[i]);
        given[i] = typed_cp;
    }
    run.calc = mixture_properties(input, given);
    return run;
}

// A value as printed with four significant digits.
void expect_digits(double actual, double printed, const char* what) {
    EXPECT_NEAR(actual, printed, 0.5e-3 * std::fabs(printed)) << what;
}

TEST(MixtureProperties, AirFromNitrogenAndOxygen) {
    const calculation run = calculate(mixture({{25, 0.767}, {32, 0.233}}, 300.0));
    ASSERT_EQ(run.calc.outcome, mixture_outcome::ok);
    EXPECT_TRUE(run.asked.empty());
    const mixture_result& r = run.calc.result;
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
    struct test_case { int k; double t_K; bool asked; };
    const test_case cases[] = {
        {25, 150.0, false}, {25, 149.99, true}, {25, 2500.0, false}, {25, 2500.01, true},
        {18, 273.15, false}, {18, 273.14, true}, {18, 2000.0, false}, {18, 2000.01, true},
        {34, 300.0, false}, {34, 299.99, true}, {34, 1000.0, false}, {34, 1000.01, true},
        {18, 250.0, true},
    };
    for (const test_case& c : cases) {
        const calculation run = calculate(mixture({{c.k, 1.0}}, c.t_K));
        EXPECT_EQ(run.calc.outcome, mixture_outcome::ok) << c.k << " at " << c.t_K;
        EXPECT_EQ(run.asked, c.asked ? std::vector<int>{c.k} : std::vector<int>{}) << c.k << " at " << c.t_K;
        if (c.asked) {
            EXPECT_EQ(run.calc.result.cp_species[0], 1000.0);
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

TEST(MixtureProperties, TypedSpecificHeatIsUsedZeroIncluded) {
    const calculation run = calculate(mixture({{18, 1.0}}, 250.0), 0.0);
    ASSERT_EQ(run.calc.outcome, mixture_outcome::ok);
    EXPECT_EQ(run.calc.result.cp, 0.0);
    EXPECT_EQ(run.calc.result.prandtl, 0.0);
    EXPECT_GT(run.calc.result.conductivity, 0.0);  // the translational part stays
}

// The questions of a run: every position whose table misses T, in mixture
// order, until a species whose T* for viscosity lies outside the collision
// table ends the run; that species' own cp is asked for first.
TEST(MissingCp, InMixtureOrderUpToTheFirstSpeciesOutsideTheCollisionTable) {
    struct test_case {
        std::vector<int> species;
        double t_K;
        std::vector<int> asked;
    };
    const test_case cases[] = {
        {{25, 18, 34}, 250.0, {18, 34}},  // tables from 150 K (N2), 273.15 K (H2O), 300 K (UF6)
        {{34, 25, 18}, 250.0, {34, 18}},  // mixture order, not species order
        {{2, 18, 34}, 250.0, {}},         // Al (T* = 250/2750) ends the run before any question
        {{3, 18, 34}, 150.0, {3}},        // Al2: asked for, then the end of the run
        {{25, 18, 34}, 150.0, {18}},      // H2O: T* = 150/809.1 = 0.185 ends the run
        {{18, 17}, 10.0, {18}},           // H2's table starts at 20 K, but H2O ends the run first
        {{18, 25}, 3300.0, {18, 25}},     // the pairs, outside the table here, are tested after every cp
    };
    for (const test_case& c : cases) {
        mixture_input input = mixture({}, c.t_K);
        for (const int k : c.species) {
            input.species_no[std::size_t(input.species_count)] = k;
            input.mass_fraction[std::size_t(input.species_count++)] = 1.0 / double(c.species.size());
        }
        EXPECT_EQ(calculate(input).asked, c.asked) << c.species.front() << " at " << c.t_K;
    }

    // Positions above n keep their species, which a run does not ask about.
    mixture_input input = mixture({{25, 1.0}, {18, 0.0}}, 250.0);
    input.species_count = 1;
    EXPECT_TRUE(calculate(input).asked.empty());
}

TEST(MixtureProperties, ReducedTemperaturesOutsideTheCollisionTable) {
    // Al: ε/k = 2750 K.  300 K gives T* = 0.109; 825 K gives 0.3.
    calculation run = calculate(mixture({{25, 0.5}, {2, 0.5}}, 300.0));
    EXPECT_EQ(run.calc.outcome, mixture_outcome::species_out_of_range);
    EXPECT_EQ(run.calc.species_number, 2);
    EXPECT_EQ(calculate(mixture({{2, 1.0}}, 825.0)).calc.outcome, mixture_outcome::ok);

    // Al2 at 150 K: its cp is settled (asked) before its T* is tested.
    run = calculate(mixture({{3, 1.0}}, 150.0));
    EXPECT_EQ(run.calc.outcome, mixture_outcome::species_out_of_range);
    EXPECT_EQ(run.calc.species_number, 3);
    EXPECT_EQ(run.asked, std::vector<int>{3});

    // H2O at 3300 K: viscosity from ε/k = 809.1 K (T* = 4.08) passes, but the
    // pair of water with itself has T* = 3300/32 = 103.1.
    run = calculate(mixture({{18, 1.0}}, 3300.0));
    EXPECT_EQ(run.calc.outcome, mixture_outcome::pair_out_of_range);
    EXPECT_EQ(run.asked, std::vector<int>{18});
}

TEST(MixtureProperties, AbsentPartnerLeavesThePureGas) {
    const auto pure = calculate(mixture({{15, 1.0}}, 400.0)).calc;
    const auto two = calculate(mixture({{15, 1.0}, {9, 0.0}}, 400.0)).calc;
    ASSERT_EQ(pure.outcome, mixture_outcome::ok);
    ASSERT_EQ(two.outcome, mixture_outcome::ok);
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
    // All partners absent: they count with equal weight.
    auto calc = calculate(mixture({{1, 1.0}, {17, 0.0}, {15, 0.0}}, 500.0)).calc;
    ASSERT_EQ(calc.outcome, mixture_outcome::ok);
    const pair_matrix& d = calc.result.diffusion;
    EXPECT_DOUBLE_EQ(calc.result.diffusion_in_mixture[0], 2.0 / (1.0 / d[0][1] + 1.0 / d[0][2]));

    // Traces: 1 - x(1) is zero in double, and the formula would give 0/0; from
    // the partners alone it is D(1,2) for any trace, to seven digits at least.
    for (const double trace : {1e-20, 1e-12, 1e-9, 1e-6}) {
        calc = calculate(mixture({{1, 1.0 - trace}, {17, trace}}, 500.0)).calc;
        ASSERT_EQ(calc.outcome, mixture_outcome::ok);
        EXPECT_NEAR(calc.result.diffusion_in_mixture[0], calc.result.diffusion[0][1],
                    1e-7 * calc.result.diffusion[0][1])
            << trace;
    }
}

TEST(MixtureProperties, ResultsBeyondTheRangeOfNumbersAreReported) {
    for (const double p_Pa : {1e308, 1e-320}) {
        const auto calc = calculate(mixture({{25, 0.767}, {32, 0.233}}, 300.0, p_Pa)).calc;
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
    const calculation run = calculate(input);
    const mixture_calculation& calc = run.calc;
    ASSERT_EQ(calc.outcome, mixture_outcome::ok);
    EXPECT_TRUE(run.asked.empty());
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
