#include "cool/off_design.hpp"

#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>

#include "cool/inlet_air.hpp"
#include "cool/units.hpp"

namespace cool {

namespace {

// One trial of a search: the design at x and its residual H − Hp, which falls
// as x (the outlet water temperature, or the air flow) rises.  No design at
// x counts as lying on the side of the limit, below the root.
// `Design` is what the search keeps of each trial: the mechanical-draft
// result, or the balanced evaluation of a natural draft.
template <class Design>
struct trial {
    float x = 0;
    std::optional<float> residual;  // none: no design at x
    Design design{};
    bool has_design() const { return residual.has_value(); }
};

bool adjacent(float a, float b) { return std::nextafter(a, b) == b || a == b; }

// Brent's method for the root of a residual that falls with x, bracketed by
// `above` (residual positive, or no design) and `below` (residual negative).
// Where the end on the side of the limit has no design, the bracket is
// halved until it has one; then inverse quadratic interpolation and secant
// steps, each kept only when it shrinks the bracket fast enough, else
// bisection (Brent 1973, as the classic zeroin).  Ends at the float
// resolution of x, with the trial of the bracket's end nearer the root; or,
// when the bracket closed against x of no design, with the design nearest
// that limit, whose residual is still negative: the root is out of reach.
template <class Design>
struct search_end {
    trial<Design> root;
    bool limit_reached = false;
};

template <class Design, class Evaluate>
search_end<Design> brent_root(Evaluate&& evaluate, trial<Design> above, trial<Design> below, int& evaluations) {
    for (;;) {
        if (adjacent(above.x, below.x)) break;
        if (!above.residual) {
            trial<Design> t = evaluate(above.x + (below.x - above.x) / 2.0f);
            ++evaluations;
            if (t.residual && *t.residual < 0.0f)
                below = std::move(t);
            else
                above = std::move(t);
            continue;
        }
        // zeroin on a bracket with a residual at both ends: b the best
        // estimate, c the other end of the bracket, a the previous b.
        trial<Design> a = above, b = below, c = above;
        float fa = *a.residual, fb = *b.residual, fc = fa;
        float d = b.x - a.x, e = d;
        bool left_for_bisection = false;
        for (;;) {
            if (std::abs(fc) < std::abs(fb)) {
                a = b;
                b = c;
                c = a;
                fa = fb;
                fb = fc;
                fc = fa;
            }
            const float tol = 2.0f * FLT_EPSILON * std::abs(b.x);
            const float xm = (c.x - b.x) / 2.0f;
            if (std::abs(xm) <= tol || fb == 0.0f || adjacent(b.x, c.x)) {
                // The end nearer the root that holds a design.
                if (b.has_design()) return {std::move(b)};
                return {std::move(c)};
            }
            if (std::abs(e) >= tol && std::abs(fa) > std::abs(fb)) {
                const float s = fb / fa;
                float p, q;
                if (a.x == c.x) {  // secant
                    p = 2.0f * xm * s;
                    q = 1.0f - s;
                } else {  // inverse quadratic interpolation
                    const float qa = fa / fc, r = fb / fc;
                    p = s * (2.0f * xm * qa * (qa - r) - (b.x - a.x) * (r - 1.0f));
                    q = (qa - 1.0f) * (r - 1.0f) * (s - 1.0f);
                }
                if (p > 0.0f)
                    q = -q;
                else
                    p = -p;
                if (2.0f * p < std::min(3.0f * xm * q - std::abs(tol * q), std::abs(e * q))) {
                    e = d;
                    d = p / q;
                } else {
                    d = xm;
                    e = d;
                }
            } else {
                d = xm;
                e = d;
            }
            a = b;
            fa = fb;
            const float x = std::abs(d) > tol ? b.x + d : b.x + std::copysign(tol, xm);
            trial<Design> t = evaluate(x);
            ++evaluations;
            if (!t.residual) {
                // No design inside the bracket: it lies on the limit's side.
                // Keep the end of negative residual and halve again.
                above = std::move(t);
                below = (fb < 0.0f) ? a : c;
                if (!(*below.residual < 0.0f)) below = (fc < 0.0f) ? c : a;
                left_for_bisection = true;
                break;
            }
            b = std::move(t);
            fb = *b.residual;
            if ((fb > 0.0f) == (fc > 0.0f)) {
                c = a;
                fc = fa;
                d = b.x - a.x;
                e = d;
            }
        }
        if (!left_for_bisection) break;
    }
    // The bracket closed with no design on the limit's side.
    return {std::move(below), true};
}

// The design of the case with its unknown (TL,out or mG) set to x.
trial<mechanical_result> height_trial(counterflow_case c, float counterflow_case::*unknown, float x, float Hp_m) {
    c.*unknown = x;
    trial<mechanical_result> t;
    t.x = x;
    t.design = mechanical_draft_design(c);
    if (t.design.ok()) t.residual = t.design.H_m - Hp_m;
    return t;
}

bool positive_flows(const counterflow_case& c, float Hp_m) {
    return c.mL_kg_s > 0.0f && c.A_m2 > 0.0f && Hp_m > 0.0f && std::isfinite(Hp_m);
}

}  // namespace

off_design_result mechanical_rating(const counterflow_case& c, float Hp_m) {
    off_design_result r;
    r.mG_kg_s = c.mG_kg_s;
    if (!positive_flows(c, Hp_m) || !(c.mG_kg_s > 0.0f)) {
        r.outcome = off_design_outcome::non_positive_input;
        return r;
    }
    // Between the inlet air's wet bulb, below which no tower cools, and the
    // inlet water, where no packing is needed.
    const operating_line line = operating_line_of(c, c.TL_in_C, c.mL_kg_s / c.mG_kg_s);
    const float T_limit = wet_bulb_limit_C(line.hG_in, c.P_mbar);
    if (!(T_limit < c.TL_in_C)) {
        r.outcome = off_design_outcome::no_cooling;
        r.design.wet_bulb_C = T_limit;
        return r;
    }
    auto evaluate = [&](float TL_out_C) { return height_trial(c, &counterflow_case::TL_out_C, TL_out_C, Hp_m); };
    trial<mechanical_result> above{T_limit, std::nullopt, {}};
    trial<mechanical_result> below{c.TL_in_C, -Hp_m, {}};  // no cooling, no packing
    const auto end = brent_root(evaluate, std::move(above), std::move(below), r.evaluations);
    r.TL_out_C = end.root.x;
    r.design = end.root.design;
    if (!end.root.design.ok()) {
        // Not one outlet temperature between the limit and TL,in has a design.
        r.outcome = off_design_outcome::no_cooling;
        r.design.wet_bulb_C = T_limit;
    } else if (end.limit_reached) {
        r.outcome = off_design_outcome::height_unreachable;
        r.limits.Hp_max_m = end.root.design.H_m;
        r.limits.TL_out_min_C = end.root.x;
    }
    return r;
}

off_design_result mechanical_air_flow(const counterflow_case& c, float Hp_m) {
    off_design_result r;
    r.TL_out_C = c.TL_out_C;
    if (!positive_flows(c, Hp_m)) {
        r.outcome = off_design_outcome::non_positive_input;
        return r;
    }
    if (!(c.TL_out_C < c.TL_in_C)) {
        r.outcome = off_design_outcome::no_cooling;
        return r;
    }
    auto evaluate = [&](float mG_kg_s) { return height_trial(c, &counterflow_case::mG_kg_s, mG_kg_s, Hp_m); };
    // No air flow cools the water below the inlet air's wet bulb.
    trial<mechanical_result> first = evaluate(c.mL_kg_s);
    ++r.evaluations;
    if (first.design.outcome == mechanical_outcome::below_wet_bulb) {
        r.outcome = off_design_outcome::no_cooling;
        r.design = first.design;
        return r;
    }
    // The bracket: from mG = mL by factors of 4 towards the side of the root.
    constexpr float factor = 4.0f;
    const float mG_min = c.mL_kg_s / 1000.0f, mG_max = c.mL_kg_s * 1000.0f;
    trial<mechanical_result> above, below;
    if (first.residual && *first.residual < 0.0f) {
        below = std::move(first);
        above = below;
        for (;;) {
            above = evaluate(std::max(below.x / factor, mG_min));
            ++r.evaluations;
            if (!above.residual || *above.residual >= 0.0f) break;
            below = std::move(above);
            if (below.x <= mG_min) {
                // Even the least air is enough for a lower packing.
                r.outcome = off_design_outcome::no_air_flow;
                r.limits.mG_min_kg_s = below.x;
                r.limits.Hp_max_m = below.design.H_m;
                r.design = below.design;
                r.mG_kg_s = below.x;
                return r;
            }
        }
    } else {
        above = std::move(first);
        for (;;) {
            below = evaluate(std::min(above.x * factor, mG_max));
            ++r.evaluations;
            if (below.residual && *below.residual < 0.0f) break;
            if (below.x >= mG_max) {
                r.outcome = off_design_outcome::no_air_flow;
                r.design = below.design;
                r.mG_kg_s = below.x;
                return r;
            }
            above = std::move(below);
        }
    }
    const auto end = brent_root(evaluate, std::move(above), std::move(below), r.evaluations);
    r.mG_kg_s = end.root.x;
    r.design = end.root.design;
    if (end.limit_reached) {
        // The bracket closed on the smallest air flow of a design, whose
        // packing is lower than the one asked for.
        r.outcome = off_design_outcome::height_unreachable;
        r.limits.Hp_max_m = end.root.design.H_m;
        r.limits.mG_min_kg_s = end.root.x;
    }
    return r;
}

namespace {

// The natural draft's search starts from its `first_ratio`: much more air
// than any tower draws, so that the losses exceed the buoyancy.
constexpr float smallest_draft_ratio = first_ratio;
// The grid of the largest ratio below saturation, and how far back from it
// the balance is looked for.
constexpr float ratio_grid_step = 0.05f;
constexpr int max_balance_steps_back = 10;

// The draft of the tower balanced at the outlet water temperature TLt: the
// ratio R = mL / mG between the smallest of the design's search and the
// largest of its grid that keeps the air below saturation at which the
// losses and the buoyancy agree, by Brent's method on the draft residual
// (which falls as R rises: less air, lower losses, warmer air).  None when
// no ratio keeps the air below saturation or the residual keeps one sign.
// The search runs on x = −R, so that the ratios past saturation lie on the
// side of the search's limit.
std::optional<natural_evaluation> balanced_draft(const counterflow_case& c, float TLt_C) {
    const saturation_curve curve = saturation_curve_at(c, TLt_C);
    const ratio_result Rmax = max_water_air_ratio(c, TLt_C, smallest_draft_ratio, curve);
    if (!Rmax.found || !(Rmax.R > smallest_draft_ratio)) return std::nullopt;
    auto evaluate = [&](float minus_R) {
        trial<natural_evaluation> t;
        t.x = minus_R;
        t.design = natural_draft_evaluation(c, TLt_C, -minus_R, curve);
        if (t.design.finite && t.design.below_saturation()) t.residual = -t.design.residual_Pa;
        return t;
    };
    // Right below the ratio at which the operating line touches the
    // saturation curve, NTU and the packing's loss grow without bound and
    // the residual rises again: the balance is the first root from the side
    // of much air, below the ratios of that rise.  Back from the largest
    // ratio in steps of the grid until the buoyancy wins.
    trial<natural_evaluation> least_air = evaluate(-Rmax.R);
    for (int step = 1; step <= max_balance_steps_back && least_air.residual && *least_air.residual < 0.0f; ++step)
        least_air = evaluate(-(Rmax.R - static_cast<float>(step) * ratio_grid_step));
    trial<natural_evaluation> most_air = evaluate(-smallest_draft_ratio);
    if (!least_air.residual || !most_air.residual || *least_air.residual <= 0.0f || *most_air.residual >= 0.0f ||
        !(-least_air.x > smallest_draft_ratio))
        return std::nullopt;
    int evaluations = 0;
    const auto end = brent_root(evaluate, std::move(least_air), std::move(most_air), evaluations);
    if (end.limit_reached || !end.root.design.is_design()) return std::nullopt;
    return end.root.design;
}

}  // namespace

natural_rating_result natural_rating(const counterflow_case& c, float Hp_m) {
    natural_rating_result r;
    if (!(c.H_m > 0.0f && c.D_m > 0.0f && c.b_m > 0.0f && c.mL_kg_s > 0.0f && Hp_m > 0.0f &&
          std::isfinite(Hp_m))) {
        r.outcome = off_design_outcome::non_positive_input;
        return r;
    }
    // The same bounds as the mechanical draft: the inlet air's wet bulb, and
    // the inlet water where no packing is needed.
    const float T_limit = wet_bulb_limit_C(operating_line_of(c, c.TL_in_C, 1.0f).hG_in, c.P_mbar);
    if (!(T_limit < c.TL_in_C)) {
        r.outcome = off_design_outcome::no_cooling;
        return r;
    }
    // A trial is the balance of the draft at its outlet temperature, with
    // the packing height that balance needs.
    auto evaluate = [&](float TL_out_C) {
        trial<natural_evaluation> t;
        t.x = TL_out_C;
        if (const auto balance = balanced_draft(c, TL_out_C)) {
            t.design = *balance;
            t.residual = balance->Hp_m - Hp_m;
        }
        return t;
    };
    trial<natural_evaluation> above{T_limit, std::nullopt, {}};
    trial<natural_evaluation> below{c.TL_in_C, -Hp_m, {}};  // no cooling, no packing
    const auto end = brent_root(evaluate, std::move(above), std::move(below), r.evaluations);
    r.TL_out_C = end.root.x;
    r.solution = end.root.design;
    if (end.root.x == c.TL_in_C) {
        r.outcome = off_design_outcome::no_cooling;
    } else if (end.limit_reached) {
        r.outcome = off_design_outcome::height_unreachable;
        r.limits.Hp_max_m = end.root.design.Hp_m;
        r.limits.TL_out_min_C = end.root.x;
    }
    return r;
}

float inlet_wet_bulb_C(const inlet_air& air, float P_mbar) {
    if (air.humidity_method == humidity_from::wet_bulb) return air.Twb_C;
    // The psychrometer relation gives a mass fraction that rises with the wet
    // bulb, up to saturation at the dry bulb: halve [TG,in − 100 K, TG,in].
    inlet_air trial_air = air;
    trial_air.humidity_method = humidity_from::wet_bulb;
    float lo = air.TG_in_C - 100.0f, hi = air.TG_in_C;
    while (!adjacent(lo, hi)) {
        const float mid = lo + (hi - lo) / 2.0f;
        trial_air.Twb_C = mid;
        const float m1 = compute_inlet_air(trial_air, P_mbar).m1_in;
        if (m1 < air.m1_in)
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

std::vector<performance_point> performance_curves(const counterflow_case& c, float Hp_m, float Twb_from_C,
                                                  float Twb_to_C, float Twb_step_K,
                                                  std::span<const float> flows_pct) {
    std::vector<performance_point> points;
    if (!(Twb_step_K > 0.0f) || !(Twb_to_C >= Twb_from_C) || !std::isfinite(Twb_to_C)) return points;
    const float depression_K = c.air.TG_in_C - inlet_wet_bulb_C(c.air, c.P_mbar);
    const float slack = Twb_step_K / 1000.0f;
    for (const float pct : flows_pct) {
        for (int k = 0; k < max_performance_wet_bulbs; ++k) {
            const float Twb = Twb_from_C + static_cast<float>(k) * Twb_step_K;
            if (Twb > Twb_to_C + slack) break;
            performance_point p;
            p.flow_pct = pct;
            p.Twb_C = Twb;
            p.TG_in_C = Twb + depression_K;
            counterflow_case point_case = c;
            point_case.mL_kg_s = c.mL_kg_s * (pct / percent);
            point_case.air.humidity_method = humidity_from::wet_bulb;
            point_case.air.TG_in_C = p.TG_in_C;
            point_case.air.Twb_C = Twb;
            p.air_valid = update_inlet_air_checked(point_case.air, c.P_mbar) == inlet_air_fault::none;
            p.mL_kg_s = point_case.mL_kg_s;
            p.air = point_case.air;
            if (p.air_valid) p.rating = mechanical_rating(point_case, Hp_m);
            points.push_back(p);
        }
    }
    return points;
}

}  // namespace cool
