// Moist air as the tower calculations mix it, in 32-bit arithmetic: its
// enthalpy by the masses of dry air and water vapour, the share of the vapour
// by their moles, and its density as a mixture of two ideal gases.
#pragma once

namespace cool {

inline constexpr float molar_mass_water_kg_kmol = 18.0f;
inline constexpr float molar_mass_air_kg_kmol = 29.0f;
inline constexpr float standard_atmosphere_kPa = 101.33f;
inline constexpr float gas_constant_kJ_kmol_K = 8.314f;
inline constexpr float gas_constant_J_kmol_K = 8314.0f;

// Enthalpy of the moist air (kJ per kg of moist air) with vapour mass fraction
// m1 at T: the two components mixed by mass.
float moist_air_enthalpy(float P_mbar, float T_C, float m1);

// The mass fraction of the water vapour in moist air of humidity ratio w
// (kg of vapour per kg of dry air).
inline float vapour_mass_fraction(float w) { return w / (w + 1.0f); }

// The mole fraction of the water vapour in moist air of vapour mass fraction m1.
float vapour_mole_fraction(float m1);

// The density of moist air [kg/m³] at T with the vapour pressure pv, the dry
// air and the vapour each an ideal gas at its partial pressure.  The two
// designs do it in two ways, kept on purpose since their results rest on
// them: the counterflow designs take the whole pressure as the standard
// atmosphere of 101.33 kPa whatever the barometric pressure, with kelvin
// from 273.15; the cross-flow rating takes the barometric pressure P, with
// kelvin from 273.
float density_at_standard_atmosphere(float T_C, float pv_kPa);
float density_at_pressure(float P_mbar, float pv_mbar, float T_C);

}  // namespace cool
