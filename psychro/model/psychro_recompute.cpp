#include "psychro/psychro_recompute.hpp"

#include <cmath>

namespace psychro {
namespace {

using moistair::property_outcome;

// The state the rules work on: P and pv in mbar, temperatures in °C.
using library_state = moistair::moist_air_state<double>;

// ---------------------------------------------------------------------------
// The humidity relations, on a state in library units (P and pv in mbar,
// temperatures in °C), with the whole-number molar masses 18 and 29.

// Saturation pressure over water (ice at and below 0 °C) at the dry bulb of
// the moment, mbar.
double saturation_pressure(const library_state& s) { return moistair::saturation_pressure_hw(s.Tdry); }

// The saturation pressure at T (°C) is the one over ice, as in
// saturation_pressure_hw.
bool ice_formula_holds(double T_C) {
    constexpr double ice_point_K = moistair::hyland_wexler_offset_K<double>;
    return T_C + ice_point_K <= ice_point_K;
}

void from_relative_humidity(library_state& s) {
    s.pv = saturation_pressure(s) * s.RH / 100.0;
    s.x1 = moistair::mole_fraction_from_vapour_pressure(s.pv, s.P);
    s.m1 = moistair::mass_fraction_from_mole_fraction(s.x1);
    s.w = moistair::humidity_ratio_from_mass_fraction(s.m1);
}

void from_mass_fraction(library_state& s) {
    s.x1 = moistair::mole_fraction_from_mass_fraction(s.m1);
    s.pv = moistair::vapour_pressure_from_mole_fraction(s.x1, s.P);
    s.w = moistair::humidity_ratio_from_mass_fraction(s.m1);
}

void from_humidity_ratio(library_state& s) {
    s.m1 = moistair::mass_fraction_from_humidity_ratio(s.w);
    s.x1 = moistair::mole_fraction_from_mass_fraction(s.m1);
    s.pv = moistair::vapour_pressure_from_mole_fraction(s.x1, s.P);
}

void from_mole_fraction(library_state& s) {
    s.pv = moistair::vapour_pressure_from_mole_fraction(s.x1, s.P);
    s.m1 = moistair::mass_fraction_from_mole_fraction(s.x1);
    s.w = moistair::humidity_ratio_from_mass_fraction(s.m1);
}

// ---------------------------------------------------------------------------
// Checks and solver steps; each answers nothing when the state can go on.

using check_result = std::optional<refusal_reason>;

// The saturation pressure at the dry bulb has a value for every temperature
// above absolute zero; a dry bulb above the boiling point at P is ordinary hot
// air (its saturation pressure is then simply above P).
check_result dry_bulb_has_saturation_pressure(const library_state& s) {
    const double ps_mbar = saturation_pressure(s);
    if (!std::isfinite(ps_mbar) || !(ps_mbar > 0.0)) return refusal_reason::no_state;
    return {};
}

// The vapour is part of the mixture: its pressure stays below the total.
check_result vapour_pressure_below_total(const library_state& s) {
    if (!(s.pv < s.P)) return refusal_reason::vapour_pressure;
    return {};
}

// Saturated air exists only below the boiling point at P, where the
// Goff-Gratch pressure that the saturation humidity ratio is built on stays
// below P.  Far above it the enhancement factor collapses and the saturation
// humidity ratio takes finite values again that describe nothing, so the wet
// bulb and the dew point, which always lie below the boiling point, are held
// to this test.  A temperature without a pressure (below absolute zero) is
// left to the library, whose outcome refuses it.
bool below_boiling_point(double P_mbar, double T_C) { return !(moistair::saturation_pressure_gg(T_C) >= P_mbar); }

// Air holds no more vapour than saturated air at its dry bulb, within the
// allowance by which the model's own routines place saturated air.  The test
// is on the humidity ratio itself: the RH measures the vapour pressure against
// the Hyland-Wexler pressure, while saturated air follows Goff-Gratch with the
// enhancement factor, and near the boiling point an RH of 100 % holds far
// more vapour than saturated air.  At or above the boiling point at P (also
// where f·es reaches P) any vapour pressure below P is unsaturated air.
check_result at_most_saturated(const library_state& s) {
    if (!below_boiling_point(s.P, s.Tdry)) return {};
    const moistair::property_result<double> Ws = moistair::saturation_humidity_ratio(s.P, s.Tdry);
    if (Ws.outcome == property_outcome::above_boiling) return {};
    if (!Ws.ok()) return refusal_reason::no_state;
    if (s.w > saturated_humidity_limit(s.Tdry, Ws.value)) return refusal_reason::above_saturation;
    return {};
}

// RH from the vapour pressure, and the state held to saturation before any
// solver looks for a wet bulb or a dew point that such air does not have.
check_result set_relative_humidity(library_state& s) {
    s.RH = moistair::relative_humidity(s.pv, saturation_pressure(s));
    return at_most_saturated(s);
}

// A wet bulb or dew point typed above the dry bulb that the rule keeps is air
// beyond saturation; equal to it, the air is saturated.  (With m1 fixed a new
// wet bulb moves the dry bulb, and the humidity ratio decides.)
check_result not_above_dry_bulb(double T_C, const library_state& s) {
    if (T_C > s.Tdry) return refusal_reason::supersaturated;
    return {};
}

// A wet bulb of exactly zero humidity ratio is found for 1e-8, which the
// solver leaves in the state's w.
check_result find_wet_bulb(library_state& s) {
    const moistair::bracket_result<double> Twet = moistair::wet_bulb_temperature(s.P, s.Tdry, s.w);
    if (!Twet.ok() || !below_boiling_point(s.P, Twet.value)) return refusal_reason::no_state;
    s.Twet = Twet.value;
    return {};
}

check_result find_dew_point(library_state& s) {
    const moistair::bracket_result<double> Tdew = moistair::dew_point_temperature(s.w, s.P);
    if (!Tdew.ok() || !below_boiling_point(s.P, Tdew.value)) return refusal_reason::no_state;
    s.Tdew = Tdew.value;
    return {};
}

// How a rule ended: consistent, with a negative humidity ratio (to be
// recovered as dry air), or refused.
struct rule_end {
    bool negative_humidity = false;
    check_result refusal;
};

rule_end refused(refusal_reason why) { return {false, why}; }
constexpr rule_end negative_humidity{true, {}};

// The humidity ratio that a rule computed with the library, taken into the
// state.  Saturated air at or above the boiling point has no humidity ratio:
// like a negative one, it leads to the dry state.
rule_end take_humidity_ratio(library_state& s, const moistair::property_result<double>& w) {
    if (w.outcome == property_outcome::above_boiling) return negative_humidity;
    if (!w.ok()) return refused(refusal_reason::no_state);
    s.w = w.value;
    if (s.w < 0.0) return negative_humidity;
    return {};
}

// The steps that end most rules.
rule_end wet_bulb_and_dew_point(library_state& s) {
    if (const check_result c = find_wet_bulb(s)) return refused(*c);
    if (const check_result c = find_dew_point(s)) return refused(*c);
    return {};
}

// A new P or Tdry: option 1 keeps RH, option 2 keeps m1.  Under option 1 the
// kept RH of a hot dry bulb, or at a low pressure, can ask for more vapour
// pressure than the total: no such air exists; and the RH of saturated air
// at one P and Tdry can be beyond saturation at another.
rule_end new_pressure_or_dry_bulb(library_state& s, form_option option) {
    if (option == form_option::fixed_tdry) {
        from_relative_humidity(s);
        if (const check_result c = vapour_pressure_below_total(s)) return refused(*c);
        if (const check_result c = at_most_saturated(s)) return refused(*c);
    } else {
        from_mass_fraction(s);
        if (const check_result c = set_relative_humidity(s)) return refused(*c);
    }
    if (s.w < 0.0) return negative_humidity;
    return wet_bulb_and_dew_point(s);
}

// A new wet bulb.  Option 1 finds the humidity ratio by adiabatic saturation.
// Option 2 keeps m1 and moves the dry bulb along the line where the air
// enthalpy ha + w·hg equals the saturated-air enthalpy at the new wet bulb.
rule_end new_wet_bulb(library_state& s, form_option option) {
    if (option == form_option::fixed_tdry) {
        // A wet bulb at or above the boiling point is one that no dry bulb allows.
        if (!below_boiling_point(s.P, s.Twet)) return negative_humidity;
        if (const check_result c = not_above_dry_bulb(s.Twet, s)) return refused(*c);
        const rule_end end = take_humidity_ratio(s, moistair::humidity_ratio_from_wet_bulb(s.P, s.Tdry, s.Twet));
        if (end.negative_humidity || end.refusal) return end;
        from_humidity_ratio(s);
        if (const check_result c = set_relative_humidity(s)) return refused(*c);
        if (const check_result c = find_dew_point(s)) return refused(*c);
        return {};
    }
    const moistair::property_result<double> hsat = moistair::saturated_air_enthalpy(s.P, s.Twet);  // kJ/kg dry air
    if (!hsat.ok() || !below_boiling_point(s.P, s.Twet)) return refused(refusal_reason::no_state);
    from_mass_fraction(s);
    const moistair::bracket_result<double> Tdry = moistair::dry_bulb_from_enthalpy(hsat.value, s.P, s.w);
    if (!Tdry.ok()) return refused(refusal_reason::no_state);
    s.Tdry = Tdry.value;
    if (const check_result c = dry_bulb_has_saturation_pressure(s)) return refused(*c);
    if (const check_result c = set_relative_humidity(s)) return refused(*c);
    if (s.w < 0.0) return negative_humidity;
    if (const check_result c = find_dew_point(s)) return refused(*c);
    return {};
}

// A new dew point (both options): the air is saturated at the dew point.
rule_end new_dew_point(library_state& s) {
    if (!below_boiling_point(s.P, s.Tdew)) return negative_humidity;
    if (const check_result c = not_above_dry_bulb(s.Tdew, s)) return refused(*c);
    const rule_end end = take_humidity_ratio(s, moistair::saturation_humidity_ratio(s.P, s.Tdew));
    if (end.negative_humidity || end.refusal) return end;
    from_humidity_ratio(s);
    if (const check_result c = set_relative_humidity(s)) return refused(*c);
    if (const check_result c = find_wet_bulb(s)) return refused(*c);
    return {};
}

// A new RH.  Option 1 keeps Tdry; option 2 keeps m1 and moves the dry bulb to
// where the vapour pressure is RH of saturation.
rule_end new_relative_humidity(library_state& s, form_option option, const moistair::message_sink& newton_message) {
    if (option == form_option::fixed_tdry) {
        from_relative_humidity(s);
        if (const check_result c = vapour_pressure_below_total(s)) return refused(*c);
        if (const check_result c = at_most_saturated(s)) return refused(*c);
        return wet_bulb_and_dew_point(s);
    }
    from_mass_fraction(s);
    const double ps_mbar = 100.0 * s.pv / s.RH;  // saturation pressure at the new dry bulb
    moistair::newton_result<double> Tdry = moistair::saturation_temperature_hw(ps_mbar, s.Tdry, newton_message);
    // The iteration keeps the formula of its start, over water or over ice.
    // A root on the other side of 0 °C is one of the extrapolated curve: there
    // the saturation pressure follows the other formula (at -40 °C the water
    // curve lies 48 % above the ice curve, so air shown as saturated would
    // hold half as much vapour again as saturated air).  The iteration goes on
    // from that root with the formula that holds there.
    if (Tdry.ok() && Tdry.ice != ice_formula_holds(Tdry.value))
        Tdry = moistair::saturation_temperature_hw(ps_mbar, Tdry.value, newton_message);
    // Without convergence the last iterate is taken, once it is a temperature.
    if (Tdry.outcome == property_outcome::not_finite) return refused(refusal_reason::no_state);
    s.Tdry = Tdry.value;
    if (const check_result c = dry_bulb_has_saturation_pressure(s)) return refused(*c);
    if (const check_result c = at_most_saturated(s)) return refused(*c);
    return wet_bulb_and_dew_point(s);
}

// A new m1, w, or P at constant x1: the humidity follows from that quantity.
rule_end new_humidity(library_state& s, void (*from_quantity)(library_state&)) {
    from_quantity(s);
    if (const check_result c = vapour_pressure_below_total(s)) return refused(*c);
    if (const check_result c = set_relative_humidity(s)) return refused(*c);
    return wet_bulb_and_dew_point(s);
}

rule_end apply_rule(library_state& s, changed_quantity changed, form_option option,
                    const moistair::message_sink& newton_message) {
    switch (changed) {
        case changed_quantity::pressure:
        case changed_quantity::dry_bulb: return new_pressure_or_dry_bulb(s, option);
        case changed_quantity::wet_bulb: return new_wet_bulb(s, option);
        case changed_quantity::dew_point: return new_dew_point(s);
        case changed_quantity::relative_humidity: return new_relative_humidity(s, option, newton_message);
        case changed_quantity::mass_fraction: return new_humidity(s, from_mass_fraction);
        case changed_quantity::humidity_ratio: return new_humidity(s, from_humidity_ratio);
        case changed_quantity::pressure_keeping_mole_fraction: return new_humidity(s, from_mole_fraction);
        case changed_quantity::none: break;
    }
    return {};  // no humidity change: only the derived quantities
}

// Enthalpy, density and specific volume of the mixture.
void set_derived_quantities(library_state& s) {
    const double v_dry_air = moistair::moist_air_volume(s.P, s.Tdry, s.w);  // cm³/g of dry air
    s.v = v_dry_air / 1000.0 / (1.0 + s.w);                                  // m³/kg of mixture
    s.h = mixture_enthalpy(s.P, s.Tdry, s.m1);
    s.rho = 1.0 / s.v;
}

// Every quantity finite, and a volume that is one: far beyond saturation at
// low temperatures the virial terms of the vapour exceed the ideal-gas volume.
bool describes_moist_air(const library_state& s) {
    for (const double q : {s.P, s.Tdry, s.Twet, s.Tdew, s.RH, s.m1, s.w, s.x1, s.pv, s.h, s.rho, s.v})
        if (!std::isfinite(q)) return false;
    return s.v > 0.0;
}

double raised_to_floor(double humidity) { return humidity > 0.0 ? humidity : humidity_floor; }
double shown_as_zero_below_floor(double humidity) { return humidity > humidity_floor ? humidity : 0.0; }

// The three temperatures moved by `offset_K`.
template <class AnyState>
void add_to_temperatures(AnyState& s, double offset_K) {
    s.Tdry += offset_K;
    s.Twet += offset_K;
    s.Tdew += offset_K;
}

// A recomputed state in the units shown; a humidity not above the floor is
// shown as zero.
shown_state in_shown_units(const library_state& s, temperature_unit unit) {
    shown_state shown{};
    shown.P = s.P * Pa_per_mbar;
    shown.Tdry = s.Tdry;
    shown.Twet = s.Twet;
    shown.Tdew = s.Tdew;
    if (unit == temperature_unit::kelvin) add_to_temperatures(shown, celsius_zero_K);
    shown.RH = shown_as_zero_below_floor(s.RH);
    shown.m1 = shown_as_zero_below_floor(s.m1);
    shown.w = shown_as_zero_below_floor(s.w);
    shown.x1 = shown_as_zero_below_floor(s.x1);
    shown.h = s.h;
    shown.rho = s.rho;
    shown.v = s.v;
    return shown;
}

}  // namespace

// The shown state in the units of the rules; a humidity at or below zero is
// worked with as the floor.  The vapour pressure, not shown, follows from x1
// (every rule that needs it computes it afresh).
moistair::moist_air_state<double> in_library_units(const shown_state& shown, temperature_unit unit) {
    library_state s{};
    s.P = shown.P / Pa_per_mbar;
    s.Tdry = shown.Tdry;
    s.Twet = shown.Twet;
    s.Tdew = shown.Tdew;
    if (unit == temperature_unit::kelvin) add_to_temperatures(s, -celsius_zero_K);
    s.RH = raised_to_floor(shown.RH);
    s.m1 = raised_to_floor(shown.m1);
    s.w = raised_to_floor(shown.w);
    s.x1 = raised_to_floor(shown.x1);
    s.pv = moistair::vapour_pressure_from_mole_fraction(s.x1, s.P);
    s.h = shown.h;
    s.rho = shown.rho;
    s.v = shown.v;
    return s;
}

double saturated_humidity_limit(double Tdry_C, double Ws) {
    const double es_atm = moistair::saturation_pressure_gg(Tdry_C) / moistair::atm_mbar<double>;
    return Ws * (1.0 + saturation_allowance_per_atm * es_atm) + saturation_allowance_kg_kg;
}

std::optional<double> humidity_ratio_at_relative_humidity(double P_mbar, double Tdry_C, double RH_pct) {
    library_state s{};
    s.P = P_mbar;
    s.Tdry = Tdry_C;
    s.RH = RH_pct;
    from_relative_humidity(s);
    if (vapour_pressure_below_total(s) || !std::isfinite(s.w)) return std::nullopt;
    return s.w;
}

double mixture_enthalpy(double P_mbar, double Tdry_C, double m1) {
    const double ha = moistair::dry_air_enthalpy(P_mbar, Tdry_C);  // kJ/kg dry air
    const double hg = moistair::vapour_enthalpy(Tdry_C);           // kJ/kg vapour
    return (1.0 - m1) * ha + m1 * hg;
}

std::optional<double> mass_fraction_at_enthalpy(double P_mbar, double Tdry_C, double h) {
    const double ha = moistair::dry_air_enthalpy(P_mbar, Tdry_C);
    const double hg = moistair::vapour_enthalpy(Tdry_C);
    const double m1 = (h - ha) / (hg - ha);
    if (!(m1 >= 0.0 && m1 < 1.0)) return std::nullopt;
    return m1;
}

shown_state start_state() {
    shown_state s{};
    s.P = 1.013e5;  // Pa
    s.Tdry = 300.0;  // K
    s.Twet = 282.3;
    s.Tdew = 229.3;
    s.RH = 0.235;  // %
    s.m1 = 5.102e-5;
    s.w = 5.102e-5;
    s.x1 = 8.219e-5;
    s.h = 27.1;    // kJ/kg
    s.rho = 1.18;  // kg/m³
    s.v = 0.85;    // m³/kg
    return s;
}

shown_state switch_unit(const shown_state& shown, temperature_unit from) {
    shown_state s = shown;
    add_to_temperatures(s, from == temperature_unit::kelvin ? -celsius_zero_K : celsius_zero_K);
    return s;
}

std::optional<refusal_reason> check_entered_value(changed_quantity quantity, double value) {
    switch (quantity) {
        case changed_quantity::pressure:
        case changed_quantity::pressure_keeping_mole_fraction:
            if (!(value > 0.0)) return refusal_reason::non_positive_pressure;
            break;
        case changed_quantity::relative_humidity:
            if (value > 100.0) return refusal_reason::humidity_above_100;
            break;
        case changed_quantity::mass_fraction:
            // Zero and below are dry air, as for w and RH.
            if (!(value < 1.0)) return refusal_reason::mass_fraction_range;
            break;
        default: break;
    }
    return {};
}

recompute_result recompute(const shown_state& shown, changed_quantity changed, form_option option,
                           temperature_unit unit, const moistair::message_sink& newton_message) {
    recompute_result result{{}, shown, false};
    const auto refuse = [&](refusal_reason why) {
        result.refusal = why;
        return result;
    };

    library_state s = in_library_units(shown, unit);
    if (!(s.P > 0.0)) return refuse(refusal_reason::non_positive_pressure);
    if (const check_result c = dry_bulb_has_saturation_pressure(s)) return refuse(*c);

    rule_end end = apply_rule(s, changed, option, newton_message);
    if (end.negative_humidity) {
        // Recomputed as dry air: w = 0 and the rule of a new humidity ratio.
        result.dried = true;
        s.w = 0.0;
        end = apply_rule(s, changed_quantity::humidity_ratio, option, newton_message);
    }
    if (end.refusal) return refuse(*end.refusal);
    // Every state taken is held to saturation, also one whose humidity no
    // rule changed.
    if (const check_result c = at_most_saturated(s)) return refuse(*c);

    set_derived_quantities(s);
    if (!describes_moist_air(s)) return refuse(refusal_reason::no_state);

    result.state = in_shown_units(s, unit);
    return result;
}

}  // namespace psychro
