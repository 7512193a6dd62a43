// The plain evaluation of the moist-air formulas that the optimised library
// is measured against: every residual calls each property routine afresh, and
// each property computes its own saturation pressure, virial terms and
// exponentials, exactly as the formulas are written.  It is kept only here,
// as the yardstick of the bit-for-bit test; it shares the library's result
// types so that whole results compare field by field.
#pragma once

#include <array>
#include <cmath>

#include "moistair/moist_air.hpp"

namespace moistair_reference {

using moistair::BracketResult;
using moistair::MessageSink;
using moistair::newton_message;
using moistair::NewtonResult;
using moistair::Outcome;
using moistair::Result;

// ===========================================================================
// Constants.  Each is written as it is printed in the property tables; the
// float instantiation holds its nearest float, the double one its nearest
// double.

template <class Real>
inline constexpr Real Ma = Real(28.966);  // molar mass of dry air, g/mol
template <class Real>
inline constexpr Real Mw = Real(18.016);  // molar mass of water, g/mol
template <class Real>
inline constexpr Real eps_w = Real(0.62197);  // Mw/Ma as used in the humidity ratio
// Gas constant in cm³·mbar/(mol·K): 82.05 cm³·atm/(mol·K) × 1013.25 mbar/atm,
// with 82.05 taken at its 32-bit value (82.050003).
template <class Real>
inline constexpr Real Rv = Real(83137.1656);
template <class Real>
inline constexpr Real Rc = Real(1.98583);  // gas constant, cal/(mol·K)
template <class Real>
inline constexpr Real Rq = Real(82.065155);  // gas constant, cm³·atm/(mol·K)
template <class Real>
inline constexpr Real Kc = Real(0.02420106);  // cal per cm³·atm
template <class Real>
inline constexpr Real J = Real(4.1868);  // kJ per kcal (kJ/kg per cal/g)
template <class Real>
inline constexpr Real atm_mbar = Real(1013.25);  // one standard atmosphere, mbar

// The two kelvin offsets of the formulations: Goff-Gratch, the virial
// coefficients and the enthalpies count from the triple point, Hyland-Wexler
// from the ice point.
template <class Real>
inline constexpr Real goff_gratch_offset_K = Real(273.16);
template <class Real>
inline constexpr Real hyland_wexler_offset_K = Real(273.15);

// Ice/water bounds of the Goff-Gratch pressure: ice is used below the bound.
// Each routine that evaluates es has its own.
template <class Real>
inline constexpr Real gg_ice_below_pressure_C = Real(0.01);  // saturation_pressure_gg
template <class Real>
inline constexpr Real gg_ice_below_saturation_C = Real(0);  // Ws and hs
template <class Real>
inline constexpr Real gg_ice_below_vapour_C = Real(0.1);  // vapour_enthalpy

// Ratio of the whole-number molar masses 18/29 of the humidity relations,
// evaluated in 64 bits (0.6206896551724138) and then held in Real.
template <class Real>
inline constexpr Real water_air_18_29 = Real(18.0 / 29.0);

// ===========================================================================
// Saturation vapour pressure.

// Goff-Gratch pressure over liquid water, mbar.
template <class Real>
Real goff_gratch_over_water(Real t_C) {
    const Real Tk = t_C + goff_gratch_offset_K<Real>;
    const Real r = Real(373.16) / Tk;  // steam point / T
    const Real log10_ratio =
        Real(-7.90298) * (r - Real(1)) + Real(5.02808) * std::log10(r) -
        Real(1.3816e-7) * (std::pow(Real(10), Real(11.344) * (Real(1) - Real(1) / r)) - Real(1)) +
        Real(0.0081328) * (std::pow(Real(10), Real(-3.49149) * (r - Real(1))) - Real(1));
    return std::pow(Real(10), log10_ratio) * atm_mbar<Real>;
}

// Goff-Gratch pressure over ice, mbar.
template <class Real>
Real goff_gratch_over_ice(Real t_C) {
    const Real Tk = t_C + goff_gratch_offset_K<Real>;
    const Real r = Real(273.16) / Tk;  // triple point / T
    const Real log10_ratio = Real(-9.09718) * (r - Real(1)) - Real(3.56654) * std::log10(r) +
                             Real(0.876793) * (Real(1) - Real(1) / r);
    return std::pow(Real(10), log10_ratio) * (Real(0.0060273) * atm_mbar<Real>);
}

// Goff-Gratch pressure, mbar: over ice when t_C is below `ice_below_C`.
template <class Real>
Real goff_gratch_pressure(Real t_C, Real ice_below_C) {
    return t_C < ice_below_C ? goff_gratch_over_ice(t_C) : goff_gratch_over_water(t_C);
}

// `saturation_pressure_gg`: Goff-Gratch saturation pressure es, mbar; over ice
// below 0.01 °C.
template <class Real>
Real saturation_pressure_gg(Real t_C) {
    return goff_gratch_pressure(t_C, gg_ice_below_pressure_C<Real>);
}

// Hyland-Wexler coefficients for ln p (p in Pa) over ice, C1 … C7, and over
// water, C8 … C13.
template <class Real>
struct HylandWexler {
    static constexpr Real C1 = Real(-5674.5359), C2 = Real(6.3925247), C3 = Real(-0.009677843),
                          C4 = Real(6.2215701e-7), C5 = Real(2.0747825e-9), C6 = Real(-9.484024e-13),
                          C7 = Real(4.1635019);
    static constexpr Real C8 = Real(-5800.2206), C9 = Real(1.3914993), C10 = Real(-0.048640239),
                          C11 = Real(4.1764768e-5), C12 = Real(-1.4452093e-8), C13 = Real(6.5459673);
};

// ln of the Hyland-Wexler pressure in mbar over ice, at Tk in kelvin; the term
// − ln 100 turns the formula's Pa into mbar.
template <class Real>
Real ln_hyland_wexler_ice(Real Tk) {
    using C = HylandWexler<Real>;
    const Real Tk2 = Tk * Tk, Tk3 = Tk2 * Tk, Tk4 = Tk3 * Tk;
    return C::C1 / Tk + C::C2 + C::C3 * Tk + C::C4 * Tk2 + C::C5 * Tk3 + C::C6 * Tk4 + C::C7 * std::log(Tk) -
           std::log(Real(100));
}

// ln of the Hyland-Wexler pressure in mbar over water, at Tk in kelvin.
template <class Real>
Real ln_hyland_wexler_water(Real Tk) {
    using C = HylandWexler<Real>;
    const Real Tk2 = Tk * Tk, Tk3 = Tk2 * Tk;
    return C::C8 / Tk + C::C9 + C::C10 * Tk + C::C11 * Tk2 + C::C12 * Tk3 + C::C13 * std::log(Tk) -
           std::log(Real(100));
}

// `saturation_pressure_hw`: Hyland-Wexler saturation pressure ps, mbar; over ice
// at and below 0 °C.
template <class Real>
Real saturation_pressure_hw(Real t_C) {
    const Real Tk = t_C + hyland_wexler_offset_K<Real>;
    return std::exp(Tk <= hyland_wexler_offset_K<Real> ? ln_hyland_wexler_ice(Tk)
                                                       : ln_hyland_wexler_water(Tk));
}

// `water_saturation_pressure_hw`: Hyland-Wexler pressure over liquid water at
// every temperature (supercooled water below 0 °C), mbar.
template <class Real>
Real water_saturation_pressure_hw(Real t_C) {
    return std::exp(ln_hyland_wexler_water(t_C + hyland_wexler_offset_K<Real>));
}

// ===========================================================================
// Virial coefficients (cm³/mol), as negatives of the second virial
// coefficients B, at Tk = T + 273.16.

template <class Real>
struct Virial {
    Real beta_a;   // −Baa, air–air
    Real beta_aw;  // −Baw, air–water
    Real beta_w;   // −Bww, water–water
    Real gamma;    // third virial term of water vapour, cm⁶/mol²
};

template <class Real>
Virial<Real> virial_coefficients(Real t_C) {
    const Real Tk = t_C + goff_gratch_offset_K<Real>;
    const Real tau = Real(1) / Tk;
    const Real tau2 = tau * tau;
    const Real tau3 = tau2 * tau;
    Virial<Real> v;
    v.beta_a = Real(13116) * tau + Real(1.2e8) * tau3 - Real(40.7);
    v.beta_aw = Real(0.00669) * Tk * (Real(1) - std::exp(Real(-4416.5) * tau)) + Real(17546) * tau +
                Real(95300) * tau2 + Real(8.515e7) * tau3 - Real(29.53);
    v.beta_w = Real(55306) * tau * std::pow(Real(10), Real(72000) * tau2) - Real(33.97);
    v.gamma = Real(0.0348) * (v.beta_w * v.beta_w * v.beta_w) * tau2;
    return v;
}

// The enthalpy forms of the virial terms, each the negative of B − Tk·dB/dTk.
template <class Real>
struct VirialEnthalpy {
    Real beta_a;   // βa*
    Real beta_aw;  // βaw*
    Real beta_w;   // βw*
    Real gamma;    // γ*
};

template <class Real>
VirialEnthalpy<Real> virial_enthalpy_terms(Real t_C) {
    const Real Tk = t_C + goff_gratch_offset_K<Real>;
    const Real tau = Real(1) / Tk;
    const Real tau2 = tau * tau;
    const Real tau3 = tau2 * tau;
    const Real K = Real(331572.26);  // 144000 · ln 10
    const Real p10 = std::pow(Real(10), Real(72000) * tau2);
    const Real beta_w = Real(55306) * tau * p10 - Real(33.97);
    const Real beta_w_prime = Real(-55306) * p10 * (K * tau2 + Real(1)) * tau2;  // dβw/dTk
    VirialEnthalpy<Real> v;
    v.beta_a = Real(26232) * tau + Real(4.8e8) * tau3 - Real(40.7);
    v.beta_aw = Real(29.546385) * std::exp(Real(-4416.5) * tau) + Real(35092) * tau + Real(285900) * tau2 +
                Real(3.406e8) * tau3 - Real(29.53);
    v.beta_w = Real(55306) * p10 * (Real(2) * tau + K * tau3) - Real(33.97);
    v.gamma = Real(3) * Real(0.0348) * (beta_w * beta_w * beta_w) * tau2 -
              Real(0.1044) * (beta_w * beta_w) * beta_w_prime * tau;
    return v;
}

// Molar volume of the condensed phase (ice below 0 °C, else liquid), cm³/mol.
template <class Real>
Real condensed_molar_volume(Real t_C) {
    if (t_C < Real(0)) return (Real(1.0908) + Real(0.0001675) * t_C) * Mw<Real>;
    if (t_C < Real(10)) return Mw<Real>;
    if (t_C < Real(30)) return (Real(1) + Real(0.0002) * (t_C - Real(10))) * Mw<Real>;
    return (Real(1) + Real(0.0004) * (t_C - Real(20))) * Mw<Real>;
}

// Solubility of air in the condensed phase (Henry's law term), per mbar; none
// in ice.
template <class Real>
Real air_solubility(Real t_C) {
    if (t_C < Real(0)) return Real(0);
    return Real(760) /
           ((Real(327) + Real(9.773) * t_C - Real(0.039) * (t_C * t_C)) * Real(1e5) * atm_mbar<Real>);
}

// Enhancement factor f of saturated moist air at P, T with the saturation
// pressure es (the factor by which the vapour mole fraction exceeds es/P).
template <class Real>
Real enhancement_factor(Real p_mbar, Real t_C, Real es_mbar) {
    const Virial<Real> b = virial_coefficients(t_C);
    const Real vc = condensed_molar_volume(t_C);
    const Real k = air_solubility(t_C);
    const Real RT = (t_C + goff_gratch_offset_K<Real>)*Rv<Real>;
    const Real A = ((vc + b.beta_a + Real(2) * b.beta_aw) / RT - k) * es_mbar;
    const Real B =
        (b.gamma * es_mbar / atm_mbar<Real> + b.beta_a + b.beta_w - Real(2) * b.beta_aw) * es_mbar / RT;
    const Real x = es_mbar / p_mbar;
    const Real ln_f = (Real(1) / x - Real(1)) * A + (Real(1) - x) * B;
    return std::exp(ln_f);
}

// `saturation_humidity_ratio`: humidity ratio Ws of saturated air at P, T,
// kg/kg dry air (Goff-Gratch over ice below 0 °C, with the enhancement
// factor).  Outcome::above_boiling when f·es ≥ P: there is no saturated air at
// or above the boiling point.
template <class Real>
Result<Real> saturation_humidity_ratio(Real p_mbar, Real t_C) {
    const Real es = goff_gratch_pressure(t_C, gg_ice_below_saturation_C<Real>);
    const Real f = enhancement_factor(p_mbar, t_C, es);
    const Real xs = f * (es / p_mbar);  // saturation mole fraction of vapour
    const Real ws = eps_w<Real> * xs / (Real(1) - xs);
    if (!std::isfinite(xs)) return {ws, Outcome::not_finite};
    if (xs >= Real(1)) return {ws, Outcome::above_boiling};
    return {ws, Outcome::ok};
}

// ===========================================================================
// Enthalpies and volume.

// Characteristic vibration temperatures θ, K: air (O2, N2, CO2 bending counted
// twice, CO2, CO2), then water vapour (three modes).
template <class Real>
inline constexpr std::array<Real, 8> vibration_theta_K = {Real(2235.4),  Real(3352.69), Real(960),
                                                          Real(1944),    Real(3379),    Real(2291.16),
                                                          Real(5176.37), Real(5445.59)};

// Planck-Einstein terms of one vibration mode at Tk: E = e^(−θ/Tk) and
// U = θ·E/(1 − E), K.
template <class Real>
struct VibrationMode {
    Real E;
    Real U;
};

template <class Real>
VibrationMode<Real> vibration_mode(Real theta_K, Real Tk) {
    const Real E = std::exp(-theta_K / Tk);
    return {E, theta_K * E / (Real(1) - E)};
}

// Ideal-gas molar enthalpy of dry air, cal/mol, at Tk (kelvin).
template <class Real>
Real air_ideal_gas_enthalpy(Real Tk) {
    const auto& th = vibration_theta_K<Real>;
    const VibrationMode<Real> m1 = vibration_mode(th[0], Tk), m2 = vibration_mode(th[1], Tk),
                              m3 = vibration_mode(th[2], Tk), m4 = vibration_mode(th[3], Tk),
                              m5 = vibration_mode(th[4], Tk);
    return Rc<Real> *
           (Real(0.2095) * m1.U + Real(0.7809) * m2.U + Real(0.0003) * (Real(2) * m3.U + m4.U + m5.U) -
            Real(0.00232545) * m1.U / (Real(1) - m1.E) - Real(0.0070351283) * m2.U / (Real(1) - m2.E) +
            Real(3.4907) * Tk + Real(2.2711107e-6) * (Tk * Tk) - Real(0.140562) / Tk - Real(0.9728957));
}

// Ideal-gas molar enthalpy of water vapour, cal/mol, at Tk (kelvin).
template <class Real>
Real vapour_ideal_gas_enthalpy(Real Tk) {
    const auto& th = vibration_theta_K<Real>;
    const VibrationMode<Real> m6 = vibration_mode(th[5], Tk), m7 = vibration_mode(th[6], Tk),
                              m8 = vibration_mode(th[7], Tk);
    return Rc<Real> * (Real(4) * Tk + Real(2.32e-5) * (Tk * Tk) + m6.U + m7.U + m8.U - Real(90.68411) * m6.E +
                       Real(277.0911) * m7.E + Real(217.8236) * m8.E - Real(5.011));
}

// `dry_air_enthalpy`: enthalpy ha of dry air at P, T, kJ/kg dry air (zero at
// 0 °C).  At and below 20 °C it lies 0.0005 cal/g lower, a step of the
// tabulation it reproduces.
template <class Real>
Real dry_air_enthalpy(Real p_mbar, Real t_C) {
    const Real Tk = t_C + goff_gratch_offset_K<Real>;
    const Real p_atm = p_mbar / atm_mbar<Real>;
    Real ha_cal_g =
        (air_ideal_gas_enthalpy(Tk) - p_atm * virial_enthalpy_terms(t_C).beta_a * Kc<Real>) / Ma<Real> -
        Real(65.26);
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
    const VirialEnthalpy<Real> b = virial_enthalpy_terms(t_C);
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

// `saturated_air_enthalpy`: enthalpy hs of air saturated at P, T, kJ/kg dry
// air, with the mixing (virial) terms of the mixture.  Outcome as
// saturation_humidity_ratio.
template <class Real>
Result<Real> saturated_air_enthalpy(Real p_mbar, Real t_C) {
    const Result<Real> Ws = saturation_humidity_ratio(p_mbar, t_C);
    const Real Tk = t_C + goff_gratch_offset_K<Real>;
    const Real r = Ws.value * Ma<Real> / Mw<Real>;
    const Real xa = Real(1) / (Real(1) + r);  // mole fraction of dry air
    const Real xw = Real(1) - xa;             // mole fraction of vapour
    const Real p_atm = p_mbar / atm_mbar<Real>;
    const VirialEnthalpy<Real> b = virial_enthalpy_terms(t_C);
    const Real H_cal_mol =
        xa * air_ideal_gas_enthalpy(Tk) + xw * vapour_ideal_gas_enthalpy(Tk) -
        Kc<Real> * p_atm * ((xa * xa) * b.beta_a + Real(2) * xa * xw * b.beta_aw + (xw * xw) * b.beta_w) -
        Real(0.5) * Kc<Real> * (p_atm * p_atm) * (xw * xw * xw) * b.gamma;
    const Real hs = (H_cal_mol / (Ma<Real> * xa) + Real(477.277) * Ws.value - Real(65.26)) * J<Real>;
    if (!Ws.ok()) return {hs, Ws.outcome};
    if (!std::isfinite(hs)) return {hs, Outcome::not_finite};
    return {hs, Outcome::ok};
}

// `humidity_ratio_from_wet_bulb`: humidity ratio w of air at Tdry whose
// thermodynamic wet bulb is Twet, kg/kg dry air, from the energy balance of
// adiabatic saturation.  A wet bulb above what the dry bulb allows gives a
// negative w with Outcome::ok; the caller decides.
template <class Real>
Result<Real> humidity_ratio_from_wet_bulb(Real p_mbar, Real tdry_C, Real twet_C) {
    const Result<Real> hs = saturated_air_enthalpy(p_mbar, twet_C);
    const Result<Real> Ws = saturation_humidity_ratio(p_mbar, twet_C);
    const Real hf = liquid_enthalpy(twet_C);
    const Real w =
        (hs.value - dry_air_enthalpy(p_mbar, tdry_C) - Ws.value * hf) / (vapour_enthalpy(tdry_C) - hf);
    if (!Ws.ok()) return {w, Ws.outcome};
    if (!std::isfinite(w)) return {w, Outcome::not_finite};
    return {w, Outcome::ok};
}

// `moist_air_volume`: specific volume of moist air of humidity ratio w at P, T,
// cm³ per g of dry air (= litres per kg dry air), with the virial corrections.
template <class Real>
Real moist_air_volume(Real p_mbar, Real t_C, Real w_kg_kg) {
    const Real p_atm = p_mbar / atm_mbar<Real>;
    const Real xa = Real(1) / (Real(1) + w_kg_kg * Ma<Real> / Mw<Real>);
    const Real xw = Real(1) - xa;
    const Real Tk = t_C + goff_gratch_offset_K<Real>;
    const Virial<Real> b = virial_coefficients(t_C);
    const Real V_cm3_mol = Rq<Real> * Tk / p_atm - (xa * xa) * b.beta_a - Real(2) * xa * xw * b.beta_aw -
                           (xw * xw) * b.beta_w - p_atm * (xw * xw * xw) * b.gamma;
    return V_cm3_mol / (Ma<Real> * xa);
}

// ===========================================================================
// Solvers.

// Start value T1 (°C) from a humidity ratio: an approximate dew point.
template <class Real>
Real start_from_humidity_ratio(Real w_kg_kg) {
    const Real ln_w = std::log(w_kg_kg);
    if (w_kg_kg < Real(2.43e-5)) return Real(6.6611) * ln_w + Real(20.7744);
    if (w_kg_kg < Real(0.014754)) return Real(88.9) - std::sqrt(Real(-4821.4) - Real(2270) * ln_w);
    if (w_kg_kg < Real(0.0868)) return Real(16.93) * ln_w + Real(91.37);
    return std::sqrt(Real(3930) * ln_w + Real(20560)) - Real(54.66);
}

// Start value T1 (°C) from an enthalpy in kJ/kg: an approximate saturation
// temperature.
template <class Real>
Real start_from_enthalpy(Real h_kJ_kg) {
    if (h_kJ_kg < Real(-4.43)) return Real(4.118) * h_kJ_kg;
    const Real L = std::log(h_kJ_kg + Real(22.641));
    if (h_kJ_kg < Real(13.744)) return Real(57.793) * L - Real(187.72);
    return Real(-4.7226) * ((L - Real(14.787)) * L + Real(35.684));
}

// Start value T1 (°C) from a liquid enthalpy in kJ/kg.
template <class Real>
Real start_from_liquid_enthalpy(Real hf_kJ_kg) {
    if (hf_kJ_kg > Real(88.64)) return Real(21.1);
    if (hf_kJ_kg > Real(0.1188)) return Real(0.005556);
    return Real(-20);
}

// Search step D (K) of the solvers that start from a humidity ratio.
template <class Real>
Real step_from_humidity_ratio(Real w_kg_kg) {
    return w_kg_kg <= Real(2.43e-5) ? Real(2) : Real(0.5);
}

// Bound on the steps of the search for a sign change: far more than any state
// within the range of the start rules needs (a few tens), few enough that a
// residual without a root in reach ends the search instead of running on.
inline constexpr int max_search_steps = 500;
// The bisection evaluates at most this many midpoints before it interpolates.
inline constexpr int max_midpoints = 15;

// The bracketing solver shared by the six inverse routines: from T1 a search in
// fixed steps D towards the root (upwards when R(T1) > 0) until the residual
// changes sign or vanishes; then bisection until |R(Tm)| ≤ 1e-8 or 15
// midpoints, and then one linear interpolation between the bracket ends.
// `residual` maps a temperature in °C to a Result<Real>; a residual that is
// not ok or not finite ends the solver with that outcome, except at the start,
// which moves down from the boiling point (below).
template <class Real, class Residual>
BracketResult<Real> bracket_and_bisect(const Residual& residual, Real start_C, Real step_K) {
    const Real tolerance = Real(1e-8);  // on the residual, in its own unit
    BracketResult<Real> out{start_C, Outcome::ok, start_C, 0, 0, false};

    // Evaluates R(T); false (with the outcome set) when it has no usable value.
    auto evaluate = [&](Real T, Real& R) {
        const Result<Real> r = residual(T);
        R = r.value;
        if (!r.ok() || !std::isfinite(r.value)) {
            out.outcome = r.ok() ? Outcome::not_finite : r.outcome;
            out.value = T;
            return false;
        }
        return true;
    };

    // The start rules are fitted at one atmosphere: for very humid air, or at
    // a lower pressure, the start can lie at or above the boiling point at P,
    // where saturated air has no humidity ratio and the residual no value.
    // Every root lies below the boiling point, so the start moves down in
    // steps D to the first temperature whose residual has a value.
    Real T1 = start_C, R1;
    while (!evaluate(T1, R1)) {
        if (out.outcome != Outcome::above_boiling || out.search_steps >= max_search_steps) return out;
        out.outcome = Outcome::ok;
        T1 -= step_K;
        ++out.search_steps;
    }
    const Real S = R1 > Real(0) ? Real(1) : Real(-1);

    Real T2 = T1 + S * step_K, R2;
    ++out.search_steps;
    if (!evaluate(T2, R2)) return out;
    while (R1 * R2 > Real(0)) {
        if (out.search_steps >= max_search_steps) {
            out.outcome = Outcome::no_sign_change;
            out.value = T2;
            return out;
        }
        T1 = T2;
        R1 = R2;
        T2 = T1 + S * step_K;
        ++out.search_steps;
        if (!evaluate(T2, R2)) return out;
    }

    for (;;) {
        const Real Tm = (T1 + T2) / Real(2);
        Real Rm;
        ++out.midpoints;
        if (!evaluate(Tm, Rm)) return out;
        out.value = Tm;
        if (std::abs(Rm) <= tolerance) return out;
        if (out.midpoints >= max_midpoints) {
            out.value = T1 - (T2 - T1) * R1 / (R2 - R1);
            out.interpolated = true;
            return out;
        }
        if (Rm * R1 > Real(0)) {
            T1 = Tm;
            R1 = Rm;
        } else {
            T2 = Tm;
            R2 = Rm;
        }
    }
}

// A residual from a plain value.
template <class Real>
constexpr Result<Real> ok_residual(Real value) {
    return {value, Outcome::ok};
}

// `wet_bulb_temperature`: thermodynamic wet-bulb temperature (°C) of air at P,
// Tdry with humidity ratio w: the temperature at which adiabatic saturation
// closes the energy balance.  A w of exactly 0 is replaced by 1e-8 in the
// caller's variable first.
template <class Real>
BracketResult<Real> wet_bulb_temperature(Real p_mbar, Real tdry_C, Real& w_kg_kg) {
    if (w_kg_kg == Real(0)) w_kg_kg = Real(1e-8);
    const Real w = w_kg_kg;
    const auto residual = [&](Real T) -> Result<Real> {
        const Real h_air = dry_air_enthalpy(p_mbar, tdry_C) + w * vapour_enthalpy(tdry_C);
        const Result<Real> Ws = saturation_humidity_ratio(p_mbar, T);
        const Result<Real> hs = saturated_air_enthalpy(p_mbar, T);
        const Real R = h_air - (w - Ws.value) * liquid_enthalpy(T) - hs.value;
        return {R, Ws.ok() ? hs.outcome : Ws.outcome};
    };
    return bracket_and_bisect(residual, start_from_humidity_ratio(w), step_from_humidity_ratio(w));
}

// `dew_point_temperature`: dew point (°C) of air with humidity ratio w at P: the
// temperature whose saturation humidity ratio is w.  A w of exactly 0 is
// replaced by 1e-8 in the caller's variable first.
template <class Real>
BracketResult<Real> dew_point_temperature(Real& w_kg_kg, Real p_mbar) {
    if (w_kg_kg == Real(0)) w_kg_kg = Real(1e-8);
    const Real w = w_kg_kg;
    const auto residual = [&](Real T) -> Result<Real> {
        const Result<Real> Ws = saturation_humidity_ratio(p_mbar, T);
        return {w - Ws.value, Ws.outcome};
    };
    return bracket_and_bisect(residual, start_from_humidity_ratio(w), step_from_humidity_ratio(w));
}

// `dry_bulb_from_enthalpy`: dry-bulb temperature (°C) of air with humidity
// ratio w at P whose enthalpy ha + w·hg is h (kJ/kg dry air).
template <class Real>
BracketResult<Real> dry_bulb_from_enthalpy(Real h_kJ_kg, Real p_mbar, Real w_kg_kg) {
    const auto residual = [&](Real T) {
        return ok_residual(h_kJ_kg - (dry_air_enthalpy(p_mbar, T) + w_kg_kg * vapour_enthalpy(T)));
    };
    return bracket_and_bisect(residual, start_from_enthalpy(h_kJ_kg), Real(2));
}

// `saturation_temperature_from_mixture_enthalpy`: temperature (°C) of saturated
// air at P whose enthalpy per kg of mixture (dry air plus vapour) is h, kJ/kg.
template <class Real>
BracketResult<Real> saturation_temperature_from_mixture_enthalpy(Real h_kJ_kg, Real p_mbar) {
    const auto residual = [&](Real T) -> Result<Real> {
        const Result<Real> hs = saturated_air_enthalpy(p_mbar, T);
        const Result<Real> Ws = saturation_humidity_ratio(p_mbar, T);
        return {h_kJ_kg - hs.value / (Real(1) + Ws.value), hs.ok() ? Ws.outcome : hs.outcome};
    };
    return bracket_and_bisect(residual, start_from_enthalpy(h_kJ_kg), Real(2));
}

// `saturation_temperature_from_enthalpy`: temperature (°C) of saturated air at
// P whose enthalpy per kg of dry air is h, kJ/kg.
template <class Real>
BracketResult<Real> saturation_temperature_from_enthalpy(Real h_kJ_kg, Real p_mbar) {
    const auto residual = [&](Real T) -> Result<Real> {
        const Result<Real> hs = saturated_air_enthalpy(p_mbar, T);
        return {h_kJ_kg - hs.value, hs.outcome};
    };
    return bracket_and_bisect(residual, start_from_enthalpy(h_kJ_kg), Real(2));
}

// `liquid_temperature_from_enthalpy`: temperature (°C) of water (or ice) whose
// enthalpy is hf, kJ/kg.
template <class Real>
BracketResult<Real> liquid_temperature_from_enthalpy(Real hf_kJ_kg) {
    const auto residual = [&](Real T) { return ok_residual(hf_kJ_kg - liquid_enthalpy(T)); };
    return bracket_and_bisect(residual, start_from_liquid_enthalpy(hf_kJ_kg), Real(2));
}

// Bound on the Newton steps before the iteration gives up: it stops after the
// 501st step without convergence.
inline constexpr int max_newton_steps = 500;

// `saturation_temperature_hw`: temperature (°C) at which the Hyland-Wexler
// saturation pressure is p (mbar), by Newton's method on ln ps from the start
// t_start_C.  The formula (ice at and below 0 °C, else water) is chosen once
// from the start.  Without convergence the message goes to `sink` (an empty
// record, the message, an empty record) and the last iterate is returned with
// Outcome::not_converged; an iterate that is no longer finite (p ≤ 0, an
// overflow) ends the iteration the same way with Outcome::not_finite.
template <class Real>
NewtonResult<Real> saturation_temperature_hw(Real p_mbar, Real t_start_C, const MessageSink& sink) {
    using C = HylandWexler<Real>;
    Real Tk = t_start_C + hyland_wexler_offset_K<Real>;
    const bool ice = Tk <= hyland_wexler_offset_K<Real>;
    const Real tolerance_K = ice ? Real(1e-5) : Real(1e-4);
    const Real ln_p = std::log(p_mbar);
    NewtonResult<Real> out{t_start_C, Outcome::ok, 0, ice};

    for (;;) {
        Real F, dF;  // F = ln ps(Tk) − ln p and its derivative, 1/K
        if (ice) {
            F = ln_hyland_wexler_ice(Tk) - ln_p;
            dF = -C::C1 / (Tk * Tk) + C::C3 + Real(2) * C::C4 * Tk + Real(3) * C::C5 * (Tk * Tk) +
                 Real(4) * C::C6 * (Tk * Tk * Tk) + C::C7 / Tk;
        } else {
            F = ln_hyland_wexler_water(Tk) - ln_p;
            dF = -C::C8 / (Tk * Tk) + C::C10 + Real(2) * C::C11 * Tk + Real(3) * C::C12 * (Tk * Tk) +
                 C::C13 / Tk;
        }
        const Real dT = -F / dF;
        Tk = Tk + dT;
        ++out.steps;
        if (std::abs(dT) < tolerance_K) break;
        const bool lost = !std::isfinite(Tk);
        if (lost || out.steps > max_newton_steps) {
            out.outcome = lost ? Outcome::not_finite : Outcome::not_converged;
            if (sink) {
                sink(" ");
                sink(newton_message);
                sink(" ");
            }
            break;
        }
    }
    out.value = Tk - hyland_wexler_offset_K<Real>;
    return out;
}

}  // namespace moistair_reference
