/*
 * Runs the mechanical and natural draft designs for a filled counterflow_case and reports them on
 * the screen and in the output file. The results are first arranged as lists of text and value,
 * which serve both the check that the numbers fit their fields and the printing. Mechanical draft
 * writes to the file once the design has succeeded; natural draft records its inputs first and may
 * print several evaluations. Both return the result, whose outcome may have been changed here when
 * a value could not be shown.
 */
#include "cool/counterflow_dialog.hpp"

#include <string>

#include "cool/description_screens.hpp"
#include "cool/inlet_air_dialogue.hpp"
#include "cool/packing_lists.hpp"
#include "cool/texts.hpp"

namespace cool {

using console::blanks;
using console::Layout;
using console::new_line;
using console::RecordSink;

namespace {

// Shared by the screen and file summaries, so a change here shows in both. A mode other than
// mechanical draft is printed with the natural draft dimensions.
void write_design_lines(RecordSink& sink, const counterflow_case& c) {
    if (c.mode == design_mode::mechanical_draft)
        sink.write(texts::mechanical_summary, {c.A_m2, c.mG_kg_s, c.mL_kg_s});
    else
        sink.write(texts::natural_summary, {c.H_m, c.D_m, c.b_m, c.Zp_m, c.mL_kg_s});
    sink.write(texts::water_summary, {c.TL_in_C, c.TL_out_C});
    sink.write(texts::pressure_summary, {c.P_mbar});
    sink.write_free(texts::inlet_air_heading);
    write_humidity_summary(sink, c.air);
    write_packing_line(sink, c.packing);
}

// Without a second line nothing is written for it, not even an empty one.
void show_warning(RecordSink& screen, std::string_view first_line, std::string_view second_line = {}) {
    empty_lines(screen, 1);
    screen.write_free(texts::warning_heading);
    screen.write(Layout{} << blanks(10) << first_line);
    if (!second_line.empty()) screen.write(Layout{} << blanks(10) << second_line);
}

// An error that names a limit: the heading, the limit, the value it refuses.
void show_limit_error(RecordSink& screen, const Layout& limit, float limit_value, const Layout& refused,
                      float refused_value) {
    empty_lines(screen, 6, texts::two_blanks);
    screen.write_free(texts::error_heading);
    screen.write(limit, {limit_value});
    screen.write(refused, {refused_value});
}

}  // namespace

void show_input_overview(RecordSink& screen) {
    Layout layout;
    layout << new_line << new_line << new_line << new_line << new_line << texts::input_overview_heading << new_line
           << new_line;
    for (const std::string_view line : texts::input_overview) layout << line << new_line;
    // With the line end of the last entry, five empty lines.
    layout << new_line << new_line << new_line << new_line;
    screen.write(layout);
}

void show_input_summary(RecordSink& screen, const counterflow_case& c) {
    empty_lines(screen, 6, texts::seven_blanks);
    screen.write_free(texts::input_heading);
    empty_lines(screen, 1);
    write_design_lines(screen, c);
}

// Has the same body as the screen summary but a single empty line in front, where the screen gets
// six.
void write_input_summary(RecordSink& file, const counterflow_case& c) {
    empty_lines(file, 1);
    file.write_free(texts::input_heading);
    empty_lines(file, 1);
    write_design_lines(file, c);
}

void write_packing_line(RecordSink& sink, const packing_coefficients& packing) {
    sink.write(texts::packing_summary_line, {packing.number, packing_name(packing)});
}

namespace {

// The heading of every result block, before its first line.
void write_results_heading(RecordSink& sink) {
    sink.write(Layout{} << new_line << new_line << new_line << texts::results_heading << new_line
                        << texts::results_rule);
}

void write_result_line(RecordSink& sink, const result_line& line) {
    sink.write(Layout{} << line.text.label << line.text.field << line.text.unit, {line.value});
}

// Mechanical draft: NTU … m1,out, then R.H,out for outlet air that is not
// saturated.
std::array<result_line, 7> mechanical_lines(const mechanical_result& r) {
    const auto& t = texts::mechanical_results;
    // Entry i pairs with text i, so the order must follow texts::mechanical_results. The relative
    // humidity has to stay last, because the callers cut it off the end of the list.
    return {{{t[0], r.NTU}, {t[1], r.H_m}, {t[2], r.dP_packing_Pa}, {t[3], r.dP_fan_Pa}, {t[4], r.TG_out_C},
             {t[5], r.m1_out}, {t[6], r.RH_out_pct}}};
}
// Serves as an index and as a count: element 6 is the seventh line, the relative humidity, and
// first(6) gives the six lines before it.
constexpr std::size_t outlet_relative_humidity_line = 6;

// The water flow is passed in separately because it is an input of the case; it is printed as the
// tenth line, just before the air flow.
std::array<result_line, 13> natural_lines(const natural_evaluation& e, float mL_kg_s) {
    const auto& t = texts::natural_results;
    return {{{t[0], e.NTU}, {t[1], e.Hp_m}, {t[2], e.R}, {t[3], e.dP_packing_Pa}, {t[4], e.dP_tower_Pa},
             {t[5], e.dP_spray_Pa}, {t[6], e.dP_mist_Pa}, {t[7], e.dP_supports_Pa}, {t[8], e.dP_buoyancy_Pa},
             {t[9], mL_kg_s}, {t[10], e.mG_kg_s}, {t[11], e.TG_out_C}, {t[12], e.m1_out}}};
}

}  // namespace

// Formats the values as they would be printed and looks for an asterisk, which marks a number that
// does not fit its field. An empty list fits.
bool every_value_fits(std::span<const result_line> lines) {
    for (const result_line& line : lines)
        if (console::Value(line.value).format(line.text.field).find('*') != std::string::npos) return false;
    return true;
}

bool mechanical_results_fit(const mechanical_result& r) {
    // Checks seven lines for unsaturated outlet air and six otherwise, so a relative humidity that
    // will not be printed cannot spoil a result. The array needs a name here because the span
    // refers to its storage.
    const auto lines = mechanical_lines(r);
    return every_value_fits(std::span(lines).first(r.unsaturated ? lines.size() : outlet_relative_humidity_line));
}

bool natural_results_fit(const natural_evaluation& e, float mL_kg_s) {
    return every_value_fits(natural_lines(e, mL_kg_s));
}

// Puts empty records between the lines but none after the last: six results take five of them.
void write_spaced_results(RecordSink& sink, std::span<const result_line> lines) {
    write_results_heading(sink);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) sink.write_record("");
        write_result_line(sink, lines[i]);
    }
}

