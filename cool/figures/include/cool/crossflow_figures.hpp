// The figure of a completed cross-flow rating, as SVG text: the water
// temperatures over the nodes of the packing as a heat map (depth along the
// air path across, height down from the water inlet) with its colour scale,
// and beside it the temperature of the air leaving the packing along the
// height, row by row, with its mean TG,avg.
#pragma once

#include <string>
#include <string_view>

#include "cool/crossflow_rating.hpp"

namespace cool {

// For a rating that ended ok; the splash packing's number (1 … 8) and its name
// as the packing line of the input summary shows it name the packing in the
// title.
std::string crossflow_field_svg(const crossflow_case& c, const crossflow_result& r, int packing_number,
                                std::string_view packing_name);

}  // namespace cool
