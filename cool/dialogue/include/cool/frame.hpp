// The frame of the cooling-tower program: start-up, the main menu, the
// counterflow menu, the dialogues of the two counterflow designs (first entry,
// summary, change menu, run, and the question "M"odify, "R"etry or "B"ack that
// follows every run), and the end of the program.
#pragma once

#include "console/console.hpp"
#include "console/record_file.hpp"
#include "cool/branch.hpp"
#include "cool/completed_runs.hpp"
#include "cool/mechanical_draft.hpp"

namespace cool {

// The whole program on a console: "COOL.OUT" is created in the current folder
// (replacing an older one; a failure throws console::OutputFileError) and
// closed when the user ends the program from the main menu.  Every completed
// run is told to `runs` (by default to nobody).
void cool_program(console::Console& console);
void cool_program(console::Console& console, completed_runs& runs);

// The same with the output file already open.
void cool_program(console::Console& console, console::RecordFile& cool_out);
void cool_program(console::Console& console, console::RecordFile& cool_out, completed_runs& runs);

// The menus: each shows its entries and asks until the answer is 1, 2 or 3
// (unreadable input and other numbers bring only the prompt again).
int main_menu(console::Console& console);
int counterflow_menu(console::Console& console);

// The numbered list of the case's inputs and the item number to change, read
// without a status check (unreadable input ends the program).  A number that
// is no item comes back as it was typed, or as −1 when it is no 32-bit integer.
int change_menu(console::Console& console, const counterflow_case& c);

// The dialogues of the two designs; each returns to the counterflow menu.
void mechanical_draft_dialogue(console::Console& console, console::RecordFile& cool_out, counterflow_case& c,
                               completed_runs& runs);
void natural_draft_dialogue(console::Console& console, console::RecordFile& cool_out, counterflow_case& c,
                            completed_runs& runs);

}  // namespace cool
