// The whole moist-air state from the pressure and two humidity quantities, as
// one call: the numbers the calculator's form shows after the same values
// are typed into a fresh form.
//
// Two kinds of pair fix a state, as the form's two options do:
//   with the dry-bulb temperature (P and Tdry fixed): the wet bulb, the dew
//     point, RH, m1 or w;
//   with the vapour content fixed (P and m1 fixed): m1, w or the dew point,
//     together with the wet bulb or RH; the dry bulb follows (along the line
//     of constant enthalpy for a wet bulb, where the vapour pressure is RH of
//     saturation for an RH).
// The pressure in Pa; temperatures in °C or K (each value says which); RH in
// %; m1 in kg vapour per kg of mixture; w in kg vapour per kg of dry air.
//
// The values go through the form's own recomputation rules (psychro_recompute)
// with the form's key sequence, so every number is the one the form shows,
// bit for bit:
//   with Tdry:    key 1 = P, key 2 = Tdry, then the other value's key;
//   with m1 kept: key 1 = P, option 2, the kept value's key (m1, w or Tdew),
//                 then the other's (Twet or RH).
// The form shows the unit of the first temperature of the pair (°C where the
// pair holds none); when that is °C the unit is changed first ("C", "3").  A
// temperature given in the other unit is converted with 273.15 as a user of
// the form would before typing it.  A step before the last one needs no
// answer of its own: the form may refuse it for the state it starts from (the
// built-in RH of its first screen, its 300 K dry bulb), a refusal that says
// nothing of the values given; here only the values and the last step decide.
//
// A plain function of its arguments: no state survives a call, so any number
// of threads may call it at once and get the same results.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "psychro/psychro_recompute.hpp"

