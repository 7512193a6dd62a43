// The console dialogue of `steamair`: the three inputs, the numbered input
// list, the run and its results.
#pragma once

#include "console/console.hpp"
#include "steamair/steamair_properties.hpp"

namespace steamair {

// What the dialogue tells of each run: the inputs and what the model gave
// for them, before the screen shows it.  The tests that compare the batch
// with the dialogue listen; the program does not.
class computed_runs {
public:
    virtual ~computed_runs() = default;
    virtual void computed(const steamair_state& inputs, const steamair_result& result) = 0;
};

// The main loop; returns when the user answers -1 at the menu.
void steamair_dialogue(console::terminal& console);
void steamair_dialogue(console::terminal& console, computed_runs& runs);

}  // namespace steamair
