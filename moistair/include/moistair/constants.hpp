// The constants of the moist-air formulas, named once.  Each is written as it
// is printed in the property tables; the float instantiation holds its nearest
// float, the double one its nearest double.
#pragma once

namespace moistair {

template <class Real> inline constexpr Real Ma = Real(28.966);      // molar mass of dry air, g/mol
template <class Real> inline constexpr Real Mw = Real(18.016);      // molar mass of water, g/mol
template <class Real> inline constexpr Real eps_w = Real(0.62197);  // Mw/Ma as used in the humidity ratio
// Gas constant in cm³·mbar/(mol·K): 82.05 cm³·atm/(mol·K) × 1013.25 mbar/atm,
// with 82.05 taken at its 32-bit value (82.050003).
template <class Real> inline constexpr Real Rv = Real(83137.1656);
template <class Real> inline constexpr Real Rc = Real(1.98583);     // gas constant, cal/(mol·K)
template <class Real> inline constexpr Real Rq = Real(82.065155);   // gas constant, cm³·atm/(mol·K)
template <class Real> inline constexpr Real Kc = Real(0.02420106);  // cal per cm³·atm
template <class Real> inline constexpr Real J = Real(4.1868);       // kJ per kcal (kJ/kg per cal/g)
template <class Real> inline constexpr Real atm_mbar = Real(1013.25);  // one standard atmosphere, mbar

// The two kelvin offsets of the formulations: Goff-Gratch, the virial
// coefficients and the enthalpies count from the triple point, Hyland-Wexler
// from the ice point.
template <class Real> inline constexpr Real goff_gratch_offset_K = Real(273.16);
template <class Real> inline constexpr Real hyland_wexler_offset_K = Real(273.15);

// Ice/water bounds of the Goff-Gratch pressure: ice is used below the bound.
// Each routine that evaluates es has its own.
template <class Real> inline constexpr Real gg_ice_below_pressure_C = Real(0.01);   // saturation_pressure_gg
template <class Real> inline constexpr Real gg_ice_below_saturation_C = Real(0);    // Ws and hs
template <class Real> inline constexpr Real gg_ice_below_vapour_C = Real(0.1);      // vapour_enthalpy

// ln 100, the term that turns the Hyland-Wexler pressure from Pa into mbar.
template <class Real> inline constexpr Real ln_100 = Real(4.605170185988091368035982909368728415L);

// Ratio of the whole-number molar masses 18/29 of the humidity relations,
// evaluated in 64 bits (0.6206896551724138) and then held in Real.
template <class Real> inline constexpr Real water_air_18_29 = Real(18.0 / 29.0);

}  // namespace moistair
