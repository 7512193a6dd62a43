// The figure of a completed cross-flow rating, as SVG text: the water
// temperatures over the nodes of the packing as a heat map (depth along the
// air path across, height down from the water inlet) with its colour scale,
// and beside it the temperature of the air leaving the packing along the
// height, row by row, with its mean TG,avg.
#pragma once

#include <string>

#include "cool/crossflow_rating.hpp"

namespace cool {

// For a rating that ended ok; `splash_packing_number` (1 … 8) names the
// packing in the title.
std::string crossflow_field_svg(const crossflow_case& c, const crossflow_result& r, int splash_packing_number);

}  // namespace cool
