/*
 * Answers each tower call by filling a case record from plain numbers, running the model's design,
 * rating or search on it, and translating the result into an outcome, a warning, values and the
 * numbers for a message. NaN is rejected first, then packing, pressure and inlet air are checked,
 * and only a case that passes reaches the model. The outcome indexes a table of status names and
 * message lines, and the message takes its numbers in order from the report's `shown`;
 * enumerators, table rows and `shown` must therefore change together. Values that do not apply to
 * an outcome are left as they were initialized.
 */
#include "cool/tower_library.hpp"

#include <cmath>
#include <span>

#include "cool/barometric_pressure.hpp"
#include "cool/humidity_methods.hpp"
#include "cool/mechanical_draft.hpp"
#include "cool/moist_air_mixture.hpp"
#include "cool/natural_draft.hpp"
#include "cool/off_design.hpp"
#include "cool/packings.hpp"
#include "cool/result_fields.hpp"
#include "cool/screen_fields.hpp"
#include "cool/tower_messages.hpp"
#include "cool/units.hpp"

namespace cool {

// NaN fails the comparison below and goes through the cast as NaN, so that the calls can report it
// themselves.
float as_model_float(double value) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Casting a double beyond the float range is undefined in C++, so such values are turned into
    // infinities first: 1e39 gives +inf, −1e39 gives −inf. The pressure check then refuses an
    // infinite pressure like any other that is too high.
    if (std::fabs(value) > double(std::numeric_limits<float>::max())) return value > 0 ? inf : -inf;
    return static_cast<float>(value);
}

// Returns 0 for whatever is not a whole number from 1 up to the largest int; 0 lies outside every
// packing list, so checked_air reports it as out of range.
int packing_number(double value) {
    // The range is tested in negated form so that NaN, for which each comparison is false, also
    // ends at 0. 5.5 passes the range but differs from its floor 5 and gives 0 as well.
    if (!(value >= 1.0 && value <= double(std::numeric_limits<int>::max())) || value != std::floor(value)) return 0;
    // The value is whole and within the int range by now, so the cast loses nothing.
    return static_cast<int>(value);
}

// ---------------------------------------------------------------------------
// The outcomes, their names and messages.

