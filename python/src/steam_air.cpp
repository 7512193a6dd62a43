// heatmass.steam_air: the properties of a steam-air mixture,
// steamair::steam_air_properties over arrays.
#include "rows.hpp"
#include "steamair/steam_air_properties.hpp"

namespace heatmass_python {
namespace {

using namespace steamair;

py::tuple properties(const double_array& P_Pa, const double_array& T_K, const double_array& m1,
                     std::size_t threads) {
    // Captures nothing and keeps no state, because evaluate_rows may call it from several threads
    // at once with the interpreter's lock released.
    const auto row = [](const double* in, double* out) {
        const steam_air_result r = steam_air_properties(in[0], in[1], in[2]);
        // Written whatever the outcome, so the caller has to look at an element's code before
        // using its column of results.
        write_columns(out, r.values, steam_air_columns);
        return static_cast<std::uint8_t>(r.outcome);
    };
    return evaluate_rows(row, {P_Pa, T_K, m1}, steam_air_value_count, threads);
}

}  // namespace

void bind_steam_air(py::module_& m) {
    m.def("steam_air_properties", &properties, py::arg("P_Pa"), py::arg("T_K"), py::arg("m1"), py::arg("threads"),
          "steamair::steam_air_properties over arrays: (results of shape (13, n), outcome codes).");
    m.def("steam_air_columns", [] { return column_names(steam_air_columns); });
    // Entry i describes the outcome whose enumerator casts to i, the same cast that makes the row
    // codes, so a code indexes this table directly.
    m.def("steam_air_outcomes", [] { return outcome_table<steam_air_outcome>(steam_air_outcome_count); });
}

}  // namespace heatmass_python
