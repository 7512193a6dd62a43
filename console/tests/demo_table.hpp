// A small batch table for the tests of the batch driver and its fuzzer: a
// fake program that combines a temperature with one of two numbers.
//
// Inputs: T_C (required), p_Pa (also a result: 101325 where a row gives
// none), x and y (exactly one), method (sum or product; sum by default).
// Results: total (double), total_f (float), p_Pa, ratio = T_C / (x or y),
// which is infinite for 0 and so makes the row not ok.  A row below absolute
// zero is refused; T_C of 666 makes the row function throw.
#pragma once

#include <stdexcept>
#include <string_view>

#include "console/batch_table.hpp"

namespace console::test_support {

inline constexpr std::string_view demo_methods[] = {"sum", "product"};

inline constexpr input_column demo_inputs[] = {
    {.name = "T_C", .required = true},
    {.name = "p_Pa"},
    {.name = "x"},
    {.name = "y"},
    {.name = "method", .words = demo_methods},
};

inline constexpr result_column demo_results[] = {
    {"total", real_type::float64},
    {"total_f", real_type::float32},
    {"p_Pa", real_type::float64},
    {"ratio", real_type::float64},
};

inline row_result demo_row(const row_input& in) {
    if (auto missing = missing_value(in, {"T_C"})) return *missing;
    if (auto exclusive = exclusive_values(in, {"x", "y"})) return *exclusive;
    const double T_C = *in.number("T_C");
    if (T_C < -273.15) return failed_row(row_status::refused, "T_C is below absolute zero");
    if (T_C == 666.0) throw std::runtime_error("the demo throws at 666");
    const double other = in.given("x") ? *in.number("x") : *in.number("y");
    const bool product = in.choice("method").value_or(0) == 1;
    const double total = product ? T_C * other : T_C + other;
    return ok_row({total, static_cast<float>(total), in.number("p_Pa").value_or(101325.0), T_C / other});
}

inline constexpr batch_table demo_table{demo_inputs, demo_results, demo_row};

}  // namespace console::test_support