namespace {

// A line of a message: a text, and a number after it (of the quantity
// `symbol`, shown as `fixed width.digits`, or as a whole number for digits
// below zero) with a text after that.
struct message_line {
    std::string_view text;
    // Empty for a line without a number; composed then neither takes a number from its list nor
    // appends `after`.
    std::string_view symbol = {};
    // The width only matters for fixed output; a whole number is written without padding.
    int width = 6;
    int digits = 2;
    // Appended only when the line has a symbol, so a plain line must hold its whole wording in
    // `text`.
    std::string_view after = {};
};

using two_lines = std::array<message_line, 2>;
using three_lines = std::array<message_line, 3>;

// Neither line has a symbol, so these messages use nothing from `shown`.
constexpr two_lines lines_of(const messages::error_lines& e) { return {message_line{e[0]}, message_line{e[1]}}; }
// The limit comes before the value entered or calculated, so whoever reports such an outcome must
// set shown[0] to the limit and shown[1] to the value. For air that gets too hot, {40.00, 40.35}
// reads as maximum 40.00 °C and calculated 40.35 °C.
constexpr three_lines lines_of(const messages::limit_error& e) {
    return {message_line{e.first_line},
            message_line{e.before_limit, e.limit_symbol, 6, 2, e.after_limit},
            message_line{e.before_value, e.value_symbol, 6, 2, e.after_value}};
}

constexpr message_line not_a_number[] = {{"A value is not a number."}};
// Digits of −1 print the count as a whole number: 12 for the film packings and 8 for the splash
// packings.
constexpr message_line packing_out_of_range[] = {{"The packing must be one of the numbers 1 to ", "N", 2, -1, " of its list."}};
constexpr message_line pressure_not_positive[] = {{messages::pressure_not_positive}};
constexpr message_line temperature_at_boiling[] = {{messages::temperature_at_boiling}};
constexpr message_line no_moist_air_state[] = {{messages::no_moist_air_state}};
constexpr message_line wet_bulb_above_dry_bulb[] = {{messages::wet_bulb_above_dry_bulb}};
constexpr message_line dew_point_above_dry_bulb[] = {{messages::dew_point_above_dry_bulb}};
constexpr message_line relative_humidity_above_100[] = {{messages::relative_humidity_above_100}};
constexpr message_line mass_fraction_above_saturation[] = {{messages::mass_fraction_above_saturation}};
constexpr two_lines flows_not_positive = lines_of(messages::flows_not_positive);
constexpr two_lines tower_not_positive = lines_of(messages::tower_not_positive);
constexpr two_lines packing_not_positive = lines_of(messages::packing_not_positive);
constexpr two_lines no_cooling = lines_of(messages::no_cooling);
constexpr three_lines below_wet_bulb = lines_of(messages::below_wet_bulb);
constexpr two_lines air_flow_too_small = lines_of(messages::no_driving_force);
constexpr three_lines outlet_air_too_hot = lines_of(messages::maximum_TG_out);
constexpr two_lines no_result = lines_of(messages::no_result);
constexpr three_lines minimum_TL_out = lines_of(messages::minimum_TL_out);
constexpr two_lines no_outlet_temperature = lines_of(messages::no_outlet_temperature);
constexpr two_lines no_ratio = lines_of(messages::no_ratio);
// The questions of a tower that exists have no screen; their messages follow
// the screens' words.
constexpr message_line rating_not_positive[] = {{"The flow rates, the area and the packing height"},
                                                {"must be greater than zero."}};
constexpr message_line natural_rating_not_positive[] = {{"The dimensions of the tower, the flow rate of water"},
                                                        {"and the packing height must be greater than zero."}};
// Takes one number, the wet bulb of the inlet air, from shown[0].
constexpr message_line no_cooling_possible[] = {{"No outlet temperature of water between the wet bulb"},
                                                {"of the inlet air, ", "Twb", 6, 2, " °C, and TL,in has a design."}};
// Takes three numbers in this order: the height asked for, the greatest height and the coldest
// water. Twelve characters with three decimals have room for a height of 1000000.000.
constexpr message_line height_unreachable[] = {{"No tower of these flows reaches"},
                                               {"the packing height of ", "Hp", 12, 3, " m:"},
                                               {"the highest is ", "Hp,max", 12, 3, " m,"},
                                               {"with the coldest water, ", "TL,out,min", 6, 2, " °C ."}};
// The order differs from height_unreachable: the least air flow stands second and the height it
// needs third, and report_off_design fills `shown` to match.
constexpr message_line air_flow_height_unreachable[] = {{"No air flow gives"},
                                                        {"the packing height of ", "Hp", 12, 3, " m:"},
                                                        {"the least air of a design, ", "m°G,min", 12, 3, " kg/s,"},
                                                        {"needs ", "Hp,max", 12, 3, " m."}};
constexpr message_line no_air_flow[] = {{"No air flow from a thousandth to a thousand times"},
                                        {"the water flow gives the packing height of ", "Hp", 12, 3, " m."}};
// Seven characters with two decimals just hold 9999.99.
constexpr message_line pressure_beyond_field[] = {
    {"** Error: the barometric pressure cannot exceed ", "P,max", 7, 2, " millibars."},
    {messages::pressure_in_pascals}};
// The least pressure is printed without decimals, as 100.
constexpr message_line pressure_below_least[] = {
    {"** Error: the barometric pressure cannot be below ", "P,min", 3, -1, " millibars."},
    {messages::pressure_in_bars}};
constexpr message_line no_wet_bulbs[] = {{"The performance curves need a step Twb_step_K above zero"},
                                         {"and Twb_to_C not below Twb_from_C."}};

// One outcome's status name and message. The lines are a view, so they must point at arrays that
// live as long as the program, like the constants above.
struct outcome_row {
    std::string_view name;
    std::span<const message_line> lines;
};

// Indexed by the outcome.
constexpr outcome_row outcome_rows[] = {
    {"ok", {}},
    {"bad_input", not_a_number},
    {"bad_input", packing_out_of_range},
    {"refused", pressure_not_positive},
    {"refused", temperature_at_boiling},
    {"refused", no_moist_air_state},
    {"refused", wet_bulb_above_dry_bulb},
    {"refused", dew_point_above_dry_bulb},
    {"refused", relative_humidity_above_100},
    {"refused", mass_fraction_above_saturation},
    {"non_positive_input", flows_not_positive},
    {"non_positive_input", tower_not_positive},
    {"non_positive_input", packing_not_positive},
    {"no_cooling", no_cooling},
    {"below_wet_bulb", below_wet_bulb},
    {"air_flow_too_small", air_flow_too_small},
    {"outlet_air_too_hot", outlet_air_too_hot},
    {"no_result", no_result},
    {"minimum_TL_out", minimum_TL_out},
    {"no_outlet_temperature", no_outlet_temperature},
    {"no_ratio", no_ratio},
    {"non_positive_input", rating_not_positive},
    {"non_positive_input", natural_rating_not_positive},
    {"no_cooling", no_cooling_possible},
    {"height_unreachable", height_unreachable},
    {"height_unreachable", air_flow_height_unreachable},
    {"no_air_flow", no_air_flow},
    {"bad_input", no_wet_bulbs},
    {"refused", pressure_beyond_field},
    {"refused", pressure_below_least},
};
// Catches a missing or extra row, but not two rows in the wrong order: a new outcome needs its row
// at the place of its enumerator.
static_assert(std::size(outcome_rows) == tower_outcome_count);

// Does no range check; outcome_name and tower_report::message compare with tower_outcome_count
// before they call it.
const outcome_row& row_of(tower_outcome outcome) { return outcome_rows[static_cast<std::size_t>(outcome)]; }

// The lines of a message as one line, each number as `shown` gives it or,
// without numbers, as its symbol.
std::string composed(std::span<const message_line> lines, const float* shown) {
    // Each line is completed as a string of its own before the lines are joined.
    std::vector<std::string> texts;
    // Counts the numbers used, not the lines: text without a symbol does not move it on, so
    // `shown` holds the numbers closely packed from index 0.
    std::size_t k = 0;
    for (const message_line& line : lines) {
        std::string text(line.text);
        if (!line.symbol.empty()) {
            // A null `shown` asks for the general wording, in which the symbol takes the place of
            // the number.
            if (!shown)
                text += line.symbol;
            else if (line.digits < 0)
                text += std::to_string(static_cast<long long>(shown[k++]));
            else
                text += fixed_field(shown[k++], line.width, line.digits);
            text += line.after;
        }
        texts.push_back(std::move(text));
    }
    // The views are made only after the last push_back, because growth of the vector would move
    // the strings and leave earlier views pointing at freed memory.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return messages::one_line(views);
}

// The general texts, one for each outcome, with symbols in place of numbers. N must not exceed the
// number of rows.
template <std::size_t N>
std::array<std::string, N> static_messages() {
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i) texts[i] = composed(outcome_rows[i].lines, nullptr);
    return texts;
}

}  // namespace

