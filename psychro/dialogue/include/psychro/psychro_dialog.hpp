// The psychrometric calculator's main loop: the form, its keys and prompts.
#pragma once

#include <functional>

#include "console/console.hpp"
#include "psychro/psychro_recompute.hpp"

namespace psychro {

// Told of the state each time the form is drawn (the state it shows, in its
// unit), after the form; the program draws its chart here.
using FormDrawn = std::function<void(const ShownState&, Unit)>;

// Runs until the user presses "X"; the second tells `form_drawn` of every
// form it draws.
void psychro_dialog(console::Console& console);
void psychro_dialog_observed(console::Console& console, const FormDrawn& form_drawn);

}  // namespace psychro
