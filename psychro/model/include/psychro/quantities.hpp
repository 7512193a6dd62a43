// The eleven quantities of the calculator's form, each described once: the
// symbol and unit the form shows, the machine name, the member of the shown
// state that holds the value, its number field, the key that asks for a new
// value, and where the value stands on the form.
//
// The temperatures are shown in K or °C; their names and units differ with
// the unit (`Tdry_K`, `Tdry_C`), the rest are alike in both.  A batch or a
// Python module that works in one unit reads the names of `in(unit)` of
// every row, in the order of the table; a state in kelvin has the columns
// P_Pa, Tdry_K, Twet_K, Tdew_K, RH_pct, m1, w, h_kJ_kg, rho_kg_m3, v_m3_kg, x1.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "fields/fields.hpp"
#include "psychro/psychro_recompute.hpp"

namespace psychro {

using shown_quantity = fields::quantity<shown_state, double>;

struct form_quantity {
    shown_quantity kelvin;     // as the form shows it with the temperatures in K
    shown_quantity celsius;    // in °C: other than `kelvin` for Tdry, Twet and Tdew only
    int key;                   // the key that asks for a new value, 1 … 7; 0: only computed
    changed_quantity changed;  // what a new value there changes; changed_quantity::none for one only computed
    int row, column;           // the first character of its value on the form

    constexpr const shown_quantity& in(temperature_unit unit) const {
        return unit == temperature_unit::kelvin ? kelvin : celsius;
    }
};

// The column of the values of the keys; the four values that are only
// computed stand in the unit texts of rows 11 to 17, from column 56.
inline constexpr int value_column = 22;
inline constexpr int second_value_column = 56;

namespace detail {
constexpr fields::number_layout shown_in(int digits) { return fields::scaled_general(10, digits); }

// A quantity shown alike in both units, with the words the form names it
// with where it does not show its symbol.
constexpr form_quantity alike(std::string_view symbol, std::string_view name, std::string_view unit,
                              double shown_state::*member, int digits, int key, changed_quantity changed, int row,
                              int column = value_column, std::string_view words = {}) {
    const shown_quantity q{symbol, name, unit, member, nullptr, {}, {}, shown_in(digits), words};
    return {q, q, key, changed, row, column};
}

// A temperature: K or C on the form.
constexpr form_quantity temperature(std::string_view symbol, std::string_view name_K, std::string_view name_C,
                                    double shown_state::*member, int key, changed_quantity changed, int row) {
    return {{symbol, name_K, "K", member, nullptr, {}, {}, shown_in(4)},
            {symbol, name_C, "C", member, nullptr, {}, {}, shown_in(4)},
            key, changed, row, value_column};
}
}  // namespace detail

// In the order of the keys, then the computed values from the top.  The
// humidity ratio is a ratio of masses (kg of vapour per kg of dry air) and
// named without a unit, as the mass and mole fractions are.
inline constexpr std::array<form_quantity, 11> form_quantities{{
    detail::alike("P", "P_Pa", "Pa", &shown_state::P, 3, 1, changed_quantity::pressure, 5),
    detail::temperature("Tdry", "Tdry_K", "Tdry_C", &shown_state::Tdry, 2, changed_quantity::dry_bulb, 7),
    detail::temperature("Twet", "Twet_K", "Twet_C", &shown_state::Twet, 3, changed_quantity::wet_bulb, 9),
    detail::temperature("Tdew", "Tdew_K", "Tdew_C", &shown_state::Tdew, 4, changed_quantity::dew_point, 11),
    detail::alike("RH", "RH_pct", "%", &shown_state::RH, 3, 5, changed_quantity::relative_humidity, 13),
    detail::alike("m1", "m1", "", &shown_state::m1, 3, 6, changed_quantity::mass_fraction, 15),
    detail::alike("w", "w", "kg/kga", &shown_state::w, 3, 7, changed_quantity::humidity_ratio, 17),
    detail::alike("h", "h_kJ_kg", "kJ/kg", &shown_state::h, 3, 0, changed_quantity::none, 11, second_value_column,
                  "Enthalpy"),
    detail::alike("rho", "rho_kg_m3", "kg/m3", &shown_state::rho, 3, 0, changed_quantity::none, 13, second_value_column,
                  "Density"),
    detail::alike("v", "v_m3_kg", "m3/kg", &shown_state::v, 3, 0, changed_quantity::none, 15, second_value_column,
                  "Volume"),
    detail::alike("x1", "x1", "", &shown_state::x1, 3, 0, changed_quantity::none, 17, second_value_column),
}};

// Every member of the shown state stands on the form, once.
static_assert(sizeof(shown_state) == form_quantities.size() * sizeof(double));
static_assert([] {
    for (std::size_t i = 0; i < form_quantities.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (form_quantities[i].kelvin.member == form_quantities[j].kelvin.member) return false;
    return true;
}());

// The keys 1 … 7 ask for the first seven quantities, in order.
inline constexpr int key_count = 7;
static_assert([] {
    for (std::size_t i = 0; i < form_quantities.size(); ++i)
        if (form_quantities[i].key != (int(i) < key_count ? int(i) + 1 : 0)) return false;
    return true;
}());

// The quantity that key 1 … 7 asks for.
constexpr const form_quantity& keyed_quantity(int key) { return form_quantities[std::size_t(key - 1)]; }

}  // namespace psychro
