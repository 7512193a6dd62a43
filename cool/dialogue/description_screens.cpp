/*
 * Shows the fixed description and drawing screens, writing their lines through write_free_lines
 * and then waiting at a prompt so that they can be read.
 */
#include "cool/description_screens.hpp"

#include "cool/texts.hpp"

namespace cool {

void write_free_lines(console::record_sink& sink, std::span<const std::string_view> lines) {
    for (const std::string_view line : lines) sink.write_free(line);
}

void show_counterflow_description(console::terminal& console) {
    write_free_lines(console, texts::counterflow_description);
    console.pause(texts::press_enter_to_continue);
}

void show_mechanical_draft_diagram(console::terminal& console) {
    write_free_lines(console, texts::mechanical_draft_diagram);
    empty_lines(console, 2);
    console.pause(texts::mechanical_draft_pause);
}

void show_natural_draft_diagram(console::terminal& console) {
    write_free_lines(console, texts::natural_draft_diagram);
    empty_lines(console, 1);
    console.pause(texts::natural_draft_pause);
    // These lines come after the pause, so they separate the drawing from whatever is written
    // next.
    empty_lines(console, 3);
}

}  // namespace cool
