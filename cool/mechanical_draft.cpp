#include "cool/mechanical_draft.hpp"

#include <cmath>

#include "moistair/moist_air.hpp"

namespace cool {

namespace {

// EPRI GS-6370 correlations: fluxes relative to 3.391 kg/(s m²), water
// temperature relative to 110 °F.
constexpr float epri_reference_flux_kg_s_m2 = 3.391f;
constexpr float epri_reference_water_F = 110.0f;
// Densities of moist air as an ideal mixture at 101.33 kPa.
constexpr float reference_pressure_kPa = 101.33f;
constexpr float gas_constant_kJ_kmol_K = 8.314f;
constexpr float celsius_offset_K = 273.15f;

bool all_finite(std::initializer_list<float> values) {
    for (const float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

float simpson_integral(float a, float b, int n, const float* f) {
    const float h = std::abs((a - b) / static_cast<float>(n - 1));
    float odd = 0, even = 0;  // interior samples of weight 4 and 2
    for (int k = 1; k < n - 1; k += 2) odd += f[k];
    for (int k = 2; k < n - 1; k += 2) even += f[k];
    return h / 3.0f * (f[0] + 4.0f * odd + 2.0f * even + f[n - 1]);
}

saturated_enthalpy saturated_enthalpy_at_water(float hL, float P_mbar) {
    const auto T = moistair::liquid_temperature_from_enthalpy(hL);
    const auto hs_dry = moistair::saturated_air_enthalpy(P_mbar, T.value);  // per kg of dry air
    const auto ws = moistair::saturation_humidity_ratio(P_mbar, T.value);
    return {hs_dry.value / (1.0f + ws.value), T.ok() && hs_dry.ok() && ws.ok()};
}

bool below_wet_bulb(float hL_out, float hG_in, float P_mbar) {
    return !(saturated_enthalpy_at_water(hL_out, P_mbar).hs > hG_in);
}

float wet_bulb_limit_C(float hG_in, float P_mbar) {
    return moistair::saturation_temperature_from_mixture_enthalpy(hG_in, P_mbar).value;
}

merkel_result merkel_ntu(float hL_in, float hL_out, float ratio, float hG_in, float P_mbar) {
    merkel_result r;
    const float dh = (hL_in - hL_out) / static_cast<float>(merkel_points - 1);
    for (int k = 0; k < merkel_points; ++k) {
        const float hL = hL_in - static_cast<float>(k) * dh;
        const saturated_enthalpy saturated = saturated_enthalpy_at_water(hL, P_mbar);
        const float hG = (hL - hL_out) * ratio + hG_in;  // on the operating line
        const float driving_force = saturated.hs - hG;
        if (!saturated.ok || !std::isfinite(driving_force)) r.finite = false;
        if (!(driving_force > 0.0f)) r.driving_force_positive = false;
        r.f[static_cast<std::size_t>(k)] = 1.0f / driving_force;
    }
    r.NTU = simpson_integral(hL_in, hL_out, merkel_points, r.f.data());
    if (!std::isfinite(r.NTU)) r.finite = false;
    return r;
}

float moist_air_density(float T_C, float pv_kPa) {
    const float RT = gas_constant_kJ_kmol_K * (T_C + celsius_offset_K);
    return (reference_pressure_kPa - pv_kPa) * molar_mass_air_kg_kmol / RT + pv_kPa * molar_mass_water_kg_kmol / RT;
}

air_densities inlet_and_outlet_densities(const inlet_air& air, float TG_out_C) {
    // Vapour pressures in kPa: the inlet air with its humidity, the outlet air
    // taken as saturated at TG,out.
    const float pv1_kPa = moistair::water_saturation_pressure_hw(air.TG_in_C) * air.RH_in_pct / 100.0f / 10.0f;
    const float pv2_kPa = moistair::water_saturation_pressure_hw(TG_out_C) / 10.0f;
    return {moist_air_density(air.TG_in_C, pv1_kPa), moist_air_density(TG_out_C, pv2_kPa)};
}

packing_height required_packing_height(const packing_coefficients& p, float NTU, float mG, float mL, float A,
                                       float TL_in_C) {
    using std::pow;
    if (p.flat_sheet()) {
        // Renstad: volumetric coefficient from the air and water mass fluxes.
        const float Ka = p.transfer_factor_per_m * pow(mG / A, p.air_flux_exponent) * pow(mL / A, p.water_flux_exponent);
        return {NTU / Ka * mL / A, 0.0f};
    }
    // EPRI: transfer and loss coefficients per metre from the relative fluxes
    // and the water temperature in °F.
    const auto& C = p.C;
    const float Ln = (mL / A) / epri_reference_flux_kg_s_m2;
    const float Gn = (mG / A) / epri_reference_flux_kg_s_m2;
    const float TF = 1.8f * TL_in_C + 32.0f;
    const float K = C[0] * pow(TF / epri_reference_water_F, C[3]) * pow(Ln, C[1]) * pow(Gn, C[2]);
    const float H = NTU / (K * mL / A) * mL / A;
    return {H, C[5] * pow(Ln, C[6]) * pow(Gn, C[7]) * H};
}

pressure_drops mechanical_pressure_drops(const counterflow_case& c, float TG_out_C, float H_m, float Kp) {
    const air_densities rho = inlet_and_outlet_densities(c.air, TG_out_C);
    const float rho_m = (rho.rho1_kg_m3 + rho.rho2_kg_m3) / 2.0f;

    pressure_drops dp;
    if (c.packing.flat_sheet()) {
        const float V = c.mG_kg_s / rho_m / c.A_m2;  // air velocity, m/s
        const float K = flat_sheet_loss_coefficient(c.packing.corners, c.mL_kg_s / c.A_m2, V);
        dp.dP_packing_Pa = H_m * (V * V) * K * rho_m * 0.5f;
        dp.dP_fan_Pa = (V * V) * rho_m * 1.75f;
    } else {
        const float Gs = c.mG_kg_s / c.A_m2;  // air mass flux, kg/(s m²)
        dp.dP_packing_Pa = Kp * (Gs * Gs) / 2.0f / rho_m;
        dp.dP_fan_Pa = (Gs * Gs) * 3.5f / 2.0f / rho_m;
    }
    return dp;
}

mechanical_result mechanical_draft_design(const counterflow_case& c) {
    const float P = c.P_mbar;
    const float mL = c.mL_kg_s, mG = c.mG_kg_s, A = c.A_m2;
    const bool positive_input = mL > 0.0f && mG > 0.0f && A > 0.0f;
    const bool cooling = c.TL_out_C < c.TL_in_C;

    mechanical_result r;
    const float hL_in = moistair::liquid_enthalpy(c.TL_in_C);
    const float hG_in = moist_air_enthalpy(P, c.air.TG_in_C, c.air.m1_in);
    const float hL_out = moistair::liquid_enthalpy(c.TL_out_C);
    const float ratio = mL / mG;

    // Whatever the air flow: more air only brings the operating line closer to
    // the inlet air's enthalpy.
    if (positive_input && cooling && below_wet_bulb(hL_out, hG_in, P)) {
        r.outcome = mechanical_outcome::below_wet_bulb;
        r.wet_bulb_C = wet_bulb_limit_C(hG_in, P);
        return r;
    }

    merkel_result merkel;
    float Kp = 0;  // loss coefficient of the EPRI form
    if (positive_input && cooling) {
        merkel = merkel_ntu(hL_in, hL_out, ratio, hG_in, P);
        r.NTU = merkel.NTU;
        const packing_height height = required_packing_height(c.packing, r.NTU, mG, mL, A, c.TL_in_C);
        r.H_m = height.H_m;
        Kp = height.Kp;
    }

    // The outlet air, saturated unless the operating line ends below the
    // saturation curve at the inlet-air temperature.
    const float hG_out = (hL_in - hL_out) * ratio + hG_in;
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
        r.m1_out = ws.value / (ws.value + 1.0f);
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
        r.RH_out_pct = pv / moistair::water_saturation_pressure_hw(r.TG_out_C) * 100.0f;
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
