/*
 * Asks for the inputs of a cross-flow cooling tower, has them rated and reports the result on the
 * screen and in the record file. crossflow_dialog hands a fresh set of inputs to run_branch, which
 * works from the screens, prompts and callbacks gathered in crossflow_branch. A run passes through
 * rating_case and crossflow_rating to report_crossflow_run. The writers of inputs and results take
 * a RecordSink, so the same code serves screen and file. A refused case has to be caught before
 * the first write to the file, because the file is meant to hold completed runs.
 */
#include "cool/crossflow_dialog.hpp"

#include <string_view>

#include "cool/branch.hpp"
#include "cool/counterflow_screens.hpp"
#include "cool/crossflow_rating.hpp"
#include "cool/description_screens.hpp"
#include "cool/inlet_air_dialogue.hpp"
#include "cool/packing_lists.hpp"
#include "cool/typed_input.hpp"

namespace cool {
namespace {

using console::blanks;
using console::exponent;
using console::fixed;
using console::integer;
using console::Layout;
using console::new_line;
using console::NumberKind;
using console::text;

// Free-form records of blanks only show as empty lines; the branch uses runs of
// two, three and seven blanks to scroll its screens.
constexpr std::string_view two_blanks = "  ";
constexpr std::string_view three_blanks = "   ";

// ---------------------------------------------------------------------------
// The description page and the drawing.

// Merkel's equations on the cross-flow field; the apostrophe of "Merkel's" is
// a grave accent.
constexpr std::string_view crossflow_description[] = {
    seven_blanks,
    seven_blanks,
    "                     CROSS-FLOW COOLING TOWER RATING",
    "                     ───────────────────────────────",
    "      This program calculates the outlet water and air temperatures, and ",
    "  pressure drop for mechanical draft cross-flow cooling towers.  The",
    "  equations solved are based on Merkel`s method :  ",
    "       ",
    "           dhG     gma ",
    "          ───── = ───── ( hs - hG )  ",
    "           dx       G    ",
    "       ",
    "           dhL       gma ",
    "          ───── = - ───── ( hs - hG ) ",
    "           dy         L    ",
    "       ",
    "           hs = hs ( hL )     ",
    "       ",
    "  The outlet water temperature is obtained from the average outlet",
    "  water enthalpy.",
    "           _         1  ⌠X             ",
    "           hL,out = ─── │  hL,out dx   ",
    "                     X 0⌡              ",
    "  Required inputs are the packing type and dimensions, depth X, width W, ",
    "  and height H, and air flow rates, and inlet thermodynamic states.",
    "       ",
};

// The cross-flow tower: the water falls from the two hot-water basins through
// the packing on either side, the air enters from both sides and leaves
// through the fan in the middle.  Each line is indented by ten blanks.
constexpr std::string_view crossflow_drawing[] = {
    "",
    "                          air out (TG,out) ",
    "",
    "                           ↑ ↑ ▐█▌ ↑ ↑",
    "                          ╔═════╪═════╗  ",
    "                          ║ ~~~~°~~~~ ║                    ",
    "                 ╔════════╝           ╚════════╗           ",
    "   water -->─────╫─*─*─*─*             *─*─*─*─║           ",
    "   inlet         \\ ▒ ▒ ▒ ▒ \\         / ▒ ▒ ▒ ▒ /           ",
    "   (TL,in)       \\  ▓ ▓ ▓  \\         /  ▓ ▓ ▓  /           ",
    "          --->   \\ ▒ ▒ ▒ ▒ \\         / ▒ ▒ ▒ ▒ /  <---     ",
    " air in   --->   \\  ▓ ▓ ▓  \\         /  ▓ ▓ ▓  /     air in",
    "(TG,in;m1,in)    \\ ▒ ▒ ▒ ▒ \\         / ▒ ▒ ▒ ▒ /  <---     ",
    "                 \\  ▓ ▓ ▓  \\         /  ▓ ▓ ▓  /     ",
    "                 \\ : : : : \\         / : : : : /     ",
    "                 ║│≈ ≈ ≈ ≈ ≈ ≈ ≈ ≈ ≈ ≈ ≈ ≈ ≈ ≈│║           ",
    "                 █└─────────────┼─────────────┘█           ",
    "                                │                    ",
    "                                └────────>  Water outlet",
    "                                                   (TL,out)",
    "",
    "",
};

void show_crossflow_diagram(console::Console& console) {
    console.write_free(" ");
    console.write_free("                            < Cross-Flow Cooling Tower > ");
    for (const std::string_view line : crossflow_drawing) {
        // An empty entry gets an empty record of its own; through the layout below it would become
        // a line of ten blanks.
        if (line.empty())
            console.write_record("");
        else
            console.write(Layout{} << blanks(10) << line);
    }
    console.pause(press_enter_to_continue);
}

// ---------------------------------------------------------------------------
// The input summary: the same records on the screen and in "COOL.OUT".

void write_input_records(console::RecordSink& sink, const crossflow_inputs& in) {
    // The seven values fill the seven number fields by position, from H_m to P_mbar, so a line
    // added to the layout needs its value at the same place in the list. The two line ends after
    // the title leave one empty line above the frame.
    sink.write(Layout{} << blanks(5) << "  ** Cross-flow, mechanical draft ** " << new_line << new_line
                        << blanks(5) << "  ┌  Height of packing; H [m] = " << fixed(10, 3) << new_line
                        << blanks(5) << "  │  Width of packing ; W [m] = " << fixed(10, 3) << new_line
                        << blanks(5) << "  │  Depth of packing ; X [m] = " << fixed(10, 3) << new_line
                        << blanks(5) << "  │  Flow-rate of air   ;  m°G [kg/s] = " << fixed(10, 3) << new_line
                        << blanks(5) << "  │  Flow-rate of water ;  m°L [kg/s] = " << fixed(10, 3) << new_line
                        << blanks(5) << "  │  Inlet temperature of water  ; TL,in [°C]  = " << fixed(6, 2)
                        << new_line << blanks(5) << "  │  Barometric pressure  [millibars] ; P = " << fixed(7, 2),
               {in.H_m, in.W_m, in.X_m, in.mG_kg_s, in.mL_kg_s, in.TL_in_C, in.P_mbar});
    // Closes the frame that the layout above opened at the height of the packing; a new framed
    // input therefore has to come before this record.
    sink.write_free("      └  Inlet air temperature and humidity ");
    write_humidity_summary(sink, in.air);
    write_packing_line(sink, in.packing);
}

void write_input_heading(console::RecordSink& sink) {
    sink.write_free("    <Input> ");
    sink.write_free(seven_blanks);
}

void show_input_summary(console::Console& console, const crossflow_inputs& in) {
    empty_lines(console, 6, seven_blanks);
    write_input_heading(console);
    write_input_records(console, in);
}

// ---------------------------------------------------------------------------
// A run: the rating, its results on the screen and in "COOL.OUT".

std::array<result_line, 6> result_lines(const crossflow_result& r) {
    // The one list of results with their formats: report_crossflow_run tests it with
    // every_value_fits and write_results prints it, so the test covers the same fields that are
    // printed. The outer pair of braces belongs to std::array; its size has to grow with the list.
    return {{
        {"           Number of transfer units, NTU     : ", fixed(10, 5), r.NTU, ""},
        {"           Pressure drop through packing     : ", exponent(10, 4), r.dP_packing_Pa, " [Pa]"},
        {"           Fan exit and miscellaneous losses : ", exponent(10, 4), r.dP_fan_Pa, " [Pa]"},
        {"           Water temperature at outlet, TL,avg : ", fixed(10, 2), r.TL_avg_C, " [°C]"},
        {"           Air temperature at outlet, TG,avg   : ", fixed(10, 2), r.TG_avg_C, " [°C]"},
        {"           m1,out                            : ", fixed(10, 6), r.m1_out, ""},
    }};
}

void write_results(console::RecordSink& sink, const crossflow_result& r) {
    write_spaced_results(sink, result_lines(r));
}

// A case the rating refuses: the screen says why; nothing goes to the file.
void show_refusal(console::Console& console, crossflow_outcome outcome) {
    // Only non-positive input has a text of its own here. A result that is ok but too wide for a
    // field arrives as no_property_state and so takes the general message.
    if (outcome == crossflow_outcome::non_positive_input)
        show_error(console, "The dimensions of the packing and the flow rates",
                   "of air and water must be greater than zero.");
    else
        show_no_result_error(console);
}

// The warning comes below results that stay valid as a record: by the time report_crossflow_run
// calls this, they are already shown, written to the file and flushed.
void show_pressure_drop_warning(console::Console& console) {
    console.write_free(two_blanks);
    console.write_free("   ** Warning ** ");
    console.write(Layout{} << blanks(10) << "* Out of range for your pressure drop. ");
    console.write(Layout{} << blanks(10) << "             Check your input !");
    console.write_free(three_blanks);
}

// The wait text has to be out before the calculation starts. The rating is computed in the
// argument list of the last statement, so both writes come before it, and report_crossflow_run
// receives a finished result.
void run(console::Console& console, console::RecordFile& cool_out, const crossflow_inputs& in) {
    console.write_free(seven_blanks);
    console.write_free("                            < Please wait..... >");
    report_crossflow_run(console, cool_out, in, crossflow_rating(rating_case(in)));
}

// ---------------------------------------------------------------------------
// The change menu: the current inputs, numbered; an item changes its values
// and the menu comes again, until item 0 runs the rating.

void show_change_menu(console::Console& console, const crossflow_inputs& in) {
    empty_lines(console, 5, two_blanks);
    console.write_free("     0.  Run       ");
    // Item 1 stands for three values and so has a frame of its own, closed at the depth. Six
    // values fill six fields by position; the pressure follows in a separate write with its own
    // list.
    console.write(Layout{} << "      1.  Dimensions of packing " << new_line << blanks(12)
                           << "  ┌  Height of packing ;    H [m] = " << fixed(7, 3) << new_line << blanks(12)
                           << "  │  Width of packing  ;    W [m] = " << fixed(7, 3) << new_line << blanks(12)
                           << "  └  Depth of packing  ;    X [m] = " << fixed(7, 3) << new_line
                           << "      2.  Flow-rate of air   ;  m°G [kg/s] = " << fixed(10, 3) << new_line
                           << "      3.  Flow-rate of water ;  m°L [kg/s] = " << fixed(10, 3) << new_line
                           << "      4.  Inlet temperature of water  ; TL,in [°C] = " << fixed(6, 2),
                  {in.H_m, in.W_m, in.X_m, in.mG_kg_s, in.mL_kg_s, in.TL_in_C});
    console.write(Layout{} << "      5.  Barometric pressure [ millibars ]; P = " << fixed(7, 2), {in.P_mbar});
    console.write_free("     6.  Inlet air temperature and humidity ");
    write_humidity_change_menu(console, in.air);
    console.write(Layout{} << "      7.  Packing ( [" << integer(2) << "] " << text(50),
                  {in.packing.number, packing_name(in.packing)});
    empty_lines(console, 3, seven_blanks);
}

// ---------------------------------------------------------------------------
// The branch: its entry and change items and its wording.

constexpr value_prompt<crossflow_inputs> entry[] = {
    {"      Height of packing H [m] = ", &crossflow_inputs::H_m},
    {"      Width of packing  W [m] = ", &crossflow_inputs::W_m},
    {"      Depth of packing  X [m] = ", &crossflow_inputs::X_m},
    {"      Flow-rate of air    m°G [kg/s] = ", &crossflow_inputs::mG_kg_s},
    {"      Flow-rate of water  m°L [kg/s] = ", &crossflow_inputs::mL_kg_s},
    {"      Inlet temperature of water  TL,in  [°C] = ", &crossflow_inputs::TL_in_C},
};

// These prompts mostly differ from those of the first entry in their blanks, but the member
// pointers are the same, so a changed value replaces the one entered first.
constexpr value_prompt<crossflow_inputs> change_dimensions[] = {
    {"      Height of packing H [m] = ", &crossflow_inputs::H_m},
    {"      Width of packing W [m]  = ", &crossflow_inputs::W_m},
    {"      Depth of packing X [m]  = ", &crossflow_inputs::X_m},
};
constexpr value_prompt<crossflow_inputs> change_air_flow[] = {
    {"      Flow-rate of air m°G [kg/s] = ", &crossflow_inputs::mG_kg_s}};
constexpr value_prompt<crossflow_inputs> change_water_flow[] = {
    {"      Flow-rate of water m°L [kg/s] = ", &crossflow_inputs::mL_kg_s}};
constexpr value_prompt<crossflow_inputs> change_water_in[] = {
    {"      Inlet temperature of water TL,in [°C] = ", &crossflow_inputs::TL_in_C}};

// Ties the menu numbers to the values asked again: item 1 asks three values, item 3 just mL_kg_s.
// The numbers have to agree with the text of show_change_menu; its items 0, 5, 6 and 7 belong to
// the common branch code. An entry refers to its prompts through a span and owns no copy, so the
// arrays must live as long as this table, which their namespace scope ensures.
constexpr change_item<crossflow_inputs> changes[] = {
    {1, change_dimensions}, {2, change_air_flow}, {3, change_water_flow}, {4, change_water_in},
};

// The texts are taken by position, so two of them exchanged would still compile and show up only
// as a wrong question on the screen. The pressure prompt stands in two places, first and fifth,
// and a new wording has to be put in both.
constexpr branch_texts crossflow_texts{
    "      Barometric pressure  P[millibars] = ",
    seven_blanks,
    two_blanks,
    "            Do you want to change input ? (Y/N) ",
    "      Barometric pressure  P[millibars] = ",
    "    \"M\"odify above data, \"R\"etry, or \"B\"ack to the men ? ",
    two_blanks,
    "             Choose one of these ( M, R, B ). ",
};

// The members are set by position. show_input_summary and show_change_menu have the same
// signature, so the compiler would accept them exchanged. The lambda captures nothing and can
// therefore become a plain function pointer. With nullptr there is no step on entry, and false
// puts the blank record after the test for the packing item.
const branch<crossflow_inputs> crossflow_branch{
    nullptr,
    [](console::Console& console) {
        console.write_free(seven_blanks);
        show_crossflow_diagram(console);
    },
    choose_splash_packing,
    entry,
    inlet_air_wording::cross_flow,
    show_input_summary,
    show_change_menu,
    false,
    changes,
    run,
    crossflow_texts,
};

}  // namespace

// Flattens the inputs into the case that is rated: the air state and C come out of their nested
// parts. An input added to the dialogue must be copied here too, or the summary would show it
// while the rating never receives it.
crossflow_case rating_case(const crossflow_inputs& in) {
    crossflow_case c;
    c.H_m = in.H_m;
    c.W_m = in.W_m;
    c.X_m = in.X_m;
    c.mG_kg_s = in.mG_kg_s;
    c.mL_kg_s = in.mL_kg_s;
    c.TL_in_C = in.TL_in_C;
    c.P_mbar = in.P_mbar;
    c.TG_in_C = in.air.TG_in_C;
    c.m1_in = in.air.m1_in;
    c.pv_in_mbar = in.air.pv_in_mbar;
    c.C = in.packing.C;
    return c;
}

void report_crossflow_run(console::Console& console, console::RecordFile& cool_out, const crossflow_inputs& in,
                          const crossflow_result& result) {
    // A result that its fields cannot show is no rating either.
    if (!result.ok() || !every_value_fits(result_lines(result))) {
        // An ok result gets here when a value does not fit its field. It carries no failure of its
        // own, so no_property_state stands in for one. Returning now leaves the file untouched.
        show_refusal(console, result.ok() ? crossflow_outcome::no_property_state : result.outcome);
        return;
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
    // Sends the record out at the end of this run, so that it does not wait in the buffer while
    // the user goes on with further cases.
    cool_out.flush();

    console.write_free(two_blanks);
    console.write_free(three_blanks);
    // The negated comparison also holds for NaN, which a test for zero or less would let through.
    // A drop of 0.0 brings the warning, a drop of 12.5 four blank lines.
    if (!(result.dP_packing_Pa > 0.0f))
        show_pressure_drop_warning(console);
    else
        empty_lines(console, 4, two_blanks);
}

void show_crossflow_description(console::Console& console) {
    write_free_lines(console, crossflow_description);
    console.pause(press_enter_to_continue);
}

void crossflow_dialog(console::Console& console, console::RecordFile& cool_out) {
    // The inputs last for one visit: they are dropped when run_branch returns, and the next call
    // starts with a new object.
    crossflow_inputs inputs;
    run_branch(console, cool_out, inputs, crossflow_branch);
}

}  // namespace cool
