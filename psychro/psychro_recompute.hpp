// The psychrometric calculator's state and the rules that make it consistent
// again after one quantity has changed.
//
// Besides the pressure, either the dry-bulb temperature (option 1) or the mass
// fraction of water vapour (option 2) stays fixed; which of the other
// quantities are recomputed depends on the quantity changed, named by the
// command character of the form ("1" … "7" for the fields, "8" for a new
// pressure at constant mole fraction, anything else for no change of the
// humidity).
#pragma once

#include <optional>

#include "moistair/moist_air.hpp"

namespace psychro {

// The state as the form holds it between recomputations ("display units"):
//   P                  Pa
//   Tdry, Twet, Tdew   in the unit of the unit flag, K or °C
//   RH                 %
//   m1, x1             –
//   w                  kg/kg dry air
//   pv                 mbar (not shown)
//   h                  kJ/kg of mixture
//   rho                kg/m³
//   v                  m³/kg of mixture
using State = moistair::moist_air_state<double>;

// The unit in which the three temperatures are shown and entered.
enum class Unit { kelvin, celsius };

// Which quantity stays fixed with the pressure.
enum class Option { fixed_tdry = 1, fixed_m1 = 2 };

// Kelvin of 0 °C for the shown temperatures (the ice point, not the triple
// point of the Goff-Gratch formulation).
inline constexpr double celsius_zero_K = 273.15;
inline constexpr double Pa_per_mbar = 100.0;

// Humidity values that are zero or negative are worked with as this, and
// values not above it are shown as zero.
inline constexpr double humidity_floor = 1e-8;

// The built-in state of the first form, in kelvin (not computed).
State start_state();

// The state with its three temperatures converted from `from` to the other unit.
State switch_unit(const State& shown, Unit from);

// Why a value or a state is not taken; the previous state is kept.
enum class Refusal {
    non_positive_pressure,  // P ≤ 0
    humidity_above_100,     // an entered RH above 100 %
    mass_fraction_range,    // an entered m1 of 1 or more (at or below 0 it is dry air)
    vapour_pressure,        // the vapour pressure would reach the total pressure
    supersaturated,         // the state would hold more vapour than saturated air
    no_state,               // a solver finds no root, or the values give no finite state
};

// The value just typed for field 1 … 7 (in display units) checked on its own;
// nothing when it can be taken.
std::optional<Refusal> check_entered_value(int field, double value);

struct RecomputeResult {
    std::optional<Refusal> refusal;  // set when the state could not be recomputed
    State state;                     // the new state, display units (the input when refused)
    bool dried = false;              // the humidity ratio came out negative: the state was
                                     // recomputed as dry air (the caller rings the bell)
};

// Makes the shown state consistent after the quantity named by `command`
// changed, keeping P and the quantity fixed by `option`; then recomputes the
// enthalpy, density and specific volume.  The Newton iteration's
// non-convergence message goes to `newton_message`.
RecomputeResult recompute(const State& shown, char command, Option option, Unit unit,
                          const moistair::MessageSink& newton_message = {});

}  // namespace psychro
