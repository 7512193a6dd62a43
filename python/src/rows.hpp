// Model functions over arrays: one row function applied to every element of
// a few one-dimensional arrays of doubles, with the interpreter's lock
// released, on several threads for large arrays.
//
// A row function takes one row's inputs and writes its results:
//     std::uint8_t row(const double* inputs, Real* results)
// `inputs` holds one value of each input array, `results` room for
// `result_count` values of the model's real type (double, or float for a
// model that computes in float); it returns the row's outcome code (0: a
// result).
// It must be callable from many threads at once, as every model function is:
// no mutable state outside its arguments.  The Python side broadcasts and
// flattens the arguments first (heatmass/_rows.py), so the arrays here are
// contiguous and all of one length.
//
// A model joins the module with
//   - its library call in the model (a struct of results named by machine
//     name, a table of {name, member} columns, an outcome enumeration with
//     outcome_name and outcome_message in the model's namespace and a count);
//   - src/<model>.cpp with bind_<model>: its row function handed to
//     evaluate_rows, and <model>_columns and <model>_outcomes (below),
//     declared here, called by module.cpp, linked in python/CMakeLists.txt;
//   - heatmass/<model>.py: a Result subclass and a keyword-only function that
//     calls heatmass._rows.evaluate; its .pyi stub; its tests.
// Values that fix how every row is computed (the moist-air pair, a chosen
// species list) are arguments of the call, captured by the row function.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <thread>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

namespace heatmass_python {

namespace py = pybind11;

using double_array = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Rows are handed to the threads in blocks of this many (by default; a
// model whose rows are costly hands out fewer); an array of fewer than two
// blocks is computed on the calling thread.
inline constexpr std::size_t rows_per_block = 256;

// (results, codes): results of shape (result_count, n) of the real type
// Real, one row of the array per result, and the outcome code of each element.
template <class Real = double, class Row>
py::tuple evaluate_rows(const Row& row, const std::vector<double_array>& inputs, std::size_t result_count,
                        std::size_t threads, std::size_t block_rows = rows_per_block) {
    const std::size_t n = inputs.empty() ? 0 : static_cast<std::size_t>(inputs.front().size());
    for (const double_array& a : inputs)
        if (a.ndim() != 1 || static_cast<std::size_t>(a.size()) != n)
            throw py::value_error("the inputs must be one-dimensional arrays of one length");
    std::vector<const double*> in;
    for (const double_array& a : inputs) in.push_back(a.data());
    py::array_t<Real> results({result_count, n});
    py::array_t<std::uint8_t> codes(static_cast<py::ssize_t>(n));
    Real* const out = results.mutable_data();
    std::uint8_t* const code = codes.mutable_data();

    const auto rows = [&](std::size_t begin, std::size_t end) {
        std::vector<double> row_in(in.size());
        std::vector<Real> row_out(result_count);
        for (std::size_t i = begin; i < end; ++i) {
            for (std::size_t k = 0; k < in.size(); ++k) row_in[k] = in[k][i];
            code[i] = row(row_in.data(), row_out.data());
            for (std::size_t j = 0; j < result_count; ++j) out[j * n + i] = row_out[j];
        }
    };
    {
        py::gil_scoped_release unlocked;
        const std::size_t blocks = (n + block_rows - 1) / block_rows;
        const std::size_t workers = std::min(std::max<std::size_t>(threads, 1), blocks);
        if (workers <= 1 || blocks < 2) {
            rows(0, n);
        } else {
            std::atomic<std::size_t> next_block{0};
            const auto work = [&] {
                for (std::size_t b; (b = next_block.fetch_add(1)) < blocks;)
                    rows(b * block_rows, std::min(n, (b + 1) * block_rows));
            };
            std::vector<std::thread> pool;
            for (std::size_t t = 1; t < workers; ++t) pool.emplace_back(work);
            work();
            for (std::thread& t : pool) t.join();
        }
    }
    return py::make_tuple(results, codes);
}

// A row's results from a model's values, in the order of its table of columns
// (each entry a machine name and a member pointer).
template <class Real, class Values, class Column, std::size_t N>
void write_columns(Real* results, const Values& values, const Column (&columns)[N]) {
    for (std::size_t j = 0; j < N; ++j) results[j] = values.*columns[j].member;
}

// The machine names of a model's result columns, from its table of columns.
template <class Column, std::size_t N>
py::tuple column_names(const Column (&columns)[N]) {
    py::tuple names(N);
    for (std::size_t i = 0; i < N; ++i) names[i] = py::str(columns[i].name.data(), columns[i].name.size());
    return names;
}

// ((name, message), ...) of a model's outcomes, indexed by their codes 0 …
// count - 1: each model names them with outcome_name and outcome_message in
// its own namespace, found here by the type of the outcome.
template <class Outcome>
py::tuple outcome_table(int count) {
    py::tuple table(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto outcome = static_cast<Outcome>(i);
        const std::string_view n = outcome_name(outcome), m = outcome_message(outcome);
        table[static_cast<std::size_t>(i)] = py::make_tuple(py::str(n.data(), n.size()), py::str(m.data(), m.size()));
    }
    return table;
}

// Each model's functions, added to the module by module.cpp.
void bind_moist_air(py::module_& m);
void bind_steam_air(py::module_& m);
void bind_gas_mixture(py::module_& m);
void bind_cooling_tower(py::module_& m);

}  // namespace heatmass_python
