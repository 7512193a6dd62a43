#include "plot/figure.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "plot/svg_text.hpp"
#include "plot/svg_writer.hpp"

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

struct Box {
    double x0, y0, x1, y1;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

double overlap_area(const Box& a, const Box& b) {
    const double w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const double h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    return w > 0 && h > 0 ? w * h : 0;
}

bool inside(const Box& inner, const Box& outer) {
    return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 && inner.y1 <= outer.y1;
}

// Lines of text no wider than `width_px`, broken after ", " or, within a
// piece still too wide, at blanks.
std::vector<std::string> wrapped(const std::string& text, double font_px, double width_px) {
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
        if (from < piece.size()) words.push_back(piece.substr(from));
    }
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty() && text_width_px(line + word, font_px) > width_px) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            line.clear();
        }
        line += word;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// ---------------------------------------------------------------------------

Panel::Panel(Axis x, Axis y) : x_(std::move(x)), y_(std::move(y)) {}

namespace {
std::vector<Point> finite_points(std::vector<Point> points) {
    std::erase_if(points, [](const Point& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
    return points;
}
}  // namespace

void Panel::add_line(std::string id, std::string legend, std::vector<Point> points, LineStyle style) {
    series_.push_back({Kind::line, std::move(id), std::move(legend), finite_points(std::move(points)), style, {}, {}});
}

void Panel::add_markers(std::string id, std::string legend, std::vector<Point> points, MarkerStyle style) {
    series_.push_back(
        {Kind::markers, std::move(id), std::move(legend), finite_points(std::move(points)), {}, style, {}});
}

void Panel::add_segments(std::string id, std::string legend, std::vector<Point> starts, std::vector<Point> ends,
                         LineStyle style) {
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
    heat_maps_.clear();
    heat_maps_.push_back(std::move(map));
}

void Panel::add_label(std::string text, Point anchor, Colour colour, Side side) {
    if (std::isfinite(anchor.x) && std::isfinite(anchor.y)) labels_.push_back({std::move(text), {anchor}, colour, side});
}

void Panel::add_curve_label(std::string text, std::vector<Point> anchors, Colour colour, Side side) {
    anchors = finite_points(std::move(anchors));
    if (!anchors.empty()) labels_.push_back({std::move(text), std::move(anchors), colour, side, true});
}

void Panel::add_legend_text(std::string text) { legend_texts_.push_back(std::move(text)); }

void Panel::add_note(std::string text) { notes_.push_back(std::move(text)); }

// ---------------------------------------------------------------------------

Figure::Figure(std::string title, std::vector<std::string> subtitle, double width_px, double height_px)
    : title_(std::move(title)), subtitle_(std::move(subtitle)), width_(width_px), height_(height_px) {}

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
    for (const std::string& e : entries) w = std::max(w, legend_swatch_px + 6 + text_width_px(e, legend_font_px));
    for (const std::string& t : texts) w = std::max(w, text_width_px(t, legend_font_px));
    const double rows = static_cast<double>(entries.size() + texts.size());
    return {w + 2 * legend_padding_px, rows * legend_line_px + 2 * legend_padding_px - 4};
}

double widest(const std::vector<Tick>& ticks, double font_px) {
    double w = 0;
    for (const Tick& t : ticks) w = std::max(w, text_width_px(t.label, font_px));
    return w;
}

// The box of a label w × h standing at `side` of the anchor (ax, ay), `gap`
// pixels from it.
Box beside(Side side, double ax, double ay, double gap, double w, double h) {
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
    static long cell(double v) { return static_cast<long>(std::floor(v / cell_px)); }
    static long long key(long i, long j) { return (static_cast<long long>(i) << 32) ^ (j & 0xffffffffLL); }
    std::unordered_map<long long, std::vector<Point>> cells_;
};

// The boxes inside the plot area, the legend and the notes: each in the
// corner where it hides the fewest points of the curves and the least of
// the boxes taken before it (the markers, the boxes placed already).
class BoxPlacer {
public:
    BoxPlacer(const Box& plot, const std::vector<Point>& samples, std::vector<Box> taken, bool heat_map)
        : inner_{plot.x0 + box_inset_px, plot.y0 + box_inset_px, plot.x1 - box_inset_px, plot.y1 - box_inset_px},
          samples_(samples),
          taken_(std::move(taken)),
          heat_map_(heat_map) {}

