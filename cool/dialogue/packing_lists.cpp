/*
 * Prints the numbered lists of film and splash packings and lets the user pick an entry. Each
 * choose function shows its list, asks for a number from 1 to the count of that kind, overwrites
 * the caller's coefficients and returns the number. The same number, together with the kind, later
 * leads packing_name to the text of the entry.
 */
#include "cool/packing_lists.hpp"

#include "cool/description_screens.hpp"
#include "cool/texts.hpp"
#include "cool/typed_input.hpp"

namespace cool {

std::string_view packing_name(const packing_coefficients& packing) {
    // Packing numbers start at 1 and the name tables at 0, so number 12 reads index 11. The number
    // must lie within the table of its kind, as nothing is checked here.
    const auto index = static_cast<std::size_t>(packing.number - 1);
    return packing.kind == packing_kind::film ? texts::film_packing_names[index] : texts::splash_packing_names[index];
}

namespace {

void show_list_head(console::RecordSink& screen) {
    screen.write_free(texts::packing_list_title);
    screen.write_free(texts::packing_list_rule);
    screen.write_free(texts::packing_list_heading);
    screen.write_free(texts::packing_list_rule);
}

// An empty line, the entries, an empty line: one layout.
template <std::size_t N>
void show_entries(console::RecordSink& screen, const std::array<std::string_view, N>& entries) {
    console::Layout layout;
    layout << console::new_line;
    for (const std::string_view entry : entries) layout << entry << console::new_line;
    screen.write(layout);
}

}  // namespace

void show_film_packing_list(console::RecordSink& screen) {
    screen.write_free(" ");
    screen.write_free(" ");
    show_list_head(screen);
    show_entries(screen, texts::film_packing_entries);
    screen.write_free(texts::packing_list_rule);
}

void show_splash_packing_list(console::RecordSink& screen) {
    empty_lines(screen, 4, " ");
    show_list_head(screen);
    show_entries(screen, texts::splash_packing_entries);
    screen.write_free(texts::packing_list_rule);
    empty_lines(screen, 5, "  ");
}

int choose_film_packing(console::Console& console, packing_coefficients& working_set) {
    show_film_packing_list(console);
    const int number = ask_entry_number(console, texts::which_film_packing, 1, film_packing_count);
    // Assigned only once an answer has been taken, so working_set keeps its former packing if the
    // question is left by an exception.
    working_set = film_packing(number);
    return number;
}

int choose_splash_packing(console::Console& console, packing_coefficients& working_set) {
    show_splash_packing_list(console);
    const int number = ask_entry_number(console, texts::which_splash_packing, 1, splash_packing_count);
    working_set = splash_packing(number);
    return number;
}

}  // namespace cool
