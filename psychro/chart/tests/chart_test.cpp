#include "psychro/chart.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "plot/svg_reader.hpp"
#include "plot/svg_text.hpp"
#include "psychro/psychro_recompute.hpp"

namespace psychro {
namespace {

namespace pt = plot::testing;
using library_state = moistair::moist_air_state<double>;

// The state the calculator computes when RH is entered at P [Pa] and Tdry
// [°C] with the dry bulb fixed.
shown_state entered_state(double P_Pa, double Tdry_C, double RH_pct) {
    shown_state shown = start_state();
    shown.P = P_Pa;
    shown.Tdry = Tdry_C;
    shown.RH = RH_pct;
    const recompute_result r =
        recompute(shown, changed_quantity::relative_humidity, form_option::fixed_tdry, temperature_unit::celsius);
    EXPECT_FALSE(r.refusal);
    return r.state;
}

// The state in the library's units (P in mbar, °C), as the chart draws it.
library_state library(const shown_state& shown, temperature_unit unit = temperature_unit::celsius) {
    return in_library_units(shown, unit);
}

pt::xml_document chart_of(const shown_state& shown, temperature_unit unit = temperature_unit::celsius) {
    const std::string svg = psychrometric_chart_svg(shown, unit);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    pt::xml_document doc = pt::parse_xml(svg);
    EXPECT_TRUE(doc.root) << doc.error;
    return doc;
}

struct curve_values {
    std::vector<double> x, y;
};
curve_values curve(const pt::xml_element& root, const std::string& id) {
    const pt::xml_element* e = pt::find_series(root, id);
    EXPECT_NE(e, nullptr) << id;
    if (!e) return {};
    curve_values c{pt::numbers(*e, "data-x"), pt::numbers(*e, "data-y")};
    EXPECT_EQ(c.x.size(), c.y.size());
    return c;
}

bool has_text(const pt::xml_element& root, const std::string& part) {
    for (const std::string& t : pt::texts(root))
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// ---------------------------------------------------------------------------
// The labels of the lines, read back in pixels.

struct pixel_point {
    double x, y;
};

// The box a label is drawn in, as plot lays it out: its text starts 2 px
// into the box, on a baseline 0.98 em below its top, at 11.5 px.
struct label_box {
    std::string text;
    double x0, y0, x1, y1;
};
constexpr double label_font_px = 11.5;

std::vector<label_box> line_labels(const pt::xml_element& root) {
    std::vector<label_box> boxes;
    for (const pt::xml_element* e : pt::all_elements(root)) {
        const std::string* cls = e->attribute("class");
        if (e->name != "text" || !cls || *cls != "label") continue;
        const double x = std::stod(*e->attribute("x")), y = std::stod(*e->attribute("y"));
        const double x0 = x - 2, y0 = y - 0.98 * label_font_px;
        boxes.push_back({e->text, x0, y0, x0 + plot::text_width_px(e->text, label_font_px) + 4,
                         y0 + 1.3 * label_font_px});
    }
    return boxes;
}

// The points of every polyline of each series, in pixels, by data-id.
std::map<std::string, std::vector<std::vector<pixel_point>>> polylines(const pt::xml_element& root) {
    std::map<std::string, std::vector<std::vector<pixel_point>>> lines;
    for (const pt::xml_element* g : pt::all_elements(root)) {
        const std::string* id = g->attribute("data-id");
        if (!id) continue;
        for (const auto& child : g->children) {
            if (child->name != "polyline") continue;
            std::vector<pixel_point> points;
            std::istringstream in(*child->attribute("points"));
            double x, y;
            char comma;
            while (in >> x >> comma >> y) points.push_back({x, y});
            lines[*id].push_back(points);
        }
    }
    return lines;
}

double distance(pixel_point p, const label_box& b) {
    const double dx = std::max({b.x0 - p.x, 0.0, p.x - b.x1}), dy = std::max({b.y0 - p.y, 0.0, p.y - b.y1});
    return std::hypot(dx, dy);
}

// The distance of a polyline from a box, on points every pixel along it.
double distance(const std::vector<pixel_point>& line, const label_box& b) {
    double d = 1e300;
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const pixel_point a = line[k], c = line[k + 1];
        const int parts = std::max(1, static_cast<int>(std::hypot(c.x - a.x, c.y - a.y)));
        for (int q = 0; q <= parts; ++q)
            d = std::min(d, distance({a.x + (c.x - a.x) * q / parts, a.y + (c.y - a.y) * q / parts}, b));
    }
    if (line.size() == 1) d = distance(line[0], b);
    return d;
}

// The plot area: the frame of the panel.
label_box plot_frame(const pt::xml_element& root) {
    const pt::xml_element* f = pt::find_by_attribute(root, "class", "frame");
    EXPECT_NE(f, nullptr);
    if (!f) return {};
    const double x = std::stod(*f->attribute("x")), y = std::stod(*f->attribute("y"));
    return {"", x, y, x + std::stod(*f->attribute("width")), y + std::stod(*f->attribute("height"))};
}

// The two ends of a polyline as the frame shows it: where it leaves the
// frame, for a line drawn on beyond it.
std::vector<pixel_point> shown_ends(const std::vector<pixel_point>& line, const label_box& frame) {
    auto inside = [&](pixel_point p) { return distance(p, frame) == 0; };
    std::vector<pixel_point> ends;
    for (const bool from_front : {true, false}) {
        const std::size_t n = line.size();
        for (std::size_t k = 0; k < n; ++k) {
            const pixel_point p = line[from_front ? k : n - 1 - k];
            if (!inside(p)) continue;
            if (k == 0) {
                ends.push_back(p);
            } else {
                // Back towards the point outside, by steps of a tenth of a pixel.
                const pixel_point q = line[from_front ? k - 1 : n - k];
                const double length = std::hypot(q.x - p.x, q.y - p.y);
                pixel_point e = p;
                for (double t = 0; t <= 1; t += 0.1 / length) {
                    const pixel_point next{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
                    if (!inside(next)) break;
                    e = next;
                }
                ends.push_back(e);
            }
            break;
        }
    }
    return ends;
}

// Whether a polyline crosses the straight way from a to b.
bool crosses(const std::vector<pixel_point>& line, pixel_point a, pixel_point b) {
    auto turn = [](pixel_point p, pixel_point q, pixel_point r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const pixel_point c = line[k], d = line[k + 1];
        if (turn(a, b, c) * turn(a, b, d) <= 0 && turn(c, d, a) * turn(c, d, b) <= 0) return true;
    }
    return false;
}

// The points of a polyline, every pixel along it.
std::vector<pixel_point> every_pixel(const std::vector<pixel_point>& line) {
    std::vector<pixel_point> out;
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const pixel_point a = line[k], c = line[k + 1];
        const int parts = std::max(1, static_cast<int>(std::hypot(c.x - a.x, c.y - a.y)));
        for (int q = 0; q < parts; ++q) out.push_back({a.x + (c.x - a.x) * q / parts, a.y + (c.y - a.y) * q / parts});
    }
    if (!line.empty()) out.push_back(line.back());
    return out;
}

// The series a label names, and the prefix of the series of its kind.
struct named_line_id {
    std::string id, family;
};
std::optional<named_line_id> named_line(const std::string& text) {
    auto number = [](const std::string& t) { return t.substr(0, t.find_first_not_of("-0123456789")); };
    if (text.starts_with("h = ")) return named_line_id{"enthalpy-" + number(text.substr(4)), "enthalpy-"};
    if (text.starts_with("Twet = ")) return named_line_id{"wet-bulb-" + number(text.substr(7)), "wet-bulb-"};
    if (text.ends_with(" %")) return named_line_id{"rh-" + number(text), "rh-"};
    return std::nullopt;
}

// Every label of a line stands beside its own line and cannot be read as
// another's: at an end of its line (where it meets saturation or the frame),
// within `near` pixels of it, every other line of its kind keeps `clear`
// pixels more away; along its line, within `near` of it, every other line of
// its kind keeps two heights of a label away (`between`); unless its own line
// runs between the label and the other line.  So no label stands between two
// lines as near to the next one as to its own, nor beside another line's
// label.
void expect_every_label_beside_its_line(const pt::xml_element& root, const std::string& what) {
    constexpr double near = 8, clear = 8, between = 30;
    const auto lines = polylines(root);
    const label_box frame = plot_frame(root);
    int labels = 0;
    for (const label_box& box : line_labels(root)) {
        const std::optional<named_line_id> named = named_line(box.text);
        if (!named) continue;  // the state and its dew point
        ++labels;
        SCOPED_TRACE(what + ": \"" + box.text + "\"");
        const auto own = lines.find(named->id);
        ASSERT_NE(own, lines.end());
        double to_end = 1e300, to_line = 1e300;
        for (const auto& piece : own->second) {
            to_line = std::min(to_line, distance(piece, box));
            for (const pixel_point end : shown_ends(piece, frame)) to_end = std::min(to_end, distance(end, box));
        }
        EXPECT_LE(to_line, near);
        const double apart = to_end <= near ? to_end + clear : between;
        const pixel_point centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
        auto own_line_between = [&](pixel_point p) {
            for (const auto& piece : own->second)
                if (crosses(piece, centre, p)) return true;
            return false;
        };
        for (const auto& [id, pieces] : lines) {
            if (id == named->id || !id.starts_with(named->family)) continue;
            for (const auto& piece : pieces)
                for (const pixel_point p : every_pixel(piece))
                    if (distance(p, box) < apart) {
                        EXPECT_TRUE(own_line_between(p)) << id << " at " << p.x << ", " << p.y;
                    }
        }
    }
    EXPECT_GE(labels, 3) << what;
}

TEST(PsychrometricChart, MarksTheStateOnItsOwnLinesOfRelativeHumidityAndWetBulb) {
    const shown_state shown = entered_state(101325, 25, 50);
    const library_state s = library(shown);
    const pt::xml_document doc = chart_of(shown);
    ASSERT_TRUE(doc.root);
    const curve_values state = curve(*doc.root, "state");
    ASSERT_EQ(state.x.size(), 1u);
    EXPECT_EQ(state.x[0], s.Tdry);
    EXPECT_EQ(state.y[0], s.w);

    // The line of 50 % passes through the state: at 25 °C it has the very
    // humidity ratio the calculator computed.
    const curve_values rh50 = curve(*doc.root, "rh-50");
    bool through_state = false;
    for (std::size_t k = 0; k < rh50.x.size(); ++k) through_state = through_state || (rh50.x[k] == 25 && rh50.y[k] == s.w);
    EXPECT_TRUE(through_state);

    // The line of constant wet bulb through the state runs from saturation at
    // Twet to the state; the dew point lies at the state's humidity ratio.
    const curve_values wet = curve(*doc.root, "state-wet-bulb");
    ASSERT_GE(wet.x.size(), 2u);
    EXPECT_EQ(wet.x.front(), s.Twet);
    EXPECT_NEAR(wet.y.back(), s.w, 1e-7);
    EXPECT_EQ(wet.x.back(), s.Tdry);
    const curve_values dew = curve(*doc.root, "state-dew-point");
    EXPECT_EQ(dew.x, (std::vector<double>{s.Tdew, s.Tdry}));
    EXPECT_EQ(dew.y, (std::vector<double>{s.w, s.w}));

    // Its values in the legend, and the pressure in the title.
    EXPECT_TRUE(has_text(*doc.root, "Tdry = 25.00 °C"));
    EXPECT_TRUE(has_text(*doc.root, "Twet = 17.83 °C"));
    EXPECT_TRUE(has_text(*doc.root, "Tdew = 13.76 °C"));
    EXPECT_TRUE(has_text(*doc.root, "RH = 50.0 %"));
    // The enthalpy per kg of mixture, as the form gives it: the lines too,
    // on an axis of humidity per kg of dry air.
    EXPECT_TRUE(has_text(*doc.root, "h = 49.77 kJ/kg mixture"));
    EXPECT_TRUE(has_text(*doc.root, "enthalpy h [kJ/kg mixture]"));
    EXPECT_TRUE(has_text(*doc.root, "P = 1013.25 mbar (101325 Pa)"));
    EXPECT_TRUE(has_text(*doc.root, "Humidity ratio w [g/kg dry air]"));
    EXPECT_TRUE(has_text(*doc.root, "Dry-bulb temperature Tdry [°C]"));
}

TEST(PsychrometricChart, HasTheTenLinesOfRelativeHumidityRisingWithIt) {
    const pt::xml_document doc = chart_of(entered_state(101325, 25, 50));
    ASSERT_TRUE(doc.root);
    std::vector<double> w_at_20;
    for (int RH = 10; RH <= 100; RH += 10) {
        const curve_values c = curve(*doc.root, "rh-" + std::to_string(RH));
        for (std::size_t k = 0; k < c.x.size(); ++k)
            if (c.x[k] == 20) w_at_20.push_back(c.y[k]);
    }
    ASSERT_EQ(w_at_20.size(), 10u);
    for (std::size_t k = 1; k < w_at_20.size(); ++k) EXPECT_GT(w_at_20[k], w_at_20[k - 1]);
    // Saturation at 20 °C by the calculator's rule (Hyland-Wexler, 18/29).
    EXPECT_NEAR(w_at_20.back(), 0.01465, 2e-5);
}

TEST(PsychrometricChart, LinesOfConstantEnthalpyRunFromDryAirToSaturation) {
    const shown_state shown = entered_state(101325, 25, 50);
    const library_state s = library(shown);
    const pt::xml_document doc = chart_of(shown);
    ASSERT_TRUE(doc.root);
    const curve_values c = curve(*doc.root, "enthalpy-50");
    ASSERT_GE(c.x.size(), 3u);
    EXPECT_NEAR(c.y.front(), 0.0, 1e-10) << "dry air";
    for (std::size_t k = 0; k + 1 < c.x.size(); ++k) {
        const double m1 = moistair::mass_fraction_from_humidity_ratio(c.y[k]);
        const double h = (1 - m1) * moistair::dry_air_enthalpy(s.P, c.x[k]) + m1 * moistair::vapour_enthalpy(c.x[k]);
        EXPECT_NEAR(h, 50.0, 1e-9) << c.x[k];
    }
    // The last point is saturated air, to the accuracy of the straight
    // piece between the last two temperatures.
    const double T = c.x.back();
    const double x1 = moistair::saturation_pressure_hw(T) / s.P;
    const double w_sat = moistair::humidity_ratio_from_mass_fraction(moistair::mass_fraction_from_mole_fraction(x1));
    EXPECT_NEAR(c.y.back(), w_sat, 2e-5);
}

TEST(PsychrometricChart, FollowsThePressureAndStaysBelowTheBoilingPoint) {
    const shown_state low_shown = entered_state(50000, 25, 50);
    const library_state low = library(low_shown);
    const pt::xml_document doc = chart_of(low_shown);
    ASSERT_TRUE(doc.root);
    EXPECT_TRUE(has_text(*doc.root, "P = 500.00 mbar (50000 Pa)"));
    const curve_values saturation = curve(*doc.root, "rh-100");
    ASSERT_FALSE(saturation.x.empty());
    for (const double T : saturation.x) EXPECT_LT(moistair::saturation_pressure_hw(T), low.P) << T;
    // At half the pressure the same vapour pressure is twice the share of the air.
    const curve_values rh50 = curve(*doc.root, "rh-50");
    const library_state normal = library(entered_state(101325, 25, 50));
    const auto at_25 = std::find(rh50.x.begin(), rh50.x.end(), 25.0);
    ASSERT_NE(at_25, rh50.x.end());
    EXPECT_GT(rh50.y[static_cast<std::size_t>(at_25 - rh50.x.begin())], 1.9 * normal.w);
}

TEST(PsychrometricChart, WidensToShowAHotHumidStateWithoutCrowdingIt) {
    // At 1 atm, and at half of it, where the same RH holds twice the vapour.
    for (const double P_Pa : {101325.0, 50000.0}) {
        const shown_state hot_shown = entered_state(P_Pa, 57, 80);
        const library_state hot = library(hot_shown);
        const pt::xml_document doc = chart_of(hot_shown);
        ASSERT_TRUE(doc.root);
        const pt::xml_element* panel = pt::find_by_attribute(*doc.root, "class", "panel");
        ASSERT_NE(panel, nullptr);
        const std::vector<double> x = pt::numbers(*panel, "data-x-range"), y = pt::numbers(*panel, "data-y-range");
        EXPECT_GE(x.at(1), hot.Tdry + 5) << P_Pa;
        EXPECT_GE(y.at(1), hot.w) << P_Pa;
        // The lines of constant enthalpy up to some 600 kJ/kg: at wider steps,
        // not 60 of them.
        int enthalpy_lines = 0;
        for (const pt::xml_element* e : pt::all_elements(*doc.root))
            if (const std::string* id = e->attribute("data-id"); id && id->starts_with("enthalpy-")) ++enthalpy_lines;
        EXPECT_GE(enthalpy_lines, 5) << P_Pa;
        EXPECT_LE(enthalpy_lines, 17) << P_Pa;
    }
}

struct chart_case {
    const char* name;
    double P_Pa, Tdry_C, RH_pct;
};
// Cold, hot, humid, above the boiling point at P, and at low and high pressure.
constexpr chart_case chart_cases[] = {
    {"cold", 101300, -10, 80},        {"very cold", 101325, -40, 50},  {"normal", 101325, 25, 50},
    {"humid", 101300, 35, 90},        {"hot", 101300, 60, 30},         {"above boiling", 101300, 150, 5},
    {"low pressure", 60000, 20, 50},  {"hot at low pressure", 70000, 70, 80},
    {"above boiling at 100 mbar", 10000, 60, 5},                       {"high pressure", 200000, 30, 40},
};

std::vector<double> panel_range(const pt::xml_element& root, const char* axis) {
    const pt::xml_element* panel = pt::find_by_attribute(root, "class", "panel");
    EXPECT_NE(panel, nullptr);
    return panel ? pt::numbers(*panel, axis) : std::vector<double>{0, 0};
}

// The state of a case as the chart draws it, and its chart.
struct case_chart {
    library_state s;
    pt::xml_document doc;
};
case_chart chart_of(const chart_case& c) {
    const shown_state shown = entered_state(c.P_Pa, c.Tdry_C, c.RH_pct);
    return {library(shown), chart_of(shown)};
}

TEST(PsychrometricChart, DrawsEveryLineOfConstantEnthalpyOfItsStepAcrossTheChart) {
    for (const chart_case& c : chart_cases) {
        const auto [s, doc] = chart_of(c);
        ASSERT_TRUE(doc.root) << c.name;
        std::vector<double> h;
        for (const pt::xml_element* e : pt::all_elements(*doc.root))
            if (const std::string* id = e->attribute("data-id"); id && id->starts_with("enthalpy-")) {
                h.push_back(std::stod(id->substr(9)));
                EXPECT_GE(curve(*doc.root, *id).x.size(), 2u) << c.name << " " << *id;
            }
        ASSERT_GE(h.size(), 3u) << c.name;
        std::sort(h.begin(), h.end());
        // One step between neighbours, none left out.
        const double step = h[1] - h[0];
        EXPECT_TRUE(step == 10 || step == 20 || step == 50 || step == 100) << c.name << " " << step;
        for (std::size_t k = 1; k < h.size(); ++k) EXPECT_EQ(h[k] - h[k - 1], step) << c.name << " at " << h[k];
        // From the coldest dry air of the chart on, and the state between two of them.
        const double T_lo = panel_range(*doc.root, "data-x-range").at(0);
        EXPECT_EQ(h.front(), step * std::ceil(moistair::dry_air_enthalpy(s.P, T_lo) / step)) << c.name;
        EXPECT_LE(h.front(), s.h) << c.name;
        EXPECT_GE(h.back() + step, s.h) << c.name;
    }
}

TEST(PsychrometricChart, MarksTheStateInsideItsAxesWhereverItLies) {
    for (const chart_case& c : chart_cases) {
        const auto [s, doc] = chart_of(c);
        ASSERT_TRUE(doc.root) << c.name;
        const std::vector<double> x = panel_range(*doc.root, "data-x-range"), y = panel_range(*doc.root, "data-y-range");
        EXPECT_EQ(curve(*doc.root, "state").x, std::vector<double>{s.Tdry}) << c.name;
        EXPECT_GT(s.Tdry, x.at(0)) << c.name;
        EXPECT_LT(s.Tdry, x.at(1)) << c.name;
        EXPECT_LT(s.w, y.at(1)) << c.name;
        // Not pressed into a corner: room on either side of it.
        const double across = (s.Tdry - x.at(0)) / (x.at(1) - x.at(0));
        EXPECT_GT(across, 0.2) << c.name;
        EXPECT_LT(across, 0.98) << c.name;
        // Every line of relative humidity only where its vapour pressure stays below P.
        for (int RH = 10; RH <= 100; RH += 10) {
            const curve_values line = curve(*doc.root, "rh-" + std::to_string(RH));
            EXPECT_GE(line.x.size(), 2u) << c.name << " " << RH;
            for (const double T : line.x) EXPECT_LT(RH / 100.0 * moistair::saturation_pressure_hw(T), s.P) << c.name;
        }
    }
}

TEST(PsychrometricChart, PutsEveryLabelOfALineBesideItsOwnLine) {
    // The state of 30 °C and 50 %, where the labels of h = 30 and h = 40,
    // and of h = 60 and h = 70, stood two by two between two lines, and the
    // cold, hot, humid and low- and high-pressure charts.
    const pt::xml_document at_30 = chart_of(entered_state(101325, 30, 50));
    ASSERT_TRUE(at_30.root);
    expect_every_label_beside_its_line(*at_30.root, "30 °C, 50 %");
    // Most lines keep their labels there: all but the lines of RH that run
    // together at the top.
    int enthalpy = 0, wet_bulb = 0, relative_humidity = 0;
    for (const label_box& box : line_labels(*at_30.root)) {
        enthalpy += box.text.starts_with("h = ");
        wet_bulb += box.text.starts_with("Twet = ");
        relative_humidity += box.text.ends_with(" %");
    }
    EXPECT_GE(enthalpy, 7);
    EXPECT_GE(wet_bulb, 6);
    EXPECT_GE(relative_humidity, 3);
    for (const chart_case& c : chart_cases) {
        const auto [s, doc] = chart_of(c);
        ASSERT_TRUE(doc.root) << c.name;
        expect_every_label_beside_its_line(*doc.root, c.name);
    }
}

TEST(PsychrometricChart, DrawsTheStartValuesOfTheFormInKelvin) {
    // The first form's values are not a computed state (its dew point is far
    // below the chart); the chart marks it all the same, in °C, and its legend
    // gives the values as the form shows them, in kelvin.
    const shown_state shown = start_state();
    const pt::xml_document doc = chart_of(shown, temperature_unit::kelvin);
    ASSERT_TRUE(doc.root);
    EXPECT_EQ(curve(*doc.root, "state").x, std::vector<double>{shown.Tdry - celsius_zero_K});
    EXPECT_EQ(curve(*doc.root, "state").y, std::vector<double>{shown.w});
    EXPECT_TRUE(has_text(*doc.root, "Tdry = 300.00 K (26.85 °C)"));
    EXPECT_TRUE(has_text(*doc.root, "Tdew = 229.30 K (-43.85 °C)"));
    EXPECT_TRUE(has_text(*doc.root, "P = 101300 Pa"));
}

TEST(PsychrometricChart, IsTheSameChartWhicheverUnitTheFormShows) {
    const shown_state celsius = entered_state(101325, 25, 50);
    const std::string in_celsius = psychrometric_chart_svg(celsius, temperature_unit::celsius);
    const std::string in_kelvin =
        psychrometric_chart_svg(switch_unit(celsius, temperature_unit::celsius), temperature_unit::kelvin);
    // Only the legend's temperatures differ.
    const pt::xml_document a = pt::parse_xml(in_celsius), b = pt::parse_xml(in_kelvin);
    ASSERT_TRUE(a.root && b.root);
    for (const char* id : {"state", "state-wet-bulb", "state-dew-point", "rh-50", "enthalpy-50"}) {
        EXPECT_EQ(curve(*a.root, id).x.size(), curve(*b.root, id).x.size()) << id;
        const curve_values ca = curve(*a.root, id), cb = curve(*b.root, id);
        for (std::size_t k = 0; k < std::min(ca.x.size(), cb.x.size()); ++k) {
            EXPECT_NEAR(ca.x[k], cb.x[k], 1e-9) << id;
            EXPECT_NEAR(ca.y[k], cb.y[k], 1e-12) << id;
        }
    }
    EXPECT_TRUE(has_text(*a.root, "Tdry = 25.00 °C"));
    EXPECT_TRUE(has_text(*b.root, "Tdry = 298.15 K (25.00 °C)"));
}

}  // namespace
}  // namespace psychro
