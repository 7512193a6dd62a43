// Cost of one call of the moist-air routines that dominate a psychrometric
// recomputation and a cooling-tower integration, in both precisions.
#include "moistair/moist_air.hpp"

#include <benchmark/benchmark.h>

namespace {

// A humid summer state at one standard atmosphere.
template <class Real>
struct State {
    static constexpr Real p_mbar = Real(1013.25);
    static constexpr Real tdry_C = Real(25);
    static constexpr Real w_kg_kg = Real(0.0098611);  // RH of about 50 % at 25 °C
};

template <class Real>
void wet_bulb(benchmark::State& state) {
    for (auto _ : state) {
        Real p = State<Real>::p_mbar, t = State<Real>::tdry_C, w = State<Real>::w_kg_kg;
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(moistair::wet_bulb_temperature(p, t, w));
    }
}

template <class Real>
void dew_point(benchmark::State& state) {
    for (auto _ : state) {
        Real p = State<Real>::p_mbar, w = State<Real>::w_kg_kg;
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(moistair::dew_point_temperature(w, p));
    }
}

template <class Real>
void saturated_enthalpy(benchmark::State& state) {
    for (auto _ : state) {
        Real p = State<Real>::p_mbar, t = State<Real>::tdry_C;
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(moistair::saturated_air_enthalpy(p, t));
    }
}

}  // namespace

BENCHMARK(wet_bulb<float>);
BENCHMARK(wet_bulb<double>);
BENCHMARK(dew_point<float>);
BENCHMARK(dew_point<double>);
BENCHMARK(saturated_enthalpy<float>);
BENCHMARK(saturated_enthalpy<double>);
