#include "cool/natural_draft.hpp"

#include "moistair/moist_air.hpp"

namespace cool {

namespace {

constexpr float base_area_factor = 0.785375f;  // π/4 with π = 3.1415
constexpr float gravity_m_s2 = 9.81f;

// Losses in velocity heads of the air at the base of the tower.
constexpr float tower_loss_factor = 0.167f;     // × (D / b)²
constexpr float spray_loss_factor = 0.526f;     // × (Zp + 1.22) × R^1.32
constexpr float spray_height_offset_m = 1.22f;
constexpr float spray_ratio_exponent = 1.32f;
constexpr float mist_eliminator_heads = 3.0f;
constexpr float supports_heads = 4.0f;

void keep_printed(natural_result& r, const natural_evaluation& e) {
    if (r.printed_count < max_printed_evaluations) {
        r.printed.push_back(e);
        ++r.printed_count;
    }
    r.last = e;
}

}  // namespace

saturation_curve saturation_curve_at(const counterflow_case& c, float TLt_C) {
    const operating_line line = operating_line_of(c, TLt_C, first_ratio);
    return saturation_curve_of(line.hL_in, line.hL_out, c.P_mbar);
}

natural_evaluation natural_draft_evaluation(const counterflow_case& c, float TLt_C, float R) {
    return natural_draft_evaluation(c, TLt_C, R, saturation_curve_at(c, TLt_C));
}

natural_evaluation natural_draft_evaluation(const counterflow_case& c, float TLt_C, float R,
                                            const saturation_curve& curve) {
    const float P = c.P_mbar;
    const float D = c.D_m, mL = c.mL_kg_s;
    natural_evaluation e;
    e.TLt_C = TLt_C;
    e.R = R;

    e.line = operating_line_of(c, TLt_C, R);
    e.merkel = merkel_ntu(curve, R, e.line.hG_in);
    e.NTU = e.merkel.NTU;

    const float Ab = D * D * base_area_factor;  // base area, m²
    e.mG_kg_s = mL / R;
    const float mG = e.mG_kg_s;
    const packing_height height = required_packing_height(c.packing, e.NTU, mG, mL, Ab, c.TL_in_C);
    e.Hp_m = height.H_m;

    // Outlet air saturated.
    const float hG_out = e.line.hG_out();
    const auto TG_out = moistair::saturation_temperature_from_mixture_enthalpy(hG_out, P);
    e.TG_out_C = TG_out.value;

    // Outside air with its humidity, air in the tower saturated at TG,out.
    const air_densities rho = inlet_and_outlet_densities(c.air, e.TG_out_C);
    const float rho1 = rho.rho1_kg_m3, rho2 = rho.rho2_kg_m3;
    e.dP_buoyancy_Pa = (rho1 - rho2) * c.H_m * gravity_m_s2;

    // Velocity head of the outside air at the base.
    const float V = mG / (D * D * rho1 * base_area_factor);
    const float q = V * V * rho1 * 0.5f;
    const float D_b = D / c.b_m;
    e.dP_tower_Pa = D_b * D_b * q * tower_loss_factor;
    e.dP_spray_Pa = (c.Zp_m + spray_height_offset_m) * std::pow(R, spray_ratio_exponent) * q * spray_loss_factor;
    e.dP_mist_Pa = mist_eliminator_heads * q;
    e.dP_supports_Pa = supports_heads * q;
    // The flat sheets' water loading mL / Ab is mL / (π D² / 4) to the bit:
    // 0.785375 is π / 4 in 32 bits as well, and a quarter scales exactly.
    e.dP_packing_Pa = packing_pressure_drop_Pa(c.packing, height, mG, mL, Ab, V, rho1);

    const auto ws = moistair::saturation_humidity_ratio(P, e.TG_out_C);
    e.m1_out = vapour_mass_fraction(ws.value);

    const float dP_total = e.dP_packing_Pa + e.dP_tower_Pa + e.dP_spray_Pa + e.dP_mist_Pa + e.dP_supports_Pa;
    e.residual_Pa = dP_total - e.dP_buoyancy_Pa;

    e.finite = e.merkel.finite && TG_out.ok() && ws.ok();
    for (const float v : {e.NTU, e.Hp_m, e.mG_kg_s, e.TG_out_C, e.m1_out, e.dP_packing_Pa, e.dP_tower_Pa,
                          e.dP_spray_Pa, e.dP_mist_Pa, e.dP_supports_Pa, e.dP_buoyancy_Pa, e.residual_Pa})
        if (!std::isfinite(v)) e.finite = false;
    return e;
}

ratio_result max_water_air_ratio(const counterflow_case& c, float TLt_C, float R_start) {
    return max_water_air_ratio(c, TLt_C, R_start, saturation_curve_at(c, TLt_C));
}

ratio_result max_water_air_ratio(const counterflow_case& c, float TLt_C, float R_start,
                                 const saturation_curve& curve) {
    const float P = c.P_mbar;
    // The lines through the inlet air at the water outlet, of every ratio tried.
    operating_line line = operating_line_of(c, TLt_C, R_start);
    ratio_result out;
    // At the water outlet every operating line passes through the inlet air;
    // below its wet bulb that point lies above the saturation curve, whatever
    // the ratio.  (A scan would end only on a rounding residue there.)
    if (below_wet_bulb(line.hL_out, line.hG_in, P)) {
        out.below_wet_bulb = true;
        return out;
    }

    // The saturation curve at the 15 water enthalpies does not depend on the
    // ratio: the operating lines are tried against it.
    auto crosses_saturation = [&](float R) {
        line.ratio = R;
        for (std::size_t k = 0; k < curve.hL.size(); ++k)
            if (1.0f / (curve.saturated[k].hs - line.air_enthalpy(curve.hL[k])) < 0.0f) return true;
        return false;
    };

    // Phases: 1 up in coarse steps until the line crosses, 2 down in steps
    // of 1 until it does not, 3 one step of 0.5 up, 4 down in fine steps.
    constexpr float coarse_step = 10.0f, step_down = 1.0f, step_back = 0.5f, fine_step = 0.05f;
    float R = R_start + coarse_step;
    int phase = 1;
    while (out.scans < max_ratio_scans) {
        ++out.scans;
        float next;
        if (crosses_saturation(R)) {
            next = phase <= 2 ? R - step_down : R - fine_step;
            phase = phase <= 2 ? 2 : 4;
        } else if (phase == 4) {
            out.R = R;
            out.found = true;
            return out;
        } else if (phase == 2) {
            next = R + step_back;
            phase = 3;
        } else {
            next = R + coarse_step;
            phase = 1;
        }
        // Far from zero a step can be lost in the rounding: the search would
        // stand still.
        if (next == R || !std::isfinite(next)) break;
        R = next;
    }
    out.R = R;
    return out;
}

bracket_trial try_ratio_bracket(const counterflow_case& c, float TLt_C) {
    bracket_trial t;
    t.TLt_C = TLt_C;
    ratio_bracket& b = t.bracket;
    b.R0 = first_ratio;
    const saturation_curve curve = saturation_curve_at(c, TLt_C);
    t.Rmax = max_water_air_ratio(c, TLt_C, b.R0, curve);
    if (!t.Rmax.found) return t;
    t.evaluated = true;
    float d = 1.0f;  // the direction of the bracket from R0
    t.ends[0] = natural_draft_evaluation(c, TLt_C, b.R0, curve);
    b.f0_Pa = t.ends[0].residual_Pa;
    b.end0_below_saturation = t.ends[0].below_saturation();
    b.R1 = b.R0 + d * t.Rmax.R;
    if (b.R1 < smallest_ratio) {
        d = -d;
        b.f0_Pa = -b.f0_Pa;
        b.R1 = b.R0 + d * t.Rmax.R;
    }
    t.ends[1] = natural_draft_evaluation(c, TLt_C, b.R1, curve);
    b.f1_Pa = t.ends[1].residual_Pa;
    b.end1_below_saturation = t.ends[1].below_saturation();
    return t;
}

outlet_search search_outlet_temperature(const counterflow_case& c) {
    outlet_search s;
    float TLt = c.TL_out_C;
    float U = c.TL_out_C;  // upper end of the interval still to search
    for (s.steps = 1;; ++s.steps) {
        const bracket_trial t = try_ratio_bracket(c, TLt);
        if (t.evaluated)
            for (const natural_evaluation& e : t.ends)
                if (e.balanced() && e.is_design() && s.balanced_count < 2 * max_outlet_temperature_steps) {
                    s.balanced.push_back(e);
                    ++s.balanced_count;
                }
        s.TLt_C = TLt;
        s.bracket = t.bracket;
        if (t.brackets()) {
            s.outcome = outlet_search_outcome::bracketed;
            return s;
        }
        if (!t.evaluated && !t.Rmax.below_wet_bulb) {
            s.outcome = outlet_search_outcome::no_ratio;
            return s;
        }
        // No bracket at this TLt (none at all below the wet bulb): on towards TL,in.
        const float previous = TLt;
        TLt = (c.TL_in_C + U) / 2.0f;
        s.TLt_C = TLt;
        if (t.near_balance()) {
            s.outcome = outlet_search_outcome::near_balance;
            return s;
        }
        if (TLt == previous || s.steps == max_outlet_temperature_steps) {
            s.outcome = outlet_search_outcome::exhausted;
            return s;
        }
        U = TLt;
    }
}

namespace {

// The steps at one TLt on its saturation curve.
bisection_step bisect_once(const counterflow_case& c, float TLt_C, const ratio_bracket& bracket,
                           const saturation_curve& curve) {
    bisection_step s;
    float R = (bracket.R0 + bracket.R1) / 2.0f;
    if (R < smallest_ratio) R = smallest_ratio;
    s.at_middle = natural_draft_evaluation(c, TLt_C, R, curve);
    s.narrowed = bracket;
    ratio_bracket& b = s.narrowed;
    if (s.at_middle.residual_Pa * bracket.f0_Pa > 0.0f) {
        b.R0 = R;
        b.f0_Pa = s.at_middle.residual_Pa;
        b.end0_below_saturation = s.at_middle.below_saturation();
    } else {
        b.R1 = R;
        b.f1_Pa = s.at_middle.residual_Pa;
        b.end1_below_saturation = s.at_middle.below_saturation();
    }
    return s;
}

ratio_bisection bisect(const counterflow_case& c, float TLt_C, ratio_bracket bracket, const saturation_curve& curve) {
    ratio_bisection b;
    b.bracket = bracket;
    for (b.steps = 1;; ++b.steps) {
        const bisection_step s = bisect_once(c, TLt_C, b.bracket, curve);
        b.last = s.at_middle;
        if (s.at_middle.balanced()) {
            b.outcome = s.at_middle.is_design() ? bisection_outcome::balanced : bisection_outcome::no_design;
            return b;
        }
        if (b.steps == max_bisection_steps) {
            b.outcome = bisection_outcome::steps_used_up;
            return b;
        }
        b.bracket = s.narrowed;
    }
}

false_position false_position_on(const counterflow_case& c, float TLt_C, const ratio_bracket& bracket,
                                 const saturation_curve& curve) {
    false_position f;
    if (!bracket.end0_below_saturation || !bracket.end1_below_saturation) {
        f.outcome = false_position_outcome::saturating_bracket;
        return f;
    }
    const ratio_bracket& b = bracket;
    f.R = b.R0 - (b.R1 - b.R0) * b.f0_Pa / (b.f1_Pa - b.f0_Pa);
    f.at = natural_draft_evaluation(c, TLt_C, f.R, curve);
    // The false position can land outside the ratios that keep the air below
    // saturation: a negative NTU and height, no tower.
    f.outcome = f.at.is_design() ? false_position_outcome::design : false_position_outcome::no_design;
    return f;
}

}  // namespace

bisection_step bisect_ratio_once(const counterflow_case& c, float TLt_C, const ratio_bracket& bracket) {
    return bisect_once(c, TLt_C, bracket, saturation_curve_at(c, TLt_C));
}

ratio_bisection bisect_ratio(const counterflow_case& c, float TLt_C, ratio_bracket bracket) {
    return bisect(c, TLt_C, bracket, saturation_curve_at(c, TLt_C));
}

false_position false_position_step(const counterflow_case& c, float TLt_C, const ratio_bracket& bracket) {
    return false_position_on(c, TLt_C, bracket, saturation_curve_at(c, TLt_C));
}

draft_balance balance_draft(const counterflow_case& c, float TLt_C, const ratio_bracket& bracket) {
    draft_balance d;
    const saturation_curve curve = saturation_curve_at(c, TLt_C);
    const ratio_bisection bisection = bisect(c, TLt_C, bracket, curve);
    d.bisection_steps = bisection.steps;
    switch (bisection.outcome) {
        case bisection_outcome::balanced:
            d.outcome = draft_balance_outcome::balanced;
            d.solution = bisection.last;
            return d;
        case bisection_outcome::no_design:
            d.outcome = draft_balance_outcome::no_design;
            return d;
        case bisection_outcome::steps_used_up: break;
    }
    // The bracket end R1 = R0 + Rmax can lie just past the last ratio of the
    // grid that keeps the air below saturation.  The bisection may still close
    // in on a balance of the draft below it; when instead one end of the last
    // bracket still has the air saturating, it has closed in on the ratio
    // where the operating line touches the saturation curve: no balance.
    const false_position step = false_position_on(c, TLt_C, bisection.bracket, curve);
    if (step.outcome != false_position_outcome::design) {
        d.outcome = draft_balance_outcome::no_design;
        return d;
    }
    d.outcome = draft_balance_outcome::false_position;
    d.solution = step.at;
    return d;
}

natural_result natural_draft_design(const counterflow_case& c) {
    natural_result r;
    if (!(c.H_m > 0.0f && c.D_m > 0.0f && c.b_m > 0.0f && c.mL_kg_s > 0.0f)) {
        r.outcome = natural_outcome::non_positive_input;
        return r;
    }
    if (!(c.TL_out_C < c.TL_in_C)) {
        r.outcome = natural_outcome::no_cooling;
        return r;
    }

    const outlet_search search = search_outlet_temperature(c);
    for (int i = 0; i < search.balanced_count; ++i) keep_printed(r, search.balanced[static_cast<std::size_t>(i)]);
    r.TLt_C = search.TLt_C;
    switch (search.outcome) {
        case outlet_search_outcome::no_ratio:
            // Once the search has moved towards TL,in, the ratio is lost
            // because no outlet temperature balances the draft.
            r.outcome = search.TLt_C == c.TL_out_C ? natural_outcome::no_ratio : natural_outcome::no_outlet_temperature;
            return r;
        case outlet_search_outcome::exhausted: r.outcome = natural_outcome::no_outlet_temperature; return r;
        case outlet_search_outcome::bracketed:
        case outlet_search_outcome::near_balance: break;
    }
    if (r.TLt_C != c.TL_out_C) {
        r.outcome = natural_outcome::minimum_TL_out;
        return r;
    }

    const draft_balance balance = balance_draft(c, c.TL_out_C, search.bracket);
    if (!balance.found()) {
        r.outcome = natural_outcome::no_property_state;
        return r;
    }
    keep_printed(r, balance.solution);
    r.outcome = natural_outcome::ok;
    r.outlet_colder_than_inlet = r.last.TG_out_C < c.air.TG_in_C;
    return r;
}

}  // namespace cool
