// MOLARO's batch table: columns named after the menu and the quantities'
// table, the mixture in the order of the header's w_ columns, results for
// the species the header names, the matrices in JSON Lines, and the statuses
// and messages of the mixtures the program would not compute.
#include "molaro/batch_table.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/batch.hpp"
#include "console/csv.hpp"
#include "console/program.hpp"
#include "console/shortest.hpp"
#include "json_reading.hpp"
#include "molaro/gas_mixture_properties.hpp"
#include "molaro/quantities.hpp"

namespace molaro {
namespace {

// Menu numbers, 1 … 35, as the library calls take them; they are not positions in a mixture.
constexpr int N2 = 25, O2 = 32, H2O = 18;

struct batch_run {
    int status;
    std::string out, err;
};

// Runs a whole batch in memory, the table's text in and the two output streams kept apart, so that
// a test can check the exit status, the results and the messages separately.
batch_run run(const std::string& input, console::batch_format format = console::batch_format::csv) {
    std::istringstream in(input);
    std::ostringstream out, err;
    console::batch_settings settings;
    settings.format = format;
    const int status = console::run_batch(batch_table, "MOLARO", in, out, err, settings);
    return {status, out.str(), err.str()};
}

// Reads CSV text into one map per row, keyed by column name, so that checks do not depend on
// column order. The first record is the header; it is also copied to `header_out` unless that is
// null.
std::vector<std::map<std::string, std::string>> csv_rows(const std::string& text, std::vector<std::string>* header_out) {
    std::istringstream in(text);
    console::csv::reader reader(in);
    console::csv::record header, row;
    reader.next(header);
    if (header_out) *header_out = header.cells;
    std::vector<std::map<std::string, std::string>> rows;
    while (reader.next(row)) {
        auto& cells = rows.emplace_back();
        // Indexed by the header's length: a row must have at least as many cells as the header.
        for (std::size_t j = 0; j < header.cells.size(); ++j) cells[header.cells[j]] = row.cells[j];
    }
    return rows;
}

TEST(BatchTable, ColumnsForEverySpeciesOfTheMenu) {
    EXPECT_EQ(console::table_problems(batch_table), "");
    // An ASSERT, since the indices used below would run past the end of a shorter list: 2 state
    // columns, then 35 mass fractions, then 35 specific heats.
    ASSERT_EQ(batch_table.inputs.size(), 2u + 2u * 35u);
    EXPECT_EQ(batch_table.inputs[0].name, "T_K");
    EXPECT_EQ(batch_table.inputs[1].name, "P_Pa");
    EXPECT_TRUE(batch_table.inputs[0].required && batch_table.inputs[1].required);
    // k starts at 1, so the offsets are one less than each block's first index: w_ fills inputs 2
    // … 36 and cp_ 37 … 71; after the 7 mixture results at 0 … 6, x_ fills results 7 … 41 and Dm_
    // 42 … 76.
    for (int k = 1; k <= species_count_max; ++k) {
        const std::string s(species_machine_name(k));
        EXPECT_EQ(batch_table.inputs[1 + std::size_t(k)].name, "w_" + s);
        EXPECT_EQ(batch_table.inputs[36 + std::size_t(k)].name, "cp_" + s + "_J_kgK");
        EXPECT_FALSE(batch_table.inputs[36 + std::size_t(k)].required);
        EXPECT_EQ(batch_table.results[6 + std::size_t(k)].name, "x_" + s);
        EXPECT_EQ(batch_table.results[41 + std::size_t(k)].name, "Dm_" + s + "_m2_s");
    }
    for (std::size_t q = 0; q < mixture_results.size(); ++q) EXPECT_EQ(batch_table.results[q].name, mixture_results[q].name);
    ASSERT_EQ(batch_table.matrices.size(), 2u);
    EXPECT_EQ(batch_table.matrices[0].name, "D_ij");
    EXPECT_EQ(batch_table.matrices[1].name, "Sc_ij");
}

// O2 before N2 in the header: the mixture in that order, the results of the
// three species the header names, those of a species absent from a row empty.
TEST(BatchTable, TheHeadersSpeciesInItsOrder) {
    std::vector<std::string> header;
    // The first row leaves water's mass fraction and cp blank, so its mixture is O2 and N2 alone.
    // The second has water at 250 K, which its cp table does not cover, hence the 1850.
    const batch_run r = run("T_K,P_Pa,w_O2,w_N2,w_H2O,cp_H2O_J_kgK\n"
                            "300,101325,0.233,0.767,,\n"
                            "250,101325,0.2,0.7,0.1,1850\n");
    EXPECT_EQ(r.status, console::exit_normal) << r.err;
    const auto rows = csv_rows(r.out, &header);
    EXPECT_EQ(header, (std::vector<std::string>{"T_K", "P_Pa", "w_O2", "w_N2", "w_H2O", "cp_H2O_J_kgK", "status",
                                                "message", "rho_kg_m3", "c_kmol_m3", "cp_J_kgK", "k_W_mK",
                                                "mu_kg_ms", "nu_m2_s", "Pr", "x_O2", "x_N2", "x_H2O", "Dm_O2_m2_s",
                                                "Dm_N2_m2_s", "Dm_H2O_m2_s"}));
    ASSERT_EQ(rows.size(), 2u);
    // The library takes the pressure before the temperature, the reverse of the columns. The
    // components are listed in the header's order, which fixes the indices used below.
    const gas_mixture_result air = gas_mixture_properties(101325.0, 300.0, std::vector<gas_component>{{O2, 0.233}, {N2, 0.767}});
    const gas_mixture_result wet =
        gas_mixture_properties(101325.0, 250.0, std::vector<gas_component>{{O2, 0.2}, {N2, 0.7}, {H2O, 0.1, 1850.0}});
    ASSERT_TRUE(air.ok() && wet.ok());
    for (const gas_mixture_column& c : gas_mixture_columns) {
        // The expected double is formatted by the same function and compared as text, so no
        // tolerance applies.
        EXPECT_EQ(rows[0].at(std::string(c.name)), console::shortest(air.values.*c.member)) << c.name;
        EXPECT_EQ(rows[1].at(std::string(c.name)), console::shortest(wet.values.*c.member)) << c.name;
    }
    // Values per species are indexed by position in the component list: O2 is 0 and N2 is 1,
    // although N2 has the lower menu number.
    EXPECT_EQ(rows[0].at("x_O2"), console::shortest(air.values.x[0]));
    EXPECT_EQ(rows[0].at("Dm_N2_m2_s"), console::shortest(air.values.Dm_m2_s[1]));
    EXPECT_EQ(rows[0].at("x_H2O"), "");
    EXPECT_EQ(rows[0].at("Dm_H2O_m2_s"), "");
    EXPECT_EQ(rows[1].at("Dm_H2O_m2_s"), console::shortest(wet.values.Dm_m2_s[2]));
}

TEST(BatchTable, MatricesInJsonLinesOverTheHeadersSpecies) {
    // Water stands between the two gases with an explicit 0, so the header's indices and the
    // mixture's differ: O2 is third in the header but second in the mixture.
    const batch_run r = run("T_K,P_Pa,w_N2,w_H2O,w_O2\n300,101325,0.767,0,0.233\n", console::batch_format::jsonl);
    const auto line = console::test_support::json_reader::read(r.out);
    ASSERT_TRUE(line) << r.out;
    const gas_mixture_result m = gas_mixture_properties(101325.0, 300.0, std::vector<gas_component>{{N2, 0.767}, {O2, 0.233}});
    const struct {
        const char* name;
        const pair_matrix& expected;
    } matrices[] = {{"D_ij", m.values.D_m2_s}, {"Sc_ij", m.values.Sc}};
    for (const auto& matrix : matrices) {
        const console::test_support::json_value* value = line->member(matrix.name);
        ASSERT_TRUE(value && value->items.size() == 3) << matrix.name;
        // Rows and columns N2, H2O, O2; water, of mass fraction 0, is not in the mixture.
        const std::size_t at[] = {0, std::size_t(-1), 1};
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) {
                const auto& cell = value->items[i].items.at(j);
                // Of the nine cells, the five in water's row or column must be null; the other
                // four are numbers. Cell (2,0), for O2 and N2, is compared with expected[1][0].
                if (at[i] == std::size_t(-1) || at[j] == std::size_t(-1)) {
                    EXPECT_EQ(cell.type, console::test_support::json_value::kind::null);
                } else {
                    double read = 0.0;
                    std::from_chars(cell.text.data(), cell.text.data() + cell.text.size(), read);
                    // Exact equality: the number written must read back as the very double the
                    // library gives.
                    EXPECT_EQ(read, matrix.expected[at[i]][at[j]]) << matrix.name << i << j;
                }
            }
    }
    EXPECT_EQ(line->member("x_H2O")->type, console::test_support::json_value::kind::null);
}

// Each row fails for one reason and is matched by index with its entry in `expected`, so a row
// added to the input needs its entry at the same place.
TEST(BatchTable, MixturesWithoutResultsHaveTheirStatusAndMessage) {
    const batch_run r = run("T_K,P_Pa,w_Al,w_N2,w_H2O,cp_H2O_J_kgK\n"
                            "250,101325,,0.9,0.1,\n"
                            "250,101325,,0.9,0.1,-1\n"
                            "300,101325,,0.9,0.2,\n"
                            "300,101325,,1.5,-0.5,\n"
                            "300,101325,,,,\n"
                            "300,101325,0,0,0,\n"
                            "0,101325,,1,,\n"
                            "300,,,1,,\n"
                            "300,101325,1,,,\n"
                            "3300,101325,,,1,2000\n"
                            "300,1e-320,,1,,\n");
    EXPECT_EQ(r.status, console::exit_rows_not_ok);
    const auto rows = csv_rows(r.out, nullptr);
    // The numbers in the messages differ in kind: 18 and 2 are menu numbers, while "species 1" in
    // the mass fraction message is N2's position in the mixture, Al being blank. That row's 1.5
    // and -0.5 sum to 1, so only the range check can catch it. At 3300 K water passes the
    // viscosity check, which uses its own ε/k, and fails as a pair with itself, which uses the
    // tabulated one. A pressure of 1e-320 Pa is above 0, but divided by the reference pressure it
    // underflows to 0 and the diffusion coefficient becomes infinite.
    const std::pair<std::string, std::string> expected[] = {
        {"bad_input", "** Error: Specific heat for species 18 is not available at the given temperture. (cp_H2O_J_kgK)"},
        {"bad_input", "** Error: The specific heat of species 18 must not be negative. (cp_H2O_J_kgK)"},
        {"bad_input", "** Error: Sum of mass fractions are not equal to 1."},
        {"bad_input", "** Error: The mass fraction of species 1 must lie between 0 and 1. (w_N2)"},
        {"bad_input", "** Error: A mixture has 1 to 35 species, each of a mass fraction above 0."},
        {"bad_input", "** Error: A mixture has 1 to 35 species, each of a mass fraction above 0."},
        {"bad_input", "** Error: The temperature must be above 0 K."},
        {"bad_input", "P_Pa has no value"},
        {"species_out_of_range",
         "** Error: Given temperature is out of range for calculating the collision integrals for species 2 "
         "(See Table A.28). (w_Al)"},
        {"pair_out_of_range",
         "*** Error: Given temperature is out of range for calculating the collision integrals (See Table A.28"},
        {"not_representable", "** Error: The results lie beyond the range of numbers for the given input."},
    };
    // Stops here on a wrong row count, before the loop indexes `expected` by row.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].at("status"), expected[i].first) << i;
        EXPECT_EQ(rows[i].at("message"), expected[i].second) << i;
        // Matters most for the last two rows, where `mixture_properties` has already set a density
        // by the time it reports the failure.
        EXPECT_EQ(rows[i].at("rho_kg_m3"), "") << i;
    }
}

// A species not in the list is no column: the header is refused.
TEST(BatchTable, ASpeciesNotInTheListRefusesTheHeader) {
    // The data row is well formed, so the refusal can come only from the header.
    const batch_run r = run("T_K,P_Pa,w_N2,w_Water\n300,101325,0.5,0.5\n");
    EXPECT_EQ(r.status, console::exit_unreadable_input);
    EXPECT_EQ(r.out, "");
    // rfind from position 0 can match only at the start, which makes this a prefix test: the
    // message must begin with this text, and the rest of the column list is left unchecked.
    EXPECT_EQ(r.err.rfind("MOLARO: line 1 (the header): column 4, \"w_Water\", is not a column; the columns are T_K "
                          "(required), P_Pa (required), w_Air,",
                          0),
              0u)
        << r.err;
}

}  // namespace
}  // namespace molaro
