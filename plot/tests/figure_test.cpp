/*
 * Builds figures through the plotting interface, takes their SVG text and reads it back as XML to
 * see what was really drawn. The tests look elements up by class, data-id or element name, then
 * compare either the data values carried in attributes or the geometry in pixels. Labels and
 * legends are reduced to boxes, so that overlap, distance and corner checks become plain
 * comparisons; y grows downwards in them, as in SVG. The tests share these helpers but no state,
 * since each builds its own figure.
 */
#include "plot/figure.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "plot/svg_reader.hpp"
#include "plot/svg_text.hpp"

namespace {

using plot::figure_axis;
using plot::data_point;
namespace pt = plot::testing;

// The expectation records a parse failure with the reader's message but cannot stop the calling
// test, so callers still assert the root before they dereference it.
pt::xml_document parsed(const plot::svg_figure& figure) {
    pt::xml_document doc = pt::parse_xml(figure.svg());
    EXPECT_TRUE(doc.root) << doc.error;
    return doc;
}

// The boxes a label or legend text takes, from its text element (the same
// width estimate the figure placed it by).
struct box {
    double x0, y0, x1, y1;
};
// The text's x is taken as its left end and its y as the baseline: the box reaches 11.5 px up, the
// size also given to the width estimate, and 3 px down for descenders. A text at y = 50 thus spans
// 38.5 to 53.
box label_box(const pt::xml_element& text) {
    const double x = std::stod(*text.attribute("x")), y = std::stod(*text.attribute("y"));
    const double w = plot::text_width_px(text.text, 11.5);
    return {x, y - 11.5, x + w, y + 3};
}
// The comparisons are strict, so boxes that only share an edge do not overlap: for 0 to 10 and 10
// to 20 the smaller right end is 10, the larger left end is 10, and 10 > 10 is false.
bool overlap(const box& a, const box& b) {
    return std::min(a.x1, b.x1) > std::max(a.x0, b.x0) && std::min(a.y1, b.y1) > std::max(a.y0, b.y0);
}

TEST(Figure, SeriesCarryTheirValuesInDataUnits) {
    plot::svg_figure figure("Saturation & operating line <test>", {"P = 1013.25 mbar"});
    auto& panel = figure.add_panel({"Water temperature", "°C", 29, 41}, {"Enthalpy", "kJ/kg", 0, 200});
    // Floats widened to double, as cool plots them, and a double that no
    // float holds, as psychro's chart has them: each reads back exactly.
    const std::vector<data_point> curve{{double(29.5f), double(97.1234f)}, {double(35.25f), 131.0 + 1.0 / 3.0},
                                   {double(40.0f), double(166.66667f)}};
    panel.add_line("saturation", "hs", curve, {});
    panel.add_markers("points", "", {{30, 100}}, {});
    panel.add_segments("force", "driving force", {{30, 60}, {35, 70}}, {{30, 100}, {35, 131}}, {});

    const pt::xml_document doc = parsed(figure);
    ASSERT_TRUE(doc.root);
    const pt::xml_element* line = pt::find_series(*doc.root, "saturation");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(*line->attribute("data-kind"), "line");
    const auto xs = pt::numbers(*line, "data-x"), ys = pt::numbers(*line, "data-y");
    ASSERT_EQ(xs.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(xs[k], curve[k].x);
        EXPECT_EQ(ys[k], curve[k].y);
    }
    const pt::xml_element* force = pt::find_series(*doc.root, "force");
    ASSERT_NE(force, nullptr);
    // Segments come back as start, end, start, end: each point of the first list is followed by
    // the point at the same index of the second, so the y values alternate between 60, 70 and 100,
    // 131.
    EXPECT_EQ(pt::numbers(*force, "data-x"), (std::vector<double>{30, 30, 35, 35}));
    EXPECT_EQ(pt::numbers(*force, "data-y"), (std::vector<double>{60, 100, 70, 131}));
    // The title keeps its special characters through the escaping.
    const auto all = pt::texts(*doc.root);
    EXPECT_NE(std::find(all.begin(), all.end(), "Saturation & operating line <test>"), all.end());
    // The axes read "quantity [unit]".
    EXPECT_NE(std::find(all.begin(), all.end(), "Water temperature [°C]"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "Enthalpy [kJ/kg]"), all.end());
}

TEST(Figure, PointsThatAreNotNumbersAreLeftOut) {
    plot::svg_figure figure("t", {});
    auto& panel = figure.add_panel({"x", "", 0, 10}, {"y", "", 0, 10});
    panel.add_line("l", "", {{1, 1}, {2, NAN}, {INFINITY, 3}, {4, 4}}, {});
    panel.add_label("lost", {NAN, 1});
    // The raw text is searched as well as parsed, because a coordinate written as "nan" would
    // still be well-formed XML. The title and names used here must therefore contain neither
    // searched word.
    const std::string svg = figure.svg();
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    const pt::xml_document doc = pt::parse_xml(svg);
    ASSERT_TRUE(doc.root) << doc.error;
    // One bad coordinate is enough to drop a point: (2, NaN) goes for its y and (infinity, 3) for
    // its x, which leaves the x values 1 and 4.
    EXPECT_EQ(pt::numbers(*pt::find_series(*doc.root, "l"), "data-x"), (std::vector<double>{1, 4}));
}

TEST(Figure, LabelsAtOnePlaceDoNotOverlap) {
    plot::svg_figure figure("Crowded labels", {});
    auto& panel = figure.add_panel({"x", "", 0, 10}, {"y", "", 0, 10});
    panel.add_line("l", "a curve", {{0, 0}, {10, 10}}, {});
    const char* names[] = {"10 %", "20 %", "30 %", "40 %", "50 %", "60 %", "Twet = 15 °C", "h = 40 kJ/kg"};
    // All eight labels ask for the same point, so they can only be kept apart by moving them. The
    // count asserted below makes sure that none is dropped instead, which is what may happen to
    // curve labels.
    for (const char* name : names) panel.add_label(name, {5, 5});
    const pt::xml_document doc = parsed(figure);
    ASSERT_TRUE(doc.root);
    std::vector<box> boxes;
    // Texts of other classes, such as subtitles, and texts without a class are passed over, so the
    // boxes are those of the labels alone.
    for (const pt::xml_element* e : pt::all_elements(*doc.root))
        if (e->name == "text" && e->attribute("class") && *e->attribute("class") == "label") boxes.push_back(label_box(*e));
    ASSERT_EQ(boxes.size(), std::size(names));
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b) EXPECT_FALSE(overlap(boxes[a], boxes[b])) << a << " " << b;
}

