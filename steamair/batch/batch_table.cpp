/*
 * Runs the steam-air model on one row of a batch table at a time. A row with a missing input is
 * returned before the model is called; otherwise the outcome decides between a failed row with
 * status and message and a row of values. The column lists are built at compile time from the
 * model's own tables, so names follow them.
 */
#include "steamair/batch_table.hpp"

#include <string>
#include <vector>

#include "steamair/quantities.hpp"
#include "steamair/steam_air_properties.hpp"

namespace steamair {
namespace {

using console::real_type;

// Every input is needed, as the dialogue asks for all three.
constexpr console::input_column batch_inputs[] = {
    {.name = inputs[0].name, .required = true},
    {.name = inputs[1].name, .required = true},
    {.name = inputs[2].name, .required = true},
};
// The entries above are indexed by hand; without this check a fourth input would be left out
// unnoticed.
static_assert(inputs.size() == 3, "a column for every input");

constexpr auto make_results() {
    std::array<console::result_column, steam_air_value_count> columns{};
    for (int i = 0; i < steam_air_value_count; ++i) columns[std::size_t(i)] = {steam_air_columns[i].name, real_type::float64};
    return columns;
}
constexpr std::array<console::result_column, steam_air_value_count> batch_results = make_results();

// The status of a row without results: what the dialogue would not take is
// bad input; the model's own outcomes keep their names.
std::string_view status_of(steam_air_outcome outcome) {
    switch (outcome) {
        case steam_air_outcome::not_finite:
        case steam_air_outcome::mass_fraction_range:
        case steam_air_outcome::non_positive_temperature:
        case steam_air_outcome::non_positive_pressure:
            return console::row_status::bad_input;
        // For example, air_out_of_range keeps its own name, while mass_fraction_range becomes
        // bad_input.
        default:
            return outcome_name(outcome);
    }
}

}  // namespace

console::row_result batch_row(const console::row_input& in) {
    const std::string_view m1 = inputs[0].name, T_K = inputs[1].name, P_Pa = inputs[2].name;
    // Must come before the model call, which dereferences all three numbers.
    if (auto missing = console::missing_value(in, {m1, T_K, P_Pa})) return *missing;
    const steam_air_result r = steam_air_properties(*in.number(P_Pa), *in.number(T_K), *in.number(m1));
    if (!r.ok()) return console::failed_row(status_of(r.outcome), std::string(outcome_message(r.outcome)));
    std::vector<console::result_value> values;
    // Same table and order as make_results, so each value lands under its own column name.
    for (const steam_air_column& column : steam_air_columns) values.emplace_back(r.values.*column.member);
    return console::ok_row(std::move(values));
}

const console::batch_table batch_table{batch_inputs, batch_results, batch_row};

}  // namespace steamair
