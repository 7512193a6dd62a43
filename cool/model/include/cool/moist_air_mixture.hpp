// Moist air as the tower calculations mix it, in 32-bit arithmetic: its
// enthalpy by the masses of dry air and water vapour, the share of the vapour
// by their moles.
#pragma once

namespace cool {

inline constexpr float molar_mass_water_kg_kmol = 18.0f;
inline constexpr float molar_mass_air_kg_kmol = 29.0f;

// Enthalpy of the moist air (kJ per kg of moist air) with vapour mass fraction
// m1 at T: the two components mixed by mass.
float moist_air_enthalpy(float P_mbar, float T_C, float m1);

// The mole fraction of the water vapour in moist air of vapour mass fraction m1.
float vapour_mole_fraction(float m1);

}  // namespace cool
