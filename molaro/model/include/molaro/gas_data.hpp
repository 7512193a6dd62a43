// The built-in gas data: 35 species with their molar masses, Lennard-Jones
// parameters and specific-heat tables, and the collision integrals of the
// Lennard-Jones (12-6) potential against reduced temperature.
//
// Every table value is held as a 32-bit number, as the data were compiled,
// and widened to 64 bits where it is used.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace molaro {

inline constexpr int species_count_max = 35;   // species of the table, numbered 1 … 35
inline constexpr int unset_species = 36;       // a position of the mixture not chosen yet
inline constexpr std::size_t cp_points_max = 20;

struct gas_species {
    std::string_view name;  // formula or name, 10 characters padded with blanks
    float molar_mass;       // M, kg/kmol
    float sigma;            // Lennard-Jones collision diameter σ, Å
    float epsilon_k;        // Lennard-Jones energy parameter ε/k, K
    int cp_count;           // points of the specific-heat table, 5 … 20
    std::array<float, cp_points_max> cp_temperature;  // K, ascending
    std::array<float, cp_points_max> cp_value;        // cp of the pure gas, J/(kg K)
};

// Species number 1 … 35, or 36 for the unset species (a blank name, no data).
const gas_species& species(int number);

inline constexpr int water = 18;  // H2O, whose viscosity uses parameters of its own

// Water's viscosity (and so its conductivity) comes from ε/k = 809.1 K and
// σ = 2.641 Å, fitted to its polar molecule; its table row serves diffusion.
inline constexpr double water_viscosity_epsilon_k_K = double(809.1f);
inline constexpr double water_viscosity_sigma2_A2 = double(2.641f) * double(2.641f);

// ---------------------------------------------------------------------------
// Collision integrals Ω(1,1)* for diffusion and Ω(2,2)* for viscosity and
// conductivity, 79 points from T* = kT/ε = 0.3 to 100, with the second
// derivatives of their natural cubic splines.

inline constexpr std::size_t collision_rows = 79;

struct collision_integral_table {
    std::array<double, collision_rows> t_star;       // kT/ε
    std::array<double, collision_rows> omega_mu;     // Ω(2,2)*: viscosity, conductivity
    std::array<double, collision_rows> omega_d;      // Ω(1,1)*: mass diffusion
    std::array<double, collision_rows> omega_mu_d2;  // second derivatives of the splines
    std::array<double, collision_rows> omega_d_d2;
};

// The table, its second derivatives computed at compile time by spline_setup
// with natural ends.
extern const collision_integral_table collision_integrals;

// The reduced temperatures the table serves: its ends widened by the 0.01 %
// tolerance of spline_eval_search, from the 32-bit 0.3, 0.9999 and 1.0001.
inline constexpr double t_star_lowest = double(0.3f) * double(0.9999f);
inline constexpr double t_star_highest = 100.0 * double(1.0001f);

constexpr bool t_star_in_table(double t_star) {
    return t_star_lowest <= t_star && t_star <= t_star_highest;
}

}  // namespace molaro
