#include "cool/frame.hpp"

#include <string>
#include <string_view>

#include "cool/branch.hpp"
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

constexpr std::string_view please_wait = "                            < Please wait..... >";

constexpr std::string_view modify_retry_back =
    "    \"M\"odify above data, \"R\"etry, or \"B\"ack to the menu ? ";
constexpr std::string_view mechanical_choose_mrb = "             Choose one of these ( M, R, B ). ";
constexpr std::string_view natural_choose_mrb = "             Choose one of these ( M, R, B ).   ";

constexpr std::string_view results_in_file = "       Your results are in the output file \"COOL.OUT\".";

}  // namespace texts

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

// The two designs as branches of the dialogue.
constexpr value_prompt<counterflow_case> mechanical_entry[] = {
    {texts::area_prompt, &counterflow_case::A_m2},
    {texts::air_flow_prompt, &counterflow_case::mG_kg_s},
    {texts::water_flow_prompt, &counterflow_case::mL_kg_s},
    {texts::water_in_prompt, &counterflow_case::TL_in_C},
    {texts::water_out_prompt, &counterflow_case::TL_out_C},
};
constexpr value_prompt<counterflow_case> natural_dimensions[] = {
    {texts::tower_height_prompt, &counterflow_case::H_m},
    {texts::base_diameter_prompt, &counterflow_case::D_m},
    {texts::air_inlet_prompt, &counterflow_case::b_m},
    {texts::spray_height_prompt, &counterflow_case::Zp_m},
};
constexpr value_prompt<counterflow_case> natural_entry[] = {
    natural_dimensions[0],
    natural_dimensions[1],
    natural_dimensions[2],
    natural_dimensions[3],
    {texts::natural_water_flow_prompt, &counterflow_case::mL_kg_s},
    {texts::water_in_prompt, &counterflow_case::TL_in_C},
    {texts::water_out_prompt, &counterflow_case::TL_out_C},
};

// Change items 1 … 4 and 8 (the mechanical draft's area).
constexpr value_prompt<counterflow_case> change_air_flow[] = {{texts::air_flow_prompt, &counterflow_case::mG_kg_s}};
constexpr value_prompt<counterflow_case> change_water_flow[] = {
    {texts::water_flow_prompt, &counterflow_case::mL_kg_s}};
constexpr value_prompt<counterflow_case> change_water_in[] = {{texts::water_in_prompt, &counterflow_case::TL_in_C}};
constexpr value_prompt<counterflow_case> change_water_out[] = {
    {texts::water_out_prompt, &counterflow_case::TL_out_C}};
constexpr value_prompt<counterflow_case> change_area[] = {{texts::change_area_prompt, &counterflow_case::A_m2}};

constexpr change_item<counterflow_case> mechanical_changes[] = {
    {1, change_air_flow}, {2, change_water_flow}, {3, change_water_in}, {4, change_water_out}, {8, change_area},
};
constexpr change_item<counterflow_case> natural_changes[] = {
    {1, natural_dimensions}, {2, change_water_flow}, {3, change_water_in}, {4, change_water_out},
};

constexpr branch_texts mechanical_texts{
    texts::mechanical_pressure_prompt, "", "", texts::mechanical_change_question, texts::pressure_prompt,
    texts::modify_retry_back, "", texts::mechanical_choose_mrb,
};
constexpr branch_texts natural_texts{
    texts::pressure_prompt, "", "", texts::natural_change_question, texts::pressure_prompt,
    texts::modify_retry_back, "", texts::natural_choose_mrb,
};

const branch_texts& texts_of(design_mode mode) {
    return mode == design_mode::mechanical_draft ? mechanical_texts : natural_texts;
}

void show_summary(console::Console& console, const counterflow_case& c) { show_input_summary(console, c); }

const branch<counterflow_case> mechanical_branch{
    [](console::Console& console, counterflow_case& c) {
        c.mode = design_mode::mechanical_draft;
        show_mechanical_draft_diagram(console);
    },
    [](console::Console& console) { console.write_free(seven_blanks); },
    choose_film_packing,
    mechanical_entry,
    inlet_air_wording::mechanical_draft,
    show_summary,
    write_change_menu,
    false,
    mechanical_changes,
    [](console::Console& console, console::RecordFile& cool_out, const counterflow_case& c) {
        console.write_free(seven_blanks);
        run_mechanical_draft(console, cool_out, c);
    },
    mechanical_texts,
};

const branch<counterflow_case> natural_branch{
    [](console::Console& console, counterflow_case& c) {
        c.mode = design_mode::natural_draft;
        console.write_free(" ");
        show_natural_draft_diagram(console);
    },
    nullptr,
    choose_film_packing,
    natural_entry,
    inlet_air_wording::natural_draft,
    show_summary,
    write_change_menu,
    true,
    natural_changes,
    [](console::Console& console, console::RecordFile& cool_out, const counterflow_case& c) {
        console.write_free(seven_blanks);
        console.write_free();
        console.write_free(texts::please_wait);
        console.write_free();
        run_natural_draft(console, cool_out, c);
    },
    natural_texts,
};

}  // namespace

int main_menu(console::Console& console) { return show_menu(console, texts::main_menu_entries); }

int counterflow_menu(console::Console& console) { return show_menu(console, texts::counterflow_menu_entries); }

int change_menu(console::Console& console, const counterflow_case& c) {
    write_change_menu(console, c);
    return read_change_item(console);
}

bool ask_change_input(console::Console& console, design_mode mode) {
    return cool::ask_change_input(console, texts_of(mode));
}

after_run ask_modify_retry_back(console::Console& console, design_mode mode) {
    return cool::ask_modify_retry_back(console, texts_of(mode));
}

void mechanical_draft_dialogue(console::Console& console, console::RecordFile& cool_out, counterflow_case& c) {
    run_branch(console, cool_out, c, mechanical_branch);
}

void natural_draft_dialogue(console::Console& console, console::RecordFile& cool_out, counterflow_case& c) {
    run_branch(console, cool_out, c, natural_branch);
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
