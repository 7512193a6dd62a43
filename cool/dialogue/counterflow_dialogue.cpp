/*
 * Runs the mechanical-draft and natural-draft counterflow designs and reports them, sending the
 * same input and result records to the screen and to the output file. Each run function computes a
 * design, turns a result that its fields cannot show into an error outcome, and then reports
 * results or an error. Two branch tables tie these runs to their prompts, menu and change items,
 * and the dialogue functions at the end hand one of them to run_branch. The first lambda of a
 * branch sets the mode of the case, which the summary and the change menu read later, so it has to
 * come first. A run is recorded as completed only when its returned outcome is still ok.
 */
#include "cool/counterflow_dialogue.hpp"

#include <string_view>

#include "cool/branch.hpp"
#include "cool/branch_screens.hpp"
#include "cool/description_screens.hpp"
#include "cool/inlet_air_dialogue.hpp"
#include "cool/input_fields.hpp"
#include "cool/packing_lists.hpp"
#include "cool/texts.hpp"
#include "cool/tower_messages.hpp"

namespace cool {

using console::blanks;
using console::record_layout;
using console::new_line;
using console::record_sink;

// ---------------------------------------------------------------------------
// The input summary: the same records on the screen and in "COOL.OUT".

namespace {

// The mode alone selects both the title and the field table, and a mode other than mechanical
// draft is written as natural draft. A case therefore needs its mode set before any summary is
// written.
void write_design_lines(record_sink& sink, const counterflow_case& c) {
    const bool mechanical = c.mode == design_mode::mechanical_draft;
    sink.write(record_layout{} << blanks(texts::summary_indent)
                        << (mechanical ? texts::mechanical_summary_title : texts::natural_summary_title) << new_line);
    // Both arms are wrapped in field_table so that the conditional has one type; the two arrays
    // themselves need not have the same length.
    write_input_lines<counterflow_case>(sink, mechanical ? field_table<counterflow_case>(mechanical_input_fields)
                                                         : field_table<counterflow_case>(natural_input_fields),
                                        c);
    sink.write_free(texts::inlet_air_heading);
    write_humidity_summary(sink, c.air);
    write_packing_line(sink, c.packing);
}

}  // namespace

// Differs from the file version only in the empty lines before the heading; the lines after it
// come from write_design_lines in both, so the two summaries cannot drift apart.
void show_input_summary(record_sink& screen, const counterflow_case& c) {
    empty_lines(screen, 6, texts::seven_blanks);
    screen.write_free(texts::input_heading);
    empty_lines(screen, 1);
    write_design_lines(screen, c);
}

void write_input_summary(record_sink& file, const counterflow_case& c) {
    empty_lines(file, 1);
    file.write_free(texts::input_heading);
    empty_lines(file, 1);
    write_design_lines(file, c);
}

// ---------------------------------------------------------------------------
// The results.

bool mechanical_results_fit(const mechanical_result& r) {
    // Tests against the table that the writers below also use, so a field widened or added there
    // is checked and printed alike.
    return every_value_fits<mechanical_result>(mechanical_result_fields, r);
}

// Takes the whole block because the natural table reads from it both the evaluation and the water
// flow that run_natural_draft puts beside it.
bool natural_results_fit(const natural_block& block) {
    return every_value_fits<natural_block>(natural_result_fields, block);
}

// Leaves the outlet humidity to write_outlet_relative_humidity, which the run calls afterwards, on
// the same sink, when the outlet air is unsaturated.
void write_mechanical_results(record_sink& sink, const mechanical_result& r) {
    write_spaced_results<mechanical_result>(sink, mechanical_result_fields, r);
}

void write_outlet_relative_humidity(record_sink& sink, const mechanical_result& r) {
    write_conditional_results<mechanical_result>(sink, mechanical_result_fields, r);
}

// Each block ends with its own rule and line ends, because a run can write several blocks in a row
// and they must stay apart.
void write_natural_results(record_sink& sink, const natural_block& block) {
    write_results_heading(sink);
    for (const natural_field& result : natural_result_fields) write_result_line(sink, result, block);
    sink.write(record_layout{} << texts::natural_closing_rule << new_line << new_line << new_line);
}

void show_and_write_mechanical_results(record_sink& screen, record_sink& file, const mechanical_result& r) {
    write_mechanical_results(screen, r);
    write_mechanical_results(file, r);
}

// The seven leading lines go to the screen alone; in the file the closing rule of the previous
// block is the separation.
void show_and_write_natural_results(record_sink& screen, record_sink& file, const natural_block& block) {
    empty_lines(screen, 7, texts::three_blanks);
    write_natural_results(screen, block);
    write_natural_results(file, block);
}

// ---------------------------------------------------------------------------
// The runs.

namespace {

// The second line is optional: its default is an empty view, and then no record is written for it
// rather than a line of blanks.
void show_warning(record_sink& screen, std::string_view first_line, std::string_view second_line = {}) {
    empty_lines(screen, 1);
    screen.write_free(texts::warning_heading);
    screen.write(record_layout{} << blanks(10) << first_line);
    if (!second_line.empty()) screen.write(record_layout{} << blanks(10) << second_line);
}

// An error that names a limit: the heading, the limit, the value it refuses.
void show_limit_error(record_sink& screen, const record_layout& limit, float limit_value, const record_layout& refused,
                      float refused_value) {
    empty_lines(screen, 6, texts::two_blanks);
    screen.write_free(texts::error_heading);
    // Each layout takes exactly one value, and the limit is shown before the value it refuses.
    // Swapping the two calls would present the refused value as the limit.
    screen.write(limit, {limit_value});
    screen.write(refused, {refused_value});
}

}  // namespace

// Computes first and writes to the file only once the outcome is accepted, so a refused design
// leaves nothing there. The returned result carries the final outcome, including a change made
// here, and the caller relies on it to decide whether the run counts.
mechanical_result run_mechanical_draft(record_sink& screen, record_sink& file, const counterflow_case& c) {
    mechanical_result r = mechanical_draft_design(c);
    // A result that its fields cannot show is no design either.
    if (r.ok() && !mechanical_results_fit(r)) r.outcome = mechanical_outcome::no_property_state;
    empty_lines(screen, 1, texts::three_blanks);
    // Every case but ok returns, so the code after the switch can take a valid and printable
    // result for granted.
    switch (r.outcome) {
        case mechanical_outcome::ok: break;
        case mechanical_outcome::outlet_air_too_hot:
            show_limit_error(screen, texts::maximum_TG_out, c.TL_in_C, texts::calculated_TG_out, r.TG_out_C);
            return r;
        case mechanical_outcome::non_positive_input: show_error(screen, messages::flows_not_positive); return r;
        case mechanical_outcome::no_cooling: show_error(screen, messages::no_cooling); return r;
        // The wet bulb comes from the result and the refused temperature from the input. With a
        // wet bulb of 21.5 and a requested outlet of 20, the limit shown is 21.5 and the refused
        // value 20.
        case mechanical_outcome::below_wet_bulb:
            show_limit_error(screen, texts::below_wet_bulb, r.wet_bulb_C, texts::input_TL_out, c.TL_out_C);
            return r;
        case mechanical_outcome::no_driving_force: show_error(screen, messages::no_driving_force); return r;
        case mechanical_outcome::no_property_state: show_error(screen, messages::no_result); return r;
    }

    write_input_summary(file, c);
    empty_lines(screen, 4);
    show_and_write_mechanical_results(screen, file, r);
    // Unsaturated outlet air adds the humidity line to both sinks, then a warning on the screen
    // only. This path ends the run itself, with its own spacing and without the three empty lines
    // that otherwise follow the closing line in the file.
    if (r.unsaturated) {
        write_outlet_relative_humidity(screen, r);
        write_outlet_relative_humidity(file, r);
        show_warning(screen, messages::outlet_not_saturated);
        empty_lines(screen, 2, texts::three_blanks);
        write_closing_line(file);
        return r;
    }
    write_closing_line(file);
    empty_lines(file, 3);
    empty_lines(screen, 2);
    // Zero counts as out of range as well as negative values. The results are already written by
    // now and the outcome stays ok, so this is a remark on a completed run, not a refusal.
    if (r.dP_packing_Pa <= 0.0f) {
        show_warning(screen, messages::pressure_drop_out_of_range, messages::check_your_input);
        empty_lines(screen, 1, texts::three_blanks);
    } else {
        empty_lines(screen, 4);
    }
    return r;
}

// Unlike the mechanical run, this one writes the input summary before it computes, so the file
// shows the inputs even of a run that ends in an error.
natural_result run_natural_draft(record_sink& screen, record_sink& file, const counterflow_case& c) {
    write_input_summary(file, c);
    natural_result r = natural_draft_design(c);
    // With three blocks of which the last does not fit, the first two are still written and an ok
    // outcome becomes no_property_state. If only the first does not fit, it is skipped and the
    // outcome stands. A count of zero writes no block.
    for (int i = 0; i < r.printed_count; ++i) {
        const natural_block block{r.printed[static_cast<std::size_t>(i)], c.mL_kg_s};
        // A block that its fields cannot show is no design: it is left out,
        // and when it is the solution the run has none.
        if (natural_results_fit(block))
            show_and_write_natural_results(screen, file, block);
        else if (i == r.printed_count - 1 && r.outcome == natural_outcome::ok)
            r.outcome = natural_outcome::no_property_state;
    }
    // Comes after the loop because the loop may still change the outcome. An error message can
    // thus follow blocks that were already written.
    switch (r.outcome) {
        case natural_outcome::ok:
            // The warning calls the calculation invalid, but the outcome remains ok, so the
            // natural branch still records the run.
            if (r.outlet_colder_than_inlet) {
                show_warning(screen, messages::natural_outlet_not_saturated, messages::calculation_invalid);
                empty_lines(screen, 1);
            } else {
                empty_lines(screen, 2);
            }
            break;
        case natural_outcome::minimum_TL_out:
            screen.write(texts::minimum_TL_out, {r.TLt_C});
            screen.write(texts::natural_input_TL_out, {c.TL_out_C});
            break;
        case natural_outcome::no_outlet_temperature: show_error(screen, messages::no_outlet_temperature); break;
        case natural_outcome::no_ratio: show_error(screen, messages::no_ratio); break;
        case natural_outcome::non_positive_input: show_error(screen, messages::tower_not_positive); break;
        case natural_outcome::no_cooling: show_error(screen, messages::no_cooling); break;
        case natural_outcome::no_property_state: show_error(screen, messages::no_result); break;
    }
    return r;
}

// ---------------------------------------------------------------------------
// The two designs as branches of the dialogue.

namespace {

// The first entry depends on the mode: air and water flow for mechanical draft, the four tower
// dimensions and the water flow for natural draft. The numbers shown in these texts have to agree
// with the change tables below.
void write_change_menu(console::terminal& console, const counterflow_case& c) {
    const bool mechanical = c.mode == design_mode::mechanical_draft;
    empty_lines(console, 5);
    console.write_free(texts::run_entry);
    if (mechanical)
        console.write(texts::mechanical_change_flows, {c.mG_kg_s, c.mL_kg_s});
    else
        console.write(texts::natural_change_dimensions, {c.H_m, c.D_m, c.b_m, c.Zp_m, c.mL_kg_s});
    console.write(texts::change_water_temperatures, {c.TL_in_C, c.TL_out_C});
    console.write(texts::change_pressure, {c.P_mbar});
    console.write_free(texts::inlet_air_entry);
    write_humidity_change_menu(console, c.air);
    console.write(texts::change_packing, {c.packing.number, packing_line_name(c.packing)});
    if (mechanical) console.write(texts::change_area, {c.A_m2});
    empty_lines(console, 3, texts::seven_blanks);
}

using counterflow_prompt = value_prompt<counterflow_case>;

// Change items 1 … 4 and 8 (the mechanical draft's area); item 1 of the
// natural draft asks the four dimensions of the tower as its first entry does.
constexpr counterflow_prompt change_air_flow[] = {
    asked_as_entered<counterflow_case>(fields::named(mechanical_input_fields, "mG_kg_s"))};
// Serves both branches although it is looked up in the mechanical table, since both designs keep
// the water flow in the same member of the case.
constexpr counterflow_prompt change_water_flow[] = {
    asked_as_entered<counterflow_case>(fields::named(mechanical_input_fields, "mL_kg_s"))};
constexpr counterflow_prompt change_water_in[] = {asked_as_entered<counterflow_case>(counterflow_water_in)};
constexpr counterflow_prompt change_water_out[] = {asked_as_entered<counterflow_case>(counterflow_water_out)};
constexpr counterflow_prompt change_area[] = {{texts::change_area_prompt, &counterflow_case::A_m2}};
constexpr counterflow_prompt change_dimensions[] = {
    asked_as_entered<counterflow_case>(fields::named(natural_input_fields, "H_m")),
    asked_as_entered<counterflow_case>(fields::named(natural_input_fields, "D_m")),
    asked_as_entered<counterflow_case>(fields::named(natural_input_fields, "b_m")),
    asked_as_entered<counterflow_case>(fields::named(natural_input_fields, "Zp_m")),
};

constexpr change_item<counterflow_case> mechanical_changes[] = {
    {1, change_air_flow}, {2, change_water_flow}, {3, change_water_in}, {4, change_water_out}, {8, change_area},
};
// Has no item 8, in step with write_change_menu, which offers the area for mechanical draft only.
constexpr change_item<counterflow_case> natural_changes[] = {
    {1, change_dimensions}, {2, change_water_flow}, {3, change_water_in}, {4, change_water_out},
};

void show_summary(console::terminal& console, const counterflow_case& c) { show_input_summary(console, c); }

// The entries are matched by position, so their order must be kept. The last lambda records the
// run only if the result is still ok after the check of its fields.
const branch<counterflow_case> mechanical_branch{
    [](console::terminal& console, counterflow_case& c) {
        c.mode = design_mode::mechanical_draft;
        show_mechanical_draft_diagram(console);
    },
    [](console::terminal& console) { console.write_free(texts::seven_blanks); },
    choose_film_packing,
    mechanical_input_fields,
    inlet_air_wording::mechanical_draft,
    show_summary,
    write_change_menu,
    false,
    mechanical_changes,
    [](console::terminal& console, console::record_file& cool_out, const counterflow_case& c, completed_runs& runs) {
        console.write_free(texts::seven_blanks);
        const mechanical_result r = run_mechanical_draft(console, cool_out, c);
        if (r.ok()) runs.mechanical_draft(c, r, packing_name(c.packing));
    },
    texts::mechanical_wording,
};

// Uses the same slots in the same order as mechanical_branch; nullptr stands where that one writes
// a line of blanks.
const branch<counterflow_case> natural_branch{
    [](console::terminal& console, counterflow_case& c) {
        c.mode = design_mode::natural_draft;
        console.write_free(" ");
        show_natural_draft_diagram(console);
    },
    nullptr,
    choose_film_packing,
    natural_input_fields,
    inlet_air_wording::natural_draft,
    show_summary,
    write_change_menu,
    true,
    natural_changes,
    [](console::terminal& console, console::record_file& cool_out, const counterflow_case& c, completed_runs& runs) {
        console.write_free(texts::seven_blanks);
        console.write_free();
        // Has to be shown before the run: run_natural_draft writes nothing to the screen until the
        // whole design has been computed.
        console.write_free(texts::please_wait);
        console.write_free();
        const natural_result r = run_natural_draft(console, cool_out, c);
        if (r.outcome == natural_outcome::ok) runs.natural_draft(c, r, packing_name(c.packing));
    },
    texts::natural_wording,
};

}  // namespace

// Writes the menu for the current values of the case and returns the item that read_change_item
// reads; the case itself is not changed here.
int change_menu(console::terminal& console, const counterflow_case& c) {
    write_change_menu(console, c);
    return read_change_item(console);
}

// The case is passed by reference and keeps what the branch stores in it, among others the mode,
// which the first lambda overwrites whatever it was before.
void mechanical_draft_dialogue(console::terminal& console, console::record_file& cool_out, counterflow_case& c,
                               completed_runs& runs) {
    run_branch(console, cool_out, c, mechanical_branch, runs);
}

void natural_draft_dialogue(console::terminal& console, console::record_file& cool_out, counterflow_case& c,
                            completed_runs& runs) {
    run_branch(console, cool_out, c, natural_branch, runs);
}

}  // namespace cool