// Several outcomes may give the same name, such as bad_input for a NaN and for a wrong packing;
// the name alone does not identify the outcome.
std::string_view outcome_name(tower_outcome outcome) {
    if (static_cast<int>(outcome) >= tower_outcome_count) return "internal_error";
    return row_of(outcome).name;
}

std::string_view outcome_message(tower_outcome outcome) {
    // Built once, at the first call, which C++ makes thread-safe for a local static. The views
    // returned point into these strings and so stay valid for the rest of the program's run.
    static const std::array<std::string, tower_outcome_count> texts = static_messages<tower_outcome_count>();
    if (static_cast<int>(outcome) >= tower_outcome_count) return {};
    return texts[static_cast<std::size_t>(outcome)];
}

std::string_view warning_name(tower_warning warning) {
    // There is no default label, so a compiler can warn about a new enumerator that has no name
    // yet.
    switch (warning) {
        case tower_warning::none: break;
        case tower_warning::outlet_not_saturated: return "outlet_not_saturated";
        case tower_warning::pressure_drop_out_of_range: return "pressure_drop_out_of_range";
        case tower_warning::outlet_colder_than_inlet: return "outlet_colder_than_inlet";
    }
    return "";
}

std::string_view warning_message(tower_warning warning) {
    // Listed in the order of the enumerators, since the warning is the index; a warning without an
    // initializer here would have an empty text.
    static const std::array<std::string, tower_warning_count> texts{
        "",
        messages::one_line({messages::outlet_not_saturated}),
        messages::one_line({messages::pressure_drop_out_of_range, messages::check_your_input}),
        messages::one_line({messages::natural_outlet_not_saturated, messages::calculation_invalid}),
    };
    const auto i = static_cast<std::size_t>(warning);
    // A value outside the table gives an empty view and not a read beyond the array.
    return i < texts.size() ? std::string_view(texts[i]) : std::string_view();
}

// A good result gives the text of its warning, empty without one; a failed one gives its outcome's
// lines with the numbers of this report.
std::string tower_report::message() const {
    if (ok()) return std::string(warning_message(warning));
    if (static_cast<int>(outcome) >= tower_outcome_count) return {};
    // The row decides how many of the shown numbers are read, so an outcome whose lines hold
    // symbols must have had `shown` set along with it.
    return composed(row_of(outcome).lines, shown.data());
}

// ---------------------------------------------------------------------------
// The checks before a design, and the derived values.

