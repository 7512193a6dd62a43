// The whole state from P and a pair of values, against the form driven key by
// key as the dialogue drives it: the same numbers bit for bit and the same
// refusals, over a grid of states in both units; the outcomes of values the
// form never receives; and the same results from many threads at once.
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "psychro/moist_air_state.hpp"
#include "psychro/refusal_messages.hpp"

namespace psychro {
namespace {

// The form as the dialogue drives it (psychro_dialogue.cpp), without the
// screen: a fresh form in kelvin under option 1; a typed value is checked on
// its own, then the state recomputed; a refusal keeps the state.
class form {
public:
    // "C" then "3": the same state in the other unit, recomputed as after a new RH.
    void change_unit() {
        shown_ = switch_unit(shown_, unit_);
        unit_ = unit_ == temperature_unit::kelvin ? temperature_unit::celsius : temperature_unit::kelvin;
        take(recompute(shown_, changed_quantity::relative_humidity, option_, unit_));
    }
    // "C" then "1" or "2".
    void choose(form_option option) {
        option_ = option;
        take(recompute(shown_, changed_quantity::none, option_, unit_));
    }
    // A value key and the value typed.
    void type(changed_quantity quantity, double shown_state::*field, double value) {
        if (const std::optional<refusal_reason> r = check_entered_value(quantity, value)) {
            refusals_.push_back(*r);
            return;
        }
        shown_state changed = shown_;
        changed.*field = value;
        take(recompute(changed, quantity, option_, unit_));
    }

    const shown_state& shown() const { return shown_; }
    temperature_unit unit() const { return unit_; }
    bool dried() const { return dried_; }
    // The refusals of every step, and whether the last step alone was refused.
    const std::vector<refusal_reason>& refusals() const { return refusals_; }

private:
    void take(const recompute_result& r) {
        if (r.refusal) {
            refusals_.push_back(*r.refusal);
            return;
        }
        shown_ = r.state;
        dried_ = dried_ || r.dried;
    }