TEST(Figure, LabelsOfCurvesStayAtTheirCurveOrAreLeftOut) {
    plot::svg_figure figure("Labels of curves", {});
    auto& panel = figure.add_panel({"x", "", 0, 10}, {"y", "", 0, 10});
    // A dense band of curves below y = 3, a clear field above; the markers
    // only tell where (1, 1) and (9, 9) lie in pixels.
    for (int k = 0; k < 15; ++k) {
        // The lines run from y = 0.1 to 0.1 + 0.2 * 14 = 2.9, so an anchor at y = 1.5 lies in the
        // middle of them, while those at 5 and 7 are well clear.
        const double y = 0.1 + 0.2 * k;
        panel.add_line("band-" + std::to_string(k), "", {{0, y}, {10, y}}, {});
    }
    panel.add_markers("corners", "", {{1, 1}, {9, 9}}, {});
    // Nine labels compete for the single anchor (5, 5), more than there is room for within the
    // distance checked below, so some have to be left out.
    for (const char* name : {"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth"})
        panel.add_curve_label(name, {{5, 5}}, plot::palette_colour::black, plot::label_side::right);
    panel.add_curve_label("in the band", {{5, 1.5}}, plot::palette_colour::black, plot::label_side::right);
    // The first anchor is in the band and the second above it: this label can only appear if the
    // placement goes on to later anchors when an earlier one is blocked.
    panel.add_curve_label("further up", {{2, 1.5}, {2, 7}}, plot::palette_colour::black, plot::label_side::right);

    const pt::xml_document doc = parsed(figure);
    ASSERT_TRUE(doc.root);
    std::vector<double> cx, cy;
    for (const pt::xml_element* e : pt::all_elements(*doc.root))
        if (e->name == "circle") {
            cx.push_back(std::stod(*e->attribute("cx")));
            cy.push_back(std::stod(*e->attribute("cy")));
        }
    ASSERT_EQ(cx.size(), 2u);
    // Maps data units to pixels along the line through the two marker centres, which are 8 units
    // apart on both axes: x = 5 gives (5 - 1) / 8 = 0.5, halfway between them. This holds for
    // linear axes and with the circles in the order in which the markers were given.
    auto pixel = [&](double x, double y) {
        return data_point{cx[0] + (x - 1) / 8 * (cx[1] - cx[0]), cy[0] + (y - 1) / 8 * (cy[1] - cy[0])};
    };
    std::vector<std::string> placed;
    std::vector<box> boxes;
    for (const pt::xml_element* e : pt::all_elements(*doc.root))
        if (e->name == "text" && e->attribute("class") && *e->attribute("class") == "label") {
            placed.push_back(e->text);
            boxes.push_back(label_box(*e));
        }
    // Those at (5, 5) take the places right beside it; the rest are left out
    // rather than moved away.  None stands in the band.
    EXPECT_EQ(std::count(placed.begin(), placed.end(), "in the band"), 0);
    EXPECT_LT(placed.size(), 9u);
    EXPECT_GE(placed.size(), 4u);
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const data_point at = placed[k] == "further up" ? pixel(2, 7) : pixel(5, 5);
        // Clamping the anchor into the box yields the point of the box nearest to it, so an anchor
        // inside has distance 0. With a box from x = 110 to 150 and an anchor at x = 105 the
        // nearest x is 110, a gap of 5 px, which is within the 8 allowed when y fits.
        const double nearest_x = std::clamp(at.x, boxes[k].x0, boxes[k].x1);
        const double nearest_y = std::clamp(at.y, boxes[k].y0, boxes[k].y1);
        EXPECT_LT(std::hypot(nearest_x - at.x, nearest_y - at.y), 8.0) << placed[k];
        for (std::size_t j = 0; j < k; ++j) EXPECT_FALSE(overlap(boxes[j], boxes[k])) << placed[j] << " " << placed[k];
    }
    // A label with a second anchor clear of the band stands there.
    EXPECT_EQ(std::count(placed.begin(), placed.end(), "further up"), 1);
}

