// heatmass.moist_air: the whole moist-air state from P and a pair of values,
// psychro::moist_air_state over arrays.
#include <cmath>

#include "psychro/moist_air_state.hpp"
#include "rows.hpp"

namespace heatmass_python {
namespace {

using namespace psychro;

// The results of a row: the columns of moist_air_values, then whether the
// state was recovered as dry air (1.0) or not (0.0).
constexpr std::size_t result_count = moist_air_value_count + 1;

py::tuple state(int first_quantity, int first_unit, int second_quantity, int second_unit, const double_array& P_Pa,
                const double_array& first, const double_array& second, std::size_t threads) {
    const auto quantity = [](int q) { return static_cast<state_quantity>(q); };
    const auto unit = [](int u) { return static_cast<temperature_unit>(u); };
    const state_quantity qa = quantity(first_quantity), qb = quantity(second_quantity);
    const temperature_unit ua = unit(first_unit), ub = unit(second_unit);
    const auto row = [=](const double* in, double* out) {
        const moist_air_result r = moist_air_state(in[0], {qa, in[1], ua}, {qb, in[2], ub});
        write_columns(out, r.state, moist_air_columns);
        out[moist_air_value_count] = r.dried ? 1.0 : 0.0;
        return static_cast<std::uint8_t>(r.outcome);
    };
    return evaluate_rows(row, {P_Pa, first, second}, result_count, threads);
}

}  // namespace

void bind_moist_air(py::module_& m) {
    m.def("moist_air_state", &state, py::arg("first_quantity"), py::arg("first_unit"), py::arg("second_quantity"),
          py::arg("second_unit"), py::arg("P_Pa"), py::arg("first"), py::arg("second"), py::arg("threads"),
          "psychro::moist_air_state over arrays: (results of shape (15, n), outcome codes).");
    m.def("moist_air_columns", [] { return column_names(moist_air_columns); });
    m.def("moist_air_outcomes", [] { return outcome_table<moist_air_outcome>(moist_air_outcome_count); });
    // {keyword: (quantity code, unit code)} of the values a pair is made of.
    m.def("moist_air_keywords", [] {
        py::dict keywords;
        for (const given_column& g : given_columns)
            keywords[py::str(g.name.data(), g.name.size())] =
                py::make_tuple(static_cast<int>(g.quantity), static_cast<int>(g.unit));
        return keywords;
    });
    // The option (1: dry bulb kept, 2: vapour content kept) of a pair of
    // quantity codes, None when they are no pair.
    m.def("moist_air_option", [](int a, int b) -> py::object {
        const std::optional<form_option> option =
            option_of_pair(static_cast<state_quantity>(a), static_cast<state_quantity>(b));
        if (!option) return py::none();
        return py::int_(static_cast<int>(*option));
    });
}

}  // namespace heatmass_python
