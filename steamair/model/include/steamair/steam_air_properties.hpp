// The properties of a steam-air mixture as one call of three numbers, for
// programs that use the model as a library: the values the steamair program
// shows for the same mass fraction, temperature and pressure, with the
// members named as the batch columns, and an outcome for every value the
// program's questions would not take.
//
// Ideal-gas mixture of dry air and water vapour: pure-gas tables of
// viscosity, conductivity and Prandtl number read through a cubic over four
// table points, Wilke's mixing rule, and a power law for the diffusion
// coefficient of vapour in air (steamair_properties.hpp).
//
// A plain function of its arguments: no state survives a call, so any number
// of threads may call it at once and get the same results.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "steamair/quantities.hpp"
#include "steamair/steamair_properties.hpp"

namespace steamair {

// Why a run gave no results, as the program says it; read by its dialogue.
namespace messages {
inline constexpr std::string_view air_out_of_range =
    "*** ERROR: Temperature is out of range for calculating air property.";
inline constexpr std::string_view steam_out_of_range =
    "*** ERROR: Temperature is out of range for calculating steam property.";
inline constexpr std::string_view not_representable =
    "*** ERROR: Pressure is out of range for calculating the mixture properties.";
}  // namespace messages

enum class steam_air_outcome : std::uint8_t {
    ok,
    // The outcomes of the model, each with the program's message.
    air_out_of_range,
    steam_out_of_range,
    not_representable,
    // Values that the program's questions ask again for: it takes
    // 0 < m1 < 1, T > 0 K and P > 0 Pa.
    not_finite,
    mass_fraction_range,
    non_positive_temperature,
    non_positive_pressure,
};
inline constexpr int steam_air_outcome_count = 8;

constexpr std::string_view outcome_name(steam_air_outcome outcome) {
    switch (outcome) {
        case steam_air_outcome::ok: break;
        case steam_air_outcome::air_out_of_range: return "air_out_of_range";
        case steam_air_outcome::steam_out_of_range: return "steam_out_of_range";
        case steam_air_outcome::not_representable: return "not_representable";
        case steam_air_outcome::not_finite: return "not_finite";
        case steam_air_outcome::mass_fraction_range: return "mass_fraction_range";
        case steam_air_outcome::non_positive_temperature: return "non_positive_temperature";
        case steam_air_outcome::non_positive_pressure: return "non_positive_pressure";
    }
    return "ok";
}

// Empty for ok.
constexpr std::string_view outcome_message(steam_air_outcome outcome) {
    switch (outcome) {
        case steam_air_outcome::ok: break;
        case steam_air_outcome::air_out_of_range: return messages::air_out_of_range;
        case steam_air_outcome::steam_out_of_range: return messages::steam_out_of_range;
        case steam_air_outcome::not_representable: return messages::not_representable;
        case steam_air_outcome::not_finite: return "*** ERROR: Every value must be a finite number.";
        case steam_air_outcome::mass_fraction_range:
            return "*** ERROR: The mass fraction of water vapor must lie between 0 and 1.";
        case steam_air_outcome::non_positive_temperature: return "*** ERROR: The temperature must be above 0 K.";
        case steam_air_outcome::non_positive_pressure: return "*** ERROR: The pressure must be above 0 Pa.";
    }
    return "";
}

// The results, each member named as its batch column (the machine name of
// its quantity, steamair/quantities.hpp).
struct steam_air_values {
    double m_air;      // mass fraction of dry air
    double m_steam;    // mass fraction of water vapour (m1)
    double x_air;      // mole fraction of dry air
    double x_steam;    // mole fraction of water vapour
    double rho_kg_m3;  // density, kg/m³
    double c_kmol_m3;  // molar concentration, kmol/m³
    double cp_J_kgK;  // specific heat at constant pressure, J/(kg K)
    double k_W_mK;    // thermal conductivity, W/(m K)
    double mu_kg_ms;  // dynamic viscosity, kg/(m s)
    double nu_m2_s;    // kinematic viscosity, m²/s
    double Pr;         // Prandtl number
    double D12_m2_s;   // diffusion coefficient of water vapour in air, m²/s
    double Sc;         // Schmidt number
};
inline constexpr int steam_air_value_count = 13;

struct steam_air_column {
    std::string_view name;
    double steam_air_values::*member;
};
// The members in the order of the quantities' table, under its names.
inline constexpr steam_air_column steam_air_columns[steam_air_value_count] = {
    {results[0].name, &steam_air_values::m_air},      {results[1].name, &steam_air_values::m_steam},
    {results[2].name, &steam_air_values::x_air},      {results[3].name, &steam_air_values::x_steam},
    {results[4].name, &steam_air_values::rho_kg_m3},  {results[5].name, &steam_air_values::c_kmol_m3},
    {results[6].name, &steam_air_values::cp_J_kgK},   {results[7].name, &steam_air_values::k_W_mK},
    {results[8].name, &steam_air_values::mu_kg_ms},   {results[9].name, &steam_air_values::nu_m2_s},
    {results[10].name, &steam_air_values::Pr},        {results[11].name, &steam_air_values::D12_m2_s},
    {results[12].name, &steam_air_values::Sc},
};
static_assert(results.size() == steam_air_value_count, "a column for every result of the table");

struct steam_air_result {
    steam_air_outcome outcome = steam_air_outcome::ok;
    steam_air_values values{};  // every member NaN unless ok
    bool ok() const { return outcome == steam_air_outcome::ok; }
};

// The mixture at P_Pa (Pa) and T_K (K) with vapour mass fraction m1 (kg
// vapour per kg of mixture): the pressure first, then the temperature, then
// the humidity, as in every library call of the suite.
inline steam_air_result steam_air_properties(double P_Pa, double T_K, double m1) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    steam_air_result r{steam_air_outcome::ok, {nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan}};
    if (!std::isfinite(m1) || !std::isfinite(T_K) || !std::isfinite(P_Pa))
        r.outcome = steam_air_outcome::not_finite;
    else if (!(m1 > 0.0 && m1 < 1.0))
        r.outcome = steam_air_outcome::mass_fraction_range;
    else if (!(T_K > 0.0))
        r.outcome = steam_air_outcome::non_positive_temperature;
    else if (!(P_Pa > 0.0))
        r.outcome = steam_air_outcome::non_positive_pressure;
    if (!r.ok()) return r;

    const steamair_result m = steamair_mixture_properties({m1, T_K, P_Pa});
    switch (m.outcome) {
        case steamair_result::outcome_kind::ok: break;
        case steamair_result::outcome_kind::air_out_of_range: r.outcome = steam_air_outcome::air_out_of_range; return r;
        case steamair_result::outcome_kind::steam_out_of_range:
            r.outcome = steam_air_outcome::steam_out_of_range;
            return r;
        case steamair_result::outcome_kind::not_representable:
            r.outcome = steam_air_outcome::not_representable;
            return r;
    }
    r.values = {m.m_air, m.m_steam, m.x_air, m.x_steam, m.rho, m.c, m.cp, m.k, m.mu, m.nu, m.Pr, m.D12, m.Sc};
    return r;
}

}  // namespace steamair
