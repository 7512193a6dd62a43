// Cost of one MOLARO run: mixture_properties on a mixture of all 35 species
// (35 specific-heat splines, 35 viscosities, 630 binary diffusion coefficients).
#include <benchmark/benchmark.h>

#include "molaro/mixture.hpp"

namespace {

molaro::mixture_input all_species(double t_K) {
    molaro::mixture_input input;
    input.species_count = molaro::species_count_max;
    for (int i = 0; i < input.species_count; ++i) {
        input.species_no[std::size_t(i)] = i + 1;
        input.mass_fraction[std::size_t(i)] = 1.0 / input.species_count;
    }
    input.temperature = t_K;
    input.pressure = 101325.0;
    return input;
}

// 1000 K: every cp table covers it (UF6's ends there), and every reduced
// temperature lies in the collision-integral table (He's pair with itself at
// T* = 100), so the run completes without a question.
void BM_mixture_properties_35_species(benchmark::State& state) {
    const molaro::mixture_input input = all_species(1000.0);
    for (auto _ : state) {
        molaro::mixture_calculation calc = molaro::mixture_properties(input, molaro::cp_by_position{});
        benchmark::DoNotOptimize(calc);
        if (calc.outcome != molaro::mixture_outcome::ok) state.SkipWithError("run did not complete");
    }
}
BENCHMARK(BM_mixture_properties_35_species);

}  // namespace