    shown_state shown_ = start_state();
    temperature_unit unit_ = temperature_unit::kelvin;
    form_option option_ = form_option::fixed_tdry;
    bool dried_ = false;
    std::vector<refusal_reason> refusals_;
};

// Each quantity of a pair: its key, its field and its value by machine name.
struct pair_quantity {
    state_quantity quantity;
    changed_quantity key;
    double shown_state::*field;
    const char* name;
};
constexpr pair_quantity dry_bulb{state_quantity::dry_bulb, changed_quantity::dry_bulb, &shown_state::Tdry, "Tdry"};
constexpr pair_quantity wet_bulb{state_quantity::wet_bulb, changed_quantity::wet_bulb, &shown_state::Twet, "Twet"};
constexpr pair_quantity dew_point{state_quantity::dew_point, changed_quantity::dew_point, &shown_state::Tdew, "Tdew"};
constexpr pair_quantity relative_humidity{state_quantity::relative_humidity, changed_quantity::relative_humidity,
                                          &shown_state::RH, "RH_pct"};
constexpr pair_quantity mass_fraction{state_quantity::mass_fraction, changed_quantity::mass_fraction, &shown_state::m1,
                                      "m1"};
constexpr pair_quantity humidity_ratio{state_quantity::humidity_ratio, changed_quantity::humidity_ratio,
                                       &shown_state::w, "w"};

bool is_temperature(const pair_quantity& q) { return q.field == &shown_state::Tdry || q.field == &shown_state::Twet ||
                                                      q.field == &shown_state::Tdew; }

// The values tried for each quantity: ordinary states, the edges of the
// rules (0 °C, the ice and liquid pieces, RH of 100 % and just above, dry
// air) and values beyond them (a wet bulb above the dry bulb, a dew point
// above the boiling point, m1 near 1).
std::vector<double> values_of(const pair_quantity& q) {
    if (q.field == &shown_state::Tdry) return {-40.0, -5.0, 0.0, 0.005, 12.5, 25.0, 45.0, 80.0, 99.0, 150.0};
    if (q.field == &shown_state::Twet) return {-45.0, -8.0, 0.0, 3.0, 17.83, 25.0, 33.0, 60.0};
    if (q.field == &shown_state::Tdew) return {-70.0, -12.0, 0.0, 0.5, 13.762, 24.0, 40.0, 105.0};
    if (q.field == &shown_state::RH) return {0.0, 1e-9, 2.5, 50.0, 88.0, 100.0, 100.4, 101.0};
    if (q.field == &shown_state::m1) return {0.0, 3e-9, 4e-4, 0.0097648, 0.025, 0.2, 0.95};
    return {0.0, 6e-4, 0.0098611, 0.04, 0.5, 30.0};
}
const std::vector<double> pressures_Pa = {101325.0, 87654.3, 2.5e5, 12000.0, 900.0};

state_value given_value(const pair_quantity& q, double value, temperature_unit unit) {
    return {q.quantity, value, is_temperature(q) ? unit : temperature_unit::celsius};
}

// The shown quantities that a result must reproduce, in the form's unit.
struct compared {
    const char* name;
    double shown_state::*shown;
    double moist_air_values::*celsius;
    double moist_air_values::*kelvin;  // the same as celsius where no temperature
};
constexpr compared compared_quantities[] = {
    {"P", &shown_state::P, &moist_air_values::P_Pa, &moist_air_values::P_Pa},
    {"Tdry", &shown_state::Tdry, &moist_air_values::Tdry_C, &moist_air_values::Tdry_K},
    {"Twet", &shown_state::Twet, &moist_air_values::Twet_C, &moist_air_values::Twet_K},
    {"Tdew", &shown_state::Tdew, &moist_air_values::Tdew_C, &moist_air_values::Tdew_K},
    {"RH", &shown_state::RH, &moist_air_values::RH_pct, &moist_air_values::RH_pct},
    {"m1", &shown_state::m1, &moist_air_values::m1, &moist_air_values::m1},
    {"w", &shown_state::w, &moist_air_values::w, &moist_air_values::w},
    {"x1", &shown_state::x1, &moist_air_values::x1, &moist_air_values::x1},
    {"h", &shown_state::h, &moist_air_values::h_kJ_kg, &moist_air_values::h_kJ_kg},
    {"rho", &shown_state::rho, &moist_air_values::rho_kg_m3, &moist_air_values::rho_kg_m3},
    {"v", &shown_state::v, &moist_air_values::v_m3_kg, &moist_air_values::v_m3_kg},
};

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// What one grid of sessions found.
struct tally {
    int states = 0, refusals = 0, dried = 0, refused_before_last = 0;
};

// One session: the keys of the pair typed into a fresh form in `unit`, and
// the library's result for the same values, compared.
void compare_session(double P_Pa, const pair_quantity& first, double first_value, const pair_quantity& last,
                     double last_value, form_option option, temperature_unit unit, tally& t) {
    form f;
    if (unit == temperature_unit::celsius) f.change_unit();
    const std::size_t refusals_before = f.refusals().size();
    f.type(changed_quantity::pressure, &shown_state::P, P_Pa);
    if (option == form_option::fixed_m1) f.choose(form_option::fixed_m1);
    f.type(first.key, first.field, first_value);
    const std::size_t refusals_before_last = f.refusals().size();
    f.type(last.key, last.field, last_value);

    const moist_air_result r =
        moist_air_state(P_Pa, given_value(first, first_value, unit), given_value(last, last_value, unit));
    const std::string trace = std::string(first.name) + " = " + std::to_string(first_value) + ", " + last.name +
                              " = " + std::to_string(last_value) + ", P = " + std::to_string(P_Pa) +
                              (unit == temperature_unit::kelvin ? " in K" : " in °C");
    SCOPED_TRACE(trace);

    if (refusals_before_last > refusals_before) {
        // The form refused an earlier key for the state it held then; the
        // library does not take that step's answer (moist_air_state.hpp).
        ++t.refused_before_last;
        return;
    }
    if (f.refusals().size() > refusals_before_last) {
        ++t.refusals;
        EXPECT_EQ(r.outcome, outcome_of(f.refusals().back()));
        return;
    }
    ++t.states;
    ASSERT_EQ(r.outcome, moist_air_outcome::ok) << outcome_name(r.outcome);
    EXPECT_EQ(r.dried, f.dried());
    if (r.dried) ++t.dried;
    for (const compared& c : compared_quantities) {
        const double library = r.state.*(unit == temperature_unit::celsius ? c.celsius : c.kelvin);
        EXPECT_EQ(bits(library), bits(f.shown().*c.shown)) << c.name << ": " << library << " against the form's "
                                                            << f.shown().*c.shown;
    }
    // The other unit differs by 273.15 (a pair without a temperature is
    // worked in °C).
    if (unit == temperature_unit::celsius || !(is_temperature(first) || is_temperature(last)))
        EXPECT_EQ(bits(r.state.Tdew_K), bits(r.state.Tdew_C + celsius_zero_K));
    else
        EXPECT_EQ(bits(r.state.Tdew_C), bits(r.state.Tdew_K - celsius_zero_K));
}

// A pair typed in °C and in K (the kelvin values are the °C values + 273.15).
void compare_pairs(const pair_quantity& first, const pair_quantity& last, form_option option, tally& t) {
    for (const temperature_unit unit : {temperature_unit::celsius, temperature_unit::kelvin})
        for (const double P_Pa : pressures_Pa)
            for (const double a : values_of(first))
                for (const double b : values_of(last)) {
                    const double a_typed =
                        is_temperature(first) && unit == temperature_unit::kelvin ? a + celsius_zero_K : a;
                    const double b_typed =
                        is_temperature(last) && unit == temperature_unit::kelvin ? b + celsius_zero_K : b;
                    compare_session(P_Pa, first, a_typed, last, b_typed, option, unit, t);
                }
}

// Each pair finds states, and the form refuses before its last key in less
// than half of the sessions (with the vapour content kept, the step before
// the last refuses more vapour than saturated air holds at the form's first
// dry bulb, 300 K): the comparison covers the grid.
void expect_covered(const tally& t, const char* pair) {
    SCOPED_TRACE(pair);
    EXPECT_GT(t.states, 0);
    EXPECT_LT(t.refused_before_last * 2, t.states + t.refusals + t.refused_before_last)
        << t.refused_before_last << " sessions refused before the last key";
}

struct pair_case {
    pair_quantity first, last;
    form_option option;
};
const pair_case pairs[] = {
    {dry_bulb, wet_bulb, form_option::fixed_tdry},
    {dry_bulb, dew_point, form_option::fixed_tdry},
    {dry_bulb, relative_humidity, form_option::fixed_tdry},
    {dry_bulb, mass_fraction, form_option::fixed_tdry},
    {dry_bulb, humidity_ratio, form_option::fixed_tdry},
    {mass_fraction, wet_bulb, form_option::fixed_m1},
    {mass_fraction, relative_humidity, form_option::fixed_m1},
    {humidity_ratio, wet_bulb, form_option::fixed_m1},
    {humidity_ratio, relative_humidity, form_option::fixed_m1},
    {dew_point, wet_bulb, form_option::fixed_m1},
    {dew_point, relative_humidity, form_option::fixed_m1},
};

TEST(MoistAirState, EveryPairGivesTheFormsNumbersBitForBit) {
    tally all;
    for (const pair_case& p : pairs) {
        tally t;
        compare_pairs(p.first, p.last, p.option, t);
        expect_covered(t, (std::string(p.first.name) + " with " + p.last.name).c_str());
        all.states += t.states;
        all.refusals += t.refusals;
        all.dried += t.dried;
    }
    // The grid reaches the refusals and the dry-air recovery as well as states.
    EXPECT_GT(all.refusals, 0);
    EXPECT_GT(all.dried, 0);
}

TEST(MoistAirState, TheOrderOfThePairIsFreeAndTheUnitsMayBeMixed) {
    const moist_air_result a = moist_air_state(101325.0, given::Tdry_C(25.0), given::RH_pct(50.0));
    const moist_air_result b = moist_air_state(101325.0, given::RH_pct(50.0), given::Tdry_C(25.0));
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(bits(a.state.Twet_C), bits(b.state.Twet_C));
    EXPECT_EQ(bits(a.state.h_kJ_kg), bits(b.state.h_kJ_kg));
    // The worked state: 17.828 °C wet bulb, 13.762 °C dew point.
    EXPECT_NEAR(a.state.Twet_C, 17.828, 5e-4);
    EXPECT_NEAR(a.state.Tdew_C, 13.762, 5e-4);
    EXPECT_NEAR(a.state.Twet_K, 17.828 + 273.15, 5e-4);

    // The form shows the dry bulb's unit; a wet bulb in the other unit is
    // converted before it is typed.
    const moist_air_result mixed = moist_air_state(101325.0, given::Tdry_K(298.15), given::Twet_C(18.0));
    const moist_air_result kelvin = moist_air_state(101325.0, given::Tdry_K(298.15), given::Twet_K(18.0 + 273.15));
    ASSERT_TRUE(mixed.ok());
    EXPECT_EQ(bits(mixed.state.w), bits(kelvin.state.w));
}

TEST(MoistAirState, ValuesThatTheFormNeverReceivesHaveOutcomesOfTheirOwn) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double P_Pa;
        state_value a, b;
        moist_air_outcome expected;
    } cases[] = {
        {nan, given::Tdry_C(25.0), given::RH_pct(50.0), moist_air_outcome::not_finite},
        {101325.0, given::Tdry_C(inf), given::RH_pct(50.0), moist_air_outcome::not_finite},
        {101325.0, given::m1(0.01), given::Twet_C(nan), moist_air_outcome::not_finite},
        {101325.0, given::Tdry_C(25.0), given::RH_pct(-1.0), moist_air_outcome::negative_humidity},
        {101325.0, given::w(-1e-3), given::RH_pct(50.0), moist_air_outcome::negative_humidity},
        {101325.0, given::Tdry_C(25.0), given::Tdry_K(300.0), moist_air_outcome::not_a_pair},
        {101325.0, given::Twet_C(20.0), given::RH_pct(15.0), moist_air_outcome::not_a_pair},
        {101325.0, given::Tdew_C(10.0), given::m1(0.01), moist_air_outcome::not_a_pair},
        {101325.0, given::m1(0.01), given::w(0.01), moist_air_outcome::not_a_pair},
        {101325.0, given::RH_pct(50.0), given::RH_pct(50.0), moist_air_outcome::not_a_pair},
        // The form's own checks of a typed value, and the form's refusals.
        {-5.0, given::Tdry_C(25.0), given::RH_pct(50.0), moist_air_outcome::non_positive_pressure},
        {101325.0, given::Tdry_C(25.0), given::RH_pct(100.5), moist_air_outcome::humidity_above_100},
        {101325.0, given::m1(1.0), given::RH_pct(50.0), moist_air_outcome::mass_fraction_range},
        {101325.0, given::Tdry_C(25.0), given::m1(0.05), moist_air_outcome::above_saturation},
        {101325.0, given::Tdry_C(25.0), given::Tdew_C(26.0), moist_air_outcome::supersaturated},
        {101325.0, given::Tdry_C(-300.0), given::RH_pct(50.0), moist_air_outcome::no_state},
    };
    for (const auto& c : cases) {
        const moist_air_result r = moist_air_state(c.P_Pa, c.a, c.b);
        EXPECT_EQ(r.outcome, c.expected) << outcome_name(r.outcome) << " instead of " << outcome_name(c.expected);
        EXPECT_TRUE(std::isnan(r.state.h_kJ_kg) && std::isnan(r.state.Tdry_K));
    }
    // Zero humidity is dry air, as in the form.
    EXPECT_TRUE(moist_air_state(101325.0, given::Tdry_C(25.0), given::RH_pct(0.0)).ok());
}

