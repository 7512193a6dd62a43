// Every text that steamair shows, as the layouts of its records.  A record's
// first character is its line control and is not displayed.
#pragma once

#include <string_view>

#include "console/layout.hpp"
#include "steamair/steam_air_properties.hpp"

namespace steamair::texts {

using console::Layout;

// Prompts, each with no line end.
inline constexpr std::string_view mass_fraction_prompt = " Mass fraction of water vapor? ";
inline constexpr std::string_view temperature_prompt = " Temperature (K)? ";
inline constexpr std::string_view pressure_prompt = " Pressure (Pa)? ";
inline constexpr std::string_view item_prompt =
    "Enter '0' to run, '-1' to quit, or the item number to be changed. ";  // free-form

// The input list.
inline constexpr std::string_view input_heading = " INPUT:";
extern const Layout mass_fraction_record;  // m
extern const Layout temperature_record;    // T
extern const Layout pressure_record;       // P

// The result screen.
inline constexpr std::string_view output_heading = " OUTPUT:";
extern const Layout state_record;          // T, P
extern const Layout mass_fractions_record; // m(air), m(steam)
extern const Layout mole_fractions_record; // x(air), x(steam)
extern const Layout density_record;        // rho
extern const Layout concentration_record;  // c
extern const Layout cp_record;             // cp
extern const Layout conductivity_record;   // k
extern const Layout viscosity_record;      // mu
extern const Layout kinematic_viscosity_record;  // nu
extern const Layout prandtl_record;        // Pr
extern const Layout diffusion_record;      // D12
extern const Layout schmidt_record;        // Sc
inline constexpr std::string_view results_pause = " Hit [Enter] to continue. ";

// Why a run gave no results; each is one free-form record.  Worded with the
// model, where the library's users read them too.
inline constexpr std::string_view air_out_of_range = messages::air_out_of_range;
inline constexpr std::string_view steam_out_of_range = messages::steam_out_of_range;
inline constexpr std::string_view not_representable = messages::not_representable;

}  // namespace steamair::texts
