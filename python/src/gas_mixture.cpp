// heatmass.gas_mixture: the properties of a gas mixture,
// molaro::gas_mixture_properties over arrays.  The species of a call are
// fixed for all its elements; each element has its own temperature,
// pressure, mass fractions and specific heats.
#include <cmath>
#include <string>
#include <vector>

#include "molaro/gas_data.hpp"
#include "molaro/gas_mixture_properties.hpp"
#include "molaro/quantities.hpp"
#include "rows.hpp"

#include <pybind11/stl.h>

namespace heatmass_python {
namespace {

using namespace molaro;

constexpr int species_slots = species_count_max + 1;  // the numbers 0 … 35 a message names

// The outcome codes of the rows: one per outcome, and for an outcome whose
// message names one species or position, one per number it names.
int first_code(gas_mixture_outcome outcome) {
    int code = 0;
    for (int o = 0; o < static_cast<int>(outcome); ++o) {
        const auto before = static_cast<gas_mixture_outcome>(o);
        code += before == gas_mixture_outcome::same_species || !(names_species(before) || names_positions(before))
                    ? 1
                    : species_slots;
    }
    return code;
}

std::uint8_t code_of(const gas_mixture_result& r) {
    const int numbers = r.outcome == gas_mixture_outcome::same_species ? 0 : r.first;
    return static_cast<std::uint8_t>(first_code(r.outcome) + (names_species(r.outcome) || names_positions(r.outcome) ? numbers : 0));
}

// (P_Pa, T_K, w of each species, cp of each species) per element; results:
// the mixture's values, x and Dm of each species, the matrices row by row.
py::tuple properties(const std::vector<int>& species, const std::vector<double_array>& inputs, std::size_t threads) {
    const std::size_t n = species.size();
    if (inputs.size() != 2 + 2 * n) throw py::value_error("P_Pa, T_K, then a mass fraction and a cp per species");
    const std::size_t result_count = gas_mixture_value_count + std::size(gas_mixture_species_columns) * n +
                                     std::size(gas_mixture_matrices) * n * n;
    const auto row = [&species, n](const double* in, double* out) {
        std::vector<gas_component> components(n);
        for (std::size_t i = 0; i < n; ++i) components[i] = {species[i], in[2 + i], in[2 + n + i]};
        const gas_mixture_result r = gas_mixture_properties(in[0], in[1], components);
        for (const gas_mixture_column& c : gas_mixture_columns) *out++ = r.values.*c.member;
        for (const gas_mixture_species_column& c : gas_mixture_species_columns)
            for (std::size_t i = 0; i < n; ++i) *out++ = (r.values.*c.member)[i];
        for (const gas_mixture_matrix& m : gas_mixture_matrices)
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = 0; j < n; ++j) *out++ = (r.values.*m.member)[i][j];
        return code_of(r);
    };
    return evaluate_rows(row, inputs, result_count, threads);
}

template <class Table>
py::tuple names_of(const Table& table) {
    py::tuple names(std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) names[i] = py::str(table[i].name.data(), table[i].name.size());
    return names;
}

py::str text(const std::string& s) { return py::str(s.data(), s.size()); }

}  // namespace

void bind_gas_mixture(py::module_& m) {
    m.def("gas_mixture_properties", &properties, py::arg("species"), py::arg("inputs"), py::arg("threads"),
          "molaro::gas_mixture_properties over arrays: inputs (P_Pa, T_K, w per species, cp per species); "
          "(results of shape (7 + 2 n + 2 n^2, elements), outcome codes).");
    m.def("gas_mixture_species", [] {
        py::tuple names(species_count_max);
        for (int k = 1; k <= species_count_max; ++k) {
            const std::string_view s = species_machine_name(k);
            names[std::size_t(k - 1)] = py::str(s.data(), s.size());
        }
        return names;
    });
    m.def("gas_mixture_columns", [] { return names_of(gas_mixture_columns); });
    m.def("gas_mixture_species_columns", [] { return names_of(gas_mixture_species_columns); });
    m.def("gas_mixture_matrices", [] { return names_of(gas_mixture_matrices); });
    // ((name, message), ...) indexed by the outcome codes of the rows.
    m.def("gas_mixture_outcomes", [] {
        py::list table;
        for (int o = 0; o < gas_mixture_outcome_count; ++o) {
            const auto outcome = static_cast<gas_mixture_outcome>(o);
            const std::string_view name = outcome_name(outcome);
            const int slots = first_code(static_cast<gas_mixture_outcome>(o + 1)) - first_code(outcome);
            for (int k = 0; k < slots; ++k) {
                const std::string message =
                    slots == 1 ? outcome_message(outcome, names_species(outcome) ? "k" : "i", "j") : outcome_message(outcome, k);
                table.append(py::make_tuple(py::str(name.data(), name.size()), text(message)));
            }
        }
        return py::tuple(table);
    });
    // {name: message} of every outcome, a message that names a species with k
    // for its number, one that names positions with i and j.
    m.def("gas_mixture_outcome_messages", [] {
        py::dict messages;
        for (int o = 0; o < gas_mixture_outcome_count; ++o) {
            const auto outcome = static_cast<gas_mixture_outcome>(o);
            const std::string_view name = outcome_name(outcome);
            messages[py::str(name.data(), name.size())] = text(outcome_message(outcome, names_species(outcome) ? "k" : "i", "j"));
        }
        return messages;
    });
}

}  // namespace heatmass_python
