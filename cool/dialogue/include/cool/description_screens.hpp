// The fixed screens that explain a counterflow design before it is entered:
// the description page of the counterflow program and the drawings of the
// mechanical-draft and natural-draft towers.  Each screen ends with its own
// pause, which waits for one line (whatever it holds) and discards it.  Also
// the writer of free-form lines that every screen of the program uses.
#pragma once

#include <span>
#include <string_view>

#include "console/console.hpp"

namespace cool {

void show_counterflow_description(console::terminal& console);
void show_mechanical_draft_diagram(console::terminal& console);
void show_natural_draft_diagram(console::terminal& console);

// Each text as one free-form record (a blank, then the text).
void write_free_lines(console::record_sink& sink, std::span<const std::string_view> lines);

}  // namespace cool
