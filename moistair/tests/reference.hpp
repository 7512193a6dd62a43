// Plain versions of the moist-air routines that the optimisation rewrote: the
// yardstick of the bit-for-bit test (bit_identity_test.cpp).  Plain means as
// the formulas are written: each property forms its own powers of 1/Tk and
// its own exponentials, each residual calls every property afresh, and the
// bracketing solver evaluates the residual at every trial temperature.
//
// What the optimisation left as it was is taken from the library: the
// constants, the saturation pressures, the enhancement factor and the body of
// the saturation humidity ratio, the ideal-gas, vapour and liquid enthalpies,
// the start rules and step of the solvers, the Newton iteration.  So the test
// compares only the code that differs, and a change to the rest is held to
// the published values of properties_test.cpp and solvers_test.cpp.
#pragma once

#include <cmath>

#include "moistair/moist_air.hpp"

namespace moistair_reference {

namespace lib = moistair;
using lib::bracket_result;
using lib::property_outcome;
using lib::property_result;

// ln 100 of the Hyland-Wexler formulas, as they wrote it before it was held
// as the constant ln_100.
template <class Real>
Real ln_100() {
    return std::log(Real(100));
}

// ===========================================================================
// The virial terms, each set on its own (the library forms τ = 1/Tk, its
// powers, e^(−4416.5 τ) and 10^(72000 τ²) once for both sets).

template <class Real>
lib::virial_coefficient_set<Real> virial_coefficients(Real t_C) {
    const Real Tk = t_C + lib::goff_gratch_offset_K<Real>;
    const Real tau = Real(1) / Tk;
    const Real tau2 = tau * tau;
    const Real tau3 = tau2 * tau;
    lib::virial_coefficient_set<Real> v;
    v.beta_a = Real(13116) * tau + Real(1.2e8) * tau3 - Real(40.7);
    v.beta_aw = Real(0.00669) * Tk * (Real(1) - std::exp(Real(-4416.5) * tau)) + Real(17546) * tau +
                Real(95300) * tau2 + Real(8.515e7) * tau3 - Real(29.53);
    v.beta_w = Real(55306) * tau * std::pow(Real(10), Real(72000) * tau2) - Real(33.97);
    v.gamma = Real(0.0348) * (v.beta_w * v.beta_w * v.beta_w) * tau2;
    return v;
}

template <class Real>
lib::virial_enthalpy_set<Real> virial_enthalpy_terms(Real t_C) {
    const Real Tk = t_C + lib::goff_gratch_offset_K<Real>;
    const Real tau = Real(1) / Tk;
    const Real tau2 = tau * tau;
    const Real tau3 = tau2 * tau;
    const Real K = Real(331572.26);  // 144000 · ln 10
    const Real p10 = std::pow(Real(10), Real(72000) * tau2);
    const Real beta_w = Real(55306) * tau * p10 - Real(33.97);
    const Real beta_w_prime = Real(-55306) * p10 * (K * tau2 + Real(1)) * tau2;  // dβw/dTk
    lib::virial_enthalpy_set<Real> v;
    v.beta_a = Real(26232) * tau + Real(4.8e8) * tau3 - Real(40.7);
    v.beta_aw = Real(29.546385) * std::exp(Real(-4416.5) * tau) + Real(35092) * tau + Real(285900) * tau2 +
                Real(3.406e8) * tau3 - Real(29.53);
    v.beta_w = Real(55306) * p10 * (Real(2) * tau + K * tau3) - Real(33.97);
    v.gamma = Real(3) * Real(0.0348) * (beta_w * beta_w * beta_w) * tau2 -
              Real(0.1044) * (beta_w * beta_w) * beta_w_prime * tau;
    return v;
}

// ===========================================================================
// Properties built on their own virial terms.

// Ws with the virial coefficients of its own evaluation (the library's
// formula of the enhancement factor and the mole fraction).
template <class Real>
property_result<Real> saturation_humidity_ratio(Real p_mbar, Real t_C) {
    return lib::saturation_humidity_ratio(p_mbar, t_C, virial_coefficients(t_C));
}

// ha from the whole set of enthalpy forms (the library evaluates βa* alone).
template <class Real>
Real dry_air_enthalpy(Real p_mbar, Real t_C) {
    const Real Tk = t_C + lib::goff_gratch_offset_K<Real>;
    const Real p_atm = p_mbar / lib::atm_mbar<Real>;
    Real ha_cal_g = (lib::air_ideal_gas_enthalpy(Tk) -
                     p_atm * virial_enthalpy_terms(t_C).beta_a * lib::Kc<Real>) / lib::Ma<Real> -
                    Real(65.26);
    if (!(t_C > Real(20))) ha_cal_g -= Real(0.0005);
    return ha_cal_g * lib::J<Real>;
}

// hs with Ws evaluated afresh (the library's saturated_air forms both from
// one saturation pressure and one set of virial terms).
template <class Real>
property_result<Real> saturated_air_enthalpy(Real p_mbar, Real t_C) {
    using lib::Kc, lib::Ma, lib::Mw, lib::J;
    const property_result<Real> Ws = saturation_humidity_ratio(p_mbar, t_C);
    const Real Tk = t_C + lib::goff_gratch_offset_K<Real>;
    const Real r = Ws.value * Ma<Real> / Mw<Real>;
    const Real xa = Real(1) / (Real(1) + r);  // mole fraction of dry air
    const Real xw = Real(1) - xa;             // mole fraction of vapour
    const Real p_atm = p_mbar / lib::atm_mbar<Real>;
    const lib::virial_enthalpy_set<Real> b = virial_enthalpy_terms(t_C);
    const Real H_cal_mol =
        xa * lib::air_ideal_gas_enthalpy(Tk) + xw * lib::vapour_ideal_gas_enthalpy(Tk) -
        Kc<Real> * p_atm * ((xa * xa) * b.beta_a + Real(2) * xa * xw * b.beta_aw + (xw * xw) * b.beta_w) -
        Real(0.5) * Kc<Real> * (p_atm * p_atm) * (xw * xw * xw) * b.gamma;
    const Real hs = (H_cal_mol / (Ma<Real> * xa) + Real(477.277) * Ws.value - Real(65.26)) * J<Real>;
    if (!Ws.ok()) return {hs, Ws.outcome};
    if (!std::isfinite(hs)) return {hs, property_outcome::not_finite};
    return {hs, property_outcome::ok};
}

// w from the wet bulb with hs and Ws evaluated each on its own.
template <class Real>
property_result<Real> humidity_ratio_from_wet_bulb(Real p_mbar, Real tdry_C, Real twet_C) {
    const property_result<Real> hs = saturated_air_enthalpy(p_mbar, twet_C);
    const property_result<Real> Ws = saturation_humidity_ratio(p_mbar, twet_C);
    const Real hf = lib::liquid_enthalpy(twet_C);
    const Real w =
        (hs.value - dry_air_enthalpy(p_mbar, tdry_C) - Ws.value * hf) / (lib::vapour_enthalpy(tdry_C) - hf);
    if (!Ws.ok()) return {w, Ws.outcome};
    if (!std::isfinite(w)) return {w, property_outcome::not_finite};
    return {w, property_outcome::ok};
}

// ===========================================================================
// Solvers.

// The bracketing solver as the algorithm states it: the residual evaluated at
// every trial temperature (the library asks an evaluator, which in double
// decides most signs of the wet bulb and the dew point without evaluating).
template <class Real, class Residual>
bracket_result<Real> bracket_and_bisect(const Residual& residual, Real start_C, Real step_K) {
    bracket_result<Real> out{start_C, property_outcome::ok, start_C, 0, 0, false};

    // Evaluates R(T); false (with the outcome set) when it has no usable value.
    auto evaluate = [&](Real T, Real& R) {
        const property_result<Real> r = residual(T);
        R = r.value;
        if (!r.ok() || !std::isfinite(r.value)) {
            out.outcome = r.ok() ? property_outcome::not_finite : r.outcome;
            out.value = T;
            return false;
        }
        return true;
    };

    // A start at or above the boiling point moves down in steps D.
    Real T1 = start_C, R1;
    while (!evaluate(T1, R1)) {
        if (out.outcome != property_outcome::above_boiling || out.search_steps >= lib::max_search_steps) return out;
        out.outcome = property_outcome::ok;
        T1 -= step_K;
        ++out.search_steps;
    }
    const Real S = R1 > Real(0) ? Real(1) : Real(-1);

    Real T2 = T1 + S * step_K, R2;
    ++out.search_steps;
    if (!evaluate(T2, R2)) return out;
    while (R1 * R2 > Real(0)) {
        if (out.search_steps >= lib::max_search_steps) {
            out.outcome = property_outcome::no_sign_change;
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
        if (std::abs(Rm) <= lib::bracket_tolerance<Real>) return out;
        if (out.midpoints >= lib::max_midpoints) {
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

// The six inverse routines with their residuals as written: every property
// evaluated afresh at every trial, also the terms that do not depend on it.

template <class Real>
bracket_result<Real> wet_bulb_temperature(Real p_mbar, Real tdry_C, Real& w_kg_kg) {
    if (w_kg_kg == Real(0)) w_kg_kg = Real(1e-8);
    const Real w = w_kg_kg;
    const auto residual = [&](Real T) -> property_result<Real> {
        const Real h_air = dry_air_enthalpy(p_mbar, tdry_C) + w * lib::vapour_enthalpy(tdry_C);
        const property_result<Real> Ws = saturation_humidity_ratio(p_mbar, T);
        const property_result<Real> hs = saturated_air_enthalpy(p_mbar, T);
        const Real R = h_air - (w - Ws.value) * lib::liquid_enthalpy(T) - hs.value;
        return {R, Ws.ok() ? hs.outcome : Ws.outcome};
    };
    return bracket_and_bisect(residual, lib::start_from_humidity_ratio(w), lib::step_from_humidity_ratio(w));
}

template <class Real>
bracket_result<Real> dew_point_temperature(Real& w_kg_kg, Real p_mbar) {
    if (w_kg_kg == Real(0)) w_kg_kg = Real(1e-8);
    const Real w = w_kg_kg;
    const auto residual = [&](Real T) -> property_result<Real> {
        const property_result<Real> Ws = saturation_humidity_ratio(p_mbar, T);
        return {w - Ws.value, Ws.outcome};
    };
    return bracket_and_bisect(residual, lib::start_from_humidity_ratio(w), lib::step_from_humidity_ratio(w));
}

template <class Real>
bracket_result<Real> dry_bulb_from_enthalpy(Real h_kJ_kg, Real p_mbar, Real w_kg_kg) {
    const auto residual = [&](Real T) {
        return lib::ok_residual(h_kJ_kg - (dry_air_enthalpy(p_mbar, T) + w_kg_kg * lib::vapour_enthalpy(T)));
    };
    return bracket_and_bisect(residual, lib::start_from_enthalpy(h_kJ_kg), Real(2));
}

template <class Real>
bracket_result<Real> saturation_temperature_from_mixture_enthalpy(Real h_kJ_kg, Real p_mbar) {
    const auto residual = [&](Real T) -> property_result<Real> {
        const property_result<Real> hs = saturated_air_enthalpy(p_mbar, T);
        const property_result<Real> Ws = saturation_humidity_ratio(p_mbar, T);
        return {h_kJ_kg - hs.value / (Real(1) + Ws.value), hs.ok() ? Ws.outcome : hs.outcome};
    };
    return bracket_and_bisect(residual, lib::start_from_enthalpy(h_kJ_kg), Real(2));
}

template <class Real>
bracket_result<Real> saturation_temperature_from_enthalpy(Real h_kJ_kg, Real p_mbar) {
    const auto residual = [&](Real T) -> property_result<Real> {
        const property_result<Real> hs = saturated_air_enthalpy(p_mbar, T);
        return {h_kJ_kg - hs.value, hs.outcome};
    };
    return bracket_and_bisect(residual, lib::start_from_enthalpy(h_kJ_kg), Real(2));
}

template <class Real>
bracket_result<Real> liquid_temperature_from_enthalpy(Real hf_kJ_kg) {
    const auto residual = [&](Real T) { return lib::ok_residual(hf_kJ_kg - lib::liquid_enthalpy(T)); };
    return bracket_and_bisect(residual, lib::start_from_liquid_enthalpy(hf_kJ_kg), Real(2));
}

}  // namespace moistair_reference
