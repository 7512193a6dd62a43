// Properties of an ideal-gas mixture by the kinetic theory of gases with the
// Lennard-Jones potential: pure-gas viscosities (Chapman-Enskog) and
// conductivities (modified Eucken correction), mixture values by Wilke's rule,
// binary diffusion coefficients (Chapman-Enskog) and the diffusion
// coefficient of each species in the mixture.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "molaro/gas_data.hpp"

namespace molaro {

// Arrays are sized for this many positions; a mixture holds up to 35.
inline constexpr std::size_t positions_max = 40;

// The mixture as the user enters it.  Position i (1 … n) is held at index i-1;
// at first no position has a species and every mass fraction is zero.
struct mixture_input {
    int species_count = 1;  // n, 1 … 35
    std::array<int, positions_max> species_no = [] {  // 1 … 35, or unset
        std::array<int, positions_max> unset{};
        unset.fill(unset_species);
        return unset;
    }();
    std::array<double, positions_max> mass_fraction{};  // 0 … 1, summing to 1
    double temperature = 0.0;                            // T, K
    double pressure = 0.0;                               // P, Pa
};

using pair_matrix = std::array<std::array<double, positions_max>, positions_max>;

struct mixture_result {
    // Per position.
    std::array<double, positions_max> cp_species{};     // pure gas cp, J/(kg K)
    std::array<double, positions_max> mu_species{};     // pure gas viscosity, kg/(m s)
    std::array<double, positions_max> k_species{};      // pure gas conductivity, W/(m K)
    std::array<double, positions_max> mole_fraction{};  // x
    std::array<double, positions_max> partial_pressure{};  // p, Pa
    // D(i,m), m²/s; for a pure gas its self-diffusion coefficient D(i,i), and
    // where the other species are all absent, the limit as they vanish alike.
    std::array<double, positions_max> diffusion_in_mixture{};
    // The mixture.
    double density = 0.0;                // ρ, kg/m³
    double concentration = 0.0;          // c, kmol/m³
    double cp = 0.0;                     // J/(kg K)
    double conductivity = 0.0;           // k, W/(m K)
    double viscosity = 0.0;              // µ, kg/(m s)
    double kinematic_viscosity = 0.0;    // ν, m²/s
    double prandtl = 0.0;                // Pr
    // Per pair, symmetric.
    pair_matrix diffusion{};  // D(i,j), m²/s
    pair_matrix schmidt{};    // Sc(i,j)
};

enum class mixture_outcome {
    ok,
    species_out_of_range,  // a species' T* for viscosity lies outside the collision table
    pair_out_of_range,     // the T* of a pair lies outside the collision table
    not_representable,     // a result overflows or is undefined (an extreme pressure or cp typed)
};

struct mixture_calculation {
    mixture_outcome outcome = mixture_outcome::ok;
    int species_number = 0;  // the species out of range (species_out_of_range)
    mixture_result result;   // complete when outcome is ok
};

// cp of the pure gas at T, J/(kg K), from its table: a cubic spline clamped to
// the chord slopes of the end intervals; nothing when the table does not
// cover T (both ends belong to it).
std::optional<double> tabulated_cp(const gas_species& gas, double t_K);

// Per position, held at index i for position i+1.
using position_set = std::array<bool, positions_max>;
using cp_by_position = std::array<double, positions_max>;  // J/(kg K)

// The positions whose cp a calculation must be given because the species'
// table does not cover T, in mixture order up to the first species whose
// reduced temperature for viscosity lies outside the collision table: the
// calculation ends at that species, after using its cp, and reads none beyond.
position_set missing_cp(const mixture_input& input);

// Preconditions, which the dialogue ensures: 1 <= n <= 35; distinct species
// 1 … 35; mass fractions in 0 … 1 summing to 1 within 1e-6; T > 0, P > 0;
// `given_cp` holds a cp >= 0 (zero is a cp) at every position of
// `missing_cp`, and is not read elsewhere.
mixture_calculation mixture_properties(const mixture_input& input, const cp_by_position& given_cp);

// Constants of the computation; those held in 32 bits are widened exactly.
inline constexpr double gas_constant_J_kmolK = double(8314.3f);             // R
inline constexpr double eucken_factor = double(1.32f);
inline constexpr double viscosity_constant = 2.67e-6;   // µ = c √(M T) / σ² / Ω_µ
inline constexpr double diffusion_constant = 1.86e-7;   // D = c T^1.5 √(1/Mi + 1/Mj) / (P/P0) / σij² / Ω_D
inline constexpr double reference_pressure_Pa = 101330.0;  // P0

}  // namespace molaro
