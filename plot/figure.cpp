/*
 * Collects panels of curves, markers, segments, areas, a heat map and labels, and draws them as
 * one SVG text. The add methods filter and store data; the layout happens in svg(), which writes
 * the title block, divides the width among the panels and makes one panel_drawing for each. That
 * object settles margins, ticks and plot area in its constructor, then writes in painting order.
 * Its write_series records the pixel points and marker boxes by which the legend, the notes and at
 * last the labels find free room.
 */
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

// The font sizes repeat the constants above. Widths are measured with the constants and the text
// is shown with these rules, so a size must change in both places or margins, boxes and line
// breaks no longer match the text.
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

// A rectangle in page pixels, where y grows downwards: y0 is the top and y1 the bottom. The
// methods rely on x0 <= x1 and y0 <= y1. Its edges count as inside.
struct box {
    double x0, y0, x1, y1;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// Square pixels that both boxes cover. Boxes that merely touch give 0, so they count as clear of
// each other.
double overlap_area(const box& a, const box& b) {
    const double w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const double h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    return w > 0 && h > 0 ? w * h : 0;
}

bool inside(const box& inner, const box& outer) {
    return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 && inner.y1 <= outer.y1;
}

// Lines of text no wider than `width_px`, broken after ", " or, within a
// piece still too wide, at blanks.
std::vector<std::string> wrapped(const std::string& text, double font_px, double width_px) {
    // The pieces keep their comma and blank, so joined together they give the text again: "a, bb"
    // becomes "a, " and "bb".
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
        // Each word keeps the blank after it, for the same reason: the lines are built by plain
        // joining.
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
        // The test on an empty line lets a word wider than width_px stand on a line of its own
        // instead of being broken. The blank at the end of a word is measured with it, and taken
        // off when the line is finished.
        if (!line.empty() && text_width_px(line + word, font_px) > width_px) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            line.clear();
        }
        line += word;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // Empty text, or text of blanks alone, gives no line at all.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// ---------------------------------------------------------------------------

figure_panel::figure_panel(figure_axis x, figure_axis y) : x_(std::move(x)), y_(std::move(y)) {}

namespace {
// Removes points that have no place on the page. A line drawn through the rest joins the
// neighbours of a removed point; it does not break there.
std::vector<data_point> finite_points(std::vector<data_point> points) {
    std::erase_if(points, [](const data_point& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
    return points;
}
}  // namespace

void figure_panel::add_line(std::string id, std::string legend, std::vector<data_point> points, line_style style) {
    // The braces fill the fields of a series by position: kind, id, legend, points, line style,
    // marker style, fill. The styles that a kind does not use stay at their defaults, here and in
    // the other add methods.
    series_.push_back(
        {series_kind::line, std::move(id), std::move(legend), finite_points(std::move(points)), style, {}, {}});
}

void figure_panel::add_markers(std::string id, std::string legend, std::vector<data_point> points, marker_style style) {
    series_.push_back(
        {series_kind::markers, std::move(id), std::move(legend), finite_points(std::move(points)), {}, style, {}});
}

// Stores the ends alternately, start then end, and write_series reads them back two at a time. A
// segment with either end not finite is dropped whole: finite_points would remove one end alone
// and shift each pair after it. What the longer list has beyond the shorter one is ignored.
void figure_panel::add_segments(std::string id, std::string legend, std::vector<data_point> starts,
                                std::vector<data_point> ends, line_style style) {
    std::vector<data_point> points;
    for (std::size_t k = 0; k < std::min(starts.size(), ends.size()); ++k) {
        const data_point a = starts[k], b = ends[k];
        if (std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y)) {
            points.push_back(a);
            points.push_back(b);
        }
    }
    series_.push_back({series_kind::segments, std::move(id), std::move(legend), std::move(points), style, {}, {}});
}

void figure_panel::add_area(std::string id, std::string legend, std::vector<data_point> outline,
                            palette_colour colour) {
    series_.push_back(
        {series_kind::area, std::move(id), std::move(legend), finite_points(std::move(outline)), {}, {}, colour});
}

// Replaces an earlier map, so the list holds one map at most; panel_drawing reads its front
// element.
void figure_panel::set_heat_map(heat_map_grid map) {
    heat_maps_.clear();
    heat_maps_.push_back(std::move(map));
}

// A label with a single anchor that is not finite is dropped without notice.
void figure_panel::add_label(std::string text, data_point anchor, palette_colour colour, label_side side) {
    if (std::isfinite(anchor.x) && std::isfinite(anchor.y)) labels_.push_back({std::move(text), {anchor}, colour, side});
}

// The order of the anchors matters: write_labels stops at the first one where the label stands
// clear. The last field marks the label as one of a curve, which puts it under the stricter rules
// there.
void figure_panel::add_curve_label(std::string text, std::vector<data_point> anchors, palette_colour colour,
                                   label_side side) {
    anchors = finite_points(std::move(anchors));
    if (!anchors.empty()) labels_.push_back({std::move(text), std::move(anchors), colour, side, true});
}

void figure_panel::add_legend_text(std::string text) { legend_texts_.push_back(std::move(text)); }

void figure_panel::add_note(std::string text) { notes_.push_back(std::move(text)); }

// ---------------------------------------------------------------------------

svg_figure::svg_figure(std::string title, std::vector<std::string> subtitle, double width_px, double height_px)
    : title_(std::move(title)), subtitle_(std::move(subtitle)), width_(width_px), height_(height_px) {}

// shares_ runs parallel to panels_, one entry for each panel. The shares are relative weights: 2
// and 1 in a figure 900 pixels wide give 600 and 300.
figure_panel& svg_figure::add_panel(figure_axis x, figure_axis y, double width_share) {
    panels_.emplace_back(std::move(x), std::move(y));
    shares_.push_back(width_share);
    return panels_.back();
}

namespace {

// The size of a legend box with these entries and lines of text.
struct legend_extent {
    double width, height;
};
legend_extent legend_size(const std::vector<std::string>& entries, const std::vector<std::string>& texts) {
    double w = 0;
    // An entry needs room for its swatch and a gap of 6 before the text, the same offsets that
    // write_legend uses.
    for (const std::string& e : entries) w = std::max(w, legend_swatch_px + 6 + text_width_px(e, legend_font_px));
    for (const std::string& t : texts) w = std::max(w, text_width_px(t, legend_font_px));
    const double rows = static_cast<double>(entries.size() + texts.size());
    // Three rows give 3 * 18 + 2 * 8 - 4 = 66 pixels. The 4 taken off here goes with the 2 taken
    // off the first row's position in write_legend and write_notes: a single row is centred at 15
    // in a box 30 high.
    return {w + 2 * legend_padding_px, rows * legend_line_px + 2 * legend_padding_px - 4};
}

// 0 when there are no ticks, so the margins computed from it still hold.
double widest(const std::vector<axis_tick>& ticks, double font_px) {
    double w = 0;
    for (const axis_tick& t : ticks) w = std::max(w, text_width_px(t.label, font_px));
    return w;
}

// The box of a label w × h standing at `side` of the anchor (ax, ay), `gap`
// pixels from it.
box beside(label_side side, double ax, double ay, double gap, double w, double h) {
    // On the diagonal sides the gap is split over both directions: at a gap of 10 the near corner
    // is 7 across and 7 up or down, about 9.9 from the anchor.
    const double g = gap, d = gap * 0.7;
    switch (side) {
        case label_side::right: return {ax + g, ay - h / 2, ax + g + w, ay + h / 2};
        case label_side::left: return {ax - g - w, ay - h / 2, ax - g, ay + h / 2};
        case label_side::above: return {ax - w / 2, ay - g - h, ax + w / 2, ay - g};
        case label_side::below: return {ax - w / 2, ay + g, ax + w / 2, ay + g + h};
        case label_side::above_right: return {ax + d, ay - d - h, ax + d + w, ay - d};
        case label_side::above_left: return {ax - d - w, ay - d - h, ax - d, ay - d};
        case label_side::below_right: return {ax + d, ay + d, ax + d + w, ay + d + h};
        case label_side::below_left: return {ax - d - w, ay + d, ax - d, ay + d + h};
    }
    return {};
}

// The pixel points along the curves, in square cells, to count quickly how
// many of them a box hides.
class sample_grid {
public:
    // Each point goes into exactly one cell, so count_inside cannot count it twice.
    explicit sample_grid(const std::vector<data_point>& points) {
        for (const data_point& p : points) cells_[key(cell(p.x), cell(p.y))].push_back(p);
    }
    // Looks through the cells that the box touches and tests their points exactly, as a cell may
    // lie partly outside the box. write_labels asks this for each place it tries, where a pass
    // over all the points would be slow.
    std::size_t count_inside(const box& b) const {
        std::size_t n = 0;
        for (long i = cell(b.x0); i <= cell(b.x1); ++i)
            for (long j = cell(b.y0); j <= cell(b.y1); ++j)
                if (const auto it = cells_.find(key(i, j)); it != cells_.end())
                    for (const data_point& p : it->second) n += b.contains(p.x, p.y) ? 1 : 0;
        return n;
    }

private:
    static constexpr double cell_px = 16;
    // floor and not a plain cast: -3 belongs to cell -1, while a cast would put it into cell 0
    // together with 3.
    static long cell(double v) { return static_cast<long>(std::floor(v / cell_px)); }
    // i fills the upper half and the low 32 bits of j the lower half. Without the mask the sign
    // bits of a negative j would spill over i. Keys are distinct as long as both numbers fit into
    // 32 bits.
    static long long key(long i, long j) { return (static_cast<long long>(i) << 32) ^ (j & 0xffffffffLL); }
    std::unordered_map<long long, std::vector<data_point>> cells_;
};

// The boxes inside the plot area, the legend and the notes: each in the
// corner where it hides the fewest points of the curves and the least of
// the boxes taken before it (the markers, the boxes placed already).
class box_placer {
public:
    // samples is kept by reference and must outlive the placer; taken is a copy of its own, which
    // grows with each box placed.
    box_placer(const box& plot, const std::vector<data_point>& samples, std::vector<box> taken, bool heat_map)
        : inner_{plot.x0 + box_inset_px, plot.y0 + box_inset_px, plot.x1 - box_inset_px, plot.y1 - box_inset_px},
          samples_(samples),
          taken_(std::move(taken)),
          heat_map_(heat_map) {}

