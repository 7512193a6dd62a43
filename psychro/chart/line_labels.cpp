#include "line_labels.hpp"

#include <algorithm>
#include <cmath>

#include "plot/svg_text.hpp"

namespace psychro {
namespace {

using plot::data_point;

// A rectangle of the plot area, pixels from its top left corner, y down.
struct box {
    double x0, y0, x1, y1;
};

// A side where the curves run this far through a label box is one that plot
// does not take: it refuses more than one of their points, which it takes
// every 6 px, and this is four of them, whatever the rounding of the pixels.
constexpr double run_through_px = 24;

struct pixel_curve {
    std::vector<data_point> points;
    box extent;
};

// The window in a plot area `width_px` wide.
struct pixel_window {
    chart_window data;
    double width_px;
};

data_point to_pixels(data_point p, const pixel_window& w) {
    return {(p.x - w.data.T_lo) / (w.data.T_hi - w.data.T_lo) * w.width_px,
            (1 - p.y / w.data.w_hi) * plot_area_height_px};
}

pixel_curve to_pixels(const std::vector<data_point>& curve, const pixel_window& w) {
    pixel_curve c{{}, {1e300, 1e300, -1e300, -1e300}};
    for (const data_point& p : curve) {
        const data_point q = to_pixels(p, w);
        c.points.push_back(q);
        c.extent = {std::min(c.extent.x0, q.x), std::min(c.extent.y0, q.y), std::max(c.extent.x1, q.x),
                    std::max(c.extent.y1, q.y)};
    }
    return c;
}

bool overlap(const box& a, const box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }
box grown(const box& b, double by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

double distance(data_point p, const box& b) {
    return std::hypot(std::max({b.x0 - p.x, 0.0, p.x - b.x1}), std::max({b.y0 - p.y, 0.0, p.y - b.y1}));
}

// The point of the segment pq nearest to c.
data_point nearest_on(data_point c, data_point p, data_point q) {
    const double dx = q.x - p.x, dy = q.y - p.y, ll = dx * dx + dy * dy;
    const double t = ll > 0 ? std::clamp(((c.x - p.x) * dx + (c.y - p.y) * dy) / ll, 0.0, 1.0) : 0.0;
    return {p.x + t * dx, p.y + t * dy};
}

// The length of the segment pq inside b (Liang and Barsky's clipping).
double length_inside(data_point p, data_point q, const box& b) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    double t0 = 0, t1 = 1;
    const double step[4] = {-dx, dx, -dy, dy};
    const double room[4] = {p.x - b.x0, b.x1 - p.x, p.y - b.y0, b.y1 - p.y};
    for (int k = 0; k < 4; ++k) {
        if (step[k] == 0) {
            if (room[k] < 0) return 0;
            continue;
        }
        const double t = room[k] / step[k];
        if (step[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    return t1 > t0 ? (t1 - t0) * std::hypot(dx, dy) : 0;
}

double distance(data_point p, data_point q, const box& b) {
    if (distance(p, b) == 0 || length_inside(p, q, b) > 0) return 0;
    double d = std::min(distance(p, b), distance(q, b));
    for (const data_point c :
         {data_point{b.x0, b.y0}, data_point{b.x1, b.y0}, data_point{b.x0, b.y1}, data_point{b.x1, b.y1}}) {
        const data_point n = nearest_on(c, p, q);
        d = std::min(d, std::hypot(c.x - n.x, c.y - n.y));
    }
    return d;
}

// Whether the segments ab and cd meet.
bool meet(data_point a, data_point b, data_point c, data_point d) {
    auto side = [](data_point p, data_point q, data_point r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 <= 0 && d2 >= 0) || (d1 >= 0 && d2 <= 0)) && ((d3 <= 0 && d4 >= 0) || (d3 >= 0 && d4 <= 0));
}

// Whether the curve runs between the points a and b.
bool runs_between(const pixel_curve& curve, data_point a, data_point b) {
    for (std::size_t k = 0; k + 1 < curve.points.size(); ++k)
        if (meet(a, b, curve.points[k], curve.points[k + 1])) return true;
    return false;
}

double length_inside(const pixel_curve& curve, const box& b) {
    if (!overlap(curve.extent, b)) return 0;
    double length = 0;
    for (std::size_t k = 0; k + 1 < curve.points.size(); ++k)
        length += length_inside(curve.points[k], curve.points[k + 1], b);
    return length;
}

// The box of a label on `side` of the anchor a, as plot lays it out.
box label_box(plot::label_side side, data_point a, double w, double h) {
    const double g = label_gap_px, d = label_gap_px * 0.7;
    switch (side) {
        case plot::label_side::right: return {a.x + g, a.y - h / 2, a.x + g + w, a.y + h / 2};
        case plot::label_side::left: return {a.x - g - w, a.y - h / 2, a.x - g, a.y + h / 2};
        case plot::label_side::above: return {a.x - w / 2, a.y - g - h, a.x + w / 2, a.y - g};
        case plot::label_side::below: return {a.x - w / 2, a.y + g, a.x + w / 2, a.y + g + h};
        case plot::label_side::above_right: return {a.x + d, a.y - d - h, a.x + d + w, a.y - d};
        case plot::label_side::above_left: return {a.x - d - w, a.y - d - h, a.x - d, a.y - d};
        case plot::label_side::below_right: return {a.x + d, a.y + d, a.x + d + w, a.y + d + h};
        case plot::label_side::below_left: return {a.x - d - w, a.y + d, a.x - d, a.y + d + h};
    }
    return {};
}

// Whether a label in box b, of the line `own`, can be read as the label of
// `other`: the other line comes nearer than `clear` where `own` does not run
// between them.
bool nearer_to(const pixel_curve& other, const pixel_curve& own, const box& b, double clear) {
    if (!overlap(grown(b, clear), other.extent)) return false;
    const data_point centre{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
    for (std::size_t k = 0; k + 1 < other.points.size(); ++k) {
        const data_point p = other.points[k], q = other.points[k + 1];
        if (distance(p, q, b) < clear && !runs_between(own, centre, nearest_on(centre, p, q))) return true;
    }
    return false;
}

}  // namespace

std::vector<label_anchor> label_anchors(const std::vector<data_point>& line, const chart_window& window,
                                  std::vector<int> ends, int along_from, int along) {
    auto shown = [&](const data_point& p) {
        return p.x >= window.T_lo && p.x <= window.T_hi && p.y >= 0 && p.y <= window.w_hi;
    };
    std::vector<label_anchor> out;
    const std::size_t n = line.size();
    for (const int end : ends) {
        for (std::size_t k = 0; k < n; ++k) {
            const data_point& p = line[end == 0 ? k : n - 1 - k];
            if (!shown(p)) continue;
            if (k == 0) {
                out.push_back({p, true});
                break;
            }
            // Where the line leaves the window, between this point and the one before it.
            const data_point& q = line[end == 0 ? k - 1 : n - k];
            double t = 1;
            if (q.y > window.w_hi) t = std::min(t, (window.w_hi - p.y) / (q.y - p.y));
            if (q.y < 0) t = std::min(t, p.y / (p.y - q.y));
            if (q.x > window.T_hi) t = std::min(t, (window.T_hi - p.x) / (q.x - p.x));
            if (q.x < window.T_lo) t = std::min(t, (p.x - window.T_lo) / (p.x - q.x));
            out.push_back({{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}, true});
            break;
        }
    }
    std::vector<data_point> inside;
    for (const data_point& p : line)
        if (shown(p)) inside.push_back(p);
    if (along_from == 1) std::reverse(inside.begin(), inside.end());
    for (std::size_t k = 3; k < inside.size() && along > 0; k += 3, --along) out.push_back({inside[k], false});
    return out;
}

namespace {

// Whether the label of family[i] beside `anchor` stays beside its own line on
// every side plot may take there, in a plot area of this width.
bool beside_own_line(std::size_t i, const label_anchor& anchor, const std::vector<labelled_line>& family,
                     const std::vector<pixel_curve>& lines, const std::vector<pixel_curve>& all,
                     const pixel_window& window) {
    const box area{2, 2, window.width_px - 2, plot_area_height_px - 2};
    const double w = plot::text_width_px(family[i].text, label_font_px) + 4, h = 1.3 * label_font_px;
    const data_point a = to_pixels(anchor.at, window);
    bool some_side = false;
    for (const plot::label_side side :
         {plot::label_side::right, plot::label_side::left, plot::label_side::above, plot::label_side::below,
          plot::label_side::above_right, plot::label_side::above_left, plot::label_side::below_right,
          plot::label_side::below_left}) {
        const box b = label_box(side, a, w, h);
        if (b.x0 < area.x0 || b.y0 < area.y0 || b.x1 > area.x1 || b.y1 > area.y1) continue;
        double run_through = 0;
        for (const pixel_curve& c : all) run_through += length_inside(c, b);
        if (run_through >= run_through_px) continue;
        some_side = true;
        const double clear = anchor.end ? distance(a, b) + end_clearance_px : along_clearance_px;
        for (std::size_t j = 0; j < family.size(); ++j)
            if (j != i && nearer_to(lines[j], lines[i], b, clear)) return false;
    }
    return some_side;
}

}  // namespace

std::vector<std::vector<data_point>> anchors_beside_own_line(const std::vector<labelled_line>& family,
                                                        const std::vector<std::vector<data_point>>& curves,
                                                        const chart_window& window) {
    std::vector<std::vector<data_point>> out(family.size());
    std::vector<std::vector<bool>> taken(family.size());
    for (std::size_t i = 0; i < family.size(); ++i) taken[i].assign(family[i].anchors.size(), true);
    for (const double width_px : plot_area_widths_px) {
        const pixel_window pixels{window, width_px};
        std::vector<pixel_curve> all, lines;
        for (const std::vector<data_point>& c : curves) all.push_back(to_pixels(c, pixels));
        for (const labelled_line& l : family) lines.push_back(to_pixels(l.line, pixels));
        for (std::size_t i = 0; i < family.size(); ++i)
            for (std::size_t k = 0; k < family[i].anchors.size(); ++k)
                if (taken[i][k]) taken[i][k] = beside_own_line(i, family[i].anchors[k], family, lines, all, pixels);
    }
    for (std::size_t i = 0; i < family.size(); ++i)
        for (std::size_t k = 0; k < family[i].anchors.size(); ++k)
            if (taken[i][k]) out[i].push_back(family[i].anchors[k].at);
    return out;
}

}  // namespace psychro
