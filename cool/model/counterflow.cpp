/*
 * Turns the water and air states of a counterflow tower into transfer units, then into a packing
 * height and its pressure drop. The enthalpies of the operating line set the range of the water;
 * the saturation curve is sampled over that range, and the reciprocal gap between curve and line
 * is integrated by Simpson's rule. The resulting NTU gives the height, which the pressure drop
 * needs in turn. Failures travel as flags beside the numbers, so callers have to test them.
 */
#include "cool/counterflow.hpp"

#include <cmath>

#include "cool/units.hpp"
#include "moistair/moist_air.hpp"

namespace cool {

namespace {

// Fluxes of the EPRI correlations relative to 3.391 kg/(s m²).
constexpr float epri_reference_flux_kg_s_m2 = 3.391f;

}  // namespace

// Needs an odd n of at least 3, since the weights 1, 4, 2, …, 4, 1 pair up the intervals: n = 5
// puts f[1] and f[3] in `odd` and f[2] in `even`.
float simpson_integral(float a, float b, int n, const float* f) {
    // The absolute value keeps the step positive when a > b, as with water enthalpies running from
    // inlet to outlet.
    const float h = std::abs((a - b) / static_cast<float>(n - 1));
    float odd = 0, even = 0;  // interior samples of weight 4 and 2
    for (int k = 1; k < n - 1; k += 2) odd += f[k];
    for (int k = 2; k < n - 1; k += 2) even += f[k];
    return h / 3.0f * (f[0] + 4.0f * odd + 2.0f * even + f[n - 1]);
}

operating_line operating_line_of(const counterflow_case& c, float TL_out_C, float ratio) {
    operating_line line;
    line.hL_in = moistair::liquid_enthalpy(c.TL_in_C);
    line.hL_out = moistair::liquid_enthalpy(TL_out_C);
    // Reads the derived m1_in, so the air record must have been updated for this pressure
    // beforehand.
    line.hG_in = moist_air_enthalpy(c.P_mbar, c.air.TG_in_C, c.air.m1_in);
    line.ratio = ratio;
    return line;
}

// Sample 0 is the water inlet and sample merkel_points − 1 the outlet, up to rounding.
float merkel_water_enthalpy(float hL_in, float hL_out, int k) {
    const float dh = (hL_in - hL_out) / static_cast<float>(merkel_points - 1);
    return hL_in - static_cast<float>(k) * dh;
}

saturated_enthalpy saturated_enthalpy_at_water(float hL, float P_mbar) {
    const auto T = moistair::liquid_temperature_from_enthalpy(hL);
    const auto hs_dry = moistair::saturated_air_enthalpy(P_mbar, T.value);  // per kg of dry air
    const auto ws = moistair::saturation_humidity_ratio(P_mbar, T.value);
    // Dividing by 1 + ws changes the basis from dry air to mixture, matching hG: at ws = 0.25, 100
    // kJ per kg of dry air become 80 per kg of mixture.
    return {T.value, hs_dry.value / (1.0f + ws.value), T.ok() && hs_dry.ok() && ws.ok()};
}

bool below_wet_bulb(float hL_out, float hG_in, float P_mbar) {
    // The negation makes equality and NaN count as below the wet bulb.
    return !(saturated_enthalpy_at_water(hL_out, P_mbar).hs > hG_in);
}

float wet_bulb_limit_C(float hG_in, float P_mbar) {
    return moistair::saturation_temperature_from_mixture_enthalpy(hG_in, P_mbar).value;
}

// Independent of air flow and inlet air, so one curve can serve several ratios.
saturation_curve saturation_curve_of(float hL_in, float hL_out, float P_mbar) {
    saturation_curve curve;
    curve.hL_in = hL_in;
    curve.hL_out = hL_out;
    for (std::size_t k = 0; k < curve.hL.size(); ++k) {
        curve.hL[k] = merkel_water_enthalpy(hL_in, hL_out, static_cast<int>(k));
        curve.saturated[k] = saturated_enthalpy_at_water(curve.hL[k], P_mbar);
    }
    return curve;
}

merkel_result merkel_ntu(float hL_in, float hL_out, float ratio, float hG_in, float P_mbar) {
    return merkel_ntu(saturation_curve_of(hL_in, hL_out, P_mbar), ratio, hG_in);
}

merkel_result merkel_ntu(const saturation_curve& curve, float ratio, float hG_in) {
    merkel_result r;
    const float hL_in = curve.hL_in, hL_out = curve.hL_out;
    const operating_line line{hL_in, hL_out, hG_in, ratio};
    for (int k = 0; k < merkel_points; ++k) {
        merkel_point& p = r.points[static_cast<std::size_t>(k)];
        p.hL = curve.hL[static_cast<std::size_t>(k)];
        const saturated_enthalpy& saturated = curve.saturated[static_cast<std::size_t>(k)];
        p.T_C = saturated.T_C;
        p.hs = saturated.hs;
        p.hG = line.air_enthalpy(p.hL);
        const float driving_force = p.hs - p.hG;
        if (!saturated.ok || !std::isfinite(driving_force)) r.finite = false;
        // Kept apart from `finite`: a negative gap still yields finite numbers, and NTU then has
        // no physical meaning.
        if (!(driving_force > 0.0f)) r.driving_force_positive = false;
        r.f[static_cast<std::size_t>(k)] = 1.0f / driving_force;
    }
    r.NTU = simpson_integral(hL_in, hL_out, merkel_points, r.f.data());
    if (!std::isfinite(r.NTU)) r.finite = false;
    return r;
}

air_densities inlet_and_outlet_densities(const inlet_air& air, float TG_out_C) {
    // Vapour pressures in kPa: the inlet air with its humidity, the outlet air
    // taken as saturated at TG,out.
    const float pv1_kPa = moistair::water_saturation_pressure_hw(air.TG_in_C) * air.RH_in_pct / percent / mbar_per_kPa;
    const float pv2_kPa = moistair::water_saturation_pressure_hw(TG_out_C) / mbar_per_kPa;
    return {density_at_standard_atmosphere(air.TG_in_C, pv1_kPa), density_at_standard_atmosphere(TG_out_C, pv2_kPa)};
}

packing_height required_packing_height(const packing_coefficients& p, float NTU, float mG, float mL, float A,
                                       float TL_in_C) {
    using std::pow;
    if (p.flat_sheet()) {
        // Renstad: volumetric coefficient from the air and water mass fluxes.
        const float Ka =
            p.transfer_factor_per_m * pow(mG / A, p.air_flux_exponent) * pow(mL / A, p.water_flux_exponent);
        // The zero is no missing loss: the flat-sheet pressure drop works from the height and the
        // corners instead.
        return {NTU / Ka * mL / A, 0.0f};
    }
    // EPRI: transfer and loss coefficients per metre from the relative fluxes.
    const float Ln = (mL / A) / epri_reference_flux_kg_s_m2;
    const float Gn = (mG / A) / epri_reference_flux_kg_s_m2;
    const float K = epri_transfer_coefficient(p.C, TL_in_C, Ln, Gn);
    // The flux mL / A cancels but for rounding, leaving NTU / K: 1.5 transfer units at 0.5 per
    // metre need 3 m.
    const float H = NTU / (K * mL / A) * mL / A;
    // Kp covers the whole height, so it must not be multiplied by H again.
    return {H, epri_loss_coefficient(p.C, Ln, Gn) * H};
}

float packing_pressure_drop_Pa(const packing_coefficients& p, const packing_height& height, float mG, float mL,
                               float A, float V, float rho) {
    if (p.flat_sheet()) {
        const float K = flat_sheet_loss_coefficient(p.corners, mL / A, V);
        return height.H_m * (V * V) * K * rho * 0.5f;
    }
    // V goes unused here; Gs² / (2 rho) is the velocity head, so Kp = 10, Gs = 2 and rho = 1 give
    // 20 Pa.
    const float Gs = mG / A;  // air mass flux, kg/(s m²)
    return height.Kp * (Gs * Gs) / 2.0f / rho;
}

}  // namespace cool
