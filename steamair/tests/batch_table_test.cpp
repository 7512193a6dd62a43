// steamair's batch table: its columns are the quantities' names, a row gives
// the library call's numbers, and a row the program would not take or cannot
// compute has its status and the program's message.
#include "steamair/batch_table.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "console/batch.hpp"
#include "console/program.hpp"
#include "console/shortest.hpp"
#include "steamair/quantities.hpp"
#include "steamair/steam_air_properties.hpp"

namespace steamair {
namespace {

TEST(BatchTable, ColumnsAreTheQuantitiesNames) {
    EXPECT_EQ(console::table_problems(batch_table), "");
    // ASSERT rather than EXPECT: with unequal sizes the loop below could index past the end of the
    // shorter table.
    ASSERT_EQ(batch_table.inputs.size(), inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(batch_table.inputs[i].name, inputs[i].name);
        EXPECT_TRUE(batch_table.inputs[i].required);
    }
    ASSERT_EQ(batch_table.results.size(), results.size());
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(batch_table.results[i].name, results[i].name);
}

TEST(BatchTable, RowsWithTheirStatusesAndMessages) {
    // One good row, then one row per way to fail. 140 K lies below 0.99 × 150 = 148.5 K, where the
    // air table starts; 260 K is inside the air range but below 0.99 × 273.15 ≈ 270.4 K for steam.
    // At 1e-310 Pa the ratio 101330 / P overflows to infinity, and D12 with it.
    std::istringstream in("m1,T_K,P_Pa\n"
                          "0.01,300,101325\n"
                          "1,300,101325\n"
                          "0.01,0,101325\n"
                          "0.01,300,-1\n"
                          ",300,101325\n"
                          "0.01,140,101325\n"
                          "0.01,260,101325\n"
                          "0.01,300,1e-310\n");
    std::ostringstream out, err;
    // Seven of the eight rows fail, which the exit code reports, yet every row is still written in
    // input order.
    EXPECT_EQ(console::run_batch(batch_table, "steamair", in, out, err, {}), console::exit_rows_not_ok);
    // The library call takes pressure, temperature, mass fraction, the reverse of the column order
    // m1, T_K, P_Pa.
    const steam_air_values v = steam_air_properties(101325.0, 300.0, 0.01).values;
    std::ostringstream ok_row;
    // Each value brings its own leading comma, so the first one closes the empty message field
    // after "ok,".
    for (const steam_air_column& c : steam_air_columns) ok_row << ',' << console::shortest(v.*c.member);
    // Compared as text, so the batch must give the same digits as the library call. Failed rows
    // keep their result columns, left empty, and repeat the inputs as given.
    EXPECT_EQ(out.str(),
              "m1,T_K,P_Pa,status,message,m_air,m_steam,x_air,x_steam,rho_kg_m3,c_kmol_m3,cp_J_kgK,k_W_mK,mu_kg_ms,"
              "nu_m2_s,Pr,D12_m2_s,Sc\n"
              "0.01,300,101325,ok," + ok_row.str() + "\n"
              "1,300,101325,bad_input,*** ERROR: The mass fraction of water vapor must lie between 0 and 1.,,,,,,,,,,,,,\n"
              "0.01,0,101325,bad_input,*** ERROR: The temperature must be above 0 K.,,,,,,,,,,,,,\n"
              "0.01,300,-1,bad_input,*** ERROR: The pressure must be above 0 Pa.,,,,,,,,,,,,,\n"
              ",300,101325,bad_input,m1 has no value,,,,,,,,,,,,,\n"
              "0.01,140,101325,air_out_of_range,*** ERROR: Temperature is out of range for calculating air property.,,,,,,,,,,,,,\n"
              "0.01,260,101325,steam_out_of_range,*** ERROR: Temperature is out of range for calculating steam "
              "property.,,,,,,,,,,,,,\n"
              "0.01,300,1e-310,not_representable,*** ERROR: Pressure is out of range for calculating the mixture "
              "properties.,,,,,,,,,,,,,\n");
}

}  // namespace
}  // namespace steamair