    Box place(double w, double h) {
        const Box corners[4] = {{inner_.x1 - w, inner_.y0, inner_.x1, inner_.y0 + h},
                                {inner_.x0, inner_.y0, inner_.x0 + w, inner_.y0 + h},
                                {inner_.x1 - w, inner_.y1 - h, inner_.x1, inner_.y1},
                                {inner_.x0, inner_.y1 - h, inner_.x0 + w, inner_.y1}};
        Box best = corners[0];
        double best_score = 1e300;
        for (const Box& b : corners) {
            double score = 0;
            for (const Point& p : samples_)
                if (b.contains(p.x, p.y)) score += 1;
            for (const Box& t : taken_) score += overlap_area(b, t);
            // Over a heat map every corner hides it alike.
            if (heat_map_) score += b.width() * b.height();
            if (score < best_score) {
                best_score = score;
                best = b;
            }
        }
        taken_.push_back(best);
        return best;
    }

    // Everything placed so far, markers included: the labels keep clear of it.
    std::vector<Box>& taken() { return taken_; }

private:
    Box inner_;
    const std::vector<Point>& samples_;
    std::vector<Box> taken_;
    bool heat_map_;
};

// A line of text with its baseline starting (or centred, or ending: the
// anchor) at (x, y).
void write_text(SvgWriter& w, double x, double y, std::string_view css_class, std::string_view text,
                std::string_view anchor = "start", std::string_view style = {}) {
    w.start("text").pixel_attribute("x", x).pixel_attribute("y", y).attribute("class", css_class);
    if (anchor != "start") w.attribute("text-anchor", anchor);
    if (!style.empty()) w.attribute("style", style);
    w.text(text);
}

// An axis title centred at (x, y), reading upwards.
void write_upright_title(SvgWriter& w, double x, double y, std::string_view title) {
    w.start("text")
        .attribute("class", "axis-title")
        .attribute("text-anchor", "middle")
        .attribute("transform", "translate(" + pixels(x) + "," + pixels(y) + ") rotate(-90)")
        .text(title);
}

// "<line" from (x1, y1) to (x2, y2), its other attributes to follow.
SvgWriter& start_line(SvgWriter& w, double x1, double y1, double x2, double y2) {
    w.start("line").pixel_attribute("x1", x1).pixel_attribute("y1", y1);
    return w.pixel_attribute("x2", x2).pixel_attribute("y2", y2);
}

// "<rect" at (x, y) of that width and height, its other attributes to follow.
SvgWriter& start_rect(SvgWriter& w, double x, double y, double width, double height) {
    return w.start("rect")
        .pixel_attribute("x", x)
        .pixel_attribute("y", y)
        .pixel_attribute("width", width)
        .pixel_attribute("height", height);
}
SvgWriter& start_rect(SvgWriter& w, const Box& b) { return start_rect(w, b.x0, b.y0, b.width(), b.height()); }

// A tick mark from (x1, y1) to (x2, y2).
void write_tick(SvgWriter& w, double x1, double y1, double x2, double y2) {
    start_line(w, x1, y1, x2, y2).attribute("stroke", "#444444").empty();
}

void write_stroke(SvgWriter& w, const LineStyle& s) {
    w.attribute("stroke", css_colour(s.colour)).pixel_attribute("stroke-width", s.width_px);
    if (s.dashed) w.attribute("stroke-dasharray", "7 4");
    if (s.dotted) w.attribute("stroke-dasharray", "2 3");
}

// Pixel points as a polygon or polyline lists them: "x,y x,y …".
std::string point_list(const std::vector<Point>& points) {
    std::string out;
    for (const Point& p : points) {
        if (!out.empty()) out += ' ';
        out += pixels(p.x) + "," + pixels(p.y);
    }
    return out;
}

void write_marker(SvgWriter& w, const MarkerStyle& m, double x, double y) {
    const std::string colour = css_colour(m.colour);
    const double r = m.radius_px;
    switch (m.shape) {
        case MarkerShape::circle:
            w.start("circle").pixel_attribute("cx", x).pixel_attribute("cy", y).pixel_attribute("r", r);
            break;
        case MarkerShape::square:
            start_rect(w, x - r, y - r, 2 * r, 2 * r);
            break;
        case MarkerShape::diamond: {
            const double d = r * 1.3;
            w.start("polygon").attribute("points", point_list({{x, y - d}, {x + d, y}, {x, y + d}, {x - d, y}}));
            break;
        }
        case MarkerShape::triangle: {
            const double d = r * 1.25;
            const std::string corners = point_list({{x, y - d}, {x + d, y + d * 0.8}, {x - d, y + d * 0.8}});
            w.start("polygon").attribute("points", corners);
            break;
        }
    }
    w.attribute("fill", m.filled ? std::string_view(colour) : std::string_view("#ffffff"))
        .attribute("stroke", colour)
        .attribute("stroke-width", "1.5")
        .empty();
}

// The frame of a legend or a note, which the group of its texts begins with.
void open_text_box(SvgWriter& w, std::string_view css_class, const Box& b) {
    w.start("g").attribute("class", css_class).open();
    start_rect(w, b);
}

// Where a panel stands on the page: its share of the width from `left`, the
// top and the bottom of the plot areas, its number from the left (1, 2, …),
// and whether it is the first or the last.
struct PanelPlace {
    double left, width, top, bottom;
    std::size_t number;
    bool first, last;
};

}  // namespace

