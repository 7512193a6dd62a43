/*
 * Turns species numbers into trimmed formulas and back, and fills the {i} and {j} of symbol and
 * name patterns; a text put in is not scanned again for placeholders.
 */
#include "molaro/quantities.hpp"

namespace molaro {

std::string_view species_formula(int k) {
    const std::string_view name = species(k).name;
    // For an all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the view is
    // empty.
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

std::optional<int> species_number(std::string_view machine_name) {
    for (int k = 1; k <= species_count_max; ++k)
        if (species_machine_name(k) == machine_name) return k;
    return std::nullopt;
}

std::string with_positions(std::string_view pattern, std::string_view i, std::string_view j) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        if (pattern.substr(at, 3) == "{i}") {
            text += i;
            at += 3;
        } else if (pattern.substr(at, 3) == "{j}") {
            text += j;
            at += 3;
        } else {
            text += pattern[at++];
        }
    }
    return text;
}

}  // namespace molaro
