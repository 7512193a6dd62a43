#include "cool/humidity_methods.hpp"

#include "cool/moist_air_mixture.hpp"
#include "cool/units.hpp"
#include "moistair/moist_air.hpp"

namespace cool {

namespace {

// The wet-bulb correction: the specific heat of the moist air, a cubic in the
// mean absolute temperature Tm [J/(kg K)] divided by 1.08, and the latent heat
// of water, 2 257 000 J/kg at the boiling point rising by 2597 J/kg per kelvin
// below it.
constexpr float specific_heat_coefficients[] = {1044.66f, 0.31597f, 0.0007079f, 2.703E-07f};
constexpr float specific_heat_divisor = 1.08f;
constexpr float latent_heat_at_boiling_J_kg = 2257000.0f;
constexpr float latent_heat_per_K_J_kg = 2597.0f;

// Mole fraction, vapour pressure and relative humidity from the mass fraction.
inlet_air_humidity from_mass_fraction(float m1, float TG_C, float P_mbar) {
    inlet_air_humidity h{};
    h.m1_in = m1;
    h.x1_in = vapour_mole_fraction(m1);
    h.pv_in_mbar = h.x1_in * P_mbar;
    h.RH_in_pct = h.pv_in_mbar / moistair::water_saturation_pressure_hw(TG_C) * percent;
    return h;
}

// Saturation at the wet bulb, less the sensible heat that the air gives up
// cooling to it, over the latent heat at the mean temperature.
inlet_air_humidity from_wet_bulb(const inlet_air& a, float P_mbar) {
    const float ws = moistair::saturation_humidity_ratio(P_mbar, a.Twb_C).value;
    const float Tm = (a.TG_in_C + a.Twb_C) / 2.0f + wet_bulb_mean_offset_K;
    constexpr auto& c = specific_heat_coefficients;
    const float Cpm = (c[0] - c[1] * Tm + c[2] * (Tm * Tm) - c[3] * (Tm * Tm * Tm)) / specific_heat_divisor;
    const float Hfg = (water_boiling_point_K - Tm) * latent_heat_per_K_J_kg + latent_heat_at_boiling_J_kg;
    const float m1 = vapour_mass_fraction(ws) - (Cpm / Hfg) * (a.TG_in_C - a.Twb_C);
    return from_mass_fraction(m1, a.TG_in_C, P_mbar);
}

// Air saturated at the dew point.
inlet_air_humidity from_dew_point(const inlet_air& a, float P_mbar) {
    const float ws = moistair::saturation_humidity_ratio(P_mbar, a.Tdew_C).value;
    return from_mass_fraction(vapour_mass_fraction(ws), a.TG_in_C, P_mbar);
}

// The vapour pressure is RH of the saturation pressure at the dry bulb.
inlet_air_humidity from_relative_humidity(const inlet_air& a, float P_mbar) {
    inlet_air_humidity h{};
    h.RH_in_pct = a.RH_in_pct;
    h.pv_in_mbar = moistair::water_saturation_pressure_hw(a.TG_in_C) * a.RH_in_pct / percent;
    h.x1_in = h.pv_in_mbar / P_mbar;
    h.m1_in = molar_mass_water_kg_kmol * h.x1_in /
              ((1.0f - h.x1_in) * molar_mass_air_kg_kmol + molar_mass_water_kg_kmol * h.x1_in);
    return h;
}

inlet_air_humidity from_entered_mass_fraction(const inlet_air& a, float P_mbar) {
    return from_mass_fraction(a.m1_in, a.TG_in_C, P_mbar);
}

// No air is wetter than saturated air at its own temperature: its wet bulb and
// dew point are not above its dry bulb, its relative humidity not above
// 100 %, and its mass fraction not above that of saturated air (whose
// relative humidity, with the enhancement factor, is a little above 100 %).
float dry_bulb(const inlet_air& a, float) { return a.TG_in_C; }
float saturated_relative_humidity(const inlet_air&, float) { return percent; }
float saturated_mass_fraction(const inlet_air& a, float P_mbar) {
    return vapour_mass_fraction(moistair::saturation_humidity_ratio(P_mbar, a.TG_in_C).value);
}

constexpr const inlet_air_quantity* entry(std::string_view name) { return &fields::named(inlet_air_fields, name); }

constexpr fields::number_layout temperature_layout = fields::fixed(6, 2);
constexpr fields::number_layout one_decimal = fields::fixed(6, 1);

// The titles are those of the mechanical draft, the natural draft and the
// cross-flow rating.
constexpr humidity_method_row rows[] = {
    {humidity_from::wet_bulb, entry("Twb_C"), true, dry_bulb, inlet_air_fault::wet_bulb_above_dry_bulb,
     limit_test::before_conversion, from_wet_bulb,
     "from wet & dry bulb temperature",
     {"           1. Calculate humidity from wet & dry bulb Temp. ",
      "           1. Calculate humidity from wet & dry bulb temp. ",
      "           1. Calculate humidity from wet & dry bulb Temp. "},
     "  ",
     {"                  Dry-bulb temperature (C°) ? = ", "                  Wet-bulb temperature (C°) ? = "},
     "( Humidity from wet & dry bulb temperature )",
     {"dry-bulb temperature [°C] = ", "wet-bulb temperature [°C] = "}, temperature_layout, true, 1},
    {humidity_from::dew_point, entry("Tdew_C"), true, dry_bulb, inlet_air_fault::dew_point_above_dry_bulb,
     limit_test::before_conversion, from_dew_point,
     "from dew-point temperature",
     {"           2. Calculate humidity from Dew-Point temperature",
      "           2. Calculate humidity from Dew-point temperature",
      "           2. Calculate humidity from Dew-point temperature"},
     "   ",
     {"                  Dry-bulb temperature (C°) ?  = ", "                  Dew-point temperature (C°) ? = "},
     "( Humidity from dew-point temperature )",
     {"dry-bulb temperature  [°C] = ", "dew-point temperature [°C] = "}, temperature_layout, false, 1},
    {humidity_from::relative_humidity, entry("RH_in_pct"), false, saturated_relative_humidity,
     inlet_air_fault::relative_humidity_above_100, limit_test::before_conversion, from_relative_humidity,
     "from relative humidity",
     {"           3. Calculate humidity from relative humidity",
      "          3. Calculate humidity from relative humidity",
      "           3. Calculate humidity from relative humidity"},
     "  ",
     {"                 Dry-bulb temperature (C°)   ? = ", "                 Relative humidity (%)       ? = "},
     "( Humidity from relative humidity )",
     {"dry-bulb temperature [°C]   = ", "Relative humidity (%)       = "}, one_decimal, false, 1},
    {humidity_from::mass_fraction, entry("m1_in"), false, saturated_mass_fraction,
     inlet_air_fault::mass_fraction_above_saturation, limit_test::after_conversion, from_entered_mass_fraction,
     "from mass fraction (m1,in)",
     {"           4. Calculate humidity from mass fraction (m1,in)",
      "           4. Calculate humidity from mass fraction (m1,in)",
      "           4. Calculate humidity from mass fraction (m1,in)"},
     "  ",
     {"                 Dry-bulb temperature (C°)   ? = ", "                 Mass fraction     m1        ? = "},
     "( Humidity from mass fraction )",
     {"dry-bulb temperature [°C]   = ", "Mass fraction       m1,in   = "}, one_decimal, false, 2},
};

// Method n is row n − 1, the n-th entry of the menu.
constexpr bool numbered_in_order() {
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (static_cast<std::size_t>(rows[i].method) != i + 1) return false;
    return true;
}
static_assert(numbered_in_order(), "the rows of the humidity methods are in the order of their numbers");

}  // namespace

std::span<const humidity_method_row> humidity_methods() { return rows; }

const humidity_method_row& humidity_method(humidity_from method) {
    return rows[static_cast<std::size_t>(method) - 1];
}

humidity_from humidity_method_numbered(int number) { return static_cast<humidity_from>(number); }

}  // namespace cool
