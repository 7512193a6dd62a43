#include "cool/inlet_air.hpp"

#include <cmath>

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

}  // namespace

inlet_air_humidity compute_inlet_air(const inlet_air& a, float P_mbar) {
    inlet_air_humidity h{a.RH_in_pct, a.m1_in, a.x1_in, a.pv_in_mbar, true};
    switch (a.humidity_method) {
        case humidity_from_wet_bulb: {
            // Saturation at the wet bulb, less the sensible heat that the air gives
            // up cooling to it, over the latent heat at the mean temperature.
            const float ws = moistair::saturation_humidity_ratio(P_mbar, a.Twb_C).value;
            const float Tm = (a.TG_in_C + a.Twb_C) / 2.0f + wet_bulb_mean_offset_K;
            constexpr auto& c = specific_heat_coefficients;
            const float Cpm = (c[0] - c[1] * Tm + c[2] * (Tm * Tm) - c[3] * (Tm * Tm * Tm)) / specific_heat_divisor;
            const float Hfg = (water_boiling_point_K - Tm) * latent_heat_per_K_J_kg + latent_heat_at_boiling_J_kg;
            const float m1 = vapour_mass_fraction(ws) - (Cpm / Hfg) * (a.TG_in_C - a.Twb_C);
            h = from_mass_fraction(m1, a.TG_in_C, P_mbar);
            break;
        }
        case humidity_from_dew_point: {
            const float ws = moistair::saturation_humidity_ratio(P_mbar, a.Tdew_C).value;
            h = from_mass_fraction(vapour_mass_fraction(ws), a.TG_in_C, P_mbar);
            break;
        }
        case humidity_from_relative_humidity:
            h.RH_in_pct = a.RH_in_pct;
            h.pv_in_mbar = moistair::water_saturation_pressure_hw(a.TG_in_C) * a.RH_in_pct / percent;
            h.x1_in = h.pv_in_mbar / P_mbar;
            h.m1_in = molar_mass_water_kg_kmol * h.x1_in /
                      ((1.0f - h.x1_in) * molar_mass_air_kg_kmol + molar_mass_water_kg_kmol * h.x1_in);
            break;
        case humidity_from_mass_fraction:
            h = from_mass_fraction(a.m1_in, a.TG_in_C, P_mbar);
            break;
        default:
            break;
    }
    h.finite = std::isfinite(h.RH_in_pct) && std::isfinite(h.m1_in) && std::isfinite(h.x1_in) &&
               std::isfinite(h.pv_in_mbar);
    return h;
}

void update_inlet_air(inlet_air& record, float P_mbar) {
    const inlet_air_humidity h = compute_inlet_air(record, P_mbar);
    record.RH_in_pct = h.RH_in_pct;
    record.m1_in = h.m1_in;
    record.x1_in = h.x1_in;
    record.pv_in_mbar = h.pv_in_mbar;
}

bool pressure_acceptable(float P_mbar) { return std::isfinite(P_mbar) && P_mbar > 0.0f; }

inlet_air_fault check_inlet_air(const inlet_air& a, float P_mbar) {
    if (!pressure_acceptable(P_mbar)) return inlet_air_fault::pressure_not_positive;

    // The temperatures that enter the conversion: the dry bulb, and the wet
    // bulb or the dew point where saturation is taken there.
    float temperatures_C[2] = {a.TG_in_C, a.TG_in_C};
    if (a.humidity_method == humidity_from_wet_bulb) temperatures_C[1] = a.Twb_C;
    if (a.humidity_method == humidity_from_dew_point) temperatures_C[1] = a.Tdew_C;
    for (const float T_C : temperatures_C) {
        const float ps_mbar = moistair::water_saturation_pressure_hw(T_C);
        if (!std::isfinite(T_C) || !(ps_mbar > 0.0f)) return inlet_air_fault::no_moist_air_state;
        if (!(ps_mbar < P_mbar)) return inlet_air_fault::temperature_at_boiling;
    }

    // No air holds more vapour than saturated air at its own temperature.
    if (a.humidity_method == humidity_from_wet_bulb && a.Twb_C > a.TG_in_C)
        return inlet_air_fault::wet_bulb_above_dry_bulb;
    if (a.humidity_method == humidity_from_dew_point && a.Tdew_C > a.TG_in_C)
        return inlet_air_fault::dew_point_above_dry_bulb;
    if (a.humidity_method == humidity_from_relative_humidity && a.RH_in_pct > percent)
        return inlet_air_fault::relative_humidity_above_100;

    const inlet_air_humidity h = compute_inlet_air(a, P_mbar);
    const bool moist_air = h.finite && h.m1_in >= 0.0f && h.m1_in < 1.0f && h.x1_in >= 0.0f && h.x1_in < 1.0f &&
                           h.pv_in_mbar < P_mbar && h.RH_in_pct >= 0.0f;
    if (!moist_air) return inlet_air_fault::no_moist_air_state;

    // An entered mass fraction up to that of saturated air (whose relative
    // humidity, with the enhancement factor, is a little above 100 %).
    if (a.humidity_method == humidity_from_mass_fraction) {
        const float ws = moistair::saturation_humidity_ratio(P_mbar, a.TG_in_C).value;
        if (a.m1_in > vapour_mass_fraction(ws)) return inlet_air_fault::mass_fraction_above_saturation;
    }
    return inlet_air_fault::none;
}

inlet_air_fault update_inlet_air_checked(inlet_air& record, float P_mbar) {
    const inlet_air_fault fault = check_inlet_air(record, P_mbar);
    if (fault == inlet_air_fault::none) update_inlet_air(record, P_mbar);
    return fault;
}

}  // namespace cool
