// The library call of a gas mixture: the model's results bit for bit, in the
// order of the call's components and under the quantities' names; the
// components left out; an outcome and a message for every mixture the
// program would not compute.
#include "molaro/gas_mixture_properties.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace molaro {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// Row numbers of the species table, counted from 1; they are not positions in a mixture.
constexpr int N2 = 25, O2 = 32, H2O = 18, CO2 = 15, Al = 2, Ar = 5;

// The dialogue's way: the positions of the mixture, the cp it would ask for.
mixture_calculation as_the_dialogue(double P_Pa, double T_K, const std::vector<gas_component>& components) {
    // Nothing is checked here, so the components must already form a valid mixture that fits the
    // positions.
    mixture_input input;
    input.species_count = int(components.size());
    cp_by_position cp{};
    for (std::size_t i = 0; i < components.size(); ++i) {
        input.species_no[i] = components[i].species;
        input.mass_fraction[i] = components[i].w;
        // NaN marks a cp that was not given. It becomes 0, which the model would take as a real
        // value, so a case must give each cp that its temperature needs.
        cp[i] = std::isnan(components[i].cp_J_kgK) ? 0.0 : components[i].cp_J_kgK;
    }
    input.temperature = T_K;
    input.pressure = P_Pa;
    return mixture_properties(input, cp);
}

TEST(GasMixtureProperties, TheModelsResultsUnderTheQuantitiesNames) {
    // The third case lists its species out of table order (32, 18, 25), so results returned in
    // sorted order would not match.
    const struct {
        double P_Pa, T_K;
        std::vector<gas_component> components;
    } cases[] = {
        {101325.0, 300.0, {{N2, 0.767}, {O2, 0.233}}},
        {101325.0, 1000.0, {{1, 0.1}, {Ar, 0.1}, {14, 0.2}, {CO2, 0.2}, {N2, 0.2}, {O2, 0.2}}},
        {2e5, 250.0, {{O2, 0.25}, {H2O, 0.5, 1850.0}, {N2, 0.25}}},  // water's cp given below its table
        {5e3, 300.0, {{CO2, 1.0}}},
    };
    for (const auto& c : cases) {
        const gas_mixture_result r = gas_mixture_properties(c.P_Pa, c.T_K, c.components);
        ASSERT_TRUE(r.ok()) << outcome_message(r);
        const mixture_calculation d = as_the_dialogue(c.P_Pa, c.T_K, c.components);
        ASSERT_EQ(d.outcome, mixture_outcome::ok);
        // The two lists are paired by index, so the check of the names also holds their order. The
        // values must be equal to the last bit, with no tolerance.
        for (std::size_t q = 0; q < mixture_results.size(); ++q) {
            EXPECT_EQ(gas_mixture_columns[q].name, mixture_results[q].name);
            EXPECT_EQ(r.values.*gas_mixture_columns[q].member, mixture_results[q].of(d.result)) << mixture_results[q].name;
        }
        for (const gas_mixture_species_column& column : gas_mixture_species_columns) {
            // The species columns are paired by name instead, so the two lists may differ in order
            // and position_results may have entries without a column.
            const position_result* q = nullptr;
            for (const position_result& p : position_results)
                if (p.name == column.name) q = &p;
            ASSERT_NE(q, nullptr) << column.name;
            for (std::size_t i = 0; i < c.components.size(); ++i)
                EXPECT_EQ((r.values.*column.member)[i], q->of(d.result)[i]) << column.name << " " << i;
        }
        for (std::size_t i = 0; i < c.components.size(); ++i)
            for (std::size_t j = 0; j < c.components.size(); ++j) {
                // The whole square is compared, both triangles and the diagonal, where a species
                // is paired with itself.
                EXPECT_EQ(r.values.D_m2_s[i][j], d.result.diffusion[i][j]);
                EXPECT_EQ(r.values.Sc[i][j], d.result.schmidt[i][j]);
            }
    }
}

