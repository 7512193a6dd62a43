// The console dialogue of `steamair`: the three inputs, the numbered input
// list, the run and its results.
#pragma once

#include "console/console.hpp"

namespace steamair {

// The main loop; returns when the user answers -1 at the menu.
void steamair_dialog(console::Console& console);

}  // namespace steamair
