/*
 * Maps values to fractions of an axis and chooses labelled ticks whose text fits the given length
 * in pixels. axis_ticks goes through candidate sets from dense to sparse, builds each in tick
 * units (value times tick_factor) and takes the first that labels_fit accepts, with distances
 * measured by axis_fraction. rounded_range and rounded_log_range stand apart and widen raw limits
 * to round values.
 */
#include "plot/axis.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "plot/svg_text.hpp"

namespace plot {

namespace {

// Blank room between two tick labels, pixels.
constexpr double tick_label_gap_px = 10;

double transformed(const figure_axis& axis, double v) {
    return axis.scale == axis_scale::logarithmic ? std::log10(v) : v;
}

// Decimals that a label needs at this step (in tick units): 2.5 needs one
// more than 2 or 5.
int decimals_for_step(double step) {
    // 2.5 leaves a remainder of 0.5 at no decimals and none at one, so it gets one; 0.25 gets two.
    // Nine is the cap for a step that does not come out round.
    int decimals = 0;
    while (decimals < 9 && std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) >
                               1e-9 * std::pow(10.0, decimals))
        ++decimals;
    return decimals;
}

std::string tick_label(double shown, int decimals) {
    return fixed_text(shown, decimals);
}

bool labels_fit(const std::vector<axis_tick>& ticks, const figure_axis& axis, double length_px, bool horizontal,
                double font_px) {
    // Neighbours are compared, so a list of one tick or none fits at any length.
    for (std::size_t k = 1; k < ticks.size(); ++k) {
        const double distance =
            std::abs(axis_fraction(axis, ticks[k].value) - axis_fraction(axis, ticks[k - 1].value)) * length_px;
        const double room = horizontal ? (text_width_px(ticks[k].label, font_px) +
                                          text_width_px(ticks[k - 1].label, font_px)) / 2.0
                                       : font_px * 1.2;
        if (distance < room + tick_label_gap_px) return false;
    }
    return true;
}

std::vector<axis_tick> linear_ticks(const figure_axis& axis, double step) {
    std::vector<axis_tick> ticks;
    const double f = axis.tick_factor;
    const double lo = std::min(axis.min, axis.max) * f, hi = std::max(axis.min, axis.max) * f;
    const int decimals = decimals_for_step(step);
    // The slack keeps a tick that stands on the lower limit when the division rounds to just above
    // a whole number.
    const double first = std::ceil(lo / step - 1e-9);
    for (double n = first; n * step <= hi + 1e-9 * step; n += 1) {
        double shown = n * step;
        // ceil gives a negative zero for a quotient such as -0.4, and its sign could show in the
        // label.
        if (std::abs(shown) < 1e-12 * step) shown = 0;
        ticks.push_back({shown / f, tick_label(shown, decimals)});
        // A list this long is cut short here and then refused by axis_ticks, which takes at most
        // 12.
        if (ticks.size() > 1000) break;
    }
    return ticks;
}

std::vector<axis_tick> logarithmic_ticks(const figure_axis& axis, const std::vector<double>& mantissas) {
    std::vector<axis_tick> ticks;
    const double f = axis.tick_factor;
    const double lo = std::min(axis.min, axis.max) * f, hi = std::max(axis.min, axis.max) * f;
    for (int e = static_cast<int>(std::floor(std::log10(lo))) - 1; e <= static_cast<int>(std::ceil(std::log10(hi)));
         ++e) {
        for (const double m : mantissas) {
            const double shown = m * std::pow(10.0, e);
            if (shown < lo * (1 - 1e-9) || shown > hi * (1 + 1e-9)) continue;
            ticks.push_back({shown / f, tick_label(shown, std::max(0, -e))});
        }
    }
    return ticks;
}

}  // namespace

std::string figure_axis::title() const { return unit.empty() ? label : label + " [" + unit + "]"; }

