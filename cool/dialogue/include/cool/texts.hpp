// Every text that cool shows or writes: its menus, questions, screens, result
// blocks and messages, as literal texts and as the layouts of records with
// fields (the fields of each listed in a trailing comment).  A free-form
// record begins with a blank that is its line control and is not displayed;
// a record of blanks only shows as an empty line.
//
// What belongs to one quantity, one humidity method or one packing is kept
// with it in the model's tables, which a batch or a script reads as well:
// the summary line and first question of each input (input_fields.hpp), the
// line of each result (result_fields.hpp), the menu entry, questions and
// block of each humidity method (humidity_methods.cpp), and the name and
// description of each packing (packings.hpp).  Here are the texts around
// them.
//
// The texts are the program's own, character for character, and users and
// the records of "COOL.OUT" rely on them.  Some look like slips and are kept
// on purpose, not to be corrected: "Bouyancy" in the natural-draft result
// block, "men ?" in the cross-flow branch's question after a run, "(C°)" in
// the temperature questions of the inlet air, the grave accent of "Merkel`s"
// in the description pages, and the differing blanks and capitals between the
// wordings of the branches.
#pragma once

#include <array>
#include <string_view>

#include "console/layout.hpp"
#include "cool/humidity_methods.hpp"
#include "cool/input_fields.hpp"
#include "cool/tower_messages.hpp"

