// The inverse routines of the moist-air properties: wet bulb, dew point, the
// temperatures that belong to an enthalpy (bracketing solver), and the
// temperature of a Hyland-Wexler saturation pressure (Newton iteration), with
// the library's one message.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "moistair/bracketing.hpp"
#include "moistair/constants.hpp"
#include "moistair/detail/certifying_evaluator.hpp"
#include "moistair/detail/work_counts.hpp"
#include "moistair/enthalpy.hpp"
#include "moistair/results.hpp"
#include "moistair/saturation.hpp"

namespace moistair {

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
struct wet_bulb_residual_function {
    Real p_mbar, w_kg_kg;
    Real h_air;  // enthalpy of the unsaturated air, kJ/kg dry air (independent of T)

    residual_sample<Real> operator()(Real T) const {
        const saturated_air_values<Real> sat = saturated_air(p_mbar, T);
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
wet_bulb_residual_function<Real> wet_bulb_residual(Real p_mbar, Real tdry_C, Real w_kg_kg) {
    return {p_mbar, w_kg_kg, dry_air_enthalpy(p_mbar, tdry_C) + w_kg_kg * vapour_enthalpy(tdry_C)};
}

// The dew-point residual w − Ws(P, T), kg/kg dry air.  Ws rises with T; it
// jumps where the saturation pressure turns to ice.
template <class Real>
struct dew_point_residual_function {
    Real p_mbar, w_kg_kg;

    residual_sample<Real> operator()(Real T) const {
        const property_result<Real> Ws = saturation_humidity_ratio(p_mbar, T);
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
bracket_result<Real> wet_bulb_temperature(Real p_mbar, Real tdry_C, Real& w_kg_kg) {
    if (w_kg_kg == Real(0)) w_kg_kg = Real(1e-8);
    const Real w = w_kg_kg;
    return bracket_and_bisect_monotonic(wet_bulb_residual(p_mbar, tdry_C, w), start_from_humidity_ratio(w),
                                        step_from_humidity_ratio(w));
}

// `dew_point_temperature`: dew point (°C) of air with humidity ratio w at P: the
// temperature whose saturation humidity ratio is w.  A w of exactly 0 is
// replaced by 1e-8 in the caller's variable first.
template <class Real>
bracket_result<Real> dew_point_temperature(Real& w_kg_kg, Real p_mbar) {
    if (w_kg_kg == Real(0)) w_kg_kg = Real(1e-8);
    const Real w = w_kg_kg;
    return bracket_and_bisect_monotonic(dew_point_residual_function<Real>{p_mbar, w}, start_from_humidity_ratio(w),
                                        step_from_humidity_ratio(w));
}

// `dry_bulb_from_enthalpy`: dry-bulb temperature (°C) of air with humidity
// ratio w at P whose enthalpy ha + w·hg is h (kJ/kg dry air).
template <class Real>
bracket_result<Real> dry_bulb_from_enthalpy(Real h_kJ_kg, Real p_mbar, Real w_kg_kg) {
    const auto residual = [&](Real T) {
        return ok_residual(h_kJ_kg - (dry_air_enthalpy(p_mbar, T) + w_kg_kg * vapour_enthalpy(T)));
    };
    return bracket_and_bisect(residual, start_from_enthalpy(h_kJ_kg), Real(2));
}

// `saturation_temperature_from_mixture_enthalpy`: temperature (°C) of saturated
// air at P whose enthalpy per kg of mixture (dry air plus vapour) is h, kJ/kg.
template <class Real>
bracket_result<Real> saturation_temperature_from_mixture_enthalpy(Real h_kJ_kg, Real p_mbar) {
    const auto residual = [&](Real T) -> property_result<Real> {
        const saturated_air_values<Real> sat = saturated_air(p_mbar, T);
        return {h_kJ_kg - sat.hs.value / (Real(1) + sat.Ws.value),
                sat.hs.ok() ? sat.Ws.outcome : sat.hs.outcome};
    };
    return bracket_and_bisect(residual, start_from_enthalpy(h_kJ_kg), Real(2));
}

// `saturation_temperature_from_enthalpy`: temperature (°C) of saturated air at
// P whose enthalpy per kg of dry air is h, kJ/kg.
template <class Real>
bracket_result<Real> saturation_temperature_from_enthalpy(Real h_kJ_kg, Real p_mbar) {
    const auto residual = [&](Real T) -> property_result<Real> {
        const property_result<Real> hs = saturated_air_enthalpy(p_mbar, T);
        return {h_kJ_kg - hs.value, hs.outcome};
    };
    return bracket_and_bisect(residual, start_from_enthalpy(h_kJ_kg), Real(2));
}

// `liquid_temperature_from_enthalpy`: temperature (°C) of water (or ice) whose
// enthalpy is hf, kJ/kg.
template <class Real>
bracket_result<Real> liquid_temperature_from_enthalpy(Real hf_kJ_kg) {
    const auto residual = [&](Real T) { return ok_residual(hf_kJ_kg - liquid_enthalpy(T)); };
    return bracket_and_bisect(residual, start_from_liquid_enthalpy(hf_kJ_kg), Real(2));
}

// Receives the records of the library's one message, one call per record; the
// first character of a record is its line-control character (a blank: a new
// line), as the console's write_record expects.  A program connects it with
//     [&console](std::string_view record) { console.write_record(record); }
// An empty sink drops the message.
using message_sink = std::function<void(std::string_view record)>;

// The text of the Newton non-convergence message, blanks included.
inline constexpr std::string_view newton_message = "        Newton iteration did not converge !!! ";

// Bound on the Newton steps before the iteration gives up: it stops after the
// 501st step without convergence.
inline constexpr int max_newton_steps = 500;

// `saturation_temperature_hw`: temperature (°C) at which the Hyland-Wexler
// saturation pressure is p (mbar), by Newton's method on ln ps from the start
// t_start_C.  The formula (ice at and below 0 °C, else water) is chosen once
// from the start.  Without convergence the message goes to `sink` (an empty
// record, the message, an empty record) and the last iterate is returned with
// property_outcome::not_converged; an iterate that is no longer finite (p ≤ 0, an
// overflow) ends the iteration the same way with property_outcome::not_finite.
template <class Real>
newton_result<Real> saturation_temperature_hw(Real p_mbar, Real t_start_C, const message_sink& sink) {
    using hw = hyland_wexler<Real>;
    Real Tk = t_start_C + hyland_wexler_offset_K<Real>;
    const bool ice = Tk <= hyland_wexler_offset_K<Real>;
    const Real tolerance_K = ice ? Real(1e-5) : Real(1e-4);
    const Real ln_p = math::log(p_mbar);
    newton_result<Real> out{t_start_C, property_outcome::ok, 0, ice};

    for (;;) {
        Real F, dF;  // F = ln ps(Tk) − ln p and its derivative, 1/K
        if (ice) {
            F = ln_hyland_wexler_ice(Tk) - ln_p;
            dF = -hw::C1 / (Tk * Tk) + hw::C3 + Real(2) * hw::C4 * Tk + Real(3) * hw::C5 * (Tk * Tk) +
                 Real(4) * hw::C6 * (Tk * Tk * Tk) + hw::C7 / Tk;
        } else {
            F = ln_hyland_wexler_water(Tk) - ln_p;
            dF = -hw::C8 / (Tk * Tk) + hw::C10 + Real(2) * hw::C11 * Tk + Real(3) * hw::C12 * (Tk * Tk) +
                 hw::C13 / Tk;
        }
        const Real dT = -F / dF;
        Tk = Tk + dT;
        ++out.steps;
        if (std::abs(dT) < tolerance_K) break;
        const bool lost = !std::isfinite(Tk);
        if (lost || out.steps > max_newton_steps) {
            out.outcome = lost ? property_outcome::not_finite : property_outcome::not_converged;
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