namespace {

// Looks for NaN only; infinities and non-positive values pass and are left to the later checks and
// to the model.
bool any_nan(std::initializer_list<float> values) {
    for (const float v : values)
        if (std::isnan(v)) return true;
    return false;
}

// The inlet-air record of the dry bulb and the humidity, derived at P.
inlet_air inlet_air_of(float TG_in_C, humidity h) {
    // Only the method, the dry bulb and the one entered quantity are set here. The other humidity
    // quantities follow in checked_air, through update_inlet_air, once the record has been
    // accepted.
    inlet_air air;
    air.humidity_method = h.method;
    air.TG_in_C = TG_in_C;
    // The method's table entry holds a pointer to the member it enters, so a relative humidity
    // lands in RH_in_pct and a dew point in Tdew_C without a switch.
    air.*humidity_method(h.method).entered->member = h.value;
    return air;
}

// refusal_of translates by distance, so both enumerations must list the refusals alike. Equal
// distances between the first and the last reveal an enumerator added to only one of them, but not
// a swap in between.
static_assert(static_cast<int>(tower_outcome::mass_fraction_above_saturation) -
                      static_cast<int>(tower_outcome::pressure_not_positive) ==
                  static_cast<int>(inlet_air_fault::mass_fraction_above_saturation) -
                      static_cast<int>(inlet_air_fault::pressure_not_positive),
              "the refusals of the inlet air in the order of inlet_air_fault");

// Moves the fault by the offset between the two enumerations: a fault three places after
// pressure_not_positive gives the outcome three places after it. The fault none has no counterpart
// and must be handled before the call.
tower_outcome refusal_of(inlet_air_fault fault) {
    return static_cast<tower_outcome>(static_cast<int>(tower_outcome::pressure_not_positive) +
                                      static_cast<int>(fault) - static_cast<int>(inlet_air_fault::pressure_not_positive));
}

// The checks of the dialogue in its order: the packing number of its list,
// then the pressure and the inlet air.  The inlet air derived at P into `air`.
tower_outcome checked_air(tower_report& report, int packing, int packing_count, float P_mbar, float TG_in_C,
                          humidity h, inlet_air& air) {
    // The packing is judged before the inlet air, so when both are wrong the packing is the one
    // reported.
    if (packing < 1 || packing > packing_count) {
        // The message names the end of the list, 12 or 8, and not the number that was given.
        report.shown[0] = static_cast<float>(packing_count);
        return tower_outcome::packing_out_of_range;
    }
    // Pressures that look like another unit are caught first, with a hint: 101325 as pascals and
    // 1.013 as bars.
    switch (judge_pressure(P_mbar)) {
        case typed_pressure::beyond_field:
            report.shown[0] = largest_pressure_shown_mbar();
            return tower_outcome::pressure_beyond_field;
        case typed_pressure::below_least:
            report.shown[0] = least_pressure_mbar;
            return tower_outcome::pressure_below_least;
        // A pressure of 0 also comes this way; check_inlet_air then refuses it as not above zero,
        // without a hint about units.
        default: break;
    }
    air = inlet_air_of(TG_in_C, h);
    // The check has to precede update_inlet_air, which derives the other humidity quantities from
    // a state that must exist.
    const inlet_air_fault fault = check_inlet_air(air, P_mbar);
    if (fault != inlet_air_fault::none) return refusal_of(fault);
    // Completes the caller's record; it may be used for a design only when ok is returned.
    update_inlet_air(air, P_mbar);
    return tower_outcome::ok;
}

// Works for any struct of values with these four members; the mechanical, natural and crossflow
// values share it.
template <class Values>
void set_inlet_air(Values& v, const inlet_air& air) {
    v.m1_in = air.m1_in;
    v.x1_in = air.x1_in;
    v.RH_in_pct = air.RH_in_pct;
    v.pv_in_mbar = air.pv_in_mbar;
}

// The derived values of a tower cooling mL from TL,in to TL,out (water
// enthalpies hL,in and hL,out) with mG of air of enthalpy hG,in and vapour
// m1,in leaving with m1,out.
template <class Values>
void set_derived(Values& v, float P_mbar, float TL_in_C, float TL_out_C, float hL_in, float hL_out, float hG_in,
                 float mL_kg_s, float mG_kg_s, float m1_in, float m1_out) {
    // The heat is taken from the water's enthalpies with a constant flow mL; the water lost by
    // evaporation is not deducted.
    v.Q_kW = mL_kg_s * (hL_in - hL_out);
    v.range_K = TL_in_C - TL_out_C;
    // The wet bulb is that of saturated air with the inlet air's enthalpy, which can differ from
    // the one entered: with 20 °C entered and 20.10 °C found, water leaving at 30 °C has an
    // approach of 9.90 K.
    v.approach_K = TL_out_C - wet_bulb_limit_C(hG_in, P_mbar);
    v.LG = mL_kg_s / mG_kg_s;
    // The dry air is the same at inlet and outlet while the vapour grows, so it is the proper base
    // for the water balance.
    const float dry_air_kg_s = mG_kg_s * (1.0f - m1_in);
    v.LG_dry = mL_kg_s / dry_air_kg_s;
    // Each mass fraction becomes a ratio to dry air before the difference is taken. For 20 kg/s
    // with m1 rising from 0.01 to 0.03, the dry air is 19.8 kg/s and the evaporation 19.8 ×
    // (0.030928 − 0.010101) = 0.412 kg/s.
    v.evaporation_kg_s = dry_air_kg_s * (m1_out / (1.0f - m1_out) - m1_in / (1.0f - m1_in));
}

// True if each quantity that applies to the record can be printed in its field. One that does not
// fit is enough for the callers to report no_result.
template <class Record, std::size_t N>
bool results_fit(const fields::quantity<Record, float> (&table)[N], const Record& r) {
    for (const fields::quantity<Record, float>& q : table)
        if (q.in(r) && !fits_field(q.line.layout, q.of(r))) return false;
    return true;
}

// The counterflow cases of the calls, their inlet air and packing still to
// be checked and set.
counterflow_case mechanical_case(float P_mbar, float TL_in_C, float TL_out_C, float A_m2, float mL_kg_s,
                                 float mG_kg_s) {
    counterflow_case c;
    // The mode tells the model which kind of tower the record describes; the members belonging to
    // the other kind are not set here.
    c.mode = design_mode::mechanical_draft;
    c.P_mbar = P_mbar;
    c.TL_in_C = TL_in_C;
    c.TL_out_C = TL_out_C;
    c.A_m2 = A_m2;
    c.mL_kg_s = mL_kg_s;
    c.mG_kg_s = mG_kg_s;
    return c;
}

counterflow_case natural_case(float P_mbar, float TL_in_C, float TL_out_C, float H_m, float D_m, float b_m,
                              float Zp_m, float mL_kg_s) {
    // No air flow is among the arguments, because the natural draft finds it from its own balance.
    counterflow_case c;
    c.mode = design_mode::natural_draft;
    c.P_mbar = P_mbar;
    c.TL_in_C = TL_in_C;
    c.TL_out_C = TL_out_C;
    c.H_m = H_m;
    c.D_m = D_m;
    c.b_m = b_m;
    c.Zp_m = Zp_m;
    c.mL_kg_s = mL_kg_s;
    return c;
}

// The checks of a counterflow call: `given`, the call's arguments, none NaN
// (the case's others are NaN where the call leaves them to the model), then
// the packing and the inlet air as the dialogue checks them, which are then
// set in the case.
tower_outcome checked_counterflow(tower_report& report, counterflow_case& c, std::initializer_list<float> given,
                                  float TG_in_C, humidity h, int packing) {
    // This comes before all else, so a NaN is reported as such even when the packing number is
    // wrong too.
    if (any_nan(given)) return tower_outcome::not_a_number;
    // The air is derived straight into the case, using the pressure already stored there, so P
    // must be set before this call.
    const tower_outcome checked = checked_air(report, packing, film_packing_count, c.P_mbar, TG_in_C, h, c.air);
    // The packing is looked up only after its number has been found within the list.
    if (checked == tower_outcome::ok) c.packing = film_packing(packing);
    return checked;
}

// ---------------------------------------------------------------------------
// The mechanical draft's design as its run reports it.

void report_mechanical(mechanical_tower& t, const counterflow_case& c, const mechanical_result& r) {
    // Each outcome that carries numbers sets `shown` in the order of its message lines; the zero
    // at the end only fills the array.
    switch (r.outcome) {
        case mechanical_outcome::ok:
            // A result that its fields cannot show is no design either.
            t.outcome = results_fit(mechanical_result_fields, r) ? tower_outcome::ok : tower_outcome::no_result;
            break;
        case mechanical_outcome::outlet_air_too_hot:
            t.outcome = tower_outcome::outlet_air_too_hot;
            // The limit first, then the calculated value: the air cannot leave hotter than the
            // water enters.
            t.shown = {c.TL_in_C, r.TG_out_C, 0.0f};
            break;
        case mechanical_outcome::non_positive_input: t.outcome = tower_outcome::flows_not_positive; break;
        case mechanical_outcome::no_cooling: t.outcome = tower_outcome::no_cooling; break;
        case mechanical_outcome::below_wet_bulb:
            t.outcome = tower_outcome::below_wet_bulb;
            // The wet bulb is the limit and the requested outlet water the value, as in 20.10 °C
            // against 19.00 °C.
            t.shown = {r.wet_bulb_C, c.TL_out_C, 0.0f};
            break;
        case mechanical_outcome::no_driving_force: t.outcome = tower_outcome::air_flow_too_small; break;
        case mechanical_outcome::no_property_state: t.outcome = tower_outcome::no_result; break;
    }
    // Nothing below runs for a failed design, so its values and its Merkel diagram stay as they
    // were initialized.
    if (!t.ok()) return;
    // There is room for one warning only, and unsaturated outlet air takes precedence over a
    // pressure drop that is not positive.
    if (r.unsaturated)
        t.warning = tower_warning::outlet_not_saturated;
    else if (r.dP_packing_Pa <= 0.0f)
        t.warning = tower_warning::pressure_drop_out_of_range;

    mechanical_values& v = t.values;
    set_inlet_air(v, c.air);
    v.NTU = r.NTU;
    v.Hp_m = r.H_m;
    v.dP_packing_Pa = r.dP_packing_Pa;
    v.dP_fan_Pa = r.dP_fan_Pa;
    v.TG_out_C = r.TG_out_C;
    v.m1_out = r.m1_out;
    // Saturated outlet air leaves the humidity at its NaN, which tells callers that the quantity
    // does not apply.
    if (r.unsaturated) v.RH_out_pct = r.RH_out_pct;
    // The outlet water and the air flow are read from the case and not from the result, so a
    // search has to put its root into the case before it comes here.
    v.TL_out_C = c.TL_out_C;
    v.mG_kg_s = c.mG_kg_s;
    set_derived(v, c.P_mbar, c.TL_in_C, c.TL_out_C, r.line.hL_in, r.line.hL_out, r.line.hG_in, c.mL_kg_s,
                c.mG_kg_s, c.air.m1_in, r.m1_out);
    // The final true marks the diagram as drawn; without a design it remains unset.
    t.merkel = {r.line, r.merkel.points, true};
}

// A rating's (the outlet water) or an air flow's search as the design at its
// root, or its limits.
enum class search { outlet_water, air_flow };

// The case is taken by value because the root of the search is written into it, and the caller's
// case must keep its unknown. `unknown` tells which quantity was searched, since the same outcome
// needs other words for each.
void report_off_design(mechanical_tower& t, counterflow_case c, const off_design_result& r, float Hp_m,
                       search unknown) {
    switch (r.outcome) {
        case off_design_outcome::ok:
            // Both quantities are taken from the search; the one that was unknown still held
            // no_value until now.
            c.TL_out_C = r.TL_out_C;
            c.mG_kg_s = r.mG_kg_s;
            // The design at the root goes through the ordinary report, so it gets the same
            // warnings and may still end as no_result when a field cannot show it.
            report_mechanical(t, c, r.design);
            return;
        case off_design_outcome::non_positive_input: t.outcome = tower_outcome::rating_not_positive; return;
        case off_design_outcome::no_cooling:
            // A rating has no requested outlet temperature to object to, so the message says that
            // none between the wet bulb and TL,in has a design, as for water entering at 20 °C
            // with a wet bulb of 20.10 °C.
            if (unknown == search::outlet_water) {
                t.outcome = tower_outcome::no_cooling_possible;
                t.shown = {r.design.wet_bulb_C, 0.0f, 0.0f};
            } else if (r.design.outcome == mechanical_outcome::below_wet_bulb) {
                t.outcome = tower_outcome::below_wet_bulb;
                // For an air flow the outlet temperature was given, so it can be named beside the
                // wet bulb that it falls below.
                t.shown = {r.design.wet_bulb_C, c.TL_out_C, 0.0f};
            } else {
                // What is left is an outlet temperature that is not below the inlet, such as 30 °C
                // for both.
                t.outcome = tower_outcome::no_cooling;
            }
            return;
        case off_design_outcome::height_unreachable:
            // The greatest height is reported for either search; the second limit depends on the
            // unknown.
            t.values.Hp_max_m = r.limits.Hp_max_m;
            if (unknown == search::air_flow) {
                t.outcome = tower_outcome::air_flow_height_unreachable;
                t.values.mG_min_kg_s = r.limits.mG_min_kg_s;
                // In the order of air_flow_height_unreachable, where the air flow comes before the
                // height.
                t.shown = {Hp_m, r.limits.mG_min_kg_s, r.limits.Hp_max_m};
            } else {
                t.outcome = tower_outcome::height_unreachable;
                t.values.TL_out_min_C = r.limits.TL_out_min_C;
                // In the order of height_unreachable, where the height comes before the
                // temperature; swapping the last two would print metres as degrees.
                t.shown = {Hp_m, r.limits.Hp_max_m, r.limits.TL_out_min_C};
            }
            return;
        case off_design_outcome::no_air_flow:
            t.outcome = tower_outcome::no_air_flow;
            t.shown = {Hp_m, 0.0f, 0.0f};
            return;
    }
}

// ---------------------------------------------------------------------------
// The natural draft's balance as its run reports it.

void set_natural_values(natural_tower& t, const counterflow_case& c, const natural_evaluation& e) {
    // Expects a balance already accepted by report_balance, since it fills the values without
    // looking at an outcome.
    natural_values& v = t.values;
    set_inlet_air(v, c.air);
    v.NTU = e.NTU;
    v.Hp_m = e.Hp_m;
    v.R = e.R;
    v.dP_packing_Pa = e.dP_packing_Pa;
    v.dP_tower_Pa = e.dP_tower_Pa;
    v.dP_spray_Pa = e.dP_spray_Pa;
    v.dP_mist_Pa = e.dP_mist_Pa;
    v.dP_supports_Pa = e.dP_supports_Pa;
    v.dP_buoyancy_Pa = e.dP_buoyancy_Pa;
    v.mL_kg_s = c.mL_kg_s;
    v.mG_kg_s = e.mG_kg_s;
    v.TG_out_C = e.TG_out_C;
    v.m1_out = e.m1_out;
    // The outlet water comes from the evaluation and not from the case, so the function serves a
    // rating too, where the case's TL_out_C is still no_value.
    v.TL_out_C = e.TLt_C;
    // The derived values use the outlet temperature and the air flow of this same evaluation, so
    // they agree with the enthalpies on its line.
    set_derived(v, c.P_mbar, c.TL_in_C, e.TLt_C, e.line.hL_in, e.line.hL_out, e.line.hG_in, c.mL_kg_s, e.mG_kg_s,
                c.air.m1_in, e.m1_out);
    t.merkel = {e.line, e.merkel.points, true};
}

// A balance that is a result: shown in its fields, the warning of outlet air
// colder than the inlet air.
void report_balance(natural_tower& t, const counterflow_case& c, const natural_evaluation& e) {
    // The block adds the water flow to the evaluation, because the printed result includes both
    // and each has to fit its field.
    if (!results_fit(natural_result_fields, natural_block{e, c.mL_kg_s})) {
        t.outcome = tower_outcome::no_result;
        return;
    }
    t.outcome = tower_outcome::ok;
    // Equal temperatures give no warning; the outlet air has to be colder than the inlet air.
    if (e.TG_out_C < c.air.TG_in_C) t.warning = tower_warning::outlet_colder_than_inlet;
    set_natural_values(t, c, e);
}

}  // namespace

