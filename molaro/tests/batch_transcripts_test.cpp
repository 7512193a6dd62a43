// The batch beside the dialogue: every run that the dialogue computes in a
// transcript case (tests/MOLARO/<case>.in) is computed again as a batch row
// of its mixture (w_ columns in the order of its positions, the specific
// heats the user typed as cp_ columns), and every number of the OUTPUT block
// on the screen (.screen) must be the batch's value in the screen's layout:
// the mixture's, x and D(i,m) of each species, D and Sc of each pair (from
// the JSON Lines matrices).  A run that ended in a message must give the
// model's message, which the screen shows.  The batch reads the inputs as the
// shortest text of the values the dialogue took, the same doubles.
//
// Two things of the screen are not the batch's: the mass fractions, which are
// inputs, and the partial pressures, which it does not give.  A species of
// mass fraction 0, which a batch row leaves out, shows the dialogue's values.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "console/batch.hpp"
#include "console/program.hpp"
#include "console/record_file.hpp"
#include "console/shortest.hpp"
#include "dialogue_cases.hpp"
#include "json_reading.hpp"
#include "molaro/batch_table.hpp"
#include "molaro/dialogue.hpp"
#include "molaro/gas_mixture_properties.hpp"
#include "molaro/quantities.hpp"
#include "molaro/texts.hpp"

