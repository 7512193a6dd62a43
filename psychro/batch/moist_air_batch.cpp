/*
 * Turns one row of a batch table into one row of moist-air results. The input and result columns
 * are derived at compile time from the shared column tables, and the table object at the end ties
 * them to the row function. That function gathers the values present, turns away rows without
 * exactly one usable pair, and passes the pressure and the pair to the state calculation. A
 * refusal comes back as a failed row with a status and a message.
 */
#include "psychro/moist_air_batch.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "psychro/moist_air_state.hpp"

namespace psychro {
namespace {

using console::input_column;
using console::result_column;

// P_Pa takes index 0 and is the only required column, so given column i stands at i + 1. The row
// function takes the pressure's name from index 0, which ties it to that place.
constexpr auto batch_inputs = [] {
    std::array<input_column, std::size(given_columns) + 1> inputs{};
    inputs[0] = {.name = "P_Pa", .required = true};
    for (std::size_t i = 0; i < std::size(given_columns); ++i) inputs[i + 1] = {.name = given_columns[i].name};
    return inputs;
}();

// Every member of the state, in the order of moist_air_columns (the batch's
// P_Pa result is the pressure given, merged into its column).
constexpr auto batch_results = [] {
    // Names and values meet by position only: the row function must emit its values in this same
    // order and number.
    std::array<result_column, moist_air_value_count> results{};
    for (std::size_t i = 0; i < results.size(); ++i)
        results[i] = {moist_air_columns[i].name, console::real_type::float64};
    return results;
}();

// The dew point stays out although it describes humidity too: it is a temperature, and a negative
// one must not be raised to zero.
bool is_humidity(state_quantity q) {
    return q == state_quantity::relative_humidity || q == state_quantity::mass_fraction ||
           q == state_quantity::humidity_ratio;
}

// Three names read "a, b and c", two read "a and b". Entries from count onwards are null and must
// not be reached.
std::string listed(const std::array<const given_column*, std::size(given_columns)>& given, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += i + 1 == count ? " and " : ", ";
        text += given[i]->name;
    }
    return text;
}

console::row_result no_pair(std::string what) {
    return console::failed_row(console::row_status::bad_input,
                               std::move(what) + ": give P_Pa and one pair, " + moist_air_pairs);
}

}  // namespace

// This is wording only: it has to be kept in step with the pairs that option_of_pair accepts.
const char moist_air_pairs[] =
    "Tdry_C or Tdry_K with one of Twet_C, Twet_K, Tdew_C, Tdew_K, RH_pct, m1, w; "
    "or m1, w, Tdew_C or Tdew_K with one of Twet_C, Twet_K, RH_pct";

console::row_result moist_air_row(const console::row_input& row) {
    const std::optional<double> P_Pa = row.number(batch_inputs[0].name);
    if (!P_Pa) return console::failed_row(console::row_status::bad_input, "P_Pa has no value");
    std::array<const given_column*, std::size(given_columns)> given{};
    std::array<double, std::size(given_columns)> typed{};
    std::size_t count = 0;
    for (const given_column& column : given_columns)
        if (const std::optional<double> value = row.number(column.name)) {
            typed[count] = *value;
            // Both arrays advance together, so typed[i] belongs to given[i], in the order of
            // given_columns.
            given[count++] = &column;
        }
    // The count is settled first, so that both entries are set when their quantities are compared.
    if (count == 0) return no_pair("no value besides P_Pa");
    if (count == 1) return no_pair("only " + std::string(given[0]->name) + " has a value besides P_Pa");
    if (count > 2) return no_pair(listed(given, count) + " have values");
    // Two units of one quantity, such as Tdry_C and Tdry_K, get their own message before the
    // general pair check.
    if (given[0]->quantity == given[1]->quantity)
        return console::failed_row(console::row_status::bad_input,
                                   listed(given, count) + " exclude each other: give one of them");
    if (!option_of_pair(given[0]->quantity, given[1]->quantity))
        return no_pair(listed(given, count) + " do not fix a state");

    const auto value = [&](std::size_t i) {
        // The form takes a humidity at or below zero as dry air.
        const state_quantity q = given[i]->quantity;
        // An RH_pct of -3 is passed on as 0, while a Tdry_C of -3 stays -3.
        return state_value{q, is_humidity(q) && typed[i] < 0.0 ? 0.0 : typed[i], given[i]->unit};
    };
    const moist_air_result air = moist_air_state(*P_Pa, value(0), value(1));
    if (!air.ok()) return console::failed_row(outcome_name(air.outcome), std::string(outcome_message(air.outcome)));
    std::vector<console::result_value> values;
    values.reserve(std::size(moist_air_columns));
    for (const moist_air_column& column : moist_air_columns) values.emplace_back(air.state.*column.member);
    return console::ok_row(std::move(values));
}

const console::batch_table moist_air_batch_table{batch_inputs, batch_results, moist_air_row};

}  // namespace psychro
