// Properties of a mixture of dry air and steam, treated as an ideal-gas
// mixture: pure-gas tables of viscosity, conductivity and Prandtl number
// against temperature, read through a cubic over four table points, and
// combined by Wilke's mixing rule.
//
// All arithmetic is in double precision.  Table values and most constants are
// held as their single-precision roundings widened to double, as the program
// has always held them.
#pragma once

#include <array>
#include <optional>

namespace steamair {

// Component codes and property codes of the pure-gas tables.
enum class mixture_component { air = 21, steam = 23 };
enum class transport_property { viscosity = 2, conductivity = 3, prandtl = 4 };

// One pure-gas property at temperature T_K (K): viscosity in kg/(m s),
// conductivity in W/(m K), Prandtl number; no value when T_K lies outside the
// table's range, 0.99 × its first to 1.01 × its last temperature.
std::optional<double> table_property(mixture_component component, transport_property property, double T_K);

// Solves A x = b (n ≤ 4) by Gaussian elimination with partial pivoting and back
// substitution; A and b are overwritten.
std::array<double, 4> solve_linear_system(std::array<std::array<double, 4>, 4>& A, std::array<double, 4>& b,
                                          int n);

struct steamair_state {
    double m1 = 0.0;   // mass fraction of water vapour, 0 < m1 < 1
    double T_K = 0.0;  // temperature, K
    double P_Pa = 0.0; // pressure, Pa
};

struct steamair_result {
    enum class outcome_kind {
        ok,
        air_out_of_range,    // T outside the air tables
        steam_out_of_range,  // T inside the air tables but outside the steam tables
        not_representable,   // a result overflows double precision (an extreme pressure)
    } outcome = outcome_kind::ok;
    double m_air = 0, m_steam = 0;  // mass fractions
    double x_air = 0, x_steam = 0;  // mole fractions
    double rho = 0;                 // density, kg/m³
    double c = 0;                   // molar concentration, kmol/m³
    double cp = 0;                  // specific heat at constant pressure, J/(kg K)
    double k = 0;                   // thermal conductivity, W/(m K)
    double mu = 0;                  // dynamic viscosity, kg/(m s)
    double nu = 0;                  // kinematic viscosity, m²/s
    double Pr = 0;                  // Prandtl number
    double D12 = 0;                 // diffusion coefficient of water vapour in air, m²/s
    double Sc = 0;                  // Schmidt number
};

steamair_result steamair_mixture_properties(const steamair_state& state);

}  // namespace steamair
