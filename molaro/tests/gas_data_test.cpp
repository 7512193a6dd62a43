/*
 * Pins the constant data of the gas model: the species table, the collision integrals over the
 * reduced temperature T*, and a few constants. The tests only read them, through species(k) with k
 * counted from 1 and through the columns of collision_integrals, so their order does not matter.
 * Many values are 32-bit numbers widened to double and compared exactly, so a constant retyped as
 * a plain double fails here.
 */
#include "molaro/gas_data.hpp"

#include <gtest/gtest.h>

#include "molaro/mixture.hpp"

namespace molaro {
namespace {

TEST(SpeciesTable, NamesAreTenCharactersAndTheUnsetOneIsBlank) {
    // The loop includes the row of unset_species, which must be as wide as the others to keep the
    // columns in line.
    for (int k = 1; k <= unset_species; ++k) {
        const std::string_view name = species(k).name;
        EXPECT_EQ(name.size(), 10u) << k;
        EXPECT_EQ(name.substr(6), "    ") << name;  // the INPUT block shows six characters
    }
    EXPECT_EQ(species(1).name, "Air       ");
    EXPECT_EQ(species(7).name, "CCl2F2    ");
    EXPECT_EQ(species(35).name, "Xe        ");
    EXPECT_EQ(species(unset_species).name, "          ");
}

// The cp tables as printed: count and range, points strictly ascending.
TEST(SpeciesTable, SpecificHeatTablesHaveTheirRanges) {
    struct test_case { int k; int count; double first_K, last_K, first_cp, last_cp; };
    // Water's first point is 273.15f because the table holds 273.1499938964844, which a double
    // 273.15 would not equal. The other bounds are whole numbers, exact in 32 bits.
    const test_case cases[] = {
        {1, 9, 200, 2500, 1009, 1285},   {10, 8, 200, 2000, 1810, 3540},
        {12, 6, 300, 1500, 1272, 4405},  {16, 9, 200, 2500, 447, 516},
        {17, 16, 20, 2000, 10400, 17050}, {18, 20, double(273.15f), 2000, 1850, 2832},
        {19, 7, 200, 1500, 1084, 2009},  {25, 12, 150, 2500, 1050, 1307},
        {32, 12, 150, 2500, 890, 1214},  {34, 5, 300, 1000, 369, 439},
    };
    for (const test_case& c : cases) {
        const gas_species& g = species(c.k);
        // Must stop the test on a mismatch, as count - 1 indexes the arrays below.
        ASSERT_EQ(g.cp_count, c.count) << c.k;
        EXPECT_EQ(double(g.cp_temperature[0]), c.first_K) << c.k;
        EXPECT_EQ(double(g.cp_temperature[std::size_t(c.count - 1)]), c.last_K) << c.k;
        EXPECT_EQ(double(g.cp_value[0]), c.first_cp) << c.k;
        EXPECT_EQ(double(g.cp_value[std::size_t(c.count - 1)]), c.last_cp) << c.k;
    }
    for (int k = 1; k <= species_count_max; ++k) {
        const gas_species& g = species(k);
        EXPECT_GE(g.cp_count, 5) << k;
        for (int j = 1; j < g.cp_count; ++j)
            EXPECT_LT(g.cp_temperature[std::size_t(j - 1)], g.cp_temperature[std::size_t(j)]) << k;
    }
}

TEST(SpeciesTable, ValuesAreThe32BitNumbersWidened) {
    EXPECT_EQ(double(species(2).molar_mass), 26.979999542236328);   // 26.98
    EXPECT_EQ(double(species(18).cp_temperature[0]), 273.1499938964844);
    EXPECT_EQ(double(species(18).cp_temperature[11]), 373.1499938964844);
    EXPECT_EQ(double(species(18).cp_value[11]), 2020.0);            // 373.15 K, as at 370 K
    EXPECT_EQ(water_viscosity_sigma2_A2, 6.974881171268464);
    EXPECT_EQ(water_viscosity_epsilon_k_K, 809.0999755859375);
    // The table's ends, 0.3 and 100, each widened by a ten-thousandth: 0.3 * 0.9999 = 0.29997 and
    // 100 * 1.0001 = 100.01.
    EXPECT_EQ(t_star_lowest, 0.29997000694155673);
    EXPECT_EQ(t_star_highest, 100.01000165939331);
    EXPECT_EQ(gas_constant_J_kmolK, 8314.2998046875);
    // The product keeps the widened digits of the constant; 3.75 * 8314.3 in double would give
    // 31178.625.
    EXPECT_EQ(3.75 * gas_constant_J_kmolK, 31178.624267578125);
    EXPECT_EQ(2.5 * gas_constant_J_kmolK, 20785.74951171875);
    EXPECT_EQ(eucken_factor, 1.3200000524520874);
}

TEST(CollisionIntegrals, SeventyNineRowsOnTheirGrid) {
    const auto& c = collision_integrals;
    // The rows checked sit where the step changes or the table ends: 0.05 up to row 34 (0.3 + 34 *
    // 0.05 = 2.0), then 0.1 up to row 64 (2.0 + 30 * 0.1 = 5.0).
    EXPECT_EQ(c.t_star[0], double(0.3f));
    EXPECT_EQ(c.t_star[34], 2.0);
    EXPECT_EQ(c.t_star[35], double(2.1f));
    EXPECT_EQ(c.t_star[64], 5.0);
    EXPECT_EQ(c.t_star[69], 10.0);
    EXPECT_EQ(c.t_star[78], 100.0);
    for (std::size_t i = 1; i < collision_rows; ++i) {
        EXPECT_LT(c.t_star[i - 1], c.t_star[i]);
        EXPECT_LT(c.omega_mu[i], c.omega_mu[i - 1]);  // both integrals fall with T*
        EXPECT_LT(c.omega_d[i], c.omega_d[i - 1]);
    }
    EXPECT_EQ(c.omega_mu[29], double(1.234f));  // T* = 1.75
    EXPECT_EQ(c.omega_d[11], double(1.562f));   // T* = 0.85
    EXPECT_EQ(c.omega_d[78], double(0.517f));   // T* = 100
}

TEST(CollisionIntegrals, RangeIncludesItsEndsAndTheirTolerance) {
    EXPECT_TRUE(t_star_in_table(0.3));
    EXPECT_TRUE(t_star_in_table(100.0));
    EXPECT_TRUE(t_star_in_table(0.29998));
    // Passes by a hair: the upper bound is the 32-bit 100.01, which widens to 100.01000165939331.
    EXPECT_TRUE(t_star_in_table(100.01));
    EXPECT_FALSE(t_star_in_table(0.29996));
    EXPECT_FALSE(t_star_in_table(100.02));
}

}  // namespace
}  // namespace molaro
