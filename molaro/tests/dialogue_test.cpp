/*
 * Checks, blank by blank, the records that the dialogue writes: the INPUT block, the OUTPUT
 * records and the species menu. Each test lets a writer fill a record_list, a sink that keeps the
 * records in memory, and compares them with literal text or with a count. Most mixtures come from
 * numbered_mixture, whose positions hold the species in table order, so that a shifted row or
 * position shows in the names. The model itself runs just for the air case; the other tests need
 * no calculated values.
 */
#include "molaro/dialogue.hpp"
#include "molaro/quantities.hpp"
#include "molaro/texts.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace molaro {
namespace {

// Collects records as they would go to the screen or the file.
struct record_list : console::record_sink {
    std::vector<std::string> records;
    // The view is copied, since it does not own its text. The first character stays, so the
    // expected texts carry their leading blank.
    void write_record(std::string_view record) override { records.emplace_back(record); }
};

// Index i gets species i + 1 and the share 1/n. An n above 35 would run past the last species of
// the table.
mixture_input numbered_mixture(int n) {
    mixture_input input;
    input.species_count = n;
    for (int i = 0; i < n; ++i) {
        input.species_no[std::size_t(i)] = i + 1;
        input.mass_fraction[std::size_t(i)] = 1.0 / n;
    }
    input.temperature = 300.0;
    input.pressure = 101325.0;
    return input;
}

// The records between "2. Species" and "3. Mass fraction", and between that and "4. Temperature".
struct input_block_rows {
    std::vector<std::string> species, fractions;
};
// A heading switches the target of the records after it and is not stored itself. Headings are
// compared whole, so a reworded one leaves its rows empty.
input_block_rows rows_of(const mixture_input& input) {
    record_list list;
    write_input_block(list, input);
    input_block_rows rows;
    // Null outside the two lists: the records before " 2. Species" and those from " 4." on are
    // dropped.
    std::vector<std::string>* current = nullptr;
    for (const std::string& r : list.records) {
        if (r == " 2. Species") current = &rows.species;
        else if (r == " 3. Mass fraction") current = &rows.fractions;
        else if (r.starts_with(" 4.")) current = nullptr;
        else if (current) current->push_back(r);
    }
    return rows;
}

TEST(InputBlock, PositionsStandInRowsOfSeven) {
    struct test_case { int n; std::size_t rows; std::string last_row_starts; };
    // The counts lie around the row width: 7 fills one row, 8 opens a second, and the fifth row of
    // 35 starts at 4 * 7 + 1 = 29.
    const test_case cases[] = {{1, 1, "          ( 1)"}, {7, 1, "          ( 1)"}, {8, 2, "          ( 8)"},
                          {14, 2, "          ( 8)"}, {35, 5, "          (29)"}};
    for (const test_case& c : cases) {
        const input_block_rows rows = rows_of(numbered_mixture(c.n));
        // These must stop the test, because back() on an empty vector is undefined.
        ASSERT_EQ(rows.species.size(), c.rows) << c.n;
        ASSERT_EQ(rows.fractions.size(), c.rows) << c.n;
        EXPECT_TRUE(rows.species.back().starts_with(c.last_row_starts)) << rows.species.back();
        EXPECT_TRUE(rows.fractions.back().starts_with(c.last_row_starts)) << rows.fractions.back();
        // 10 blanks, then 10 characters per position.
        const std::size_t last_count = std::size_t((c.n - 1) % 7 + 1);
        // The shift by one makes a full row count 7 and not 0: n = 14 gives 13 % 7 + 1 = 7 and 80
        // characters, n = 8 gives 1 and 20.
        EXPECT_EQ(rows.species.back().size(), 10 + 10 * last_count) << c.n;
        EXPECT_EQ(rows.fractions.back().size(), 10 + 10 * last_count) << c.n;
    }
    const input_block_rows seven = rows_of(numbered_mixture(35));
    EXPECT_EQ(seven.species[1], "          ( 8)CCl4  ( 9)CH4   (10)C2H5OH(11)nC5H12(12)C6H12 (13)nC6H14(14)CO    ");
    EXPECT_EQ(seven.fractions[4], "          (29)0.0286(30)0.0286(31)0.0286(32)0.0286(33)0.0286(34)0.0286(35)0.0286");
}

TEST(InputBlock, UnsetPositionsShowBlankNamesAndZeroFractions) {
    mixture_input input = numbered_mixture(2);
    // The count is raised after the helper has filled two positions, so the third keeps the
    // defaults of mixture_input.
    input.species_count = 3;  // position 3 not chosen yet
    const input_block_rows rows = rows_of(input);
    EXPECT_EQ(rows.species[0], "          ( 1)Air   ( 2)Al    ( 3)      ");
    EXPECT_EQ(rows.fractions[0], "          ( 1)0.5000( 2)0.5000( 3)0.0000");
}

TEST(InputBlock, WholeBlock) {
    record_list list;
    mixture_input input = numbered_mixture(1);
    input.temperature = 0.05;
    // 101325 lies exactly halfway between 1.0132E+05 and 1.0133E+05. The block rounds it up, where
    // rounding half to even would give 1.0132E+05.
    write_input_block(list, input);
    const std::vector<std::string> expected{
        "", " INPUT:", "", " 1. Number of species =  1", " 2. Species", "          ( 1)Air   ",
        " 3. Mass fraction", "          ( 1)1.0000", " 4. Temperature = 5.0000E-02 K",
        " 5. Pressure = 1.0133E+05 Pa", ""};
    EXPECT_EQ(list.records, expected);
}

TEST(OutputBlock, AirFromNitrogenAndOxygenAsPrinted) {
    mixture_input input;
    input.species_count = 2;
    input.species_no[0] = 25;
    input.species_no[1] = 32;
    input.mass_fraction[0] = 0.767;
    input.mass_fraction[1] = 0.233;
    input.temperature = 300.0;
    input.pressure = 101325.0;
    // The cps handed over are zeros and are not read: both tables start at 150 K, so 300 K lies
    // inside them.
    const mixture_calculation calc = mixture_properties(input, cp_by_position{});
    ASSERT_EQ(calc.outcome, mixture_outcome::ok);

    record_list screen, file;
    write_result_records(screen, input, calc.result, texts::screen_output);
    write_result_records(file, input, calc.result, texts::file_output);
    // The records hang together: nu = 1.8303E-05 / 1.172 = 1.5617E-05, and Sc = nu / D = 1.5617 /
    // 2.0696 = 0.7546. With two species, D(1,m) and D(2,m) both equal D(1,2).
    const std::vector<std::string> expected{
        " m( 1) = 0.7670           x( 1) = 0.7899           P( 1) = 8.0038E+04 Pa",
        " m( 2) = 0.2330           x( 2) = 0.2101           P( 2) = 2.1287E+04 Pa",
        " rho =  1.172     kg/m(3)     c   = 4.0623E-02 kmol/m(3)",
        " cp  =  1014.     J/kg K      k   = 2.6874E-02 W/m K",
        " µ   = 1.8303E-05 kg/m s      nu  = 1.5617E-05 m²/s",
        " Pr  = 0.6908    ",
        " D( 1, 2) = 2.0696E-05 m²/s       Sc( 1, 2) = 0.7546    ",
        " D( 1,m) = 2.0696E-05 m²/s",
        " D( 2,m) = 2.0696E-05 m²/s"};
    EXPECT_EQ(screen.records, expected);
    ASSERT_EQ(file.records.size(), expected.size());
    EXPECT_EQ(file.records[4], " ╡   = 1.8303E-05 kg/m s      nu  = 1.5617E-05 m²/s");  // 0xB5 in code page 437
}

TEST(OutputBlock, RecordsPerMixture) {
    // 6 species: 6 composition, 4 property, 15 pair and 6 mixture-diffusion records.
    record_list list;
    // An empty result will do, since the number of records depends on n alone: 2n + 4 + n(n -
    // 1)/2, which is 31 here and 9 for the two species above.
    write_result_records(list, numbered_mixture(6), mixture_result{}, texts::screen_output);
    EXPECT_EQ(list.records.size(), 31u);
}

TEST(SpeciesMenu, TenRecordsFramedByEmptyOnes) {
    record_list list;
    show_species_menu(list);
    ASSERT_EQ(list.records.size(), 10u);
    EXPECT_EQ(list.records.front(), "");
    EXPECT_EQ(list.records[1], "   1. Air         2. Al          3. Al2          4. AlO         5. Ar");
    EXPECT_EQ(list.records[8], "  35. Xe");
    EXPECT_EQ(list.records.back(), "");
}

// The menu is built from the species table: every entry "k. formula" names
// row k, each species once and in order, on the ten records of the menu.
TEST(SpeciesMenu, EveryEntryNamesItsTableRow) {
    record_list list;
    show_species_menu(list);
    int expected = 1;
    for (const std::string& record : list.records) {
        std::istringstream entries(record);
        int k = 0;
        char point = 0;
        std::string formula;
        // An empty record fails at the first extraction and adds no entry, so the framing records
        // need no special case.
        while (entries >> k >> point >> formula) {
            EXPECT_EQ(k, expected) << record;
            EXPECT_EQ(point, '.') << record;
            EXPECT_EQ(formula, species_formula(k)) << record;
            // Going on from k, not from the old count, reports a gap once instead of at each later
            // entry.
            expected = k + 1;
        }
    }
    // Catches a menu that stops early, which the checks inside the loop cannot see.
    EXPECT_EQ(expected, species_count_max + 1);
}

}  // namespace
}  // namespace molaro
