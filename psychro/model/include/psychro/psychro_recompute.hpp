// The psychrometric calculator's state and the rules that make it consistent
// again after one quantity has changed.
//
// Besides the pressure, either the dry-bulb temperature (option 1) or the mass
// fraction of water vapour (option 2) stays fixed; which of the other
// quantities are recomputed depends on the quantity that changed.
//
// Two states, two types: the state as it is shown and entered (shown_state: P
// in Pa, the temperatures in K or °C) and the state the rules work on, the
// moist-air library's moist_air_state<double> (P and pv in mbar, the
// temperatures in °C).  The conversion between them happens once on the way
// in and once on the way out of a recomputation.
#pragma once

#include <optional>

#include "moistair/moist_air.hpp"

namespace psychro {

// The unit in which the three temperatures are shown and entered.
enum class temperature_unit { kelvin, celsius };

// The state as it is shown and entered between recomputations.
struct shown_state {
    double P;     // total pressure, Pa
    double Tdry;  // dry-bulb temperature, K or °C (the unit shown)
    double Twet;  // thermodynamic wet-bulb temperature, K or °C
    double Tdew;  // dew-point temperature, K or °C
    double RH;    // relative humidity, %
    double m1;    // mass fraction of water vapour
    double w;     // humidity ratio, kg/kg dry air
    double x1;    // mole fraction of water vapour
    double h;     // enthalpy of the mixture, kJ/kg of mixture
    double rho;   // density of the mixture, kg/m³
    double v;     // specific volume of the mixture, m³/kg of mixture
};

// Which quantity stays fixed with the pressure.
enum class form_option { fixed_tdry = 1, fixed_m1 = 2 };

// The quantity whose new value a recomputation follows.
enum class changed_quantity {
    pressure,                        // P; option 1 keeps RH, option 2 keeps m1
    dry_bulb,                        // Tdry; the same
    wet_bulb,                        // Twet
    dew_point,                       // Tdew
    relative_humidity,               // RH
    mass_fraction,                   // m1
    humidity_ratio,                  // w
    pressure_keeping_mole_fraction,  // P, with x1 kept under either option
    none,                            // nothing changed (a new option): only h, rho and v follow
};

// Kelvin of 0 °C for the shown temperatures (the ice point, not the triple
// point of the Goff-Gratch formulation).
inline constexpr double celsius_zero_K = 273.15;
inline constexpr double Pa_per_mbar = 100.0;

// Humidity values that are zero or negative are worked with as this, and
// values not above it are shown as zero.
inline constexpr double humidity_floor = 1e-8;

// The built-in state of the first form, in kelvin (not computed).
shown_state start_state();

// The state with its three temperatures converted from `from` to the other unit.
shown_state switch_unit(const shown_state& shown, temperature_unit from);

// The shown state in the units of the rules (P and pv in mbar, the
// temperatures in °C); a humidity at or below zero is worked with as the
// floor, and the vapour pressure follows from x1.
moistair::moist_air_state<double> in_library_units(const shown_state& shown, temperature_unit unit);

// The relations of the rules, for a state at P [mbar] and Tdry [°C]:
//   the humidity ratio of air of this RH [%], kg/kg dry air, as a new RH sets
//   it (pv = RH of the Hyland-Wexler pressure, then x1, m1 and w with the
//   molar masses 18 and 29); nothing where pv would reach P;
//   the enthalpy of the mixture with vapour mass fraction m1, kJ/kg of
//   mixture, (1 − m1) ha + m1 hg;
//   and the m1 at which it has the enthalpy h; nothing outside [0, 1).
std::optional<double> humidity_ratio_at_relative_humidity(double P_mbar, double Tdry_C, double RH_pct);
double mixture_enthalpy(double P_mbar, double Tdry_C, double m1);
std::optional<double> mass_fraction_at_enthalpy(double P_mbar, double Tdry_C, double h);

// Why a value or a state is not taken; the previous state is kept.
enum class refusal_reason {
    non_positive_pressure,  // P ≤ 0
    humidity_above_100,     // an entered RH above 100 %
    mass_fraction_range,    // an entered m1 of 1 or more (at or below 0 it is dry air)
    vapour_pressure,        // the vapour pressure would reach the total pressure
    supersaturated,         // a typed wet bulb or dew point above the dry bulb (RH above 100 %)
    no_state,               // a solver finds no root, or the values give no finite state
    above_saturation,       // a humidity ratio above saturated_humidity_limit
};

// The most vapour that air at the dry bulb Tdry [°C] may hold, kg/kg dry
// air, where saturated air there holds Ws (`saturation_humidity_ratio`):
// Ws (1 + k es/1 atm) + δw, with es the Goff-Gratch saturation pressure at
// Tdry.  Saturated air does not come out of every rule with the same
// humidity ratio.  The wet-bulb balance takes the dry-air enthalpy, which is
// 0.0021 kJ/kg lower at and below 20 °C, against the saturated-air enthalpy,
// which is not: air whose wet bulb equals its dry bulb holds up to 7.07e-7
// kg/kg more than Ws (at -40 °C, whatever the pressure).  A new wet bulb with
// m1 fixed moves the dry bulb along the line where ha + w·hg equals the
// saturated-air enthalpy, whose mixing terms that sum lacks: the line of
// saturated air ends above saturation by up to 3.08 % of Ws per atmosphere
// of es between 500 and 1100 mbar (near 20 °C, where ha steps) and 3.12 %
// from 150 mbar to 5 bar; at 102 °C and 1100 mbar that is 1.96 % of Ws.
// δw and k are those largest offsets, rounded up.  (Below 150 mbar the step of
// Ws between ice and water at 0 °C is larger.)
inline constexpr double saturation_allowance_kg_kg = 7.1e-7;   // δw
inline constexpr double saturation_allowance_per_atm = 0.032;  // k, of Ws per atm of es
double saturated_humidity_limit(double Tdry_C, double Ws);

// A new value of `quantity` (in the units shown) checked on its own; nothing
// when it can be taken.
std::optional<refusal_reason> check_entered_value(changed_quantity quantity, double value);

struct recompute_result {
    std::optional<refusal_reason> refusal;  // set when the state could not be recomputed
    shown_state state;                      // the new state (the input when refused)
    bool dried = false;                     // the humidity ratio came out negative: the state was
                                            // recomputed as dry air (the caller rings the bell)
};

// Makes the shown state consistent after `changed` took its new value,
// keeping P and the quantity fixed by `option`; then recomputes the enthalpy,
// density and specific volume.  `unit` is the unit of the shown temperatures.
// The Newton iteration's non-convergence message goes to `newton_message`.
recompute_result recompute(const shown_state& shown, changed_quantity changed, form_option option,
                           temperature_unit unit, const moistair::message_sink& newton_message = {});

}  // namespace psychro
