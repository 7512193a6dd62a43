#include "cool/counterflow_figures.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "cool/moist_air_mixture.hpp"
#include "counterflow_cases.hpp"
#include "figure_reading.hpp"
#include "moistair/moist_air.hpp"
#include "plot/svg_text.hpp"

namespace cool {
namespace {

using namespace figure_tests;

// Packing names as the catalogue has them, which the dialogue hands on.
const std::string_view flat_sheets_name = packing_name(film_packing(1));
const std::string_view munters_name = packing_name(film_packing(5));

// Merkel's integral along the run's operating line at another ratio.
merkel_result integral_at(const operating_line& line, float ratio, const counterflow_case& c) {
    return merkel_ntu(line.hL_in, line.hL_out, ratio, line.hG_in, c.P_mbar);
}

// The Merkel diagram shows the run's integral: its operating line runs from
// the outlet air to the inlet air through the integral's 15 points, whose
// inverse driving force the integral summed, and the saturation curve passes
// through them.
void expect_diagram_of_integral(const std::string& svg, const counterflow_case& c, float TL_out_C,
                                const operating_line& line, const merkel_result& merkel) {
    const pt::xml_document doc = parsed(svg);
    ASSERT_TRUE(doc.root);
    const auto operating = series_points(*doc.root, "operating-line");
    const auto points = series_points(*doc.root, "integral-points");
    const auto saturation = series_points(*doc.root, "saturation-curve");
    ASSERT_EQ(operating.size(), std::size_t(merkel_points));
    ASSERT_EQ(points.size(), std::size_t(merkel_points));

    // Water inlet first: the outlet air; water outlet last: the inlet air.
    EXPECT_EQ(operating.front().y, line.hG_out());
    EXPECT_EQ(operating.back().y, line.hG_in);
    EXPECT_NEAR(operating.front().x, c.TL_in_C, 0.005f);
    EXPECT_NEAR(operating.back().x, TL_out_C, 0.005f);

    for (int k = 0; k < merkel_points; ++k) {
        const auto& p = points[static_cast<std::size_t>(k)];
        const auto& g = operating[static_cast<std::size_t>(k)];
        const merkel_point& m = merkel.points[static_cast<std::size_t>(k)];
        EXPECT_EQ(p.x, m.T_C) << k;
        EXPECT_EQ(p.y, m.hs) << k;
        EXPECT_EQ(g.x, m.T_C) << k;
        EXPECT_EQ(g.y, m.hG) << k;
        EXPECT_EQ(1.0f / (p.y - g.y), merkel.f[static_cast<std::size_t>(k)]) << k;
        bool on_curve = false;
        for (const auto& s : saturation) on_curve = on_curve || (s.x == p.x && s.y == p.y);
        EXPECT_TRUE(on_curve) << "point " << k << " lies on the saturation curve";
    }
    // The driving force joins the two curves at each point.
    const pt::xml_element* force = pt::find_series(*doc.root, "driving-force");
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(pt::numbers(*force, "data-y").size(), std::size_t(2 * merkel_points));
    // The curve is smooth: many more points than the integral's, and in
    // order of the water temperature.
    EXPECT_GT(saturation.size(), std::size_t(10 * (merkel_points - 1)));
    for (std::size_t k = 1; k < saturation.size(); ++k) EXPECT_LT(saturation[k].x, saturation[k - 1].x);
}

TEST(MerkelDiagram, MechanicalDraftShowsTheRunsIntegral) {
    for (const int packing : {1, 5}) {
        const counterflow_case c = test_cases::mechanical(packing);
        const mechanical_result r = mechanical_draft_design(c);
        ASSERT_TRUE(r.ok());
        const std::string svg = merkel_diagram_svg(c, r, packing == 1 ? flat_sheets_name : munters_name);
        expect_diagram_of_integral(svg, c, c.TL_out_C, r.line, r.merkel);
        const pt::xml_document doc = parsed(svg);
        ASSERT_TRUE(doc.root);
        // The inputs and the NTU are in the title lines.
        EXPECT_TRUE(has_text_containing(*doc.root, "NTU = " + plot::fixed_text(r.NTU, 5)));
        EXPECT_TRUE(has_text_containing(*doc.root, "TL,in = 40.00 °C"));
        EXPECT_TRUE(has_text_containing(*doc.root, "TL,out = 30.00 °C"));
        EXPECT_TRUE(has_text_containing(*doc.root, "Water temperature [°C]"));
        EXPECT_TRUE(has_text_containing(*doc.root, "[kJ/kg]"));
        EXPECT_TRUE(has_text_containing(*doc.root, packing == 1 ? "packing 1 (Flat asbestos sheets)"
                                                                 : "packing 5 (60° corrugated plastic, Munters M12060)"));
    }
}

TEST(MerkelDiagram, NaturalDraftShowsTheBalancedEvaluation) {
    const counterflow_case c = test_cases::natural();
    const natural_result r = natural_draft_design(c);
    ASSERT_EQ(r.outcome, natural_outcome::ok);
    expect_diagram_of_integral(merkel_diagram_svg(c, r, munters_name), c, r.last.TLt_C, r.last.line, r.last.merkel);
}

// The required NTU is the run's at the run's ratio and Merkel's integral at
// every other.
void expect_required_curve(const pt::xml_element& root, const counterflow_case& c, const operating_line& line,
                           float NTU) {
    const float ratio = line.ratio;
    const auto run = series_points(root, "run");
    ASSERT_EQ(run.size(), 1u);
    EXPECT_EQ(run[0].x, ratio);
    EXPECT_EQ(run[0].y, NTU);
    const auto required = series_points(root, "required-ntu");
    ASSERT_FALSE(required.empty());
    bool has_run = false;
    for (const auto& p : required) {
        EXPECT_EQ(integral_at(line, p.x, c).NTU, p.y) << p.x;
        has_run = has_run || (p.x == ratio && p.y == NTU);
    }
    EXPECT_TRUE(has_run);
    EXPECT_NEAR(required.front().x, ratio / 3.0f, 1e-6f * ratio);
    for (std::size_t k = 1; k < required.size(); ++k) {
        EXPECT_GT(required[k].x, required[k - 1].x);
        EXPECT_GT(required[k].y, required[k - 1].y) << "less air needs more transfer units";
    }
}

// The demand curve of the fan tower of the tests with this air flow, its
// required NTU checked.
struct mechanical_demand {
    counterflow_case c;
    mechanical_result r;
    float ratio;
    pt::xml_document doc;
};

mechanical_demand mechanical_demand_with_air(float mG_kg_s) {
    mechanical_demand m{test_cases::mechanical(5), {}, 0, {}};
    m.c.mG_kg_s = mG_kg_s;
    m.r = mechanical_draft_design(m.c);
    EXPECT_TRUE(m.r.ok());
    m.ratio = m.c.mL_kg_s / m.c.mG_kg_s;
    m.doc = parsed(demand_curve_svg(m.c, m.r, munters_name));
    if (m.doc.root) expect_required_curve(*m.doc.root, m.c, m.r.line, m.r.NTU);
    return m;
}

TEST(DemandCurve, MechanicalDraftAlsoShowsWhatThePackingGives) {
    // Air enough that even three times the ratio can cool the water.
    const mechanical_demand m = mechanical_demand_with_air(60.0f);
    ASSERT_TRUE(m.doc.root);
    const pt::xml_document& doc = m.doc;
    const float ratio = m.ratio;
    const mechanical_result& r = m.r;
    // The packing at the computed height gives the run's NTU at the run's
    // ratio, less at more water per air (its coefficient falls with the
    // air flux).
    const auto packing = series_points(*doc.root, "packing-ntu");
    ASSERT_EQ(packing.size(), 97u);
    const auto& middle = packing[48];
    EXPECT_EQ(middle.x, ratio);
    EXPECT_NEAR(middle.y, r.NTU, 2e-6f * r.NTU);
    EXPECT_NEAR(packing.front().x, ratio / 3.0f, 1e-6f * ratio);
    EXPECT_NEAR(packing.back().x, ratio * 3.0f, 3e-6f * ratio);
    EXPECT_GT(packing.front().y, packing.back().y);
    EXPECT_EQ(pt::find_by_attribute(*doc.root, "class", "note"), nullptr) << "nothing stops";
}

TEST(DemandCurve, StopsWhereTheOperatingLineTouchesTheSaturationCurve) {
    // Little air: at three times the water-to-air ratio no packing could cool
    // the water to 30 °C.
    const mechanical_demand m = mechanical_demand_with_air(12.0f);
    ASSERT_TRUE(m.doc.root);
    const pt::xml_document& doc = m.doc;
    const counterflow_case& c = m.c;
    const float ratio = m.ratio;
    const auto required = series_points(*doc.root, "required-ntu");
    const float limit = required.back().x;
    ASSERT_LT(limit, 3.0f * ratio);
    // The last ratio the curve reaches still has a positive driving force
    // everywhere; the next larger float no longer does.
    EXPECT_TRUE(integral_at(m.r.line, limit, c).driving_force_positive);
    EXPECT_FALSE(integral_at(m.r.line, std::nextafter(limit, 10.0f), c).driving_force_positive);
    const auto rule = series_points(*doc.root, "ntu-limit");
    ASSERT_EQ(rule.size(), 2u);
    EXPECT_EQ(rule[0].x, limit);
    EXPECT_NE(note_text(*doc.root).find("the operating line touches the saturation curve"), std::string::npos)
        << note_text(*doc.root);
}

TEST(DemandCurve, NaturalDraftShowsTheRequiredNtuAroundTheBalancedRatio) {
    const counterflow_case c = test_cases::natural();
    const natural_result r = natural_draft_design(c);
    ASSERT_EQ(r.outcome, natural_outcome::ok);
    const pt::xml_document doc = parsed(demand_curve_svg(c, r, munters_name));
    ASSERT_TRUE(doc.root);
    expect_required_curve(*doc.root, c, r.last.line, r.last.NTU);
    EXPECT_EQ(pt::find_series(*doc.root, "packing-ntu"), nullptr);
}

}  // namespace
}  // namespace cool
