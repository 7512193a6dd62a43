// Enthalpies of dry air, water vapour, liquid water (or ice) and saturated
// air, the humidity ratio from the dry and wet bulbs, and the specific volume
// of moist air.  The gas enthalpies are ideal-gas molar enthalpies with
// Planck-Einstein vibration terms, corrected by the virial terms.
#pragma once

#include <array>
#include <cmath>

#include "moistair/constants.hpp"
#include "moistair/detail/work_counts.hpp"
#include "moistair/results.hpp"
#include "moistair/saturation.hpp"
#include "moistair/virial.hpp"

namespace moistair {

// Characteristic vibration temperatures θ, K: air (O2, N2, CO2 bending counted
// twice, CO2, CO2), then water vapour (three modes).
template <class Real>
inline constexpr std::array<Real, 8> vibration_theta_K = {
    Real(2235.4), Real(3352.69), Real(960), Real(1944), Real(3379),
    Real(2291.16), Real(5176.37), Real(5445.59)};

// Planck-Einstein terms of one vibration mode at Tk: E = e^(−θ/Tk) and
// U = θ·E/(1 − E), K.
template <class Real>
struct vibration_mode_terms {
    Real E;
    Real U;
};

template <class Real>
vibration_mode_terms<Real> vibration_mode(Real theta_K, Real Tk) {
    const Real E = math::exp(-theta_K / Tk);
    return {E, theta_K * E / (Real(1) - E)};
}

// Ideal-gas molar enthalpy of dry air, cal/mol, at Tk (kelvin).
template <class Real>
Real air_ideal_gas_enthalpy(Real Tk) {
    const auto& th = vibration_theta_K<Real>;
    const vibration_mode_terms<Real> m1 = vibration_mode(th[0], Tk), m2 = vibration_mode(th[1], Tk),
                              m3 = vibration_mode(th[2], Tk), m4 = vibration_mode(th[3], Tk),
                              m5 = vibration_mode(th[4], Tk);
    return Rc<Real> * (Real(0.2095) * m1.U + Real(0.7809) * m2.U +
                       Real(0.0003) * (Real(2) * m3.U + m4.U + m5.U) -
                       Real(0.00232545) * m1.U / (Real(1) - m1.E) -
                       Real(0.0070351283) * m2.U / (Real(1) - m2.E) + Real(3.4907) * Tk +
                       Real(2.2711107e-6) * (Tk * Tk) - Real(0.140562) / Tk - Real(0.9728957));
}

// Ideal-gas molar enthalpy of water vapour, cal/mol, at Tk (kelvin).
template <class Real>
Real vapour_ideal_gas_enthalpy(Real Tk) {
    const auto& th = vibration_theta_K<Real>;
    const vibration_mode_terms<Real> m6 = vibration_mode(th[5], Tk), m7 = vibration_mode(th[6], Tk),
                              m8 = vibration_mode(th[7], Tk);
    return Rc<Real> * (Real(4) * Tk + Real(2.32e-5) * (Tk * Tk) + m6.U + m7.U + m8.U -
                       Real(90.68411) * m6.E + Real(277.0911) * m7.E + Real(217.8236) * m8.E -
                       Real(5.011));
}

// `dry_air_enthalpy`: enthalpy ha of dry air at P, T, kJ/kg dry air (zero at
// 0 °C).  At and below 20 °C it lies 0.0005 cal/g lower, a step of the
// tabulation it reproduces.
template <class Real>
Real dry_air_enthalpy(Real p_mbar, Real t_C) {
    const tau_powers<Real> r = reciprocal_powers(t_C);
    const Real p_atm = p_mbar / atm_mbar<Real>;
    Real ha_cal_g =
        (air_ideal_gas_enthalpy(r.Tk) - p_atm * air_virial_enthalpy(r) * Kc<Real>) / Ma<Real> - Real(65.26);
    if (!(t_C > Real(20))) ha_cal_g -= Real(0.0005);
    return ha_cal_g * J<Real>;
}

// `vapour_enthalpy`: enthalpy hg of water vapour at its saturation pressure at
// T, kJ/kg vapour, relative to liquid water at 0 °C; the pressure is the
// Goff-Gratch one over ice below 0.1 °C.
template <class Real>
Real vapour_enthalpy(Real t_C) {
    const Real Tk = t_C + goff_gratch_offset_K<Real>;
    const Real e_atm = goff_gratch_pressure(t_C, gg_ice_below_vapour_C<Real>) / atm_mbar<Real>;
    const virial_enthalpy_set<Real> b = virial_enthalpy_terms(t_C);
    return ((vapour_ideal_gas_enthalpy(Tk) - (b.beta_w + Real(0.5) * e_atm * b.gamma) * e_atm * Kc<Real>) /
                Mw<Real> +
            Real(477.277)) *
           J<Real>;
}

// `liquid_enthalpy`: enthalpy hf of liquid water, or of ice at and below
// 0.01 °F above freezing (0.005556 °C), kJ/kg; zero for water at 0 °C.
// Computed in Btu/lb from the temperature in °F above freezing.
template <class Real>
Real liquid_enthalpy(Real t_C) {
    const Real F = Real(9) * t_C / Real(5);
    Real h_btu_lb;
    if (F <= Real(0.01))
        h_btu_lb = (Real(0.00045625) * F + Real(0.5)) * F - Real(143.36);  // ice, with its heat of fusion
    else if (F <= Real(38))
        h_btu_lb = F + (Real(-0.01125) * (F * F) + Real(0.6) * F + Real(4.1)) / Real(100);
    else
        h_btu_lb = F + Real(0.00183) * (Real(97) - F);
    return h_btu_lb * Real(5) / Real(9) * J<Real>;
}

// Air saturated at P, T: its humidity ratio and its enthalpy, computed
// together because the enthalpy needs the humidity ratio and both need the
// virial terms of one temperature.
template <class Real>
struct saturated_air_values {
    property_result<Real> Ws;  // kg/kg dry air, as saturation_humidity_ratio
    property_result<Real> hs;  // kJ/kg dry air, as saturated_air_enthalpy
};

template <class Real>
saturated_air_values<Real> saturated_air(Real p_mbar, Real t_C) {
    const virial_temperature_terms<Real> v = virial_temperature(t_C);
    const property_result<Real> Ws = saturation_humidity_ratio(p_mbar, t_C, virial_coefficients(v));
    const Real Tk = v.r.Tk;
    const Real r = Ws.value * Ma<Real> / Mw<Real>;
    const Real xa = Real(1) / (Real(1) + r);  // mole fraction of dry air
    const Real xw = Real(1) - xa;              // mole fraction of vapour
    const Real p_atm = p_mbar / atm_mbar<Real>;
    const virial_enthalpy_set<Real> b = virial_enthalpy_terms(v);
    const Real H_cal_mol =
        xa * air_ideal_gas_enthalpy(Tk) + xw * vapour_ideal_gas_enthalpy(Tk) -
        Kc<Real> * p_atm * ((xa * xa) * b.beta_a + Real(2) * xa * xw * b.beta_aw + (xw * xw) * b.beta_w) -
        Real(0.5) * Kc<Real> * (p_atm * p_atm) * (xw * xw * xw) * b.gamma;
    const Real hs = (H_cal_mol / (Ma<Real> * xa) + Real(477.277) * Ws.value - Real(65.26)) * J<Real>;
    if (!Ws.ok()) return {Ws, {hs, Ws.outcome}};
    if (!std::isfinite(hs)) return {Ws, {hs, property_outcome::not_finite}};
    return {Ws, {hs, property_outcome::ok}};
}

// `saturated_air_enthalpy`: enthalpy hs of air saturated at P, T, kJ/kg dry
// air, with the mixing (virial) terms of the mixture.  Outcome as
// saturation_humidity_ratio.
template <class Real>
property_result<Real> saturated_air_enthalpy(Real p_mbar, Real t_C) {
    return saturated_air(p_mbar, t_C).hs;
}

// `humidity_ratio_from_wet_bulb`: humidity ratio w of air at Tdry whose
// thermodynamic wet bulb is Twet, kg/kg dry air, from the energy balance of
// adiabatic saturation.  A wet bulb above what the dry bulb allows gives a
// negative w with property_outcome::ok; the caller decides.
template <class Real>
property_result<Real> humidity_ratio_from_wet_bulb(Real p_mbar, Real tdry_C, Real twet_C) {
    const saturated_air_values<Real> sat = saturated_air(p_mbar, twet_C);
    const property_result<Real>& Ws = sat.Ws;
    const Real hf = liquid_enthalpy(twet_C);
    const Real w =
        (sat.hs.value - dry_air_enthalpy(p_mbar, tdry_C) - Ws.value * hf) / (vapour_enthalpy(tdry_C) - hf);
    if (!Ws.ok()) return {w, Ws.outcome};
    if (!std::isfinite(w)) return {w, property_outcome::not_finite};
    return {w, property_outcome::ok};
}

// `moist_air_volume`: specific volume of moist air of humidity ratio w at P, T,
// cm³ per g of dry air (= litres per kg dry air), with the virial corrections.
template <class Real>
Real moist_air_volume(Real p_mbar, Real t_C, Real w_kg_kg) {
    const Real p_atm = p_mbar / atm_mbar<Real>;
    const Real xa = Real(1) / (Real(1) + w_kg_kg * Ma<Real> / Mw<Real>);
    const Real xw = Real(1) - xa;
    const Real Tk = t_C + goff_gratch_offset_K<Real>;
    const virial_coefficient_set<Real> b = virial_coefficients(t_C);
    const Real V_cm3_mol = Rq<Real> * Tk / p_atm - (xa * xa) * b.beta_a - Real(2) * xa * xw * b.beta_aw -
                           (xw * xw) * b.beta_w - p_atm * (xw * xw * xw) * b.gamma;
    return V_cm3_mol / (Ma<Real> * xa);
}

}  // namespace moistair