    // Tries top right, top left, bottom right and bottom left in this order. The comparison is
    // strict, so the earlier corner wins a tie, and an empty plot area puts the first box at the
    // top right. Some corner is returned even when all four are crowded.
    box place(double w, double h) {
        const box corners[4] = {{inner_.x1 - w, inner_.y0, inner_.x1, inner_.y0 + h},
                                {inner_.x0, inner_.y0, inner_.x0 + w, inner_.y0 + h},
                                {inner_.x1 - w, inner_.y1 - h, inner_.x1, inner_.y1},
                                {inner_.x0, inner_.y1 - h, inner_.x0 + w, inner_.y1}};
        box best = corners[0];
        double best_score = 1e300;
        for (const box& b : corners) {
            double score = 0;
            for (const data_point& p : samples_)
                if (b.contains(p.x, p.y)) score += 1;
            // Points and square pixels are added into one score: an overlap of 8 by 8 with a taken
            // box weighs as much as 64 hidden points of a curve.
            for (const box& t : taken_) score += overlap_area(b, t);
            // Over a heat map every corner hides it alike.
            if (heat_map_) score += b.width() * b.height();
            if (score < best_score) {
                best_score = score;
                best = b;
            }
        }
        // Recorded at once, so that the next box and the labels see this one. The legend therefore
        // has the first choice of corners, before the notes.
        taken_.push_back(best);
        return best;
    }

