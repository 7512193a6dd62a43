// The properties of a gas mixture as one call, for programs that use the
// model as a library (the batch runs of MOLARO, the Python module): the
// values that MOLARO shows for the same mixture, temperature and pressure,
// named as the batch columns, and an outcome for every mixture the program
// would not compute.
//
// Kinetic theory of gases with the Lennard-Jones potential: pure-gas
// viscosities (Chapman-Enskog) and conductivities (modified Eucken
// correction), Wilke's mixing rule, binary diffusion coefficients
// (Chapman-Enskog) and the diffusion coefficient of each species in the
// mixture (mixture.hpp).  The mixture goes to `mixture_properties` as the
// dialogue gives it, so that the numbers are the program's bit for bit.
//
// A plain function of its arguments: no state survives a call, so any number
// of threads may call it at once and get the same results.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "molaro/mixture.hpp"
#include "molaro/quantities.hpp"

namespace molaro {

// The texts of the messages, as the program says them; where a message names
// a species or a position, its number stands between the parts.  The
// dialogue lays them out in its records (molaro/texts.hpp).
namespace messages {
inline constexpr std::string_view same_species[] = {"** Error: Species ", " and ", " are the same."};
inline constexpr std::string_view missing_species[] = {"** Error: Species ", " is missing."};
inline constexpr std::string_view mass_fraction_sum = "** Error: Sum of mass fractions are not equal to 1.";
inline constexpr std::string_view cp_not_available[] = {"** Error: Specific heat for species ",
                                                        " is not available at the given temperture."};
// The dialogue writes the second part on a line of its own, and the species after it.
inline constexpr std::string_view species_out_of_range[] = {
    "** Error: Given temperature is out of range for calculating the", "collision integrals for species ",
    " (See Table A.28)."};
inline constexpr std::string_view pair_out_of_range[] = {
    "*** Error: Given temperature is out of range for calculating", "the collision integrals (See Table A.", "28"};
inline constexpr std::string_view not_representable =
    "** Error: The results lie beyond the range of numbers for the given input.";
}  // namespace messages

enum class gas_mixture_outcome : std::uint8_t {
    ok,
    // The outcomes of the model.
    cp_not_given,          // the cp table of a species does not cover T, and no cp was given (the program asks)
    species_out_of_range,  // a species' T* for viscosity lies outside the collision table
    pair_out_of_range,     // the T* of a pair lies outside the collision table
    not_representable,     // a result overflows or is undefined
    // Mixtures and values that the program does not take.
    not_finite,
    species_count,        // no species of a mass fraction above 0, or more than 35 species
    missing_species,      // a species number outside 1 … 35
    same_species,         // a species twice
    mass_fraction_range,  // a mass fraction outside 0 … 1
    mass_fraction_sum,    // mass fractions that do not add up to 1 within 1e-6
    non_positive_temperature,
    non_positive_pressure,
    negative_cp,  // a cp given below 0 (the program takes that answer as giving up the run)
};
inline constexpr int gas_mixture_outcome_count = 14;

constexpr std::string_view outcome_name(gas_mixture_outcome outcome) {
    switch (outcome) {
        case gas_mixture_outcome::ok: break;
        case gas_mixture_outcome::cp_not_given: return "cp_not_given";
        case gas_mixture_outcome::species_out_of_range: return "species_out_of_range";
        case gas_mixture_outcome::pair_out_of_range: return "pair_out_of_range";
        case gas_mixture_outcome::not_representable: return "not_representable";
        case gas_mixture_outcome::not_finite: return "not_finite";
        case gas_mixture_outcome::species_count: return "species_count";
        case gas_mixture_outcome::missing_species: return "missing_species";
        case gas_mixture_outcome::same_species: return "same_species";
        case gas_mixture_outcome::mass_fraction_range: return "mass_fraction_range";
        case gas_mixture_outcome::mass_fraction_sum: return "mass_fraction_sum";
        case gas_mixture_outcome::non_positive_temperature: return "non_positive_temperature";
        case gas_mixture_outcome::non_positive_pressure: return "non_positive_pressure";
        case gas_mixture_outcome::negative_cp: return "negative_cp";
    }
    return "ok";
}

// Whether the outcome is of a mixture or a value that the program does not
// take, rather than one that the model cannot compute.
constexpr bool refused_input(gas_mixture_outcome outcome) {
    return outcome >= gas_mixture_outcome::not_finite;
}

// The message of an outcome, empty for ok.  `first` and `second` are the
// numbers it names: the species number (cp_not_given, species_out_of_range,
// negative_cp) or the positions in the mixture, 1 for the first
// (missing_species, mass_fraction_range, same_species: both).
std::string outcome_message(gas_mixture_outcome outcome, int first = 0, int second = 0);
// The same with the numbers as texts ("k" for a message of any species).
std::string outcome_message(gas_mixture_outcome outcome, std::string_view first, std::string_view second);
// Whether the outcome's message names a species (by its number) or
// positions in the mixture.
constexpr bool names_species(gas_mixture_outcome outcome) {
    return outcome == gas_mixture_outcome::cp_not_given || outcome == gas_mixture_outcome::species_out_of_range ||
           outcome == gas_mixture_outcome::negative_cp;
}
constexpr bool names_positions(gas_mixture_outcome outcome) {
    return outcome == gas_mixture_outcome::missing_species || outcome == gas_mixture_outcome::same_species ||
           outcome == gas_mixture_outcome::mass_fraction_range;
}

// One species of the mixture.
struct gas_component {
    int species;       // its number in the list, 1 … 35 (gas_data.hpp; species_number() of its name)
    double w;          // mass fraction, 0 … 1; 0 leaves the species out of the mixture
    // Its specific heat at T, J/(kg K), read only where its table does not
    // cover T (as the program asks for it there); NaN for none.
    double cp_J_kgK = std::numeric_limits<double>::quiet_NaN();
};

// The results, per position in the order of the call's components.  A
// component left out (mass fraction 0) has NaN in every value of its own and
// in its rows and columns of the matrices.
struct gas_mixture_values {
    double rho_kg_m3;  // density, kg/m³
    double c_kmol_m3;  // molar concentration, kmol/m³
    double cp_J_kgK;   // specific heat at constant pressure, J/(kg K)
    double k_W_mK;     // thermal conductivity, W/(m K)
    double mu_kg_ms;   // dynamic viscosity, kg/(m s)
    double nu_m2_s;    // kinematic viscosity, m²/s
    double Pr;         // Prandtl number
    per_position x;        // x_<species>: mole fraction
    per_position Dm_m2_s;  // Dm_<species>_m2_s: diffusion coefficient in the mixture, m²/s
    pair_matrix D_m2_s;    // D_ij: binary diffusion coefficients, m²/s, symmetric
    pair_matrix Sc;        // Sc_ij: Schmidt numbers, symmetric
};

// The columns of the mixture's values, under the names of the quantities'
// table (quantities.hpp), in its order.
struct gas_mixture_column {
    std::string_view name;
    double gas_mixture_values::*member;
};
inline constexpr int gas_mixture_value_count = 7;
inline constexpr gas_mixture_column gas_mixture_columns[gas_mixture_value_count] = {
    {mixture_results[0].name, &gas_mixture_values::rho_kg_m3}, {mixture_results[1].name, &gas_mixture_values::c_kmol_m3},
    {mixture_results[2].name, &gas_mixture_values::cp_J_kgK},  {mixture_results[3].name, &gas_mixture_values::k_W_mK},
    {mixture_results[4].name, &gas_mixture_values::mu_kg_ms},  {mixture_results[5].name, &gas_mixture_values::nu_m2_s},
    {mixture_results[6].name, &gas_mixture_values::Pr},
};
static_assert(mixture_results.size() == gas_mixture_value_count, "a column for every result of the mixture");

// The values of each species: names with {i} for its machine name.
struct gas_mixture_species_column {
    std::string_view name;
    per_position gas_mixture_values::*member;
};
inline constexpr gas_mixture_species_column gas_mixture_species_columns[] = {
    {position_results[0].name, &gas_mixture_values::x},
    {position_results[2].name, &gas_mixture_values::Dm_m2_s},
};

// The matrices of the pairs, in the order of the components.
struct gas_mixture_matrix {
    std::string_view name;
    pair_matrix gas_mixture_values::*member;
};
inline constexpr gas_mixture_matrix gas_mixture_matrices[] = {
    {"D_ij", &gas_mixture_values::D_m2_s},
    {"Sc_ij", &gas_mixture_values::Sc},
};

struct gas_mixture_result {
    gas_mixture_outcome outcome = gas_mixture_outcome::ok;
    int first = 0, second = 0;  // what the outcome names (see outcome_message)
    gas_mixture_values values{};  // every member NaN unless ok
    bool ok() const { return outcome == gas_mixture_outcome::ok; }
};

inline std::string outcome_message(const gas_mixture_result& r) { return outcome_message(r.outcome, r.first, r.second); }

// The mixture of `components` (1 to 35, each species once) at P_Pa (Pa) and
// T_K (K): the pressure first, then the temperature, then the mixture, as in
// every library call of the suite.  The checks are the program's: mass
// fractions 0 … 1 adding up to 1 within 1e-6, T and P above 0, a cp where a
// species' table does not cover T.
gas_mixture_result gas_mixture_properties(double P_Pa, double T_K, std::span<const gas_component> components);

}  // namespace molaro
