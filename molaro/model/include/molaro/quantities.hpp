// The quantities of a MOLARO run, each described once: the inputs (the
// temperature, the pressure and the mass fraction of each species) and the
// results (those of the mixture, those of each species in it and those of
// each pair of species), with the symbol and unit the screens show, the
// machine name, the member that holds the value, its number field and, for
// an input, the values the calculation takes.
//
// A quantity of a species or a pair has one value per position of the
// mixture (index i for position i+1).  Its symbol and its name hold the
// placeholders {i} and {j}: on the screens they stand for the positions
// ("x( 1)", "D( 1, 2)"), in a machine name for the machine names of the
// species (`x_N2`, `D_N2_O2_m2_s`).
//
// A batch reads a mixture as the columns T_K, P_Pa and w_<species> for each
// species in it, in the order of its positions (the species named by
// `species_number`), with cp_<species>_J_kgK where a species' table does not
// cover T, and writes `mixture_results`, then x_<species> and
// Dm_<species>_m2_s for each species (gas_mixture_properties.hpp); a Python
// module takes and gives the same names.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "fields/fields.hpp"
#include "molaro/gas_data.hpp"
#include "molaro/mixture.hpp"

namespace molaro {

// The formula of species k, 1 … 35, as the menu shows it: its name without
// the blanks that pad it ("N2", "C2H5OH", "nC5H12"); empty for the unset
// species.
std::string_view species_formula(int k);

// The machine name of species k: its formula.  The formulas are ASCII
// letters and digits beginning with a letter, so each is an identifier as it
// stands (a formula with any other character would need a spelling here).
inline std::string_view species_machine_name(int k) { return species_formula(k); }

// The species of that machine name; nothing for another name.
std::optional<int> species_number(std::string_view machine_name);

// A symbol or name with {i} and {j} replaced by the texts given.
std::string with_positions(std::string_view pattern, std::string_view i, std::string_view j = {});

using per_position = std::array<double, positions_max>;

using input_quantity = fields::quantity<mixture_input, double>;
using position_input = fields::quantity<mixture_input, per_position>;
using mixture_quantity = fields::quantity<mixture_result, double>;
using position_result = fields::quantity<mixture_result, per_position>;
using pair_result = fields::quantity<mixture_result, pair_matrix>;

// Every result and the temperature and pressure are shown in this field.
inline constexpr fields::number_layout shown_layout = fields::scaled_general(11, 4);

// Items 4 and 5 of the INPUT block.
inline constexpr std::array<input_quantity, 2> state_inputs{{
    {"T", "T_K", "K", &mixture_input::temperature, nullptr, {}, {}, shown_layout, "Temperature",
     [](double T_K) { return T_K > 0.0; }},
    {"P", "P_Pa", "Pa", &mixture_input::pressure, nullptr, {}, {}, shown_layout, "Pressure",
     [](double P_Pa) { return P_Pa > 0.0; }},
}};

// Item 3 of the INPUT block; the OUTPUT block shows it in `shown_layout`.
// The screens call it m, its machine name is w_<species>: the usual symbol
// of a mass fraction, apart from the m_ of the other programs' names.
inline constexpr position_input mass_fraction{"m({i})", "w_{i}", "", &mixture_input::mass_fraction, nullptr,
                                              {}, {}, shown_layout, "Mass fraction"};
inline constexpr bool mass_fraction_taken(double m) { return 0.0 <= m && m <= 1.0; }

// In the order of the OUTPUT block.
inline constexpr std::array<mixture_quantity, 7> mixture_results{{
    {"rho", "rho_kg_m3", "kg/m(3)", &mixture_result::density, nullptr, {}, {}, shown_layout},
    {"c", "c_kmol_m3", "kmol/m(3)", &mixture_result::concentration, nullptr, {}, {}, shown_layout},
    {"cp", "cp_J_kgK", "J/kg K", &mixture_result::cp, nullptr, {}, {}, shown_layout},
    {"k", "k_W_mK", "W/m K", &mixture_result::conductivity, nullptr, {}, {}, shown_layout},
    {"µ", "mu_kg_ms", "kg/m s", &mixture_result::viscosity, nullptr, {}, {}, shown_layout},
    {"nu", "nu_m2_s", "m²/s", &mixture_result::kinematic_viscosity, nullptr, {}, {}, shown_layout},
    {"Pr", "Pr", "", &mixture_result::prandtl, nullptr, {}, {}, shown_layout},
}};

// The mole fraction and the partial pressure stand beside the mass fraction
// at the head of the block, the diffusion coefficient in the mixture at its
// end.  Its name is Dm, not D_<species>_m, which would read as a pair.
inline constexpr std::array<position_result, 3> position_results{{
    {"x({i})", "x_{i}", "", &mixture_result::mole_fraction, nullptr, {}, {}, shown_layout},
    {"P({i})", "P_{i}_Pa", "Pa", &mixture_result::partial_pressure, nullptr, {}, {}, shown_layout},
    {"D({i},m)", "Dm_{i}_m2_s", "m²/s", &mixture_result::diffusion_in_mixture, nullptr, {}, {}, shown_layout},
}};

// The specific heat of the pure gas: from its table, or given where the
// table does not cover T (the program asks for it, a batch and the Python
// module take it); not shown.
inline constexpr position_result species_cp{"cp({i})", "cp_{i}_J_kgK", "J/kg K", &mixture_result::cp_species,
                                            nullptr, {}, {}, shown_layout};

// Symmetric; shown for i < j.
inline constexpr std::array<pair_result, 2> pair_results{{
    {"D({i},{j})", "D_{i}_{j}_m2_s", "m²/s", &mixture_result::diffusion, nullptr, {}, {}, shown_layout},
    {"Sc({i},{j})", "Sc_{i}_{j}", "", &mixture_result::schmidt, nullptr, {}, {}, shown_layout},
}};

}  // namespace molaro
