#include "cool/mechanical_draft.hpp"

#include <cmath>

#include "cool/units.hpp"
#include "moistair/moist_air.hpp"

namespace cool {

namespace {

bool all_finite(std::initializer_list<float> values) {
    for (const float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

pressure_drops mechanical_pressure_drops(const counterflow_case& c, float TG_out_C, float H_m, float Kp) {
    const air_densities rho = inlet_and_outlet_densities(c.air, TG_out_C);
    const float rho_m = (rho.rho1_kg_m3 + rho.rho2_kg_m3) / 2.0f;

    const float V = c.mG_kg_s / rho_m / c.A_m2;  // air velocity, m/s
    pressure_drops dp;
    dp.dP_packing_Pa = packing_pressure_drop_Pa(c.packing, {H_m, Kp}, c.mG_kg_s, c.mL_kg_s, c.A_m2, V, rho_m);
    // 3.5 velocity heads, written in each form's own terms.
    if (c.packing.flat_sheet()) {
        dp.dP_fan_Pa = (V * V) * rho_m * (fan_loss_velocity_heads / 2.0f);
    } else {
        const float Gs = c.mG_kg_s / c.A_m2;  // air mass flux, kg/(s m²)
        dp.dP_fan_Pa = (Gs * Gs) * fan_loss_velocity_heads / 2.0f / rho_m;
    }
    return dp;
}

mechanical_result mechanical_draft_design(const counterflow_case& c) {
    const float P = c.P_mbar;
    const float mL = c.mL_kg_s, mG = c.mG_kg_s, A = c.A_m2;
    const bool positive_input = mL > 0.0f && mG > 0.0f && A > 0.0f;
    const bool cooling = c.TL_out_C < c.TL_in_C;

    mechanical_result r;
    r.line = operating_line_of(c, c.TL_out_C, mL / mG);
    const operating_line& line = r.line;

    // Whatever the air flow: more air only brings the operating line closer to
    // the inlet air's enthalpy.
    if (positive_input && cooling && below_wet_bulb(line.hL_out, line.hG_in, P)) {
        r.outcome = mechanical_outcome::below_wet_bulb;
        r.wet_bulb_C = wet_bulb_limit_C(line.hG_in, P);
        return r;
    }

    const merkel_result& merkel = r.merkel;
    float Kp = 0;  // loss coefficient of the EPRI form
    if (positive_input && cooling) {
        r.merkel = merkel_ntu(line.hL_in, line.hL_out, line.ratio, line.hG_in, P);
        r.NTU = merkel.NTU;
        const packing_height height = required_packing_height(c.packing, r.NTU, mG, mL, A, c.TL_in_C);
        r.H_m = height.H_m;
        Kp = height.Kp;
    }

    // The outlet air, saturated unless the operating line ends below the
    // saturation curve at the inlet-air temperature.
    const float hG_out = line.hG_out();
    const auto TG_sat = moistair::saturation_temperature_from_mixture_enthalpy(hG_out, P);
    bool outlet_state = TG_sat.ok() && std::isfinite(hG_out);
    r.TG_out_C = TG_sat.value;
    if (r.TG_out_C < c.air.TG_in_C) {
        r.unsaturated = true;
        r.TG_out_C = c.air.TG_in_C;
        const float ha = moistair::dry_air_enthalpy(P, c.air.TG_in_C);
        const float hv = moistair::vapour_enthalpy(c.air.TG_in_C);
        r.m1_out = (hG_out - ha) / (hv - ha);
    } else {
        const auto ws = moistair::saturation_humidity_ratio(P, r.TG_out_C);
        outlet_state = outlet_state && ws.ok();
        r.m1_out = vapour_mass_fraction(ws.value);
    }

    // The check that the air leaves no hotter than the water enters comes
    // first: its message tells the user the limit.
    if (outlet_state && r.TG_out_C > c.TL_in_C) {
        r.outcome = mechanical_outcome::outlet_air_too_hot;
        return r;
    }
    if (!positive_input) {
        r.outcome = mechanical_outcome::non_positive_input;
        return r;
    }
    if (!cooling) {
        r.outcome = mechanical_outcome::no_cooling;
        return r;
    }
    if (!merkel.driving_force_positive) {
        r.outcome = mechanical_outcome::no_driving_force;
        return r;
    }

    const pressure_drops dp = mechanical_pressure_drops(c, r.TG_out_C, r.H_m, Kp);
    r.dP_packing_Pa = dp.dP_packing_Pa;
    r.dP_fan_Pa = dp.dP_fan_Pa;

    if (r.unsaturated) {
        const float pv = vapour_mole_fraction(r.m1_out) * P;
        r.RH_out_pct = pv / moistair::water_saturation_pressure_hw(r.TG_out_C) * percent;
    }

    // No tower either: transfer units or a height not above zero, a pressure
    // drop below zero.
    const bool tower = r.NTU > 0.0f && r.H_m > 0.0f && r.dP_packing_Pa >= 0.0f && r.dP_fan_Pa >= 0.0f;
    if (!outlet_state || !merkel.finite || !tower ||
        !all_finite({r.NTU, r.H_m, r.dP_packing_Pa, r.dP_fan_Pa, r.TG_out_C, r.m1_out, r.RH_out_pct}))
        r.outcome = mechanical_outcome::no_property_state;
    return r;
}

}  // namespace cool
