// The packing as the titles of the figures name it.
#pragma once

#include <string>

#include "cool/packings.hpp"

namespace cool {

// "packing 6 (60° corrugated plastic, Munters M19060)": the number and the
// name of the packing line, without the blanks around the name and the
// parenthesis that closes that line.
std::string packing_caption(const packing_coefficients& packing);

}  // namespace cool
