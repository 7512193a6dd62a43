#include "cool/counterflow_figures.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "cool/humidity_methods.hpp"
#include "cool/input_fields.hpp"
#include "cool/result_fields.hpp"
#include "packing_caption.hpp"
#include "plot/figure.hpp"
#include "plot/svg_text.hpp"

namespace cool {

namespace {

using plot::fixed_text;
using plot::data_point;

// The duty of a tower as Merkel's integral saw it in the run: its operating
// line and the integral's points, the pressure, with the run's inputs and
// results for the titles.
struct tower_duty {
    float TL_in_C, TL_out_C;
    operating_line line;  // water and air enthalpies, kJ/kg; the ratio m°L / m°G
    const merkel_result* merkel;
    float P_mbar;
    float NTU;            // of the run
    std::string title;    // the design
    std::vector<std::string> subtitle;
};

using fields::named;

// What the subtitles show of the inputs and results, with their digits.
constexpr shown_quantity<counterflow_case> mechanical_inputs_shown[] = {
    {&named(mechanical_input_fields, "TL_in_C"), 2}, {&named(mechanical_input_fields, "TL_out_C"), 2},
    {&named(mechanical_input_fields, "mL_kg_s"), 3}, {&named(mechanical_input_fields, "mG_kg_s"), 3},
    {&named(mechanical_input_fields, "A_m2"), 3},
};
constexpr shown_quantity<counterflow_case> natural_inputs_shown[] = {
    {&named(natural_input_fields, "TL_in_C"), 2}, {&named(natural_input_fields, "TL_out_C"), 2},
    {&named(natural_input_fields, "mL_kg_s"), 3}, {&named(natural_input_fields, "H_m"), 2},
    {&named(natural_input_fields, "D_m"), 2},     {&named(natural_input_fields, "b_m"), 2},
    {&named(natural_input_fields, "Zp_m"), 2},
};
constexpr shown_quantity<inlet_air> inlet_air_shown[] = {
    {&named(inlet_air_fields, "TG_in_C"), 2},
    {&named(inlet_air_fields, "m1_in"), 6},
};
constexpr shown_quantity<counterflow_case> pressure_shown[] = {{&named(mechanical_input_fields, "P_mbar"), 2}};
constexpr shown_quantity<mechanical_result> mechanical_results_shown[] = {
    {&named(mechanical_result_fields, "NTU"), 5},
    {&named(mechanical_result_fields, "Hp_m"), 3},
    {&named(mechanical_result_fields, "TG_out_C"), 2},
    {&named(mechanical_result_fields, "m1_out"), 6},
};
constexpr shown_quantity<natural_block> natural_results_shown[] = {
    {&named(natural_result_fields, "NTU"), 5},  {&named(natural_result_fields, "R"), 4},
    {&named(natural_result_fields, "mG_kg_s"), 2}, {&named(natural_result_fields, "Hp_m"), 3},
    {&named(natural_result_fields, "TG_out_C"), 2},
};

// The inputs of a design, its inlet air, its pressure and its packing.
std::string inputs_caption(std::span<const shown_quantity<counterflow_case>> inputs, const counterflow_case& c,
                           std::string_view packing_name) {
    return quantities_caption(inputs, c) + ", " + quantities_caption<inlet_air>(inlet_air_shown, c.air) + ", " +
           quantities_caption<counterflow_case>(pressure_shown, c) + ", " +
           packing_caption(c.packing.number, packing_name);
}

tower_duty duty_of(const counterflow_case& c, float TL_out_C, const operating_line& line,
                   const merkel_result& merkel) {
    tower_duty d{};
    d.TL_in_C = c.TL_in_C;
    d.TL_out_C = TL_out_C;
    d.line = line;
    d.merkel = &merkel;
    d.P_mbar = c.P_mbar;
    d.NTU = merkel.NTU;
    return d;
}

tower_duty mechanical_duty(const counterflow_case& c, const mechanical_result& r, std::string_view packing_name) {
    tower_duty d = duty_of(c, c.TL_out_C, r.line, r.merkel);
    d.title = "counterflow tower, mechanical draft";
    d.subtitle = {inputs_caption(mechanical_inputs_shown, c, packing_name),
                  quantities_caption<mechanical_result>(mechanical_results_shown, r)};
    return d;
}

tower_duty natural_duty(const counterflow_case& c, const natural_result& r, std::string_view packing_name) {
    const natural_evaluation& e = r.last;
    tower_duty d = duty_of(c, e.TLt_C, e.line, e.merkel);
    d.title = "counterflow tower, natural draft";
    // The case with the outlet water temperature at which the draft balanced.
    counterflow_case balanced = c;
    balanced.TL_out_C = e.TLt_C;
    d.subtitle = {inputs_caption(natural_inputs_shown, balanced, packing_name),
                  quantities_caption<natural_block>(natural_results_shown, natural_block{e, c.mL_kg_s})};
    return d;
}

// A point of the saturation curve: the water temperature and the air
// saturated at it, for a water enthalpy between two points of the integral.
std::optional<data_point> saturation_at(float hL, float P_mbar) {
    const saturated_enthalpy s = saturated_enthalpy_at_water(hL, P_mbar);
    if (!s.ok || !std::isfinite(s.T_C) || !std::isfinite(s.hs)) return std::nullopt;
    return data_point{s.T_C, s.hs};
}

bool finite_point(const merkel_point& p) {
    return std::isfinite(p.T_C) && std::isfinite(p.hs) && std::isfinite(p.hG);
}

std::string merkel_diagram(const tower_duty& d) {
    const std::array<merkel_point, merkel_points>& points = d.merkel->points;

    // The saturation curve through the points of the integral, with nine more
    // between each neighbouring two, at equal steps of the water enthalpy.
    constexpr int pieces = 10;
    std::vector<data_point> saturation, operating, integral, outline;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const merkel_point& p = points[k];
        if (finite_point(p)) saturation.push_back({p.T_C, p.hs});
        if (k + 1 == points.size()) break;
        const float step = (points[k + 1].hL - p.hL) / static_cast<float>(pieces);
        for (int s = 1; s < pieces; ++s)
            if (const auto q = saturation_at(p.hL + static_cast<float>(s) * step, d.P_mbar)) saturation.push_back(*q);
    }
    std::vector<data_point> force_from, force_to;
    for (const merkel_point& p : points) {
        if (!finite_point(p)) continue;
        integral.push_back({p.T_C, p.hs});
        operating.push_back({p.T_C, p.hG});
        force_from.push_back({p.T_C, p.hG});
        force_to.push_back({p.T_C, p.hs});
    }
    outline = saturation;
    for (auto it = operating.rbegin(); it != operating.rend(); ++it) outline.push_back(*it);

