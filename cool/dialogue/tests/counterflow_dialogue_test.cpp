/*
 * Runs whole mechanical- and natural-draft designs and compares what they write to the screen and
 * to the file, both held in memory as record_list. A mechanical run writes to the file only when
 * it has a design, whereas a natural run writes its input summary first and keeps it even if the
 * design then fails. Errors and warnings belong to the screen alone. Many expected texts count
 * blanks and empty lines exactly, so a change of layout has to be made here too.
 */
#include "cool/counterflow_dialogue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cool/branch_screens.hpp"
#include "counterflow_cases.hpp"
#include "typed_console.hpp"
#include "worked_results.hpp"

namespace cool {
namespace {

using test_support::record_list;

// Ends the record of a mechanical run: 3 blanks and 69 underscores, 72 characters. The
// natural-draft record ends with a different line, 73 underscores without blanks.
const std::string closing_line = "   " + std::string(69, '_');

TEST(MechanicalRun, WritesTheWholeRecordToTheFile) {
    record_list screen, file;
    run_mechanical_draft(screen, file, test_cases::mechanical());
    // The whole file is compared, which also fixes the order of its parts: input lines, humidity
    // block, packing line, results, closing line. The three records at the end hold one blank each
    // and are not quite empty.
    EXPECT_EQ(file.text(),
              " \n"
              "     <Input> \n"
              " \n"
              "       ** Counterflow, mechanical draft ** \n"
              "\n"
              "       ┌  Cross-sectional area of packing ; A [m²] =     10.000\n"
              "       │  Flow-rate of air   ;   m°G [kg/s] =     20.000\n"
              "       │  Flow-rate of water ;   m°L [kg/s] =     20.000\n"
              "       │  Inlet temperature of water  ; TL,in [°C]  =  40.00\n"
              "       │  Outlet temperature of water ; TL,out [°C] =  30.00\n"
              "       │  Barometric pressure  [millibars] ; P = 1013.00\n"
              "       └  Inlet air temperature and humidity \n"
              "            ( Humidity from wet & dry bulb temperature )\n"
              "                dry-bulb temperature [°C] =  25.00\n"
              "                wet-bulb temperature [°C] =  20.00\n"
              "\n"
              "                 * R.H.=  64.69%\n"
              "                 * m1,in = 0.1266E-01     x1,in = 0.2024E-01\n"
              "\n"
              "       *  Packing ( [ 5]  60° corrugated plastic, Munters M12060)          \n"
              + test_cases::results_heading + test_cases::mechanical_result_lines + closing_line + "\n \n \n \n");
    // The screen shows the same result lines, without the input summary.
    EXPECT_TRUE(screen.contains("           Number of transfer units, NTU     :    0.88260\n"));
    EXPECT_FALSE(screen.contains("<Input>"));
    EXPECT_FALSE(screen.contains("Warning"));
}

TEST(MechanicalRun, TwoRunsGiveTwoRecordsInTheirOrder) {
    record_list screen, file;
    counterflow_case c = test_cases::mechanical();
    run_mechanical_draft(screen, file, c);
    c.TL_out_C = 32.0f;
    run_mechanical_draft(screen, file, c);
    const std::string all = file.text();
    const auto first = all.find("     <Input> ");
    // The search starts one character further on, or it would find the first heading again. The
    // line of one blank before a heading already belongs to that heading's record, so the text
    // before `second` ends with the three closing lines of the first record and this one more.
    const auto second = all.find("     <Input> ", first + 1);
    // The checks below use `second` as a position in the text, so they mean nothing unless a
    // second heading was found.
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(all.find("     <Input> ", second + 1), std::string::npos);
    // The outlet temperatures 30 and 32 °C tell the two records apart: the first run's value must
    // stand before the second heading, the second run's after it.
    EXPECT_LT(all.find("TL,out [°C] =  30.00"), second);
    EXPECT_GT(all.find("TL,out [°C] =  32.00"), second);
    // The first record is closed, with its three empty lines, before the second begins.
    EXPECT_TRUE(all.substr(0, second).ends_with(closing_line + "\n \n \n \n \n"));
}

TEST(MechanicalRun, OutletAirHotterThanTheWaterLeavesTheFileUnchanged) {
    record_list screen, file;
    counterflow_case c = test_cases::mechanical();
    // A tenth of the case's 20 kg/s of air has to take up the same heat from the water, so the
    // calculated outlet air becomes hotter than the entering water at 40 °C, the limit named in
    // the message.
    c.mG_kg_s = 2.0f;
    const mechanical_result r = run_mechanical_draft(screen, file, c);
    EXPECT_EQ(r.outcome, mechanical_outcome::outlet_air_too_hot);
    // Not even the input summary is written, unlike in a natural-draft run that fails.
    EXPECT_TRUE(file.records.empty());
    EXPECT_TRUE(screen.contains("       **  Error **      \n\n\n\n"
                                "          From your input the maximum possible value of TG,out \n"
                                "          is  40.00 °C .\n\n"
                                "               ( Calculated value of TG,out = "));
    EXPECT_FALSE(screen.contains("RESULTS"));
}

TEST(MechanicalRun, OtherInfeasibleInputsShowAnErrorAndWriteNothing) {
    record_list screen, file;
    counterflow_case c = test_cases::mechanical();
    // The water enters at 40 °C, so an outlet at 45 °C would mean heating it in the tower.
    c.TL_out_C = 45.0f;
    run_mechanical_draft(screen, file, c);
    // Starts again from the valid case, so that the area is the only wrong input of the second
    // run.
    c = test_cases::mechanical();
    c.A_m2 = 0.0f;
    run_mechanical_draft(screen, file, c);
    // Both runs share the same two lists, so one look at the file covers both.
    EXPECT_TRUE(file.records.empty());
    EXPECT_TRUE(screen.contains("          The outlet temperature of water TL,out must be\n"));
    EXPECT_TRUE(screen.contains("          The flow rates of air and water and the area\n"));
    EXPECT_FALSE(screen.contains("RESULTS"));
}

TEST(CounterflowRuns, AResultThatIsNoDesignShowsTheNoResultErrorAndWritesNoResults) {
    // A packing area of 10¹⁸ m² makes the fluxes so small that packing 11
    // would need about 2 × 10⁷ m, beyond its field; the tall tower's last
    // step gives a negative NTU.
    counterflow_case huge_area = test_cases::mechanical(11);
    // The case's 20 kg/s spread over this area is a flux of only 2 × 10⁻¹⁷ kg/s per m².
    huge_area.A_m2 = 1e18f;
    {
        // Each run gets its own lists, so that text from the one cannot satisfy or spoil the
        // checks of the other.
        record_list screen, file;
        // A height too wide for its field is reported with the outcome for a missing property
        // state, so the caller sees no design at all and not one that cannot be shown.
        EXPECT_EQ(run_mechanical_draft(screen, file, huge_area).outcome, mechanical_outcome::no_property_state);
        EXPECT_TRUE(screen.contains("          No result can be calculated for these conditions.\n"));
        EXPECT_FALSE(screen.contains("RESULTS"));
        EXPECT_TRUE(file.records.empty());
    }
    {
        record_list screen, file;
        const natural_result r = run_natural_draft(screen, file, test_cases::tall_flat_sheet_tower(37.9f, 26.2f));
        EXPECT_EQ(r.outcome, natural_outcome::no_property_state);
        EXPECT_TRUE(screen.contains("          No result can be calculated for these conditions.\n"));
        EXPECT_FALSE(screen.contains("RESULTS"));
        // The run's input summary, as for every natural-draft run, and nothing after it.
        EXPECT_TRUE(file.contains("<Input>"));
        EXPECT_FALSE(file.contains("RESULTS"));
    }
}

TEST(MechanicalRun, UnsaturatedOutletAirAddsItsHumidityAndTheWarning) {
    record_list screen, file;
    const counterflow_case c = test_cases::unsaturated_outlet();
    run_mechanical_draft(screen, file, c);
    // The record ends with R.H,out and the closing line, without empty lines.
    const std::string all = file.text();
    // The first line break ends the last of the other result lines, the second is the empty record
    // before the humidity.
    const std::string tail = "\n\n           R.H,out                           : ";
    ASSERT_NE(all.find(tail), std::string::npos);
    // The closing line has 72 characters and its line break one more, so the last 73 characters
    // are compared; any record after it would make them differ.
    EXPECT_EQ(all.substr(all.size() - closing_line.size() - 1), closing_line + "\n");
    EXPECT_TRUE(screen.contains(tail));
    EXPECT_TRUE(screen.contains("    ** Warning ** \n"
                                "          * The outlet air is not saturated for these conditions.\n"));
    EXPECT_FALSE(file.contains("Warning"));
}

TEST(MechanicalRun, NoPackingPressureDropIsWarnedAboutOnTheScreenOnly) {
    record_list screen, file;
    const counterflow_case c = test_cases::flat_sheet_without_loss();
    run_mechanical_draft(screen, file, c);
    // A pressure drop of zero still counts as a result: the record is written in full and only the
    // screen remarks on it.
    EXPECT_TRUE(file.contains("           Pressure drop through packing     : 0.0000E+00 [Pa]\n"));
    EXPECT_TRUE(screen.contains("    ** Warning ** \n"
                                "          * Out of range for your pressure drop. \n"
                                "                       Check your input !\n"));
    EXPECT_FALSE(file.contains("Warning"));
}

TEST(NaturalRun, WritesTheSummaryFirstThenTheResultBlock) {
    record_list screen, file;
    const natural_result r = run_natural_draft(screen, file, test_cases::natural(30.0f));
    ASSERT_EQ(r.outcome, natural_outcome::ok);
    const std::string all = file.text();
    // Position 0 means that the summary opens the file, with nothing before it.
    EXPECT_EQ(all.find(" \n     <Input> \n \n       ** Counterflow, natural draft ** \n\n"
                       "       ┌  Height of cooling tower ;    H [m] = 100.000\n"
                       "       │  Base diameter           ;    D [m] =  60.000\n"),
              0u);
    EXPECT_TRUE(file.contains("       │  Flow-rate of water      ;   m°L [kg/s] =  10000.000\n"));
    EXPECT_TRUE(file.contains("            ( Humidity from relative humidity )\n"));
    // After the line of 73 underscores come three records that are truly empty; those that close a
    // mechanical record hold one blank each.
    const std::string block = test_cases::results_heading + test_cases::natural_result_lines +
                              std::string(73, '_') + "\n\n\n\n";
    EXPECT_EQ(all.substr(all.size() - block.size()), block);
    // On the screen seven empty lines come first.
    EXPECT_TRUE(screen.contains("    \n    \n    \n    \n    \n    \n    \n" + block));
}

TEST(NaturalRun, AnOutletTemperatureOutOfReachLeavesOnlyTheSummary) {
    record_list screen, file;
    // 22 °C lies below 31 °C, the lowest outlet temperature that the run finds possible for this
    // case.
    run_natural_draft(screen, file, test_cases::natural(22.0f));
    EXPECT_TRUE(file.contains("<Input>"));
    EXPECT_FALSE(file.contains("RESULTS"));
    // The error closes the run's screen: seven empty lines after its last line.
    const std::string shown = screen.text();
    const std::string error = "\n\n\n\n\n\n     ** Error **  \n\n\n\n"
                              "          From your input the minimum possible value of TL,out \n"
                              "          is  31.00 °C .\n\n"
                              "               ( Your input value was TL,out =  22.00 °C )\n" +
                              std::string(7, '\n');
    // If the screen text were shorter than the error, the unsigned difference below would wrap
    // round and substr would throw.
    ASSERT_GE(shown.size(), error.size());
    EXPECT_EQ(shown.substr(shown.size() - error.size()), error);
}

TEST(InputSummary, ScreenAndFileDifferOnlyInTheirHeading) {
    record_list screen, file;
    const counterflow_case c = test_cases::natural(30.0f);
    show_input_summary(screen, c);
    write_input_summary(file, c);
    const std::string shown = screen.text(), kept = file.text();
    std::string head;
    // The screen's heading starts with six records of eight blanks, the file's with a single
    // record of one blank.
    for (int i = 0; i < 6; ++i) head += "        \n";
    EXPECT_EQ(shown.substr(0, head.size()), head);
    // The file's heading has one empty line before "<Input>".
    EXPECT_EQ(kept.substr(0, 2), " \n");
    // With 6 × 9 characters cut from the screen text and 2 from the file text, both begin at the
    // "<Input>" line and must agree to the end.
    EXPECT_EQ(shown.substr(head.size()), kept.substr(2));
}

TEST(PackingLine, ShowsTheNumberInTwoColumnsAndTheNameInFifty) {
    record_list sink;
    write_packing_line(sink, film_packing(12));
    write_packing_line(sink, film_packing(1));
    ASSERT_EQ(sink.records.size(), 2u);
    EXPECT_EQ(sink.records[0], "       *  Packing ( [12]  Vertical plastic honeycomb, Brentwood Industries)");
    // After the two blanks the name and its closing parenthesis take 49 columns: here 22
    // characters and 27 blanks, while the name of packing 12 fills them all.
    EXPECT_EQ(sink.records[1], "       *  Packing ( [ 1]  Flat asbestos sheets )" + std::string(27, ' '));
}

TEST(MechanicalResults, ValuesTooWideForTheirFieldsAreAsterisks) {
    record_list sink;
    mechanical_result r;
    // A run would refuse a height too wide for its field, so the writer is called directly with a
    // result made by hand. The asterisks fill the ten columns of the field, which keeps the unit
    // in its place.
    r.H_m = 1.0e6f;
    write_mechanical_results(sink, r);
    EXPECT_TRUE(sink.contains("           Height of packing, H              : ********** [m]\n"));
}

}  // namespace
}  // namespace cool
