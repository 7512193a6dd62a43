/*
 * Conducts the cross-flow rating with the user, taking its texts and most of its lines from shared
 * tables. crossflow_dialogue gives run_branch a new set of inputs and the description
 * crossflow_branch, whose callbacks draw the screens and start a run. In run, the inputs become a
 * crossflow_case, the rating gives a result, and report_crossflow_run decides whether it counts.
 * Only a result it accepts reaches the file and the completed_runs listener.
 */
#include "cool/crossflow_dialogue.hpp"

#include <string_view>

#include "cool/branch.hpp"
#include "cool/branch_screens.hpp"
#include "cool/crossflow_rating.hpp"
#include "cool/description_screens.hpp"
#include "cool/inlet_air_dialogue.hpp"
#include "cool/input_fields.hpp"
#include "cool/packing_lists.hpp"
#include "cool/result_fields.hpp"
#include "cool/texts.hpp"
#include "cool/tower_messages.hpp"
#include "cool/typed_input.hpp"

namespace cool {
namespace {

using console::blanks;
using console::record_layout;

using texts::seven_blanks;
using texts::three_blanks;
using texts::two_blanks;

// ---------------------------------------------------------------------------
// The drawing.

void show_crossflow_diagram(console::terminal& console) {
    console.write_free(" ");
    console.write_free(texts::crossflow_drawing_title);
    for (const std::string_view line : texts::crossflow_drawing) {
        if (line.empty())
            console.write_record("");
        else
            console.write(record_layout{} << blanks(10) << line);
    }
    console.pause(texts::press_enter_to_continue);
}

// ---------------------------------------------------------------------------
// The input summary: the same records on the screen and in "COOL.OUT".

void write_input_records(console::record_sink& sink, const crossflow_inputs& in) {
    // The write itself ends the record of the title, so the added line end leaves one empty line
    // before the input lines.
    sink.write(record_layout{} << blanks(texts::summary_indent) << texts::crossflow_summary_title << console::new_line);
    // The record type has to be named: from the last argument the compiler would deduce
    // crossflow_inputs, while the table describes the fields of crossflow_case.
    write_input_lines<crossflow_case>(sink, crossflow_input_fields, in);
    sink.write_free(texts::inlet_air_heading);
    write_humidity_summary(sink, in.air);
    write_packing_line(sink, in.packing);
}

void write_input_heading(console::record_sink& sink) {
    sink.write_free(texts::input_heading);
    sink.write_free(seven_blanks);
}

void show_input_summary(console::terminal& console, const crossflow_inputs& in) {
    empty_lines(console, 6, seven_blanks);
    write_input_heading(console);
    write_input_records(console, in);
}

// ---------------------------------------------------------------------------
// A run: the rating, its results on the screen and in "COOL.OUT".

void write_results(console::record_sink& sink, const crossflow_result& r) {
    // Prints from the same table that report_crossflow_run checks beforehand, so a result added to
    // the table is both tested and shown without a change here.
    write_spaced_results<crossflow_result>(sink, crossflow_result_fields, r);
}

// A case the rating refuses: the screen says why; nothing goes to the file.
void show_refusal(console::terminal& console, crossflow_outcome outcome) {
    if (outcome == crossflow_outcome::non_positive_input)
        show_error(console, messages::packing_not_positive);
    else
        show_no_result_error(console);
}

void show_pressure_drop_warning(console::terminal& console) {
    console.write_free(two_blanks);
    console.write_free(texts::warning_heading);
    console.write(record_layout{} << blanks(10) << messages::pressure_drop_out_of_range);
    console.write(record_layout{} << blanks(10) << messages::check_your_input);
    console.write_free(three_blanks);
}

void run(console::terminal& console, console::record_file& cool_out, const crossflow_inputs& in,
         completed_runs& runs) {
    console.write_free(seven_blanks);
    console.write_free(texts::please_wait);
    // The case and the result are kept in variables because the listener gets both, together with
    // the packing, which it is given by number and name. It is told after the report, and only
    // when that returns true, so a refused case is not counted as a run.
    const crossflow_case c = rating_case(in);
    const crossflow_result r = crossflow_rating(c);
    if (report_crossflow_run(console, cool_out, in, r))
        runs.crossflow_rating(c, r, in.packing.number, packing_name(in.packing));
}

// ---------------------------------------------------------------------------
// The change menu: the current inputs, numbered; an item changes its values
// and the menu comes again, until item 0 runs the rating.

void show_change_menu(console::terminal& console, const crossflow_inputs& in) {
    empty_lines(console, 5, two_blanks);
    console.write_free(texts::run_entry);
    // The values are matched to the fields of the layout by position; a change of order in the
    // text has to be repeated in this list.
    console.write(texts::crossflow_change_inputs, {in.H_m, in.W_m, in.X_m, in.mG_kg_s, in.mL_kg_s, in.TL_in_C});
    console.write(texts::change_pressure, {in.P_mbar});
    console.write_free(texts::inlet_air_entry);
    write_humidity_change_menu(console, in.air);
    console.write(texts::change_packing, {in.packing.number, packing_line_name(in.packing)});
    empty_lines(console, 3, seven_blanks);
}

// ---------------------------------------------------------------------------
// The branch: its entry and change items and its wording.

constexpr value_prompt<crossflow_inputs> change_dimensions[] = {
    asked_as_entered<crossflow_inputs>(fields::named(crossflow_input_fields, "H_m")),
    {texts::change_packing_width_prompt, &crossflow_inputs::W_m},
    {texts::change_packing_depth_prompt, &crossflow_inputs::X_m},
};
constexpr value_prompt<crossflow_inputs> change_air_flow[] = {
    {texts::change_air_flow_prompt, &crossflow_inputs::mG_kg_s}};
constexpr value_prompt<crossflow_inputs> change_water_flow[] = {
    {texts::change_water_flow_prompt, &crossflow_inputs::mL_kg_s}};
constexpr value_prompt<crossflow_inputs> change_water_in[] = {
    {texts::change_water_in_prompt, &crossflow_inputs::TL_in_C}};

// The numbers must match the menu text. Item 2, for example, leads through its span to the single
// air flow prompt, and the answer goes to mG_kg_s.
constexpr change_item<crossflow_inputs> changes[] = {
    {1, change_dimensions}, {2, change_air_flow}, {3, change_water_flow}, {4, change_water_in},
};

// The second template argument names the record that the entry table describes, crossflow_case,
// while the callbacks work on the full crossflow_inputs. The table serves both the first entry and
// the summary lines, so a field added to it appears in both.
const branch<crossflow_inputs, crossflow_case> crossflow_branch{
    nullptr,
    [](console::terminal& console) {
        console.write_free(seven_blanks);
        show_crossflow_diagram(console);
    },
    choose_splash_packing,
    crossflow_input_fields,
    inlet_air_wording::cross_flow,
    show_input_summary,
    show_change_menu,
    false,
    changes,
    run,
    texts::crossflow_wording,
};

}  // namespace

crossflow_case rating_case(const crossflow_inputs& in) {
    // Copies the rating part of the inputs in one step, so a plain input added to crossflow_case
    // comes along by itself. The four values below are held in the nested air and packing parts
    // and have to be set after the copy, which would otherwise overwrite them.
    crossflow_case c = in;
    c.TG_in_C = in.air.TG_in_C;
    c.m1_in = in.air.m1_in;
    c.pv_in_mbar = in.air.pv_in_mbar;
    c.C = in.packing.C;
    return c;
}

// Returns true when the run was written to the file, false when it was refused. The refusal comes
// before the first write, so no half-finished record is left behind. A pressure drop of zero or
// less brings a warning, yet still returns true, and the listener hears of that run.
bool report_crossflow_run(console::terminal& console, console::record_file& cool_out, const crossflow_inputs& in,
                          const crossflow_result& result) {
    // A result that its fields cannot show is no rating either.
    if (!result.ok() || !every_value_fits<crossflow_result>(crossflow_result_fields, result)) {
        show_refusal(console, result.ok() ? crossflow_outcome::no_property_state : result.outcome);
        return false;
    }

    cool_out.write_free(seven_blanks);
    write_input_heading(cool_out);
    write_input_records(cool_out, in);

    console.write_free(two_blanks);
    console.write_free(two_blanks);
    console.write_free(three_blanks);
    console.write_free(two_blanks);
    write_results(console, result);
    write_results(cool_out, result);

    write_closing_line(cool_out);
    cool_out.write_free(two_blanks);
    cool_out.write_free(three_blanks);
    cool_out.write_free(two_blanks);
    cool_out.flush();

    console.write_free(two_blanks);
    console.write_free(three_blanks);
    // Written as a negation so that NaN, which compares false with everything, also leads to the
    // warning.
    if (!(result.dP_packing_Pa > 0.0f))
        show_pressure_drop_warning(console);
    else
        empty_lines(console, 4, two_blanks);
    return true;
}

void show_crossflow_description(console::terminal& console) {
    write_free_lines(console, texts::crossflow_description);
    console.pause(texts::press_enter_to_continue);
}

void crossflow_dialogue(console::terminal& console, console::record_file& cool_out, completed_runs& runs) {
    // A new object for each visit: what was typed earlier is not offered again after the user has
    // gone back to the menu.
    crossflow_inputs inputs;
    run_branch(console, cool_out, inputs, crossflow_branch, runs);
}

void crossflow_dialogue(console::terminal& console, console::record_file& cool_out) {
    // For callers that do not follow the runs: the full dialogue needs a listener, so it gets a
    // default one that lives until the dialogue returns.
    completed_runs nobody;
    crossflow_dialogue(console, cool_out, nobody);
}

}  // namespace cool
