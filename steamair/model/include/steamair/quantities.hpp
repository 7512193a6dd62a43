// The quantities of a steam-air calculation, each described once: the three
// inputs and the thirteen results, with the symbol and unit the screen shows,
// the machine name, the member that holds the value, its number field and,
// for an input, the values the calculation takes.
//
// The INPUT list, the prompts and the OUTPUT block read these tables, and so
// does the check that every result is a number.  A batch reads a case as
// the columns named by `inputs` and writes the columns named by `results`,
// in this order; a Python module takes the inputs as keywords of those names
// and gives the results as attributes of those names.
#pragma once

#include <array>

#include "fields/fields.hpp"
#include "steamair/steamair_properties.hpp"

namespace steamair {

using input_quantity = fields::quantity<steamair_state, double>;
using result_quantity = fields::quantity<steamair_result, double>;

// Every value is shown in this field.
inline constexpr fields::number_layout shown_layout = fields::scaled_general(11, 4);

namespace detail {
constexpr input_quantity input(std::string_view symbol, std::string_view name, std::string_view unit,
                               double steamair_state::*member, std::string_view words, bool (*accepted)(double)) {
    return {symbol, name, unit, member, nullptr, {}, {}, shown_layout, words, accepted};
}
constexpr result_quantity result(std::string_view symbol, std::string_view name, std::string_view unit,
                                 double steamair_result::*member) {
    return {symbol, name, unit, member, nullptr, {}, {}, shown_layout};
}
}  // namespace detail

// In the order in which they are first asked, numbered 1 to 3 on the INPUT list.
inline constexpr std::array<input_quantity, 3> inputs{{
    detail::input("m1", "m1", "", &steamair_state::m1, "Mass fraction of water vapor",
                  [](double m1) { return m1 > 0.0 && m1 < 1.0; }),
    detail::input("T", "T_K", "K", &steamair_state::T_K, "Temperature", [](double T_K) { return T_K > 0.0; }),
    detail::input("P", "P_Pa", "Pa", &steamair_state::P_Pa, "Pressure", [](double P_Pa) { return P_Pa > 0.0; }),
}};

// In the order of the OUTPUT block.
inline constexpr std::array<result_quantity, 13> results{{
    detail::result("m(air)", "m_air", "", &steamair_result::m_air),
    detail::result("m(steam)", "m_steam", "", &steamair_result::m_steam),
    detail::result("x(air)", "x_air", "", &steamair_result::x_air),
    detail::result("x(steam)", "x_steam", "", &steamair_result::x_steam),
    detail::result("rho", "rho_kg_m3", "kg/m(3)", &steamair_result::rho),
    detail::result("c", "c_kmol_m3", "kmol/m(3)", &steamair_result::c),
    detail::result("cp", "cp_J_kgK", "J/kg K", &steamair_result::cp),
    detail::result("k", "k_W_mK", "W/m K", &steamair_result::k),
    detail::result("mu", "mu_kg_ms", "kg/m s", &steamair_result::mu),
    detail::result("nu", "nu_m2_s", "m²/s", &steamair_result::nu),
    detail::result("Pr", "Pr", "", &steamair_result::Pr),
    detail::result("D12", "D12_m2_s", "m²/s", &steamair_result::D12),
    detail::result("Sc", "Sc", "", &steamair_result::Sc),
}};

}  // namespace steamair
