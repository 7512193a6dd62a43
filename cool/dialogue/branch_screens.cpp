/*
 * Writes the text blocks that the design branches share, to the screen or the output file alike,
 * since both are record sinks. Input and result lines are driven by field tables, in which a
 * quantity holds its member together with its label, number layout and trailing text. A result
 * without a `present` condition belongs to write_spaced_results, which also writes the heading;
 * the conditional ones follow through write_conditional_results. every_value_fits can test a
 * record against the same layouts before it is printed.
 */
#include "cool/branch_screens.hpp"

#include <string>

#include "cool/humidity_methods.hpp"
#include "cool/input_fields.hpp"
#include "cool/packing_lists.hpp"
#include "cool/result_fields.hpp"

namespace cool {

using console::blanks;
using console::record_layout;
using console::new_line;
using console::record_sink;

void show_input_overview(record_sink& screen) {
    record_layout layout;
    layout << new_line << new_line << new_line << new_line << new_line << texts::input_overview_heading << new_line
           << new_line;
    for (const std::string_view line : texts::input_overview) layout << line << new_line;
    const auto methods = humidity_methods();
    // The loop variable must stay a reference: the last method is found by comparing addresses,
    // and a copy would not match.
    for (const humidity_method_row& m : methods)
        layout << (&m == &methods.back() ? texts::input_overview_last_method : texts::input_overview_method)
               << m.choice << new_line;
    // With the line end of the last entry, five empty lines.
    layout << new_line << new_line << new_line << new_line;
    screen.write(layout);
}

template <class Record>
void write_input_lines(record_sink& sink, field_table<Record> inputs, const Record& r) {
    for (const fields::quantity<Record, float>& input : inputs)
        sink.write(record_layout{} << blanks(texts::summary_indent) << input.line.label
                                   << console::field(input.line.layout) << input.line.after,
                   {input.of(r)});
}

void write_packing_line(record_sink& sink, const packing_coefficients& packing) {
    sink.write(texts::packing_summary_line, {packing.number, packing_line_name(packing)});
}

namespace {

// Uses the same line.layout that every_value_fits formats with, so the check and the printed line
// agree.
template <class Record>
record_layout result_layout(const fields::quantity<Record, float>& result) {
    return record_layout{} << result.line.label << console::field(result.line.layout) << result.line.after;
}

}  // namespace

// An asterisk in the formatted text means the number does not fit its field. Results that do not
// apply to this record are passed over, because they are not printed either; an empty table fits.
template <class Record>
bool every_value_fits(field_table<Record> results, const Record& r) {
    for (const fields::quantity<Record, float>& result : results)
        if (result.in(r) && console::field_value(result.of(r)).format(console::field(result.line.layout)).find('*') !=
                                std::string::npos)
            return false;
    return true;
}

void write_results_heading(record_sink& sink) {
    sink.write(record_layout{} << new_line << new_line << new_line << texts::results_heading << new_line
                        << texts::results_rule);
}

template <class Record>
void write_result_line(record_sink& sink, const fields::quantity<Record, float>& result, const Record& r) {
    sink.write(result_layout(result), {result.of(r)});
}

// Empty records go between lines, not after the last: three unconditional results give line,
// empty, line, empty, line. `first` changes when a line is written, so a skipped conditional entry
// at the start adds no empty record.
template <class Record>
void write_spaced_results(record_sink& sink, field_table<Record> results, const Record& r) {
    write_results_heading(sink);
    bool first = true;
    for (const fields::quantity<Record, float>& result : results) {
        if (result.present != nullptr) continue;
        if (!first) sink.write_record("");
        write_result_line(sink, result, r);
        first = false;
    }
}

// Has no heading and puts an empty record before its lines, so it continues a block begun by
// write_spaced_results.
template <class Record>
void write_conditional_results(record_sink& sink, field_table<Record> results, const Record& r) {
    for (const fields::quantity<Record, float>& result : results) {
        if (result.present == nullptr || !result.in(r)) continue;
        sink.write_record("");
        write_result_line(sink, result, r);
    }
}

void write_closing_line(record_sink& file) { file.write_free(texts::closing_line); }

// Both message lines are indented by ten blanks and go out in one write with the empty lines
// around them.
void show_error(record_sink& screen, const messages::error_lines& lines) {
    empty_lines(screen, 6, texts::two_blanks);
    screen.write_free(texts::error_heading);
    screen.write(record_layout{} << new_line << new_line << new_line << blanks(10) << lines[0] << new_line << blanks(10)
                          << lines[1] << new_line << new_line << new_line << new_line << new_line);
}

void show_no_result_error(record_sink& screen) { show_error(screen, messages::no_result); }

// The tables of the program.
template void write_input_lines(record_sink&, field_table<counterflow_case>, const counterflow_case&);
// The templates are defined in this source file, so a new record type, or another function for an
// existing one, needs an instantiation in this list.
template void write_input_lines(record_sink&, field_table<crossflow_case>, const crossflow_case&);
template bool every_value_fits(field_table<mechanical_result>, const mechanical_result&);
template bool every_value_fits(field_table<natural_block>, const natural_block&);
template bool every_value_fits(field_table<crossflow_result>, const crossflow_result&);
template void write_result_line(record_sink&, const natural_field&, const natural_block&);
template void write_spaced_results(record_sink&, field_table<mechanical_result>, const mechanical_result&);
template void write_spaced_results(record_sink&, field_table<crossflow_result>, const crossflow_result&);
template void write_conditional_results(record_sink&, field_table<mechanical_result>, const mechanical_result&);

}  // namespace cool
