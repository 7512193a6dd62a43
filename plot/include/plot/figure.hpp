// An SVG figure of the suite: a title, one or more panels side by side, each
// with its two axes (ticks, labels, units), curves, markers, filled areas,
// labels placed where they overlap nothing else, a legend, a note, and
// optionally a heat map with its colour scale.  Every figure has the same
// fonts, line widths and colours.
//
// Each plotted series carries its values in the units of the data (not in
// pixels) in data- attributes of its group, so that what a figure shows can be
// read back:
//   <g class="series" data-id="…" data-kind="line|markers|segments|area"
//      data-x="x1 x2 …" data-y="y1 y2 …">
// segments list their end points in pairs (x of the start, x of the end, …);
// a heat map is <g class="heat-map" data-id="…" data-rows="m"
// data-columns="n" data-x-edges="…" data-y-edges="…" data-values="…"> with
// its values row by row, each row in the order of the columns.  Numbers are
// written so that they read back to exactly the value plotted.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "plot/axis.hpp"
#include "plot/colour.hpp"

namespace plot {

class PanelDrawing;  // figure.cpp: the steps that draw a panel

struct Point {
    double x;
    double y;
};

struct LineStyle {
    Colour colour = Colour::blue;
    double width_px = 2;
    bool dashed = false;
    bool dotted = false;
};

enum class MarkerShape { circle, square, diamond, triangle };

struct MarkerStyle {
    Colour colour = Colour::blue;
    MarkerShape shape = MarkerShape::circle;
    double radius_px = 4;
    bool filled = true;
};

// Where a label prefers to stand beside its anchor; it moves elsewhere when
// that place is taken.
enum class Side { right, left, above, below, above_right, above_left, below_right, below_left };

// A heat map: cells between the edges (columns along x, rows along y), each
// with its value; values[row][column].
struct HeatMap {
    std::string id;
    std::vector<double> x_edges;  // columns + 1 values
    std::vector<double> y_edges;  // rows + 1 values
    std::vector<std::vector<double>> values;
    ColourScale scale;
};

class Panel {
public:
    Panel(Axis x, Axis y);

    // Legend texts may be empty: the series then has no legend entry.
    void add_line(std::string id, std::string legend, std::vector<Point> points, LineStyle style);
    void add_markers(std::string id, std::string legend, std::vector<Point> points, MarkerStyle style);
    // Separate straight segments, e.g. the driving force at each point.
    void add_segments(std::string id, std::string legend, std::vector<Point> starts, std::vector<Point> ends,
                      LineStyle style);
    // A filled polygon, drawn light, below the curves.
    void add_area(std::string id, std::string legend, std::vector<Point> outline, Colour colour);
    void set_heat_map(HeatMap map);

    // A label beside a point given in data units.
    void add_label(std::string text, Point anchor, Colour colour = Colour::black, Side side = Side::above_right);
    // A label of a curve, beside the first of `anchors` (points of the curve,
    // in data units, in the order they are preferred) where it stands clear of
    // the boxes, the markers, the other labels and the curves; left out where
    // it is clear at none of them, rather than moved away from its curve.
    void add_curve_label(std::string text, std::vector<Point> anchors, Colour colour, Side side);
    // A line of text in the legend box without a swatch (the values of a state).
    void add_legend_text(std::string text);
    // A boxed note inside the panel, e.g. why a curve stops.
    void add_note(std::string text);

    // The y-axis title and tick labels are left to the panel on the left,
    // whose y-axis this one repeats.
    void share_y_axis_labels_with_left() { y_labels_ = false; }

    // The legend stands beside the plot area, on its right, instead of in a
    // corner of it: for figures whose curves fill every corner.
    void place_legend_outside() { legend_outside_ = true; }

    const Axis& x_axis() const { return x_; }
    const Axis& y_axis() const { return y_; }

private:
    friend class Figure;
    friend class PanelDrawing;
    enum class Kind { line, markers, segments, area };
    struct Series {
        Kind kind;
        std::string id;
        std::string legend;
        std::vector<Point> points;  // segments: start, end, start, end …
        LineStyle line;
        MarkerStyle marker;
        Colour fill;
    };
    struct Label {
        std::string text;
        std::vector<Point> anchors;  // one, unless the label belongs to a curve
        Colour colour;
        Side side;
        bool on_curve = false;
    };
    Axis x_, y_;
    std::vector<Series> series_;
    std::vector<Label> labels_;
    std::vector<std::string> legend_texts_;
    std::vector<std::string> notes_;
    std::vector<HeatMap> heat_maps_;
    bool y_labels_ = true;
    bool legend_outside_ = false;
};

class Figure {
public:
    // The subtitle lines are wrapped at ", " where a line is too wide.
    Figure(std::string title, std::vector<std::string> subtitle, double width_px = 860, double height_px = 620);

    // A panel on the right of those already there, taking `width_share` of the
    // width in proportion to the others.
    Panel& add_panel(Axis x, Axis y, double width_share = 1);

    std::string svg() const;

private:
    std::string title_;
    std::vector<std::string> subtitle_;
    double width_, height_;
    std::deque<Panel> panels_;  // references to panels stay valid as panels are added
    std::vector<double> shares_;
};

}  // namespace plot
