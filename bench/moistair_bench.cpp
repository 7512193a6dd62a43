// Cost of one call of the moist-air routines that dominate a psychrometric
// recomputation and a cooling-tower integration, in both precisions.
//
// The inputs are read from volatile variables on every iteration, so that the
// compiler can neither fold the calls nor hoist them out of the loop.  (With
// this compiler, benchmark::DoNotOptimize on a floating-point lvalue loses the
// value it was given, so it is applied to the results only.)
#include "moistair/moist_air.hpp"

#include <benchmark/benchmark.h>

namespace {

// A humid summer state at one standard atmosphere: 25 °C, RH about 50 %.
template <class Real>
struct State {
    volatile Real p_mbar = Real(1013.25);
    volatile Real tdry_C = Real(25);
    volatile Real w_kg_kg = Real(0.0098611);
};

template <class Real>
void wet_bulb(benchmark::State& state) {
    State<Real> in;
    moistair::BracketResult<Real> r{};
    for (auto _ : state) {
        Real w = in.w_kg_kg;
        r = moistair::wet_bulb_temperature(Real(in.p_mbar), Real(in.tdry_C), w);
        benchmark::DoNotOptimize(r);
    }
    state.counters["evaluations"] = r.search_steps + r.midpoints + 1;
    if (!r.ok()) state.SkipWithError("the wet bulb did not solve");
}

template <class Real>
void dew_point(benchmark::State& state) {
    State<Real> in;
    moistair::BracketResult<Real> r{};
    for (auto _ : state) {
        Real w = in.w_kg_kg;
        r = moistair::dew_point_temperature(w, Real(in.p_mbar));
        benchmark::DoNotOptimize(r);
    }
    state.counters["evaluations"] = r.search_steps + r.midpoints + 1;
    if (!r.ok()) state.SkipWithError("the dew point did not solve");
}

template <class Real>
void saturated_enthalpy(benchmark::State& state) {
    State<Real> in;
    moistair::Result<Real> r{};
    for (auto _ : state) {
        r = moistair::saturated_air_enthalpy(Real(in.p_mbar), Real(in.tdry_C));
        benchmark::DoNotOptimize(r);
    }
    if (!r.ok()) state.SkipWithError("no saturated air");
}

}  // namespace

BENCHMARK(wet_bulb<float>);
BENCHMARK(wet_bulb<double>);
BENCHMARK(dew_point<float>);
BENCHMARK(dew_point<double>);
BENCHMARK(saturated_enthalpy<float>);
BENCHMARK(saturated_enthalpy<double>);