    // Everything placed so far, markers included: the labels keep clear of it.
    std::vector<box>& taken() { return taken_; }

private:
    box inner_;
    const std::vector<data_point>& samples_;
    std::vector<box> taken_;
    bool heat_map_;
};

// A line of text with its baseline starting (or centred, or ending: the
// anchor) at (x, y).
void write_text(svg_writer& w, double x, double y, std::string_view css_class, std::string_view text,
                std::string_view anchor = "start", std::string_view style = {}) {
    w.start("text").pixel_attribute("x", x).pixel_attribute("y", y).attribute("class", css_class);
    // Left out for "start", which is the default of SVG.
    if (anchor != "start") w.attribute("text-anchor", anchor);
    if (!style.empty()) w.attribute("style", style);
    w.text(text);
}

// An axis title centred at (x, y), reading upwards.
void write_upright_title(svg_writer& w, double x, double y, std::string_view title) {
    // The transform moves the origin to (x, y) first and rotates about it then, so the text needs
    // no x and y of its own and its middle stays on that point.
    w.start("text")
        .attribute("class", "axis-title")
        .attribute("text-anchor", "middle")
        .attribute("transform", "translate(" + pixels(x) + "," + pixels(y) + ") rotate(-90)")
        .text(title);
}

// "<line" from (x1, y1) to (x2, y2), its other attributes to follow.
svg_writer& start_line(svg_writer& w, double x1, double y1, double x2, double y2) {
    w.start("line").pixel_attribute("x1", x1).pixel_attribute("y1", y1);
    return w.pixel_attribute("x2", x2).pixel_attribute("y2", y2);
}

// "<rect" at (x, y) of that width and height, its other attributes to follow.
svg_writer& start_rect(svg_writer& w, double x, double y, double width, double height) {
    return w.start("rect")
        .pixel_attribute("x", x)
        .pixel_attribute("y", y)
        .pixel_attribute("width", width)
        .pixel_attribute("height", height);
}
svg_writer& start_rect(svg_writer& w, const box& b) { return start_rect(w, b.x0, b.y0, b.width(), b.height()); }

// A tick mark from (x1, y1) to (x2, y2).
void write_tick(svg_writer& w, double x1, double y1, double x2, double y2) {
    start_line(w, x1, y1, x2, y2).attribute("stroke", "#444444").empty();
}

void write_stroke(svg_writer& w, const line_style& s) {
    w.attribute("stroke", css_colour(s.colour)).pixel_attribute("stroke-width", s.width_px);
    if (s.dashed) w.attribute("stroke-dasharray", "7 4");
    if (s.dotted) w.attribute("stroke-dasharray", "2 3");
}

// Pixel points as a polygon or polyline lists them: "x,y x,y …".
std::string point_list(const std::vector<data_point>& points) {
    // The blank goes before each pair but the first, so an empty list gives an empty string.
    std::string out;
    for (const data_point& p : points) {
        if (!out.empty()) out += ' ';
        out += pixels(p.x) + "," + pixels(p.y);
    }
    return out;
}

// The factors on the radius keep the shapes about equally large to the eye. With r = 4 the circle
// covers some 50 square pixels, the diamond 2 * 5.2 * 5.2 = 54 and the triangle 1.8 * 5 * 5 = 45.
void write_marker(svg_writer& w, const marker_style& m, double x, double y) {
    const std::string colour = css_colour(m.colour);
    const double r = m.radius_px;
    switch (m.shape) {
        case marker_shape::circle:
            w.start("circle").pixel_attribute("cx", x).pixel_attribute("cy", y).pixel_attribute("r", r);
            break;
        case marker_shape::square:
            start_rect(w, x - r, y - r, 2 * r, 2 * r);
            break;
        case marker_shape::diamond: {
            const double d = r * 1.3;
            w.start("polygon").attribute("points", point_list({{x, y - d}, {x + d, y}, {x, y + d}, {x - d, y}}));
            break;
        }
        case marker_shape::triangle: {
            const double d = r * 1.25;
            const std::string corners = point_list({{x, y - d}, {x + d, y + d * 0.8}, {x - d, y + d * 0.8}});
            w.start("polygon").attribute("points", corners);
            break;
        }
    }
    // A marker that is not filled is white inside, not transparent, so the curve under it does not
    // show through.
    w.attribute("fill", m.filled ? std::string_view(colour) : std::string_view("#ffffff"))
        .attribute("stroke", colour)
        .attribute("stroke-width", "1.5")
        .empty();
}

// The frame of a legend or a note, which the group of its texts begins with.
void open_text_box(svg_writer& w, std::string_view css_class, const box& b) {
    // Leaves two things open: the rect, to which the caller adds its attributes before ending it
    // with empty(), and the group, which the caller closes after the texts.
    w.start("g").attribute("class", css_class).open();
    start_rect(w, b);
}

// Where a panel stands on the page: its share of the width from `left`, the
// top and the bottom of the plot areas, its number from the left (1, 2, …),
// and whether it is the first or the last.
struct panel_place {
    double left, width, top, bottom;
    std::size_t number;
    bool first, last;
};

}  // namespace

// One panel drawn in the order of its steps: its group and clip path, the
// grid, the heat map, the series, the frame with the markers, the axes, the
// colour scale, the boxes (legend and notes) and the labels.  The layout
// (margins, plot area, ticks) is settled when it is made.
class panel_drawing {
public:
    // The object keeps a reference to the panel and pointers to its series and heat map, so the
    // panel must outlive it and stay unchanged meanwhile.
    panel_drawing(const figure_panel& panel, const panel_place& place);
    // Meant for one call for each object: write_series appends to the samples and marker boxes,
    // and a second call would count them twice.
    void write(svg_writer& w);

private:
    // Data to page pixels. Both use plot_ and hold from the moment the constructor has set it.
    // With x0 = 60 and a width of 400, a value a quarter along the axis lands at 160.
    double px(double v) const { return plot_.x0 + axis_fraction(panel_.x_, v) * plot_.width(); }
    // Measured up from the bottom edge, because y on the page grows downwards.
    double py(double v) const { return plot_.y1 - axis_fraction(panel_.y_, v) * plot_.height(); }