// One panel drawn in the order of its steps: its group and clip path, the
// grid, the heat map, the series, the frame with the markers, the axes, the
// colour scale, the boxes (legend and notes) and the labels.  The layout
// (margins, plot area, ticks) is settled when it is made.
class PanelDrawing {
public:
    PanelDrawing(const Panel& panel, const PanelPlace& place);
    void write(SvgWriter& w);

private:
    double px(double v) const { return plot_.x0 + axis_fraction(panel_.x_, v) * plot_.width(); }
    double py(double v) const { return plot_.y1 - axis_fraction(panel_.y_, v) * plot_.height(); }

    void write_start(SvgWriter& w) const;
    void write_grid(SvgWriter& w) const;
    void write_heat_map(SvgWriter& w) const;
    void write_series(SvgWriter& clipped, SvgWriter& markers);
    void write_frame(SvgWriter& w) const;
    void write_axes(SvgWriter& w) const;
    void write_colour_scale(SvgWriter& w) const;
    void write_legend(SvgWriter& w, BoxPlacer& boxes) const;
    void write_notes(SvgWriter& w, BoxPlacer& boxes) const;
    void write_labels(SvgWriter& w, std::vector<Box>& taken) const;
    // Points every few pixels along a straight piece from a to b, both ends included.
    void sample(const Point& a, const Point& b);

    const Panel& panel_;
    std::size_t number_;
    const HeatMap* map_;
    Axis scale_axis_;
    std::vector<Tick> xticks_, yticks_, scale_ticks_;
    std::vector<const Panel::Series*> entries_;  // the series with a legend entry
    bool has_legend_ = false;
    LegendSize legend_{};
    Box plot_{};
    std::string clip_id_;
    std::vector<Box> marker_boxes_;
    std::vector<Point> line_samples_;  // pixel points along the curves, for placing boxes
};

