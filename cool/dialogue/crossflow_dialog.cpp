#include "cool/crossflow_dialog.hpp"

#include <string_view>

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
        if (line.empty())
            console.write_record("");
        else
            console.write(Layout{} << blanks(10) << line);
    }
    console.pause(press_enter_to_continue);
}

// ---------------------------------------------------------------------------
// The first entry of all inputs.

// The whole first entry: packing dimensions, flows, water temperature,
// pressure, then the inlet air at that pressure.
void ask_all_inputs(console::Console& console, crossflow_inputs& in) {
    show_input_overview(console);
    in.H_m = ask_real(console, "      Height of packing H [m] = ");
    in.W_m = ask_real(console, "      Width of packing  W [m] = ");
    in.X_m = ask_real(console, "      Depth of packing  X [m] = ");
    in.mG_kg_s = ask_real(console, "      Flow-rate of air    m°G [kg/s] = ");
    in.mL_kg_s = ask_real(console, "      Flow-rate of water  m°L [kg/s] = ");
    in.TL_in_C = ask_real(console, "      Inlet temperature of water  TL,in  [°C] = ");
    in.P_mbar = ask_pressure(console, "      Barometric pressure  P[millibars] = ");
    console.write_free(seven_blanks);
    inlet_air_dialogue(console, inlet_air_wording::cross_flow, in.air, in.P_mbar);
}

// ---------------------------------------------------------------------------
// The input summary: the same records on the screen and in "COOL.OUT".

void write_input_records(console::RecordSink& sink, const crossflow_inputs& in) {
    sink.write(Layout{} << blanks(5) << "  ** Cross-flow, mechanical draft ** " << new_line << new_line
                        << blanks(5) << "  ┌  Height of packing; H [m] = " << fixed(10, 3) << new_line
                        << blanks(5) << "  │  Width of packing ; W [m] = " << fixed(10, 3) << new_line
                        << blanks(5) << "  │  Depth of packing ; X [m] = " << fixed(10, 3) << new_line
                        << blanks(5) << "  │  Flow-rate of air   ;  m°G [kg/s] = " << fixed(10, 3) << new_line
                        << blanks(5) << "  │  Flow-rate of water ;  m°L [kg/s] = " << fixed(10, 3) << new_line
                        << blanks(5) << "  │  Inlet temperature of water  ; TL,in [°C]  = " << fixed(6, 2)
                        << new_line << blanks(5) << "  │  Barometric pressure  [millibars] ; P = " << fixed(7, 2),
               {in.H_m, in.W_m, in.X_m, in.mG_kg_s, in.mL_kg_s, in.TL_in_C, in.P_mbar});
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

bool ask_change_input(console::Console& console) {
    empty_lines(console, 2, two_blanks);
    console.prompt("            Do you want to change input ? (Y/N) ");
    const char answer = console.read_char();
    return answer == 'Y' || answer == 'y';
}

// ---------------------------------------------------------------------------
// A run: the rating, its results on the screen and in "COOL.OUT".

std::array<result_line, 6> result_lines(const crossflow_result& r) {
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
    if (outcome == crossflow_outcome::non_positive_input)
        show_error(console, "The dimensions of the packing and the flow rates",
                   "of air and water must be greater than zero.");
    else
        show_no_result_error(console);
}

void show_pressure_drop_warning(console::Console& console) {
    console.write_free(two_blanks);
    console.write_free("   ** Warning ** ");
    console.write(Layout{} << blanks(10) << "* Out of range for your pressure drop. ");
    console.write(Layout{} << blanks(10) << "             Check your input !");
    console.write_free(three_blanks);
}

void run(console::Console& console, console::RecordFile& cool_out, const crossflow_inputs& in) {
    console.write_free(seven_blanks);
    console.write_free("                            < Please wait..... >");
    report_crossflow_run(console, cool_out, in, crossflow_rating(rating_case(in)));
}

// ---------------------------------------------------------------------------
// After a run.

enum class after_run { modify, retry, back };

after_run ask_modify_retry_back(console::Console& console) {
    for (;;) {
        console.write_free("    \"M\"odify above data, \"R\"etry, or \"B\"ack to the men ? ");
        console.write_free(two_blanks);
        console.prompt("             Choose one of these ( M, R, B ). ");
        switch (console.read_char()) {
            case 'M':
            case 'm': return after_run::modify;
            case 'R':
            case 'r': return after_run::retry;
            case 'B':
            case 'b': return after_run::back;
            default:
                console.write_free(two_blanks);
                console.write_free("                  Enter \"M\", \"R\", or \"B\" only !! ");
        }
    }
}

// ---------------------------------------------------------------------------
// The change menu: the current inputs, numbered; an item changes its values
// and the menu comes again, until item 0 runs the rating.

void show_change_menu(console::Console& console, const crossflow_inputs& in) {
    empty_lines(console, 5, two_blanks);
    console.write_free("     0.  Run       ");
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

// The item number, read without a status check.  A number beyond the range
// of an int is no item of the menu.
int read_change_item(console::Console& console) {
    console.prompt(" Which one do you want to change ? (# 0,1,2,...) ");
    return entry_number(console.read_number_unchecked(NumberKind::integer));
}

// Returns when item 0 is chosen: the inputs are to be run.
void change_menu(console::Console& console, crossflow_inputs& in) {
    for (;;) {
        show_change_menu(console, in);
        const int item = read_change_item(console);
        if (item == 7) {
            choose_splash_packing(console, in.packing);
            continue;
        }
        console.write_free(seven_blanks);
        switch (item) {
            case 0: return;
            case 1:
                in.H_m = read_real_unchecked(console, "      Height of packing H [m] = ");
                in.W_m = read_real_unchecked(console, "      Width of packing W [m]  = ");
                in.X_m = read_real_unchecked(console, "      Depth of packing X [m]  = ");
                break;
            case 2: in.mG_kg_s = read_real_unchecked(console, "      Flow-rate of air m°G [kg/s] = "); break;
            case 3: in.mL_kg_s = read_real_unchecked(console, "      Flow-rate of water m°L [kg/s] = "); break;
            case 4: in.TL_in_C = read_real_unchecked(console, "      Inlet temperature of water TL,in [°C] = "); break;
            case 5: change_pressure(console, "      Barometric pressure  P[millibars] = ", in.air, in.P_mbar); break;
            case 6: inlet_air_dialogue(console, inlet_air_wording::cross_flow, in.air, in.P_mbar); break;
            default: break;  // no such item: the menu again
        }
    }
}

}  // namespace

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
    cool_out.flush();

    console.write_free(two_blanks);
    console.write_free(three_blanks);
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
    crossflow_inputs inputs;
    enum class step { enter_all, change, run } next = step::enter_all;
    for (;;) {
        switch (next) {
            case step::enter_all:
                console.write_free(seven_blanks);
                show_crossflow_diagram(console);
                choose_splash_packing(console, inputs.packing);
                ask_all_inputs(console, inputs);
                show_input_summary(console, inputs);
                next = ask_change_input(console) ? step::change : step::run;
                break;
            case step::change:
                change_menu(console, inputs);
                next = step::run;
                break;
            case step::run:
                run(console, cool_out, inputs);
                switch (ask_modify_retry_back(console)) {
                    case after_run::modify: next = step::change; break;
                    case after_run::retry: next = step::enter_all; break;
                    case after_run::back: return;
                }
                break;
        }
    }
}

}  // namespace cool
