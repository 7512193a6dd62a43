// What every branch shows and writes alike: the list of the inputs a design
// asks, the input lines of a summary and the result lines, each from its
// table of fields (input_fields.hpp, result_fields.hpp), the check that every
// value fits its field, the packing line, the closing line of a record in
// "COOL.OUT" and the error screen.
//
// Every block is written to a console::record_sink, so that the same code
// writes the screen and the file where their lines are the same.
#pragma once

#include <span>

#include "console/console.hpp"
#include "cool/packings.hpp"
#include "cool/texts.hpp"
#include "cool/tower_messages.hpp"
#include "fields/fields.hpp"

namespace cool {

template <class Record>
using field_table = std::span<const fields::quantity<Record, float>>;

// The screen listing what a design will ask (every design of the program).
void show_input_overview(console::record_sink& screen);

// The line of each input of a summary, after five blanks.
template <class Record>
void write_input_lines(console::record_sink& sink, field_table<Record> inputs, const Record& r);

// The packing line of the input summaries.
void write_packing_line(console::record_sink& sink, const packing_coefficients& packing);

// Every value that the record has shows in its field (none as asterisks): a
// result that does not is no design.
template <class Record>
bool every_value_fits(field_table<Record> results, const Record& r);

// The heading " RESULTS", before the first line of every result block.
void write_results_heading(console::record_sink& sink);

// The line of one result.
template <class Record>
void write_result_line(console::record_sink& sink, const fields::quantity<Record, float>& result, const Record& r);

// The heading and the lines of the results that every record has, each after
// the first following an empty line (the mechanical draft and the cross-flow
// rating).
template <class Record>
void write_spaced_results(console::record_sink& sink, field_table<Record> results, const Record& r);

// After those, the lines of the results that only some records have (the
// outlet RH of air that is not saturated) and this one has, each after an
// empty line.
template <class Record>
void write_conditional_results(console::record_sink& sink, field_table<Record> results, const Record& r);

// The closing line of a mechanical-draft or cross-flow record in the file.
void write_closing_line(console::record_sink& file);

// An error screen of the program's style: the heading and two lines of text.
void show_error(console::record_sink& screen, const messages::error_lines& lines);

// The error of a case whose properties or results have no finite value.
void show_no_result_error(console::record_sink& screen);

}  // namespace cool
