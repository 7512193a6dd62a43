#include "cool/crossflow_figures.hpp"

#include <algorithm>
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

using fields::named;

// What the subtitle shows of the inputs and results, with their digits.
constexpr shown_quantity<crossflow_case> inputs_shown[] = {
    {&named(crossflow_input_fields, "H_m"), 3},     {&named(crossflow_input_fields, "W_m"), 3},
    {&named(crossflow_input_fields, "X_m"), 3},     {&named(crossflow_input_fields, "mG_kg_s"), 3},
    {&named(crossflow_input_fields, "mL_kg_s"), 3}, {&named(crossflow_input_fields, "TL_in_C"), 2},
};
constexpr shown_quantity<crossflow_case> pressure_shown[] = {{&named(crossflow_input_fields, "P_mbar"), 2}};
constexpr shown_quantity<crossflow_result> results_shown[] = {
    {&named(crossflow_result_fields, "NTU"), 5},
    {&named(crossflow_result_fields, "TL_avg_C"), 2},
    {&named(crossflow_result_fields, "TG_avg_C"), 2},
    {&named(crossflow_result_fields, "m1_out"), 6},
};

}  // namespace

std::string crossflow_field_svg(const crossflow_case& c, const crossflow_result& r, int packing_number,
                                std::string_view packing_name) {
    const float dx = c.X_m / static_cast<float>(crossflow_cells);
    const float dy = c.H_m / static_cast<float>(crossflow_cells);

    // Each computed node (j, i ≥ 1) closes the cell between it and the nodes
    // upstream of it, on the air side (j − 1) and on the water side (i − 1):
    // the 20 × 20 cells cover the packing, coloured by the water that leaves
    // them downwards.
    plot::heat_map_grid map;
    map.id = "water-temperature";
    for (int k = 0; k <= crossflow_cells; ++k) {
        map.x_edges.push_back(static_cast<float>(k) * dx);
        map.y_edges.push_back(static_cast<float>(k) * dy);
    }
    double T_lo = c.TL_in_C, T_hi = c.TL_in_C;
    for (int i = 1; i <= crossflow_cells; ++i) {
        std::vector<double> row;
        for (int j = 1; j <= crossflow_cells; ++j) {
            const float T = r.water_temperature_C[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
            row.push_back(T);
            T_lo = std::min(T_lo, double(T));
            T_hi = std::max(T_hi, double(T));
        }
        map.values.push_back(std::move(row));
    }
    const plot::axis_range scale = plot::rounded_range(T_lo, T_hi, 6);
    map.scale = {scale.min, scale.max, "Water temperature", "°C"};

    // The outlet air, at the middle of the height of each row.
    std::vector<plot::data_point> outlet;
    double TG_lo = c.TG_in_C, TG_hi = r.TG_avg_C;
    for (int i = 1; i <= crossflow_cells; ++i) {
        const float T = r.outlet_air_temperature_C[static_cast<std::size_t>(i - 1)];
        const float y = (static_cast<float>(i) - 0.5f) * dy;
        outlet.push_back({T, y});
        TG_lo = std::min(TG_lo, double(T));
        TG_hi = std::max(TG_hi, double(T));
    }

    // The inlet air, which the rating's case holds as the inlet-air record gave it.
    const std::vector<std::string> subtitle{
        quantities_caption<crossflow_case>(inputs_shown, c) + ", " +
            quantity_caption(named(inlet_air_fields, "TG_in_C"), c.TG_in_C, 2) + ", " +
            quantity_caption(named(inlet_air_fields, "m1_in"), c.m1_in, 6) + ", " +
            quantities_caption<crossflow_case>(pressure_shown, c) + ", " +
            packing_caption(packing_number, packing_name),
        quantities_caption<crossflow_result>(results_shown, r)};

    plot::svg_figure figure("Cross-flow rating — water temperature in the packing, air temperature at the outlet face",
                        subtitle, 1160, 620);
    const plot::figure_axis height{"Height below the water inlet", "m", 0, c.H_m, plot::axis_scale::linear, 1, true};
    plot::figure_panel& field = figure.add_panel({"Depth from the air inlet face", "m", 0, c.X_m}, height, 2.1);
    field.set_heat_map(std::move(map));

    // Room on both sides, so that TG,in is not drawn on the frame.
    const double TG_margin = (TG_hi - TG_lo) * 0.04;
    const plot::axis_range TG = plot::rounded_range(TG_lo - TG_margin, TG_hi + TG_margin, 6);
    plot::figure_panel& air = figure.add_panel({"Outlet air temperature", "°C", TG.min, TG.max}, height, 1.4);
    air.share_y_axis_labels_with_left();
    // The outlet air crosses the narrow panel from corner to corner: its
    // legend stands beside it.
    air.place_legend_outside();
    air.add_line("inlet-air", quantity_caption(named(inlet_air_fields, "TG_in_C"), c.TG_in_C, 2),
                 {{c.TG_in_C, 0.0}, {c.TG_in_C, c.H_m}}, {plot::palette_colour::grey, 1.4, false, true});
    air.add_line("outlet-air-mean", quantity_caption(named(crossflow_result_fields, "TG_avg_C"), r.TG_avg_C, 2),
                 {{r.TG_avg_C, 0.0}, {r.TG_avg_C, c.H_m}}, {plot::palette_colour::red, 1.4, true});
    air.add_line("outlet-air", "", outlet, {plot::palette_colour::red, 2.2});
    air.add_markers("outlet-air-rows", "air leaving each row", outlet,
                    {plot::palette_colour::red, plot::marker_shape::circle, 3, true});
    return figure.svg();
}

}  // namespace cool