// ---------------------------------------------------------------------------
// The calls.

namespace tower {

// The pattern of the mechanical calls: build the case, check it, and run the model only if the
// checks passed; a refused call returns with the reason and no design values.
mechanical_tower mechanical_draft(float P_mbar, float TL_in_C, float TL_out_C, float TG_in_C, humidity air,
                                  float A_m2, float mL_kg_s, float mG_kg_s, int packing) {
    mechanical_tower t;
    counterflow_case c = mechanical_case(P_mbar, TL_in_C, TL_out_C, A_m2, mL_kg_s, mG_kg_s);
    // The list names the call's own arguments and must be kept in step with its parameters, as a
    // value left out would reach the model unchecked for NaN.
    t.outcome = checked_counterflow(t, c, {P_mbar, TL_in_C, TL_out_C, TG_in_C, air.value, A_m2, mL_kg_s, mG_kg_s},
                                    TG_in_C, air, packing);
    if (t.ok()) report_mechanical(t, c, mechanical_draft_design(c));
    return t;
}

mechanical_tower mechanical_rating(float P_mbar, float TL_in_C, float TG_in_C, humidity air, float A_m2,
                                   float mL_kg_s, float mG_kg_s, float Hp_m, int packing) {
    mechanical_tower t;
    // The outlet water is what the rating looks for, so the case starts with no_value in its
    // place.
    counterflow_case c = mechanical_case(P_mbar, TL_in_C, no_value, A_m2, mL_kg_s, mG_kg_s);
    // TL,out is left out of the list, because its no_value would be taken for a NaN from the
    // caller; the packing height is included instead.
    t.outcome = checked_counterflow(t, c, {P_mbar, TL_in_C, TG_in_C, air.value, A_m2, mL_kg_s, mG_kg_s, Hp_m},
                                    TG_in_C, air, packing);
    // The qualifier cool:: picks the model's search, which shares its name with this call; its
    // result is reported for the outlet water as the unknown.
    if (t.ok()) report_off_design(t, c, cool::mechanical_rating(c, Hp_m), Hp_m, search::outlet_water);
    return t;
}

mechanical_tower mechanical_air_flow(float P_mbar, float TL_in_C, float TL_out_C, float TG_in_C, humidity air,
                                     float A_m2, float mL_kg_s, float Hp_m, int packing) {
    mechanical_tower t;
    // Here the air flow is the unknown and starts as no_value; the outlet temperature is given and
    // belongs in the list of checked values.
    counterflow_case c = mechanical_case(P_mbar, TL_in_C, TL_out_C, A_m2, mL_kg_s, no_value);
    t.outcome = checked_counterflow(t, c, {P_mbar, TL_in_C, TL_out_C, TG_in_C, air.value, A_m2, mL_kg_s, Hp_m},
                                    TG_in_C, air, packing);
    if (t.ok()) report_off_design(t, c, cool::mechanical_air_flow(c, Hp_m), Hp_m, search::air_flow);
    return t;
}

std::vector<performance_point_result> performance_curves(float P_mbar, float TL_in_C, float TG_in_C,
                                                         humidity air, float Twb_from_C, float Twb_to_C,
                                                         float Twb_step_K, float A_m2, float mL_kg_s,
                                                         float mG_kg_s, float Hp_m, int packing) {
    // Starts with one element, so an error that concerns the whole call has a place to be
    // reported; the early returns below hand back just this one.
    std::vector<performance_point_result> points(1);
    performance_point_result& first = points.front();
    counterflow_case c = mechanical_case(P_mbar, TL_in_C, no_value, A_m2, mL_kg_s, mG_kg_s);
    first.outcome = checked_counterflow(
        first, c, {P_mbar, TL_in_C, TG_in_C, air.value, Twb_from_C, Twb_to_C, Twb_step_K, A_m2, mL_kg_s, mG_kg_s, Hp_m},
        TG_in_C, air, packing);
    if (!first.ok()) return points;
    // Checked once for all points, so a bad flow, area or height gives a single result and not the
    // same refusal for each point.
    if (!(A_m2 > 0.0f && mL_kg_s > 0.0f && mG_kg_s > 0.0f && Hp_m > 0.0f && std::isfinite(Hp_m))) {
        first.outcome = tower_outcome::rating_not_positive;
        return points;
    }
    const std::vector<performance_point> curve = cool::performance_curves(c, Hp_m, Twb_from_C, Twb_to_C, Twb_step_K);
    // A range that runs downwards, such as from 22 to 18 °C with a step of 1 K, gives no points.
    if (curve.empty()) {
        first.outcome = tower_outcome::no_wet_bulbs;
        return points;
    }
    // Replaces the single element by one fresh result for each point. `first` must not be used
    // after this, as the vector may have moved its storage.
    points.assign(curve.size(), {});
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const performance_point& p = curve[i];
        performance_point_result& point = points[i];
        if (p.air_valid) {
            // Each point works on its own copy of the case, in which only the water flow and the
            // inlet air differ, so one point cannot affect the next.
            counterflow_case point_case = c;
            point_case.mL_kg_s = p.mL_kg_s;
            point_case.air = p.air;
            mechanical_tower t;
            report_off_design(t, point_case, p.rating, Hp_m, search::outlet_water);
            // The outcome, warning and shown numbers go over through the report base, and the line
            // below copies the values through their common base.
            static_cast<tower_report&>(point) = t;
            static_cast<mechanical_values&>(point.values) = t.values;
        } else {
            // The point only says that its air is not valid, so the check is repeated to learn the
            // reason; without air_valid set the rating is not read.
            point.outcome = refusal_of(check_inlet_air(p.air, c.P_mbar));
        }
        // Set for failed points too, and after the copy of the values, so a caller can tell which
        // flow and wet bulb a refusal belongs to.
        point.values.flow_pct = p.flow_pct;
        point.values.mL_kg_s = p.mL_kg_s;
        point.values.Twb_C = p.Twb_C;
        point.values.TG_in_C = p.TG_in_C;
    }
    return points;
}

