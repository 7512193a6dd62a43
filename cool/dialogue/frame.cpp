/*
 * Leads the user through the menus and starts the chosen dialogue. The main menu offers the
 * cross-flow rating or the counterflow part, which has a menu of its own and one case shared by
 * its two designs. The shorter forms of cool_program supply a listener or the output file and pass
 * on to the full form, which closes the file at the end.
 */
#include "cool/frame.hpp"

#include <string>
#include <string_view>

#include "cool/counterflow_dialogue.hpp"
#include "cool/crossflow_dialogue.hpp"
#include "cool/description_screens.hpp"
#include "cool/texts.hpp"
#include "cool/typed_input.hpp"

namespace cool {

using console::blanks;
using console::record_layout;
using console::new_line;

namespace {

int show_menu(console::terminal& console, const std::array<std::string_view, 3>& entries) {
    record_layout layout;
    for (int i = 0; i < 10; ++i) layout << new_line;
    layout << blanks(30) << texts::menu_title << new_line << blanks(30) << texts::menu_rule << new_line << new_line;
    for (const std::string_view entry : entries) layout << blanks(20) << entry << new_line << new_line;
    // With the line end of the last entry, eight new lines in all.
    for (int i = 0; i < 6; ++i) layout << new_line;
    console.write(layout);
    // The range 1 to 3 goes with the array size of three; a fourth entry needs both changed, and
    // the tests for 3 as the way out as well.
    return ask_entry_number(console, texts::menu_prompt, 1, 3);
}

}  // namespace

int main_menu(console::terminal& console) { return show_menu(console, texts::main_menu_entries); }

int counterflow_menu(console::terminal& console) { return show_menu(console, texts::counterflow_menu_entries); }

void cool_program(console::terminal& console, console::record_file& cool_out, completed_runs& runs) {
    counterflow_case c;  // kept while the user moves between the menus
    for (;;) {
        const int choice = main_menu(console);
        if (choice == 3) break;
        if (choice == 2) {
            show_crossflow_description(console);
            crossflow_dialogue(console, cool_out, runs);
            continue;
        }
        // Stands outside the inner loop, so the description appears once per visit and not after
        // each design.
        show_counterflow_description(console);
        for (;;) {
            const int design = counterflow_menu(console);
            // Leaves the inner loop only, which brings back the main menu.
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
    // Closes the file although the caller owns it, so the caller has to treat it as finished after
    // this call.
    cool_out.close();
}

void cool_program(console::terminal& console, console::record_file& cool_out) {
    completed_runs nobody;
    cool_program(console, cool_out, nobody);
}

void cool_program(console::terminal& console, completed_runs& runs) {
    console::record_file cool_output_file{texts::output_file};
    cool_program(console, cool_output_file, runs);
}

void cool_program(console::terminal& console) {
    completed_runs nobody;
    cool_program(console, nobody);
}

}  // namespace cool
