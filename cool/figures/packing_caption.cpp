/*
 * Builds the packing text that closes the input line of the subtitles.
 */
#include "packing_caption.hpp"

namespace cool {

std::string packing_caption(int packing_number, std::string_view name) {
    return "packing " + std::to_string(packing_number) + " (" + std::string(name) + ")";
}

}  // namespace cool