void write_mechanical_results(RecordSink& sink, const mechanical_result& r) {
    const auto lines = mechanical_lines(r);
    write_spaced_results(sink, std::span(lines).first(outlet_relative_humidity_line));
}

// Starts with an empty record because the block of write_mechanical_results ends directly after
// its sixth line; call it right after that one to continue the spacing.
void write_outlet_relative_humidity(RecordSink& sink, const mechanical_result& r) {
    sink.write_record("");
    write_result_line(sink, mechanical_lines(r)[outlet_relative_humidity_line]);
}

// The thirteen lines follow each other without empty records, unlike the mechanical block, and a
// rule closes them.
void write_natural_results(RecordSink& sink, const natural_evaluation& e, float mL_kg_s) {
    write_results_heading(sink);
    for (const result_line& line : natural_lines(e, mL_kg_s)) write_result_line(sink, line);
    sink.write(Layout{} << texts::natural_closing_rule << new_line << new_line << new_line);
}

void show_and_write_mechanical_results(RecordSink& screen, RecordSink& file, const mechanical_result& r) {
    write_mechanical_results(screen, r);
    write_mechanical_results(file, r);
}

// The seven leading lines go to the screen alone; the file receives just the block.
void show_and_write_natural_results(RecordSink& screen, RecordSink& file, const natural_evaluation& e,
                                    float mL_kg_s) {
    empty_lines(screen, 7, texts::three_blanks);
    write_natural_results(screen, e, mL_kg_s);
    write_natural_results(file, e, mL_kg_s);
}

void write_closing_line(RecordSink& file) { file.write_free(texts::closing_line); }

void show_error(RecordSink& screen, const texts::error_lines& lines) {
    empty_lines(screen, 6, texts::two_blanks);
    screen.write_free(texts::error_heading);
    screen.write(Layout{} << new_line << new_line << new_line << blanks(10) << lines[0] << new_line << blanks(10)
                          << lines[1] << new_line << new_line << new_line << new_line << new_line);
}

void show_no_result_error(RecordSink& screen) { show_error(screen, texts::no_result); }

