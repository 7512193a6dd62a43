// Virial coefficients of moist air (cm³/mol), as negatives of the second
// virial coefficients B, at Tk = T + 273.16, and their enthalpy forms.  The
// coefficients and the enthalpy forms share their powers of τ = 1/Tk and two
// exponentials, which a property that needs both forms evaluates once.
#pragma once

#include "moistair/constants.hpp"
#include "moistair/detail/work_counts.hpp"

namespace moistair {

// Tk and the powers of its reciprocal τ.
template <class Real>
struct tau_powers {
    Real Tk;  // K
    Real tau, tau2, tau3;
};

template <class Real>
tau_powers<Real> reciprocal_powers(Real t_C) {
    tau_powers<Real> r;
    r.Tk = t_C + goff_gratch_offset_K<Real>;
    r.tau = Real(1) / r.Tk;
    r.tau2 = r.tau * r.tau;
    r.tau3 = r.tau2 * r.tau;
    return r;
}

// Everything of the temperature that the virial terms need.
template <class Real>
struct virial_temperature_terms {
    tau_powers<Real> r;
    Real exp_aw;  // e^(−4416.5 τ), of the air–water terms
    Real p10;     // 10^(72000 τ²), of the water–water terms
};

template <class Real>
virial_temperature_terms<Real> virial_temperature(Real t_C) {
    virial_temperature_terms<Real> v;
    v.r = reciprocal_powers(t_C);
    v.exp_aw = math::exp(Real(-4416.5) * v.r.tau);
    v.p10 = math::pow(Real(10), Real(72000) * v.r.tau2);
    return v;
}

template <class Real>
struct virial_coefficient_set {
    Real beta_a;   // −Baa, air–air
    Real beta_aw;  // −Baw, air–water
    Real beta_w;   // −Bww, water–water
    Real gamma;    // third virial term of water vapour, cm⁶/mol²
};

// βw = 55306 τ·10^(72000 τ²) − 33.97, which γ and γ* are built on.
template <class Real>
Real water_virial(const virial_temperature_terms<Real>& v) {
    return Real(55306) * v.r.tau * v.p10 - Real(33.97);
}

template <class Real>
virial_coefficient_set<Real> virial_coefficients(const virial_temperature_terms<Real>& v) {
    const Real Tk = v.r.Tk, tau = v.r.tau, tau2 = v.r.tau2, tau3 = v.r.tau3;
    virial_coefficient_set<Real> b;
    b.beta_a = Real(13116) * tau + Real(1.2e8) * tau3 - Real(40.7);
    b.beta_aw = Real(0.00669) * Tk * (Real(1) - v.exp_aw) + Real(17546) * tau + Real(95300) * tau2 +
                Real(8.515e7) * tau3 - Real(29.53);
    b.beta_w = water_virial(v);
    b.gamma = Real(0.0348) * (b.beta_w * b.beta_w * b.beta_w) * tau2;
    return b;
}

template <class Real>
virial_coefficient_set<Real> virial_coefficients(Real t_C) {
    return virial_coefficients(virial_temperature(t_C));
}

// The enthalpy forms of the virial terms, each the negative of B − Tk·dB/dTk.
template <class Real>
struct virial_enthalpy_set {
    Real beta_a;   // βa*
    Real beta_aw;  // βaw*
    Real beta_w;   // βw*
    Real gamma;    // γ*
};

// βa*, the only enthalpy form of dry air: a polynomial in τ.
template <class Real>
Real air_virial_enthalpy(const tau_powers<Real>& r) {
    return Real(26232) * r.tau + Real(4.8e8) * r.tau3 - Real(40.7);
}

template <class Real>
virial_enthalpy_set<Real> virial_enthalpy_terms(const virial_temperature_terms<Real>& v) {
    const Real tau = v.r.tau, tau2 = v.r.tau2, tau3 = v.r.tau3;
    const Real K = Real(331572.26);  // 144000 · ln 10
    const Real beta_w = water_virial(v);
    const Real beta_w_prime = Real(-55306) * v.p10 * (K * tau2 + Real(1)) * tau2;  // dβw/dTk
    virial_enthalpy_set<Real> b;
    b.beta_a = air_virial_enthalpy(v.r);
    b.beta_aw = Real(29.546385) * v.exp_aw + Real(35092) * tau + Real(285900) * tau2 + Real(3.406e8) * tau3 -
                Real(29.53);
    b.beta_w = Real(55306) * v.p10 * (Real(2) * tau + K * tau3) - Real(33.97);
    b.gamma = Real(3) * Real(0.0348) * (beta_w * beta_w * beta_w) * tau2 -
              Real(0.1044) * (beta_w * beta_w) * beta_w_prime * tau;
    return b;
}

template <class Real>
virial_enthalpy_set<Real> virial_enthalpy_terms(Real t_C) {
    return virial_enthalpy_terms(virial_temperature(t_C));
}

}  // namespace moistair
