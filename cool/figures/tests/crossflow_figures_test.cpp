#include "cool/crossflow_figures.hpp"

#include <gtest/gtest.h>

#include "crossflow_cases.hpp"
#include "figure_reading.hpp"

namespace cool {
namespace {

using namespace figure_tests;

// Packing names as the catalogue has them, which the dialogue hands on.
const std::string_view doron_name = packing_name(splash_packing(1));
const std::string_view lath_name = packing_name(splash_packing(6));

// The worked tower of the rating, with splash packing 1 … 8.
crossflow_case worked_case(int packing) {
    return test_cases::worked_case(splash_packing_table[static_cast<std::size_t>(packing - 1)]);
}

TEST(CrossflowFigure, HeatMapHoldsTheNodeTemperaturesOfTheRating) {
    for (const int packing : {1, 6}) {
        const crossflow_case c = worked_case(packing);
        const crossflow_result r = crossflow_rating(c);
        ASSERT_TRUE(r.ok());
        const pt::xml_document doc = parsed(crossflow_field_svg(c, r, packing, packing == 1 ? doron_name : lath_name));
        ASSERT_TRUE(doc.root);
        const pt::xml_element* map = pt::find_by_attribute(*doc.root, "class", "heat-map");
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(*map->attribute("data-rows"), "20");
        ASSERT_EQ(*map->attribute("data-columns"), "20");
        const std::vector<double> values = pt::numbers(*map, "data-values");
        ASSERT_EQ(values.size(), 400u);
        auto at = [&](int j, int i) { return static_cast<float>(values[static_cast<std::size_t>((i - 1) * 20 + (j - 1))]); };
        auto node = [&](int j, int i) {
            return r.water_temperature_C[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
        };
        // The corners: first and last computed node on the air path, at the
        // top and at the bottom.
        for (const auto& [j, i] : {std::pair{1, 1}, {20, 1}, {1, 20}, {20, 20}}) EXPECT_EQ(at(j, i), node(j, i));
        // The water cools on its way down and more where the air is fresh.
        EXPECT_LT(at(1, 20), at(1, 1));
        EXPECT_LT(at(1, 20), at(20, 20));
        // The bottom row averages to the outlet water temperature, as the
        // rating sums it.
        float sum = 0;
        for (int j = 1; j <= 20; ++j) sum += at(j, 20);
        EXPECT_EQ(sum / 20.0f, r.TL_avg_C);
        // The cells cover the packing: depth 0 … X across, height 0 … H down.
        const std::vector<double> x = pt::numbers(*map, "data-x-edges"), y = pt::numbers(*map, "data-y-edges");
        ASSERT_EQ(x.size(), 21u);
        EXPECT_EQ(x.front(), 0.0);
        EXPECT_EQ(static_cast<float>(x.back()), c.X_m);
        EXPECT_EQ(static_cast<float>(y.back()), c.H_m);
        // The scale spans every value shown.
        const pt::xml_element* scale = pt::find_by_attribute(*doc.root, "class", "colour-scale");
        ASSERT_NE(scale, nullptr);
        EXPECT_LE(pt::numbers(*scale, "data-min").at(0), *std::min_element(values.begin(), values.end()));
        EXPECT_GE(pt::numbers(*scale, "data-max").at(0), *std::max_element(values.begin(), values.end()));
    }
}

TEST(CrossflowFigure, OutletAirAlongTheHeightAveragesToTheRatingsTG) {
    const crossflow_case c = worked_case(1);
    const crossflow_result r = crossflow_rating(c);
    ASSERT_TRUE(r.ok());
    const pt::xml_document doc = parsed(crossflow_field_svg(c, r, 1, doron_name));
    ASSERT_TRUE(doc.root);
    const auto outlet = series_points(*doc.root, "outlet-air");
    ASSERT_EQ(outlet.size(), 20u);
    float sum = 0;
    for (const auto& p : outlet) sum += p.x;
    EXPECT_EQ(sum / 20.0f, r.TG_avg_C);
    // Row by row from the top, each at the middle of its row.
    EXPECT_NEAR(outlet.front().y, 0.5f * c.H_m / 20.0f, 1e-6f);
    EXPECT_NEAR(outlet.back().y, 19.5f * c.H_m / 20.0f, 1e-6f);
    EXPECT_EQ(series_points(*doc.root, "outlet-air-mean").at(0).x, r.TG_avg_C);
    EXPECT_TRUE(has_text_containing(*doc.root, "TG,avg = 27.64 °C"));
    EXPECT_TRUE(has_text_containing(*doc.root, "TL,avg = 29.25 °C"));
    EXPECT_TRUE(has_text_containing(*doc.root, "Doron V-bar"));
}

}  // namespace
}  // namespace cool