natural_tower natural_draft(float P_mbar, float TL_in_C, float TL_out_C, float TG_in_C, humidity air, float H_m,
                            float D_m, float b_m, float Zp_m, float mL_kg_s, int packing) {
    natural_tower t;
    counterflow_case c = natural_case(P_mbar, TL_in_C, TL_out_C, H_m, D_m, b_m, Zp_m, mL_kg_s);
    t.outcome = checked_counterflow(t, c, {P_mbar, TL_in_C, TL_out_C, TG_in_C, air.value, H_m, D_m, b_m, Zp_m, mL_kg_s},
                                    TG_in_C, air, packing);
    // The model is run only on a case that passed the checks.
    if (!t.ok()) return t;
    const natural_result r = natural_draft_design(c);
    switch (r.outcome) {
        // A balance that was found still has to fit its fields, so report_balance may turn it into
        // no_result.
        case natural_outcome::ok: report_balance(t, c, r.last); break;
        case natural_outcome::minimum_TL_out:
            t.outcome = tower_outcome::minimum_TL_out;
            t.values.TL_out_C = r.TLt_C;  // the outlet water the tower reaches
            t.values.TL_out_min_C = r.TLt_C;
            // The limit first and the request second: minimum 31.00 °C, input 22.00 °C.
            t.shown = {r.TLt_C, c.TL_out_C, 0.0f};
            break;
        case natural_outcome::no_outlet_temperature: t.outcome = tower_outcome::no_outlet_temperature; break;
        case natural_outcome::no_ratio: t.outcome = tower_outcome::no_ratio; break;
        // The same model outcome as for the mechanical draft, but with a message that speaks of
        // the tower's dimensions.
        case natural_outcome::non_positive_input: t.outcome = tower_outcome::tower_not_positive; break;
        case natural_outcome::no_cooling: t.outcome = tower_outcome::no_cooling; break;
        case natural_outcome::no_property_state: t.outcome = tower_outcome::no_result; break;
    }
    return t;
}

