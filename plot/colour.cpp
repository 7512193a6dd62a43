/*
 * Gives colours as CSS hex strings, from a fixed palette or from a table of stops. colour_at
 * interpolates linearly between two neighbouring stops, and colour_scale_stop hands out the stops
 * themselves, so that a gradient with evenly spaced stops can show the colours of colour_at.
 */
#include "plot/colour.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace plot {

namespace {

struct rgb {
    int r, g, b;
};

std::string hex(rgb c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

// A diverging scale of eleven classes from deep blue over pale yellow to deep
// red, ordered in lightness on each side so that it also reads in grey.
constexpr std::array<rgb, colour_scale_stops> scale_stops{{
    {49, 54, 149},
    {69, 117, 180},
    {116, 173, 209},
    {171, 217, 233},
    {224, 243, 248},
    {255, 255, 191},
    {254, 224, 144},
    {253, 174, 97},
    {244, 109, 67},
    {215, 48, 39},
    {165, 0, 38},
}};

}  // namespace

std::string css_colour(palette_colour colour) {
    switch (colour) {
        case palette_colour::blue: return "#1f5fa8";
        case palette_colour::red: return "#c8102e";
        case palette_colour::green: return "#2e8b3a";
        case palette_colour::orange: return "#e07b00";
        case palette_colour::purple: return "#6a3d9a";
        case palette_colour::teal: return "#138a8a";
        case palette_colour::grey: return "#8c8c8c";
        case palette_colour::black: return "#222222";
    }
    return "#222222";
}

std::string colour_scale::colour_at(double value) const {
    // Equal limits and values that are not finite, infinities included, take the middle of the
    // scale; finite values beyond the limits take its end colours.
    double t = max > min ? (value - min) / (max - min) : 0.5;
    if (!std::isfinite(t)) t = 0.5;
    t = std::clamp(t, 0.0, 1.0);
    // On a scale from 0 to 100 the value 25 gives position 2.5, halfway between stops 2 and 3:
    // #90c3dd.
    const double position = t * (colour_scale_stops - 1);
    // At t = 1 the cap keeps k + 1 on the last stop, with u = 1.
    const int k = std::min(static_cast<int>(position), colour_scale_stops - 2);
    const double u = position - k;
    const rgb a = scale_stops[static_cast<std::size_t>(k)], b = scale_stops[static_cast<std::size_t>(k + 1)];
    auto mix = [u](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * u)); };
    return hex({mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)});
}

std::string colour_scale_stop(int index) {
    return hex(scale_stops[static_cast<std::size_t>(std::clamp(index, 0, colour_scale_stops - 1))]);
}

}  // namespace plot
