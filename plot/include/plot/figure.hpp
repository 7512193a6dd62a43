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

class panel_drawing;  // figure.cpp: the steps that draw a panel

struct data_point {
    double x;
    double y;
};

struct line_style {
    palette_colour colour = palette_colour::blue;
    double width_px = 2;
    bool dashed = false;
    bool dotted = false;
};

enum class marker_shape { circle, square, diamond, triangle };

struct marker_style {
    palette_colour colour = palette_colour::blue;
    marker_shape shape = marker_shape::circle;
    double radius_px = 4;
    bool filled = true;
};

// Where a label prefers to stand beside its anchor; it moves elsewhere when
// that place is taken.
enum class label_side { right, left, above, below, above_right, above_left, below_right, below_left };

// A heat map: cells between the edges (columns along x, rows along y), each
// with its value; values[row][column].
struct heat_map_grid {
    std::string id;
    std::vector<double> x_edges;  // columns + 1 values
    std::vector<double> y_edges;  // rows + 1 values
    std::vector<std::vector<double>> values;
    colour_scale scale;
};

class figure_panel {
public:
    figure_panel(figure_axis x, figure_axis y);

    // Legend texts may be empty: the series then has no legend entry.
    void add_line(std::string id, std::string legend, std::vector<data_point> points, line_style style);
    void add_markers(std::string id, std::string legend, std::vector<data_point> points, marker_style style);
    // Separate straight segments, e.g. the driving force at each point.
    void add_segments(std::string id, std::string legend, std::vector<data_point> starts, std::vector<data_point> ends,
                      line_style style);
    // A filled polygon, drawn light, below the curves.
    void add_area(std::string id, std::string legend, std::vector<data_point> outline, palette_colour colour);
    void set_heat_map(heat_map_grid map);

    // A label beside a point given in data units.
    void add_label(std::string text, data_point anchor, palette_colour colour = palette_colour::black,
                   label_side side = label_side::above_right);
    // A label of a curve, beside the first of `anchors` (points of the curve,
    // in data units, in the order they are preferred) where it stands clear of
    // the boxes, the markers, the other labels and the curves; left out where
    // it is clear at none of them, rather than moved away from its curve.
    void add_curve_label(std::string text, std::vector<data_point> anchors, palette_colour colour, label_side side);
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

    const figure_axis& x_axis() const { return x_; }
    const figure_axis& y_axis() const { return y_; }

private:
    friend class svg_figure;
    friend class panel_drawing;
    enum class series_kind { line, markers, segments, area };
    struct series {
        series_kind kind;
        std::string id;
        std::string legend;
        std::vector<data_point> points;  // segments: start, end, start, end …
        line_style line;
        marker_style marker;
        palette_colour fill;
    };
    struct panel_label {
        std::string text;
        std::vector<data_point> anchors;  // one, unless the label belongs to a curve
        palette_colour colour;
        label_side side;
        bool on_curve = false;
    };
    figure_axis x_, y_;
    std::vector<series> series_;
    std::vector<panel_label> labels_;
    std::vector<std::string> legend_texts_;
    std::vector<std::string> notes_;
    std::vector<heat_map_grid> heat_maps_;
    bool y_labels_ = true;
    bool legend_outside_ = false;
};

class svg_figure {
public:
    // The subtitle lines are wrapped at ", " where a line is too wide.
    svg_figure(std::string title, std::vector<std::string> subtitle, double width_px = 860, double height_px = 620);

    // A panel on the right of those already there, taking `width_share` of the
    // width in proportion to the others.
    figure_panel& add_panel(figure_axis x, figure_axis y, double width_share = 1);

    std::string svg() const;

private:
    std::string title_;
    std::vector<std::string> subtitle_;
    double width_, height_;
    std::deque<figure_panel> panels_;  // references to panels stay valid as panels are added
    std::vector<double> shares_;
};

}  // namespace plot
