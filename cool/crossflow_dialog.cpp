/*
 * Gives both cross-flow entry points bodies that return without any output.
 */
#include "cool/crossflow_dialog.hpp"

namespace cool {

void show_crossflow_description(console::Console& console) { (void)console; }

void crossflow_dialog(console::Console& console, console::RecordFile& cool_out) {
    (void)console;
    (void)cool_out;
}

}  // namespace cool
