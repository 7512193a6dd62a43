// Cost of writing one number into a field: one field of each kind, in the
// widths the screens use most.
//
// The values cycle through 64 magnitudes from 1e-6 to 1e6, of both signs, with
// unrounded mantissas, as results are.  The ties lie exactly halfway at the
// field's last digit: they take a conversion with one digit more and a
// rounding up by hand.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

#include "console/layout.hpp"

namespace {

constexpr std::size_t value_count = 64;

std::array<double, value_count> results() {
    std::array<double, value_count> values{};
    for (std::size_t i = 0; i < value_count; ++i) {
        const double exponent = -6.0 + 12.0 * static_cast<double>(i) / (value_count - 1);
        values[i] = (i % 2 ? -1.0 : 1.0) * 1.2345678901234 * std::pow(10.0, exponent);
    }
    return values;
}

std::array<double, value_count> ties_of_two_decimals() {
    std::array<double, value_count> values{};
    for (std::size_t i = 0; i < value_count; ++i) values[i] = (2.0 * static_cast<double>(i) + 1.0) / 8.0;
    return values;
}

void layout(benchmark::State& state, console::number_field field, const std::array<double, value_count>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = console::field_value(values[i++ % value_count]).format(field);
        benchmark::DoNotOptimize(text);
    }
}

void integer_2(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        std::string text = console::field_value(i++ % 40).format(console::integer(2));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(integer_2);

void fixed_10_3(benchmark::State& state) { layout(state, console::fixed(10, 3), results()); }
BENCHMARK(fixed_10_3);

void fixed_6_2_ties(benchmark::State& state) { layout(state, console::fixed(6, 2), ties_of_two_decimals()); }
BENCHMARK(fixed_6_2_ties);

void exponent_10_4(benchmark::State& state) { layout(state, console::exponent(10, 4), results()); }
BENCHMARK(exponent_10_4);

void scientific_11_4(benchmark::State& state) { layout(state, console::scientific(11, 4), results()); }
BENCHMARK(scientific_11_4);

void general_11_4(benchmark::State& state) { layout(state, console::general(11, 4), results()); }
BENCHMARK(general_11_4);

void scaled_general_11_4(benchmark::State& state) { layout(state, console::scaled_general(11, 4), results()); }
BENCHMARK(scaled_general_11_4);

void text_10(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = console::field_value("Splash").format(console::text(10));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(text_10);

}  // namespace
