#include "cool/crossflow_figures.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "packing_caption.hpp"
#include "plot/figure.hpp"
#include "plot/svg_text.hpp"

namespace cool {

using plot::fixed_text;

std::string crossflow_field_svg(const crossflow_case& c, const crossflow_result& r, int packing_number,
                                std::string_view packing_name) {
    const float dx = c.X_m / static_cast<float>(crossflow_cells);
    const float dy = c.H_m / static_cast<float>(crossflow_cells);

    // Each computed node (j, i ≥ 1) closes the cell between it and the nodes
    // upstream of it, on the air side (j − 1) and on the water side (i − 1):
    // the 20 × 20 cells cover the packing, coloured by the water that leaves
    // them downwards.
    plot::HeatMap map;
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
    const plot::Range scale = plot::rounded_range(T_lo, T_hi, 6);
    map.scale = {scale.min, scale.max, "Water temperature", "°C"};

    // The outlet air, at the middle of the height of each row.
    std::vector<plot::Point> outlet;
    double TG_lo = c.TG_in_C, TG_hi = r.TG_avg_C;
    for (int i = 1; i <= crossflow_cells; ++i) {
        const float T = r.outlet_air_temperature_C[static_cast<std::size_t>(i - 1)];
        const float y = (static_cast<float>(i) - 0.5f) * dy;
        outlet.push_back({T, y});
        TG_lo = std::min(TG_lo, double(T));
        TG_hi = std::max(TG_hi, double(T));
    }

    const std::vector<std::string> subtitle{
        "H = " + fixed_text(c.H_m, 3, "m") + ", W = " + fixed_text(c.W_m, 3, "m") + ", X = " +
            fixed_text(c.X_m, 3, "m") + ", m°G = " + fixed_text(c.mG_kg_s, 3, "kg/s") + ", m°L = " +
            fixed_text(c.mL_kg_s, 3, "kg/s") + ", TL,in = " + fixed_text(c.TL_in_C, 2, "°C") + ", TG,in = " +
            fixed_text(c.TG_in_C, 2, "°C") + ", m1,in = " + fixed_text(c.m1_in, 6) + ", P = " +
            fixed_text(c.P_mbar, 2, "mbar") + ", " + packing_caption(packing_number, packing_name),
        "NTU = " + fixed_text(r.NTU, 5) + ", TL,avg = " + fixed_text(r.TL_avg_C, 2, "°C") + ", TG,avg = " +
            fixed_text(r.TG_avg_C, 2, "°C") + ", m1,out = " + fixed_text(r.m1_out, 6)};

    plot::Figure figure("Cross-flow rating — water temperature in the packing, air temperature at the outlet face",
                        subtitle, 1160, 620);
    const plot::Axis height{"Height below the water inlet", "m", 0, c.H_m, plot::Scale::linear, 1, true};
    plot::Panel& field = figure.add_panel({"Depth from the air inlet face", "m", 0, c.X_m}, height, 2.1);
    field.set_heat_map(std::move(map));

    // Room on both sides, so that TG,in is not drawn on the frame.
    const double TG_margin = (TG_hi - TG_lo) * 0.04;
    const plot::Range TG = plot::rounded_range(TG_lo - TG_margin, TG_hi + TG_margin, 6);
    plot::Panel& air = figure.add_panel({"Outlet air temperature", "°C", TG.min, TG.max}, height, 1.4);
    air.share_y_axis_labels_with_left();
    // The outlet air crosses the narrow panel from corner to corner: its
    // legend stands beside it.
    air.place_legend_outside();
    air.add_line("inlet-air", "TG,in = " + fixed_text(c.TG_in_C, 2, "°C"),
                 {{c.TG_in_C, 0.0}, {c.TG_in_C, c.H_m}}, {plot::Colour::grey, 1.4, false, true});
    air.add_line("outlet-air-mean", "TG,avg = " + fixed_text(r.TG_avg_C, 2, "°C"),
                 {{r.TG_avg_C, 0.0}, {r.TG_avg_C, c.H_m}}, {plot::Colour::red, 1.4, true});
    air.add_line("outlet-air", "", outlet, {plot::Colour::red, 2.2});
    air.add_markers("outlet-air-rows", "air leaving each row", outlet,
                    {plot::Colour::red, plot::MarkerShape::circle, 3, true});
    return figure.svg();
}

}  // namespace cool
