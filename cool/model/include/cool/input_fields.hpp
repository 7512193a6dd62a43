// The inputs of the three designs as fields, each in the order in which the
// first entry asks them and the input summary shows them: its symbol, machine
// name, unit and member, its line of the input summary (the same on the
// screen and in "COOL.OUT", after five blanks) and the question of its first
// entry.  The inlet air and the packing, which every design also asks, are
// described by `inlet_air_fields` and `humidity_methods`
// (humidity_methods.hpp) and by the packing catalogue (packings.hpp).
//
// The change menus keep their own numbered lines and questions (dialogue).
#pragma once

#include <string_view>

#include "cool/counterflow.hpp"
#include "cool/crossflow_rating.hpp"
#include "fields/fields.hpp"

namespace cool {

using counterflow_input = fields::quantity<counterflow_case, float>;
using crossflow_input = fields::quantity<crossflow_case, float>;

// What the tables share: texts the three designs show alike, and layouts.
namespace input_lines {

inline constexpr std::string_view water_in_line = "  │  Inlet temperature of water  ; TL,in [°C]  = ";
inline constexpr std::string_view water_in_prompt = "      Inlet temperature of water  TL,in  [°C] = ";
inline constexpr std::string_view pressure_line = "  │  Barometric pressure  [millibars] ; P = ";
inline constexpr std::string_view pressure_prompt = "      Barometric pressure  P[millibars] = ";
inline constexpr std::string_view air_flow_prompt = "      Flow-rate of air    m°G [kg/s] = ";
inline constexpr std::string_view water_flow_prompt = "      Flow-rate of water  m°L [kg/s] = ";

inline constexpr fields::number_layout wide = fields::fixed(10, 3);  // flows, the area, the packing
inline constexpr fields::number_layout tower_dimension = fields::fixed(7, 3);
inline constexpr fields::number_layout temperature = fields::fixed(6, 2);
inline constexpr fields::number_layout pressure = fields::fixed(7, 2);

}  // namespace input_lines

// The water temperatures, the same in both counterflow designs.
inline constexpr counterflow_input counterflow_water_in{
    "TL,in", "TL_in_C", "°C", &counterflow_case::TL_in_C, nullptr,
    {input_lines::water_in_line, input_lines::temperature}, input_lines::water_in_prompt};
inline constexpr counterflow_input counterflow_water_out{
    "TL,out", "TL_out_C", "°C", &counterflow_case::TL_out_C, nullptr,
    {"  │  Outlet temperature of water ; TL,out [°C] = ", input_lines::temperature},
    "      Outlet temperature of water TL,out [°C] = "};

// Counterflow, mechanical draft.
inline constexpr counterflow_input mechanical_input_fields[] = {
    {"A", "A_m2", "m²", &counterflow_case::A_m2, nullptr,
     {"  ┌  Cross-sectional area of packing ; A [m²] = ", input_lines::wide}, "      Cross-sectional area [m²] = "},
    {"m°G", "mG_kg_s", "kg/s", &counterflow_case::mG_kg_s, nullptr,
     {"  │  Flow-rate of air   ;   m°G [kg/s] = ", input_lines::wide}, input_lines::air_flow_prompt},
    {"m°L", "mL_kg_s", "kg/s", &counterflow_case::mL_kg_s, nullptr,
     {"  │  Flow-rate of water ;   m°L [kg/s] = ", input_lines::wide}, input_lines::water_flow_prompt},
    counterflow_water_in,
    counterflow_water_out,
    {"P", "P_mbar", "mbar", &counterflow_case::P_mbar, nullptr, {input_lines::pressure_line, input_lines::pressure},
     "      Barometric Pressure  P[millibars] = "},
};

// Counterflow, natural draft.
inline constexpr counterflow_input natural_input_fields[] = {
    {"H", "H_m", "m", &counterflow_case::H_m, nullptr,
     {"  ┌  Height of cooling tower ;    H [m] = ", input_lines::tower_dimension},
     "      Height of cooling tower H [m] = "},
    {"D", "D_m", "m", &counterflow_case::D_m, nullptr,
     {"  │  Base diameter           ;    D [m] = ", input_lines::tower_dimension},
     "      Base diameter           D [m] = "},
    {"b", "b_m", "m", &counterflow_case::b_m, nullptr,
     {"  │  Height of air inlet     ;    b [m] = ", input_lines::tower_dimension},
     "      Height of air inlet     b [m] = "},
    {"Zp", "Zp_m", "m", &counterflow_case::Zp_m, nullptr,
     {"  │  Height of spray effect  ;    Zp[m] = ", input_lines::tower_dimension},
     "      Height of spray effect  Zp[m] = "},
    {"m°L", "mL_kg_s", "kg/s", &counterflow_case::mL_kg_s, nullptr,
     {"  │  Flow-rate of water      ;   m°L [kg/s] = ", input_lines::wide}, "      Flow-rate of water  m°L  [kg/s] = "},
    counterflow_water_in,
    counterflow_water_out,
    {"P", "P_mbar", "mbar", &counterflow_case::P_mbar, nullptr, {input_lines::pressure_line, input_lines::pressure},
     input_lines::pressure_prompt},
};

// Cross-flow rating.  The rating's case also holds the inlet air's TG,in,
// m1,in and pv,in and the packing's coefficients, which come from the
// inlet-air record and the packing chosen.
inline constexpr crossflow_input crossflow_input_fields[] = {
    {"H", "H_m", "m", &crossflow_case::H_m, nullptr, {"  ┌  Height of packing; H [m] = ", input_lines::wide},
     "      Height of packing H [m] = "},
    {"W", "W_m", "m", &crossflow_case::W_m, nullptr, {"  │  Width of packing ; W [m] = ", input_lines::wide},
     "      Width of packing  W [m] = "},
    {"X", "X_m", "m", &crossflow_case::X_m, nullptr, {"  │  Depth of packing ; X [m] = ", input_lines::wide},
     "      Depth of packing  X [m] = "},
    {"m°G", "mG_kg_s", "kg/s", &crossflow_case::mG_kg_s, nullptr,
     {"  │  Flow-rate of air   ;  m°G [kg/s] = ", input_lines::wide}, input_lines::air_flow_prompt},
    {"m°L", "mL_kg_s", "kg/s", &crossflow_case::mL_kg_s, nullptr,
     {"  │  Flow-rate of water ;  m°L [kg/s] = ", input_lines::wide}, input_lines::water_flow_prompt},
    {"TL,in", "TL_in_C", "°C", &crossflow_case::TL_in_C, nullptr,
     {input_lines::water_in_line, input_lines::temperature}, input_lines::water_in_prompt},
    {"P", "P_mbar", "mbar", &crossflow_case::P_mbar, nullptr, {input_lines::pressure_line, input_lines::pressure},
     input_lines::pressure_prompt},
};

}  // namespace cool
