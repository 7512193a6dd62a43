/*
 * Runs a counterflow design for either draft and lays out its text: the overview of inputs, the
 * input summary, the result blocks, the warnings and the errors. Results are first turned into
 * arrays of result lines, each holding label, field, value and unit, and the same arrays feed both
 * the check that the numbers fit and the writers. The run functions set the order of output. The
 * mechanical run touches the file only after its outcome is accepted, while the natural run writes
 * its inputs first and then each block that fits. Both return the result with its final outcome.
 */
#include "cool/counterflow_screens.hpp"

#include <string>

#include "cool/description_screens.hpp"
#include "cool/inlet_air_dialogue.hpp"
#include "cool/packing_lists.hpp"

namespace cool {

using console::blanks;
using console::exponent;
using console::fixed;
using console::Layout;
using console::new_line;
using console::RecordSink;

namespace {

namespace texts {

// The entries carry their own indentation and are printed as they stand, one per line. The loop in
// show_input_overview follows the length of the array, so lines can be added here alone.
constexpr std::string_view input_overview[] = {
    "      * Dimensions of packing  ",
    "      * Flow-rate of air   ; m°G (Mechanical draft towers only)",
    "      * Flow-rate of water ; m°L  ",
    "      * Inlet temperature of water  ; TL,in   ",
    "      * Outlet temperature of water ; TL,out  ",
    "      * Barometric pressure ( millibars ); P ",
    "      * Inlet temperature and humidity of air ; ",
    "               ┌ Calculate the humidity of inlet air ",
    "               │      ∙ from wet & dry bulb temperature",
    "               │      ∙ from dew-point temperature",
    "               │      ∙ from relative humidity",
    "               └      ∙ from mass fraction (m1,in)",
};

constexpr std::string_view input_heading = "    <Input> ";
// Its corner closes the bracket that the first input line of write_design_lines opens, so further
// bracketed inputs belong before this heading.
constexpr std::string_view inlet_air_heading = "      └  Inlet air temperature and humidity ";

constexpr std::string_view warning_heading = "   ** Warning ** ";
constexpr std::string_view error_heading = "      **  Error **      ";

// Errors of inputs that the designs cannot compute.
constexpr std::string_view flows_not_positive[] = {"The flow rates of air and water and the area",
                                                   "must be greater than zero."};
// Two entries are needed in each of these message pairs, because the show_error template reads
// elements 0 and 1; a third would never be shown.
constexpr std::string_view tower_not_positive[] = {"The dimensions of the tower and the flow rate",
                                                   "of water must be greater than zero."};
constexpr std::string_view no_cooling[] = {"The outlet temperature of water TL,out must be",
                                           "below the inlet temperature TL,in ."};
constexpr std::string_view no_driving_force[] = {"The flow rate of air is too small for the",
                                                 "required cooling: the air saturates in the packing."};
// Serves two situations: a design that reports this outcome itself, and a computed result that is
// rejected because a number does not fit its field.
constexpr std::string_view no_property_state[] = {"No result can be calculated for these conditions.",
                                                  "Check your input !"};
constexpr std::string_view no_outlet_temperature[] = {"No outlet temperature of water between TL,out and",
                                                      "TL,in balances the draft of this tower."};
constexpr std::string_view no_ratio[] = {"No ratio of water to air flow keeps the air below",
                                         "saturation in the packing for these conditions."};

}  // namespace texts

// Used for the screen and the file, so both get identical lines. Only the first record depends on
// the mode; temperatures, pressure, air and packing are common to both designs.
void write_design_lines(RecordSink& sink, const counterflow_case& c) {
    if (c.mode == design_mode::mechanical_draft) {
        // Values fill the fields in the order of the list: area, air flow, water flow. All three
        // fields have the same format, so a swapped pair would print under the wrong label without
        // any sign of it.
        sink.write(Layout{} << blanks(5) << "  ** Counterflow, mechanical draft ** " << new_line << new_line
                            << blanks(5) << "  ┌  Cross-sectional area of packing ; A [m²] = " << fixed(10, 3)
                            << new_line << blanks(5) << "  │  Flow-rate of air   ;   m°G [kg/s] = " << fixed(10, 3)
                            << new_line << blanks(5) << "  │  Flow-rate of water ;   m°L [kg/s] = " << fixed(10, 3),
                   {c.A_m2, c.mG_kg_s, c.mL_kg_s});
    } else {
        // Again the order of the values is the only link to the labels: height, diameter, air
        // inlet, spray height, then the water flow in its wider field.
        sink.write(Layout{} << blanks(5) << "  ** Counterflow, natural draft ** " << new_line << new_line
                            << blanks(5) << "  ┌  Height of cooling tower ;    H [m] = " << fixed(7, 3) << new_line
                            << blanks(5) << "  │  Base diameter           ;    D [m] = " << fixed(7, 3) << new_line
                            << blanks(5) << "  │  Height of air inlet     ;    b [m] = " << fixed(7, 3) << new_line
                            << blanks(5) << "  │  Height of spray effect  ;    Zp[m] = " << fixed(7, 3) << new_line
                            << blanks(5) << "  │  Flow-rate of water      ;   m°L [kg/s] = " << fixed(10, 3),
                   {c.H_m, c.D_m, c.b_m, c.Zp_m, c.mL_kg_s});
    }
    sink.write(Layout{} << blanks(5) << "  │  Inlet temperature of water  ; TL,in [°C]  = " << fixed(6, 2) << new_line
                        << blanks(5) << "  │  Outlet temperature of water ; TL,out [°C] = " << fixed(6, 2),
               {c.TL_in_C, c.TL_out_C});
    sink.write(Layout{} << blanks(5) << "  │  Barometric pressure  [millibars] ; P = " << fixed(7, 2), {c.P_mbar});
    sink.write_free(texts::inlet_air_heading);
    write_humidity_summary(sink, c.air);
    write_packing_line(sink, c.packing);
}

// Writes the heading and one or two indented lines. An empty second line is left out altogether,
// so a one-line warning is not followed by a record of blanks.
void show_warning(RecordSink& screen, std::string_view first_line, std::string_view second_line = {}) {
    empty_lines(screen, 1);
    screen.write_free(texts::warning_heading);
    screen.write(Layout{} << blanks(10) << first_line);
    if (!second_line.empty()) screen.write(Layout{} << blanks(10) << second_line);
}

template <class Lines>
void show_error(RecordSink& screen, const Lines& lines) {
    // The call is qualified because ordinary lookup would stop at this two-argument template in
    // the unnamed namespace and not reach the three-argument function.
    cool::show_error(screen, lines[0], lines[1]);
}

// Outlet air hotter than the inlet water: the limit is the inlet water temperature.
void show_outlet_air_too_hot(RecordSink& screen, float TL_in_C, float TG_out_C) {
    empty_lines(screen, 6, "  ");
    screen.write_free(texts::error_heading);
    // The limit goes out first, in a record of its own, and the refused value in the next. With
    // inlet water at 40 and outlet air computed at 43.5, the user reads 40.00 as the maximum and
    // 43.50 as the calculated value.
    screen.write(Layout{} << new_line << new_line << new_line << blanks(10)
                          << "From your input the maximum possible value of" << " TG,out " << new_line
                          << blanks(10) << "is " << fixed(6, 2) << " °C ." << new_line,
                 {TL_in_C});
    // The first line end closes the text and the other four leave empty lines; with the end of the
    // record itself, five empty lines follow.
    screen.write(Layout{} << blanks(15) << "( Calculated value of TG,out = " << fixed(6, 2) << " °C )" << new_line
                          << new_line << new_line << new_line << new_line,
                 {TG_out_C});
}

// Water cooled below the wet bulb of the inlet air: the wet bulb is the limit.
void show_below_wet_bulb(RecordSink& screen, float wet_bulb_C, float TL_out_C) {
    empty_lines(screen, 6, "  ");
    screen.write_free(texts::error_heading);
    // The wet bulb is a computed result, the outlet temperature an input. For a wet bulb of 21.5
    // and a request of 20, the first record shows 21.50 and the second 20.00.
    screen.write(Layout{} << new_line << new_line << new_line << blanks(10)
                          << "No tower cools the water below the wet-bulb temperature" << new_line << blanks(10)
                          << "of the inlet air, " << fixed(6, 2) << " °C ." << new_line,
                 {wet_bulb_C});
    screen.write(Layout{} << blanks(15) << "( Your input value was TL,out = " << fixed(6, 2) << " °C )" << new_line
                          << new_line << new_line << new_line << new_line,
                 {TL_out_C});
}

// Builds its heading and leading lines into the first record instead of calling empty_lines and
// using the common error heading, so a change to that heading does not reach this message.
void show_minimum_TL_out(RecordSink& screen, float TLt_C, float TL_out_C) {
    screen.write(Layout{} << new_line << new_line << new_line << new_line << new_line << new_line
                          << "     ** Error **  " << new_line << new_line << new_line << new_line << blanks(10)
                          << "From your input the minimum possible value of TL,out " << new_line << blanks(10)
                          << "is " << fixed(6, 2) << " °C ." << new_line,
                 {TLt_C});
    // Seven empty lines follow the record.
    screen.write(Layout{} << blanks(15) << "( Your input value was TL,out = " << fixed(6, 2) << " °C )" << new_line
                          << new_line << new_line << new_line << new_line << new_line << new_line,
                 {TL_out_C});
}

}  // namespace

void show_input_overview(RecordSink& screen) {
    Layout layout;
    // The whole overview is collected in one layout and written as a single record. Five line ends
    // put five empty lines above the title, and the two after it leave one empty line below.
    layout << new_line << new_line << new_line << new_line << new_line << "    < Input >" << new_line << new_line;
    for (const std::string_view line : texts::input_overview) layout << line << new_line;
    // With the line end of the last entry, five empty lines.
    layout << new_line << new_line << new_line << new_line;
    screen.write(layout);
}

// Only the lines before the heading differ from the file version: six filled with blanks here, one
// empty line there.
void show_input_summary(RecordSink& screen, const counterflow_case& c) {
    empty_lines(screen, 6, "       ");
    screen.write_free(texts::input_heading);
    empty_lines(screen, 1);
    write_design_lines(screen, c);
}

void write_input_summary(RecordSink& file, const counterflow_case& c) {
    empty_lines(file, 1);
    file.write_free(texts::input_heading);
    empty_lines(file, 1);
    write_design_lines(file, c);
}

// The record mixes types: an integer field for the number and a text field of 50 for the name,
// filled in that order.
void write_packing_line(RecordSink& sink, const packing_coefficients& packing) {
    sink.write(Layout{} << blanks(5) << "  *  Packing ( [" << console::integer(2) << "] " << console::text(50),
               {packing.number, packing_name(packing)});
}

namespace {

// The heading of every result block, before its first line.
void write_results_heading(RecordSink& sink) {
    sink.write(Layout{} << new_line << new_line << new_line << " RESULTS" << new_line << " =======");
}

// The field travels with the value in the result line, so each record has exactly one value to
// fill. The same field is used by every_value_fits, which makes that check valid for what is
// printed here.
void write_result_line(RecordSink& sink, const result_line& line) {
    sink.write(Layout{} << line.label << line.field << line.unit, {line.value});
}

// Mechanical draft: NTU … m1,out, then R.H,out for outlet air that is not
// saturated.
std::array<result_line, 7> mechanical_lines(const mechanical_result& r) {
    // All seven lines are filled whether or not the air is saturated. The callers decide if the
    // last one is used, so its value may be present without being meant for output.
    return {{
        {"           Number of transfer units, NTU     : ", fixed(10, 5), r.NTU, ""},
        {"           Height of packing, H              : ", fixed(10, 3), r.H_m, " [m]"},
        {"           Pressure drop through packing     : ", exponent(10, 4), r.dP_packing_Pa, " [Pa]"},
        {"           Fan exit and miscellaneous losses : ", exponent(10, 4), r.dP_fan_Pa, " [Pa]"},
        {"           Air temperature at outlet, TG,out : ", fixed(10, 2), r.TG_out_C, " [°C]"},
        {"           m1,out                            : ", fixed(10, 6), r.m1_out, ""},
        {"           R.H,out                           : ", fixed(10, 2), r.RH_out_pct, " [%]"},
    }};
}
// Serves both as the index of the humidity line and as the number of lines before it: first(6)
// takes entries 0 to 5, and entry 6 is the humidity. A line inserted ahead of it means raising
// this constant and the array size together.
constexpr std::size_t outlet_relative_humidity_line = 6;

// The water flow is an input of the case and is passed in separately; the other twelve values come
// from the evaluation.
std::array<result_line, 13> natural_lines(const natural_evaluation& e, float mL_kg_s) {
    return {{
        {"           Number of transfer units, NTU        : ", fixed(10, 5), e.NTU, ""},
        {"           Height of packing, H                  : ", fixed(10, 3), e.Hp_m, " [m]"},
        {"           ( m°L / m°G )                         : ", fixed(10, 6), e.R, ""},
        {"           Pressure drop through packing         : ", exponent(10, 4), e.dP_packing_Pa, " [Pa]"},
        {"           Pressure drop through tower           : ", exponent(10, 4), e.dP_tower_Pa, " [Pa]"},
        {"           Pressure drop through spray           : ", exponent(10, 4), e.dP_spray_Pa, " [Pa]"},
        {"           Pressure drop through mist eliminator : ", exponent(10, 4), e.dP_mist_Pa, " [Pa]"},
        {"           Pressure drop through supports, pipes : ", exponent(10, 4), e.dP_supports_Pa, " [Pa]"},
        {"           Bouyancy pressure differential        : ", exponent(10, 4), e.dP_buoyancy_Pa, " [Pa]"},
        {"           Water flow rate, m°L                  : ", exponent(10, 4), mL_kg_s, " [kg/s] "},
        {"           Air flow rate  , m°G                  : ", exponent(10, 4), e.mG_kg_s, " [kg/s] "},
        {"           Air temperature at outlet, TG,out     : ", fixed(10, 2), e.TG_out_C, " [°C]"},
        {"           m1,out                                : ", fixed(10, 6), e.m1_out, ""},
    }};
}

}  // namespace

// Formats each value in its own field and looks for an asterisk, the sign that the number did not
// fit. For example, 12345.678 with six decimals needs twelve characters and cannot go into
// fixed(10, 6). Labels and units are not examined. The first misfit ends the search, and an empty
// span counts as fitting.
bool every_value_fits(std::span<const result_line> lines) {
    for (const result_line& line : lines)
        if (console::Value(line.value).format(line.field).find('*') != std::string::npos) return false;
    return true;
}

bool mechanical_results_fit(const mechanical_result& r) {
    const auto lines = mechanical_lines(r);
    // The humidity is checked only when it will be printed: seven lines for unsaturated air, six
    // otherwise. A value that nobody sees therefore cannot reject a good design.
    return every_value_fits(std::span(lines).first(r.unsaturated ? lines.size() : outlet_relative_humidity_line));
}

// The array is a temporary, but it lives until the call has returned, so the span that views it
// stays valid throughout the check.
bool natural_results_fit(const natural_evaluation& e, float mL_kg_s) { return every_value_fits(natural_lines(e, mL_kg_s)); }

void write_spaced_results(RecordSink& sink, std::span<const result_line> lines) {
    write_results_heading(sink);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The empty record goes between lines, not before the first or after the last: six lines
        // give eleven records below the heading.
        if (i > 0) sink.write_record("");
        write_result_line(sink, lines[i]);
    }
}

