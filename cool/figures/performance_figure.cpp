/*
 * Rates the designed tower over a range of inlet wet bulbs through performance_curves, sorts the
 * rated points into one curve per water flow and draws them as SVG. The pass over the points also
 * widens the temperature range, so the axes and the panel can be built only after it. Points
 * without a rating join no curve and are merely counted, and that count decides whether the
 * closing note appears.
 */
#include "cool/performance_figure.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cool/off_design.hpp"
#include "packing_caption.hpp"
#include "plot/figure.hpp"
#include "plot/svg_text.hpp"

namespace cool {

namespace {

using plot::fixed_text;
using plot::data_point;

// Paired by index with performance_flows_pct; with more flows than colours, the modulo below
// starts again at the first.
constexpr plot::palette_colour flow_colours[] = {plot::palette_colour::teal, plot::palette_colour::blue,
                                                 plot::palette_colour::orange};

std::string flow_id(float pct) { return "flow-" + fixed_text(pct, 0); }

}  // namespace

std::string performance_curves_svg(const counterflow_case& c, const mechanical_result& r,
                                   std::string_view packing_name) {
    const float Twb_own = inlet_wet_bulb_C(c.air, c.P_mbar);
    const float Twb_from = Twb_own - performance_wet_bulbs_below_K;
    const float Twb_to = Twb_own + performance_wet_bulbs_above_K;
    const std::vector<performance_point> points =
        performance_curves(c, r.H_m, Twb_from, Twb_to, performance_wet_bulb_step_K);

    // One curve a water flow, through the wet bulbs whose rating has a result.
    std::vector<std::vector<data_point>> curves(std::size(performance_flows_pct));
    // Starting from the coldest wet bulb and the design's outlet temperature keeps the axis
    // defined even when no point has a rating.
    double lo = Twb_from, hi = c.TL_out_C;
    int without_rating = 0;
    for (const performance_point& p : points) {
        if (!p.air_valid || !p.rating.ok()) {
            ++without_rating;
            continue;
        }
        // The index comes from an exact float match, so flow_pct must be one of the table's own
        // values; any other would index past the last curve.
        const auto flow = static_cast<std::size_t>(
            std::find(std::begin(performance_flows_pct), std::end(performance_flows_pct), p.flow_pct) -
            std::begin(performance_flows_pct));
        curves[flow].push_back({p.Twb_C, p.rating.TL_out_C});
        lo = std::min(lo, double(p.rating.TL_out_C));
        hi = std::max(hi, double(p.rating.TL_out_C));
    }

    const plot::axis_range T_range = plot::rounded_range(lo - 1.0, hi + 1.0);
    const plot::figure_axis x{"Inlet wet-bulb temperature Twb", "°C", double(Twb_from) - 0.5, double(Twb_to) + 0.5};
    const plot::figure_axis y{"Cold-water temperature TL,out", "°C", T_range.min, T_range.max};

    plot::svg_figure figure(
        "Performance curves — counterflow tower, mechanical draft",
        {"Hp = " + fixed_text(r.H_m, 3, "m") + ", m°G = " + fixed_text(c.mG_kg_s, 3, "kg/s") + ", A = " +
             fixed_text(c.A_m2, 3, "m²") + ", TL,in = " + fixed_text(c.TL_in_C, 2, "°C") + ", design m°L = " +
             fixed_text(c.mL_kg_s, 3, "kg/s") + ", P = " + fixed_text(c.P_mbar, 2, "mbar") + ", " +
             packing_caption(c.packing.number, packing_name),
         "the dry bulb keeps the design air's depression TG,in − Twb = " +
             fixed_text(c.air.TG_in_C - Twb_own, 2, "K")});
    plot::figure_panel& panel = figure.add_panel(x, y);
    // Both ends have y equal to x, which makes this the diagonal of equal temperatures.
    panel.add_line("wet-bulb", "TL,out = Twb: no tower cools below the wet bulb",
                   {{x.min, x.min}, {x.max, x.max}}, {plot::palette_colour::grey, 1.4, false, true});
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const float pct = performance_flows_pct[k];
        // Flows above and below 100 % each set a different style flag; the design flow sets
        // neither.
        panel.add_line(flow_id(pct), fixed_text(pct, 0, "%") + " of the design water flow", curves[k],
                       {flow_colours[k % std::size(flow_colours)], 2.2, pct > 100.0f, pct < 100.0f});
    }
    // The marker takes its outlet temperature from the design case, not from a rating.
    panel.add_markers("design", "this design: Twb = " + fixed_text(Twb_own, 2, "°C") + ", TL,out = " +
                                    fixed_text(c.TL_out_C, 2, "°C"),
                      {{Twb_own, c.TL_out_C}}, {plot::palette_colour::red, plot::marker_shape::diamond, 5, true});
    if (without_rating > 0)
        panel.add_note("Where a curve stops, this tower has no design at that wet bulb and water flow: the air "
                       "would leave it hotter than the water enters, or the inlet air is no state of moist air.");
    return figure.svg();
}

}  // namespace cool
