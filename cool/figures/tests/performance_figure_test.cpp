#include "cool/performance_figure.hpp"

#include <gtest/gtest.h>

#include "cool/off_design.hpp"
#include "counterflow_cases.hpp"
#include "figure_reading.hpp"
#include "plot/svg_text.hpp"

namespace cool {
namespace {

using namespace figure_tests;

// The curves are the tower's ratings: read back, each point is the rating of
// the design's packing height at its wet bulb and water flow, and the 100 %
// curve passes through the design itself.
TEST(PerformanceFigure, PlotsTheRatingsOfTheDesignedTower) {
    const counterflow_case c = test_cases::mechanical();
    const mechanical_result r = mechanical_draft_design(c);
    ASSERT_TRUE(r.ok());
    const pt::xml_document doc = parsed(performance_curves_svg(c, r, " 60° corrugated plastic, Munters M12060)"));
    ASSERT_TRUE(doc.root);
    for (const float pct : performance_flows_pct) {
        SCOPED_TRACE(pct);
        const auto curve = series_points(*doc.root, ("flow-" + std::to_string(int(pct))).c_str());
        ASSERT_EQ(curve.size(), 15u);
        EXPECT_FLOAT_EQ(curve.front().x, 12.0f);
        EXPECT_FLOAT_EQ(curve.back().x, 26.0f);
        for (const auto& p : curve) {
            counterflow_case at = c;
            at.mL_kg_s = c.mL_kg_s * (pct / 100.0f);
            at.air.TG_in_C = p.x + 5.0f;
            at.air.Twb_C = p.x;
            update_inlet_air(at.air, at.P_mbar);
            EXPECT_EQ(p.y, mechanical_rating(at, r.H_m).TL_out_C) << p.x;
        }
    }
    const auto design = series_points(*doc.root, "design");
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0].x, 20.0f);
    EXPECT_EQ(design[0].y, c.TL_out_C);
    const auto own = series_points(*doc.root, "flow-100")[8];
    EXPECT_NEAR(own.y, c.TL_out_C, 0.01f);
    EXPECT_TRUE(has_text_containing(*doc.root, "Hp = " + plot::fixed_text(r.H_m, 3, "m")));
}

}  // namespace
}  // namespace cool