// 0 at min and 1 at max, or the other way round when reversed; values outside the limits are not
// clamped. On a logarithmic axis from 10 to 1000 the value 100 gives (2 - 1) / (3 - 1) = 0.5. min
// and max must differ.
double axis_fraction(const figure_axis& axis, double v) {
    const double a = transformed(axis, axis.min), b = transformed(axis, axis.max);
    const double t = (transformed(axis, v) - a) / (b - a);
    return axis.reversed ? 1.0 - t : t;
}

std::vector<axis_tick> axis_ticks(const figure_axis& axis, double length_px, bool horizontal, double font_px) {
    if (!(axis.max > axis.min) || !std::isfinite(axis.min) || !std::isfinite(axis.max) ||
        (axis.scale == axis_scale::logarithmic && !(axis.min > 0)))
        return {};
    if (axis.scale == axis_scale::logarithmic) {
        const std::array<std::vector<double>, 4> sets{{{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 5}, {1, 2, 5}, {1}}};
        for (const auto& set : sets) {
            std::vector<axis_tick> ticks = logarithmic_ticks(axis, set);
            if (ticks.size() >= 2 && labels_fit(ticks, axis, length_px, horizontal, font_px)) return ticks;
        }
        // A range within one decade that holds no two of its round values:
        // linear ticks read better there.
        figure_axis linear = axis;
        linear.scale = axis_scale::linear;
        std::vector<axis_tick> ticks = axis_ticks(linear, length_px, horizontal, font_px);
        return ticks;
    }
    // Limits of 0 and 100 start at power 1: steps 1, 2, 2.5 and 5 give 101, 51, 41 and 21 ticks,
    // more than 12, and step 10 gives 11, which stand if their labels fit.
    const double span = (axis.max - axis.min) * axis.tick_factor;
    const double decade = std::pow(10.0, std::floor(std::log10(span)) - 2);
    for (double power = decade; power < span * 100; power *= 10) {
        for (const double m : {1.0, 2.0, 2.5, 5.0}) {
            const double step = m * power;
            std::vector<axis_tick> ticks = linear_ticks(axis, step);
            if (ticks.size() > 12) continue;
            if (labels_fit(ticks, axis, length_px, horizontal, font_px)) return ticks;
        }
    }
    return {};
}

// For 3 to 47 in 5 steps, raw is 8.8, the next round step is 10 and the range becomes 0 to 50.
// Equal limits are first spread by a tenth of their size, or by 1 at zero, so that raw is
// positive.
axis_range rounded_range(double lo, double hi, int steps) {
    if (!(hi > lo)) {
        const double pad = lo == 0 ? 1 : std::abs(lo) * 0.1;
        lo -= pad;
        hi += pad;
    }
    const double raw = (hi - lo) / std::max(1, steps);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * power >= raw) {
            step = m * power;
            break;
        }
    return {std::floor(lo / step + 1e-9) * step, std::ceil(hi / step - 1e-9) * step};
}

axis_range rounded_log_range(double lo, double hi) {
    // 1, 2, 3 and 5 are among the values of every tick set but the sparsest.
    constexpr std::array<double, 5> mantissas{1, 2, 3, 5, 10};
    // The largest candidate not above v, which must be positive: 0.07 goes down to 0.05. The 10
    // serves a value that is a rounding error short of the next decade.
    auto down = [&](double v) {
        const double power = std::pow(10.0, std::floor(std::log10(v)));
        double m = 1;
        for (const double candidate : mantissas)
            if (candidate * power <= v * (1 + 1e-12)) m = candidate;
        return m * power;
    };
    // The smallest candidate not below v: 240 goes up to 300.
    auto up = [&](double v) {
        const double power = std::pow(10.0, std::floor(std::log10(v)));
        for (const double candidate : mantissas)
            if (candidate * power >= v * (1 - 1e-12)) return candidate * power;
        return 10 * power;
    };
    return {down(lo), up(hi)};
}

}  // namespace plot
