// The packing lists: the two choice screens, the question "Which packing ?"
// and the names that the input summaries and change menus show.
#pragma once

#include <array>
#include <string_view>

#include "console/console.hpp"
#include "cool/packings.hpp"

namespace cool {

// The names on the packing line of the input summaries and change menus, in
// `text 50`.  The closing parenthesis closes the "( [" of that line.
inline constexpr std::array<std::string_view, film_packing_count> film_packing_names{
    " Flat asbestos sheets )",
    " Flat asbestos sheets )",
    " Flat asbestos sheets )",
    " Flat asbestos sheets )",
    " 60° corrugated plastic, Munters M12060)",
    " 60° corrugated plastic, Munters M19060)",
    " Vertical corrugated plastic, American Tower)",
    " Horizontal plastic screen, American Tower)",
    " Horizontal plastic grid, Ecodyne Shape 10)",
    " Angled corrugated plastic, Marley MC67)",
    " Dimpled sheets, Toschi Asbestos-Free Cement)",
    " Vertical plastic honeycomb, Brentwood Industries)",
};

inline constexpr std::array<std::string_view, splash_packing_count> splash_packing_names{
    " Doron V-bar, 4\"x8\" spacing)",
    " Doron V-bar, 8\"x8\" spacing)",
    " Ecodyne T-bar, 4\"x8\" spacing)",
    " Ecodyne T-bar, 8\"x8\" spacing)",
    " Wood lath, parallel to air flow)",
    " Wood lath, perpendicular to air flow)",
    " Marley α-bar, perpendicular to airflow)",
    " Marley ladder, perpendicular to airflow)",
};

// The name of the chosen packing, as written in `text 50` on the packing line.
std::string_view packing_name(const packing_coefficients& packing);

// The list screens (everything up to the question).
void show_film_packing_list(console::RecordSink& screen);
void show_splash_packing_list(console::RecordSink& screen);

// Show the list, ask "Which packing ?" until the answer is a number of the
// list (unreadable input and numbers outside the list both bring the question
// again), load the working set and return the number.
int choose_film_packing(console::Console& console, packing_coefficients& working_set);
int choose_splash_packing(console::Console& console, packing_coefficients& working_set);

}  // namespace cool
