// The psychrometric calculator's main loop: the form, its keys and prompts.
#pragma once

#include <functional>

#include "console/console.hpp"
#include "psychro/psychro_recompute.hpp"

namespace psychro {

// Told of the state each time the form is drawn (the state it shows, in its
// unit), after the form; the program draws its chart here.
using form_observer = std::function<void(const shown_state&, temperature_unit)>;

// Runs until the user presses "X"; the second tells `form_drawn` of every
// form it draws.
void psychro_dialogue(console::terminal& console);
void psychro_dialogue_observed(console::terminal& console, const form_observer& form_drawn);

}  // namespace psychro
