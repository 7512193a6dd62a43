// The single-row routine of psychro's batch runs, psychro::moist_air_state
// from (P, Tdry, RH), in a plain loop over N states on T threads: the rate
// that `psychro --batch` is compared with (bench/batch_side_by_side.py).
// The states are those of bench/moist_air_state_bench.cpp.  Prints one line:
//     states threads wall_s cpu_s
//
//     moist_air_state_loop [STATES] [THREADS]
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "psychro/moist_air_state.hpp"

namespace {

double fraction(double x) { return x - std::floor(x); }

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::size_t states = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const unsigned threads = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 1;
    std::vector<double> P(states), T(states), RH(states), h(states);
    for (std::size_t i = 0; i < states; ++i) {
        const double k = double(i);
        P[i] = 80000.0 + 30000.0 * fraction(k * 0.6180339887498949);
        T[i] = -20.0 + 70.0 * fraction(k * 0.4142135623730951);
        RH[i] = 1.0 + 99.0 * fraction(k * 0.7320508075688772);
    }
    // Blocks of 1024 states taken in turn, as the batch's workers take theirs.
    constexpr std::size_t block = 1024;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> not_ok{0};
    const auto work = [&] {
        for (std::size_t start; (start = next.fetch_add(block)) < states;)
            for (std::size_t i = start; i < std::min(states, start + block); ++i) {
                const psychro::moist_air_result r =
                    psychro::moist_air_state(P[i], psychro::given::Tdry_C(T[i]), psychro::given::RH_pct(RH[i]));
                if (!r.ok()) not_ok.fetch_add(1);
                h[i] = r.state.h_kJ_kg;
            }
    };
    const double cpu_before = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpu_seconds() - cpu_before;
    double sum = 0.0;
    for (const double v : h) sum += v;
    std::printf("%zu %u %.6f %.6f\n", states, threads, wall, cpu);
    std::fprintf(stderr, "moist_air_state_loop: %zu not ok, sum of h %.17g\n", not_ok.load(), sum);
    return 0;
}
