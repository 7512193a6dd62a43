// Thermodynamic properties of moist air (dry air + water vapour) near one
// atmosphere: saturation vapour pressure (Goff-Gratch, Hyland-Wexler), virial
// coefficients and the enhancement factor, the humidity ratio of saturated air,
// the enthalpies of dry air, vapour, liquid water and saturated air, the
// specific volume, and the solvers that invert them.
//
// One source for both precisions: every routine is a template on the real type
// and every constant is written Real(...), so the float instantiation (the
// cooling-tower program) computes in 32 bits throughout and the double
// instantiation (the psychrometric calculator) in 64 bits.
//
// Units at every interface:
//   pressure          mbar (hPa); 1 atm = 1013.25 mbar
//   temperature       °C; Goff-Gratch, the virial terms and the enthalpies use
//                     Tk = T + 273.16, Hyland-Wexler uses Tk = T + 273.15
//   humidity ratio    kg water vapour per kg dry air
//   enthalpy          kJ/kg (of dry air unless a routine says otherwise)
//   molar volumes     cm³/mol
//
// Routines are pure functions of their arguments.  Those that can meet a state
// without meaning (saturated air at or above the boiling point, a search that
// finds no root, an overflow) return their value together with an Outcome that
// the caller tests; the others return the plain value.  The one exception to
// "inputs unchanged" is the humidity ratio given to wet_bulb_temperature and
// dew_point_temperature: a ratio of exactly 0 is replaced by 1e-8 in the
// caller's variable (taken by reference), as the calculator relies on.
//
// Every power in the formulas (Tk², βw³, xa², p²) is formed first and then
// multiplied by its coefficient, as the formulas are written: in 32 bits the
// order of the products decides the last digit of the results.
//
// The library does no I/O.  The only message it has, the non-convergence
// notice of the Newton iteration, goes through a MessageSink the caller
// passes (the programs connect it to their console).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

namespace moistair {

// ===========================================================================
// Constants.  Each is written as it is printed in the property tables; the
// float instantiation holds its nearest float, the double one its nearest
// double.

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

// ===========================================================================
// Work counters.  A benchmark program that defines MOISTAIR_COUNT_WORK (in
// every one of its sources that includes this header) counts the trial
// temperatures of the bracketing solver, the residuals it evaluates for them
// and the calls of each transcendental function, so that the cost of a solve
// can be stated in operations as well as in time; in every other build the
// counting compiles away and the functions are the standard ones.

#ifdef MOISTAIR_COUNT_WORK
struct WorkCounts {
    long long trials = 0;     // temperatures whose residual's sign the bracketing solver needed
    long long residuals = 0;  // residuals evaluated for them
    long long exp = 0, log = 0, log10 = 0, pow = 0;
    long long transcendentals() const { return exp + log + log10 + pow; }
};
inline WorkCounts work_counts;
#define MOISTAIR_COUNT(field) (++::moistair::work_counts.field)
#else
#define MOISTAIR_COUNT(field) ((void)0)
#endif

namespace math {
template <class Real>
Real exp(Real x) {
    MOISTAIR_COUNT(exp);
    return std::exp(x);
}
template <class Real>
Real log(Real x) {
    MOISTAIR_COUNT(log);
    return std::log(x);
}
template <class Real>
Real log10(Real x) {
    MOISTAIR_COUNT(log10);
    return std::log10(x);
}
template <class Real>
Real pow(Real base, Real exponent) {
    MOISTAIR_COUNT(pow);
    return std::pow(base, exponent);
}
}  // namespace math

// ===========================================================================
// Outcomes and results.

enum class Outcome {
    ok,
    above_boiling,   // f·es ≥ P: saturated air has no humidity ratio at this T and P
    no_sign_change,  // the search for a sign change reached its bound without bracketing a root
    not_finite,      // a property overflowed (the virial terms far below the range) or was undefined
    not_converged,   // Newton: 501 steps without convergence; the value is the last iterate
};

// A property together with how it was obtained; `value` is meaningful when
// ok().  For Outcome::above_boiling it is the value the formula gives
// (negative or infinite), which a caller may still test against zero.
template <class Real>
struct Result {
    Real value;
    Outcome outcome;
    constexpr bool ok() const { return outcome == Outcome::ok; }
};

// Result of a bracketing solver: the temperature in °C and how it was found.
template <class Real>
struct BracketResult {
    Real value;           // °C: the root (or the last trial temperature when not ok)
    Outcome outcome;
    Real start_C;         // the start value T1 from the routine's start rule
    int search_steps;     // steps of size D taken to bracket the root (with those down
                          // from a start at or above the boiling point)
    int midpoints;        // bisection midpoints evaluated (at most 15)
    bool interpolated;    // the result is the final interpolation on the bracket
    constexpr bool ok() const { return outcome == Outcome::ok; }
};

// Result of the Newton iteration on the Hyland-Wexler pressure.
template <class Real>
struct NewtonResult {
    Real value;       // °C: the last iterate (also after a failure)
    Outcome outcome;  // ok, not_converged or not_finite
    int steps;        // Newton steps taken
    bool ice;         // the ice formula was used (start at or below 0 °C)
    constexpr bool ok() const { return outcome == Outcome::ok; }
};

// Receives the records of the library's one message, one call per record; the
// first character of a record is its line-control character (a blank: a new
// line), as the console's write_record expects.  A program connects it with
//     [&console](std::string_view record) { console.write_record(record); }
// An empty sink drops the message.
using MessageSink = std::function<void(std::string_view record)>;

// The text of the Newton non-convergence message, blanks included.
inline constexpr std::string_view newton_message = "        Newton iteration did not converge !!! ";

// ===========================================================================
// The moist-air state that the psychrometric calculator keeps and shows, in
// library units.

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

// ===========================================================================
// Humidity relations with the whole-number molar masses 18 and 29.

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

// ===========================================================================
// Saturation vapour pressure.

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
    return C::C1 / Tk + C::C2 + C::C3 * Tk + C::C4 * Tk2 + C::C5 * Tk3 + C::C6 * Tk4 + C::C7 * math::log(Tk) -
           ln_100<Real>;
}

