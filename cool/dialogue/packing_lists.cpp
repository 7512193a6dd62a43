/*
 * Lists the film and the splash packings by number and turns the number a user types into packing
 * coefficients. A choosing function writes its list to the console, asks until the answer is in
 * the list, then overwrites the caller's working set and returns the number. The numbers shown are
 * positions in the table of rows, while the coefficients are looked up by number, so both must
 * keep the same order.
 */
#include "cool/packing_lists.hpp"

#include <span>

#include "cool/description_screens.hpp"
#include "cool/texts.hpp"
#include "cool/typed_input.hpp"

namespace cool {

std::string packing_line_name(const packing_coefficients& packing) {
    return std::string(texts::before_packing_name) + std::string(packing_name(packing)) +
           std::string(packing.flat_sheet() ? texts::after_flat_sheet_name : texts::after_packing_name);
}

namespace {

void show_list_head(console::record_sink& screen) {
    screen.write_free(texts::packing_list_title);
    screen.write_free(texts::packing_list_rule);
    screen.write_free(texts::packing_list_heading);
    screen.write_free(texts::packing_list_rule);
}

// An empty line, then each packing's number and description: one layout.
void show_entries(console::record_sink& screen, std::span<const packing_row> packings) {
    console::record_layout layout;
    layout << console::new_line;
    // The index starts at 0 and the numbers shown at 1, so packings[4] appears as entry 5.
    for (std::size_t i = 0; i < packings.size(); ++i)
        layout << console::field_value(static_cast<int>(i + 1)).format(console::integer(3)) << texts::after_entry_number
               << packings[i].description << console::new_line;
    screen.write(layout);
}

// "Which packing ? (Enter 1-N) : " until the answer is a number of the list.
int ask_packing_number(console::terminal& console, int count) {
    // The same count goes into the question and into the limit of the answer, so the range the
    // user reads is the range that is taken.
    const std::string question =
        std::string(texts::which_packing) + std::to_string(count) + std::string(texts::which_packing_end);
    return ask_entry_number(console, question, 1, count);
}

}  // namespace

void show_film_packing_list(console::record_sink& screen) {
    screen.write_free(" ");
    screen.write_free(" ");
    show_list_head(screen);
    show_entries(screen, film_packings);
    screen.write_free(texts::packing_list_rule);
}

void show_splash_packing_list(console::record_sink& screen) {
    empty_lines(screen, 4, " ");
    show_list_head(screen);
    show_entries(screen, splash_packings);
    screen.write_free(texts::packing_list_rule);
    empty_lines(screen, 5, "  ");
}

int choose_film_packing(console::terminal& console, packing_coefficients& working_set) {
    show_film_packing_list(console);
    // The number that comes back is from 1 to film_packing_count, so film_packing needs no further
    // check here. The count must equal the length of film_packings, or the prompt would disagree
    // with the list above it.
    const int number = ask_packing_number(console, film_packing_count);
    working_set = film_packing(number);
    return number;
}

int choose_splash_packing(console::terminal& console, packing_coefficients& working_set) {
    show_splash_packing_list(console);
    const int number = ask_packing_number(console, splash_packing_count);
    working_set = splash_packing(number);
    return number;
}

}  // namespace cool
