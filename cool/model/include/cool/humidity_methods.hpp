// The inlet air as fields: the quantities of its record, and the four ways in
// which its humidity is given, each described once as a row of
// `humidity_methods` — what is entered, how it converts, what refuses it, and
// how the humidity menu, its questions and the humidity blocks of the
// summaries and change menus show it.  The model converts and checks by the
// rows, the dialogue asks and shows by them, a batch reads their columns.
//
// A new method is an enumerator of `humidity_from` (inlet_air.hpp) and a row
// with its conversion (humidity_methods.cpp).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "cool/inlet_air.hpp"
#include "fields/fields.hpp"

namespace cool {

using inlet_air_quantity = fields::quantity<inlet_air, float>;

// The quantities of the inlet-air record: the dry bulb that every method asks,
// the entries of the methods, and what they give.
inline constexpr inlet_air_quantity inlet_air_fields[] = {
    {"TG,in", "TG_in_C", "°C", &inlet_air::TG_in_C},
    {"Twb", "Twb_C", "°C", &inlet_air::Twb_C},
    {"Tdew", "Tdew_C", "°C", &inlet_air::Tdew_C},
    {"RH,in", "RH_in_pct", "%", &inlet_air::RH_in_pct},
    {"m1,in", "m1_in", "", &inlet_air::m1_in},
    {"x1,in", "x1_in", "", &inlet_air::x1_in},
    {"pv,in", "pv_in_mbar", "mbar", &inlet_air::pv_in_mbar},
};

// The three branches word the questions of the inlet air a little
// differently: the titles of the methods here, the method question in the
// dialogue's texts.
enum class inlet_air_wording { mechanical_draft, natural_draft, cross_flow };
inline constexpr std::size_t inlet_air_wordings = 3;

// When the refusal of an entry above its highest value is tested: before the
// entry is converted, or once it has been found to give a state of moist air
// (the mass fraction: a mixture of vapour alone is no moist air at all).
enum class limit_test { before_conversion, after_conversion };

struct humidity_method_row {
    humidity_from method;
    // The value entered besides the dry bulb TG,in.
    const inlet_air_quantity* entered;
    // The entry is a temperature at which the air is saturated (wet bulb, dew
    // point), which must stay below the boiling point.
    bool entered_is_temperature;
    // The highest value the entry can take at TG,in and P (what saturated air
    // holds), and the refusal of one above it.
    float (*highest)(const inlet_air& entry, float P_mbar);
    inlet_air_fault above_highest;
    limit_test tested;
    // The humidity the entries give at P.
    inlet_air_humidity (*convert)(const inlet_air& entry, float P_mbar);

    // The dialogue: the choice as the humidity menu and the input overview
    // name it ("from wet & dry bulb temperature"); the title of its questions
    // in each wording, the blank record after it, and the questions of TG,in
    // and of the entry.
    std::string_view choice;
    std::array<std::string_view, inlet_air_wordings> titles;
    std::string_view blank_after_title;
    std::array<std::string_view, 2> prompts;
    // The humidity blocks: the title, the labels of TG,in and of the entry,
    // the entry's layout (TG,in: fixed 6.2), whether the block shows the
    // relative humidity the entries give, and the empty lines after the block
    // of the input summary (the change menu's has two).
    std::string_view block_title;
    std::array<std::string_view, 2> labels;
    fields::number_layout entered_layout;
    bool shows_relative_humidity;
    int empty_lines_after_summary;
};

// The methods in the order of the humidity menu, method n as row n − 1.
std::span<const humidity_method_row> humidity_methods();
const humidity_method_row& humidity_method(humidity_from method);

// The method of a number of the humidity menu; only numbers from 1 to the
// number of methods are methods.
humidity_from humidity_method_numbered(int number);

}  // namespace cool