TEST(MoistAirState, EveryOutcomeHasItsOwnNameAndMessage) {
    std::set<std::string_view> names, messages;
    for (int i = 0; i < moist_air_outcome_count; ++i) {
        const auto outcome = static_cast<moist_air_outcome>(i);
        names.insert(outcome_name(outcome));
        messages.insert(outcome_message(outcome));
        if (outcome != moist_air_outcome::ok) {
            EXPECT_EQ(outcome_message(outcome).substr(0, 9), "** Error:");
        }
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(moist_air_outcome_count));
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(moist_air_outcome_count));
    EXPECT_EQ(outcome_message(moist_air_outcome::ok), "");
    EXPECT_EQ(outcome_message(moist_air_outcome::vapour_pressure), refusal_message(refusal_reason::vapour_pressure));
    EXPECT_EQ(outcome_name(moist_air_outcome::vapour_pressure), "vapour_pressure");
}

TEST(MoistAirState, PairsAreThoseOfTheTwoOptions) {
    using q = state_quantity;
    EXPECT_EQ(option_of_pair(q::dry_bulb, q::wet_bulb), form_option::fixed_tdry);
    EXPECT_EQ(option_of_pair(q::humidity_ratio, q::dry_bulb), form_option::fixed_tdry);
    EXPECT_EQ(option_of_pair(q::dew_point, q::relative_humidity), form_option::fixed_m1);
    EXPECT_EQ(option_of_pair(q::wet_bulb, q::mass_fraction), form_option::fixed_m1);
    EXPECT_EQ(option_of_pair(q::wet_bulb, q::dew_point), form_option::fixed_m1);
    EXPECT_FALSE(option_of_pair(q::wet_bulb, q::relative_humidity));
    EXPECT_FALSE(option_of_pair(q::dew_point, q::humidity_ratio));
    EXPECT_FALSE(option_of_pair(q::mass_fraction, q::humidity_ratio));
    EXPECT_FALSE(option_of_pair(q::relative_humidity, q::relative_humidity));
}

