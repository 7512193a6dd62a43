/*
 * Property formulas for moist air as an ideal mixture of dry air and water vapour, each computed
 * from its arguments alone.
 */
#include "cool/moist_air_mixture.hpp"

#include "cool/units.hpp"
#include "moistair/moist_air.hpp"

namespace cool {

// Linear in m1, which lets mechanical_draft_design solve it backwards for the outlet mass fraction
// of unsaturated air.
float moist_air_enthalpy(float P_mbar, float T_C, float m1) {
    return (1.0f - m1) * moistair::dry_air_enthalpy(P_mbar, T_C) + m1 * moistair::vapour_enthalpy(T_C);
}

float density_at_standard_atmosphere(float T_C, float pv_kPa) {
    const float RT = gas_constant_kJ_kmol_K * (T_C + counterflow_kelvin_offset_K);
    // Partial pressures in kPa pair with the gas constant in kJ, so the thousands cancel and kg/m³
    // results.
    return (standard_atmosphere_kPa - pv_kPa) * molar_mass_air_kg_kmol / RT + pv_kPa * molar_mass_water_kg_kmol / RT;
}

float density_at_pressure(float P_mbar, float pv_mbar, float T_C) {
    const float T_K = T_C + crossflow_kelvin_offset_K;
    return molar_mass_water_kg_kmol * Pa_per_mbar * pv_mbar / (gas_constant_J_kmol_K * T_K) +
           molar_mass_air_kg_kmol * (Pa_per_mbar * P_mbar - Pa_per_mbar * pv_mbar) / (gas_constant_J_kmol_K * T_K);
}

float vapour_mole_fraction(float m1) {
    constexpr float water_air_molar_mass_ratio = molar_mass_water_kg_kmol / molar_mass_air_kg_kmol;
    // Mass fraction 0.01 gives 0.01 / (0.99 · 18/29 + 0.01), about 0.016.
    return m1 / ((1.0f - m1) * water_air_molar_mass_ratio + m1);
}

}  // namespace cool
