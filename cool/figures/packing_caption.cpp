/*
 * Trims the packing's name and sets it in parentheses after its number.
 */
#include "packing_caption.hpp"

namespace cool {

std::string packing_caption(int packing_number, std::string_view name) {
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    // Precedes the trailing blanks: "sheets )" ends in one only after this.
    if (!name.empty() && name.back() == ')') name.remove_suffix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return "packing " + std::to_string(packing_number) + " (" + std::string(name) + ")";
}

}  // namespace cool
