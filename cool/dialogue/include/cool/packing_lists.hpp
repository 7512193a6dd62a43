// The packing lists: the two choice screens, the question "Which packing ?"
// and the names that the input summaries and change menus show, all from the
// catalogue of packings (packings.hpp).
#pragma once

#include <string>

#include "console/console.hpp"
#include "cool/packings.hpp"

namespace cool {

// The name of the chosen packing as written in `text 50` on the packing line.
std::string packing_line_name(const packing_coefficients& packing);

// The list screens (everything up to the question).
void show_film_packing_list(console::record_sink& screen);
void show_splash_packing_list(console::record_sink& screen);

// Show the list, ask "Which packing ?" until the answer is a number of the
// list (unreadable input and numbers outside the list both bring the question
// again), load the working set and return the number.
int choose_film_packing(console::terminal& console, packing_coefficients& working_set);
int choose_splash_packing(console::terminal& console, packing_coefficients& working_set);

}  // namespace cool