natural_tower natural_rating(float P_mbar, float TL_in_C, float TG_in_C, humidity air, float H_m, float D_m,
                             float b_m, float Zp_m, float mL_kg_s, float Hp_m, int packing) {
    natural_tower t;
    // The outlet water is the unknown and starts as no_value; the rating's solution supplies it,
    // together with the air flow.
    counterflow_case c = natural_case(P_mbar, TL_in_C, no_value, H_m, D_m, b_m, Zp_m, mL_kg_s);
    t.outcome = checked_counterflow(t, c, {P_mbar, TL_in_C, TG_in_C, air.value, H_m, D_m, b_m, Zp_m, mL_kg_s, Hp_m},
                                    TG_in_C, air, packing);
    if (!t.ok()) return t;
    const natural_rating_result r = cool::natural_rating(c, Hp_m);
    switch (r.outcome) {
        // A rating ends in the same kind of balance as a design, so both share one report.
        case off_design_outcome::ok: report_balance(t, c, r.solution); break;
        case off_design_outcome::non_positive_input: t.outcome = tower_outcome::natural_rating_not_positive; break;
        case off_design_outcome::no_cooling:
            t.outcome = tower_outcome::no_cooling_possible;
            // The wet bulb is worked out here from the enthalpy of the inlet air; of the operating
            // line only hG_in is read, so the outlet temperature and the air flow passed to it are
            // placeholders.
            t.shown = {wet_bulb_limit_C(operating_line_of(c, c.TL_in_C, 1.0f).hG_in, c.P_mbar), 0.0f, 0.0f};
            break;
        // Both outcomes get the same report, with the limits of height and outlet water, as the
        // air flow is not an input of this call.
        case off_design_outcome::height_unreachable:
        case off_design_outcome::no_air_flow:
            t.outcome = tower_outcome::height_unreachable;
            t.values.Hp_max_m = r.limits.Hp_max_m;
            t.values.TL_out_min_C = r.limits.TL_out_min_C;
            t.shown = {Hp_m, r.limits.Hp_max_m, r.limits.TL_out_min_C};
            break;
    }
    return t;
}