PanelDrawing::PanelDrawing(const Panel& panel, const PanelPlace& place)
    : panel_(panel),
      number_(place.number),
      map_(panel.heat_maps_.empty() ? nullptr : &panel.heat_maps_.front()),
      clip_id_("plot-area-" + std::to_string(place.number)) {
    const double plot_height = place.bottom - place.top;
    yticks_ = axis_ticks(panel.y_, plot_height, false, tick_font_px);

    double left_margin = 14;
    if (panel.y_labels_) left_margin = widest(yticks_, tick_font_px) + tick_length_px + 6 + axis_title_font_px + 16;
    if (place.first) left_margin += outer_margin_px - 6;
    double right_margin = place.last ? outer_margin_px + 6 : 12;
    if (map_) {
        scale_axis_ = {map_->scale.label, map_->scale.unit, map_->scale.min, map_->scale.max};
        scale_ticks_ = axis_ticks(scale_axis_, plot_height, false, tick_font_px);
        right_margin += colour_bar_gap_px + colour_bar_width_px + tick_length_px + 6 +
                        widest(scale_ticks_, tick_font_px) + axis_title_font_px + 12;
    }
    std::vector<std::string> entry_texts;
    for (const Panel::Series& s : panel.series_)
        if (!s.legend.empty()) {
            entries_.push_back(&s);
            entry_texts.push_back(s.legend);
        }
    has_legend_ = !entries_.empty() || !panel.legend_texts_.empty();
    legend_ = legend_size(entry_texts, panel.legend_texts_);
    if (has_legend_ && panel.legend_outside_) right_margin += legend_.width + 12;
    plot_ = {place.left + left_margin, place.top, place.left + place.width - right_margin, place.bottom};
    xticks_ = axis_ticks(panel.x_, plot_.width(), true, tick_font_px);
}

void PanelDrawing::write(SvgWriter& w) {
    write_start(w);
    write_grid(w);
    w.start("g").attribute("clip-path", "url(#" + clip_id_ + ")").open();
    write_heat_map(w);
    SvgWriter markers;
    write_series(w, markers);
    w.close();
    write_frame(w);
    w.append(markers);
    write_axes(w);
    if (map_) write_colour_scale(w);
    BoxPlacer boxes(plot_, line_samples_, marker_boxes_, map_ != nullptr);
    if (has_legend_) write_legend(w, boxes);
    if (!panel_.notes_.empty()) write_notes(w, boxes);
    write_labels(w, boxes.taken());
    w.close();
}

// The panel's group, with its axes in data units, and the clip path of its
// plot area.
void PanelDrawing::write_start(SvgWriter& w) const {
    const Axis& xa = panel_.x_;
    const Axis& ya = panel_.y_;
    w.start("g")
        .attribute("class", "panel")
        .text_attribute("data-x-axis", xa.title())
        .text_attribute("data-y-axis", ya.title())
        .attribute("data-x-range", exact_number(xa.min) + " " + exact_number(xa.max))
        .attribute("data-y-range", exact_number(ya.min) + " " + exact_number(ya.max))
        .open();
    w.start("defs").open(LineEnd::none);
    w.start("clipPath").attribute("id", clip_id_).open(LineEnd::none);
    start_rect(w, plot_).empty(LineEnd::none);
    w.close(LineEnd::none);
    w.close();
}

// Grid lines at the ticks, under everything.
void PanelDrawing::write_grid(SvgWriter& w) const {
    auto grid_line = [&w](double x1, double y1, double x2, double y2) {
        w.start("line").attribute("class", "grid");
        w.pixel_attribute("x1", x1).pixel_attribute("y1", y1).pixel_attribute("x2", x2).pixel_attribute("y2", y2);
        w.empty();
    };
    for (const Tick& t : xticks_) grid_line(px(t.value), plot_.y0, px(t.value), plot_.y1);
    for (const Tick& t : yticks_) grid_line(plot_.x0, py(t.value), plot_.x1, py(t.value));
}

