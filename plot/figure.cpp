/*
 * Builds an SVG document as one string from a title block and a row of panels. The add methods of
 * Panel drop non-finite points and only store what they are given; all placing happens in
 * Figure::svg. For each panel it derives ticks and margins, fixes the plot box, and maps data to
 * pixels through PanelDrawing. Drawing the series also collects marker boxes and curve samples,
 * which the legend, notes and labels need, so those come last. The order of output is the order of
 * painting.
 */
#include "plot/figure.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "plot/svg_text.hpp"

namespace plot {

namespace {

// One style for every figure: sizes in pixels.
constexpr double title_font_px = 17;
constexpr double subtitle_font_px = 12.5;
constexpr double subtitle_line_px = 17;
constexpr double tick_font_px = 11.5;
constexpr double axis_title_font_px = 13;
constexpr double label_font_px = 11.5;
constexpr double legend_font_px = 12;
constexpr double legend_line_px = 18;
constexpr double legend_padding_px = 8;
constexpr double legend_swatch_px = 24;
constexpr double outer_margin_px = 16;
constexpr double tick_length_px = 5;
constexpr double box_inset_px = 8;
constexpr double colour_bar_width_px = 16;
constexpr double colour_bar_gap_px = 18;
// Points of the curves a label of a curve may hide: its own curve may touch
// its corner, no curve may run through it.
constexpr double curve_label_crossings = 1;

// The font sizes repeat the constants above, which are used to measure text; change both together,
// or lines and boxes are laid out for another size than the one drawn. The white stroke painted
// under the fill of a label keeps it readable where it crosses a curve.
constexpr const char* style_sheet =
    "text{font-family:'DejaVu Sans',Verdana,Arial,Helvetica,sans-serif;fill:#222222}"
    ".title{font-size:17px;font-weight:bold}"
    ".subtitle{font-size:12.5px;fill:#333333}"
    ".tick{font-size:11.5px;fill:#333333}"
    ".axis-title{font-size:13px}"
    ".label{font-size:11.5px;paint-order:stroke;stroke:#ffffff;stroke-width:3px;stroke-linejoin:round}"
    ".legend{font-size:12px}"
    ".grid{stroke:#e6e6e6;stroke-width:1}"
    ".frame{fill:none;stroke:#444444;stroke-width:1}";

// A rectangle in page pixels, where y grows downwards, so y0 is the top edge. Points on an edge
// count as contained.
struct Box {
    double x0, y0, x1, y1;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

double overlap_area(const Box& a, const Box& b) {
    const double w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const double h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    // Both sides must be positive: for boxes apart in both directions the two negative values
    // would multiply to a positive area. Boxes that only touch overlap by 0.
    return w > 0 && h > 0 ? w * h : 0;
}

bool inside(const Box& inner, const Box& outer) {
    return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 && inner.y1 <= outer.y1;
}

// The value is written as it stands, so free text such as ids and axis titles must pass through
// xml_escaped first.
std::string attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

// Lines of text no wider than `width_px`, broken after ", " or, within a
// piece still too wide, at blanks.
std::vector<std::string> wrapped(const std::string& text, double font_px, double width_px) {
    // Each piece keeps its comma and blank, so the pieces joined give the text again: "a, b"
    // becomes "a, " and "b".
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t k = 0; k + 1 < text.size(); ++k)
        if (text[k] == ',' && text[k + 1] == ' ') {
            pieces.push_back(text.substr(start, k + 2 - start));
            start = k + 2;
        }
    pieces.push_back(text.substr(start));
    // Pieces too wide on their own are broken at their blanks.
    std::vector<std::string> words;
    for (const std::string& piece : pieces) {
        if (text_width_px(piece, font_px) <= width_px) {
            words.push_back(piece);
            continue;
        }
        std::size_t from = 0;
        for (std::size_t k = 0; k < piece.size(); ++k)
            if (piece[k] == ' ') {
                words.push_back(piece.substr(from, k + 1 - from));
                from = k + 1;
            }
        // A piece ending in a blank leaves nothing here, and no empty word is added.
        if (from < piece.size()) words.push_back(piece.substr(from));
    }
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : words) {
        // Lines are filled greedily. A single word wider than the limit still gets a line of its
        // own, since the test needs a line that already holds something.
        if (!line.empty() && text_width_px(line + word, font_px) > width_px) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            line.clear();
        }
        line += word;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // An empty text gives no line at all, so the caller reserves no height for it.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// y is the baseline of the text, not its top. The text is escaped here, so callers pass it raw,
// while `extra` goes into the tag unchanged and must be finished attributes. The anchor "start" is
// the default of SVG and is left out.
std::string text_element(double x, double y, const std::string& css_class, const std::string& text,
                         const char* anchor = "start", const std::string& extra = {}) {
    return "<text" + attribute("x", pixels(x)) + attribute("y", pixels(y)) + attribute("class", css_class) +
           (std::string(anchor) == "start" ? std::string() : attribute("text-anchor", anchor)) + extra + ">" +
           xml_escaped(text) + "</text>\n";
}

std::string stroke_attributes(const LineStyle& s) {
    std::string out = attribute("stroke", css_colour(s.colour)) + attribute("stroke-width", pixels(s.width_px));
    if (s.dashed) out += attribute("stroke-dasharray", "7 4");
    if (s.dotted) out += attribute("stroke-dasharray", "2 3");
    return out;
}

std::string marker_element(const MarkerStyle& m, double x, double y) {
    const std::string colour = css_colour(m.colour);
    // An unfilled marker is painted white instead of left transparent, so a curve beneath does not
    // show through it.
    const std::string paint = attribute("fill", m.filled ? colour : std::string("#ffffff")) +
                              attribute("stroke", colour) + attribute("stroke-width", "1.5");
    const double r = m.radius_px;
    switch (m.shape) {
        case MarkerShape::circle:
            return "<circle" + attribute("cx", pixels(x)) + attribute("cy", pixels(y)) + attribute("r", pixels(r)) +
                   paint + "/>\n";
        case MarkerShape::square:
            return "<rect" + attribute("x", pixels(x - r)) + attribute("y", pixels(y - r)) +
                   attribute("width", pixels(2 * r)) + attribute("height", pixels(2 * r)) + paint + "/>\n";
        case MarkerShape::diamond: {
            // The longer half diagonal makes the diamond look about as large as the circle: for r
            // = 4 it is 5.2, an area of 54 square pixels against 50.
            const double d = r * 1.3;
            return "<polygon" +
                   attribute("points", pixels(x) + "," + pixels(y - d) + " " + pixels(x + d) + "," + pixels(y) + " " +
                                           pixels(x) + "," + pixels(y + d) + " " + pixels(x - d) + "," + pixels(y)) +
                   paint + "/>\n";
        }
        case MarkerShape::triangle: {
            // For r = 4, d is 5: the tip stands 5 pixels above the point and the base, 10 pixels
            // wide, lies 4 below it.
            const double d = r * 1.25;
            return "<polygon" +
                   attribute("points", pixels(x) + "," + pixels(y - d) + " " + pixels(x + d) + "," +
                                           pixels(y + d * 0.8) + " " + pixels(x - d) + "," + pixels(y + d * 0.8)) +
                   paint + "/>\n";
        }
    }
    return {};
}

}  // namespace

// ---------------------------------------------------------------------------

Panel::Panel(Axis x, Axis y) : x_(std::move(x)), y_(std::move(y)) {}

namespace {
// Keeps NaN and infinity out of the pixel arithmetic. A line that loses an inner point is drawn
// straight from the point before it to the one after, without a gap.
std::vector<Point> finite_points(std::vector<Point> points) {
    std::erase_if(points, [](const Point& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
    return points;
}
}  // namespace

// All kinds of series share one record. The kind tells svg which of line style, marker style and
// fill to read; the others stay at their defaults.
void Panel::add_line(std::string id, std::string legend, std::vector<Point> points, LineStyle style) {
    series_.push_back({Kind::line, std::move(id), std::move(legend), finite_points(std::move(points)), style, {}, {}});
}

void Panel::add_markers(std::string id, std::string legend, std::vector<Point> points, MarkerStyle style) {
    series_.push_back(
        {Kind::markers, std::move(id), std::move(legend), finite_points(std::move(points)), {}, style, {}});
}

void Panel::add_segments(std::string id, std::string legend, std::vector<Point> starts, std::vector<Point> ends,
                         LineStyle style) {
    // Starts and ends are stored alternately and read back two at a time. A pair is therefore
    // dropped as a whole when either end is not finite: removing one point alone, as finite_points
    // does, would shift every later pair. Starts or ends without a partner are ignored.
    std::vector<Point> points;
    for (std::size_t k = 0; k < std::min(starts.size(), ends.size()); ++k) {
        const Point a = starts[k], b = ends[k];
        if (std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y)) {
            points.push_back(a);
            points.push_back(b);
        }
    }
    series_.push_back({Kind::segments, std::move(id), std::move(legend), std::move(points), style, {}, {}});
}

void Panel::add_area(std::string id, std::string legend, std::vector<Point> outline, Colour colour) {
    series_.push_back(
        {Kind::area, std::move(id), std::move(legend), finite_points(std::move(outline)), {}, {}, colour});
}

void Panel::set_heat_map(HeatMap map) {
    // The vector holds at most one map, and a new map replaces the old one; svg reads only the
    // front.
    heat_maps_.clear();
    heat_maps_.push_back(std::move(map));
}

void Panel::add_label(std::string text, Point anchor, Colour colour, Side side) {
    // A label whose anchor is not finite is dropped without notice. The last field, which
    // add_curve_label sets to true, keeps its default.
    if (std::isfinite(anchor.x) && std::isfinite(anchor.y)) labels_.push_back({std::move(text), {anchor}, colour, side});
}

// The order of the anchors matters: svg takes the first one that offers a clear place, so the
// preferred anchors go first. Without a finite anchor no label is stored.
void Panel::add_curve_label(std::string text, std::vector<Point> anchors, Colour colour, Side side) {
    anchors = finite_points(std::move(anchors));
    if (!anchors.empty()) labels_.push_back({std::move(text), std::move(anchors), colour, side, true});
}

void Panel::add_legend_text(std::string text) { legend_texts_.push_back(std::move(text)); }

void Panel::add_note(std::string text) { notes_.push_back(std::move(text)); }

// ---------------------------------------------------------------------------

Figure::Figure(std::string title, std::vector<std::string> subtitle, double width_px, double height_px)
    : title_(std::move(title)), subtitle_(std::move(subtitle)), width_(width_px), height_(height_px) {}

// Shares are relative weights, not pixels: shares of 2 and 1 on a page 900 pixels wide give 600
// and 300. Each panel must add exactly one share, because svg indexes both lists with the same
// number.
Panel& Figure::add_panel(Axis x, Axis y, double width_share) {
    panels_.emplace_back(std::move(x), std::move(y));
    shares_.push_back(width_share);
    return panels_.back();
}

namespace {

// The size of a legend box with these entries and lines of text.
struct LegendSize {
    double width, height;
};
LegendSize legend_size(const std::vector<std::string>& entries, const std::vector<std::string>& texts) {
    double w = 0;
    // An entry needs room for its swatch and a gap of 6 pixels; a plain text line starts at the
    // padding.
    for (const std::string& e : entries) w = std::max(w, legend_swatch_px + 6 + text_width_px(e, legend_font_px));
    for (const std::string& t : texts) w = std::max(w, text_width_px(t, legend_font_px));
    const double rows = static_cast<double>(entries.size() + texts.size());
    // Three rows give 3 * 18 + 16 - 4 = 66 pixels. svg centres the first row 15 pixels below the
    // top, which puts the last one 15 above the bottom; the 4 here and the 2 there belong
    // together.
    return {w + 2 * legend_padding_px, rows * legend_line_px + 2 * legend_padding_px - 4};
}

// Everything of one panel that is drawn, with its place on the page.
class PanelDrawing {
public:
    // The number makes the clip id unique within the document, since all panels share one space of
    // ids. The axes are kept by reference and must outlive this object.
    PanelDrawing(const Axis& x, const Axis& y, Box plot, int number)
        : x_(x), y_(y), plot_(plot), clip_id_("plot-area-" + std::to_string(number)) {}

