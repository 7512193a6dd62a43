#include "cool/frame.hpp"

#include <string>
#include <string_view>

#include "cool/branch.hpp"
#include "cool/counterflow_dialog.hpp"
#include "cool/crossflow_dialog.hpp"
#include "cool/description_screens.hpp"
#include "cool/inlet_air_dialogue.hpp"
#include "cool/packing_lists.hpp"
#include "cool/texts.hpp"
#include "cool/typed_input.hpp"

namespace cool {

using console::blanks;
using console::Layout;
using console::new_line;

namespace {

int show_menu(console::Console& console, const std::array<std::string_view, 3>& entries) {
    Layout layout;
    for (int i = 0; i < 10; ++i) layout << new_line;
    layout << blanks(30) << texts::menu_title << new_line << blanks(30) << texts::menu_rule << new_line << new_line;
    for (const std::string_view entry : entries) layout << blanks(20) << entry << new_line << new_line;
    // With the line end of the last entry, eight new lines in all.
    for (int i = 0; i < 6; ++i) layout << new_line;
    console.write(layout);
    return ask_entry_number(console, texts::menu_prompt, 1, 3);
}

void write_change_menu(console::Console& console, const counterflow_case& c) {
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
    console.write(texts::change_packing, {c.packing.number, packing_name(c.packing)});
    if (mechanical) console.write(texts::change_area, {c.A_m2});
    empty_lines(console, 3, texts::seven_blanks);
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

void show_summary(console::Console& console, const counterflow_case& c) { show_input_summary(console, c); }

const branch<counterflow_case> mechanical_branch{
    [](console::Console& console, counterflow_case& c) {
        c.mode = design_mode::mechanical_draft;
        show_mechanical_draft_diagram(console);
    },
    [](console::Console& console) { console.write_free(texts::seven_blanks); },
    choose_film_packing,
    mechanical_entry,
    inlet_air_wording::mechanical_draft,
    show_summary,
    write_change_menu,
    false,
    mechanical_changes,
    [](console::Console& console, console::RecordFile& cool_out, const counterflow_case& c, completed_runs& runs) {
        console.write_free(texts::seven_blanks);
        const mechanical_result r = run_mechanical_draft(console, cool_out, c);
        if (r.ok()) runs.mechanical_draft(c, r, packing_name(c.packing));
    },
    texts::mechanical_wording,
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
    [](console::Console& console, console::RecordFile& cool_out, const counterflow_case& c, completed_runs& runs) {
        console.write_free(texts::seven_blanks);
        console.write_free();
        console.write_free(texts::please_wait);
        console.write_free();
        const natural_result r = run_natural_draft(console, cool_out, c);
        if (r.outcome == natural_outcome::solved) runs.natural_draft(c, r, packing_name(c.packing));
    },
    texts::natural_wording,
};

}  // namespace

int main_menu(console::Console& console) { return show_menu(console, texts::main_menu_entries); }

int counterflow_menu(console::Console& console) { return show_menu(console, texts::counterflow_menu_entries); }

int change_menu(console::Console& console, const counterflow_case& c) {
    write_change_menu(console, c);
    return read_change_item(console);
}

void mechanical_draft_dialogue(console::Console& console, console::RecordFile& cool_out, counterflow_case& c,
                               completed_runs& runs) {
    run_branch(console, cool_out, c, mechanical_branch, runs);
}

void natural_draft_dialogue(console::Console& console, console::RecordFile& cool_out, counterflow_case& c,
                            completed_runs& runs) {
    run_branch(console, cool_out, c, natural_branch, runs);
}

void cool_program(console::Console& console, console::RecordFile& cool_out, completed_runs& runs) {
    counterflow_case c;  // kept while the user moves between the menus
    for (;;) {
        const int choice = main_menu(console);
        if (choice == 3) break;
        if (choice == 2) {
            show_crossflow_description(console);
            crossflow_dialog(console, cool_out, runs);
            continue;
        }
        show_counterflow_description(console);
        for (;;) {
            const int design = counterflow_menu(console);
            if (design == 3) break;
            if (design == 2)
                natural_draft_dialogue(console, cool_out, c, runs);
            else
                mechanical_draft_dialogue(console, cool_out, c, runs);
        }
    }
    empty_lines(console, 2);
    console.write_free(texts::results_in_file);
    console.write_free();
    empty_lines(console, 3, texts::seven_blanks);
    console.write_free();
    cool_out.close();
}

void cool_program(console::Console& console, console::RecordFile& cool_out) {
    completed_runs nobody;
    cool_program(console, cool_out, nobody);
}

void cool_program(console::Console& console, completed_runs& runs) {
    console::RecordFile cool_output_file{texts::output_file};
    cool_program(console, cool_output_file, runs);
}

void cool_program(console::Console& console) {
    completed_runs nobody;
    cool_program(console, nobody);
}

}  // namespace cool
