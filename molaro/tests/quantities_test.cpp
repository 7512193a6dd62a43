// The machine names of MOLARO's species and quantities, which a batch and a
// Python module take from the tables.
#include "molaro/quantities.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace molaro {
namespace {

TEST(SpeciesNames, EveryFormulaIsAnIdentifierOfOneSpecies) {
    std::set<std::string> names;
    for (int k = 1; k <= species_count_max; ++k) {
        const std::string_view name = species_machine_name(k);
        EXPECT_TRUE(fields::is_identifier(name)) << k << " '" << name << "'";
        EXPECT_TRUE(names.insert(std::string(name)).second) << name << " twice";
        EXPECT_EQ(species_number(name), k) << name;
    }
    EXPECT_EQ(species_machine_name(15), "CO2");
    EXPECT_EQ(species_machine_name(11), "nC5H12");
    EXPECT_EQ(species_machine_name(unset_species), "");
    EXPECT_EQ(species_number(""), std::nullopt);  // the unset species is no species
    EXPECT_EQ(species_number("co2"), std::nullopt);
}

// For every species and every pair of them: each name follows the naming rule
// from its symbol and unit, is an identifier, and names one quantity.
TEST(QuantityNames, OfTheRuleAndOnceEachForEverySpeciesAndPair) {
    std::set<std::string> names;
    auto add = [&](const std::string& name, const std::string& symbol, std::string_view unit, bool by_rule) {
        if (by_rule) {
            EXPECT_EQ(name, fields::machine_name(symbol, unit).view()) << symbol;
        }
        EXPECT_TRUE(fields::is_identifier(name)) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    };
    for (const input_quantity& q : state_inputs) add(std::string(q.name), std::string(q.symbol), q.unit, true);
    for (const mixture_quantity& q : mixture_results) add(std::string(q.name), std::string(q.symbol), q.unit, true);
    for (int k = 1; k <= species_count_max; ++k) {
        const std::string_view s = species_machine_name(k);
        // The mass fraction is w_<species>, where the screens show m.
        add(with_positions(mass_fraction.name, s), with_positions("w({i})", s), mass_fraction.unit, true);
        add(with_positions(species_cp.name, s), with_positions(species_cp.symbol, s), species_cp.unit, true);
        for (const position_result& q : position_results) {
            // D(i,m) is named Dm_<species>: "D_<species>_m" would read as a pair with a species m.
            const bool by_rule = q.member != &mixture_result::diffusion_in_mixture;
            add(with_positions(q.name, s), with_positions(q.symbol, s), q.unit, by_rule);
        }
        for (int l = k + 1; l <= species_count_max; ++l)
            for (const pair_result& q : pair_results)
                add(with_positions(q.name, s, species_machine_name(l)),
                    with_positions(q.symbol, s, species_machine_name(l)), q.unit, true);
    }
    EXPECT_TRUE(names.contains("Dm_H2O_m2_s"));
    EXPECT_TRUE(names.contains("D_N2_O2_m2_s"));
    EXPECT_TRUE(names.contains("x_C2H5OH"));
    EXPECT_TRUE(names.contains("w_nC5H12"));
    EXPECT_TRUE(names.contains("cp_H2O_J_kgK"));
}

}  // namespace
}  // namespace molaro
