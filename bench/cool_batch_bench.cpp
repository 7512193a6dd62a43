// cool's batch rows through the row function of its table (cool::batch_rows,
// what `cool --batch` computes per row, without reading or writing CSV):
// 100,000 mechanical-draft rows and 100,000 natural-draft rows, on 1 and on
// 15 threads that take the rows one at a time from a shared counter, as the
// batch driver hands them out.  Wall time per run of all the rows; the
// counter `rows_per_s`.
//
// The rows vary around the worked towers of the unit tests (water flow,
// temperatures, inlet air, packing) so that no two are alike; nearly all of
// them are designs, a few end at a limit of their own.
#include <benchmark/benchmark.h>

#include <atomic>
#include <string_view>
#include <thread>
#include <vector>

#include "console/batch_table.hpp"
#include "cool/batch_rows.hpp"

namespace {

constexpr int row_count = 100'000;

// A fraction k / n of the way from a to b, for the k-th row of n.
double between(double a, double b, int k, int n) { return a + (b - a) * (k % n) / double(n - 1); }

console::row_input row_of(std::string_view design, std::initializer_list<std::pair<std::string_view, double>> values) {
    console::row_input row(cool::batch_table);
    row.set_choice("design", design);
    for (const auto& [name, value] : values) row.set_number(name, value);
    return row;
}

// Fan towers of 10 m² with 20 kg/s of air, film packings 5 to 12.
std::vector<console::row_input> mechanical_rows() {
    std::vector<console::row_input> rows;
    rows.reserve(row_count);
    for (int k = 0; k < row_count; ++k)
        rows.push_back(row_of("mechanical", {{"packing", 5 + k % 8},
                                             {"A_m2", 10},
                                             {"mL_kg_s", between(18, 22, k, 97)},
                                             {"mG_kg_s", 20},
                                             {"TL_in_C", between(38, 42, k, 89)},
                                             {"TL_out_C", between(29, 31, k, 83)},
                                             {"P_mbar", 1013},
                                             {"TG_in_C", 25},
                                             {"Twb_C", between(18, 21, k, 79)}}));
    return rows;
}

// The natural-draft tower of the unit tests: 100 m high, 60 m across,
// 10 000 kg/s of water.
std::vector<console::row_input> natural_rows() {
    std::vector<console::row_input> rows;
    rows.reserve(row_count);
    for (int k = 0; k < row_count; ++k)
        rows.push_back(row_of("natural", {{"packing", 5 + k % 8},
                                          {"H_m", 100},
                                          {"D_m", 60},
                                          {"b_m", 8},
                                          {"Zp_m", 2},
                                          {"mL_kg_s", between(9000, 11000, k, 97)},
                                          {"TL_in_C", 40},
                                          {"TL_out_C", between(30, 32, k, 83)},
                                          {"P_mbar", 1013},
                                          {"TG_in_C", 20},
                                          {"RH_in_pct", between(50, 70, k, 79)}}));
    return rows;
}

// All the rows on `threads` threads (the calling one among them); the ok rows.
int run_rows(const std::vector<console::row_input>& rows, unsigned threads) {
    std::atomic<std::size_t> next{0};
    std::atomic<int> ok{0};
    const auto work = [&] {
        int mine = 0;
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < rows.size();)
            for (const console::row_result& r : cool::batch_rows(rows[i])) mine += r.ok() ? 1 : 0;
        ok.fetch_add(mine);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    return ok.load();
}

void rows(benchmark::State& state, const std::vector<console::row_input>& (*make)()) {
    const std::vector<console::row_input>& all = make();
    const auto threads = static_cast<unsigned>(state.range(0));
    int ok = 0;
    for (auto _ : state) ok = run_rows(all, threads);
    state.counters["rows_per_s"] = benchmark::Counter(double(all.size()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["ok_pct"] = 100.0 * ok / double(all.size());
}

const std::vector<console::row_input>& mechanical() {
    static const std::vector<console::row_input> all = mechanical_rows();
    return all;
}
const std::vector<console::row_input>& natural() {
    static const std::vector<console::row_input> all = natural_rows();
    return all;
}

BENCHMARK_CAPTURE(rows, mechanical, mechanical)->Arg(1)->Arg(15)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rows, natural, natural)->Arg(1)->Arg(15)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
