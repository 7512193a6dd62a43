// Where the labels of the chart's lines may stand.
//
// plot puts the label of a curve beside the first of its anchors where some
// side is clear of the curves and of the other labels.  On a psychrometric
// chart the lines of a kind run side by side, and a label beside a point of
// its line may stand as near to the next line as to its own, or beside
// another line's label, and be read as the label of that line.  So a label
// is offered only anchors where every side that plot may take keeps it
// beside its own line: at an end of the line (where it meets saturation or
// the frame), every other line of its kind stays `end_clearance_px` farther
// from the label than that end; along the line, `along_clearance_px` (two
// heights of a label) away; unless the label's own line runs between it and
// the other line.  This is judged in the pixels of the plot area, with the
// label boxes that plot lays out.
#pragma once

#include <string>
#include <vector>

#include "plot/figure.hpp"

namespace psychro {

// The chart's figure and, of it, the plot area, 510 px high and as wide as
// the legend beside it leaves (673 to 701 px, by the length of its lines);
// the places are judged at widths about these.
inline constexpr double figure_width_px = 1020, figure_height_px = 640;
inline constexpr double plot_area_widths_px[] = {665, 685, 705};
inline constexpr double plot_area_height_px = 510;

// A label box of plot: the text's width and 4 px by 1.3 em, 4 px beside its anchor.
inline constexpr double label_font_px = 11.5, label_gap_px = 4;
inline constexpr double end_clearance_px = 10, along_clearance_px = 32;

// The data shown by the plot area: dry bulb T_lo … T_hi [°C] across, humidity
// ratio 0 … w_hi [kg/kg] up.
struct chart_window {
    double T_lo, T_hi, w_hi;
};

// A place for the label of a line: a point of the line, at one of its ends or
// along it.
struct label_anchor {
    plot::data_point at;
    bool end;
};

// The places for the label of `line` (data units), in the order preferred:
// the ends given (0: its first point, 1: its last) as the window shows them,
// where the line meets its edge if it runs on beyond it; then every third of
// its points from the end `along_from` on, at most `along` of them.
std::vector<label_anchor> label_anchors(const std::vector<plot::data_point>& line, const chart_window& window,
                                  std::vector<int> ends, int along_from, int along);

// A line of one kind with its label text and the places offered for it.
struct labelled_line {
    std::string text;
    std::vector<plot::data_point> line;
    std::vector<label_anchor> anchors;
};

// For each line of `family`, those of its anchors at which its label stays
// beside it on every side plot may take: inside the plot area and not run
// through by `curves` (every curve of the chart, data units).
std::vector<std::vector<plot::data_point>> anchors_beside_own_line(const std::vector<labelled_line>& family,
                                                              const std::vector<std::vector<plot::data_point>>& curves,
                                                              const chart_window& window);

}  // namespace psychro
