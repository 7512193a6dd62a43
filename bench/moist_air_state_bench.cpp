// Cost of the whole moist-air state from P, a dry bulb and an RH
// (psychro::moist_air_state: the form's recomputation by its own rules, the
// wet bulb, the dew point, the check against saturation and h, rho, v), per
// state, over the states of the Python module's timing
// (bench/moist_air_state_timing.py): the C++ loop that
// heatmass.moist_air.state is compared with on one core.
#include <cmath>
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "psychro/moist_air_state.hpp"

namespace {

// State i of the timing: P from 80 to 110 kPa, Tdry from -20 to 50 °C, RH from
// 1 to 100 %, spread by the fractional parts of multiples of three
// irrational numbers (the Python script forms the same numbers).
struct state_input {
    double P_Pa, Tdry_C, RH_pct;
};
double fraction(double x) { return x - std::floor(x); }
state_input timing_state(std::size_t i) {
    const double k = static_cast<double>(i);
    return {80000.0 + 30000.0 * fraction(k * 0.6180339887498949), -20.0 + 70.0 * fraction(k * 0.4142135623730951),
            1.0 + 99.0 * fraction(k * 0.7320508075688772)};
}

void BM_MoistAirStateFromDryBulbAndRh(benchmark::State& state) {
    std::vector<state_input> inputs;
    for (std::size_t i = 0; i < 4096; ++i) inputs.push_back(timing_state(i));
    std::size_t i = 0;
    for (auto _ : state) {
        const state_input& in = inputs[i++ % inputs.size()];
        const psychro::moist_air_result r = psychro::moist_air_state(
            in.P_Pa, psychro::given::Tdry_C(in.Tdry_C), psychro::given::RH_pct(in.RH_pct));
        benchmark::DoNotOptimize(r.state.h_kJ_kg);
    }
}
BENCHMARK(BM_MoistAirStateFromDryBulbAndRh);

}  // namespace