// Many states, each pair in turn, on 15 threads at once: every thread gets
// the bits that one thread alone gets.
TEST(MoistAirState, FifteenThreadsGetTheResultsOfOne) {
    struct input {
        double P_Pa;
        state_value a, b;
    };
    std::vector<input> inputs;
    for (int i = 0; i < 6000; ++i) {
        const double P_Pa = 60000.0 + 97.0 * i;
        const double T_C = -30.0 + 0.0137 * i;
        const double RH = std::fmod(7.3 * i, 100.0);
        switch (i % 6) {
            case 0: inputs.push_back({P_Pa, given::Tdry_C(T_C), given::RH_pct(RH)}); break;
            case 1: inputs.push_back({P_Pa, given::Tdry_K(T_C + 273.15), given::Twet_K(T_C + 270.0)}); break;
            case 2: inputs.push_back({P_Pa, given::Tdry_C(T_C), given::Tdew_C(T_C - 9.0)}); break;
            case 3: inputs.push_back({P_Pa, given::m1(RH * 1e-4), given::RH_pct(RH)}); break;
            case 4: inputs.push_back({P_Pa, given::Tdew_C(T_C - 5.0), given::Twet_C(T_C)}); break;
            default: inputs.push_back({P_Pa, given::w(RH * 2e-4), given::Twet_C(T_C)}); break;
        }
    }
    using result_bits = std::vector<std::uint64_t>;
    const auto run = [&inputs](result_bits& out) {
        out.clear();
        for (const input& in : inputs) {
            const moist_air_result r = moist_air_state(in.P_Pa, in.a, in.b);
            out.push_back(static_cast<std::uint64_t>(r.outcome) | (r.dried ? 0x100u : 0u));
            for (const moist_air_column& c : moist_air_columns) out.push_back(bits(r.state.*c.member));
        }
    };
    result_bits alone;
    run(alone);
    std::vector<result_bits> each(15);
    std::vector<std::thread> threads;
    for (result_bits& out : each) threads.emplace_back(run, std::ref(out));
    for (std::thread& t : threads) t.join();
    for (const result_bits& out : each) EXPECT_TRUE(out == alone);
}

}  // namespace
}  // namespace psychro