crossflow_tower crossflow_rating(float P_mbar, float TL_in_C, float TG_in_C, humidity air, float H_m, float W_m,
                                 float X_m, float mG_kg_s, float mL_kg_s, int packing) {
    crossflow_tower t;
    // The inlet air is derived in a record of its own, because the crossflow case holds only the
    // temperature, the mass fraction and the vapour pressure, copied over below.
    inlet_air a;
    // NaN is tested before the packing here as well. The list is that of the splash packings, so
    // number 9, valid for a film packing, is refused.
    t.outcome = any_nan({P_mbar, TL_in_C, TG_in_C, air.value, H_m, W_m, X_m, mG_kg_s, mL_kg_s})
                    ? tower_outcome::not_a_number
                    : checked_air(t, packing, splash_packing_count, P_mbar, TG_in_C, air, a);
    if (!t.ok()) return t;
    crossflow_case c;
    c.H_m = H_m;
    c.W_m = W_m;
    c.X_m = X_m;
    c.mG_kg_s = mG_kg_s;
    c.mL_kg_s = mL_kg_s;
    c.TL_in_C = TL_in_C;
    c.P_mbar = P_mbar;
    c.TG_in_C = a.TG_in_C;
    c.m1_in = a.m1_in;
    c.pv_in_mbar = a.pv_in_mbar;
    // The coefficients are looked up after the check, when the packing number is known to lie in
    // the list.
    c.C = splash_packing(packing).C;
    const crossflow_result r = cool::crossflow_rating(c);
    switch (r.outcome) {
        case crossflow_outcome::ok:
            // A result that its fields cannot show is no rating either.
            t.outcome = results_fit(crossflow_result_fields, r) ? tower_outcome::ok : tower_outcome::no_result;
            break;
        // All of the dimensions and flows share this one message.
        case crossflow_outcome::non_positive_input: t.outcome = tower_outcome::packing_not_positive; break;
        case crossflow_outcome::no_property_state: t.outcome = tower_outcome::no_result; break;
    }
    if (!t.ok()) return t;
    // Written as a negation so that a NaN pressure drop would count as out of range too.
    if (!(r.dP_packing_Pa > 0.0f)) t.warning = tower_warning::pressure_drop_out_of_range;

    crossflow_values& v = t.values;
    set_inlet_air(v, a);
    v.NTU = r.NTU;
    v.dP_packing_Pa = r.dP_packing_Pa;
    v.dP_fan_Pa = r.dP_fan_Pa;
    v.TL_avg_C = r.TL_avg_C;
    v.TG_avg_C = r.TG_avg_C;
    v.m1_out = r.m1_out;
    // The water leaves with the mean enthalpy of the bottom row.
    float hL_out_sum = 0.0f;
    // Index 0 is skipped, and the sum is divided by crossflow_cells below; the mean holds only
    // while crossflow_nodes is one more than crossflow_cells.
    for (int j = 1; j < crossflow_nodes; ++j) hL_out_sum += r.water_enthalpy[std::size_t(j)][crossflow_cells];
    const float hL_out = hL_out_sum / static_cast<float>(crossflow_cells);
    // The [0][0] elements are the states at the inlets of water and air. The outlet water is given
    // by its mean temperature and mean enthalpy, so range and heat both describe the mixed water.
    set_derived(v, P_mbar, TL_in_C, r.TL_avg_C, r.water_enthalpy[0][0], hL_out, r.air_enthalpy[0][0], mL_kg_s,
                mG_kg_s, a.m1_in, r.m1_out);
    t.water_temperature_C = r.water_temperature_C;
    t.outlet_air_temperature_C = r.outlet_air_temperature_C;
    return t;
}

}  // namespace tower

}  // namespace cool
