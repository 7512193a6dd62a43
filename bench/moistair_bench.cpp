// Cost of the moist-air routines that dominate a psychrometric recomputation
// and a cooling-tower integration, in both precisions: per call in time, and
// per solve in work (residual evaluations and transcendental calls, counted
// by the library in this build only, MOISTAIR_COUNT_WORK).
//
// The inputs are read from volatile variables on every iteration, so that the
// compiler can neither fold the calls nor hoist them out of the loop.  (With
// this compiler, benchmark::DoNotOptimize on a floating-point lvalue loses the
// value it was given, so it is applied to the results only.)
#include <array>
#include <cstddef>

#include <benchmark/benchmark.h>

#include "moistair/moist_air.hpp"

namespace {

// A humid summer state at one standard atmosphere: 25 °C, RH about 50 %.
template <class Real>
struct summer_state {
    volatile Real p_mbar = Real(1013.25);
    volatile Real tdry_C = Real(25);
    volatile Real w_kg_kg = Real(0.0098611);
};

// The 28 states of the side-by-side comparison (bench/psychrolib_side_by_side.js
// holds the same list): dry bulbs from −10 to 50 °C, each at 10, 40, 70 and
// 100 % relative humidity, at one standard atmosphere.
struct dry_bulb_and_rh {
    double tdry_C, rh_pct;
};
constexpr std::size_t side_by_side_count = 28;
constexpr std::array<dry_bulb_and_rh, side_by_side_count> side_by_side_states = [] {
    std::array<dry_bulb_and_rh, side_by_side_count> states{};
    std::size_t i = 0;
    for (double t : {-10.0, 0.0, 10.0, 20.0, 30.0, 40.0, 50.0})
        for (double rh : {10.0, 40.0, 70.0, 100.0}) states[i++] = {t, rh};
    return states;
}();
constexpr double side_by_side_p_mbar = 1013.25;

// Everything a moist-air state from dry bulb and RH needs, as the calculator
// computes it: the saturation pressure at the dry bulb, the humidity ratio,
// the wet bulb and the dew point.
struct rh_state {
    double ps_mbar, w_kg_kg, twet_C, tdew_C;
    bool ok;
};

rh_state state_from_rh(double p_mbar, double tdry_C, double rh_pct) {
    rh_state s{};
    s.ps_mbar = moistair::saturation_pressure_hw(tdry_C);
    const double x1 = moistair::mole_fraction_from_vapour_pressure(s.ps_mbar * rh_pct / 100.0, p_mbar);
    s.w_kg_kg = moistair::humidity_ratio_from_mass_fraction(moistair::mass_fraction_from_mole_fraction(x1));
    const moistair::bracket_result<double> wet = moistair::wet_bulb_temperature(p_mbar, tdry_C, s.w_kg_kg);
    const moistair::bracket_result<double> dew = moistair::dew_point_temperature(s.w_kg_kg, p_mbar);
    s.twet_C = wet.value;
    s.tdew_C = dew.value;
    s.ok = wet.ok() && dew.ok();
    return s;
}

// The humidity ratio of each side-by-side state.
std::array<double, side_by_side_count> side_by_side_humidity_ratios() {
    std::array<double, side_by_side_count> w{};
    for (std::size_t i = 0; i < side_by_side_count; ++i)
        w[i] =
            state_from_rh(side_by_side_p_mbar, side_by_side_states[i].tdry_C, side_by_side_states[i].rh_pct)
                .w_kg_kg;
    return w;
}

// Reports the work of `solve_all` (which solves `solves` times) per solve.
template <class SolveAll>
void report_work(benchmark::State& state, int solves, const SolveAll& solve_all) {
#ifdef MOISTAIR_COUNT_WORK
    moistair::work_counts = {};
    solve_all();
    const moistair::work_counters& c = moistair::work_counts;
    const double n = solves;
    state.counters["trials"] = double(c.trials) / n;
    state.counters["residuals"] = double(c.residuals) / n;
    state.counters["transcendentals"] = double(c.transcendentals()) / n;
    state.counters["exp"] = double(c.exp) / n;
    state.counters["log"] = double(c.log) / n;
    state.counters["log10"] = double(c.log10) / n;
    state.counters["pow"] = double(c.pow) / n;
#else
    (void)state, (void)solves, (void)solve_all;
#endif
}

template <class Real>
void wet_bulb(benchmark::State& state) {
    summer_state<Real> in;
    moistair::bracket_result<Real> r{};
    auto solve = [&] {
        Real w = in.w_kg_kg;
        r = moistair::wet_bulb_temperature(Real(in.p_mbar), Real(in.tdry_C), w);
        benchmark::DoNotOptimize(r);
    };
    for (auto _ : state) solve();
    report_work(state, 1, solve);
    if (!r.ok()) state.SkipWithError("the wet bulb did not solve");
}

template <class Real>
void dew_point(benchmark::State& state) {
    summer_state<Real> in;
    moistair::bracket_result<Real> r{};
    auto solve = [&] {
        Real w = in.w_kg_kg;
        r = moistair::dew_point_temperature(w, Real(in.p_mbar));
        benchmark::DoNotOptimize(r);
    };
    for (auto _ : state) solve();
    report_work(state, 1, solve);
    if (!r.ok()) state.SkipWithError("the dew point did not solve");
}

template <class Real>
void saturated_enthalpy(benchmark::State& state) {
    summer_state<Real> in;
    moistair::property_result<Real> r{};
    for (auto _ : state) {
        r = moistair::saturated_air_enthalpy(Real(in.p_mbar), Real(in.tdry_C));
        benchmark::DoNotOptimize(r);
    }
    if (!r.ok()) state.SkipWithError("no saturated air");
}

// The saturation temperature from a mixture enthalpy, the solve of every
// cell of the cross-flow rating and of every outlet-air state of cool.
template <class Real>
void saturation_from_mixture_enthalpy(benchmark::State& state) {
    volatile Real h_kJ_kg = Real(56.7), p_mbar = Real(1013.25);
    moistair::bracket_result<Real> r{};
    auto solve = [&] {
        r = moistair::saturation_temperature_from_mixture_enthalpy(Real(h_kJ_kg), Real(p_mbar));
        benchmark::DoNotOptimize(r);
    };
    for (auto _ : state) solve();
    report_work(state, 1, solve);
    if (!r.ok()) state.SkipWithError("no saturation temperature");
}

// One side-by-side state per iteration, in turn, so that the time is the mean
// over the 28 states; `one(k)` computes state k.
template <class One>
void over_side_by_side_states(benchmark::State& state, const One& one) {
    std::size_t i = 0;
    for (auto _ : state) {
        one(i);
        i = i + 1 == side_by_side_count ? 0 : i + 1;
    }
    report_work(state, int(side_by_side_count), [&] {
        for (std::size_t k = 0; k < side_by_side_count; ++k) one(k);
    });
}

void side_by_side_state_from_rh(benchmark::State& state) {
    volatile double p_mbar = side_by_side_p_mbar;
    bool ok = true;
    over_side_by_side_states(state, [&](std::size_t k) {
        const rh_state s =
            state_from_rh(p_mbar, side_by_side_states[k].tdry_C, side_by_side_states[k].rh_pct);
        benchmark::DoNotOptimize(s);
        ok = ok && s.ok;
    });
    if (!ok) state.SkipWithError("a state did not solve");
}

// The wet bulb alone and the dew point alone over the same states (double).
void side_by_side_wet_bulb(benchmark::State& state) {
    const std::array<double, side_by_side_count> w = side_by_side_humidity_ratios();
    volatile double p_mbar = side_by_side_p_mbar;
    over_side_by_side_states(state, [&](std::size_t k) {
        double wk = w[k];
        const auto r = moistair::wet_bulb_temperature(double(p_mbar), side_by_side_states[k].tdry_C, wk);
        benchmark::DoNotOptimize(r);
    });
}

void side_by_side_dew_point(benchmark::State& state) {
    const std::array<double, side_by_side_count> w = side_by_side_humidity_ratios();
    volatile double p_mbar = side_by_side_p_mbar;
    over_side_by_side_states(state, [&](std::size_t k) {
        double wk = w[k];
        const auto r = moistair::dew_point_temperature(wk, double(p_mbar));
        benchmark::DoNotOptimize(r);
    });
}

}  // namespace

BENCHMARK(wet_bulb<float>);
BENCHMARK(wet_bulb<double>);
BENCHMARK(dew_point<float>);
BENCHMARK(dew_point<double>);
BENCHMARK(saturated_enthalpy<float>);
BENCHMARK(saturated_enthalpy<double>);
BENCHMARK(saturation_from_mixture_enthalpy<float>);
BENCHMARK(saturation_from_mixture_enthalpy<double>);
BENCHMARK(side_by_side_state_from_rh);
BENCHMARK(side_by_side_wet_bulb);
BENCHMARK(side_by_side_dew_point);