// The design is computed before anything is written, so that the outcome can decide whether the
// file gets an entry at all.
mechanical_result run_mechanical_draft(RecordSink& screen, RecordSink& file, const counterflow_case& c) {
    mechanical_result r = mechanical_draft_design(c);
    // A result that its fields cannot show is no design either.
    if (r.ok() && !mechanical_results_fit(r)) r.outcome = mechanical_outcome::no_property_state;
    empty_lines(screen, 1, texts::three_blanks);
    // Every outcome but ok returns from this switch, which leaves the file untouched by a run
    // without a result.
    switch (r.outcome) {
        case mechanical_outcome::ok: break;
        case mechanical_outcome::outlet_air_too_hot:
            // The limit shown is the temperature of the entering water: with TL_in_C at 40, the
            // first line names 40 and the second the calculated outlet air temperature that
            // exceeds it.
            show_limit_error(screen, texts::maximum_TG_out, c.TL_in_C, texts::calculated_TG_out, r.TG_out_C);
            return r;
        case mechanical_outcome::non_positive_input: show_error(screen, texts::flows_not_positive); return r;
        case mechanical_outcome::no_cooling: show_error(screen, texts::no_cooling); return r;
        case mechanical_outcome::below_wet_bulb:
            // The wet bulb comes from the result, the refused outlet water temperature from the
            // user's input.
            show_limit_error(screen, texts::below_wet_bulb, r.wet_bulb_C, texts::input_TL_out, c.TL_out_C);
            return r;
        case mechanical_outcome::no_driving_force: show_error(screen, texts::no_driving_force); return r;
        case mechanical_outcome::no_property_state: show_error(screen, texts::no_result); return r;
    }

    write_input_summary(file, c);
    empty_lines(screen, 4);
    show_and_write_mechanical_results(screen, file, r);
    // This path closes the file entry itself and returns, so the steps below apply to outlet air
    // not marked unsaturated. The extra line must precede the closing line to stay inside the
    // result block.
    if (r.unsaturated) {
        write_outlet_relative_humidity(screen, r);
        write_outlet_relative_humidity(file, r);
        show_warning(screen, texts::outlet_not_saturated);
        empty_lines(screen, 2, texts::three_blanks);
        write_closing_line(file);
        return r;
    }
    write_closing_line(file);
    empty_lines(file, 3);
    empty_lines(screen, 2);
    // A drop of exactly zero also counts as out of range. The warning goes to the screen after the
    // results have been written, and the outcome stays ok.
    if (r.dP_packing_Pa <= 0.0f) {
        show_warning(screen, texts::pressure_drop_out_of_range, texts::check_your_input);
        empty_lines(screen, 1, texts::three_blanks);
    } else {
        empty_lines(screen, 4);
    }
    return r;
}

// The input summary is written before the design runs, so the file shows the inputs even of a run
// that ends in an error.
natural_result run_natural_draft(RecordSink& screen, RecordSink& file, const counterflow_case& c) {
    write_input_summary(file, c);
    natural_result r = natural_draft_design(c);
    // With three blocks and a solved outcome, an unprintable second block is just left out, but an
    // unprintable third one turns the outcome into no_property_state. With no blocks the loop does
    // nothing and the switch alone reports.
    for (int i = 0; i < r.printed_count; ++i) {
        const natural_evaluation& e = r.printed[static_cast<std::size_t>(i)];
        // A block that its fields cannot show is no design: it is left out,
        // and when it is the solution the run has none.
        if (natural_results_fit(e, c.mL_kg_s))
            show_and_write_natural_results(screen, file, e, c.mL_kg_s);
        else if (i == r.printed_count - 1 && r.outcome == natural_outcome::solved)
            r.outcome = natural_outcome::no_property_state;
    }
    // Has to come after the loop, which may have replaced `solved`; the message then matches what
    // was printed.
    switch (r.outcome) {
        case natural_outcome::solved:
            // A warning and not an error: the blocks are already on the screen and in the file,
            // and the outcome remains solved.
            if (r.outlet_colder_than_inlet) {
                show_warning(screen, texts::natural_outlet_not_saturated, texts::calculation_invalid);
                empty_lines(screen, 1);
            } else {
                empty_lines(screen, 2);
            }
            break;
        case natural_outcome::minimum_TL_out:
            // Names the coldest outlet water the tower can reach and then the value asked for, for
            // instance 31.00 against an input of 22.00. Blocks printed before this stay in the
            // file.
            screen.write(texts::minimum_TL_out, {r.TLt_C});
            screen.write(texts::natural_input_TL_out, {c.TL_out_C});
            break;
        case natural_outcome::no_outlet_temperature: show_error(screen, texts::no_outlet_temperature); break;
        case natural_outcome::no_ratio: show_error(screen, texts::no_ratio); break;
        case natural_outcome::non_positive_input: show_error(screen, texts::tower_not_positive); break;
        case natural_outcome::no_cooling: show_error(screen, texts::no_cooling); break;
        case natural_outcome::no_property_state: show_error(screen, texts::no_result); break;
    }
    return r;
}

}  // namespace cool
