// How the cost of the larger computations grows with their work: the gas
// mixture of MOLARO for 2, 10 and 35 species (n spline evaluations, n²
// Wilke factors, n(n−1)/2 binary diffusion coefficients), a natural-draft
// design that converges at the required outlet water temperature and one
// whose required temperature is out of reach (the outer search halves
// towards TL,in until the draft balances), and the cross-flow rating (one
// pass over 21 × 21 nodes, a saturation temperature per outlet cell).
//
// Each case is built from the public inputs of its routine, so the
// benchmark follows the routines, not their internals.
#include <benchmark/benchmark.h>

#include "cool/natural_draft.hpp"
#include "cool/packings.hpp"
#include "counterflow_cases.hpp"
#include "crossflow_cases.hpp"
#include "molaro/mixture.hpp"

namespace {

// The first n species in equal mass fractions at 1000 K and 101325 Pa: every
// cp table covers 1000 K, so no question is asked.
molaro::mixture_input first_species(int n) {
    molaro::mixture_input input;
    input.species_count = n;
    for (int i = 0; i < n; ++i) {
        input.species_no[std::size_t(i)] = i + 1;
        input.mass_fraction[std::size_t(i)] = 1.0 / n;
    }
    input.temperature = 1000.0;
    input.pressure = 101325.0;
    return input;
}

void mixture_properties(benchmark::State& state) {
    const molaro::mixture_input input = first_species(int(state.range(0)));
    for (auto _ : state) {
        molaro::mixture_calculation calc = molaro::mixture_properties(input, molaro::cp_by_position{});
        benchmark::DoNotOptimize(calc);
        if (calc.outcome != molaro::mixture_outcome::ok) state.SkipWithError("the run did not complete");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(mixture_properties)->Arg(2)->Arg(10)->Arg(35)->Complexity(benchmark::oNSquared);

// The natural-draft tower of the unit tests (100 m high, 60 m across, packing
// 5, 10 000 kg/s of water from 40 °C, outside air at 20 °C and 60 %): 30 °C is
// reached, 22 °C is not (the search ends at 31 °C).
void natural_draft(benchmark::State& state, float TL_out_C, cool::natural_outcome expected) {
    const cool::counterflow_case c = cool::test_cases::natural(TL_out_C);
    cool::natural_result r;
    for (auto _ : state) {
        r = cool::natural_draft_design(c);
        benchmark::DoNotOptimize(r);
    }
    if (r.outcome != expected) state.SkipWithError("the design ended otherwise than expected");
    state.counters["TL_out_reached_C"] = r.TLt_C;
    state.counters["shown_evaluations"] = r.printed_count;
}
BENCHMARK_CAPTURE(natural_draft, converges_at_30C, 30.0f, cool::natural_outcome::ok);
BENCHMARK_CAPTURE(natural_draft, minimum_TL_out_from_22C, 22.0f, cool::natural_outcome::minimum_TL_out);

// One evaluation of the tower at one outlet temperature and flow ratio (NTU
// by Merkel's integral, outlet air, losses and buoyancy), the unit of work
// of the designs above.
void natural_draft_evaluation(benchmark::State& state) {
    const cool::counterflow_case c = cool::test_cases::natural(30.0f);
    cool::natural_evaluation e;
    for (auto _ : state) {
        e = cool::natural_draft_evaluation(c, 30.0f, 1.0f);
        benchmark::DoNotOptimize(e);
    }
    if (!e.finite) state.SkipWithError("the evaluation has no value");
}
BENCHMARK(natural_draft_evaluation);

// The worked cross-flow tower of the unit tests, splash packing 1.
void crossflow_rating(benchmark::State& state) {
    const cool::crossflow_case c = cool::test_cases::worked_case(cool::splash_packing_table[0]);
    cool::crossflow_result r;
    for (auto _ : state) {
        r = cool::crossflow_rating(c);
        benchmark::DoNotOptimize(r);
    }
    if (!r.ok()) state.SkipWithError("the rating has no result");
}
BENCHMARK(crossflow_rating);

}  // namespace
