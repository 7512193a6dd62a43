// An axis of a figure: what it shows, in which unit, over which range, on a
// linear or logarithmic scale, and the ticks that label it.
#pragma once

#include <string>
#include <vector>

namespace plot {

enum class axis_scale { linear, logarithmic };

struct figure_axis {
    std::string label;        // the quantity, e.g. "Water temperature"
    std::string unit;         // e.g. "°C"; the axis reads "Water temperature [°C]"
    double min = 0;           // the range, in the units of the data
    double max = 1;
    axis_scale scale = axis_scale::linear;
    double tick_factor = 1;   // the ticks show value × factor (kg/kg as g/kg: 1000)
    bool reversed = false;    // the values grow downwards (y) or to the left (x)

    // "label [unit]", or the label alone without a unit.
    std::string title() const;
};

// Where the data value v lies along the axis, from 0 (min) to 1 (max);
// logarithmic axes need positive values.
double axis_fraction(const figure_axis& axis, double v);

struct axis_tick {
    double value;       // in the units of the data
    std::string label;  // value × tick_factor, with as many decimals as the step needs
};

// Ticks at round values (1, 2, 2.5 or 5 × 10^k apart on a linear axis; the
// values 1, 2, 5 or only 1 × 10^k on a logarithmic one) spaced so that their
// labels do not touch: `label_extent_px` gives how much room a label takes
// along the axis (its width on a horizontal axis, its height on a vertical one).
std::vector<axis_tick> axis_ticks(const figure_axis& axis, double length_px, bool horizontal, double font_px);

// A range from lo to hi widened to the next round values, for an axis that
// should start and end on a tick; `steps` is about how many ticks it gets.
struct axis_range {
    double min;
    double max;
};
axis_range rounded_range(double lo, double hi, int steps = 6);

// A positive range widened for a logarithmic axis to the next values
// 1, 2, 3 or 5 × 10^k, which its ticks label.
axis_range rounded_log_range(double lo, double hi);

}  // namespace plot
