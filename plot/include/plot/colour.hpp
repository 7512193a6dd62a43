// The colours of the figures: a small palette for curves and markers, and the
// colour scale of heat maps (cold blue through pale yellow to hot red).
#pragma once

#include <string>

namespace plot {

enum class palette_colour { blue, red, green, orange, purple, teal, grey, black };

// "#rrggbb" of a palette colour.
std::string css_colour(palette_colour colour);

// A continuous scale from `min` (blue) to `max` (red) over the values of a
// heat map; values outside are given the colour of the nearer end.
struct colour_scale {
    double min = 0;
    double max = 1;
    std::string label;  // the quantity, e.g. "Water temperature"
    std::string unit;   // e.g. "°C"

    // "#rrggbb" at a value.
    std::string colour_at(double value) const;
};

// The colour stops of the scale from its cold end (0) to its hot end (1), as
// "#rrggbb", for a gradient.
inline constexpr int colour_scale_stops = 11;
std::string colour_scale_stop(int index);

}  // namespace plot
