#include "psychro/moist_air_state.hpp"

#include <cmath>
#include <limits>

#include "psychro/refusal_messages.hpp"

namespace psychro {
namespace {

using moistair::property_outcome;

bool is_temperature(state_quantity q) {
    return q == state_quantity::dry_bulb || q == state_quantity::wet_bulb || q == state_quantity::dew_point;
}
bool is_humidity(state_quantity q) {
    return q == state_quantity::relative_humidity || q == state_quantity::mass_fraction ||
           q == state_quantity::humidity_ratio;
}

// A pair in the order the form takes it: the dry bulb or the kept vapour
// content first (option 1 and option 2), then the value whose key comes last.
struct ordered_pair {
    form_option option;
    state_value first;
    state_value last;
};

// Under option 2 the vapour content is kept: m1 itself, or what w or Tdew fix.
bool keeps_vapour_content(state_quantity q) {
    return q == state_quantity::mass_fraction || q == state_quantity::humidity_ratio ||
           q == state_quantity::dew_point;
}
bool moves_dry_bulb(state_quantity q) {
    return q == state_quantity::wet_bulb || q == state_quantity::relative_humidity;
}

std::optional<ordered_pair> order_pair(const state_value& a, const state_value& b) {
    if (a.quantity == b.quantity) return std::nullopt;
    if (a.quantity == state_quantity::dry_bulb) return ordered_pair{form_option::fixed_tdry, a, b};
    if (b.quantity == state_quantity::dry_bulb) return ordered_pair{form_option::fixed_tdry, b, a};
    if (keeps_vapour_content(a.quantity) && moves_dry_bulb(b.quantity))
        return ordered_pair{form_option::fixed_m1, a, b};
    if (keeps_vapour_content(b.quantity) && moves_dry_bulb(a.quantity))
        return ordered_pair{form_option::fixed_m1, b, a};
    return std::nullopt;
}

// The key of the form that asks for the quantity, as the quantity it changes.
changed_quantity key_of(state_quantity q) {
    switch (q) {
        case state_quantity::dry_bulb: return changed_quantity::dry_bulb;
        case state_quantity::wet_bulb: return changed_quantity::wet_bulb;
        case state_quantity::dew_point: return changed_quantity::dew_point;
        case state_quantity::relative_humidity: return changed_quantity::relative_humidity;
        case state_quantity::mass_fraction: return changed_quantity::mass_fraction;
        case state_quantity::humidity_ratio: break;
    }
    return changed_quantity::humidity_ratio;
}

// The field of the shown state that takes a typed value of the quantity.
double& field_for(shown_state& s, state_quantity q) {
    switch (q) {
        case state_quantity::dry_bulb: return s.Tdry;
        case state_quantity::wet_bulb: return s.Twet;
        case state_quantity::dew_point: return s.Tdew;
        case state_quantity::relative_humidity: return s.RH;
        case state_quantity::mass_fraction: return s.m1;
        case state_quantity::humidity_ratio: break;
    }
    return s.w;
}

// The unit the form shows: that of the first temperature of the pair, °C
// where it holds none.
temperature_unit form_unit(const ordered_pair& p) {
    if (is_temperature(p.first.quantity)) return p.first.unit;
    if (is_temperature(p.last.quantity)) return p.last.unit;
    return temperature_unit::celsius;
}

// The value as typed into a form showing `unit`.
double typed_in(const state_value& v, temperature_unit unit) {
    if (!is_temperature(v.quantity) || v.unit == unit) return v.value;
    return v.unit == temperature_unit::kelvin ? v.value - celsius_zero_K : v.value + celsius_zero_K;
}

// ---------------------------------------------------------------------------
// The steps of the key sequence before the last.  Each recomputation that the
// form takes converts the pressure (Pa to mbar and back) and, in kelvin, the
// dry bulb (to °C and back): the last step sees these bits, so they are
// formed here by the same operations.  The solvers of those steps give
// values that the last step computes afresh (the wet bulb, the dew point,
// RH, h, rho, v) and are left out.

struct form_session {
    shown_state shown;
    temperature_unit unit;