// ln of the Hyland-Wexler pressure in mbar over water, at Tk in kelvin.
template <class Real>
Real ln_hyland_wexler_water(Real Tk) {
    using C = HylandWexler<Real>;
    const Real Tk2 = Tk * Tk, Tk3 = Tk2 * Tk;
    return C::C8 / Tk + C::C9 + C::C10 * Tk + C::C11 * Tk2 + C::C12 * Tk3 + C::C13 * math::log(Tk) -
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

// ===========================================================================
// Virial coefficients (cm³/mol), as negatives of the second virial
// coefficients B, at Tk = T + 273.16.  The coefficients and their enthalpy
// forms share their powers of τ = 1/Tk and two exponentials, which a
// property that needs both forms evaluates once.

// Tk and the powers of its reciprocal τ.
template <class Real>
struct ReciprocalPowers {
    Real Tk;  // K
    Real tau, tau2, tau3;
};

template <class Real>
ReciprocalPowers<Real> reciprocal_powers(Real t_C) {
    ReciprocalPowers<Real> r;
    r.Tk = t_C + goff_gratch_offset_K<Real>;
    r.tau = Real(1) / r.Tk;
    r.tau2 = r.tau * r.tau;
    r.tau3 = r.tau2 * r.tau;
    return r;
}

// Everything of the temperature that the virial terms need.
template <class Real>
struct VirialTemperature {
    ReciprocalPowers<Real> r;
    Real exp_aw;  // e^(−4416.5 τ), of the air–water terms
    Real p10;     // 10^(72000 τ²), of the water–water terms
};

template <class Real>
VirialTemperature<Real> virial_temperature(Real t_C) {
    VirialTemperature<Real> v;
    v.r = reciprocal_powers(t_C);
    v.exp_aw = math::exp(Real(-4416.5) * v.r.tau);
    v.p10 = math::pow(Real(10), Real(72000) * v.r.tau2);
    return v;
}

template <class Real>
struct Virial {
    Real beta_a;   // −Baa, air–air
    Real beta_aw;  // −Baw, air–water
    Real beta_w;   // −Bww, water–water
    Real gamma;    // third virial term of water vapour, cm⁶/mol²
};

// βw = 55306 τ·10^(72000 τ²) − 33.97, which γ and γ* are built on.
template <class Real>
Real water_virial(const VirialTemperature<Real>& v) {
    return Real(55306) * v.r.tau * v.p10 - Real(33.97);
}

template <class Real>
Virial<Real> virial_coefficients(const VirialTemperature<Real>& v) {
    const Real Tk = v.r.Tk, tau = v.r.tau, tau2 = v.r.tau2, tau3 = v.r.tau3;
    Virial<Real> b;
    b.beta_a = Real(13116) * tau + Real(1.2e8) * tau3 - Real(40.7);
    b.beta_aw = Real(0.00669) * Tk * (Real(1) - v.exp_aw) + Real(17546) * tau + Real(95300) * tau2 +
                Real(8.515e7) * tau3 - Real(29.53);
    b.beta_w = water_virial(v);
    b.gamma = Real(0.0348) * (b.beta_w * b.beta_w * b.beta_w) * tau2;
    return b;
}

template <class Real>
Virial<Real> virial_coefficients(Real t_C) {
    return virial_coefficients(virial_temperature(t_C));
}

// The enthalpy forms of the virial terms, each the negative of B − Tk·dB/dTk.
template <class Real>
struct VirialEnthalpy {
    Real beta_a;   // βa*
    Real beta_aw;  // βaw*
    Real beta_w;   // βw*
    Real gamma;    // γ*
};

// βa*, the only enthalpy form of dry air: a polynomial in τ.
template <class Real>
Real air_virial_enthalpy(const ReciprocalPowers<Real>& r) {
    return Real(26232) * r.tau + Real(4.8e8) * r.tau3 - Real(40.7);
}

template <class Real>
VirialEnthalpy<Real> virial_enthalpy_terms(const VirialTemperature<Real>& v) {
    const Real tau = v.r.tau, tau2 = v.r.tau2, tau3 = v.r.tau3;
    const Real K = Real(331572.26);  // 144000 · ln 10
    const Real beta_w = water_virial(v);
    const Real beta_w_prime = Real(-55306) * v.p10 * (K * tau2 + Real(1)) * tau2;  // dβw/dTk
    VirialEnthalpy<Real> b;
    b.beta_a = air_virial_enthalpy(v.r);
    b.beta_aw = Real(29.546385) * v.exp_aw + Real(35092) * tau + Real(285900) * tau2 + Real(3.406e8) * tau3 -
                Real(29.53);
    b.beta_w = Real(55306) * v.p10 * (Real(2) * tau + K * tau3) - Real(33.97);
    b.gamma = Real(3) * Real(0.0348) * (beta_w * beta_w * beta_w) * tau2 -
              Real(0.1044) * (beta_w * beta_w) * beta_w_prime * tau;
    return b;
}

template <class Real>
VirialEnthalpy<Real> virial_enthalpy_terms(Real t_C) {
    return virial_enthalpy_terms(virial_temperature(t_C));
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
// pressure es (the factor by which the vapour mole fraction exceeds es/P),
// from the virial coefficients b at T.
template <class Real>
Real enhancement_factor(Real p_mbar, Real t_C, Real es_mbar, const Virial<Real>& b) {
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
Result<Real> saturation_humidity_ratio(Real p_mbar, Real t_C, const Virial<Real>& b) {
    const Real es = goff_gratch_pressure(t_C, gg_ice_below_saturation_C<Real>);
    const Real f = enhancement_factor(p_mbar, t_C, es, b);
    const Real xs = f * (es / p_mbar);  // saturation mole fraction of vapour
    const Real ws = eps_w<Real> * xs / (Real(1) - xs);
    if (!std::isfinite(xs)) return {ws, Outcome::not_finite};
    if (xs >= Real(1)) return {ws, Outcome::above_boiling};
    return {ws, Outcome::ok};
}

// `saturation_humidity_ratio`: humidity ratio Ws of saturated air at P, T,
// kg/kg dry air (Goff-Gratch over ice below 0 °C, with the enhancement
// factor).  Outcome::above_boiling when f·es ≥ P: there is no saturated air at
// or above the boiling point.
template <class Real>
Result<Real> saturation_humidity_ratio(Real p_mbar, Real t_C) {
    return saturation_humidity_ratio(p_mbar, t_C, virial_coefficients(t_C));
}

// ===========================================================================
// Enthalpies and volume.

// Characteristic vibration temperatures θ, K: air (O2, N2, CO2 bending counted
// twice, CO2, CO2), then water vapour (three modes).
template <class Real>
inline constexpr std::array<Real, 8> vibration_theta_K = {
    Real(2235.4), Real(3352.69), Real(960), Real(1944), Real(3379),
    Real(2291.16), Real(5176.37), Real(5445.59)};

// Planck-Einstein terms of one vibration mode at Tk: E = e^(−θ/Tk) and
// U = θ·E/(1 − E), K.
template <class Real>
struct VibrationMode {
    Real E;
    Real U;
};

template <class Real>
VibrationMode<Real> vibration_mode(Real theta_K, Real Tk) {
    const Real E = math::exp(-theta_K / Tk);
    return {E, theta_K * E / (Real(1) - E)};
}

// Ideal-gas molar enthalpy of dry air, cal/mol, at Tk (kelvin).
template <class Real>
Real air_ideal_gas_enthalpy(Real Tk) {
    const auto& th = vibration_theta_K<Real>;
    const VibrationMode<Real> m1 = vibration_mode(th[0], Tk), m2 = vibration_mode(th[1], Tk),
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
    const VibrationMode<Real> m6 = vibration_mode(th[5], Tk), m7 = vibration_mode(th[6], Tk),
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
    const ReciprocalPowers<Real> r = reciprocal_powers(t_C);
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

// Air saturated at P, T: its humidity ratio and its enthalpy, computed
// together because the enthalpy needs the humidity ratio and both need the
// virial terms of one temperature.
template <class Real>
struct SaturatedAir {
    Result<Real> Ws;  // kg/kg dry air, as saturation_humidity_ratio
    Result<Real> hs;  // kJ/kg dry air, as saturated_air_enthalpy
};

template <class Real>
SaturatedAir<Real> saturated_air(Real p_mbar, Real t_C) {
    const VirialTemperature<Real> v = virial_temperature(t_C);
    const Result<Real> Ws = saturation_humidity_ratio(p_mbar, t_C, virial_coefficients(v));
    const Real Tk = v.r.Tk;
    const Real r = Ws.value * Ma<Real> / Mw<Real>;
    const Real xa = Real(1) / (Real(1) + r);  // mole fraction of dry air
    const Real xw = Real(1) - xa;              // mole fraction of vapour
    const Real p_atm = p_mbar / atm_mbar<Real>;
    const VirialEnthalpy<Real> b = virial_enthalpy_terms(v);
    const Real H_cal_mol =
        xa * air_ideal_gas_enthalpy(Tk) + xw * vapour_ideal_gas_enthalpy(Tk) -
        Kc<Real> * p_atm * ((xa * xa) * b.beta_a + Real(2) * xa * xw * b.beta_aw + (xw * xw) * b.beta_w) -
        Real(0.5) * Kc<Real> * (p_atm * p_atm) * (xw * xw * xw) * b.gamma;
    const Real hs = (H_cal_mol / (Ma<Real> * xa) + Real(477.277) * Ws.value - Real(65.26)) * J<Real>;
    if (!Ws.ok()) return {Ws, {hs, Ws.outcome}};
    if (!std::isfinite(hs)) return {Ws, {hs, Outcome::not_finite}};
    return {Ws, {hs, Outcome::ok}};
}

// `saturated_air_enthalpy`: enthalpy hs of air saturated at P, T, kJ/kg dry
// air, with the mixing (virial) terms of the mixture.  Outcome as
// saturation_humidity_ratio.
template <class Real>
Result<Real> saturated_air_enthalpy(Real p_mbar, Real t_C) {
    return saturated_air(p_mbar, t_C).hs;
}

// `humidity_ratio_from_wet_bulb`: humidity ratio w of air at Tdry whose
// thermodynamic wet bulb is Twet, kg/kg dry air, from the energy balance of
// adiabatic saturation.  A wet bulb above what the dry bulb allows gives a
// negative w with Outcome::ok; the caller decides.
template <class Real>
Result<Real> humidity_ratio_from_wet_bulb(Real p_mbar, Real tdry_C, Real twet_C) {
    const SaturatedAir<Real> sat = saturated_air(p_mbar, twet_C);
    const Result<Real>& Ws = sat.Ws;
    const Real hf = liquid_enthalpy(twet_C);
    const Real w =
        (sat.hs.value - dry_air_enthalpy(p_mbar, tdry_C) - Ws.value * hf) / (vapour_enthalpy(tdry_C) - hf);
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
    const Real ln_w = math::log(w_kg_kg);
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
    const Real L = math::log(h_kJ_kg + Real(22.641));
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

// The residual tolerance of the bisection, in the residual's own unit.
template <class Real>
inline constexpr Real bracket_tolerance = Real(1e-8);

// A trial temperature of the bracketing solver and what is known of its
// residual: its value, or (for an evaluator that decides signs without
// evaluating, below) only its sign, together with the knowledge that
// |R| > bracket_tolerance.
template <class Real>
struct Trial {
    Real T;
    Real R;      // meaningful when `exact`
    bool exact;  // R was evaluated
    int sign;    // −1, 0 or +1
};

// The evaluator of the plain solver: every trial is evaluated.
template <class Real, class Residual>
struct EvaluateEveryTrial {
    const Residual& residual;

    // The trial at T; false, with the outcome, when the residual has no usable
    // value there.
    bool probe(Real T, Trial<Real>& t, Outcome& outcome) const {
        MOISTAIR_COUNT(residuals);
        const Result<Real> r = residual(T);
        if (!r.ok() || !std::isfinite(r.value)) {
            outcome = r.ok() ? Outcome::not_finite : r.outcome;
            return false;
        }
        t = {T, r.value, true, r.value > Real(0) ? 1 : (r.value < Real(0) ? -1 : 0)};
        return true;
    }
    bool make_exact(Trial<Real>&, Outcome&) const { return true; }
    void seed(const Trial<Real>&, Real, Real) const {}
};

// The bracketing solver shared by the six inverse routines: from T1 a search in
// fixed steps D towards the root (upwards when R(T1) > 0) until the residual
// changes sign or vanishes; then bisection until |R(Tm)| ≤ 1e-8 or 15
// midpoints, and then one linear interpolation between the bracket ends.
// A residual that is not ok or not finite ends the solver with that outcome,
// except at the start, which moves down from the boiling point (below).
//
// The evaluator answers for each trial temperature the sign of its residual
// and whether it is within the tolerance; the values themselves are needed
// only where the plain algorithm multiplies or interpolates with them.
template <class Real, class Evaluator>
BracketResult<Real> bracket_and_bisect_with(Evaluator& ev, Real start_C, Real step_K) {
    BracketResult<Real> out{start_C, Outcome::ok, start_C, 0, 0, false};

    auto probe = [&](Real T, Trial<Real>& t) {
        MOISTAIR_COUNT(trials);
        if (ev.probe(T, t, out.outcome)) return true;
        out.value = T;
        return false;
    };
    auto make_exact = [&](Trial<Real>& t) {
        if (ev.make_exact(t, out.outcome)) return true;
        out.value = t.T;
        return false;
    };
    // Whether R(a)·R(b) > 0, as the plain product decides it: from the signs,
    // unless one value is known and so small that the product could
    // underflow to zero, when both values are taken.
    auto product_positive = [&](Trial<Real>& a, Trial<Real>& b, bool& positive) {
        if (!(a.exact && b.exact)) {
            const Trial<Real>& known = a.exact ? a : b;
            const Real smallest = std::numeric_limits<Real>::min() / bracket_tolerance<Real>;
            if (!known.exact || known.sign == 0 || std::abs(known.R) >= smallest) {
                positive = a.sign * b.sign > 0;
                return true;
            }
            if (!make_exact(a) || !make_exact(b)) return false;
        }
        positive = a.R * b.R > Real(0);
        return true;
    };

    // The start rules are fitted at one atmosphere: for very humid air, or at
    // a lower pressure, the start can lie at or above the boiling point at P,
    // where saturated air has no humidity ratio and the residual no value.
    // Every root lies below the boiling point, so the start moves down in
    // steps D to the first temperature whose residual has a value.
    Trial<Real> t1, t2;
    Real T1 = start_C;
    while (!probe(T1, t1)) {
        if (out.outcome != Outcome::above_boiling || out.search_steps >= max_search_steps) return out;
        out.outcome = Outcome::ok;
        T1 -= step_K;
        ++out.search_steps;
    }
    const Real S = t1.sign > 0 ? Real(1) : Real(-1);
    ev.seed(t1, S, step_K);

    ++out.search_steps;
    if (!probe(t1.T + S * step_K, t2)) return out;
    for (;;) {
        bool positive;
        if (!product_positive(t1, t2, positive)) return out;
        if (!positive) break;
        if (out.search_steps >= max_search_steps) {
            out.outcome = Outcome::no_sign_change;
            out.value = t2.T;
            return out;
        }
        t1 = t2;
        ++out.search_steps;
        if (!probe(t1.T + S * step_K, t2)) return out;
    }

    for (;;) {
        const Real Tm = (t1.T + t2.T) / Real(2);
        Trial<Real> tm;
        ++out.midpoints;
        if (!probe(Tm, tm)) return out;
        out.value = Tm;
        if (tm.exact && std::abs(tm.R) <= bracket_tolerance<Real>) return out;
        if (out.midpoints >= max_midpoints) {
            if (!make_exact(t1) || !make_exact(t2)) return out;
            out.value = t1.T - (t2.T - t1.T) * t1.R / (t2.R - t1.R);
            out.interpolated = true;
            return out;
        }
        bool positive;
        if (!product_positive(tm, t1, positive)) return out;
        (positive ? t1 : t2) = tm;
    }
}

// The plain solver: `residual` maps a temperature in °C to a Result<Real>.
template <class Real, class Residual>
BracketResult<Real> bracket_and_bisect(const Residual& residual, Real start_C, Real step_K) {
    EvaluateEveryTrial<Real, Residual> ev{residual};
    return bracket_and_bisect_with(ev, start_C, step_K);
}

// ---------------------------------------------------------------------------
// Deciding signs without evaluating.  A residual that is monotonic in T on
// each piece where its formulas keep their branches (no ice/water switch, no
// change of the liquid-enthalpy formula; the condensed volume changes its
// formula continuously at 10 and 30 °C) lies, at any T
// between two evaluated temperatures of one piece, between their two values.
// When both have the same sign and exceed the tolerance by more than the
// rounding error of the evaluation, the residual at T has that sign and is
// outside the tolerance: the plain solver would decide exactly as it decides
// from the sign alone.  The solver only asks for a value where it multiplies
// or interpolates with it, and then it is evaluated.
//
// The temperatures evaluated are chosen to be the ones the plain solver's
// decisions hinge on: a few secant steps find the root of the residual, and
// from it the first search step past the root, the two ends of the final
// bracket and the last midpoint between them are predicted and evaluated.
// Every other trial of the plain algorithm then lies between evaluated
// temperatures of one sign.  A prediction that misses costs evaluations,
// never a different result.

// One evaluation of a residual for the certifying evaluator, which also asks
// the residual for the piece of any temperature (`piece(T)`, without
// evaluating it) and for the temperatures where the pieces meet
// (`boundaries_C`, to within a few units in the last place).
template <class Real>
struct Sample {
    Result<Real> r;
    Real scale;  // size of the terms that cancel in the residual, in its unit
    int piece;   // the branches its formulas took: equal pieces, one monotonic formula
};

// Rounding error of a residual, in units of scale·epsilon, that no evaluation
// of these formulas reaches: the tests measure at most a seventh of it
// against an evaluation in long double (the dew point far below −40 °C, where
// the exponent of the ice pressure is largest, comes nearest).
inline constexpr int residual_noise_epsilons = 256;

// Capacity of the evaluator's record: a solve evaluates about ten
// temperatures this way; a search that runs long evaluates the rest afresh.
inline constexpr int max_recorded_samples = 24;

template <class Real, class Residual>
class CertifyingEvaluator {
public:
    explicit CertifyingEvaluator(const Residual& residual) : residual_(residual) {}

    bool probe(Real T, Trial<Real>& t, Outcome& outcome) {
        if (in_decided_interval(T, t)) return true;  // also for an evaluated T: its sign is the same fact
        if (const Known* k = find(T)) return take(*k, t, outcome);
        if (certify(T, t)) return true;
        return take(evaluate(T), t, outcome);
    }

    bool make_exact(Trial<Real>& t, Outcome& outcome) {
        if (t.exact) return true;
        const Known* k = find(t.T);
        return take(k ? *k : evaluate(t.T), t, outcome);
    }

    // Evaluates the temperatures the solve will hinge on, from the start
    // `start` (evaluated) with direction S and step D.
    void seed(const Trial<Real>& start, Real S, Real step_K) {
        const int start_sign = start.sign;
        if (start_sign == 0) return;
        // The nearest evaluated temperatures on each side of the root.
        const Known* start_known = find(start.T);
        if (!start_known) return;
        Known near = *start_known;
        Known far{};   // on the start side, behind `near`
        Known past{};  // beyond the root
        bool have_far = false, have_past = false;
        // Walk of the search grid T1 + k·S·D, formed as the search forms it.
        Real grid = start.T;
        int steps = 0;
        auto grid_past = [&](Real T) {  // the first grid point beyond T in the direction S
            while (!(S * (grid - T) > Real(0))) {
                if (++steps > max_search_steps) return false;
                grid = grid + S * step_K;
            }
            return true;
        };
        if (!grid_past(start.T)) return;
        for (int tries = 0; !have_past; ++tries) {
            if (tries > 8) return;
            if (have_far) {
                const Real r = secant_root(far, near);
                if (!(S * (r - near.T) > Real(0))) return;  // not heading to a root
                if (!grid_past(S * (r - near.T) > Real(16) * step_K ? near.T + S * Real(16) * step_K : r))
                    return;
            }
            const Known k = evaluate_once(grid);
            if (!usable(k)) return;
            if (sign_of(k) == start_sign) {
                far = near;
                near = k;
                have_far = true;
            } else {
                past = k;
                have_past = true;
            }
        }
        // Where the bracket spans a jump of the residual, it narrows to one
        // piece, or to the jump itself: the temperatures on both sides of each
        // boundary, found from the pieces alone, are evaluated.
        bool at_jump = false;
        for (int boundaries = 0; !at_jump && residual_.piece(near.T) != residual_.piece(past.T); ++boundaries) {
            if (boundaries == 8) return;  // more than the residuals have
            Real in, out;  // the first boundary from near: the last T of near's piece, the next float
            if (!first_boundary(near.T, past.T, in, out)) return;
            const Known last = evaluate_once(in), first = evaluate_once(out);
            if (!usable(last) || !usable(first)) return;
            if (sign_of(last) != start_sign) {
                past = last;
                break;
            }
            near = last;
            (sign_of(first) != start_sign ? past : near) = first;
            at_jump = sign_of(first) != start_sign;
        }
        // The search's steps in each piece it crosses lie between evaluated
        // temperatures of that piece: the grid points on both sides of every
        // boundary between the start and the bracket.
        if (crosses_boundary(start.T, near.T)) {
            Real g = start.T;
            for (int k = 0; k < max_search_steps && S * (g - near.T) < Real(0); ++k) {
                const Real next = g + S * step_K;
                if (S * (next - near.T) <= Real(0) && residual_.piece(next) != residual_.piece(g)) {
                    evaluate_once(g);
                    evaluate_once(next);
                }
                g = next;
            }
        }

        // One secant step from the bracket, then inverse quadratic
        // interpolation through the three nearest temperatures: the root to far
        // below the final bracket's width D/2^14.  The secant through the two
        // nearest ones is off by about |R''/2R'| times the product of their
        // distances to the root; the interpolation by that times a third
        // distance and |R''/R'| again (a few per cent per kelvin), so a
        // quarter of their difference bounds its error.  At a jump the
        // bisection closes in on the jump itself.
        Real root = near.T, doubt = Real(0);
        Real slope = std::numeric_limits<Real>::infinity();  // dR/dT near the root
        if (!at_jump) {
            const Real r = secant_root(near, past);
            if (!std::isfinite(r) || r == near.T || r == past.T) return;
            const Known k = evaluate_once(r);
            if (!usable(k)) return;
            root = r;
            const Known& other = sign_of(k) == start_sign ? past : near;  // across the root from k
            slope = (other.s.r.value - k.s.r.value) / (other.T - k.T);
            if (sign_of(k) != 0) {
                const Real secant = secant_root(k, other);
                root = inverse_quadratic_root(near, past, k);
                if (!std::isfinite(root) || !(std::min(k.T, other.T) < root && root < std::max(k.T, other.T)))
                    root = secant;
                doubt = std::abs(root - secant) / Real(4);
            }
            doubt += Real(4) * std::numeric_limits<Real>::epsilon() * (std::abs(root) + Real(1));
            if (!std::isfinite(root)) return;
        }
        // The search bracket and the bisection as the plain solver takes them.
        Real t1 = start.T, t2 = start.T + S * step_K;
        for (int k = 1; S * (t2 - root) <= Real(0); ++k) {
            if (k >= max_search_steps) return;
            t1 = t2;
            t2 = t1 + S * step_K;
        }
        if (!at_jump && (std::abs(t2 - root) <= doubt || std::abs(t1 - root) <= doubt)) return;
        for (int m = 1; m <= max_midpoints; ++m) {
            const Real Tm = (t1 + t2) / Real(2);
            if (!at_jump && (std::abs(Tm - root) <= doubt ||
                             std::abs(slope * (Tm - root)) <= Real(2) * bracket_tolerance<Real>)) {
                // A midpoint too near the root for its side to be known, or whose
                // residual may be within the tolerance: decided by its value.
                const Known k = evaluate_once(Tm);
                if (!usable(k) || std::abs(k.s.r.value) <= bracket_tolerance<Real>)
                    break;  // the solve ends here
                if (m == max_midpoints) break;
                (sign_of(k) == start_sign ? t1 : t2) = Tm;
                continue;
            }
            if (m == max_midpoints) {
                evaluate_once(Tm);  // between ends of both signs: only its value decides its tolerance
                break;
            }
            (S * (Tm - root) < Real(0) || (at_jump && Tm == root) ? t1 : t2) = Tm;
        }
        // The ends of the final interpolation, or of the bracket in which the
        // solve ends by its tolerance: the nearest temperatures to the root
        // on each side, between which and the search's ends every other
        // trial lies.
        evaluate_once(t1);
        evaluate_once(t2);
    }

private:
    struct Known {
        Real T;
        Sample<Real> s;
        bool usable;  // a finite value with Outcome::ok
        int certain;  // the sign of R when usable and beyond certain_beyond(scale), else 0
    };

    static Known known(Real T, const Sample<Real>& s) {
        Known k{T, s, s.r.ok() && std::isfinite(s.r.value), 0};
        if (k.usable && std::abs(s.r.value) > certain_beyond(s.scale))
            k.certain = s.r.value > Real(0) ? 1 : -1;
        return k;
    }

    static bool usable(const Known& k) { return k.usable; }
    static int sign_of(const Known& k) {
        return k.s.r.value > Real(0) ? 1 : (k.s.r.value < Real(0) ? -1 : 0);
    }

    // Whether a boundary of the pieces may lie between a and b.
    bool crosses_boundary(Real a, Real b) const {
        const Real lo = std::min(a, b), hi = std::max(a, b);
        const Real ulps = Real(8) * std::numeric_limits<Real>::epsilon();
        for (const Real x : Residual::boundaries_C)
            if (lo - ulps * (std::abs(lo) + Real(1)) <= x && x <= hi + ulps * (std::abs(hi) + Real(1)))
                return true;
        return residual_.piece(a) != residual_.piece(b);
    }

    // The first boundary of the pieces from a towards b (of another piece):
    // `in` the last temperature of a's piece, `out` the next one.
    bool first_boundary(Real a, Real b, Real& in, Real& out) const {
        const int home = residual_.piece(a);
        const Real towards =
            b > a ? std::numeric_limits<Real>::infinity() : -std::numeric_limits<Real>::infinity();
        // The nearest listed boundary from a, then to the exact float.
        Real guess = b;
        for (const Real x : Residual::boundaries_C)
            if ((x - a) * (b - a) > Real(0) && std::abs(x - a) < std::abs(guess - a)) guess = x;
        in = a;
        out = b;
        Real x = guess;
        for (int i = 0; i < 64 && residual_.piece(x) != home; ++i) x = std::nextafter(x, a);
        if (residual_.piece(x) == home && (x - a) * (b - a) >= Real(0)) in = x;
        for (int i = 0; i < 64; ++i) {
            const Real next = std::nextafter(in, towards);
            if (residual_.piece(next) != home) {
                out = next;
                return (out - a) * (b - a) > Real(0) && (b - out) * (b - a) >= Real(0);
            }
            in = next;
        }
        // Not near a listed boundary: bisection on the pieces alone.
        in = a;
        out = b;
        for (;;) {
            const Real mid = in + (out - in) / Real(2);
            if (mid == in || mid == out) return true;
            (residual_.piece(mid) == home ? in : out) = mid;
        }
    }

    // Root of the parabola in R through three evaluated temperatures (T as a
    // function of R).
    static Real inverse_quadratic_root(const Known& a, const Known& b, const Known& c) {
        const Real Ra = a.s.r.value, Rb = b.s.r.value, Rc = c.s.r.value;
        return a.T * Rb * Rc / ((Ra - Rb) * (Ra - Rc)) + b.T * Ra * Rc / ((Rb - Ra) * (Rb - Rc)) +
               c.T * Ra * Rb / ((Rc - Ra) * (Rc - Rb));
    }

    // Root of the secant through two evaluated temperatures.
    static Real secant_root(const Known& a, const Known& b) {
        return b.T - b.s.r.value * (b.T - a.T) / (b.s.r.value - a.s.r.value);
    }

    static bool take(const Known& k, Trial<Real>& t, Outcome& outcome) {
        if (!usable(k)) {
            outcome = k.s.r.ok() ? Outcome::not_finite : k.s.r.outcome;
            return false;
        }
        t = {k.T, k.s.r.value, true, sign_of(k)};
        return true;
    }

    const Known* find(Real T) const {
        for (int i = 0; i < count_; ++i)
            if (known_[i].T == T) return &known_[i];
        return nullptr;
    }

    const Known& evaluate(Real T) {
        MOISTAIR_COUNT(residuals);
        const Known k = known(T, residual_(T));
        if (!usable(k)) forget_decided();  // it may lie in a decided interval
        if (count_ == max_recorded_samples) {
            scratch_ = k;
            return scratch_;
        }
        known_[std::size_t(count_)] = k;
        return known_[std::size_t(count_++)];
    }

    const Known& evaluate_once(Real T) {
        const Known* k = find(T);
        return k ? *k : evaluate(T);
    }

    // The sign of R(T) and |R(T)| > tolerance, when evaluated temperatures
    // a < T < b on one piece have residuals of one sign beyond the tolerance
    // and the rounding error (a temperature without a usable residual between
    // them, which these residuals never have, would forbid it).
    bool certify(Real T, Trial<Real>& t) {
        const Known* below[2] = {nullptr, nullptr};  // nearest a < T deciding −, +
        const Known* above[2] = {nullptr, nullptr};
        Real unusable_below = -std::numeric_limits<Real>::infinity();
        Real unusable_above = std::numeric_limits<Real>::infinity();
        for (int i = 0; i < count_; ++i) {
            const Known& k = known_[std::size_t(i)];
            if (k.certain == 0) {
                if (!k.usable && k.T < T) unusable_below = std::max(unusable_below, k.T);
                if (!k.usable && k.T > T) unusable_above = std::min(unusable_above, k.T);
                continue;
            }
            const int side = k.certain > 0;
            if (k.T < T && (!below[side] || k.T > below[side]->T)) below[side] = &k;
            if (k.T > T && (!above[side] || k.T < above[side]->T)) above[side] = &k;
        }
        for (int side = 0; side < 2; ++side) {
            const Known* a = below[side];
            const Known* b = above[side];
            if (!a || !b || !decide(*a, *b) || !(unusable_below < a->T) || !(b->T < unusable_above)) continue;
            t = {T, Real(0), false, a->certain};
            // The widest interval of this sign on this piece decides the trials to come.
            for (int i = 0; i < count_; ++i) {
                const Known& k = known_[std::size_t(i)];
                if (k.certain != a->certain || k.s.piece != a->s.piece) continue;
                if (unusable_below < k.T && k.T < a->T && decide(k, *b)) a = &k;
                if (b->T < k.T && k.T < unusable_above && decide(*a, k)) b = &k;
            }
            decided_below_[side] = a->T;
            decided_above_[side] = b->T;
            return true;
        }
        return false;
    }

    // The trials come in order along the search and the bisection, which
    // alternates between the two sides of the root: the interval of each sign
    // that decided the last trial on that side mostly decides the next.
    bool in_decided_interval(Real T, Trial<Real>& t) const {
        for (int side = 0; side < 2; ++side)
            if (decided_below_[side] < T && T < decided_above_[side]) {
                t = {T, Real(0), false, side ? 1 : -1};
                return true;
            }
        return false;
    }

    // Whether two evaluated temperatures of one sign decide every trial
    // between them: one piece, and both residuals beyond the tolerance and the
    // rounding error at the larger of their scales (which bounds it between).
    static bool decide(const Known& a, const Known& b) {
        if (a.certain == 0 || a.certain != b.certain || a.s.piece != b.s.piece) return false;
        const Real beyond = certain_beyond(std::max(a.s.scale, b.s.scale));
        return std::abs(a.s.r.value) > beyond && std::abs(b.s.r.value) > beyond;
    }

    // |R| beyond which the sign of R and |R| > tolerance hold for every
    // residual of this scale between two such values: the tolerance, the
    // rounding error at both ends and at T, and as much again.
    static Real certain_beyond(Real scale) {
        return bracket_tolerance<Real> +
               Real(4 * residual_noise_epsilons) * std::numeric_limits<Real>::epsilon() * scale;
    }

    const Residual& residual_;
    std::array<Known, max_recorded_samples> known_;  // the first count_ are set
    int count_ = 0;
    Known scratch_{};
    // The intervals of negative and of positive residuals last decided; empty
    // when below ≥ above.
    Real decided_below_[2] = {Real(0), Real(0)}, decided_above_[2] = {Real(0), Real(0)};
    void forget_decided() {
        for (int side = 0; side < 2; ++side) decided_below_[side] = decided_above_[side] = Real(0);
    }
};

// The solver with signs decided between evaluated temperatures; `residual`
// maps a temperature in °C to a Sample<Real>.  In 32 bits the rounding error
// of a residual exceeds what the last ten midpoints leave of it (the measured
// dew point needs more evaluations, not fewer), so there every trial is
// evaluated.
template <class Real, class Residual>
BracketResult<Real> bracket_and_bisect_monotonic(const Residual& residual, Real start_C, Real step_K) {
    if constexpr (std::numeric_limits<Real>::digits < std::numeric_limits<double>::digits) {
        const auto plain = [&](Real T) { return residual(T).r; };
        return bracket_and_bisect(plain, start_C, step_K);
    } else {
        CertifyingEvaluator<Real, Residual> ev(residual);
        return bracket_and_bisect_with(ev, start_C, step_K);
    }
}

// A residual from a plain value.
template <class Real>
constexpr Result<Real> ok_residual(Real value) {
    return {value, Outcome::ok};
}

// 1/(1 − xs) = 1 + Ws/εw: the factor by which the division of
// saturation_humidity_ratio magnifies the relative rounding error of the
// saturation mole fraction xs; it grows without bound towards the boiling
// point.
template <class Real>
Real saturation_conditioning(Real Ws) {
    return Real(1) + std::abs(Ws) / eps_w<Real>;
}

// The wet-bulb residual of air at P, Tdry with humidity ratio w, at a trial
// temperature T: ha(P, Tdry) + w·hg(Tdry) − (w − Ws(P, T))·hf(T) − hs(P, T),
// kJ/kg dry air.  It falls with T; it jumps only where the saturation
// pressure turns to ice (0 °C) and where the liquid enthalpy changes its
// formula (0.005556 and 21.1 °C).
template <class Real>
struct WetBulbResidual {
    Real p_mbar, w_kg_kg;
    Real h_air;  // enthalpy of the unsaturated air, kJ/kg dry air (independent of T)

    Sample<Real> operator()(Real T) const {
        const SaturatedAir<Real> sat = saturated_air(p_mbar, T);
        const Real hf = liquid_enthalpy(T);
        const Real R = h_air - (w_kg_kg - sat.Ws.value) * hf - sat.hs.value;
        // The enthalpies are differences of molar enthalpies of some hundred
        // kJ/kg; Ws carries its rounding error magnified by 1/(1 − xs), which
        // reaches the enthalpy of the vapour (about 2600 kJ/kg) and hf.
        const Real scale =
            Real(300) + std::abs(h_air) + std::abs(sat.hs.value) + std::abs(w_kg_kg * hf) +
            saturation_conditioning(sat.Ws.value) * std::abs(sat.Ws.value) * (Real(2600) + std::abs(hf));
        return {{R, sat.Ws.ok() ? sat.hs.outcome : sat.Ws.outcome}, scale, piece(T)};
    }

    // The branches the formulas take at T: the ice pressure, and the three
    // formulas of the liquid enthalpy.
    static int piece(Real T) {
        const Real F = Real(9) * T / Real(5);  // as liquid_enthalpy decides
        return int(T < gg_ice_below_saturation_C<Real>) + 2 * int(F <= Real(0.01)) + 4 * int(F <= Real(38));
    }
    // Where `piece` changes, °C, to within a few units in the last place.
    static constexpr std::array<Real, 3> boundaries_C = {gg_ice_below_saturation_C<Real>, Real(0.01 * 5 / 9),
                                                         Real(38.0 * 5 / 9)};
};

template <class Real>
WetBulbResidual<Real> wet_bulb_residual(Real p_mbar, Real tdry_C, Real w_kg_kg) {
    return {p_mbar, w_kg_kg, dry_air_enthalpy(p_mbar, tdry_C) + w_kg_kg * vapour_enthalpy(tdry_C)};
}

// The dew-point residual w − Ws(P, T), kg/kg dry air.  Ws rises with T; it
// jumps where the saturation pressure turns to ice.
template <class Real>
struct DewPointResidual {
    Real p_mbar, w_kg_kg;

    Sample<Real> operator()(Real T) const {
        const Result<Real> Ws = saturation_humidity_ratio(p_mbar, T);
        return {{w_kg_kg - Ws.value, Ws.outcome},
                w_kg_kg + saturation_conditioning(Ws.value) * std::abs(Ws.value),
                piece(T)};
    }

    static int piece(Real T) { return T < gg_ice_below_saturation_C<Real>; }  // the ice pressure
    static constexpr std::array<Real, 1> boundaries_C = {gg_ice_below_saturation_C<Real>};
};

// `wet_bulb_temperature`: thermodynamic wet-bulb temperature (°C) of air at P,
// Tdry with humidity ratio w: the temperature at which adiabatic saturation
// closes the energy balance.  A w of exactly 0 is replaced by 1e-8 in the
// caller's variable first.
template <class Real>
BracketResult<Real> wet_bulb_temperature(Real p_mbar, Real tdry_C, Real& w_kg_kg) {
    if (w_kg_kg == Real(0)) w_kg_kg = Real(1e-8);
    const Real w = w_kg_kg;
    return bracket_and_bisect_monotonic(wet_bulb_residual(p_mbar, tdry_C, w), start_from_humidity_ratio(w),
                                        step_from_humidity_ratio(w));
}

// `dew_point_temperature`: dew point (°C) of air with humidity ratio w at P: the
// temperature whose saturation humidity ratio is w.  A w of exactly 0 is
// replaced by 1e-8 in the caller's variable first.
template <class Real>
BracketResult<Real> dew_point_temperature(Real& w_kg_kg, Real p_mbar) {
    if (w_kg_kg == Real(0)) w_kg_kg = Real(1e-8);
    const Real w = w_kg_kg;
    return bracket_and_bisect_monotonic(DewPointResidual<Real>{p_mbar, w}, start_from_humidity_ratio(w),
                                        step_from_humidity_ratio(w));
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
        const SaturatedAir<Real> sat = saturated_air(p_mbar, T);
        return {h_kJ_kg - sat.hs.value / (Real(1) + sat.Ws.value),
                sat.hs.ok() ? sat.Ws.outcome : sat.hs.outcome};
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
    const Real ln_p = math::log(p_mbar);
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

}  // namespace moistair
