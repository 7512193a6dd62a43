#include "molaro/batch_table.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "molaro/gas_data.hpp"
#include "molaro/gas_mixture_properties.hpp"
#include "molaro/quantities.hpp"

namespace molaro {
namespace {

using console::real_type;

constexpr std::size_t species_total = std::size_t(species_count_max);

// The columns of the table, their names held here.  Inputs: T_K, P_Pa, then
// w_<species> and cp_<species>_J_kgK for the species in the order of the
// list; results: the mixture's, then x_<species> and Dm_<species>_m2_s.
struct columns {
    std::vector<std::string> names;
    std::vector<console::input_column> inputs;
    std::vector<console::result_column> results;
    std::vector<console::result_column> matrices;
    columns();
};

constexpr std::size_t first_w = 2;
constexpr std::size_t first_cp = first_w + species_total;
constexpr std::size_t first_per_species = gas_mixture_value_count;

// Every name first, then the columns that view them.
columns::columns() {
    const auto per_species = [&](std::string_view pattern) {
        for (int k = 1; k <= species_count_max; ++k) names.push_back(with_positions(pattern, species_machine_name(k)));
    };
    for (const input_quantity& q : state_inputs) names.emplace_back(q.name);
    per_species(mass_fraction.name);
    per_species(species_cp.name);
    for (const gas_mixture_column& column : gas_mixture_columns) names.emplace_back(column.name);
    for (const gas_mixture_species_column& column : gas_mixture_species_columns) per_species(column.name);
    for (const gas_mixture_matrix& m : gas_mixture_matrices) names.emplace_back(m.name);

    std::size_t name = 0;
    for (std::size_t i = 0; i < state_inputs.size(); ++i) inputs.push_back({.name = names[name++], .required = true});
    for (std::size_t i = 0; i < 2 * species_total; ++i) inputs.push_back({.name = names[name++]});
    const std::size_t result_count = gas_mixture_value_count + std::size(gas_mixture_species_columns) * species_total;
    for (std::size_t i = 0; i < result_count; ++i) results.push_back({names[name++], real_type::float64});
    for (std::size_t i = 0; i < std::size(gas_mixture_matrices); ++i) matrices.push_back({names[name++], real_type::float64});
}

const columns& table_columns() {
    static const columns c;
    return c;
}

std::string_view w_column(int k) { return table_columns().inputs[first_w + std::size_t(k - 1)].name; }
std::string_view cp_column(int k) { return table_columns().inputs[first_cp + std::size_t(k - 1)].name; }

// The mixture's results, then each of the species' quantities for the
// species of the header's w_ columns, in the header's order.
std::vector<std::size_t> chosen_results(const console::batch_table&, std::span<const std::size_t> header) {
    std::vector<std::size_t> written;
    for (std::size_t r = 0; r < first_per_species; ++r) written.push_back(r);
    for (std::size_t q = 0; q < std::size(gas_mixture_species_columns); ++q)
        for (const std::size_t input : header)
            if (input >= first_w && input < first_cp) written.push_back(first_per_species + q * species_total + (input - first_w));
    return written;
}

// The species of the row's w_ columns in the header's order; for a row
// built without a header, those that have a value, in the order of the list.
std::vector<int> species_of(const console::row_input& in) {
    constexpr std::size_t unplaced = std::size_t(-1) / 2;  // after every place in a header
    std::vector<std::pair<std::size_t, int>> placed;
    for (int k = 1; k <= species_count_max; ++k) {
        const std::size_t place = in.header_position(w_column(k));
        if (place != std::size_t(-1))
            placed.emplace_back(place, k);
        else if (in.given(w_column(k)))
            placed.emplace_back(unplaced + std::size_t(k), k);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<int> species;
    for (const auto& [place, k] : placed) species.push_back(k);
    return species;
}

console::result_value value_or_none(double v) {
    return std::isnan(v) ? console::result_value() : console::result_value(v);
}

}  // namespace

console::row_result batch_row(const console::row_input& in) {
    const std::string_view T_K = state_inputs[0].name, P_Pa = state_inputs[1].name;
    if (auto missing = console::missing_value(in, {T_K, P_Pa})) return *missing;

    // The components: the species with a mass fraction, in the header's order.
    const std::vector<int> species = species_of(in);
    std::vector<gas_component> components;
    std::vector<std::size_t> component_of(species.size(), std::size_t(-1));
    for (std::size_t s = 0; s < species.size(); ++s) {
        const int k = species[s];
        const std::optional<double> w = in.number(w_column(k));
        if (!w) continue;
        component_of[s] = components.size();
        components.push_back({k, *w, in.number(cp_column(k)).value_or(std::numeric_limits<double>::quiet_NaN())});
    }

    const gas_mixture_result r = gas_mixture_properties(*in.number(P_Pa), *in.number(T_K), components);
    if (!r.ok()) {
        // The column the message concerns, after it: the cp that is missing
        // or negative, the mass fraction out of range, the species out of
        // the collision table.
        std::string column;
        switch (r.outcome) {
            case gas_mixture_outcome::cp_not_given:
            case gas_mixture_outcome::negative_cp: column = cp_column(r.first); break;
            case gas_mixture_outcome::species_out_of_range: column = w_column(r.first); break;
            case gas_mixture_outcome::mass_fraction_range: column = w_column(components[std::size_t(r.first - 1)].species); break;
            default: break;
        }
        const bool bad_input = refused_input(r.outcome) || r.outcome == gas_mixture_outcome::cp_not_given;
        return console::failed_row(bad_input ? console::row_status::bad_input : outcome_name(r.outcome),
                                   outcome_message(r) + (column.empty() ? "" : " (" + column + ")"));
    }

    std::vector<console::result_value> values;
    for (const gas_mixture_column& column : gas_mixture_columns) values.emplace_back(r.values.*column.member);
    for (const gas_mixture_species_column& column : gas_mixture_species_columns) {
        std::vector<console::result_value> of_species(species_total);
        for (std::size_t s = 0; s < species.size(); ++s)
            if (component_of[s] != std::size_t(-1))
                of_species[std::size_t(species[s] - 1)] = value_or_none((r.values.*column.member)[component_of[s]]);
        values.insert(values.end(), of_species.begin(), of_species.end());
    }
    console::row_result row = console::ok_row(std::move(values));
    // The matrices over the species of the header, empty where one of the pair is not in the mixture.
    for (const gas_mixture_matrix& m : gas_mixture_matrices) {
        console::result_matrix matrix{species.size(), {}};
        for (std::size_t i = 0; i < species.size(); ++i)
            for (std::size_t j = 0; j < species.size(); ++j)
                matrix.values.push_back(component_of[i] == std::size_t(-1) || component_of[j] == std::size_t(-1)
                                            ? console::result_value()
                                            : value_or_none((r.values.*m.member)[component_of[i]][component_of[j]]));
        row.matrices.push_back(std::move(matrix));
    }
    return row;
}

const console::batch_table batch_table{table_columns().inputs, table_columns().results, batch_row,
                                       table_columns().matrices, chosen_results};

}  // namespace molaro
