/*
 * Checks how the result and input tables become lines of text, and when a value is too wide for
 * its field. Results come from the shared worked cases; to reach a field's limit, single values
 * are then overwritten by hand. The writers send their records to a record_list, which keeps them
 * in memory for comparison.
 */
#include "cool/branch_screens.hpp"

#include <gtest/gtest.h>

#include <string>

#include "cool/input_fields.hpp"
#include "cool/result_fields.hpp"
#include "counterflow_cases.hpp"
#include "crossflow_cases.hpp"
#include "typed_console.hpp"
#include "worked_results.hpp"

namespace cool {
namespace {

using test_support::record_list;

// Each table's lines of a worked design, as the screen and the file show them.
TEST(ResultLines, EachTableWritesTheWorkedResults) {
    const mechanical_result mechanical = mechanical_draft_design(test_cases::mechanical());
    const natural_result natural = natural_draft_design(test_cases::natural(30.0f));
    const crossflow_result crossflow = crossflow_rating(test_cases::worked_case(splash_packings[0].C));
    // The stored texts belong to solved cases with saturated outlet air, so a failed design stops
    // the test here and not in a long text comparison.
    ASSERT_TRUE(mechanical.ok() && !mechanical.unsaturated);
    ASSERT_EQ(natural.outcome, natural_outcome::ok);
    ASSERT_TRUE(crossflow.ok());

    record_list m, n, x;
    write_spaced_results<mechanical_result>(m, mechanical_result_fields, mechanical);
    write_conditional_results<mechanical_result>(m, mechanical_result_fields, mechanical);  // saturated: none
    // The natural-draft lines are written one at a time below, so their heading needs its own
    // call; for the other two tables write_spaced_results brings it.
    write_results_heading(n);
    // These lines draw on both the last values of the design and the water flow of the case, which
    // a natural_block joins.
    for (const natural_field& result : natural_result_fields)
        write_result_line(n, result, natural_block{natural.last, test_cases::natural(30.0f).mL_kg_s});
    write_spaced_results<crossflow_result>(x, crossflow_result_fields, crossflow);

    EXPECT_EQ(m.text(), test_cases::results_heading + test_cases::mechanical_result_lines);
    EXPECT_EQ(n.text(), test_cases::results_heading + test_cases::natural_result_lines);
    EXPECT_EQ(x.text(), test_cases::results_heading + test_cases::crossflow_result_lines);
}

TEST(ResultLines, TheOutletHumidityFollowsTheOtherLinesOnlyForUnsaturatedAir) {
    const mechanical_result r = mechanical_draft_design(test_cases::unsaturated_outlet());
    ASSERT_TRUE(r.ok() && r.unsaturated);
    record_list spaced, conditional;
    write_spaced_results<mechanical_result>(spaced, mechanical_result_fields, r);
    write_conditional_results<mechanical_result>(conditional, mechanical_result_fields, r);
    EXPECT_FALSE(spaced.contains("R.H,out"));
    // The two records are the empty line that sets the humidity apart and the humidity line
    // itself.
    ASSERT_EQ(conditional.records.size(), 2u);
    EXPECT_EQ(conditional.records[0], "");
    // Only the label and the unit are compared, so the test does not depend on the computed
    // percentage.
    EXPECT_TRUE(conditional.records[1].starts_with("           R.H,out                           : "));
    EXPECT_TRUE(conditional.records[1].ends_with(" [%]"));
}

TEST(ResultLines, AValueBeyondItsFieldIsNoResultWhereverTheRecordHasIt) {
    mechanical_result r = mechanical_draft_design(test_cases::mechanical());
    EXPECT_TRUE(every_value_fits<mechanical_result>(mechanical_result_fields, r));
    // The outlet RH counts only for unsaturated air.
    r.RH_out_pct = 1.0e9f;
    EXPECT_TRUE(every_value_fits<mechanical_result>(mechanical_result_fields, r));
    // Only the flag changes: the same 1.0e9 that was passed over above now belongs to a line that
    // would be written, so the check fails.
    r.unsaturated = true;
    EXPECT_FALSE(every_value_fits<mechanical_result>(mechanical_result_fields, r));

    crossflow_result x = crossflow_rating(test_cases::worked_case(splash_packings[0].C));
    EXPECT_TRUE(every_value_fits<crossflow_result>(crossflow_result_fields, x));
    x.TL_avg_C = -1.0e8f;  // fixed 10.2 holds down to −999999.99
    // With two decimals the value is −100000000.00, which needs 13 characters where the field has
    // 10.
    EXPECT_FALSE(every_value_fits<crossflow_result>(crossflow_result_fields, x));

    natural_block n{};
    EXPECT_TRUE(every_value_fits<natural_block>(natural_result_fields, n));
    n.mL_kg_s = 1.0e30f;  // the case's water flow, a line of the block too
    EXPECT_TRUE(every_value_fits<natural_block>(natural_result_fields, n));  // exponent 10.4 shows it
    n.R = 12345.0f;  // fixed 10.6 holds up to 999.999999
    // With six decimals the value is 12345.000000, which needs 12 characters where the field has
    // 10.
    EXPECT_FALSE(every_value_fits<natural_block>(natural_result_fields, n));
}

TEST(InputLines, EachInputOfTheTableOnItsLineAfterFiveBlanks) {
    record_list sink;
    write_input_lines<crossflow_case>(sink, crossflow_input_fields, test_cases::worked_case(splash_packings[0].C));
    // The last line still carries │ and not └, because the closing bracket belongs to the heading
    // of the inlet air, which is no entry of this table.
    EXPECT_EQ(sink.text(),
              "       ┌  Height of packing; H [m] =      3.000\n"
              "       │  Width of packing ; W [m] =      2.000\n"
              "       │  Depth of packing ; X [m] =      2.000\n"
              "       │  Flow-rate of air   ;  m°G [kg/s] =     10.000\n"
              "       │  Flow-rate of water ;  m°L [kg/s] =      8.000\n"
              "       │  Inlet temperature of water  ; TL,in [°C]  =  40.00\n"
              "       │  Barometric pressure  [millibars] ; P = 1013.25\n");
}

}  // namespace
}  // namespace cool
