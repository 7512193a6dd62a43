// The moist-air state that the psychrometric calculator keeps and shows, and
// the relations between its humidity quantities (with the whole-number molar
// masses 18 and 29).
#pragma once

#include "moistair/constants.hpp"

namespace moistair {

// The state in library units, its fields in the order the calculator shows them.
template <class Real>
struct moist_air_state {
    Real P;     // total (barometric) pressure, mbar
    Real Tdry;  // dry-bulb temperature, °C
    Real Twet;  // thermodynamic wet-bulb temperature, °C
    Real Tdew;  // dew-point temperature, °C
    Real RH;    // relative humidity, %
    Real m1;    // mass fraction of water vapour in the mixture
    Real w;     // humidity ratio, kg/kg dry air
    Real x1;    // mole fraction of water vapour
    Real pv;    // partial pressure of water vapour, mbar
    Real h;     // enthalpy of the mixture, kJ/kg of mixture
    Real rho;   // density of the mixture, kg/m³
    Real v;     // specific volume of the mixture, m³/kg of mixture
};

// w = m1 / (1 − m1), kg/kg dry air from the vapour mass fraction.
template <class Real>
constexpr Real humidity_ratio_from_mass_fraction(Real m1) {
    return m1 / (Real(1) - m1);
}

// m1 = w / (1 + w), vapour mass fraction from the humidity ratio.
template <class Real>
constexpr Real mass_fraction_from_humidity_ratio(Real w_kg_kg) {
    return w_kg_kg / (w_kg_kg + Real(1));
}

// x1 = m1 / ((1 − m1)·18/29 + m1), vapour mole fraction from the mass fraction.
template <class Real>
constexpr Real mole_fraction_from_mass_fraction(Real m1) {
    return m1 / ((Real(1) - m1) * water_air_18_29<Real> + m1);
}

// m1 = 18·x1 / ((1 − x1)·29 + 18·x1), vapour mass fraction from the mole fraction.
template <class Real>
constexpr Real mass_fraction_from_mole_fraction(Real x1) {
    return Real(18) * x1 / ((Real(1) - x1) * Real(29) + Real(18) * x1);
}

// pv = x1·P, mbar.
template <class Real>
constexpr Real vapour_pressure_from_mole_fraction(Real x1, Real p_mbar) {
    return x1 * p_mbar;
}

// x1 = pv / P.
template <class Real>
constexpr Real mole_fraction_from_vapour_pressure(Real pv_mbar, Real p_mbar) {
    return pv_mbar / p_mbar;
}

// RH = 100·pv / ps, % (ps: the saturation pressure at the dry-bulb temperature).
template <class Real>
constexpr Real relative_humidity(Real pv_mbar, Real ps_mbar) {
    return Real(100) * pv_mbar / ps_mbar;
}

}  // namespace moistair