    double px(double v) const { return plot_.x0 + axis_fraction(x_, v) * plot_.width(); }
    // Measured up from the bottom edge, because page y grows downwards while axis values grow
    // upwards. A value outside the axis range lands outside the box, here as in px.
    double py(double v) const { return plot_.y1 - axis_fraction(y_, v) * plot_.height(); }
    const Box& plot() const { return plot_; }
    const std::string& clip_id() const { return clip_id_; }

private:
    const Axis& x_;
    const Axis& y_;
    Box plot_;
    std::string clip_id_;
};

double widest(const std::vector<Tick>& ticks, double font_px) {
    double w = 0;
    for (const Tick& t : ticks) w = std::max(w, text_width_px(t.label, font_px));
    return w;
}

// The box of a label w × h standing at `side` of the anchor (ax, ay), `gap`
// pixels from it.
Box beside(Side side, double ax, double ay, double gap, double w, double h) {
    // Diagonal places move by about gap / sqrt(2) in each direction, so the corner stays about as
    // far from the anchor as a side would: a gap of 10 gives 7 and 7, a distance of 9.9.
    const double g = gap, d = gap * 0.7;
    switch (side) {
        case Side::right: return {ax + g, ay - h / 2, ax + g + w, ay + h / 2};
        case Side::left: return {ax - g - w, ay - h / 2, ax - g, ay + h / 2};
        case Side::above: return {ax - w / 2, ay - g - h, ax + w / 2, ay - g};
        case Side::below: return {ax - w / 2, ay + g, ax + w / 2, ay + g + h};
        case Side::above_right: return {ax + d, ay - d - h, ax + d + w, ay - d};
        case Side::above_left: return {ax - d - w, ay - d - h, ax - d, ay - d};
        case Side::below_right: return {ax + d, ay + d, ax + d + w, ay + d + h};
        case Side::below_left: return {ax - d - w, ay + d, ax - d, ay + d + h};
    }
    return {};
}

// The pixel points along the curves, in square cells, to count quickly how
// many of them a box hides.
class SampleGrid {
public:
    explicit SampleGrid(const std::vector<Point>& points) {
        for (const Point& p : points) cells_[key(cell(p.x), cell(p.y))].push_back(p);
    }
    // Visits only the cells the box touches and then tests each point in them exactly, so the
    // result does not depend on the cell size. A label of 60 by 15 pixels touches at most 5 by 2
    // cells, however many points the curves have.
    std::size_t count_inside(const Box& b) const {
        std::size_t n = 0;
        for (long i = cell(b.x0); i <= cell(b.x1); ++i)
            for (long j = cell(b.y0); j <= cell(b.y1); ++j)
                if (const auto it = cells_.find(key(i, j)); it != cells_.end())
                    for (const Point& p : it->second) n += b.contains(p.x, p.y) ? 1 : 0;
        return n;
    }

private:
    static constexpr double cell_px = 16;
    // Rounding down rather than towards zero keeps the cells equally large on both sides of 0: -5
    // falls in cell -1, not in cell 0.
    static long cell(double v) { return static_cast<long>(std::floor(v / cell_px)); }
    // i takes the upper 32 bits and j the lower ones. The mask matters for a negative j, whose
    // sign bits would otherwise spill over i.
    static long long key(long i, long j) { return (static_cast<long long>(i) << 32) ^ (j & 0xffffffffLL); }
    std::unordered_map<long long, std::vector<Point>> cells_;
};

}  // namespace

std::string Figure::svg() const {
    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\"" + attribute("width", pixels(width_)) +
           attribute("height", pixels(height_)) + attribute("viewBox", "0 0 " + pixels(width_) + " " + pixels(height_)) +
           ">\n";
    out += "<title>" + xml_escaped(title_) + "</title>\n";
    out += std::string("<style>") + style_sheet + "</style>\n";
    out += "<rect" + attribute("width", pixels(width_)) + attribute("height", pixels(height_)) +
           attribute("fill", "#ffffff") + "/>\n";

    // The title block.
    const double text_width = width_ - 2 * outer_margin_px;
    double baseline = 30;
    for (const std::string& line : wrapped(title_, title_font_px, text_width)) {
        out += text_element(outer_margin_px, baseline, "title", line);
        baseline += title_font_px * 1.35;
    }
    // Takes back the step after the last title line and puts a subtitle step in its place. With
    // one title line the baseline goes from 30 to 52.95 and then to 49.
    baseline += 2 - title_font_px * 1.35 + subtitle_line_px;
    for (const std::string& sub : subtitle_)
        for (const std::string& line : wrapped(sub, subtitle_font_px, text_width)) {
            out += text_element(outer_margin_px, baseline, "subtitle", line);
            baseline += subtitle_line_px;
        }
    // Top and bottom are the same for all panels, so their plot areas line up. The room below
    // holds the tick marks, the tick labels and the axis title, whose baseline is 40.5 pixels
    // below the frame.
    const double plot_top = baseline + 6;
    const double plot_bottom = height_ - 58;

    const double share_sum = std::accumulate(shares_.begin(), shares_.end(), 0.0);
    double left = 0;
    for (std::size_t n = 0; n < panels_.size(); ++n) {
        const Panel& panel = panels_[n];
        const double allotted = width_ * shares_[n] / share_sum;
        const Axis& xa = panel.x_;
        const Axis& ya = panel.y_;
        // The y ticks come first, since the width of their labels decides the left margin. The x
        // ticks have to wait until the margins have fixed the width of the plot.
        const std::vector<Tick> yticks = axis_ticks(ya, plot_bottom - plot_top, false, tick_font_px);

        double left_margin = 14;
        // Makes room for the tick marks, the widest label and the turned axis title. The title is
        // placed below with the same label width, so a change to one sum needs a look at the
        // other.
        if (panel.y_labels_) left_margin = widest(yticks, tick_font_px) + tick_length_px + 6 + axis_title_font_px + 16;
        if (n == 0) left_margin += outer_margin_px - 6;
        double right_margin = n + 1 == panels_.size() ? outer_margin_px + 6 : 12;
        // Stays empty without a heat map, and so adds nothing to the right margin.
        std::vector<Tick> scale_ticks;
        const HeatMap* map = panel.heat_maps_.empty() ? nullptr : &panel.heat_maps_.front();
        Axis scale_axis;
        if (map) {
            // An axis made from the colour scale lets axis_ticks and axis_fraction serve the
            // colour bar as well; the fields not listed keep their defaults.
            scale_axis = {map->scale.label, map->scale.unit, map->scale.min, map->scale.max};
            scale_ticks = axis_ticks(scale_axis, plot_bottom - plot_top, false, tick_font_px);
            right_margin += colour_bar_gap_px + colour_bar_width_px + tick_length_px + 6 +
                            widest(scale_ticks, tick_font_px) + axis_title_font_px + 12;
        }
        // Pointers into the panel's series, valid because svg does not change the panel. A series
        // with an empty legend is drawn but not listed.
        std::vector<const Panel::Series*> entries;
        std::vector<std::string> entry_texts;
        for (const Panel::Series& s : panel.series_)
            if (!s.legend.empty()) {
                entries.push_back(&s);
                entry_texts.push_back(s.legend);
            }
        const bool has_legend = !entries.empty() || !panel.legend_texts_.empty();
        // Measured before the plot box is fixed, because a legend standing outside takes its width
        // from the plot.
        const LegendSize legend = legend_size(entry_texts, panel.legend_texts_);
        if (has_legend && panel.legend_outside_) right_margin += legend.width + 12;
        const Box plot{left + left_margin, plot_top, left + allotted - right_margin, plot_bottom};
        left += allotted;
        const PanelDrawing d(xa, ya, plot, static_cast<int>(n + 1));
        const std::vector<Tick> xticks = axis_ticks(xa, plot.width(), true, tick_font_px);

        // The data attributes carry ranges and values in data units, so a reader of the SVG need
        // not work back from pixel coordinates.
        out += "<g class=\"panel\"" + attribute("data-x-axis", xml_escaped(xa.title())) +
               attribute("data-y-axis", xml_escaped(ya.title())) +
               attribute("data-x-range", exact_number(xa.min) + " " + exact_number(xa.max)) +
               attribute("data-y-range", exact_number(ya.min) + " " + exact_number(ya.max)) + ">\n";
        // The clip rectangle is the plot box itself; lines, areas and heat map cells that run
        // beyond the axis ranges are cut at the frame.
        out += "<defs><clipPath" + attribute("id", d.clip_id()) + "><rect" + attribute("x", pixels(plot.x0)) +
               attribute("y", pixels(plot.y0)) + attribute("width", pixels(plot.width())) +
               attribute("height", pixels(plot.height())) + "/></clipPath></defs>\n";

        // Grid lines at the ticks, under everything.
        for (const Tick& t : xticks)
            out += "<line class=\"grid\"" + attribute("x1", pixels(d.px(t.value))) + attribute("y1", pixels(plot.y0)) +
                   attribute("x2", pixels(d.px(t.value))) + attribute("y2", pixels(plot.y1)) + "/>\n";
        for (const Tick& t : yticks)
            out += "<line class=\"grid\"" + attribute("x1", pixels(plot.x0)) + attribute("y1", pixels(d.py(t.value))) +
                   attribute("x2", pixels(plot.x1)) + attribute("y2", pixels(d.py(t.value))) + "/>\n";

        // This clipped group stays open across the heat map, areas and lines. It is closed at the
        // start of the marker pass further down, not at the end of a block here.
        out += "<g" + attribute("clip-path", "url(#" + d.clip_id() + ")") + ">\n";
        if (map) {
            // Edges outnumber cells by one. Each edge list must hold at least one value, because
            // the subtraction is unsigned.
            const std::size_t rows = map->y_edges.size() - 1, columns = map->x_edges.size() - 1;
            std::vector<double> flat;
            for (const auto& row : map->values) flat.insert(flat.end(), row.begin(), row.end());
            out += "<g class=\"heat-map\"" + attribute("data-id", xml_escaped(map->id)) +
                   attribute("data-rows", std::to_string(rows)) + attribute("data-columns", std::to_string(columns)) +
                   attribute("data-x-edges", exact_numbers(map->x_edges)) +
                   attribute("data-y-edges", exact_numbers(map->y_edges)) + attribute("data-values", exact_numbers(flat)) +
                   ">\n";
            // Row i lies between y edges i and i + 1. The extra bounds leave cells without a value
            // unpainted when the values have fewer or shorter rows than the edges promise.
            for (std::size_t i = 0; i < rows && i < map->values.size(); ++i)
                for (std::size_t j = 0; j < columns && j < map->values[i].size(); ++j) {
                    // The pixel edges may come in either order, as y is flipped on the page and an
                    // axis can be reversed; the minimum and the absolute difference below put them
                    // right.
                    const double xa0 = d.px(map->x_edges[j]), xa1 = d.px(map->x_edges[j + 1]);
                    const double ya0 = d.py(map->y_edges[i]), ya1 = d.py(map->y_edges[i + 1]);
                    const std::string colour = map->scale.colour_at(map->values[i][j]);
                    // A hairline of the cell's own colour closes the seams
                    // that anti-aliasing would leave between cells.
                    out += "<rect" + attribute("x", pixels(std::min(xa0, xa1))) +
                           attribute("y", pixels(std::min(ya0, ya1))) + attribute("width", pixels(std::abs(xa1 - xa0))) +
                           attribute("height", pixels(std::abs(ya1 - ya0))) + attribute("fill", colour) +
                           attribute("stroke", colour) + attribute("stroke-width", "0.5") + "/>\n";
                }
            out += "</g>\n";
        }

        // Areas first, then lines and segments, then markers on top.
        std::vector<Box> marker_boxes;
        std::vector<Point> line_samples;  // pixel points along the curves, for placing boxes
        // Points every few pixels along a straight piece from a to b, both ends included.
        auto sample = [&](const Point& a, const Point& b) {
            const double ax = d.px(a.x), ay = d.py(a.y), bx = d.px(b.x), by = d.py(b.y);
            // About one part per 6 pixels: a piece of 100 pixels has 16 parts and 17 points, one
            // of no length has two equal points. The points are spaced in pixels, so the count
            // measures visible length on any scale. The vertex between two pieces of a line is
            // sampled twice.
            const int parts = std::clamp(static_cast<int>(std::hypot(bx - ax, by - ay) / 6), 1, 400);
            for (int q = 0; q <= parts; ++q)
                line_samples.push_back({ax + (bx - ax) * q / parts, ay + (by - ay) * q / parts});
        };
        // Markers are not clipped, and stand on the frame: one at the end of
        // an axis shows whole.  Those whose centre lies outside are not drawn.
        std::size_t markers_from = out.size();
        // Three passes over the same series set the stacking by kind, whatever the order in which
        // they were added; within one kind the order of adding holds.
        for (const int pass : {0, 1, 2}) {
            // Closes the clipped group before the first marker. It stands outside the loop over
            // the series, so the group is closed even in a panel without markers.
            if (pass == 2) {
                out += "</g>\n";
                markers_from = out.size();
            }
            for (const Panel::Series& s : panel.series_) {
                const int wanted = s.kind == Panel::Kind::area ? 0 : s.kind == Panel::Kind::markers ? 2 : 1;
                if (wanted != pass) continue;
                std::vector<double> xs, ys;
                for (const Point& p : s.points) {
                    xs.push_back(p.x);
                    ys.push_back(p.y);
                }
                const char* kind = s.kind == Panel::Kind::line       ? "line"
                                   : s.kind == Panel::Kind::markers  ? "markers"
                                   : s.kind == Panel::Kind::segments ? "segments"
                                                                     : "area";
                // Holds all stored points, including those that the clip or the marker test below
                // keeps from being seen.
                out += "<g class=\"series\"" + attribute("data-id", xml_escaped(s.id)) + attribute("data-kind", kind) +
                       attribute("data-x", exact_numbers(xs)) + attribute("data-y", exact_numbers(ys)) + ">\n";
                std::string coordinates;
                for (const Point& p : s.points) {
                    if (!coordinates.empty()) coordinates += ' ';
                    coordinates += pixels(d.px(p.x)) + "," + pixels(d.py(p.y));
                }
                switch (s.kind) {
                    case Panel::Kind::area:
                        // Areas are not sampled, so a legend or label may stand on one without a
                        // penalty.
                        out += "<polygon" + attribute("points", coordinates) + attribute("fill", css_colour(s.fill)) +
                               attribute("fill-opacity", "0.13") + attribute("stroke", "none") + "/>\n";
                        break;
                    case Panel::Kind::line:
                        out += "<polyline" + attribute("points", coordinates) + attribute("fill", "none") +
                               stroke_attributes(s.line) + attribute("stroke-linejoin", "round") +
                               attribute("stroke-linecap", "round") + "/>\n";
                        // k + 1 is compared instead of subtracting from the size, which would wrap
                        // around for a series without points.
                        for (std::size_t k = 0; k + 1 < s.points.size(); ++k) sample(s.points[k], s.points[k + 1]);
                        break;
                    case Panel::Kind::segments:
                        for (std::size_t k = 0; k + 1 < s.points.size(); k += 2) {
                            out += "<line" + attribute("x1", pixels(d.px(s.points[k].x))) +
                                   attribute("y1", pixels(d.py(s.points[k].y))) +
                                   attribute("x2", pixels(d.px(s.points[k + 1].x))) +
                                   attribute("y2", pixels(d.py(s.points[k + 1].y))) + stroke_attributes(s.line) +
                                   "/>\n";
                            sample(s.points[k], s.points[k + 1]);
                        }
                        break;
                    case Panel::Kind::markers:
                        for (const Point& p : s.points) {
                            const double x = d.px(p.x), y = d.py(p.y);
                            // The half pixel keeps a marker on the frame from being lost to
                            // rounding.
                            if (!Box{plot.x0 - 0.5, plot.y0 - 0.5, plot.x1 + 0.5, plot.y1 + 0.5}.contains(x, y)) continue;
                            out += marker_element(s.marker, x, y);
                            // Boxes reach 2 pixels beyond the marker: a radius of 4 reserves a
                            // square of 12 by 12 that texts try to avoid.
                            const double r = s.marker.radius_px + 2;
                            marker_boxes.push_back({d.px(p.x) - r, d.py(p.y) - r, d.px(p.x) + r, d.py(p.y) + r});
                        }
                        break;
                }
                out += "</g>\n";
            }
        }
        // The markers are cut out of the output and added again after the frame, so that the frame
        // line does not run across them. The piece is complete in itself, because the clipped
        // group was closed before it began.
        const std::string markers = out.substr(markers_from);
        out.erase(markers_from);

        // The frame, the ticks and their labels.
        out += "<rect class=\"frame\"" + attribute("x", pixels(plot.x0)) + attribute("y", pixels(plot.y0)) +
               attribute("width", pixels(plot.width())) + attribute("height", pixels(plot.height())) + "/>\n";
        out += markers;
        for (const Tick& t : xticks) {
            const double x = d.px(t.value);
            out += "<line" + attribute("x1", pixels(x)) + attribute("y1", pixels(plot.y1)) + attribute("x2", pixels(x)) +
                   attribute("y2", pixels(plot.y1 + tick_length_px)) + attribute("stroke", "#444444") + "/>\n";
            out += text_element(x, plot.y1 + tick_length_px + tick_font_px + 2, "tick", t.label, "middle");
        }
        // Tick marks are drawn even when the labels are switched off. Lowering the baseline by
        // 0.36 of the font size, about 4 pixels, centres the digits on the mark.
        for (const Tick& t : yticks) {
            const double y = d.py(t.value);
            out += "<line" + attribute("x1", pixels(plot.x0 - tick_length_px)) + attribute("y1", pixels(y)) +
                   attribute("x2", pixels(plot.x0)) + attribute("y2", pixels(y)) + attribute("stroke", "#444444") +
                   "/>\n";
            if (panel.y_labels_)
                out += text_element(plot.x0 - tick_length_px - 4, y + tick_font_px * 0.36, "tick", t.label, "end");
        }
        out += text_element((plot.x0 + plot.x1) / 2, plot.y1 + tick_length_px + tick_font_px + 24, "axis-title",
                            xa.title(), "middle");
        if (panel.y_labels_) {
            // The translation moves the origin to the middle of the axis and the rotation then
            // turns the text about that point, so the middle anchor centres it along the axis.
            const double x = plot.x0 - tick_length_px - 6 - widest(yticks, tick_font_px) - 8;
            const double y = (plot.y0 + plot.y1) / 2;
            out += "<text" + attribute("class", "axis-title") + attribute("text-anchor", "middle") +
                   attribute("transform", "translate(" + pixels(x) + "," + pixels(y) + ") rotate(-90)") + ">" +
                   xml_escaped(ya.title()) + "</text>\n";
        }

        // The colour scale of the heat map, on the right of the panel.
        if (map) {
            const double bx = plot.x1 + colour_bar_gap_px;
            // Numbered like the clip path, so that each panel refers to its own gradient.
            const std::string gradient = "colour-scale-" + std::to_string(n + 1);
            out += "<g class=\"colour-scale\"" + attribute("data-min", exact_number(map->scale.min)) +
                   attribute("data-max", exact_number(map->scale.max)) + ">\n";
            // The gradient runs from bottom to top, which puts the minimum at the lower end, as on
            // an upright axis.
            out += "<defs><linearGradient" + attribute("id", gradient) +
                   " x1=\"0\" y1=\"1\" x2=\"0\" y2=\"0\">";
            // The stops are evenly spaced, just as colour_at spaces them, so the bar shows the
            // colours of the cells.
            for (int k = 0; k < colour_scale_stops; ++k)
                out += "<stop" + attribute("offset", pixels(static_cast<double>(k) / (colour_scale_stops - 1))) +
                       attribute("stop-color", colour_scale_stop(k)) + "/>";
            out += "</linearGradient></defs>\n";
            out += "<rect" + attribute("x", pixels(bx)) + attribute("y", pixels(plot.y0)) +
                   attribute("width", pixels(colour_bar_width_px)) + attribute("height", pixels(plot.height())) +
                   attribute("fill", "url(#" + gradient + ")") + attribute("stroke", "#444444") + "/>\n";
            for (const Tick& t : scale_ticks) {
                // Placed with the scale's own axis, not through the panel's y mapping, since the
                // bar has the height of the plot but another range.
                const double y = plot.y1 - axis_fraction(scale_axis, t.value) * plot.height();
                const double x = bx + colour_bar_width_px;
                out += "<line" + attribute("x1", pixels(x)) + attribute("y1", pixels(y)) +
                       attribute("x2", pixels(x + tick_length_px)) + attribute("y2", pixels(y)) +
                       attribute("stroke", "#444444") + "/>\n";
                out += text_element(x + tick_length_px + 4, y + tick_font_px * 0.36, "tick", t.label);
            }
            // Built from the same parts as the right margin above, so the title falls into the
            // room kept for it.
            const double tx = bx + colour_bar_width_px + tick_length_px + 6 + widest(scale_ticks, tick_font_px) + 12;
            const double ty = (plot.y0 + plot.y1) / 2;
            out += "<text" + attribute("class", "axis-title") + attribute("text-anchor", "middle") +
                   attribute("transform", "translate(" + pixels(tx) + "," + pixels(ty) + ") rotate(-90)") + ">" +
                   xml_escaped(scale_axis.title()) + "</text>\n";
            out += "</g>\n";
        }

        // The boxes inside the plot area: the legend, then the notes, each in
        // the corner where it hides the fewest points of the curves.
        std::vector<Box> taken = marker_boxes;
        std::vector<Box> text_boxes;
        const Box inner{plot.x0 + box_inset_px, plot.y0 + box_inset_px, plot.x1 - box_inset_px, plot.y1 - box_inset_px};
        auto place_box = [&](double w, double h) {
            // Top right, top left, bottom right, bottom left. A later corner wins only with a
            // strictly lower score, so an empty plot puts the box at the top right.
            const Box corners[4] = {{inner.x1 - w, inner.y0, inner.x1, inner.y0 + h},
                                    {inner.x0, inner.y0, inner.x0 + w, inner.y0 + h},
                                    {inner.x1 - w, inner.y1 - h, inner.x1, inner.y1},
                                    {inner.x0, inner.y1 - h, inner.x0 + w, inner.y1}};
            Box best = corners[0];
            double best_score = 1e300;
            for (const Box& b : corners) {
                double score = 0;
                for (const Point& p : line_samples)
                    if (b.contains(p.x, p.y)) score += 1;
                // Overlap counts in square pixels and curve points by number, so a small overlap
                // of 10 by 10 weighs as much as 100 hidden points and other boxes are avoided
                // first.
                for (const Box& t : taken) score += overlap_area(b, t);
                if (map) score += b.width() * b.height();
                if (score < best_score) {
                    best_score = score;
                    best = b;
                }
            }
            taken.push_back(best);
            text_boxes.push_back(best);
            return best;
        };

        if (has_legend) {
            // A legend outside bypasses place_box and is not entered in the taken boxes. Labels
            // need not know of it, because they stay inside the plot area.
            const Box b = panel.legend_outside_
                              ? Box{plot.x1 + 12, plot.y0, plot.x1 + 12 + legend.width, plot.y0 + legend.height}
                              : place_box(legend.width, legend.height);
            out += "<g class=\"legend\">\n<rect" + attribute("x", pixels(b.x0)) + attribute("y", pixels(b.y0)) +
                   attribute("width", pixels(b.width())) + attribute("height", pixels(b.height())) +
                   attribute("fill", "#ffffff") + attribute("fill-opacity", "0.92") + attribute("stroke", "#999999") +
                   attribute("rx", "3") + "/>\n";
            // The centre of the first row, 15 pixels below the top of the box. Swatches are
            // centred on y, while texts add 0.36 of the font size to reach their baseline.
            double y = b.y0 + legend_padding_px + legend_line_px / 2 - 2;
            const double x = b.x0 + legend_padding_px;
            for (const auto* s : entries) {
                switch (s->kind) {
                    case Panel::Kind::line:
                    case Panel::Kind::segments:
                        out += "<line" + attribute("x1", pixels(x)) + attribute("y1", pixels(y)) +
                               attribute("x2", pixels(x + legend_swatch_px)) + attribute("y2", pixels(y)) +
                               stroke_attributes(s->line) + "/>\n";
                        break;
                    case Panel::Kind::markers:
                        out += marker_element(s->marker, x + legend_swatch_px / 2, y);
                        break;
                    case Panel::Kind::area:
                        // The swatch is more opaque than the area in the plot, 0.25 against 0.13,
                        // so the colour can be told on a small patch.
                        out += "<rect" + attribute("x", pixels(x)) + attribute("y", pixels(y - 6)) +
                               attribute("width", pixels(legend_swatch_px)) + attribute("height", "12") +
                               attribute("fill", css_colour(s->fill)) + attribute("fill-opacity", "0.25") + "/>\n";
                        break;
                }
                out += text_element(x + legend_swatch_px + 6, y + legend_font_px * 0.36, "legend", s->legend);
                y += legend_line_px;
            }
            for (const std::string& t : panel.legend_texts_) {
                out += text_element(x, y + legend_font_px * 0.36, "legend", t);
                y += legend_line_px;
            }
            out += "</g>\n";
        }
        if (!panel.notes_.empty()) {
            // All notes of a panel share one box. Lines are limited to 46 percent of the plot
            // width but never to less than 160 pixels: a plot of 600 gives 276, one of 300 gives
            // 160.
            std::vector<std::string> lines;
            for (const std::string& note : panel.notes_)
                for (const std::string& line : wrapped(note, legend_font_px, std::max(160.0, plot.width() * 0.46)))
                    lines.push_back(line);
            double w = 0;
            for (const std::string& line : lines) w = std::max(w, text_width_px(line, legend_font_px));
            // The height follows the same sum as legend_size, since the rows are spaced alike.
            const Box b = place_box(w + 2 * legend_padding_px,
                                    static_cast<double>(lines.size()) * legend_line_px + 2 * legend_padding_px - 4);
            out += "<g class=\"note\">\n<rect" + attribute("x", pixels(b.x0)) + attribute("y", pixels(b.y0)) +
                   attribute("width", pixels(b.width())) + attribute("height", pixels(b.height())) +
                   attribute("fill", "#fff8e6") + attribute("stroke", "#e0a030") + attribute("rx", "3") + "/>\n";
            double y = b.y0 + legend_padding_px + legend_line_px / 2 - 2;
            for (const std::string& line : lines) {
                out += text_element(b.x0 + legend_padding_px, y + legend_font_px * 0.36, "legend", line);
                y += legend_line_px;
            }
            out += "</g>\n";
        }

        // The labels: each at the first place beside its anchor that overlaps
        // no box, no marker and no other label, preferring places that hide
        // the fewest points of the curves.  A label of a curve only stands
        // right beside one of its anchors, clear of every curve, or not at all.
        const SampleGrid samples(line_samples);
        const Box label_room{plot.x0 + 2, plot.y0 + 2, plot.x1 - 2, plot.y1 - 2};
        // Order of preference after the side the label asks for; the diagonal places come first.
        const Side order[8] = {Side::above_right, Side::below_right, Side::above_left, Side::below_left,
                               Side::above, Side::below, Side::right, Side::left};
        for (const Panel::Label& label : panel.labels_) {
            // The 4 pixels leave 2 on each side of the text, which is why the text starts 2 pixels
            // inside the box.
            const double w = text_width_px(label.text, label_font_px) + 4;
            const double h = label_font_px * 1.3;
            // The requested side comes first and is skipped in the general order, so no place is
            // tried twice in one ring.
            std::vector<Side> sides{label.side};
            for (const Side s : order)
                if (s != label.side) sides.push_back(s);
            Box best{};
            // 1e300 means that no place has been found yet; the tests after the loops rely on it.
            double best_overlap = 1e300, best_points = 1e300;
            for (const Point& anchor : label.anchors) {
                const double ax = d.px(anchor.x), ay = d.py(anchor.y);
                // A curve may run out of the plot, and a label beside an invisible point would
                // belong to nothing seen.
                if (label.on_curve && !plot.contains(ax, ay)) continue;
                // A point label may move away in five rings, with gaps of 4, 14, 24, 34 and 44
                // pixels. A curve label has only the first, since further off it could be read as
                // belonging to another curve.
                for (int ring = 0; ring < (label.on_curve ? 1 : 5); ++ring) {
                    const double g = 4 + ring * 10.0;
                    for (std::size_t k = 0; k < sides.size(); ++k) {
                        const Box b = beside(sides[k], ax, ay, g, w, h);
                        if (!inside(b, label_room)) continue;
                        double overlap = 0;
                        for (const Box& t : taken) overlap += overlap_area(b, t);
                        const double crossed = static_cast<double>(samples.count_inside(b));
                        if (label.on_curve && (overlap > 0 || crossed > curve_label_crossings)) continue;
                        // Lower is better. A ring outwards costs 6, as much as three hidden curve
                        // points, and each later side costs 0.5: ring 1, the third side and one
                        // hidden point give 6 + 1 + 2 = 9.
                        const double points = ring * 6.0 + static_cast<double>(k) * 0.5 + 2 * crossed;
                        // Less overlap always wins; the points decide only between places whose
                        // overlap is equal within rounding. A point label with no free place
                        // therefore takes the one with the least overlap instead of vanishing.
                        if (overlap < best_overlap - 1e-9 || (overlap <= best_overlap + 1e-9 && points < best_points)) {
                            best_overlap = overlap;
                            best_points = points;
                            best = b;
                        }
                    }
                }
                if (label.on_curve && best_overlap < 1e300) break;  // the first anchor where it is clear
            }
            // The label is left out, as when its anchor lies far outside the plot or no anchor of
            // a curve label is clear.
            if (best_overlap == 1e300) continue;  // no place inside the panel at all
            // Later labels avoid this one, so the order in which labels were added decides who
            // gets a contested place.
            taken.push_back(best);
            // The colour has to be an inline style: the style sheet sets a fill for all text, and
            // a rule there would override a plain fill attribute.
            out += text_element(best.x0 + 2, best.y0 + label_font_px * 0.98, "label", label.text, "start",
                                attribute("style", "fill:" + css_colour(label.colour)));
        }
        out += "</g>\n";
    }
    out += "</svg>\n";
    return out;
}

}  // namespace plot