namespace psychro {

// The quantities that a pair is made of, besides the pressure.
enum class state_quantity : std::uint8_t {
    dry_bulb,           // Tdry, °C or K
    wet_bulb,           // Twet, °C or K
    dew_point,          // Tdew, °C or K
    relative_humidity,  // RH, %
    mass_fraction,      // m1, kg vapour per kg of mixture
    humidity_ratio,     // w, kg vapour per kg of dry air
};

// One value of a pair.  `unit` tells the unit of a temperature; the other
// quantities ignore it.
struct state_value {
    state_quantity quantity;
    double value;
    temperature_unit unit = temperature_unit::celsius;
};

// The values by their machine names (the batch columns and Python keywords):
//     moist_air_state(101325.0, given::Tdry_C(25.0), given::RH_pct(50.0))
namespace given {
constexpr state_value Tdry_C(double T_C) { return {state_quantity::dry_bulb, T_C, temperature_unit::celsius}; }
constexpr state_value Tdry_K(double T_K) { return {state_quantity::dry_bulb, T_K, temperature_unit::kelvin}; }
constexpr state_value Twet_C(double T_C) { return {state_quantity::wet_bulb, T_C, temperature_unit::celsius}; }
constexpr state_value Twet_K(double T_K) { return {state_quantity::wet_bulb, T_K, temperature_unit::kelvin}; }
constexpr state_value Tdew_C(double T_C) { return {state_quantity::dew_point, T_C, temperature_unit::celsius}; }
constexpr state_value Tdew_K(double T_K) { return {state_quantity::dew_point, T_K, temperature_unit::kelvin}; }
constexpr state_value RH_pct(double RH_pct) { return {state_quantity::relative_humidity, RH_pct}; }
constexpr state_value m1(double m1) { return {state_quantity::mass_fraction, m1}; }
constexpr state_value w(double w) { return {state_quantity::humidity_ratio, w}; }
}  // namespace given

// The same by machine name, for readers of columns and keywords.
struct given_column {
    std::string_view name;
    state_quantity quantity;
    temperature_unit unit;
};
inline constexpr given_column given_columns[] = {
    {"Tdry_C", state_quantity::dry_bulb, temperature_unit::celsius},
    {"Tdry_K", state_quantity::dry_bulb, temperature_unit::kelvin},
    {"Twet_C", state_quantity::wet_bulb, temperature_unit::celsius},
    {"Twet_K", state_quantity::wet_bulb, temperature_unit::kelvin},
    {"Tdew_C", state_quantity::dew_point, temperature_unit::celsius},
    {"Tdew_K", state_quantity::dew_point, temperature_unit::kelvin},
    {"RH_pct", state_quantity::relative_humidity, temperature_unit::celsius},
    {"m1", state_quantity::mass_fraction, temperature_unit::celsius},
    {"w", state_quantity::humidity_ratio, temperature_unit::celsius},
};

// The option under which the form computes the state of a pair (the order of
// the two is free); nothing when the two do not fix a state (two of the same
// quantity, the dry bulb with nothing to say of the vapour, ...).
std::optional<form_option> option_of_pair(state_quantity a, state_quantity b);

// How a call ended: a state, one of the form's refusals, or a value that the
// form cannot be given at all.
enum class moist_air_outcome : std::uint8_t {
    ok,
    // The form's refusals (psychro::refusal_reason), each with its message.
    non_positive_pressure,
    humidity_above_100,
    mass_fraction_range,
    vapour_pressure,
    supersaturated,
    above_saturation,
    no_state,
    // Only through the library: the form reads finite numbers, takes a
    // humidity at or below zero as dry air, and asks for each value by its
    // key.
    not_finite,         // a value is NaN or infinite
    negative_humidity,  // RH, m1 or w below zero
    not_a_pair,         // the two quantities do not fix a state
};
inline constexpr int moist_air_outcome_count = 11;

// The outcome of one of the form's refusals.
moist_air_outcome outcome_of(refusal_reason refusal);

// The machine name of an outcome ("ok", "vapour_pressure", ...) and its
// message (empty for ok; the form's message for its refusals).
std::string_view outcome_name(moist_air_outcome outcome);
std::string_view outcome_message(moist_air_outcome outcome);

// The state as the form shows it, in both temperature units, each member
// named as its batch column.  The unit the form ran in holds its numbers bit
// for bit; the other differs from it by 273.15.
struct moist_air_values {
    double P_Pa;       // total pressure, Pa
    double Tdry_C;     // dry-bulb temperature, °C
    double Tdry_K;     //   and in K
    double Twet_C;     // thermodynamic wet-bulb temperature, °C
    double Twet_K;     //   and in K
    double Tdew_C;     // dew-point temperature, °C
    double Tdew_K;     //   and in K
    double RH_pct;     // relative humidity (against the Hyland-Wexler pressure), %
    double m1;         // mass fraction of water vapour, kg/kg of mixture
    double w;          // humidity ratio, kg/kg of dry air
    double x1;         // mole fraction of water vapour
    double h_kJ_kg;    // enthalpy of the mixture, kJ/kg of mixture
    double rho_kg_m3;  // density of the mixture, kg/m³
    double v_m3_kg;    // specific volume of the mixture, m³/kg of mixture
};
inline constexpr int moist_air_value_count = 14;

// The members of moist_air_values in their order, with their machine names;
// constant, so that tables built from it at start-up (the batch's) see it.
struct moist_air_column {
    std::string_view name;
    double moist_air_values::*member;
};
inline constexpr moist_air_column moist_air_columns[moist_air_value_count] = {
    {"P_Pa", &moist_air_values::P_Pa},
    {"Tdry_C", &moist_air_values::Tdry_C},
    {"Tdry_K", &moist_air_values::Tdry_K},
    {"Twet_C", &moist_air_values::Twet_C},
    {"Twet_K", &moist_air_values::Twet_K},
    {"Tdew_C", &moist_air_values::Tdew_C},
    {"Tdew_K", &moist_air_values::Tdew_K},
    {"RH_pct", &moist_air_values::RH_pct},
    {"m1", &moist_air_values::m1},
    {"w", &moist_air_values::w},
    {"x1", &moist_air_values::x1},
    {"h_kJ_kg", &moist_air_values::h_kJ_kg},
    {"rho_kg_m3", &moist_air_values::rho_kg_m3},
    {"v_m3_kg", &moist_air_values::v_m3_kg},
};

struct moist_air_result {
    moist_air_outcome outcome = moist_air_outcome::ok;
    moist_air_values state{};  // every member NaN unless ok
    // The values gave a negative humidity ratio (a wet bulb above what the dry
    // bulb allows, a dew point at or above the boiling point): the state is
    // that of dry air at the same P and Tdry, as the form recovers with its
    // bell.
    bool dried = false;
    // The Newton iteration for a dry bulb (the vapour content kept, a new RH)
    // did not converge; the state is computed from its last iterate, as the
    // form does after its message.
    bool newton_not_converged = false;
    bool ok() const { return outcome == moist_air_outcome::ok; }
};

// The state at P_Pa (Pa) of the pair a, b.
moist_air_result moist_air_state(double P_Pa, const state_value& a, const state_value& b);

}  // namespace psychro