void PanelDrawing::write_heat_map(SvgWriter& w) const {
    if (!map_) return;
    const HeatMap& map = *map_;
    const std::size_t rows = map.y_edges.size() - 1, columns = map.x_edges.size() - 1;
    std::vector<double> flat;
    for (const auto& row : map.values) flat.insert(flat.end(), row.begin(), row.end());
    w.start("g")
        .attribute("class", "heat-map")
        .text_attribute("data-id", map.id)
        .attribute("data-rows", std::to_string(rows))
        .attribute("data-columns", std::to_string(columns))
        .numbers_attribute("data-x-edges", map.x_edges)
        .numbers_attribute("data-y-edges", map.y_edges)
        .numbers_attribute("data-values", flat)
        .open();
    for (std::size_t i = 0; i < rows && i < map.values.size(); ++i)
        for (std::size_t j = 0; j < columns && j < map.values[i].size(); ++j) {
            const double x0 = px(map.x_edges[j]), x1 = px(map.x_edges[j + 1]);
            const double y0 = py(map.y_edges[i]), y1 = py(map.y_edges[i + 1]);
            const std::string colour = map.scale.colour_at(map.values[i][j]);
            // A hairline of the cell's own colour closes the seams that
            // anti-aliasing would leave between cells.
            start_rect(w, std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0))
                .attribute("fill", colour)
                .attribute("stroke", colour)
                .attribute("stroke-width", "0.5")
                .empty();
        }
    w.close();
}

void PanelDrawing::sample(const Point& a, const Point& b) {
    const double ax = px(a.x), ay = py(a.y), bx = px(b.x), by = py(b.y);
    const int parts = std::clamp(static_cast<int>(std::hypot(bx - ax, by - ay) / 6), 1, 400);
    for (int q = 0; q <= parts; ++q) line_samples_.push_back({ax + (bx - ax) * q / parts, ay + (by - ay) * q / parts});
}

// Areas first, then lines and segments, clipped to the plot area; the
// markers apart, on top of the frame.  Markers are not clipped, and stand on
// the frame: one at the end of an axis shows whole.  Those whose centre lies
// outside are not drawn.
void PanelDrawing::write_series(SvgWriter& clipped, SvgWriter& markers) {
    for (const int pass : {0, 1, 2}) {
        for (const Panel::Series& s : panel_.series_) {
            const int wanted = s.kind == Panel::Kind::area ? 0 : s.kind == Panel::Kind::markers ? 2 : 1;
            if (wanted != pass) continue;
            SvgWriter& w = pass == 2 ? markers : clipped;
            std::vector<double> xs, ys;
            std::vector<Point> pixel_points;
            for (const Point& p : s.points) {
                xs.push_back(p.x);
                ys.push_back(p.y);
                pixel_points.push_back({px(p.x), py(p.y)});
            }
            const char* kind = s.kind == Panel::Kind::line       ? "line"
                               : s.kind == Panel::Kind::markers  ? "markers"
                               : s.kind == Panel::Kind::segments ? "segments"
                                                                 : "area";
            w.start("g")
                .attribute("class", "series")
                .text_attribute("data-id", s.id)
                .attribute("data-kind", kind)
                .numbers_attribute("data-x", xs)
                .numbers_attribute("data-y", ys)
                .open();
            switch (s.kind) {
                case Panel::Kind::area:
                    w.start("polygon")
                        .attribute("points", point_list(pixel_points))
                        .attribute("fill", css_colour(s.fill))
                        .attribute("fill-opacity", "0.13")
                        .attribute("stroke", "none")
                        .empty();
                    break;
                case Panel::Kind::line:
                    w.start("polyline").attribute("points", point_list(pixel_points)).attribute("fill", "none");
                    write_stroke(w, s.line);
                    w.attribute("stroke-linejoin", "round").attribute("stroke-linecap", "round").empty();
                    for (std::size_t k = 0; k + 1 < s.points.size(); ++k) sample(s.points[k], s.points[k + 1]);
                    break;
                case Panel::Kind::segments:
                    for (std::size_t k = 0; k + 1 < s.points.size(); k += 2) {
                        const Point a = pixel_points[k], b = pixel_points[k + 1];
                        start_line(w, a.x, a.y, b.x, b.y);
                        write_stroke(w, s.line);
                        w.empty();
                        sample(s.points[k], s.points[k + 1]);
                    }
                    break;
                case Panel::Kind::markers: {
                    const Box room{plot_.x0 - 0.5, plot_.y0 - 0.5, plot_.x1 + 0.5, plot_.y1 + 0.5};
                    for (const Point& p : pixel_points) {
                        if (!room.contains(p.x, p.y)) continue;
                        write_marker(w, s.marker, p.x, p.y);
                        const double r = s.marker.radius_px + 2;
                        marker_boxes_.push_back({p.x - r, p.y - r, p.x + r, p.y + r});
                    }
                    break;
                }
            }
            w.close();
        }
    }
}

