// The cross-flow branch of the program: rating of a mechanical-draft
// cross-flow tower from its packing, dimensions, flows and inlet states.
#pragma once

#include "console/console.hpp"
#include "console/record_file.hpp"

namespace cool {

// The description page of the cross-flow rating, ending with its pause; shown
// by the main menu for every choice other than the counterflow tower and the
// end of the program.
void show_crossflow_description(console::Console& console);

// The whole branch: drawing, packing choice, inputs, confirmation and change
// menu, the runs with their results on the screen and in "COOL.OUT", until the
// user goes back to the main menu.
void crossflow_dialog(console::Console& console, console::RecordFile& cool_out);

}  // namespace cool