namespace molaro {
namespace {

namespace fs = std::filesystem;
using console::test_support::json_reader;
using console::test_support::json_value;

std::string without_blanks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

struct computed_run {
    mixture_input input;
    cp_by_position given_cp;
    mixture_calculation calculation;
};

struct listened final : computed_runs {
    std::vector<computed_run> runs;
    void computed(const mixture_input& input, const cp_by_position& given_cp, const mixture_calculation& c) override {
        runs.push_back({input, given_cp, c});
    }
};

struct record_list final : console::record_sink {
    std::vector<std::string> records;
    void write_record(std::string_view record) override { records.emplace_back(record.substr(1)); }
};

// The run as a batch of one row, in JSON Lines.
json_value batch_row_of(const computed_run& run) {
    const mixture_input& in = run.input;
    const std::size_t n = std::size_t(in.species_count);
    const position_set missing = missing_cp(in);
    std::vector<std::string> header{"T_K", "P_Pa"}, row{console::shortest(in.temperature), console::shortest(in.pressure)};
    for (std::size_t i = 0; i < n; ++i) {
        header.push_back(with_positions(mass_fraction.name, species_machine_name(in.species_no[i])));
        row.push_back(console::shortest(in.mass_fraction[i]));
        if (missing[i]) {
            header.push_back(with_positions(species_cp.name, species_machine_name(in.species_no[i])));
            row.push_back(console::shortest(run.given_cp[i]));
        }
    }
    std::string text;
    for (const std::vector<std::string>* line : {&header, &row})
        for (std::size_t j = 0; j < line->size(); ++j) text.append(j ? "," : "").append((*line)[j]).append(j + 1 < line->size() ? "" : "\n");
    std::istringstream csv(text);
    std::ostringstream out, err;
    console::batch_settings settings;
    settings.format = console::batch_format::jsonl;
    console::run_batch(batch_table, "MOLARO", csv, out, err, settings);
    const std::optional<json_value> line = json_reader::read(out.str());
    EXPECT_TRUE(line) << out.str() << err.str();
    return line.value_or(json_value{});
}

// A number of the batch's line; false for null.
bool number(const json_value& v, double& value) {
    if (v.type != json_value::kind::number) return false;
    std::from_chars(v.text.data(), v.text.data() + v.text.size(), value);
    return true;
}

// The calculation's result with every value that the batch gave in its
// place; the batch gives none of a species of mass fraction 0.
mixture_result with_batch_values(const computed_run& run, const json_value& line) {
    mixture_result r = run.calculation.result;
    const std::size_t n = std::size_t(run.input.species_count);
    const auto in_mixture = [&](std::size_t i) { return run.input.mass_fraction[i] > 0.0; };
    for (const mixture_quantity& q : mixture_results) EXPECT_TRUE(number(*line.member(q.name), r.*q.member)) << q.name;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view s = species_machine_name(run.input.species_no[i]);
        for (const position_result* q : {&position_results[0], &position_results[2]})
            EXPECT_EQ(number(*line.member(with_positions(q->name, s)), (r.*q->member)[i]), in_mixture(i)) << q->name << s;
    }
    pair_matrix mixture_result::*const matrices[] = {&mixture_result::diffusion, &mixture_result::schmidt};
    for (std::size_t m = 0; m < std::size(matrices); ++m) {
        const json_value& rows = *line.member(gas_mixture_matrices[m].name);
        EXPECT_EQ(rows.items.size(), n);
        for (std::size_t i = 0; i < n && i < rows.items.size(); ++i)
            for (std::size_t j = 0; j < n; ++j)
                EXPECT_EQ(number(rows.items[i].items.at(j), (r.*matrices[m])[i][j]), in_mixture(i) && in_mixture(j));
    }
    return r;
}

// The screen's OUTPUT block from the line after its heading: its records,
// without the pauses that page it; fewer where the screen ends in it (the
// input ended at a pause).
struct shown_block {
    std::vector<std::string> records;
    bool screen_ended = false;
};
shown_block output_block(const std::vector<std::string>& lines, std::size_t heading, std::size_t records) {
    shown_block block;
    std::size_t i = heading + 2;
    for (; i < lines.size() && block.records.size() < records; ++i) {
        if (lines[i] == "" && i + 1 < lines.size() && lines[i + 1] == texts::page_pause.substr(1)) {
            ++i;
            continue;
        }
        block.records.push_back(lines[i]);
    }
    block.screen_ended = i == lines.size();
    return block;
}

// The first line of a message that ends a computed run.
bool is_run_message(const std::string& line) {
    return line.starts_with(messages::species_out_of_range[0]) || line.starts_with(messages::pair_out_of_range[0]) ||
           line.starts_with(messages::not_representable);
}

TEST(BatchBesideDialogue, EveryComputedRunOfTheTranscriptsGivesWhatTheScreenPrinted) {
    const fs::path folder = fs::temp_directory_path() / ("molaro_batch_transcripts_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    int runs_compared = 0, results_compared = 0;
    for (const transcripts::dialogue_case& c : transcripts::dialogue_cases(MOLARO_TRANSCRIPTS)) {
        listened dialogue;
        std::istringstream typed(c.typed);
        std::ostringstream out, err;
        console::run_program(
            [&](console::terminal& console) {
                console::record_file file((folder / "MOLARO.OUT").string());
                run_dialogue(console, file, dialogue);
            },
            typed, out, err, false);
        ASSERT_EQ(out.str(), c.screen) << c.name;

        const std::vector<std::string>& lines = c.screen_lines;
        std::size_t at = 0;  // the screen after the previous run
        for (std::size_t k = 0; k < dialogue.runs.size(); ++k) {
            const computed_run& run = dialogue.runs[k];
            SCOPED_TRACE(c.name + ", run " + std::to_string(k + 1));
            const json_value line = batch_row_of(run);
            const json_value* status = line.member("status");
            ASSERT_NE(status, nullptr);
            const mixture_outcome outcome = run.calculation.outcome;
            if (outcome == mixture_outcome::ok) {
                ASSERT_EQ(status->text, "ok") << line.member("message")->text;
                while (at < lines.size() && lines[at] != texts::output_heading.substr(1)) ++at;
                record_list expected;
                write_result_records(expected, run.input, with_batch_values(run, line), texts::screen_output);
                const shown_block shown = output_block(lines, at, expected.records.size());
                if (!shown.screen_ended) {
                    ASSERT_EQ(shown.records.size(), expected.records.size());
                }
                for (std::size_t i = 0; i < shown.records.size(); ++i) EXPECT_EQ(shown.records[i], expected.records[i]);
                results_compared += int(shown.records.size());
            } else {
                while (at < lines.size() && !is_run_message(lines[at])) ++at;
                ASSERT_LT(at + 1, lines.size());
                const gas_mixture_outcome model = outcome == mixture_outcome::species_out_of_range
                                                      ? gas_mixture_outcome::species_out_of_range
                                                  : outcome == mixture_outcome::pair_out_of_range
                                                      ? gas_mixture_outcome::pair_out_of_range
                                                      : gas_mixture_outcome::not_representable;
                EXPECT_EQ(status->text, outcome_name(model));
                const std::string message = outcome_message(model, run.calculation.species_number);
                EXPECT_EQ(line.member("message")->text.rfind(message, 0), 0u) << line.member("message")->text;
                EXPECT_NE(without_blanks(lines[at] + lines[at + 1]).find(without_blanks(message)), std::string::npos)
                    << lines[at];
            }
            ++at;
            ++runs_compared;
        }
    }
    fs::remove_all(folder);
    EXPECT_GE(runs_compared, 15);
    EXPECT_GE(results_compared, 300);
}

}  // namespace
}  // namespace molaro