TEST(Figure, MarkersAtTheEndsOfTheAxesAreNotCutByTheFrame) {
    plot::svg_figure figure("Markers at the frame", {});
    auto& panel = figure.add_panel({"x", "", 0, 10}, {"y", "", 0, 10});
    panel.add_markers("ends", "", {{0, 0}, {10, 5}, {12, 5}}, {});
    // SVG paints elements in document order, so positions in the text tell what lies on top:
    // markers that come after the frame are drawn over it.
    const std::string svg = figure.svg();
    // Drawn after the clipped curves and the frame; the one beyond the axis not at all.
    const std::size_t frame = svg.find("class=\"frame\""), ends = svg.find("data-id=\"ends\"");
    ASSERT_NE(frame, std::string::npos);
    ASSERT_NE(ends, std::string::npos);
    EXPECT_LT(frame, ends);
    const pt::xml_document doc = pt::parse_xml(svg);
    ASSERT_TRUE(doc.root);
    int circles = 0;
    for (const pt::xml_element* e : pt::all_elements(*doc.root)) circles += e->name == "circle" ? 1 : 0;
    EXPECT_EQ(circles, 2);
}

// The legend's frame, from its <rect>.
box legend_box(const pt::xml_element& root) {
    const pt::xml_element* legend = pt::find_by_attribute(root, "class", "legend");
    // The box relies on the legend group being present and on its frame being the group's first
    // child; a different child order would measure the wrong element.
    const pt::xml_element& r = *legend->children.front();
    const double x = std::stod(*r.attribute("x")), y = std::stod(*r.attribute("y"));
    return {x, y, x + std::stod(*r.attribute("width")), y + std::stod(*r.attribute("height"))};
}