    double h_lo = 1e300, h_hi = -1e300;
    for (const data_point& p : saturation) h_lo = std::min(h_lo, p.y), h_hi = std::max(h_hi, p.y);
    for (const data_point& p : operating) h_lo = std::min(h_lo, p.y), h_hi = std::max(h_hi, p.y);
    // Room below the inlet air and above the saturated air for their labels.
    const double margin = (h_hi - h_lo) * 0.07;
    const plot::axis_range h = plot::rounded_range(h_lo - margin, h_hi + margin, 6);
    const plot::axis_range T = plot::rounded_range(d.TL_out_C, d.TL_in_C, 6);

    plot::svg_figure figure("Merkel diagram — " + d.title + ", NTU = " + fixed_text(d.NTU, 5), d.subtitle);
    plot::figure_panel& panel = figure.add_panel({"Water temperature", "°C", T.min, T.max},
                                          {"Enthalpy per kg of moist air (not of dry air)", "kJ/kg", h.min, h.max});
    panel.add_area("driving-force-area", "", outline, plot::palette_colour::blue);
    panel.add_segments("driving-force", "driving force hs − hG at the 15 points", force_from, force_to,
                       {plot::palette_colour::grey, 1.2, false, false});
    panel.add_line("saturation-curve", "hs: air saturated at the water temperature, per kg of moist air", saturation,
                   {plot::palette_colour::blue, 2.2});
    panel.add_line("operating-line",
                   "hG: the air on the operating line, slope m°L/m°G = " + fixed_text(d.line.ratio, 4), operating,
                   {plot::palette_colour::red, 2.2});
    panel.add_markers("integral-points", "the 15 points of Merkel's integral", integral,
                      {plot::palette_colour::blue, plot::marker_shape::circle, 3.5, true});
    if (!operating.empty()) {
        panel.add_markers("air-ends", "", {operating.back(), operating.front()},
                          {plot::palette_colour::red, plot::marker_shape::square, 4, true});
        panel.add_label("air in, hG,in = " + fixed_text(d.line.hG_in, 2, "kJ/kg"), operating.back(),
                        plot::palette_colour::red, plot::label_side::below_right);
        panel.add_label("air out, hG,out = " + fixed_text(d.line.hG_out(), 2, "kJ/kg"), operating.front(),
                        plot::palette_colour::red, plot::label_side::below_left);
    }
    return figure.svg();
}

// The NTU that the duty requires at a ratio, or nothing where the operating
// line touches or crosses the saturation curve (or a property has no value).
struct required_ntu {
    std::optional<float> NTU;
    bool touches = false;  // no NTU because the driving force is not positive
};

required_ntu required_at(const tower_duty& d, float ratio) {
    const merkel_result m = merkel_ntu(d.line.hL_in, d.line.hL_out, ratio, d.line.hG_in, d.P_mbar);
    if (!m.driving_force_positive) return {std::nullopt, true};
    if (!m.finite) return {};
    return {m.NTU, false};
}

// Ratios from a third to three times the run's, evenly on a logarithmic
// scale, the run's own among them.
constexpr int ratio_steps_each_side = 48;
std::vector<float> ratios_around(float ratio) {
    std::vector<float> out;
    for (int k = -ratio_steps_each_side; k <= ratio_steps_each_side; ++k)
        out.push_back(ratio * std::pow(3.0f, static_cast<float>(k) / static_cast<float>(ratio_steps_each_side)));
    return out;
}

struct demand_curve {
    std::vector<data_point> points;
    std::optional<float> limit;  // the largest ratio with an NTU, where the curve stops
    bool touches = false;        // it stops because the operating line touches the saturation curve
};

demand_curve demand_of(const tower_duty& d) {
    demand_curve curve;
    std::optional<float> last_ok;
    for (const float R : ratios_around(d.line.ratio)) {
        const required_ntu n = required_at(d, R);
        if (n.NTU) {
            curve.points.push_back({R, *n.NTU});
            last_ok = R;
            continue;
        }
        // The curve stops: the last ratio with an NTU is found between the
        // last sample that had one and this one, by bisection.
        curve.touches = n.touches;
        if (last_ok) {
            float lo = *last_ok, hi = R;
            for (int step = 0; step < 60; ++step) {
                const float mid = (lo + hi) / 2.0f;
                if (mid == lo || mid == hi) break;
                (required_at(d, mid).NTU ? lo : hi) = mid;
            }
            if (lo != *last_ok) curve.points.push_back({lo, *required_at(d, lo).NTU});
            curve.limit = lo;
        } else {
            curve.limit = R;
        }
        break;
    }
    return curve;
}

// The NTU the packing gives at height H_m, at each ratio with the water flow
// of the run: the height its correlation needs for one transfer unit divides H.
std::vector<data_point> packing_capability(const counterflow_case& c, const mechanical_result& r) {
    std::vector<data_point> out;
    for (const float R : ratios_around(r.line.ratio)) {
        const float mG = c.mL_kg_s / R;
        const packing_height one = required_packing_height(c.packing, 1.0f, mG, c.mL_kg_s, c.A_m2, c.TL_in_C);
        const float NTU = r.H_m / one.H_m;
        if (std::isfinite(NTU) && NTU > 0.0f) out.push_back({R, NTU});
    }
    return out;
}

std::string demand_figure(const tower_duty& d, const std::vector<data_point>& capability, const std::string& capability_legend) {
    const demand_curve demand = demand_of(d);

    // The NTU axis: the curves over the range, the required one only up to a
    // few times the run's NTU, since it rises without bound near its end.
    double lo = d.NTU, hi = d.NTU;
    for (const data_point& p : demand.points) {
        lo = std::min(lo, p.y);
        if (p.y <= 4.0 * double(d.NTU)) hi = std::max(hi, p.y);
    }
    for (const data_point& p : capability) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    hi = std::max(hi, 2.0 * double(d.NTU));
    const plot::figure_axis x{"Water-to-air ratio m°L/m°G", "", double(d.line.ratio) / 3.0 / 1.04, double(d.line.ratio) * 3.0 * 1.04,
                       plot::axis_scale::logarithmic};
    const plot::axis_range NTU_range = plot::rounded_log_range(lo / 1.15, hi * 1.15);
    const plot::figure_axis y{"NTU", "", NTU_range.min, NTU_range.max, plot::axis_scale::logarithmic};

    plot::svg_figure figure("Demand curve — " + d.title, d.subtitle);
    plot::figure_panel& panel = figure.add_panel(x, y);
    panel.add_line("required-ntu",
                   "NTU required: " + fixed_text(d.TL_in_C, 2, "°C") + " → " + fixed_text(d.TL_out_C, 2, "°C") +
                       " with this inlet air",
                   demand.points, {plot::palette_colour::blue, 2.2});
    if (!capability.empty())
        panel.add_line("packing-ntu", capability_legend, capability, {plot::palette_colour::green, 2.2, true});
    panel.add_markers("run", "this design: m°L/m°G = " + fixed_text(d.line.ratio, 4) + ", NTU = " + fixed_text(d.NTU, 5),
                      {{d.line.ratio, d.NTU}}, {plot::palette_colour::red, plot::marker_shape::diamond, 5, true});
    if (demand.limit) {
        const double R = *demand.limit;
        panel.add_line("ntu-limit", "", {{R, y.min}, {R, y.max}}, {plot::palette_colour::grey, 1.4, false, true});
        const std::string why =
            demand.touches
                ? "the operating line touches the saturation curve: no NTU gives this cooling, the curve stops."
                : "the moist-air properties have no value for these conditions: the curve stops.";
        panel.add_note("Beyond m°L/m°G = " + fixed_text(R, 4) + " " + why);
    }
    return figure.svg();
}

}  // namespace

std::string merkel_diagram_svg(const counterflow_case& c, const mechanical_result& r, std::string_view packing_name) {
    return merkel_diagram(mechanical_duty(c, r, packing_name));
}

std::string merkel_diagram_svg(const counterflow_case& c, const natural_result& r, std::string_view packing_name) {
    return merkel_diagram(natural_duty(c, r, packing_name));
}

std::string demand_curve_svg(const counterflow_case& c, const mechanical_result& r, std::string_view packing_name) {
    const std::string capability = "NTU of the packing at " +
                                   quantity_caption(named(mechanical_result_fields, "Hp_m"), r.H_m, 3) + ", " +
                                   quantity_caption(named(mechanical_input_fields, "mL_kg_s"), c.mL_kg_s, 3);
    return demand_figure(mechanical_duty(c, r, packing_name), packing_capability(c, r), capability);
}

std::string demand_curve_svg(const counterflow_case& c, const natural_result& r, std::string_view packing_name) {
    return demand_figure(natural_duty(c, r, packing_name), {}, {});
}

}  // namespace cool