void write_mechanical_results(RecordSink& sink, const mechanical_result& r) {
    // The array needs a name here because the span only points into it and is read while the lines
    // are written.
    const auto lines = mechanical_lines(r);
    write_spaced_results(sink, std::span(lines).first(outlet_relative_humidity_line));
}

// Begins with an empty record to carry on the spacing of write_spaced_results. It is therefore
// meant to follow write_mechanical_results directly on the same sink.
void write_outlet_relative_humidity(RecordSink& sink, const mechanical_result& r) {
    sink.write_record("");
    write_result_line(sink, mechanical_lines(r)[outlet_relative_humidity_line]);
}

// Writes its thirteen lines without empty records between them, unlike the mechanical results, and
// closes the block itself, since several blocks may follow one another in a run.
void write_natural_results(RecordSink& sink, const natural_evaluation& e, float mL_kg_s) {
    write_results_heading(sink);
    for (const result_line& line : natural_lines(e, mL_kg_s)) write_result_line(sink, line);
    // The first line end closes the rule; the other two and the end of the record leave three
    // empty lines before whatever comes next.
    sink.write(Layout{} << std::string(73, '_') << new_line << new_line << new_line);
}

void show_and_write_mechanical_results(RecordSink& screen, RecordSink& file, const mechanical_result& r) {
    write_mechanical_results(screen, r);
    write_mechanical_results(file, r);
}

