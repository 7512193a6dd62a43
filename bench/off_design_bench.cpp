// The off-design questions of a counterflow tower: a mechanical-draft rating
// (the cold water a packing height gives), the air flow for a packing height,
// a natural-draft rating, and a full set of performance curves (3 water flows × 15 wet bulbs), each
// with the design evaluations it spent as a counter.  The tower is the worked
// mechanical-draft tower of the unit tests.
#include <benchmark/benchmark.h>

#include "cool/off_design.hpp"
#include "counterflow_cases.hpp"

namespace {

// One search on the worked tower, for a packing `height_factor` times the
// design's.
void one_search(benchmark::State& state, cool::off_design_result (*search)(const cool::counterflow_case&, float),
                float height_factor) {
    const cool::counterflow_case c = cool::test_cases::mechanical();
    const float Hp = cool::mechanical_draft_design(c).H_m * height_factor;
    int evaluations = 0;
    for (auto _ : state) {
        const cool::off_design_result r = search(c, Hp);
        benchmark::DoNotOptimize(r);
        evaluations = r.evaluations;
    }
    state.counters["evaluations"] = evaluations;
}
// The design's own height; for the air flow a packing a third higher than
// the design's (less air than the design's), since at the design's own
// height the first trial flow is the design's.
void rating(benchmark::State& state) { one_search(state, cool::mechanical_rating, 1.0f); }
void air_flow(benchmark::State& state) { one_search(state, cool::mechanical_air_flow, 1.3f); }
BENCHMARK(rating);
BENCHMARK(air_flow);

// The natural-draft tower of the unit tests rated at the packing height its
// design needs for 30 °C water.
void natural_rating(benchmark::State& state) {
    const cool::counterflow_case c = cool::test_cases::natural();
    const float Hp = cool::natural_draft_design(c).last.Hp_m;
    int evaluations = 0;
    for (auto _ : state) {
        const cool::natural_rating_result r = cool::natural_rating(c, Hp);
        benchmark::DoNotOptimize(r);
        evaluations = r.evaluations;
    }
    state.counters["balances"] = evaluations;
}
BENCHMARK(natural_rating)->Unit(benchmark::kMicrosecond);

void performance_curves(benchmark::State& state) {
    const cool::counterflow_case c = cool::test_cases::mechanical();
    const float Hp = cool::mechanical_draft_design(c).H_m;
    int evaluations = 0, most = 0;
    for (auto _ : state) {
        const auto points = cool::performance_curves(c, Hp, 13.0f, 27.0f, 1.0f);
        benchmark::DoNotOptimize(points);
        evaluations = 0;
        most = 0;
        for (const auto& p : points) {
            evaluations += p.rating.evaluations;
            most = std::max(most, p.rating.evaluations);
        }
    }
    state.counters["evaluations"] = evaluations;
    state.counters["most_per_rating"] = most;
}
BENCHMARK(performance_curves)->Unit(benchmark::kMillisecond);

}  // namespace