// A component of mass fraction 0 is left out: the others are those of the
// mixture without it, at their own positions; its own values are NaN.
TEST(GasMixtureProperties, AComponentOfNoMassIsLeftOut) {
    // The empty component stands in the middle on purpose: oxygen is at index 2 here and at index
    // 1 in the mixture without it, so values that had moved up would be noticed.
    const gas_mixture_result with = gas_mixture_properties(101325.0, 300.0, std::vector<gas_component>{
                                                                                {N2, 0.767}, {Al, 0.0}, {O2, 0.233}});
    const gas_mixture_result without =
        gas_mixture_properties(101325.0, 300.0, std::vector<gas_component>{{N2, 0.767}, {O2, 0.233}});
    // Aluminium has T* = 300 / 2750 = 0.109, far below the 0.3 where the collision table begins.
    ASSERT_TRUE(with.ok()) << outcome_message(with);  // Al at 300 K would end the run: it is not computed
    ASSERT_TRUE(without.ok());
    // Exact equality holds only if the empty component takes no part in the sums, not even as a
    // term that rounds differently.
    EXPECT_EQ(with.values.mu_kg_ms, without.values.mu_kg_ms);
    EXPECT_EQ(with.values.x[2], without.values.x[1]);
    EXPECT_EQ(with.values.Dm_m2_s[0], without.values.Dm_m2_s[0]);
    EXPECT_EQ(with.values.D_m2_s[2][0], without.values.D_m2_s[1][0]);
    // One element is taken from the component's row and one from its column, since both must be
    // NaN.
    EXPECT_TRUE(std::isnan(with.values.x[1]) && std::isnan(with.values.Dm_m2_s[1]));
    EXPECT_TRUE(std::isnan(with.values.D_m2_s[1][0]) && std::isnan(with.values.Sc[0][1]));
}