// The seven lines of blanks separate blocks on the screen only; the file receives the bare block.
// The water flow is handed on to both so that they show the same number.
void show_and_write_natural_results(RecordSink& screen, RecordSink& file, const natural_evaluation& e,
                                    float mL_kg_s) {
    empty_lines(screen, 7, "   ");
    write_natural_results(screen, e, mL_kg_s);
    write_natural_results(file, e, mL_kg_s);
}

void write_closing_line(RecordSink& file) { file.write_free("  " + std::string(69, '_')); }

// Both lines are always written, so an empty second line would still take up a line, unlike in
// show_warning. The message goes to the screen alone, and callers have to change the outcome
// themselves.
void show_error(RecordSink& screen, std::string_view first_line, std::string_view second_line) {
    empty_lines(screen, 6, "  ");
    screen.write_free(texts::error_heading);
    screen.write(Layout{} << new_line << new_line << new_line << blanks(10) << first_line << new_line << blanks(10)
                          << second_line << new_line << new_line << new_line << new_line << new_line);
}

// Gives code outside this unit access to the message, whose text is local to the unnamed
// namespace. The two arguments select the template, which passes on both lines.
void show_no_result_error(RecordSink& screen) { show_error(screen, texts::no_property_state); }

// Nothing goes to the file until the outcome is known to be ok, so a refused design leaves no
// trace there. The caller learns the reason from the outcome of the returned result.
mechanical_result run_mechanical_draft(RecordSink& screen, RecordSink& file, const counterflow_case& c) {
    mechanical_result r = mechanical_draft_design(c);
    // A result that its fields cannot show is no design either.
    if (r.ok() && !mechanical_results_fit(r)) r.outcome = mechanical_outcome::no_property_state;
    empty_lines(screen, 1, "   ");
    // The check above has to come before this switch, so that a result with an unprintable number
    // is reported as an error. It tests r.ok() first and so never replaces a more specific error.
    switch (r.outcome) {
        case mechanical_outcome::ok: break;
        case mechanical_outcome::outlet_air_too_hot: show_outlet_air_too_hot(screen, c.TL_in_C, r.TG_out_C); return r;
        case mechanical_outcome::non_positive_input: show_error(screen, texts::flows_not_positive); return r;
        case mechanical_outcome::no_cooling: show_error(screen, texts::no_cooling); return r;
        case mechanical_outcome::below_wet_bulb: show_below_wet_bulb(screen, r.wet_bulb_C, c.TL_out_C); return r;
        case mechanical_outcome::no_driving_force: show_error(screen, texts::no_driving_force); return r;
        case mechanical_outcome::no_property_state: show_error(screen, texts::no_property_state); return r;
    }

    write_input_summary(file, c);
    empty_lines(screen, 4);
    show_and_write_mechanical_results(screen, file, r);
    // The humidity line must be written before the closing line of the file. The warning stays on
    // the screen, and the early return skips the spacing used for saturated air.
    if (r.unsaturated) {
        write_outlet_relative_humidity(screen, r);
        write_outlet_relative_humidity(file, r);
        show_warning(screen, "* The outlet air is not saturated for these conditions.");
        empty_lines(screen, 2, "   ");
        write_closing_line(file);
        return r;
    }
    write_closing_line(file);
    empty_lines(file, 3);
    empty_lines(screen, 2);
    // A drop of 0 or -3 brings the warning, one of 0.5 does not. The outcome is left as ok,
    // because the results have already been written to both sinks.
    if (r.dP_packing_Pa <= 0.0f) {
        show_warning(screen, "* Out of range for your pressure drop. ", "             Check your input !");
        empty_lines(screen, 1, "   ");
    } else {
        empty_lines(screen, 4);
    }
    return r;
}