    // One recomputation taken by the form: the round trip of P and Tdry
    // through the units of the rules (in_library_units, in_shown_units).
    void recomputed() {
        shown.P = shown.P / Pa_per_mbar * Pa_per_mbar;
        if (unit == temperature_unit::kelvin) shown.Tdry = shown.Tdry + -celsius_zero_K + celsius_zero_K;
    }
};

// A fresh form in `unit`: the built-in first state, in °C after "C", "3".
form_session fresh_form(temperature_unit unit) {
    form_session f{start_state(), unit};
    if (unit == temperature_unit::celsius) f.shown = switch_unit(f.shown, temperature_unit::kelvin);
    return f;
}

// How the kept vapour content was typed: m1 as the form then shows it, and
// whether the form recovered the value as dry air.
struct kept_vapour {
    double m1_shown;
    bool dried;
};

double shown_humidity(double worked) { return worked > humidity_floor ? worked : 0.0; }
double worked_humidity(double typed) { return typed > 0.0 ? typed : humidity_floor; }

// The mass fraction that the key of m1, w or Tdew leaves in the form under
// option 2, as the rules for a new m1, a new w and a new dew point set it.
// A dew point at or above the boiling point, or one whose saturated air has
// no humidity ratio, is recovered as dry air.
std::optional<kept_vapour> mass_fraction_kept(const form_session& f, const state_value& kept, double typed) {
    switch (kept.quantity) {
        case state_quantity::mass_fraction: return kept_vapour{shown_humidity(worked_humidity(typed)), false};
        case state_quantity::humidity_ratio:
            return kept_vapour{shown_humidity(moistair::mass_fraction_from_humidity_ratio(worked_humidity(typed))),
                               false};
        default: break;
    }
    const double P_mbar = f.shown.P / Pa_per_mbar;
    const double Tdew_C = f.unit == temperature_unit::kelvin ? typed + -celsius_zero_K : typed;
    constexpr kept_vapour dry{0.0, true};
    if (moistair::saturation_pressure_gg(Tdew_C) >= P_mbar) return dry;
    const moistair::property_result<double> w = moistair::saturation_humidity_ratio(P_mbar, Tdew_C);
    if (w.outcome == property_outcome::above_boiling) return dry;
    if (!w.ok()) return std::nullopt;
    if (w.value < 0.0) return dry;
    return kept_vapour{shown_humidity(moistair::mass_fraction_from_humidity_ratio(w.value)), false};
}

constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

moist_air_values no_values() {
    moist_air_values v{};
    for (const moist_air_column& c : moist_air_columns) v.*c.member = no_value;
    return v;
}

moist_air_result refused(moist_air_outcome outcome) { return {outcome, no_values(), false, false}; }

// The shown state, in the unit it was shown in and in the other.
moist_air_values values_of(const shown_state& s, temperature_unit unit) {
    const auto celsius = [unit](double T) { return unit == temperature_unit::celsius ? T : T + -celsius_zero_K; };
    const auto kelvin = [unit](double T) { return unit == temperature_unit::kelvin ? T : T + celsius_zero_K; };
    return {s.P,
            celsius(s.Tdry), kelvin(s.Tdry),
            celsius(s.Twet), kelvin(s.Twet),
            celsius(s.Tdew), kelvin(s.Tdew),
            s.RH, s.m1, s.w, s.x1, s.h, s.rho, s.v};
}

// The checks of the library before any key is typed.
std::optional<moist_air_outcome> check_given(double P_Pa, const state_value& a, const state_value& b) {
    if (!std::isfinite(P_Pa) || !std::isfinite(a.value) || !std::isfinite(b.value))
        return moist_air_outcome::not_finite;
    if ((is_humidity(a.quantity) && a.value < 0.0) || (is_humidity(b.quantity) && b.value < 0.0))
        return moist_air_outcome::negative_humidity;
    return std::nullopt;
}

}  // namespace

std::optional<form_option> option_of_pair(state_quantity a, state_quantity b) {
    const std::optional<ordered_pair> p = order_pair({a, 0.0}, {b, 0.0});
    if (!p) return std::nullopt;
    return p->option;
}

moist_air_outcome outcome_of(refusal_reason refusal) {
    switch (refusal) {
        case refusal_reason::non_positive_pressure: return moist_air_outcome::non_positive_pressure;
        case refusal_reason::humidity_above_100: return moist_air_outcome::humidity_above_100;
        case refusal_reason::mass_fraction_range: return moist_air_outcome::mass_fraction_range;
        case refusal_reason::vapour_pressure: return moist_air_outcome::vapour_pressure;
        case refusal_reason::supersaturated: return moist_air_outcome::supersaturated;
        case refusal_reason::above_saturation: return moist_air_outcome::above_saturation;
        case refusal_reason::no_state: break;
    }
    return moist_air_outcome::no_state;
}

namespace {
std::optional<refusal_reason> refusal_of(moist_air_outcome outcome) {
    for (const refusal_reason r :
         {refusal_reason::non_positive_pressure, refusal_reason::humidity_above_100,
          refusal_reason::mass_fraction_range, refusal_reason::vapour_pressure, refusal_reason::supersaturated,
          refusal_reason::above_saturation, refusal_reason::no_state})
        if (outcome_of(r) == outcome) return r;
    return std::nullopt;
}
}  // namespace

std::string_view outcome_name(moist_air_outcome outcome) {
    if (const std::optional<refusal_reason> r = refusal_of(outcome)) return refusal_name(*r);
    switch (outcome) {
        case moist_air_outcome::not_finite: return "not_finite";
        case moist_air_outcome::negative_humidity: return "negative_humidity";
        case moist_air_outcome::not_a_pair: return "not_a_pair";
        default: break;
    }
    return "ok";
}

std::string_view outcome_message(moist_air_outcome outcome) {
    if (const std::optional<refusal_reason> r = refusal_of(outcome)) return refusal_message(*r);
    switch (outcome) {
        case moist_air_outcome::not_finite: return "** Error: every value must be a finite number.";
        case moist_air_outcome::negative_humidity: return "** Error: a humidity cannot be negative.";
        case moist_air_outcome::not_a_pair:
            return "** Error: these two quantities do not fix a moist-air state.";
        default: break;
    }
    return "";
}

moist_air_result moist_air_state(double P_Pa, const state_value& a, const state_value& b) {
    const std::optional<ordered_pair> pair = order_pair(a, b);
    if (!pair) return refused(moist_air_outcome::not_a_pair);
    if (const std::optional<moist_air_outcome> wrong = check_given(P_Pa, a, b)) return refused(*wrong);

    const temperature_unit unit = form_unit(*pair);
    const double first = typed_in(pair->first, unit);
    const double last = typed_in(pair->last, unit);
    const changed_quantity first_key = key_of(pair->first.quantity);
    const changed_quantity last_key = key_of(pair->last.quantity);
    // Each typed value is checked on its own as it is typed, in key order.
    for (const auto& [quantity, value] : {std::pair{changed_quantity::pressure, P_Pa}, std::pair{first_key, first},
                                          std::pair{last_key, last}})
        if (const std::optional<refusal_reason> r = check_entered_value(quantity, value))
            return refused(outcome_of(*r));

    form_session f = fresh_form(unit);
    f.shown.P = P_Pa;  // key 1
    f.recomputed();
    bool dried = false;
    if (pair->option == form_option::fixed_tdry) {
        f.shown.Tdry = first;  // key 2
        f.recomputed();
    } else {
        f.recomputed();  // "C", "2": the option that keeps m1
        const std::optional<kept_vapour> kept = mass_fraction_kept(f, pair->first, first);
        if (!kept) return refused(moist_air_outcome::no_state);
        f.shown.m1 = kept->m1_shown;
        dried = kept->dried;
        f.recomputed();
    }

    // The last key: the form's own recomputation.
    field_for(f.shown, pair->last.quantity) = last;
    bool newton_not_converged = false;
    const moistair::message_sink newton_message = [&newton_not_converged](std::string_view) {
        newton_not_converged = true;
    };
    const recompute_result r = recompute(f.shown, last_key, pair->option, unit, newton_message);
    if (r.refusal) return refused(outcome_of(*r.refusal));
    return {moist_air_outcome::ok, values_of(r.state, unit), dried || r.dried, newton_not_converged};
}

}  // namespace psychro
