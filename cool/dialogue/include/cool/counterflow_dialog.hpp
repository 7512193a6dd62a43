// What the counterflow designs show on the screen and keep in "COOL.OUT": the
// list of inputs a design asks for, the input summary, the result lines of
// the mechanical draft and the result block of the natural draft, their
// warnings and errors, and a whole run of each design in the order in which
// its lines appear.
//
// Every block is written to a console::RecordSink, so that the same code
// writes the screen and the file where their layouts are the same.  Warnings
// and errors go to the screen only.
#pragma once

#include <span>
#include <string_view>

#include "console/console.hpp"
#include "cool/mechanical_draft.hpp"
#include "cool/natural_draft.hpp"
#include "cool/texts.hpp"

namespace cool {

// The screen listing what a design will ask (every design of the program).
void show_input_overview(console::RecordSink& screen);

// The input summary of the case's design: on the screen before the question
// whether to change the input, in the file at the start of a run's record.
void show_input_summary(console::RecordSink& screen, const counterflow_case& c);
void write_input_summary(console::RecordSink& file, const counterflow_case& c);

// The packing line of the input summaries.
void write_packing_line(console::RecordSink& sink, const packing_coefficients& packing);

// One line of a result block: its text (label, field, unit) and its value.
struct result_line {
    texts::result_text text;
    float value;
};

// Every value of the lines shows in its field (none as asterisks): a result
// that does not is no design.
bool every_value_fits(std::span<const result_line> lines);
bool mechanical_results_fit(const mechanical_result& r);
bool natural_results_fit(const natural_evaluation& e, float mL_kg_s);

// The heading " RESULTS" and the lines, each after the first following an
// empty line (the mechanical draft and the cross-flow rating).
void write_spaced_results(console::RecordSink& sink, std::span<const result_line> lines);

// Mechanical draft: the result lines NTU … m1,out, and R.H,out for outlet air
// that is not saturated.
void write_mechanical_results(console::RecordSink& sink, const mechanical_result& r);
void write_outlet_relative_humidity(console::RecordSink& sink, const mechanical_result& r);

// Natural draft: the 13 lines of one result block (with its closing rule).
void write_natural_results(console::RecordSink& sink, const natural_evaluation& e, float mL_kg_s);

// The result lines NTU … m1,out on the screen, then in the file.
void show_and_write_mechanical_results(console::RecordSink& screen, console::RecordSink& file,
                                       const mechanical_result& r);
// One natural-draft result block on the screen (after seven empty lines),
// then in the file.
void show_and_write_natural_results(console::RecordSink& screen, console::RecordSink& file,
                                    const natural_evaluation& e, float mL_kg_s);

// The closing line of a mechanical-draft record in the file.
void write_closing_line(console::RecordSink& file);

// An error screen of the program's style: the heading and two lines of text.
void show_error(console::RecordSink& screen, const texts::error_lines& lines);

// The error of a case whose properties or results have no finite value.
void show_no_result_error(console::RecordSink& screen);

// One mechanical-draft run: the design, then its results on the screen and in
// the file, or its error on the screen (the file then receives nothing).
mechanical_result run_mechanical_draft(console::RecordSink& screen, console::RecordSink& file,
                                       const counterflow_case& c);

// One natural-draft run: the input summary in the file, the design, every
// result block it printed on the screen and in the file, then its warning or
// error on the screen.
natural_result run_natural_draft(console::RecordSink& screen, console::RecordSink& file,
                                 const counterflow_case& c);

}  // namespace cool
