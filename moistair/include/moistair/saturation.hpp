// Saturation of moist air: the Goff-Gratch and Hyland-Wexler saturation
// vapour pressures, the enhancement factor and the humidity ratio of
// saturated air.
#pragma once

#include <cmath>

#include "moistair/constants.hpp"
#include "moistair/detail/work_counts.hpp"
#include "moistair/results.hpp"
#include "moistair/virial.hpp"

namespace moistair {

// Goff-Gratch pressure over liquid water, mbar.
template <class Real>
Real goff_gratch_over_water(Real t_C) {
    const Real Tk = t_C + goff_gratch_offset_K<Real>;
    const Real r = Real(373.16) / Tk;  // steam point / T
    const Real log10_ratio =
        Real(-7.90298) * (r - Real(1)) + Real(5.02808) * math::log10(r) -
        Real(1.3816e-7) * (math::pow(Real(10), Real(11.344) * (Real(1) - Real(1) / r)) - Real(1)) +
        Real(0.0081328) * (math::pow(Real(10), Real(-3.49149) * (r - Real(1))) - Real(1));
    return math::pow(Real(10), log10_ratio) * atm_mbar<Real>;
}

// Goff-Gratch pressure over ice, mbar.
template <class Real>
Real goff_gratch_over_ice(Real t_C) {
    const Real Tk = t_C + goff_gratch_offset_K<Real>;
    const Real r = Real(273.16) / Tk;  // triple point / T
    const Real log10_ratio = Real(-9.09718) * (r - Real(1)) - Real(3.56654) * math::log10(r) +
                             Real(0.876793) * (Real(1) - Real(1) / r);
    return math::pow(Real(10), log10_ratio) * (Real(0.0060273) * atm_mbar<Real>);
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
struct hyland_wexler {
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
    using hw = hyland_wexler<Real>;
    const Real Tk2 = Tk * Tk, Tk3 = Tk2 * Tk, Tk4 = Tk3 * Tk;
    return hw::C1 / Tk + hw::C2 + hw::C3 * Tk + hw::C4 * Tk2 + hw::C5 * Tk3 + hw::C6 * Tk4 + hw::C7 * math::log(Tk) -
           ln_100<Real>;
}

// ln of the Hyland-Wexler pressure in mbar over water, at Tk in kelvin.
template <class Real>
Real ln_hyland_wexler_water(Real Tk) {
    using hw = hyland_wexler<Real>;
    const Real Tk2 = Tk * Tk, Tk3 = Tk2 * Tk;
    return hw::C8 / Tk + hw::C9 + hw::C10 * Tk + hw::C11 * Tk2 + hw::C12 * Tk3 + hw::C13 * math::log(Tk) -
           ln_100<Real>;
}

// `saturation_pressure_hw`: Hyland-Wexler saturation pressure ps, mbar; over ice
// at and below 0 °C.
template <class Real>
Real saturation_pressure_hw(Real t_C) {
    const Real Tk = t_C + hyland_wexler_offset_K<Real>;
    return math::exp(Tk <= hyland_wexler_offset_K<Real> ? ln_hyland_wexler_ice(Tk)
                                                        : ln_hyland_wexler_water(Tk));
}

// `water_saturation_pressure_hw`: Hyland-Wexler pressure over liquid water at
// every temperature (supercooled water below 0 °C), mbar.
template <class Real>
Real water_saturation_pressure_hw(Real t_C) {
    return math::exp(ln_hyland_wexler_water(t_C + hyland_wexler_offset_K<Real>));
}

// ---------------------------------------------------------------------------
// The enhancement factor and the humidity ratio of saturated air.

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
// pressure es (the factor by which the vapour mole fraction exceeds es/P),
// from the virial coefficients b at T.
template <class Real>
Real enhancement_factor(Real p_mbar, Real t_C, Real es_mbar, const virial_coefficient_set<Real>& b) {
    const Real vc = condensed_molar_volume(t_C);
    const Real k = air_solubility(t_C);
    const Real RT = (t_C + goff_gratch_offset_K<Real>) * Rv<Real>;
    const Real A = ((vc + b.beta_a + Real(2) * b.beta_aw) / RT - k) * es_mbar;
    const Real B = (b.gamma * es_mbar / atm_mbar<Real> + b.beta_a + b.beta_w - Real(2) * b.beta_aw) *
                   es_mbar / RT;
    const Real x = es_mbar / p_mbar;
    const Real ln_f = (Real(1) / x - Real(1)) * A + (Real(1) - x) * B;
    return math::exp(ln_f);
}

template <class Real>
Real enhancement_factor(Real p_mbar, Real t_C, Real es_mbar) {
    return enhancement_factor(p_mbar, t_C, es_mbar, virial_coefficients(t_C));
}

// Ws from the virial coefficients b at T.
template <class Real>
property_result<Real> saturation_humidity_ratio(Real p_mbar, Real t_C, const virial_coefficient_set<Real>& b) {
    const Real es = goff_gratch_pressure(t_C, gg_ice_below_saturation_C<Real>);
    const Real f = enhancement_factor(p_mbar, t_C, es, b);
    const Real xs = f * (es / p_mbar);  // saturation mole fraction of vapour
    const Real ws = eps_w<Real> * xs / (Real(1) - xs);
    if (!std::isfinite(xs)) return {ws, property_outcome::not_finite};
    if (xs >= Real(1)) return {ws, property_outcome::above_boiling};
    return {ws, property_outcome::ok};
}

// `saturation_humidity_ratio`: humidity ratio Ws of saturated air at P, T,
// kg/kg dry air (Goff-Gratch over ice below 0 °C, with the enhancement
// factor).  property_outcome::above_boiling when f·es ≥ P: there is no saturated air at
// or above the boiling point.
template <class Real>
property_result<Real> saturation_humidity_ratio(Real p_mbar, Real t_C) {
    return saturation_humidity_ratio(p_mbar, t_C, virial_coefficients(t_C));
}

}  // namespace moistair
