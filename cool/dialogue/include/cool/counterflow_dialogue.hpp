// The counterflow branch of the program: the dialogues of the mechanical and
// the natural draft (their entry and change items, summary and change menu,
// as branches of the one dialogue driver), and what their runs show on the
// screen and keep in "COOL.OUT": the input summary, the result lines of the
// mechanical draft and the result block of the natural draft from their
// tables of fields, their warnings and errors, and a whole run of each design
// in the order in which its lines appear.
//
// Warnings and errors go to the screen only.
#pragma once

#include "console/console.hpp"
#include "console/record_file.hpp"
#include "cool/completed_runs.hpp"
#include "cool/result_fields.hpp"

namespace cool {

// The dialogues of the two designs; each returns to the counterflow menu.
// Every completed run is told to `runs`.
void mechanical_draft_dialogue(console::terminal& console, console::record_file& cool_out, counterflow_case& c,
                               completed_runs& runs);
void natural_draft_dialogue(console::terminal& console, console::record_file& cool_out, counterflow_case& c,
                            completed_runs& runs);

// The numbered list of the case's inputs and the item number to change, read
// without a status check (unreadable input ends the program).  A number that
// is no item comes back as it was typed, or as −1 when it is no 32-bit integer.
int change_menu(console::terminal& console, const counterflow_case& c);

// The input summary of the case's design: on the screen before the question
// whether to change the input, in the file at the start of a run's record.
void show_input_summary(console::record_sink& screen, const counterflow_case& c);
void write_input_summary(console::record_sink& file, const counterflow_case& c);

// Every value of the lines shows in its field (none as asterisks): a result
// that does not is no design.
bool mechanical_results_fit(const mechanical_result& r);
bool natural_results_fit(const natural_block& block);

// Mechanical draft: the result lines NTU … m1,out, and R.H,out for outlet air
// that is not saturated.
void write_mechanical_results(console::record_sink& sink, const mechanical_result& r);
void write_outlet_relative_humidity(console::record_sink& sink, const mechanical_result& r);

// Natural draft: the lines of one result block (with its closing rule).
void write_natural_results(console::record_sink& sink, const natural_block& block);

// The result lines NTU … m1,out on the screen, then in the file.
void show_and_write_mechanical_results(console::record_sink& screen, console::record_sink& file,
                                       const mechanical_result& r);
// One natural-draft result block on the screen (after seven empty lines),
// then in the file.
void show_and_write_natural_results(console::record_sink& screen, console::record_sink& file,
                                    const natural_block& block);

// One mechanical-draft run: the design, then its results on the screen and in
// the file, or its error on the screen (the file then receives nothing).
mechanical_result run_mechanical_draft(console::record_sink& screen, console::record_sink& file,
                                       const counterflow_case& c);

// One natural-draft run: the input summary in the file, the design, every
// result block it printed on the screen and in the file, then its warning or
// error on the screen.
natural_result run_natural_draft(console::record_sink& screen, console::record_sink& file,
                                 const counterflow_case& c);

}  // namespace cool
