// The cross-flow branch of the program: rating of a mechanical-draft
// cross-flow tower from its packing, dimensions, flows and inlet states.
#pragma once

#include "console/console.hpp"
#include "console/record_file.hpp"
#include "cool/completed_runs.hpp"
#include "cool/crossflow_rating.hpp"
#include "cool/inlet_air.hpp"
#include "cool/packings.hpp"

namespace cool {

// The description page of the cross-flow rating, ending with its pause; shown
// by the main menu for every choice other than the counterflow tower and the
// end of the program.
void show_crossflow_description(console::terminal& console);

// The whole branch: drawing, packing choice, inputs, confirmation and change
// menu, the runs with their results on the screen and in "COOL.OUT", until the
// user goes back to the main menu.  Every completed rating is told to `runs`
// (by default to nobody).
void crossflow_dialogue(console::terminal& console, console::record_file& cool_out);
void crossflow_dialogue(console::terminal& console, console::record_file& cool_out, completed_runs& runs);

// The inputs of the branch, kept from one run to the next: the rating case as
// its inputs (crossflow_input_fields) are entered, with the inlet-air record
// and the splash packing, from which `rating_case` takes the inlet air's
// TG,in, m1,in, pv,in and the packing's coefficients.
struct crossflow_inputs : crossflow_case {
    inlet_air air;
    packing_coefficients packing = splash_packing(1);
};

// The rating case of these inputs.
crossflow_case rating_case(const crossflow_inputs& inputs);

// What a run shows and writes once the rating has been computed: a refusal
// on the screen only, or the input summary and the results on the screen and
// in "COOL.OUT" (flushed), with the pressure-drop warning on the screen when
// the packing pressure drop is not greater than zero.  True for a rating shown
// as a result.
bool report_crossflow_run(console::terminal& console, console::record_file& cool_out,
                          const crossflow_inputs& inputs, const crossflow_result& result);

}  // namespace cool