    void write_start(svg_writer& w) const;
    void write_grid(svg_writer& w) const;
    void write_heat_map(svg_writer& w) const;
    // Not const like the other steps: it fills marker_boxes_ and line_samples_, which the placing
    // of boxes and labels reads afterwards.
    void write_series(svg_writer& clipped, svg_writer& markers);
    void write_frame(svg_writer& w) const;
    void write_axes(svg_writer& w) const;
    void write_colour_scale(svg_writer& w) const;
    void write_legend(svg_writer& w, box_placer& boxes) const;
    void write_notes(svg_writer& w, box_placer& boxes) const;
    // Adds each placed label to taken, so that the labels after it keep clear.
    void write_labels(svg_writer& w, std::vector<box>& taken) const;
    // Points every few pixels along a straight piece from a to b, both ends included.
    void sample(const data_point& a, const data_point& b);

    const figure_panel& panel_;
    std::size_t number_;
    const heat_map_grid* map_;
    // Filled in together with scale_ticks_ when there is a heat map, and not used otherwise.
    figure_axis scale_axis_;
    std::vector<axis_tick> xticks_, yticks_, scale_ticks_;
    std::vector<const figure_panel::series*> entries_;  // the series with a legend entry
    bool has_legend_ = false;
    legend_extent legend_{};
    box plot_{};
    std::string clip_id_;
    std::vector<box> marker_boxes_;
    std::vector<data_point> line_samples_;  // pixel points along the curves, for placing boxes
};

panel_drawing::panel_drawing(const figure_panel& panel, const panel_place& place)
    : panel_(panel),
      number_(place.number),
      map_(panel.heat_maps_.empty() ? nullptr : &panel.heat_maps_.front()),
      clip_id_("plot-area-" + std::to_string(place.number)) {
    const double plot_height = place.bottom - place.top;
    // The order of the layout is fixed by what depends on what. The plot height is known from the
    // page, so the y ticks come first; the width of their labels gives the left margin, the
    // margins give the plot width, and the x ticks need that width.
    yticks_ = axis_ticks(panel.y_, plot_height, false, tick_font_px);

    double left_margin = 14;
    // Room for the labels, the tick marks and the upright title, with gaps: labels 30 wide give 30
    // + 5 + 6 + 13 + 16 = 70, and the first panel adds 10 for the edge of the page.
    if (panel.y_labels_) left_margin = widest(yticks_, tick_font_px) + tick_length_px + 6 + axis_title_font_px + 16;
    if (place.first) left_margin += outer_margin_px - 6;
    double right_margin = place.last ? outer_margin_px + 6 : 12;
    if (map_) {
        // The colour scale is treated as an axis of its own, so that its ticks come from
        // axis_ticks and run along the height of the plot area like those of y.
        scale_axis_ = {map_->scale.label, map_->scale.unit, map_->scale.min, map_->scale.max};
        scale_ticks_ = axis_ticks(scale_axis_, plot_height, false, tick_font_px);
        // The bar, its ticks, labels and title take 70 pixels plus the widest label, on top of the
        // plain right margin.
        right_margin += colour_bar_gap_px + colour_bar_width_px + tick_length_px + 6 +
                        widest(scale_ticks_, tick_font_px) + axis_title_font_px + 12;
    }
    std::vector<std::string> entry_texts;
    for (const figure_panel::series& s : panel.series_)
        if (!s.legend.empty()) {
            // A series with an empty legend text is drawn but gets no entry. The pointer leads
            // into the panel's own list.
            entries_.push_back(&s);
            entry_texts.push_back(s.legend);
        }
    has_legend_ = !entries_.empty() || !panel.legend_texts_.empty();
    legend_ = legend_size(entry_texts, panel.legend_texts_);
    // The 12 is the gap that write_legend leaves between the plot area and a legend outside it.
    if (has_legend_ && panel.legend_outside_) right_margin += legend_.width + 12;
    plot_ = {place.left + left_margin, place.top, place.left + place.width - right_margin, place.bottom};
    xticks_ = axis_ticks(panel.x_, plot_.width(), true, tick_font_px);
}

void panel_drawing::write(svg_writer& w) {
    write_start(w);
    write_grid(w);
    // This group holds the heat map and all series but the markers, and cuts them at the edge of
    // the plot area.
    w.start("g").attribute("clip-path", "url(#" + clip_id_ + ")").open();
    write_heat_map(w);
    // The markers are collected in a writer of their own while the series are gone through, and
    // appended after the frame, so that they are painted over it.
    svg_writer markers;
    write_series(w, markers);
    w.close();
    write_frame(w);
    w.append(markers);
    write_axes(w);
    if (map_) write_colour_scale(w);
    // Must come after write_series, which fills both lists; before it, boxes would be placed as if
    // the panel were empty.
    box_placer boxes(plot_, line_samples_, marker_boxes_, map_ != nullptr);
    if (has_legend_) write_legend(w, boxes);
    if (!panel_.notes_.empty()) write_notes(w, boxes);
    // Last, because the labels can go to many places while a box has four corners: they take what
    // the legend and the notes leave.
    write_labels(w, boxes.taken());
    // Closes the panel's group, which write_start opened.
    w.close();
}

// The panel's group, with its axes in data units, and the clip path of its
// plot area.
void panel_drawing::write_start(svg_writer& w) const {
    const figure_axis& xa = panel_.x_;
    const figure_axis& ya = panel_.y_;
    // The axis titles and the exact limits go into data attributes, so a program that reads the
    // SVG need not work them out from the pixels.
    w.start("g")
        .attribute("class", "panel")
        .text_attribute("data-x-axis", xa.title())
        .text_attribute("data-y-axis", ya.title())
        .attribute("data-x-range", exact_number(xa.min) + " " + exact_number(xa.max))
        .attribute("data-y-range", exact_number(ya.min) + " " + exact_number(ya.max))
        .open();
    w.start("defs").open(line_end::none);
    // The id carries the panel's number. Ids are shared by the whole SVG document, so two panels
    // with the same one would be cut to the same area.
    w.start("clipPath").attribute("id", clip_id_).open(line_end::none);
    start_rect(w, plot_).empty(line_end::none);
    w.close(line_end::none);
    w.close();
}

// Grid lines at the ticks, under everything.
void panel_drawing::write_grid(svg_writer& w) const {
    auto grid_line = [&w](double x1, double y1, double x2, double y2) {
        w.start("line").attribute("class", "grid");
        w.pixel_attribute("x1", x1).pixel_attribute("y1", y1).pixel_attribute("x2", x2).pixel_attribute("y2", y2);
        w.empty();
    };
    for (const axis_tick& t : xticks_) grid_line(px(t.value), plot_.y0, px(t.value), plot_.y1);
    for (const axis_tick& t : yticks_) grid_line(plot_.x0, py(t.value), plot_.x1, py(t.value));
}

void panel_drawing::write_heat_map(svg_writer& w) const {
    if (!map_) return;
    const heat_map_grid& map = *map_;
    // Edges bound the cells, so n + 1 edges make n rows or columns. Both lists need at least one
    // edge, as the subtraction is unsigned.
    const std::size_t rows = map.y_edges.size() - 1, columns = map.x_edges.size() - 1;
    std::vector<double> flat;
    // Row after row: when each row is full, the value of row i and column j stands at i * columns
    // + j.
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
    // The bounds come from the edges and from the values both, so a short row or a missing one
    // leaves its cells undrawn.
    for (std::size_t i = 0; i < rows && i < map.values.size(); ++i)
        for (std::size_t j = 0; j < columns && j < map.values[i].size(); ++j) {
            const double x0 = px(map.x_edges[j]), x1 = px(map.x_edges[j + 1]);
            // A larger value has the smaller pixel y, unless the axis is reversed; the rectangle
            // is therefore made from the smaller coordinate and the absolute difference, as a
            // negative width or height is not valid in SVG.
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

// Takes data coordinates but divides the piece in pixels, since that is where it is drawn
// straight, on a logarithmic axis too.
void panel_drawing::sample(const data_point& a, const data_point& b) {
    const double ax = px(a.x), ay = py(a.y), bx = px(b.x), by = py(b.y);
    // One part for about 6 pixels: a piece 60 long gives 10 parts and 11 points. At least one part
    // keeps both ends of a very short piece, and the cap limits the work for one that runs far off
    // the page. Neighbouring pieces of a line both add the point they share.
    const int parts = std::clamp(static_cast<int>(std::hypot(bx - ax, by - ay) / 6), 1, 400);
    for (int q = 0; q <= parts; ++q) line_samples_.push_back({ax + (bx - ax) * q / parts, ay + (by - ay) * q / parts});
}

// Areas first, then lines and segments, clipped to the plot area; the
// markers apart, on top of the frame.  Markers are not clipped, and stand on
// the frame: one at the end of an axis shows whole.  Those whose centre lies
// outside are not drawn.
void panel_drawing::write_series(svg_writer& clipped, svg_writer& markers) {
    // One pass for each layer: 0 for areas, 1 for lines and segments, 2 for markers. Within a pass
    // the series keep the order in which they were added, so a later one covers an earlier one.
    for (const int pass : {0, 1, 2}) {
        for (const figure_panel::series& s : panel_.series_) {
            const int wanted = s.kind == figure_panel::series_kind::area      ? 0
                               : s.kind == figure_panel::series_kind::markers ? 2
                                                                              : 1;
            if (wanted != pass) continue;
            svg_writer& w = pass == 2 ? markers : clipped;
            std::vector<double> xs, ys;
            std::vector<data_point> pixel_points;
            for (const data_point& p : s.points) {
                // The group carries the points in data units next to the shape in pixels,
                // including those that the clip path or the test for markers leaves out of the
                // picture.
                xs.push_back(p.x);
                ys.push_back(p.y);
                pixel_points.push_back({px(p.x), py(p.y)});
            }
            const char* kind = s.kind == figure_panel::series_kind::line       ? "line"
                               : s.kind == figure_panel::series_kind::markers  ? "markers"
                               : s.kind == figure_panel::series_kind::segments ? "segments"
                                                                 : "area";
            w.start("g")
                .attribute("class", "series")
                .text_attribute("data-id", s.id)
                .attribute("data-kind", kind)
                .numbers_attribute("data-x", xs)
                .numbers_attribute("data-y", ys)
                .open();
            switch (s.kind) {
                case figure_panel::series_kind::area:
                    // An area adds no samples, so boxes and labels may stand on it.
                    w.start("polygon")
                        .attribute("points", point_list(pixel_points))
                        .attribute("fill", css_colour(s.fill))
                        .attribute("fill-opacity", "0.13")
                        .attribute("stroke", "none")
                        .empty();
                    break;
                case figure_panel::series_kind::line:
                    w.start("polyline").attribute("points", point_list(pixel_points)).attribute("fill", "none");
                    write_stroke(w, s.line);
                    w.attribute("stroke-linejoin", "round").attribute("stroke-linecap", "round").empty();
                    // Written as k + 1 < size because size - 1 would wrap round for an empty
                    // series.
                    for (std::size_t k = 0; k + 1 < s.points.size(); ++k) sample(s.points[k], s.points[k + 1]);
                    break;
                case figure_panel::series_kind::segments:
                    // Steps by two over the pairs that add_segments stored.
                    for (std::size_t k = 0; k + 1 < s.points.size(); k += 2) {
                        const data_point a = pixel_points[k], b = pixel_points[k + 1];
                        start_line(w, a.x, a.y, b.x, b.y);
                        write_stroke(w, s.line);
                        w.empty();
                        sample(s.points[k], s.points[k + 1]);
                    }
                    break;
                case figure_panel::series_kind::markers: {
                    // Half a pixel of tolerance, so that a marker exactly on a limit of an axis is
                    // not lost to rounding.
                    const box room{plot_.x0 - 0.5, plot_.y0 - 0.5, plot_.x1 + 0.5, plot_.y1 + 0.5};
                    for (const data_point& p : pixel_points) {
                        if (!room.contains(p.x, p.y)) continue;
                        write_marker(w, s.marker, p.x, p.y);
                        // Two pixels of clear room around the marker. Just the markers that are
                        // drawn leave a box.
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

void panel_drawing::write_frame(svg_writer& w) const {
    w.start("rect").attribute("class", "frame");
    w.pixel_attribute("x", plot_.x0).pixel_attribute("y", plot_.y0);
    w.pixel_attribute("width", plot_.width()).pixel_attribute("height", plot_.height()).empty();
}

// The ticks, their labels and the axis titles.
void panel_drawing::write_axes(svg_writer& w) const {
    for (const axis_tick& t : xticks_) {
        const double x = px(t.value);
        write_tick(w, x, plot_.y1, x, plot_.y1 + tick_length_px);
        // The baseline lies 5 + 11.5 + 2 = 18.5 pixels below the plot area, which puts the top of
        // the text just under the tick mark.
        write_text(w, x, plot_.y1 + tick_length_px + tick_font_px + 2, "tick", t.label, "middle");
    }
    for (const axis_tick& t : yticks_) {
        const double y = py(t.value);
        write_tick(w, plot_.x0 - tick_length_px, y, plot_.x0, y);
        // Without y labels the tick marks stay and the numbers and the title go; the constructor
        // then reserves a narrow margin of 14. The shift by 0.36 of the font size sets the
        // baseline so that the text is centred on the tick.
        if (panel_.y_labels_)
            write_text(w, plot_.x0 - tick_length_px - 4, y + tick_font_px * 0.36, "tick", t.label, "end");
    }
    // The title's baseline is 40.5 pixels below the plot area and so falls within the 58 that
    // svg() keeps free there.
    write_text(w, (plot_.x0 + plot_.x1) / 2, plot_.y1 + tick_length_px + tick_font_px + 24, "axis-title",
               panel_.x_.title(), "middle");
    // Uses the same widest label as the left margin in the constructor, so the title moves
    // outwards with longer numbers and stays within its room. A change to one of these sums needs
    // a look at the other.
    if (panel_.y_labels_)
        write_upright_title(w, plot_.x0 - tick_length_px - 6 - widest(yticks_, tick_font_px) - 8,
                            (plot_.y0 + plot_.y1) / 2, panel_.y_.title());
}

// The colour scale of the heat map, on the right of the panel.
void panel_drawing::write_colour_scale(svg_writer& w) const {
    const double bx = plot_.x1 + colour_bar_gap_px;
    // Numbered like the clip path, so that each panel's bar refers to its own gradient.
    const std::string gradient = "colour-scale-" + std::to_string(number_);
    w.start("g")
        .attribute("class", "colour-scale")
        .number_attribute("data-min", map_->scale.min)
        .number_attribute("data-max", map_->scale.max)
        .open();
    w.start("defs").open(line_end::none);
    // From y = 1 to y = 0, that is from bottom to top: the first stop, the colour of the smallest
    // value, lies at the lower end as on the axis beside it.
    w.start("linearGradient")
        .attribute("id", gradient)
        .attribute("x1", "0")
        .attribute("y1", "1")
        .attribute("x2", "0")
        .attribute("y2", "0")
        .open(line_end::none);
    // The stops are evenly spaced, as colour_at assumes when it interpolates, so the bar matches
    // the cells of the map.
    for (int k = 0; k < colour_scale_stops; ++k)
        w.start("stop")
            .pixel_attribute("offset", static_cast<double>(k) / (colour_scale_stops - 1))
            .attribute("stop-color", colour_scale_stop(k))
            .empty(line_end::none);
    w.close(line_end::none);
    w.close();
    start_rect(w, bx, plot_.y0, colour_bar_width_px, plot_.height())
        .attribute("fill", "url(#" + gradient + ")")
        .attribute("stroke", "#444444")
        .empty();
    for (const axis_tick& t : scale_ticks_) {
        // py would use the panel's y axis; the bar has limits of its own and shares just the
        // height of the plot area.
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
void panel_drawing::write_legend(svg_writer& w, box_placer& boxes) const {
    // A legend outside is not handed to the placer and so does not appear among the taken boxes.
    // It needs no entry there: notes and labels stay within the plot area, unless a note is too
    // large for it.
    const box b = panel_.legend_outside_
                      ? box{plot_.x1 + 12, plot_.y0, plot_.x1 + 12 + legend_.width, plot_.y0 + legend_.height}
                      : boxes.place(legend_.width, legend_.height);
    open_text_box(w, "legend", b);
    w.attribute("fill", "#ffffff")
        .attribute("fill-opacity", "0.92")
        .attribute("stroke", "#999999")
        .attribute("rx", "3")
        .empty();
    // The middle of the first row, 8 + 9 - 2 = 15 pixels below the top of the box. Swatches are
    // centred on y and texts get their baseline a little below it.
    double y = b.y0 + legend_padding_px + legend_line_px / 2 - 2;
    const double x = b.x0 + legend_padding_px;
    for (const auto* s : entries_) {
        // The swatch is drawn with the series' own style, by the same functions as in the plot
        // area, except for an area, which shows as a small rectangle.
        switch (s->kind) {
            case figure_panel::series_kind::line:
            case figure_panel::series_kind::segments:
                start_line(w, x, y, x + legend_swatch_px, y);
                write_stroke(w, s->line);
                w.empty();
                break;
            case figure_panel::series_kind::markers: write_marker(w, s->marker, x + legend_swatch_px / 2, y); break;
            case figure_panel::series_kind::area:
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
    // The lines without a swatch start at the left edge, below all entries, as legend_size counted
    // them.
    for (const std::string& t : panel_.legend_texts_) {
        write_text(w, x, y + legend_font_px * 0.36, "legend", t);
        y += legend_line_px;
    }
    w.close();
}

void panel_drawing::write_notes(svg_writer& w, box_placer& boxes) const {
    std::vector<std::string> lines;
    // The notes of a panel share one box, each starting on a new line. They wrap at 46 percent of
    // the plot width but not below 160 pixels: a plot 400 wide gives 184, one 300 wide gives 160.
    for (const std::string& note : panel_.notes_)
        for (const std::string& line : wrapped(note, legend_font_px, std::max(160.0, plot_.width() * 0.46)))
            lines.push_back(line);
    // The box fits the longest line that came out of the wrapping, which may be narrower than the
    // limit.
    double width = 0;
    for (const std::string& line : lines) width = std::max(width, text_width_px(line, legend_font_px));
    const box b = boxes.place(width + 2 * legend_padding_px,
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
void panel_drawing::write_labels(svg_writer& w, std::vector<box>& taken) const {
    // Built once for all labels; the samples no longer change at this point.
    const sample_grid samples(line_samples_);
    const box label_room{plot_.x0 + 2, plot_.y0 + 2, plot_.x1 - 2, plot_.y1 - 2};
    const label_side order[8] = {label_side::above_right, label_side::below_right, label_side::above_left,
                                 label_side::below_left,  label_side::above,       label_side::below,
                                 label_side::right,       label_side::left};
    for (const figure_panel::panel_label& label : panel_.labels_) {
        // Two pixels of room on either side, which is why the text is later written at x0 + 2.
        const double w_px = text_width_px(label.text, label_font_px) + 4;
        const double h_px = label_font_px * 1.3;
        // The side asked for comes first and the others follow in the fixed order. The position in
        // this list, k, enters the score below, so the wish counts but does not bind.
        std::vector<label_side> sides{label.side};
        for (const label_side s : order)
            if (s != label.side) sides.push_back(s);
        box best{};
        // 1e300 stands for no place found so far, and is tested for as such further down.
        double best_overlap = 1e300, best_points = 1e300;
        for (const data_point& anchor : label.anchors) {
            const double ax = px(anchor.x), ay = py(anchor.y);
            // A curve may leave the plot area; an anchor outside it would tie the label to a part
            // that is cut off.
            if (label.on_curve && !plot_.contains(ax, ay)) continue;
            // The rings move the label away from its anchor with gaps of 4, 14, 24, 34 and 44
            // pixels. A label of a curve gets the first alone, since farther off it could be taken
            // for the label of another curve.
            for (int ring = 0; ring < (label.on_curve ? 1 : 5); ++ring) {
                const double g = 4 + ring * 10.0;
                for (std::size_t k = 0; k < sides.size(); ++k) {
                    const box b = beside(sides[k], ax, ay, g, w_px, h_px);
                    if (!inside(b, label_room)) continue;
                    double overlap = 0;
                    for (const box& t : taken) overlap += overlap_area(b, t);
                    const double crossed = static_cast<double>(samples.count_inside(b));
                    // For a label of a curve these are conditions and not costs: no overlap at all
                    // and at most one hidden sample.
                    if (label.on_curve && (overlap > 0 || crossed > curve_label_crossings)) continue;
                    // Lower is better. The sides of a ring differ by 3.5 at most and a ring costs
                    // 6, so a clear place close by beats one farther out; four hidden samples cost
                    // 8, and then the next ring can win.
                    const double points = ring * 6.0 + static_cast<double>(k) * 0.5 + 2 * crossed;
                    // Overlap decides first, and the points settle it among places with equal
                    // overlap, with a tolerance for rounding. A free label that overlaps something
                    // everywhere thus still gets the place with the least overlap.
                    if (overlap < best_overlap - 1e-9 || (overlap <= best_overlap + 1e-9 && points < best_points)) {
                        best_overlap = overlap;
                        best_points = points;
                        best = b;
                    }
                }
            }
            // Later anchors are not compared, even if they would score better.
            if (label.on_curve && best_overlap < 1e300) break;  // the first anchor where it is clear
        }
        if (best_overlap == 1e300) continue;  // no place inside the panel at all
        // Labels added to the panel earlier choose first.
        taken.push_back(best);
        // The colour goes into a style attribute because the style sheet sets a fill for text, and
        // in SVG a style sheet rule overrides a plain fill attribute.
        write_text(w, best.x0 + 2, best.y0 + label_font_px * 0.98, "label", label.text, "start",
                   "fill:" + css_colour(label.colour));
    }
}

namespace {

void write_document_start(svg_writer& w, const std::string& title, double width, double height) {
    w.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // Stays open for the title block and the panels; svg() closes it at the end.
    w.start("svg")
        .attribute("xmlns", "http://www.w3.org/2000/svg")
        .pixel_attribute("width", width)
        .pixel_attribute("height", height)
        .attribute("viewBox", "0 0 " + pixels(width) + " " + pixels(height))
        .open();
    w.start("title").text(title);
    w.start("style").open(line_end::none);
    w.raw(style_sheet);
    w.close();
    // Painted first, as a white ground under everything; without it the page would be transparent.
    w.start("rect").pixel_attribute("width", width).pixel_attribute("height", height);
    w.attribute("fill", "#ffffff").empty();
}

// The title and the subtitle lines, wrapped to the width; returns the top of
// the plot areas below them.
double write_title_block(svg_writer& w, const std::string& title, const std::vector<std::string>& subtitle,
                         double width) {
    const double text_width = width - 2 * outer_margin_px;
    double baseline = 30;
    for (const std::string& line : wrapped(title, title_font_px, text_width)) {
        write_text(w, outer_margin_px, baseline, "title", line);
        baseline += title_font_px * 1.35;
    }
    // Takes back the advance after the last title line and goes on by a subtitle line instead:
    // with one title line the first subtitle has its baseline at 30 + 2 + 17 = 49.
    baseline += 2 - title_font_px * 1.35 + subtitle_line_px;
    for (const std::string& sub : subtitle)
        for (const std::string& line : wrapped(sub, subtitle_font_px, text_width)) {
            write_text(w, outer_margin_px, baseline, "subtitle", line);
            baseline += subtitle_line_px;
        }
    // With a one-line title, two subtitle lines stand at 49 and 66 and the plot areas begin at 83
    // + 6 = 89. A title that wraps pushes them down, and the plots become lower, as the figure's
    // height is fixed.
    return baseline + 6;
}

}  // namespace

std::string svg_figure::svg() const {
    svg_writer w;
    write_document_start(w, title_, width_, height_);
    const double plot_top = write_title_block(w, title_, subtitle_, width_);
    // The lower margin holds the tick marks, the numbers and the title of the x axis.
    const double plot_bottom = height_ - 58;
    const double share_sum = std::accumulate(shares_.begin(), shares_.end(), 0.0);
    double left = 0;
    for (std::size_t n = 0; n < panels_.size(); ++n) {
        // Dividing by the sum lets the shares have any scale. Without panels the loop does not
        // run, so a sum of zero does no harm then.
        const double allotted = width_ * shares_[n] / share_sum;
        // The drawing lives for this one statement and refers to the panel stored in the figure.
        // All panels have the same top and bottom, so their plot areas line up; numbers count from
        // 1 and make the ids unique.
        panel_drawing(panels_[n], {left, allotted, plot_top, plot_bottom, n + 1, n == 0, n + 1 == panels_.size()})
            .write(w);
        left += allotted;
    }
    w.close();
    return w.str();
}

}  // namespace plot