TEST(Figure, LegendStandsInTheCornerTheCurvesLeaveFree) {
    // A curve along the top and the right edge leaves the lower left free.
    plot::svg_figure figure("Legend", {});
    auto& panel = figure.add_panel({"x", "", 0, 10}, {"y", "", 0, 10});
    // This curve touches both upper corners and comes down the right edge, and the next one fills
    // the lower right, so a single corner is left for the legend.
    panel.add_line("edge", "along the top and the right", {{0, 9.8}, {9.8, 9.8}, {9.8, 0}}, {});
    panel.add_line("corner", "in the lower right", {{6, 0.5}, {9.5, 0.5}, {9.5, 3}}, {});
    const pt::xml_document doc = parsed(figure);
    ASSERT_TRUE(doc.root);
    const box legend = legend_box(*doc.root);
    const pt::xml_element* panel_element = pt::find_by_attribute(*doc.root, "class", "panel");
    ASSERT_NE(panel_element, nullptr);
    const pt::xml_element* frame = pt::find_by_attribute(*doc.root, "class", "frame");
    const double x0 = std::stod(*frame->attribute("x")), w = std::stod(*frame->attribute("width"));
    const double y0 = std::stod(*frame->attribute("y")), h = std::stod(*frame->attribute("height"));
    EXPECT_LT(legend.x1, x0 + w / 2) << "left half";
    // Since y grows downwards, the lower half means larger values: the top of the legend must lie
    // below the middle of the frame.
    EXPECT_GT(legend.y0, y0 + h / 2) << "lower half";
}

TEST(Figure, LegendPlacedOutsideStandsRightOfThePlotArea) {
    plot::svg_figure figure("Legend outside", {});
    auto& panel = figure.add_panel({"x", "", 0, 10}, {"y", "", 0, 10});
    panel.add_line("l", "a curve", {{0, 0}, {10, 10}}, {});
    panel.add_legend_text("Tdry = 25.00 °C");
    panel.place_legend_outside();
    const pt::xml_document doc = parsed(figure);
    ASSERT_TRUE(doc.root);
    const pt::xml_element* frame = pt::find_by_attribute(*doc.root, "class", "frame");
    const double frame_right = std::stod(*frame->attribute("x")) + std::stod(*frame->attribute("width"));
    const box legend = legend_box(*doc.root);
    EXPECT_GT(legend.x0, frame_right);
    EXPECT_LE(legend.x1, 860) << "inside the figure";
}