void PanelDrawing::write_frame(SvgWriter& w) const {
    w.start("rect").attribute("class", "frame");
    w.pixel_attribute("x", plot_.x0).pixel_attribute("y", plot_.y0);
    w.pixel_attribute("width", plot_.width()).pixel_attribute("height", plot_.height()).empty();
}

// The ticks, their labels and the axis titles.
void PanelDrawing::write_axes(SvgWriter& w) const {
    for (const Tick& t : xticks_) {
        const double x = px(t.value);
        write_tick(w, x, plot_.y1, x, plot_.y1 + tick_length_px);
        write_text(w, x, plot_.y1 + tick_length_px + tick_font_px + 2, "tick", t.label, "middle");
    }
    for (const Tick& t : yticks_) {
        const double y = py(t.value);
        write_tick(w, plot_.x0 - tick_length_px, y, plot_.x0, y);
        if (panel_.y_labels_)
            write_text(w, plot_.x0 - tick_length_px - 4, y + tick_font_px * 0.36, "tick", t.label, "end");
    }
    write_text(w, (plot_.x0 + plot_.x1) / 2, plot_.y1 + tick_length_px + tick_font_px + 24, "axis-title",
               panel_.x_.title(), "middle");
    if (panel_.y_labels_)
        write_upright_title(w, plot_.x0 - tick_length_px - 6 - widest(yticks_, tick_font_px) - 8,
                            (plot_.y0 + plot_.y1) / 2, panel_.y_.title());
}

// The colour scale of the heat map, on the right of the panel.
void PanelDrawing::write_colour_scale(SvgWriter& w) const {
    const double bx = plot_.x1 + colour_bar_gap_px;
    const std::string gradient = "colour-scale-" + std::to_string(number_);
    w.start("g")
        .attribute("class", "colour-scale")
        .number_attribute("data-min", map_->scale.min)
        .number_attribute("data-max", map_->scale.max)
        .open();
    w.start("defs").open(LineEnd::none);
    w.start("linearGradient")
        .attribute("id", gradient)
        .attribute("x1", "0")
        .attribute("y1", "1")
        .attribute("x2", "0")
        .attribute("y2", "0")
        .open(LineEnd::none);
    for (int k = 0; k < colour_scale_stops; ++k)
        w.start("stop")
            .pixel_attribute("offset", static_cast<double>(k) / (colour_scale_stops - 1))
            .attribute("stop-color", colour_scale_stop(k))
            .empty(LineEnd::none);
    w.close(LineEnd::none);
    w.close();
    start_rect(w, bx, plot_.y0, colour_bar_width_px, plot_.height())
        .attribute("fill", "url(#" + gradient + ")")
        .attribute("stroke", "#444444")
        .empty();
    for (const Tick& t : scale_ticks_) {
        const double y = plot_.y1 - axis_fraction(scale_axis_, t.value) * plot_.height();
        const double x = bx + colour_bar_width_px;
        write_tick(w, x, y, x + tick_length_px, y);
        write_text(w, x + tick_length_px + 4, y + tick_font_px * 0.36, "tick", t.label);
    }
    write_upright_title(w, bx + colour_bar_width_px + tick_length_px + 6 + widest(scale_ticks_, tick_font_px) + 12,
                        (plot_.y0 + plot_.y1) / 2, scale_axis_.title());
    w.close();
}

