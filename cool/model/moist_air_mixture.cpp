#include "cool/moist_air_mixture.hpp"

#include "moistair/moist_air.hpp"

namespace cool {

float moist_air_enthalpy(float P_mbar, float T_C, float m1) {
    return (1.0f - m1) * moistair::dry_air_enthalpy(P_mbar, T_C) + m1 * moistair::vapour_enthalpy(T_C);
}

float vapour_mole_fraction(float m1) {
    constexpr float water_air_molar_mass_ratio = molar_mass_water_kg_kmol / molar_mass_air_kg_kmol;
    return m1 / ((1.0f - m1) * water_air_molar_mass_ratio + m1);
}

}  // namespace cool