// Writes the inputs before computing, so they stand in the file even if no block follows. Errors,
// in contrast, are shown on the screen only.
natural_result run_natural_draft(RecordSink& screen, RecordSink& file, const counterflow_case& c) {
    write_input_summary(file, c);
    natural_result r = natural_draft_design(c);
    // The last block is the solution when the outcome is solved. With three blocks, a misfit at
    // index 2 turns solved into no_property_state, while one at index 0 or 1 only leaves that
    // block out. An error outcome is kept as it is.
    for (int i = 0; i < r.printed_count; ++i) {
        const natural_evaluation& e = r.printed[static_cast<std::size_t>(i)];
        // A block that its fields cannot show is no design: it is left out,
        // and when it is the solution the run has none.
        if (natural_results_fit(e, c.mL_kg_s))
            show_and_write_natural_results(screen, file, e, c.mL_kg_s);
        else if (i == r.printed_count - 1 && r.outcome == natural_outcome::solved)
            r.outcome = natural_outcome::no_property_state;
    }
    // Reads the outcome only after the loop, which may have withdrawn the solution. Blocks that
    // did fit remain written even when an error message follows them.
    switch (r.outcome) {
        case natural_outcome::solved:
            // The run stays solved in spite of the warning, so a caller that looks at the outcome
            // alone does not see this condition; outlet_colder_than_inlet tells it.
            if (r.outlet_colder_than_inlet) {
                show_warning(screen, "* The outlet air is not saturated for these conditions. ",
                             "  : Calculation invalid. Check your input !");
                empty_lines(screen, 1);
            } else {
                empty_lines(screen, 2);
            }
            break;
        case natural_outcome::minimum_TL_out: show_minimum_TL_out(screen, r.TLt_C, c.TL_out_C); break;
        case natural_outcome::no_outlet_temperature: show_error(screen, texts::no_outlet_temperature); break;
        case natural_outcome::no_ratio: show_error(screen, texts::no_ratio); break;
        case natural_outcome::non_positive_input: show_error(screen, texts::tower_not_positive); break;
        case natural_outcome::no_cooling: show_error(screen, texts::no_cooling); break;
        case natural_outcome::no_property_state: show_error(screen, texts::no_property_state); break;
    }
    return r;
}

}  // namespace cool