TEST(Figure, HeatMapKeepsItsValuesRowByRowAndItsScale) {
    plot::svg_figure figure("Field", {});
    auto& panel = figure.add_panel({"Depth", "m", 0, 2}, {"Height", "m", 0, 3, plot::axis_scale::linear, 1, true});
    // Three edges in each direction enclose two cells, so the values form a 2 by 2 block. The
    // first inner list is the row between heights 0 and 1.5, the second the row between 1.5 and 3.
    plot::heat_map_grid map{"field", {0, 1, 2}, {0, 1.5, 3}, {{40, 35}, {30, 25}}, {25, 40, "Water temperature", "°C"}};
    panel.set_heat_map(map);
    const pt::xml_document doc = parsed(figure);
    ASSERT_TRUE(doc.root);
    const pt::xml_element* heat = pt::find_by_attribute(*doc.root, "class", "heat-map");
    ASSERT_NE(heat, nullptr);
    EXPECT_EQ(*heat->attribute("data-rows"), "2");
    EXPECT_EQ(*heat->attribute("data-columns"), "2");
    EXPECT_EQ(pt::numbers(*heat, "data-values"), (std::vector<double>{40, 35, 30, 25}));
    // The cells follow the order of the values: child 0 holds 40, child 2 starts the second row
    // with 30, and child 3 holds 25. The checks below depend on this order.
    ASSERT_EQ(heat->children.size(), 4u);
    // The hottest cell has the hot end of the scale, the coldest the cold end,
    // and the top row (height 0, reversed axis) is drawn above the bottom one.
    EXPECT_EQ(*heat->children[0]->attribute("fill"), plot::colour_scale_stop(plot::colour_scale_stops - 1));
    EXPECT_EQ(*heat->children[3]->attribute("fill"), plot::colour_scale_stop(0));
    EXPECT_LT(std::stod(*heat->children[0]->attribute("y")), std::stod(*heat->children[2]->attribute("y")));
    const pt::xml_element* scale = pt::find_by_attribute(*doc.root, "class", "colour-scale");
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(pt::numbers(*scale, "data-min"), std::vector<double>{25});
    EXPECT_EQ(pt::numbers(*scale, "data-max"), std::vector<double>{40});
    const auto all = pt::texts(*doc.root);
    EXPECT_NE(std::find(all.begin(), all.end(), "Water temperature [°C]"), all.end());
}

TEST(Figure, LongSubtitleIsWrappedAtCommas) {
    const std::string inputs =
        "TL,in = 40.00 °C, TL,out = 30.00 °C, TG,in = 25.00 °C, m1,in = 0.010000, m°L/m°G = 0.8000, "
        "P = 1013.25 mbar, packing 6, A = 10.000 m², NTU = 1.23456";
    plot::svg_figure figure("Title", {inputs}, 500, 400);
    figure.add_panel({"x", "", 0, 1}, {"y", "", 0, 1});
    const pt::xml_document doc = parsed(figure);
    ASSERT_TRUE(doc.root);
    std::string joined;
    int lines = 0;
    for (const pt::xml_element* e : pt::all_elements(*doc.root))
        if (e->name == "text" && *e->attribute("class") == "subtitle") {
            // A line may take at most 500 - 32 = 468 px of the figure's width of 500.
            EXPECT_LE(plot::text_width_px(e->text, 12.5), 500 - 32) << e->text;
            // The pieces are joined with the one space that a line break replaces. A break inside
            // "TL,in", whose comma has no space after it, would come back as "TL, in" and fail the
            // comparison with the input.
            joined += (joined.empty() ? "" : " ") + e->text;
            ++lines;
        }
    EXPECT_GT(lines, 1);
    EXPECT_EQ(joined, inputs) << "nothing lost in the wrapping";
}

TEST(Figure, PanelsSideBySideEachWithItsOwnAxes) {
    plot::svg_figure figure("Two panels", {});
    figure.add_panel({"Depth", "m", 0, 2}, {"Height", "m", 0, 3}, 2);
    auto& right = figure.add_panel({"Air temperature", "°C", 25, 30}, {"Height", "m", 0, 3});
    right.share_y_axis_labels_with_left();
    const pt::xml_document doc = parsed(figure);
    ASSERT_TRUE(doc.root);
    int panels = 0;
    for (const pt::xml_element* e : pt::all_elements(*doc.root))
        if (e->attribute("class") && *e->attribute("class") == "panel") ++panels;
    EXPECT_EQ(panels, 2);
    const auto all = pt::texts(*doc.root);
    // The titles are counted, not just searched for, because a title repeated at the right panel
    // would satisfy a search too.
    EXPECT_EQ(std::count(all.begin(), all.end(), "Height [m]"), 1) << "the shared axis is titled once";
    EXPECT_EQ(std::count(all.begin(), all.end(), "Air temperature [°C]"), 1);
}

}  // namespace