namespace cool::texts {

using console::record_layout;

inline constexpr const char* output_file = "COOL.OUT";

// Blank records of two, three and seven blanks scroll the screens.
inline constexpr std::string_view two_blanks = "  ";
inline constexpr std::string_view three_blanks = "   ";
inline constexpr std::string_view seven_blanks = "       ";

// ---------------------------------------------------------------------------
// The menus and the end of the program.

inline constexpr std::string_view menu_title = "  MENU  ";
inline constexpr std::string_view menu_rule = " ──────";
inline constexpr std::array<std::string_view, 3> main_menu_entries{"1. Counterflow Cooling Tower",
                                                                   "2. Cross-Flow Cooling Tower", "3. Exit "};
inline constexpr std::array<std::string_view, 3> counterflow_menu_entries{
    "1. Mechanical Draft Tower", "2. Natural Draft Tower", "3. Exit to Main Menu"};
inline constexpr std::string_view menu_prompt = "                 Choose one of these (1/2/3). ";
inline constexpr std::string_view results_in_file = "       Your results are in the output file \"COOL.OUT\".";

// ---------------------------------------------------------------------------
// The description pages and the drawings, one free-form record per line
// (the cross-flow drawing: each line after ten blanks).

inline constexpr std::string_view press_enter_to_continue = "               << Press \" ENTER \" to continue >> ";
// The pauses of the two counterflow drawings; each has its own wording and quoting.
inline constexpr std::string_view mechanical_draft_pause = "                   < Press `Enter` to continue. >";
inline constexpr std::string_view natural_draft_pause = "                 < Press \" Enter \" to continue. >";

// Merkel's integral for the number of transfer units of a counterflow tower.
inline constexpr std::string_view counterflow_description[] = {
    seven_blanks,
    seven_blanks,
    "                     COUNTERFLOW COOLING TOWER DESIGN",
    "                     ────────────────────────────────",
    "",
    "     This program calculates the required packing height for counter-flow ",
    " mechanical or natural draft cooling towers.  The required NTU is calculated ",
    " using Merkel`s method : ",
    "",
    "",
    "                   hL,out  ",
    "                 ⌠                        dhL ",
    "          Ntu =  │ ─────────────────────────────────────────────── ",
    "                 ⌡        hs - ( hG,in + (m°L/m°G)( hL - hL,out))",
    "                  hL,in",
    "",
    "          hs = hs ( hL ) ",
    "",
    "   For mechanical draft towers the packing cross-sectional area, water ",
    "   and air flow rates are input, and the program calculates the packing ",
    "   height and the pressure drop across the packing.  For natural draft  ",
    "   towers the air flow rate is not input, but is calculated by the",
    "   program from a buoyancy force - pressure drop balance.",
    "",
};

// The mechanical-draft tower: water sprayed over the packing from the top, air
// drawn in at the foot by the fan on top.  ↑ ► ◄ are the arrow glyphs of the
// console's character set.
inline constexpr std::string_view mechanical_draft_diagram[] = {
    "",
    "",
    "                    < Mechanical Draft Tower > ",
    "",
    "",
    "                               ↑▐█▌↑  air outlet    ",
    "                             ╓───┼───╖   (TG,out)  ",
    "                           ╔═╝ ~~°~~ ╚═╗            ",
    "              m°L    ─►────╫────────── ║            ",
    "         water inlet       ║ ^ ^ ^ ^ ^ ║            ",
    "              (TL,in)      ║ ▒ ▒ ▒ ▒ ▒ ║            ",
    "                           ║  ▓ ▓ ▓ ▓  ║            ",
    "                           ║ ▒ ▒ ▒ ▒ ▒ ║            ",
    "                           ║  ▓ ▓ ▓ ▓  ║            ",
    "                           / ▒ ▒ ▒ ▒ ▒ \\            ",
    "              m°G   ----►  /  : : : :  \\  ◄-----      ",
    "         air inlet  ----►  /  : : : :  \\  ◄-----      ",
    "            (TG,in)        ║│≈ ≈ ≈ ≈ ≈│║              ",
    "                           █└────┼────┘█              ",
    "                                 │                    ",
    "                                 └────────►  Water outlet",
    "                                               (TL,out)",
};

// The natural-draft tower: the shell of height H over the packing, the air
// inlet of height b, the spray (☼) at height Zp over the pool.
inline constexpr std::string_view natural_draft_diagram[] = {
    "",
    "",
    "",
    "                      < Natural Draft Tower > ",
    "",
    "        * Air outlet (TG,out)    ↑     ↑          ",
    "                             ▌             ▐           ↑",
    "                             ▐             ▌           │",
    "                              ▌           ▐            │",
    "                              ■           ■            │",
    "                              ■           ■            H ",
    "                              ▌           ▐            │",
    "                             ▐             ▌           │",
    "                             ▌   ↑     ↑   ▐           │",
    "                            ▐               ▌          │",
    "                            ▌               ▐          │",
    "                           ▐                 ▌         │",
    "                           ▌◄------ D ------¬▐         │",
    "        * Water inlet-►───▐──☼──☼──☼──☼──☼──☼ ▌        ↓ ",
    "           (TL,in)        ▌ ▒▓▒▓▒▓▒▓▒▓▒▓▒▓▒▓▒ ▐         ",
    "        * Air inlet ───►  /  : : : : : : : :  \\  ↑ b   ↑",
    "           (TG,in)  ───►  /  : : : : : : : :  \\  ↓    Zp(from Packing to Pool)",
    "                          █≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈█        ↓",
    "                         ▀▀▀▀▀▀▀▀▀▀▀│▀▀▀▀▀▀▀▀▀▀▀        ",
    "                                    └────► * Water outlet",
    "                                               (TL,out) ",
};

// Merkel's equations on the cross-flow field.
inline constexpr std::string_view crossflow_description[] = {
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

inline constexpr std::string_view crossflow_drawing_title = "                            < Cross-Flow Cooling Tower > ";
// The cross-flow tower: the water falls from the two hot-water basins through
// the packing on either side, the air enters from both sides and leaves
// through the fan in the middle.  An empty line is an empty record.
inline constexpr std::string_view crossflow_drawing[] = {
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

// ---------------------------------------------------------------------------
// The packing lists.

inline constexpr std::string_view packing_list_title = "   < * Choose one of the following packings >";
inline constexpr std::string_view packing_list_heading =
    " No.         Description of Packing            [Source,   Designation]";
inline constexpr std::string_view packing_list_rule =
    "──────────────────────────────────────────────────────────────────────────────";  // 78 characters
// "Which packing ? (Enter 1-N) : ", N the length of the list.
inline constexpr std::string_view which_packing = "                  Which packing ? (Enter 1-";
inline constexpr std::string_view which_packing_end = ") : ";
// An entry of a list: its number in three columns, then the description of
// the catalogue.  Entries longer than 80 characters wrap on the console as
// they are.
inline constexpr std::string_view after_entry_number = ".  ";

// The name on the packing line of the input summaries and change menus, in
// `text 50`: after a blank, and closed by the parenthesis that closes the
// line's "( [" — for the flat sheets after one more blank.
inline constexpr std::string_view before_packing_name = " ";
inline constexpr std::string_view after_packing_name = ")";
inline constexpr std::string_view after_flat_sheet_name = " )";

// ---------------------------------------------------------------------------
// The inlet air: the humidity menu, its questions in the wording of each
// branch, its refusals, and the labels of the humidity blocks.

// The humidity menu: its heading, then one entry of each method (its number
// and its choice after these texts), then an empty line.
inline constexpr std::string_view humidity_menu_heading[] = {
    "        Inlet temperature and humidity of air ",
    "",
    "                            MENU ",
};
inline constexpr std::string_view humidity_menu_entry = "          ";
inline constexpr std::string_view humidity_menu_choice = ". Calculate humidity ";

// The method question of each wording (the titles of the methods are their
// rows' in humidity_methods).
inline constexpr std::array<std::string_view, inlet_air_wordings> method_prompts{
    "       - Which one do you want ? (# 1,2,...) : ",
    "          - Which one do you want ? (# 1,2,...): ",
    "       - Which one do you want ? (# 1,2,...) : ",
};

// A barometric pressure refused or warned about (the limits: typed_input.hpp).
// Too large for its field: the largest pressure the field shows, then the
// likely slip.
extern const record_layout pressure_beyond_field;  // the largest pressure shown
inline constexpr std::string_view pressure_in_pascals = messages::pressure_in_pascals;
// Too low for any inlet air to be below the boiling point: the least
// pressure taken, then the likely slip.
extern const record_layout pressure_below_least;  // the least pressure taken
inline constexpr std::string_view pressure_in_bars = messages::pressure_in_bars;
// Outside the atmosphere at any site (500 to 1100 millibars, the limits
// `lowest_site_pressure_mbar` and `highest_site_pressure_mbar`): the pressure,
// then the range and the likely slip below or above it.
extern const record_layout pressure_outside_atmosphere;  // P
inline constexpr std::string_view pressure_below_atmosphere =
    "            (500 to 1100 millibars); was it typed in kilopascals or bars?";
inline constexpr std::string_view pressure_above_atmosphere =
    "            (500 to 1100 millibars); was a digit mistyped?";

// Inlet air that gives no state of moist air: the model's words.
inline constexpr std::string_view pressure_not_positive = messages::pressure_not_positive;
inline constexpr std::string_view temperature_at_boiling = messages::temperature_at_boiling;
inline constexpr std::string_view no_moist_air_state = messages::no_moist_air_state;
inline constexpr std::string_view wet_bulb_above_dry_bulb = messages::wet_bulb_above_dry_bulb;
inline constexpr std::string_view dew_point_above_dry_bulb = messages::dew_point_above_dry_bulb;
inline constexpr std::string_view relative_humidity_above_100 = messages::relative_humidity_above_100;
inline constexpr std::string_view mass_fraction_above_saturation = messages::mass_fraction_above_saturation;

// The humidity blocks show, after the method's title and entries (its row in
// humidity_methods), the values derived from them.  The summary and the
// change menu indent them in their own ways.
inline constexpr std::string_view relative_humidity_label = "* R.H.= ";  // then `fixed 6.2`
inline constexpr std::string_view relative_humidity_unit = "%";
inline constexpr std::string_view mass_fraction_label = "* m1,in = ";   // then `exponent 10.4`
inline constexpr std::string_view mole_fraction_label = "x1,in = ";     // after five blanks, then `exponent 10.4`

// ---------------------------------------------------------------------------
// The questions of the change menus that are not those of the first entry
// (those are their inputs' in input_fields.hpp).

inline constexpr std::string_view change_area_prompt = "      Cross-sectional area A [m²] = ";
inline constexpr std::string_view change_packing_width_prompt = "      Width of packing W [m]  = ";
inline constexpr std::string_view change_packing_depth_prompt = "      Depth of packing X [m]  = ";
inline constexpr std::string_view change_air_flow_prompt = "      Flow-rate of air m°G [kg/s] = ";
inline constexpr std::string_view change_water_flow_prompt = "      Flow-rate of water m°L [kg/s] = ";
inline constexpr std::string_view change_water_in_prompt = "      Inlet temperature of water TL,in [°C] = ";

// ---------------------------------------------------------------------------
// The wording of each branch's dialogue.  A blank is the text of a free-form
// record of blanks only.

struct branch_wording {
    std::string_view before_inlet_air;          // blank before the humidity menu
    std::string_view before_change_question;    // blank, written twice
    std::string_view change_question;           // "Do you want to change input ?"
    std::string_view change_pressure_prompt;    // change item 5
    std::string_view modify_retry_back;         // the question after a run
    std::string_view after_question;            // blank below it, and before the refusal
    std::string_view choose_modify_retry_back;  // its prompt
};

inline constexpr std::string_view mechanical_change_question = "            Do you want to change input ? (Y/N) ";
inline constexpr std::string_view modify_retry_back = "    \"M\"odify above data, \"R\"etry, or \"B\"ack to the menu ? ";
inline constexpr std::string_view choose_modify_retry_back = "             Choose one of these ( M, R, B ). ";
inline constexpr std::string_view only_modify_retry_back = "                  Enter \"M\", \"R\", or \"B\" only !! ";

using input_lines::pressure_prompt;

inline constexpr branch_wording mechanical_wording{
    "", "", mechanical_change_question, pressure_prompt, modify_retry_back, "", choose_modify_retry_back,
};
inline constexpr branch_wording natural_wording{
    "", "", "           Do you want to change input ?  (Y/N) ", pressure_prompt, modify_retry_back,
    "", "             Choose one of these ( M, R, B ).   ",
};
inline constexpr branch_wording crossflow_wording{
    seven_blanks, two_blanks, mechanical_change_question, pressure_prompt,
    "    \"M\"odify above data, \"R\"etry, or \"B\"ack to the men ? ", two_blanks, choose_modify_retry_back,
};

inline constexpr std::string_view please_wait = "                            < Please wait..... >";

// ---------------------------------------------------------------------------
// The input overview and the input summaries (the same records on the screen
// and in "COOL.OUT").

inline constexpr std::string_view input_overview_heading = "    < Input >";
inline constexpr std::string_view input_overview[] = {
    "      * Dimensions of packing  ",
    "      * Flow-rate of air   ; m°G (Mechanical draft towers only)",
    "      * Flow-rate of water ; m°L  ",
    "      * Inlet temperature of water  ; TL,in   ",
    "      * Outlet temperature of water ; TL,out  ",
    "      * Barometric pressure ( millibars ); P ",
    "      * Inlet temperature and humidity of air ; ",
    "               ┌ Calculate the humidity of inlet air ",
};
// Then the choice of each method after these, the last after its own.
inline constexpr std::string_view input_overview_method = "               │      ∙ ";
inline constexpr std::string_view input_overview_last_method = "               └      ∙ ";

// The summary: its heading, the design's title and an empty record, the
// lines of the design's inputs (input_fields.hpp, each after five blanks),
// the inlet air and the packing.
inline constexpr std::string_view input_heading = "    <Input> ";
inline constexpr std::string_view mechanical_summary_title = "  ** Counterflow, mechanical draft ** ";
inline constexpr std::string_view natural_summary_title = "  ** Counterflow, natural draft ** ";
inline constexpr std::string_view crossflow_summary_title = "  ** Cross-flow, mechanical draft ** ";
inline constexpr int summary_indent = 5;
inline constexpr std::string_view inlet_air_heading = "      └  Inlet air temperature and humidity ";
extern const record_layout packing_summary_line;  // number, name

// ---------------------------------------------------------------------------
// The change menus.

inline constexpr std::string_view run_entry = "     0.  Run       ";
inline constexpr std::string_view inlet_air_entry = "     6.  Inlet air temperature and humidity ";
inline constexpr std::string_view which_item = " Which one do you want to change ? (# 0,1,2,...) ";
extern const record_layout mechanical_change_flows;    // mG, mL
extern const record_layout natural_change_dimensions;  // H, D, b, Zp, mL
extern const record_layout change_water_temperatures;  // TL,in, TL,out
extern const record_layout crossflow_change_inputs;    // H, W, X, mG, mL, TL,in
extern const record_layout change_pressure;            // P
extern const record_layout change_packing;             // number, name
extern const record_layout change_area;                // A

// ---------------------------------------------------------------------------
// The result blocks: a heading, then one line per value.

inline constexpr std::string_view results_heading = " RESULTS";
inline constexpr std::string_view results_rule = " =======";

// Then the lines of the results (result_fields.hpp).

// The closing line of a mechanical-draft or cross-flow record in the file:
// two blanks and 69 underscores; a natural-draft block ends with 73
// underscores, the first of them its line control.
inline constexpr std::string_view closing_line =
    "  _____________________________________________________________________";
inline constexpr std::string_view natural_closing_rule =
    "_________________________________________________________________________";

// ---------------------------------------------------------------------------
// Warnings and errors (screen only).

inline constexpr std::string_view warning_heading = "   ** Warning ** ";
inline constexpr std::string_view error_heading = "      **  Error **      ";

// The warnings and errors themselves are worded in the model
// (tower_messages.hpp, namespace cool::messages), which the library calls and
// the batch give too.

// The errors that name a limit.
extern const record_layout maximum_TG_out;     // TL,in: the limit of the outlet air
extern const record_layout calculated_TG_out;  // TG,out; five empty lines follow
extern const record_layout below_wet_bulb;     // the inlet air's wet bulb
extern const record_layout input_TL_out;       // TL,out; five empty lines follow
extern const record_layout minimum_TL_out;     // TLt, after the heading of this error
extern const record_layout natural_input_TL_out;  // TL,out; seven empty lines follow

}  // namespace cool::texts