TEST(GasMixtureProperties, MixturesWithoutAResultHaveTheirOutcomeAndMessage) {
    using o = gas_mixture_outcome;
    // The numbers in the messages are of two kinds. For a missing or negative cp and for a species
    // out of range they are table numbers: 18 is water, 2 is aluminium. For a repeated or missing
    // species and for a mass fraction they are positions counted from 1, so nitrogen at both ends
    // of three components gives "1 and 3".
    const struct {
        double P_Pa, T_K;
        // The fractions fix which check must answer. 1.5 and -0.5 add up to 1, so only the range
        // check can catch them, and two zeros leave no species at all. A sum of 1.000001 is
        // refused because the 32-bit bound is about 1.00000095, which still lets 1.0000009
        // through; the lower bound is about 0.99999899, so 0.999999 passes.
        std::vector<gas_component> components;
        o expected;
        // Null leaves the text unchecked where an earlier case with the same outcome has it. An
        // empty string does demand an empty message, that of o::ok.
        const char* message;
    } cases[] = {
        {101325.0, 250.0, {{N2, 0.5}, {H2O, 0.5}}, o::cp_not_given,
         "** Error: Specific heat for species 18 is not available at the given temperture."},
        {101325.0, 250.0, {{N2, 0.5}, {H2O, 0.5, -1.0}}, o::negative_cp,
         "** Error: The specific heat of species 18 must not be negative."},
        {101325.0, 300.0, {{Al, 1.0}}, o::species_out_of_range,
         "** Error: Given temperature is out of range for calculating the collision integrals for species 2 "
         "(See Table A.28)."},
        // Water beyond its table at 3300 K, its cp given: the pair of water with itself.
        {101325.0, 3300.0, {{H2O, 1.0, 2000.0}}, o::pair_out_of_range,
         "*** Error: Given temperature is out of range for calculating the collision integrals (See Table A.28"},
        {1e-320, 300.0, {{N2, 1.0}}, o::not_representable,
         "** Error: The results lie beyond the range of numbers for the given input."},
        {nan, 300.0, {{N2, 1.0}}, o::not_finite, "** Error: Every value must be a finite number."},
        {101325.0, 300.0, {{N2, 1.0, std::numeric_limits<double>::infinity()}}, o::not_finite, nullptr},
        {0.0, 300.0, {{N2, 1.0}}, o::non_positive_pressure, "** Error: The pressure must be above 0 Pa."},
        {101325.0, -1.0, {{N2, 1.0}}, o::non_positive_temperature, "** Error: The temperature must be above 0 K."},
        {101325.0, 300.0, {}, o::species_count, "** Error: A mixture has 1 to 35 species, each of a mass fraction above 0."},
        {101325.0, 300.0, {{N2, 0.0}, {O2, 0.0}}, o::species_count, nullptr},
        {101325.0, 300.0, {{N2, 0.5}, {O2, 0.25}, {N2, 0.25}}, o::same_species,
         "** Error: Species 1 and 3 are the same."},
        {101325.0, 300.0, {{N2, 0.5}, {36, 0.5}}, o::missing_species, "** Error: Species 2 is missing."},
        {101325.0, 300.0, {{N2, 1.5}, {O2, -0.5}}, o::mass_fraction_range,
         "** Error: The mass fraction of species 1 must lie between 0 and 1."},
        // The bounds of the sum are the 32-bit values of 0.999999 and 1.000001.
        {101325.0, 300.0, {{N2, 0.5}, {O2, 0.4999985}}, o::mass_fraction_sum,
         "** Error: Sum of mass fractions are not equal to 1."},
        {101325.0, 300.0, {{N2, 0.5}, {O2, 0.500001}}, o::mass_fraction_sum, nullptr},
        {101325.0, 300.0, {{N2, 0.5}, {O2, 0.499999}}, o::ok, ""},
        {101325.0, 300.0, {{N2, 0.5}, {O2, 0.5000009}}, o::ok, ""},
    };
    for (const auto& c : cases) {
        const gas_mixture_result r = gas_mixture_properties(c.P_Pa, c.T_K, c.components);
        EXPECT_EQ(r.outcome, c.expected) << outcome_name(r.outcome) << " instead of " << outcome_name(c.expected);
        if (c.message) {
            EXPECT_EQ(outcome_message(r), c.message);
        }
        // Without a result the values must be NaN, even where the run got as far as the pairs, so
        // that no partial number can be taken for a result.
        if (!r.ok()) {
            EXPECT_TRUE(std::isnan(r.values.rho_kg_m3) && std::isnan(r.values.x[0]));
        }
    }
    // A set drops duplicates, so its size reaches the count only if each outcome has a name of its
    // own. The loop relies on the outcomes being numbered from 0 without gaps.
    std::set<std::string_view> names;
    for (int i = 0; i < gas_mixture_outcome_count; ++i) names.insert(outcome_name(static_cast<gas_mixture_outcome>(i)));
    EXPECT_EQ(names.size(), std::size_t(gas_mixture_outcome_count));
    // A temperature outside the collision table is a limit of the model, not a refused input; a
    // wrong sum or a negative cp is the caller's input.
    EXPECT_FALSE(refused_input(o::pair_out_of_range));
    EXPECT_TRUE(refused_input(o::mass_fraction_sum) && refused_input(o::negative_cp));
}

// A cp is read only where the table lacks one: at 300 K water's given cp
// changes nothing.
TEST(GasMixtureProperties, AGivenCpIsReadOnlyWhereTheTableHasNone) {
    const gas_mixture_result tabulated =
        gas_mixture_properties(101325.0, 300.0, std::vector<gas_component>{{N2, 0.9}, {H2O, 0.1}});
    // The -5.0 would end in negative_cp if it were looked at, as -1.0 does at 250 K above. At 300
    // K water is inside its table, which starts at 273.15 K, so even the sign goes unchecked.
    const gas_mixture_result given =
        gas_mixture_properties(101325.0, 300.0, std::vector<gas_component>{{N2, 0.9}, {H2O, 0.1, -5.0}});
    ASSERT_TRUE(given.ok());
    EXPECT_EQ(given.values.cp_J_kgK, tabulated.values.cp_J_kgK);
}

}  // namespace
}  // namespace molaro
