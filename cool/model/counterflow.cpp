#include "cool/counterflow.hpp"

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

}  // namespace cool