// The legend, in a corner of the plot area or beside it on the right.
void PanelDrawing::write_legend(SvgWriter& w, BoxPlacer& boxes) const {
    const Box b = panel_.legend_outside_
                      ? Box{plot_.x1 + 12, plot_.y0, plot_.x1 + 12 + legend_.width, plot_.y0 + legend_.height}
                      : boxes.place(legend_.width, legend_.height);
    open_text_box(w, "legend", b);
    w.attribute("fill", "#ffffff")
        .attribute("fill-opacity", "0.92")
        .attribute("stroke", "#999999")
        .attribute("rx", "3")
        .empty();
    double y = b.y0 + legend_padding_px + legend_line_px / 2 - 2;
    const double x = b.x0 + legend_padding_px;
    for (const auto* s : entries_) {
        switch (s->kind) {
            case Panel::Kind::line:
            case Panel::Kind::segments:
                start_line(w, x, y, x + legend_swatch_px, y);
                write_stroke(w, s->line);
                w.empty();
                break;
            case Panel::Kind::markers: write_marker(w, s->marker, x + legend_swatch_px / 2, y); break;
            case Panel::Kind::area:
                w.start("rect")
                    .pixel_attribute("x", x)
                    .pixel_attribute("y", y - 6)
                    .pixel_attribute("width", legend_swatch_px)
                    .attribute("height", "12")
                    .attribute("fill", css_colour(s->fill))
                    .attribute("fill-opacity", "0.25")
                    .empty();
                break;
        }
        write_text(w, x + legend_swatch_px + 6, y + legend_font_px * 0.36, "legend", s->legend);
        y += legend_line_px;
    }
    for (const std::string& t : panel_.legend_texts_) {
        write_text(w, x, y + legend_font_px * 0.36, "legend", t);
        y += legend_line_px;
    }
    w.close();
}

void PanelDrawing::write_notes(SvgWriter& w, BoxPlacer& boxes) const {
    std::vector<std::string> lines;
    for (const std::string& note : panel_.notes_)
        for (const std::string& line : wrapped(note, legend_font_px, std::max(160.0, plot_.width() * 0.46)))
            lines.push_back(line);
    double width = 0;
    for (const std::string& line : lines) width = std::max(width, text_width_px(line, legend_font_px));
    const Box b = boxes.place(width + 2 * legend_padding_px,
                              static_cast<double>(lines.size()) * legend_line_px + 2 * legend_padding_px - 4);
    open_text_box(w, "note", b);
    w.attribute("fill", "#fff8e6").attribute("stroke", "#e0a030").attribute("rx", "3").empty();
    double y = b.y0 + legend_padding_px + legend_line_px / 2 - 2;
    for (const std::string& line : lines) {
        write_text(w, b.x0 + legend_padding_px, y + legend_font_px * 0.36, "legend", line);
        y += legend_line_px;
    }
    w.close();
}

