// The frame of the cooling-tower program: start-up, the main menu, the
// counterflow menu with its two designs (counterflow_dialogue.hpp), the
// cross-flow branch (crossflow_dialogue.hpp), and the end of the program.
#pragma once

#include "console/console.hpp"
#include "console/record_file.hpp"
#include "cool/completed_runs.hpp"

namespace cool {

// The whole program on a console: "COOL.OUT" is created in the current folder
// (replacing an older one; a failure throws console::output_file_error) and
// closed when the user ends the program from the main menu.  Every completed
// run is told to `runs` (by default to nobody).
void cool_program(console::terminal& console);
void cool_program(console::terminal& console, completed_runs& runs);

// The same with the output file already open.
void cool_program(console::terminal& console, console::record_file& cool_out);
void cool_program(console::terminal& console, console::record_file& cool_out, completed_runs& runs);

// The menus: each shows its entries and asks until the answer is 1, 2 or 3
// (unreadable input and other numbers bring only the prompt again).
int main_menu(console::terminal& console);
int counterflow_menu(console::terminal& console);

}  // namespace cool
