// cool's batch table: sound, each kind of row with its inputs and the
// library's values under the batch columns, the checks of a row's columns,
// and a whole batch of mixed kinds as the driver writes it.
#include "cool/batch_rows.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "console/batch.hpp"
#include "console/program.hpp"
#include "cool/tower_library.hpp"
#include "fields/fields.hpp"

namespace cool {
namespace {

using console::row_input;

struct batch_output {
    int status;
    std::string out, err;
};

batch_output run(const std::string& csv, console::batch_format format = console::batch_format::csv) {
    std::istringstream in(csv);
    std::ostringstream out, err;
    console::batch_settings settings;
    settings.format = format;
    const int status = console::run_batch(batch_table, "cool", in, out, err, settings);
    return {status, out.str(), err.str()};
}

TEST(CoolBatch, TheTableIsSound) { EXPECT_EQ(console::table_problems(batch_table), ""); }

// Every status a row can have is named where --help and the manual page list them.
TEST(CoolBatch, TheHelpAndTheManualPageNameEveryStatus) {
    std::ifstream page(COOL_MANUAL_PAGE);
    ASSERT_TRUE(page) << COOL_MANUAL_PAGE;
    const std::string manual((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    const std::string batch_runs = manual.substr(manual.find(".SH BATCH RUNS"));
    const std::string statuses = batch_runs.substr(batch_runs.find(".SS Statuses"));
    for (int i = 0; i < tower_outcome_count; ++i) {
        const std::string_view name = outcome_name(static_cast<tower_outcome>(i));
        EXPECT_NE(batch_summary.find(name), std::string_view::npos) << name;
        EXPECT_NE(statuses.find(name), std::string::npos) << name;
    }
    for (const console::result_column& column : batch_table.results)
        EXPECT_NE(batch_runs.find(column.name), std::string::npos) << column.name;
}

// The worked fan tower as a row: the library's values, under their names.
TEST(CoolBatch, ARowIsTheLibraryCallOfItsValues) {
    row_input row(batch_table);
    row.set_choice("design", std::string_view("mechanical"));
    for (const auto& [name, value] : {std::pair<std::string_view, double>{"packing", 5}, {"A_m2", 10}, {"mL_kg_s", 20},
                                      {"mG_kg_s", 20}, {"TL_in_C", 40}, {"TL_out_C", 30}, {"P_mbar", 1013},
                                      {"TG_in_C", 25}, {"Twb_C", 20}})
        row.set_number(name, value);
    const std::vector<console::row_result> rows = batch_rows(row);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0].ok()) << rows[0].message;
    const mechanical_tower t = tower::mechanical_draft(1013.0f, 40.0f, 30.0f, 25.0f, given::Twb_C(20.0f), 10.0f,
                                                       20.0f, 20.0f, 5);
    for (std::size_t i = 0; i < batch_table.results.size(); ++i) {
        const std::string_view name = batch_table.results[i].name;
        const auto* column = fields::find(mechanical_columns, name);
        const console::result_value& v = rows[0].values[i];
        if (column == nullptr || std::isnan(t.values.*column->member)) {
            EXPECT_FALSE(v.has_value()) << name;
        } else {
            ASSERT_TRUE(v.has_value()) << name;
            EXPECT_EQ(v.value(), double(t.values.*column->member)) << name;
            EXPECT_EQ(v.type(), console::real_type::float32);
        }
    }
}

TEST(CoolBatch, MixedKindsInOneFile) {
    const batch_output r = run(
        "design,packing,A_m2,H_m,D_m,b_m,Zp_m,W_m,X_m,mL_kg_s,mG_kg_s,TL_in_C,TL_out_C,P_mbar,TG_in_C,Twb_C,RH_in_pct,"
        "m1_in,Hp_m\n"
        "mechanical,5,10,,,,,,,20,20,40,30,1013,25,20,,,\n"
        "natural,5,,100,60,8,2,,,10000,,40,30,1013,20,,60,,\n"
        "crossflow,1,,3,,,,2,2,8,10,40,,1013.25,25,,,0.01,\n"
        "mechanical_rating,5,10,,,,,,,20,20,40,,1013,25,20,,,0.3\n"
        "natural,9,,100,60,8,2,,,10000,,40,22,1013,20,,60,,\n"
        "mechanical,13,10,,,,,,,20,20,40,30,1013,25,20,,,\n"
        "mechanical,5,10,,,,,,,20,20,40,30,1013,25,26,,,\n"
        "natural,5,10,100,60,8,2,,,10000,,40,30,1013,20,,60,,\n"
        "crossflow,1,,3,,,,2,2,8,10,40,,1013.25,25,20,,0.01,\n");
    EXPECT_EQ(r.status, console::exit_rows_not_ok);
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 10u);
    // The results that are inputs fill the cells left empty: the natural
    // draft's air flow, the rating's outlet water, the inlet air's m1,in.
    EXPECT_TRUE(rows[1].starts_with("mechanical,5,10,,,,,,,20,20,40,30,1013,25,20,64.68"));
    EXPECT_NE(rows[1].find(",ok,,"), std::string::npos);
    EXPECT_TRUE(rows[2].starts_with("natural,5,,100,60,8,2,,,10000,6588.142,")) << rows[2];
    EXPECT_TRUE(rows[4].starts_with("mechanical_rating,5,10,,,,,,,20,20,40,30.0")) << rows[4];
    // The natural draft's limit, in the message as the screen shows it and as
    // the coldest water reached, the last column.
    EXPECT_NE(rows[5].find(",minimum_TL_out,\"From your input the minimum possible value of TL,out is 31.00 °C . "
                           "( Your input value was TL,out = 22.00 °C )\","),
              std::string::npos)
        << rows[5];
    EXPECT_TRUE(rows[5].ends_with(",31,")) << rows[5];
    EXPECT_NE(rows[6].find(",bad_input,The packing must be one of the numbers 1 to 12 of its list.,"),
              std::string::npos);
    EXPECT_NE(rows[7].find(",refused,** Error: the wet-bulb temperature cannot be above the dry-bulb temperature.,"),
              std::string::npos);
    EXPECT_NE(rows[8].find(",bad_input,A_m2 is no input of a natural row: leave it empty,"), std::string::npos);
    EXPECT_NE(rows[9].find(",bad_input,\"Twb_C and m1_in exclude each other: give one of Twb_C, Tdew_C, RH_in_pct, "
                           "m1_in\","),
              std::string::npos);
    EXPECT_EQ(r.err, "cool: 5 of 9 rows are not ok (lines 6, 7, 8, 9, 10); the status and message of each say why.\n");
}

TEST(CoolBatch, APerformanceRowGivesOneRowPerFlowAndWetBulb) {
    const batch_output r = run(
        "design,packing,A_m2,mL_kg_s,mG_kg_s,TL_in_C,TL_out_C,P_mbar,TG_in_C,Twb_C,Hp_m,Twb_from_C,Twb_to_C,Twb_step_K\n"
        "performance,5,10,20,20,40,,1013,25,20,0.3,18,20,1\n"
        "performance,5,10,20,20,40,,1013,25,20,0.3,20,18,1\n");
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 1u + 9u + 1u);
    // Each point's water flow, outlet water, dry and wet bulb stand in its row;
    // the tower's height and air flow stay as typed.
    EXPECT_TRUE(rows[1].starts_with("performance,5,10,18,20,40,")) << rows[1];
    EXPECT_TRUE(rows[1].find(",1013,23,18,0.3,18,20,1,ok,") != std::string::npos) << rows[1];
    EXPECT_TRUE(rows[5].starts_with("performance,5,10,20,20,40,")) << rows[5];
    EXPECT_TRUE(rows[9].starts_with("performance,5,10,22,20,40,")) << rows[9];
    EXPECT_TRUE(rows[9].find(",1013,25,20,0.3,18,20,1,ok,") != std::string::npos) << rows[9];
    EXPECT_NE(rows[10].find(",bad_input,The performance curves need a step Twb_step_K above zero and Twb_to_C not "
                            "below Twb_from_C.,"),
              std::string::npos);
}

}  // namespace
}  // namespace cool
