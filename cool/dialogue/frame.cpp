#include "cool/frame.hpp"

#include <string>
#include <string_view>

#include "cool/counterflow_screens.hpp"
#include "cool/crossflow_dialog.hpp"
#include "cool/description_screens.hpp"
#include "cool/inlet_air_dialogue.hpp"
#include "cool/packing_lists.hpp"
#include "cool/typed_input.hpp"

namespace cool {

using console::blanks;
using console::fixed;
using console::Layout;
using console::new_line;
using console::NumberKind;

namespace {

namespace texts {

constexpr std::string_view output_file_name = "COOL.OUT";

constexpr std::string_view main_menu_entries[] = {"1. Counterflow Cooling Tower", "2. Cross-Flow Cooling Tower",
                                                  "3. Exit "};
constexpr std::string_view counterflow_menu_entries[] = {"1. Mechanical Draft Tower", "2. Natural Draft Tower",
                                                         "3. Exit to Main Menu"};
constexpr std::string_view menu_prompt = "                 Choose one of these (1/2/3). ";

// First entry of a mechanical-draft design.
constexpr std::string_view area_prompt = "      Cross-sectional area [m²] = ";
constexpr std::string_view air_flow_prompt = "      Flow-rate of air    m°G [kg/s] = ";
constexpr std::string_view water_flow_prompt = "      Flow-rate of water  m°L [kg/s] = ";
constexpr std::string_view water_in_prompt = "      Inlet temperature of water  TL,in  [°C] = ";
constexpr std::string_view water_out_prompt = "      Outlet temperature of water TL,out [°C] = ";
constexpr std::string_view mechanical_pressure_prompt = "      Barometric Pressure  P[millibars] = ";
// First entry of a natural-draft design.
constexpr std::string_view tower_height_prompt = "      Height of cooling tower H [m] = ";
constexpr std::string_view base_diameter_prompt = "      Base diameter           D [m] = ";
constexpr std::string_view air_inlet_prompt = "      Height of air inlet     b [m] = ";
constexpr std::string_view spray_height_prompt = "      Height of spray effect  Zp[m] = ";
constexpr std::string_view natural_water_flow_prompt = "      Flow-rate of water  m°L  [kg/s] = ";
// The pressure as the natural draft and both change menus ask it.
constexpr std::string_view pressure_prompt = "      Barometric pressure  P[millibars] = ";
constexpr std::string_view change_area_prompt = "      Cross-sectional area A [m²] = ";

constexpr std::string_view mechanical_change_question = "            Do you want to change input ? (Y/N) ";
constexpr std::string_view natural_change_question = "           Do you want to change input ?  (Y/N) ";

constexpr std::string_view run_entry = "     0.  Run       ";
constexpr std::string_view inlet_air_entry = "     6.  Inlet air temperature and humidity ";
constexpr std::string_view which_item = " Which one do you want to change ? (# 0,1,2,...) ";

constexpr std::string_view please_wait = "                            < Please wait..... >";

constexpr std::string_view modify_retry_back =
    "    \"M\"odify above data, \"R\"etry, or \"B\"ack to the menu ? ";
constexpr std::string_view mechanical_choose_mrb = "             Choose one of these ( M, R, B ). ";
constexpr std::string_view natural_choose_mrb = "             Choose one of these ( M, R, B ).   ";
constexpr std::string_view only_mrb = "                  Enter \"M\", \"R\", or \"B\" only !! ";

constexpr std::string_view results_in_file = "       Your results are in the output file \"COOL.OUT\".";

}  // namespace texts

// Items of the change menus.
enum change_item {
    run_item = 0,
    flow_or_dimensions_item = 1,  // air flow (mechanical) or the tower's dimensions (natural)
    water_flow_item = 2,
    water_in_item = 3,
    water_out_item = 4,
    pressure_item = 5,
    inlet_air_item = 6,
    packing_item = 7,
    area_item = 8,  // mechanical draft only
};

int show_menu(console::Console& console, const std::string_view (&entries)[3]) {
    Layout layout;
    for (int i = 0; i < 10; ++i) layout << new_line;
    layout << blanks(30) << "  MENU  " << new_line << blanks(30) << " ──────" << new_line << new_line;
    for (const std::string_view entry : entries) layout << blanks(20) << entry << new_line << new_line;
    // With the line end of the last entry, eight new lines in all.
    for (int i = 0; i < 6; ++i) layout << new_line;
    console.write(layout);
    return ask_entry_number(console, texts::menu_prompt, 1, 3);
}

inlet_air_wording wording_of(design_mode mode) {
    return mode == design_mode::mechanical_draft ? inlet_air_wording::mechanical_draft
                                                 : inlet_air_wording::natural_draft;
}

void write_change_menu(console::Console& console, const counterflow_case& c) {
    empty_lines(console, 5);
    console.write_free(texts::run_entry);
    if (c.mode == design_mode::mechanical_draft) {
        console.write(Layout{} << "      1.  Flow-rate of air   ;   m°G [kg/s] = " << fixed(10, 3) << new_line
                               << "      2.  Flow-rate of water ;   m°L [kg/s] = " << fixed(10, 3),
                      {c.mG_kg_s, c.mL_kg_s});
    } else {
        console.write(Layout{} << "      1.  Dimension of packing " << new_line << blanks(12)
                               << "  ┌  Height of cooling tower ;    H [m] = " << fixed(7, 3) << new_line << blanks(12)
                               << "  │  Base diameter           ;    D [m] = " << fixed(7, 3) << new_line << blanks(12)
                               << "  │  Height of air inlet     ;    b [m] = " << fixed(7, 3) << new_line << blanks(12)
                               << "  └  Height of spray effect  ;    Zp[m] = " << fixed(7, 3) << new_line
                               << "      2.  Flow-rate of water ;   m°L [kg/s] = " << fixed(10, 3),
                      {c.H_m, c.D_m, c.b_m, c.Zp_m, c.mL_kg_s});
    }
    console.write(Layout{} << blanks(5) << " 3.  Inlet temperature of water  ; TL,in [°C] = " << fixed(6, 2) << new_line
                           << blanks(5) << " 4.  Outlet temperature of water ; TL,out [°C] = " << fixed(6, 2),
                  {c.TL_in_C, c.TL_out_C});
    console.write(Layout{} << "      5.  Barometric pressure [ millibars ]; P = " << fixed(7, 2), {c.P_mbar});
    console.write_free(texts::inlet_air_entry);
    write_humidity_change_menu(console, c.air);
    console.write(Layout{} << "      7.  Packing ( [" << console::integer(2) << "] " << console::text(50),
                  {c.packing.number, packing_name(c.packing)});
    if (c.mode == design_mode::mechanical_draft)
        console.write(Layout{} << "      8.  Cross-sectional area [m²] ; A = " << fixed(7, 3), {c.A_m2});
    empty_lines(console, 3, seven_blanks);
}

// The change menu until item 0; item 7 goes through the packing list.
void change_menu_loop(console::Console& console, counterflow_case& c) {
    const bool mechanical = c.mode == design_mode::mechanical_draft;
    for (;;) {
        const int item = change_menu(console, c);
        // The natural draft leaves its empty line before the packing list too.
        if (!mechanical) console.write_free(seven_blanks);
        if (item == packing_item) {
            choose_film_packing(console, c.packing);
            continue;
        }
        if (mechanical) console.write_free(seven_blanks);
        switch (item) {
            case run_item: return;
            case flow_or_dimensions_item:
                if (mechanical) {
                    c.mG_kg_s = read_real_unchecked(console, texts::air_flow_prompt);
                } else {
                    c.H_m = read_real_unchecked(console, texts::tower_height_prompt);
                    c.D_m = read_real_unchecked(console, texts::base_diameter_prompt);
                    c.b_m = read_real_unchecked(console, texts::air_inlet_prompt);
                    c.Zp_m = read_real_unchecked(console, texts::spray_height_prompt);
                }
                break;
            case water_flow_item: c.mL_kg_s = read_real_unchecked(console, texts::water_flow_prompt); break;
            case water_in_item: c.TL_in_C = read_real_unchecked(console, texts::water_in_prompt); break;
            case water_out_item: c.TL_out_C = read_real_unchecked(console, texts::water_out_prompt); break;
            case pressure_item:
                // The same humidity entries at the new pressure; a pressure at
                // which they give no state of moist air is refused and the
                // earlier one kept.
                change_pressure(console, texts::pressure_prompt, c.air, c.P_mbar);
                break;
            case inlet_air_item: inlet_air_dialogue(console, wording_of(c.mode), c.air, c.P_mbar); break;
            case area_item:
                if (mechanical) c.A_m2 = read_real_unchecked(console, texts::change_area_prompt);
                break;
            default: break;  // no such item: the menu again
        }
    }
}

// After the first entry of a design: the summary, the question whether to
// change, the change menu if so, then the runs, each followed by "M"odify
// (the change menu and another run), "R"etry or "B"ack.  True for "R"etry.
bool confirm_and_run(console::Console& console, console::RecordFile& cool_out, counterflow_case& c) {
    show_input_summary(console, c);
    empty_lines(console, 2);
    if (ask_change_input(console, c.mode)) change_menu_loop(console, c);
    for (;;) {
        console.write_free(seven_blanks);
        if (c.mode == design_mode::mechanical_draft) {
            run_mechanical_draft(console, cool_out, c);
        } else {
            console.write_free();
            console.write_free(texts::please_wait);
            console.write_free();
            run_natural_draft(console, cool_out, c);
        }
        cool_out.flush();  // every completed run is kept
        const char answer = ask_modify_retry_back(console, c.mode);
        if (answer != 'M') return answer == 'R';
        change_menu_loop(console, c);
    }
}

}  // namespace

int main_menu(console::Console& console) { return show_menu(console, texts::main_menu_entries); }

int counterflow_menu(console::Console& console) { return show_menu(console, texts::counterflow_menu_entries); }

int change_menu(console::Console& console, const counterflow_case& c) {
    write_change_menu(console, c);
    console.prompt(texts::which_item);
    return entry_number(console.read_number_unchecked(NumberKind::integer));
}

bool ask_change_input(console::Console& console, design_mode mode) {
    console.prompt(mode == design_mode::mechanical_draft ? texts::mechanical_change_question
                                                         : texts::natural_change_question);
    const char answer = console.read_char();
    return answer == 'Y' || answer == 'y';
}

char ask_modify_retry_back(console::Console& console, design_mode mode) {
    for (;;) {
        console.write_free(texts::modify_retry_back);
        console.write_free();
        console.prompt(mode == design_mode::mechanical_draft ? texts::mechanical_choose_mrb
                                                             : texts::natural_choose_mrb);
        switch (console.read_char()) {
            case 'M': case 'm': return 'M';
            case 'R': case 'r': return 'R';
            case 'B': case 'b': return 'B';
            default: break;
        }
        console.write_free();
        console.write_free(texts::only_mrb);
    }
}

void mechanical_draft_dialogue(console::Console& console, console::RecordFile& cool_out, counterflow_case& c) {
    c.mode = design_mode::mechanical_draft;
    show_mechanical_draft_diagram(console);
    for (;;) {  // "R"etry starts here
        console.write_free(seven_blanks);
        choose_film_packing(console, c.packing);
        show_input_overview(console);
        c.A_m2 = ask_real(console, texts::area_prompt);
        c.mG_kg_s = ask_real(console, texts::air_flow_prompt);
        c.mL_kg_s = ask_real(console, texts::water_flow_prompt);
        c.TL_in_C = ask_real(console, texts::water_in_prompt);
        c.TL_out_C = ask_real(console, texts::water_out_prompt);
        c.P_mbar = ask_pressure(console, texts::mechanical_pressure_prompt);
        console.write_free();
        inlet_air_dialogue(console, inlet_air_wording::mechanical_draft, c.air, c.P_mbar);
        if (!confirm_and_run(console, cool_out, c)) return;
    }
}

void natural_draft_dialogue(console::Console& console, console::RecordFile& cool_out, counterflow_case& c) {
    c.mode = design_mode::natural_draft;
    console.write_free(" ");
    show_natural_draft_diagram(console);
    for (;;) {  // "R"etry starts here
        choose_film_packing(console, c.packing);
        show_input_overview(console);
        c.H_m = ask_real(console, texts::tower_height_prompt);
        c.D_m = ask_real(console, texts::base_diameter_prompt);
        c.b_m = ask_real(console, texts::air_inlet_prompt);
        c.Zp_m = ask_real(console, texts::spray_height_prompt);
        c.mL_kg_s = ask_real(console, texts::natural_water_flow_prompt);
        c.TL_in_C = ask_real(console, texts::water_in_prompt);
        c.TL_out_C = ask_real(console, texts::water_out_prompt);
        c.P_mbar = ask_pressure(console, texts::pressure_prompt);
        console.write_free();
        inlet_air_dialogue(console, inlet_air_wording::natural_draft, c.air, c.P_mbar);
        if (!confirm_and_run(console, cool_out, c)) return;
    }
}

void cool_program(console::Console& console, console::RecordFile& cool_out) {
    counterflow_case c;  // kept while the user moves between the menus
    for (;;) {
        const int choice = main_menu(console);
        if (choice == 3) break;
        if (choice == 2) {
            show_crossflow_description(console);
            crossflow_dialog(console, cool_out);
            continue;
        }
        show_counterflow_description(console);
        for (;;) {
            const int design = counterflow_menu(console);
            if (design == 3) break;
            if (design == 2)
                natural_draft_dialogue(console, cool_out, c);
            else
                mechanical_draft_dialogue(console, cool_out, c);
        }
    }
    empty_lines(console, 2);
    console.write_free(texts::results_in_file);
    console.write_free();
    empty_lines(console, 3, seven_blanks);
    console.write_free();
    cool_out.close();
}

void cool_program(console::Console& console) {
    console::RecordFile cool_output_file{std::string(texts::output_file_name)};
    cool_program(console, cool_output_file);
}

}  // namespace cool