// The labels: each at the first place beside its anchor that overlaps no
// box, no marker and no other label, preferring places that hide the fewest
// points of the curves.  A label of a curve only stands right beside one of
// its anchors, clear of every curve, or not at all.
void PanelDrawing::write_labels(SvgWriter& w, std::vector<Box>& taken) const {
    const SampleGrid samples(line_samples_);
    const Box label_room{plot_.x0 + 2, plot_.y0 + 2, plot_.x1 - 2, plot_.y1 - 2};
    const Side order[8] = {Side::above_right, Side::below_right, Side::above_left, Side::below_left,
                           Side::above, Side::below, Side::right, Side::left};
    for (const Panel::Label& label : panel_.labels_) {
        const double w_px = text_width_px(label.text, label_font_px) + 4;
        const double h_px = label_font_px * 1.3;
        std::vector<Side> sides{label.side};
        for (const Side s : order)
            if (s != label.side) sides.push_back(s);
        Box best{};
        double best_overlap = 1e300, best_points = 1e300;
        for (const Point& anchor : label.anchors) {
            const double ax = px(anchor.x), ay = py(anchor.y);
            if (label.on_curve && !plot_.contains(ax, ay)) continue;
            for (int ring = 0; ring < (label.on_curve ? 1 : 5); ++ring) {
                const double g = 4 + ring * 10.0;
                for (std::size_t k = 0; k < sides.size(); ++k) {
                    const Box b = beside(sides[k], ax, ay, g, w_px, h_px);
                    if (!inside(b, label_room)) continue;
                    double overlap = 0;
                    for (const Box& t : taken) overlap += overlap_area(b, t);
                    const double crossed = static_cast<double>(samples.count_inside(b));
                    if (label.on_curve && (overlap > 0 || crossed > curve_label_crossings)) continue;
                    const double points = ring * 6.0 + static_cast<double>(k) * 0.5 + 2 * crossed;
                    if (overlap < best_overlap - 1e-9 || (overlap <= best_overlap + 1e-9 && points < best_points)) {
                        best_overlap = overlap;
                        best_points = points;
                        best = b;
                    }
                }
            }
            if (label.on_curve && best_overlap < 1e300) break;  // the first anchor where it is clear
        }
        if (best_overlap == 1e300) continue;  // no place inside the panel at all
        taken.push_back(best);
        write_text(w, best.x0 + 2, best.y0 + label_font_px * 0.98, "label", label.text, "start",
                   "fill:" + css_colour(label.colour));
    }
}

namespace {

void write_document_start(SvgWriter& w, const std::string& title, double width, double height) {
    w.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    w.start("svg")
        .attribute("xmlns", "http://www.w3.org/2000/svg")
        .pixel_attribute("width", width)
        .pixel_attribute("height", height)
        .attribute("viewBox", "0 0 " + pixels(width) + " " + pixels(height))
        .open();
    w.start("title").text(title);
    w.start("style").open(LineEnd::none);
    w.raw(style_sheet);
    w.close();
    w.start("rect").pixel_attribute("width", width).pixel_attribute("height", height);
    w.attribute("fill", "#ffffff").empty();
}

// The title and the subtitle lines, wrapped to the width; returns the top of
// the plot areas below them.
double write_title_block(SvgWriter& w, const std::string& title, const std::vector<std::string>& subtitle,
                         double width) {
    const double text_width = width - 2 * outer_margin_px;
    double baseline = 30;
    for (const std::string& line : wrapped(title, title_font_px, text_width)) {
        write_text(w, outer_margin_px, baseline, "title", line);
        baseline += title_font_px * 1.35;
    }
    baseline += 2 - title_font_px * 1.35 + subtitle_line_px;
    for (const std::string& sub : subtitle)
        for (const std::string& line : wrapped(sub, subtitle_font_px, text_width)) {
            write_text(w, outer_margin_px, baseline, "subtitle", line);
            baseline += subtitle_line_px;
        }
    return baseline + 6;
}

}  // namespace

std::string Figure::svg() const {
    SvgWriter w;
    write_document_start(w, title_, width_, height_);
    const double plot_top = write_title_block(w, title_, subtitle_, width_);
    const double plot_bottom = height_ - 58;
    const double share_sum = std::accumulate(shares_.begin(), shares_.end(), 0.0);
    double left = 0;
    for (std::size_t n = 0; n < panels_.size(); ++n) {
        const double allotted = width_ * shares_[n] / share_sum;
        PanelDrawing(panels_[n], {left, allotted, plot_top, plot_bottom, n + 1, n == 0, n + 1 == panels_.size()})
            .write(w);
        left += allotted;
    }
    w.close();
    return w.str();
}

}  // namespace plot
