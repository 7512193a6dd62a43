// The batch beside the dialogue: every run of every transcript case of the
// dialogue (tests/steamair/<case>.in) is computed again as a row of a batch,
// and each number the screen printed (.screen) must be the batch's value
// written in the screen's layout; a run that printed a message must give that
// message.  The batch reads the inputs as the shortest text of the values the
// dialogue took, which reads back to the same doubles.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/batch.hpp"
#include "console/csv.hpp"
#include "console/layout.hpp"
#include "console/program.hpp"
#include "console/shortest.hpp"
#include "dialogue_cases.hpp"
#include "steamair/batch_table.hpp"
#include "steamair/quantities.hpp"
#include "steamair/steamair_dialogue.hpp"
#include "steamair/texts.hpp"

namespace steamair {
namespace {

struct listened final : computed_runs {
    std::vector<std::pair<steamair_state, steamair_result>> runs;
    void computed(const steamair_state& s, const steamair_result& r) override { runs.emplace_back(s, r); }
};

// The batch's rows for these inputs, each {column: cell}.
std::vector<std::map<std::string, std::string>> batch_rows(const std::vector<steamair_state>& states) {
    std::string csv = "m1,T_K,P_Pa\n";
    for (const steamair_state& s : states)
        csv += console::shortest(s.m1) + "," + console::shortest(s.T_K) + "," + console::shortest(s.P_Pa) + "\n";
    std::istringstream in(csv);
    std::ostringstream out, err;
    console::run_batch(batch_table, "steamair", in, out, err, {});
    std::istringstream written(out.str());
    console::csv::reader reader(written);
    console::csv::record header, row;
    reader.next(header);
    std::vector<std::map<std::string, std::string>> rows;
    while (reader.next(row)) {
        std::map<std::string, std::string>& cells = rows.emplace_back();
        for (std::size_t j = 0; j < header.cells.size() && j < row.cells.size(); ++j)
            cells[header.cells[j]] = row.cells[j];
    }
    return rows;
}

// A record as the screen shows it: without its line control.
std::string shown(const console::record_layout& layout, const std::vector<console::field_value>& values) {
    const std::string record = console::compose(layout, values).lines.front();
    return record.substr(1);
}

// The OUTPUT block after its heading, with the results that the batch gave.
std::vector<std::string> expected_block(const steamair_state& s, const std::map<std::string, std::string>& row) {
    steamair_result r;
    for (const result_quantity& q : results) r.*q.member = std::stod(row.at(std::string(q.name)));
    std::vector<std::string> block{""};
    std::vector<console::field_value> state;
    for (const input_quantity& q : texts::state_record.shown) state.emplace_back(q.of(s));
    block.push_back(shown(texts::state_record.layout, state));
    for (const auto& record : texts::result_records) {
        std::vector<console::field_value> values;
        for (const result_quantity& q : record.shown) values.emplace_back(q.of(r));
        block.push_back(shown(record.layout, values));
    }
    return block;
}

TEST(BatchBesideDialogue, EveryRunOfTheTranscriptsGivesWhatTheScreenPrinted) {
    int runs_compared = 0;
    for (const transcripts::dialogue_case& c : transcripts::dialogue_cases(STEAMAIR_TRANSCRIPTS)) {
        // The dialogue in-process on the typed lines: the transcript's screen, and its runs.
        listened dialogue;
        std::istringstream typed(c.typed);
        std::ostringstream out, err;
        console::run_program([&](console::terminal& console) { steamair_dialogue(console, dialogue); }, typed, out, err,
                             false);
        ASSERT_EQ(out.str(), c.screen) << c.name;

        std::vector<steamair_state> states;
        for (const auto& run : dialogue.runs) states.push_back(run.first);
        const auto rows = batch_rows(states);
        ASSERT_EQ(rows.size(), states.size()) << c.name;

        const std::vector<std::string>& lines = c.screen_lines;
        std::size_t at = 0;  // the screen after the previous run
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const steamair_result& r = dialogue.runs[k].second;
            const auto& row = rows[k];
            SCOPED_TRACE(c.name + ", run " + std::to_string(k + 1));
            if (r.outcome == steamair_result::outcome_kind::ok) {
                EXPECT_EQ(row.at("status"), "ok");
                while (at < lines.size() && lines[at] != "OUTPUT:") ++at;
                const std::vector<std::string> block = expected_block(states[k], row);
                ASSERT_LE(at + 1 + block.size(), lines.size());
                for (std::size_t i = 0; i < block.size(); ++i) EXPECT_EQ(lines[at + 1 + i], block[i]);
            } else {
                while (at < lines.size() && !lines[at].starts_with("*** ERROR")) ++at;
                ASSERT_LT(at, lines.size());
                EXPECT_NE(row.at("status"), "ok");
                EXPECT_EQ(row.at("message"), lines[at]);
            }
            ++at;
            ++runs_compared;
        }
    }
    // worked_results, menu_answers, refused_inputs, out_of_range and extreme_pressure run.
    EXPECT_GE(runs_compared, 10);
}

}  // namespace
}  // namespace steamair
