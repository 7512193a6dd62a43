// The psychrometric calculator's main loop: the form, its keys and prompts.
#pragma once

#include "console/console.hpp"

namespace psychro {

// Runs until the user presses "X".
void psychro_dialog(console::Console& console);

}  // namespace psychro
