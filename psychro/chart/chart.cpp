#include "psychro/chart.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "plot/figure.hpp"
#include "plot/svg_text.hpp"
#include "line_labels.hpp"

namespace psychro {

namespace {

using plot::fixed_text;
using plot::data_point;

// Steps along the dry-bulb temperature of the curves, K.
constexpr double curve_step_K = 0.5;
// The chart shows at least −10 … 50 °C and 0 … 30 g/kg, more where the
// state lies beyond; it keeps 20 K below the state and 5 K above it, and a
// state colder than 10 °C gets a window of 50 K that starts 20 K below it.
constexpr double least_lowest_C = -10, least_highest_C = 50, least_highest_w = 0.030;
constexpr double state_room_below_K = 20, state_room_above_K = 5, cold_span_K = 50;
constexpr double grams_per_kg = 1000;
// Lines of constant enthalpy the chart draws at most: every 10, 20, 50 or
// 100 kJ/kg, the first step that keeps to this.
constexpr double most_enthalpy_lines = 16;

// The humidity ratio at T on the line of constant enthalpy h: the mass
// fraction at which the calculator's enthalpy of the mixture is h.
std::optional<double> humidity_ratio_at_enthalpy(double P_mbar, double T_C, double h_kJ_kg) {
    const std::optional<double> m1 = mass_fraction_at_enthalpy(P_mbar, T_C, h_kJ_kg);
    if (!m1) return std::nullopt;
    return moistair::humidity_ratio_from_mass_fraction(*m1);
}

struct chart_range {
    double T_lo, T_hi;  // °C
    double w_hi;        // kg/kg
};

chart_range range_for(const moistair::moist_air_state<double>& s) {
    chart_range r{};
    const double colder_than_least = 5.0 * std::floor((s.Tdry - state_room_below_K) / 5.0);
    const double state_top = 5.0 * std::ceil((s.Tdry + state_room_above_K) / 5.0);
    if (colder_than_least < least_lowest_C) {
        // A cold state: the window moves down with it, keeping room on both sides.
        r.T_lo = colder_than_least;
        r.T_hi = std::max(state_top, r.T_lo + cold_span_K);
    } else {
        r.T_lo = least_lowest_C;
        r.T_hi = std::max(least_highest_C, state_top);
    }
    // Not up to the boiling point at P, where saturated air has no humidity
    // ratio, unless the state itself is that hot: it is always on the chart.
    while (r.T_hi - 5 >= std::max(r.T_lo + 10, state_top) &&
           !(moistair::saturation_pressure_hw(r.T_hi) < 0.9 * s.P && moistair::saturation_humidity_ratio(s.P, r.T_hi).ok()))
        r.T_hi -= 5;
    const double saturated_at_top = humidity_ratio_at_relative_humidity(s.P, r.T_hi, 100.0).value_or(least_highest_w);
    double w_hi = std::max(std::min(least_highest_w, 1.05 * saturated_at_top), 1.25 * s.w);
    if (!std::isfinite(w_hi) || w_hi <= 0) w_hi = least_highest_w;
    r.w_hi = plot::rounded_range(0.0, w_hi * grams_per_kg, 6).max / grams_per_kg;
    return r;
}

// The dry-bulb temperatures of the curves, from T_lo in steps of 0.5 K.
std::vector<double> temperatures(const chart_range& r) {
    std::vector<double> out;
    const int steps = static_cast<int>(std::round((r.T_hi - r.T_lo) / curve_step_K));
    for (int k = 0; k <= steps; ++k) out.push_back(r.T_lo + curve_step_K * k);
    return out;
}

// A line of constant wet bulb Twet from saturation (Tdry = Twet) towards dry
// air, ending at w = 0 or at `T_end`.
std::vector<data_point> wet_bulb_line(double P, double Twet, double T_end) {
    std::vector<data_point> line;
    for (double T = Twet; T <= T_end + 1e-9; T += curve_step_K) {
        const moistair::property_result<double> w = moistair::humidity_ratio_from_wet_bulb(P, T, Twet);
        if (!w.ok()) break;
        if (w.value < 0) {
            // Where the line meets w = 0, between the last two temperatures.
            if (!line.empty()) {
                const data_point a = line.back();
                line.push_back({a.x + (T - a.x) * a.y / (a.y - w.value), 0.0});
            }
            break;
        }
        line.push_back({T, w.value});
    }
    return line;
}

// The temperature of dry air whose enthalpy is h, by bisection on the
// calculator's enthalpy of the mixture at m1 = 0 inside the chart's range of
// temperatures; nothing where dry air of this enthalpy lies outside it.
std::optional<double> dry_air_temperature_at_enthalpy(double P, double h, const chart_range& r) {
    double lo = r.T_lo, hi = r.T_hi;
    if (!(mixture_enthalpy(P, lo, 0.0) < h && h < mixture_enthalpy(P, hi, 0.0))) return std::nullopt;
    for (int k = 0; k < 80 && hi - lo > 1e-10; ++k) {
        const double mid = 0.5 * (lo + hi);
        (mixture_enthalpy(P, mid, 0.0) < h ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// A line of constant enthalpy from dry air (w = 0, or the right edge of the
// chart where dry air of this enthalpy is warmer) up to saturation, or up to
// the first point above the chart.  Above the boiling point at P no air is
// saturated: there the line only ends at the top.
std::vector<data_point> enthalpy_line(double P, double h, const chart_range& r) {
    std::vector<data_point> line;
    std::optional<double> previous_gap;
    auto gap_to_saturation = [&](double T, double w) -> std::optional<double> {
        const std::optional<double> w_sat = humidity_ratio_at_relative_humidity(P, T, 100.0);
        if (!w_sat) return std::nullopt;
        return *w_sat - w;
    };
    // Dry air of this enthalpy, where the line leaves the temperature axis.
    // Its w is 0 by definition: the mass fraction recomputed there may come
    // out a rounding error below zero, which must not lose the line.
    double T = r.T_hi;
    if (const std::optional<double> T_dry = dry_air_temperature_at_enthalpy(P, h, r)) {
        line.push_back({*T_dry, 0.0});
        previous_gap = gap_to_saturation(*T_dry, 0.0);
        T = r.T_lo + curve_step_K * std::ceil((*T_dry - r.T_lo) / curve_step_K - 1.0);
    } else if (mixture_enthalpy(P, r.T_lo, 0.0) >= h) {
        return line;  // colder than the chart's coldest dry air
    }
    for (; T >= r.T_lo - 1e-9; T -= curve_step_K) {
        const std::optional<double> w = humidity_ratio_at_enthalpy(P, T, h);
        if (!w) continue;
        const std::optional<double> gap = gap_to_saturation(T, *w);
        if (gap && *gap <= 0) {
            // Saturation is reached between this temperature and the last one.
            if (previous_gap && *previous_gap > 0 && !line.empty()) {
                const data_point a = line.back();
                const double t = *previous_gap / (*previous_gap - *gap);
                line.push_back({a.x + (T - a.x) * t, a.y + (*w - a.y) * t});
            }
            break;
        }
        line.push_back({T, *w});
        previous_gap = gap;
        if (*w > r.w_hi) break;  // out at the top: the rest is not shown
    }
    return line;
}

// The state's values as the form shows them, the temperatures in its unit
// (in kelvin with °C beside them, the unit of the chart).
std::vector<std::string> legend_lines(const shown_state& s, temperature_unit unit) {
    auto temperature = [&](const char* name, double T) {
        if (unit == temperature_unit::celsius) return std::string(name) + " = " + fixed_text(T, 2, "°C");
        return std::string(name) + " = " + fixed_text(T, 2, "K") + " (" + fixed_text(T - celsius_zero_K, 2, "°C") + ")";
    };
    return {"P = " + fixed_text(s.P, 0, "Pa"),
            temperature("Tdry", s.Tdry),
            temperature("Twet", s.Twet),
            temperature("Tdew", s.Tdew),
            "RH = " + fixed_text(s.RH, 1, "%"),
            "w = " + fixed_text(s.w * grams_per_kg, 3, "g/kg dry air"),
            "m1 = " + fixed_text(s.m1, 5),
            "x1 = " + fixed_text(s.x1, 5),
            "h = " + fixed_text(s.h, 2, "kJ/kg mixture"),
            "ρ = " + fixed_text(s.rho, 4, "kg/m³"),
            "v = " + fixed_text(s.v, 4, "m³/kg")};
}

}  // namespace

std::string psychrometric_chart_svg(const shown_state& shown, temperature_unit unit) {
    const moistair::moist_air_state<double> s = in_library_units(shown, unit);
    const double P = s.P;
    const chart_range r = range_for(s);
    const std::vector<double> Ts = temperatures(r);

    plot::svg_figure figure(
        "Psychrometric chart at P = " + fixed_text(P, 2, "mbar") + " (" + fixed_text(P * 100, 0, "Pa") + ")",
        {"Lines of constant relative humidity, wet-bulb temperature and enthalpy; "
         "the state of the calculator marked"},
        figure_width_px, figure_height_px);
    plot::figure_panel& chart = figure.add_panel({"Dry-bulb temperature Tdry", "°C", r.T_lo, r.T_hi},
                                          {"Humidity ratio w", "g/kg dry air", 0, r.w_hi, plot::axis_scale::linear,
                                           grams_per_kg});

    // Enthalpy: every 10 kJ/kg (20, 50 or 100 where that would crowd the chart) from
    // the coldest dry air to the warmest saturated air shown.
    const double h_lo = moistair::dry_air_enthalpy(P, r.T_lo);
    double h_hi = moistair::dry_air_enthalpy(P, r.T_hi);
    for (const double T : Ts)
        if (const auto w = humidity_ratio_at_relative_humidity(P, T, 100.0); w && *w <= r.w_hi) {
            h_hi = std::max(h_hi, mixture_enthalpy(P, T, moistair::mass_fraction_from_humidity_ratio(*w)));
        }
    double h_step = 10;
    for (const double step : {10.0, 20.0, 50.0, 100.0}) {
        h_step = step;
        if ((h_hi - h_lo) / step <= most_enthalpy_lines) break;
    }
    const chart_window window{r.T_lo, r.T_hi, r.w_hi};
    std::vector<labelled_line> enthalpy_labels, wet_bulb_labels, humidity_labels;
    bool first = true;
    for (double h = h_step * std::ceil(h_lo / h_step); h <= h_hi; h += h_step) {
        const std::vector<data_point> line = enthalpy_line(P, h, r);
        if (line.size() < 2) continue;
        chart.add_line("enthalpy-" + fixed_text(h, 0), first ? "enthalpy h [kJ/kg mixture]" : "", line,
                       {plot::palette_colour::grey, 1, true});
        first = false;
        // Beside dry air, or where it meets saturation (or leaves the
        // chart), or else along it from the dry end.
        enthalpy_labels.push_back({"h = " + fixed_text(h, 0), line, label_anchors(line, window, {0, 1}, 0, 8)});
    }

    // Wet bulb: every 5 °C.
    first = true;
    for (double Twet = 5.0 * std::ceil(r.T_lo / 5.0); Twet < r.T_hi; Twet += 5.0) {
        const std::vector<data_point> line = wet_bulb_line(P, Twet, r.T_hi);
        if (line.size() < 2) continue;
        chart.add_line("wet-bulb-" + fixed_text(Twet, 0), first ? "wet bulb Twet" : "", line,
                       {plot::palette_colour::teal, 1});
        first = false;
        // At the saturation end first, outside the curves, then at the dry
        // end or along the line.
        wet_bulb_labels.push_back(
            {"Twet = " + fixed_text(Twet, 0, "°C"), line, label_anchors(line, window, {0, 1}, 0, 8)});
    }

    // Relative humidity 10 … 100 %.
    for (int RH = 10; RH <= 100; RH += 10) {
        std::vector<data_point> line;
        for (const double T : Ts) {
            const std::optional<double> w = humidity_ratio_at_relative_humidity(P, T, RH);
            if (!w) break;
            line.push_back({T, *w});
            if (*w > r.w_hi) break;  // out at the top: the rest is not shown
        }
        const bool saturation = RH == 100;
        chart.add_line("rh-" + std::to_string(RH),
                       saturation ? "saturation, RH = 100 %" : RH == 10 ? "RH 10 … 90 %" : "", line,
                       {plot::palette_colour::blue, saturation ? 2.2 : 1.1});
        // At its top or right end, or a little back along it: not down where
        // the lines run together.
        humidity_labels.push_back({std::to_string(RH) + " %", line, label_anchors(line, window, {1}, 1, 5)});
    }

    // The state: its dew point at the same humidity ratio, its wet bulb on
    // the line of constant wet bulb through it.
    const std::vector<data_point> dew_point_line = {{s.Tdew, s.w}, {s.Tdry, s.w}};
    chart.add_line("state-dew-point", "", dew_point_line, {plot::palette_colour::red, 1.2, false, true});
    std::vector<data_point> to_wet_bulb = wet_bulb_line(P, s.Twet, s.Tdry);
    if (!to_wet_bulb.empty() && to_wet_bulb.back().x < s.Tdry) to_wet_bulb.push_back({s.Tdry, s.w});
    chart.add_line("state-wet-bulb", "", to_wet_bulb, {plot::palette_colour::red, 1.2, false, true});
    chart.add_markers("state", "the state:", {{s.Tdry, s.w}}, {plot::palette_colour::red, plot::marker_shape::circle, 5.5, true});
    chart.add_label("state", {s.Tdry, s.w}, plot::palette_colour::red, plot::label_side::below_right);
    if (s.Tdew >= r.T_lo) chart.add_label("Tdew", {s.Tdew, s.w}, plot::palette_colour::red, plot::label_side::left);
    // Each label of a line stands beside its own line or is left out where
    // the chart is too dense for it; the ends of the lines of relative
    // humidity first.
    std::vector<std::vector<data_point>> curves = {dew_point_line, to_wet_bulb};
    for (const auto* labels : {&humidity_labels, &wet_bulb_labels, &enthalpy_labels})
        for (const labelled_line& l : *labels) curves.push_back(l.line);
    struct label_family {
        const std::vector<labelled_line>* labels;
        plot::palette_colour colour;
        plot::label_side side;
    };
    for (const label_family& family : {label_family{&humidity_labels, plot::palette_colour::blue, plot::label_side::left},
                             label_family{&wet_bulb_labels, plot::palette_colour::teal, plot::label_side::left},
                             label_family{&enthalpy_labels, plot::palette_colour::grey, plot::label_side::above_right}}) {
        const std::vector<std::vector<data_point>> anchors = anchors_beside_own_line(*family.labels, curves, window);
        for (std::size_t k = 0; k < anchors.size(); ++k)
            chart.add_curve_label((*family.labels)[k].text, anchors[k], family.colour, family.side);
    }

    // The curves fill every corner of a chart: the legend stands beside it.
    chart.place_legend_outside();
    for (const std::string& line : legend_lines(shown, unit)) chart.add_legend_text(line);
    return figure.svg();
}

}  // namespace psychro
