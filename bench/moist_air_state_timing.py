#!/usr/bin/env python3
"""heatmass.moist_air.state over 1,000,000 states (P, Tdry, RH) side by side
with the C++ loop of bench/moist_air_state_bench.cpp on the same kind of
states, in one run: the wall time on one thread and on every processor, and
the time per state against the C++ loop's.  By hand (docs/performance.md);
not a test.

    bench/moist_air_state_timing.py [--build build/release] [--states N] [--repeat R]
"""
import argparse
import os
import re
import subprocess
import sys
import time
from pathlib import Path


def timing_states(n, np):
    """The states of the C++ benchmark: the fractional parts of multiples of three irrational numbers."""
    k = np.arange(n, dtype=np.float64)
    fraction = lambda x: x - np.floor(x)
    return (80000.0 + 30000.0 * fraction(k * 0.6180339887498949), -20.0 + 70.0 * fraction(k * 0.4142135623730951),
            1.0 + 99.0 * fraction(k * 0.7320508075688772))


def best_of(repeat, call):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return min(times)


def cpp_loop_ns(build):
    """The C++ loop's time per state, from the benchmark program (median of 5)."""
    program = build / "bin" / "moist_air_state_bench"
    out = subprocess.run([str(program), "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True).stdout
    return float(re.search(r"_median\s+([0-9.]+) ns", out).group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=Path(__file__).resolve().parents[1] / "build" / "release")
    parser.add_argument("--states", type=int, default=1_000_000)
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()
    sys.path.insert(0, str(args.build / "python"))
    import numpy as np
    import heatmass

    P, T, RH = timing_states(args.states, np)
    cores = len(os.sched_getaffinity(0))
    state = lambda threads: heatmass.moist_air.state(P_Pa=P, Tdry_C=T, RH_pct=RH, threads=threads)
    assert (state(cores).status == "ok").all()
    all_cores = best_of(args.repeat, lambda: state(cores))
    one = best_of(args.repeat, lambda: state(1))
    cpp = cpp_loop_ns(args.build)
    per_state = one / args.states * 1e9
    print(f"states: {args.states}, processors: {cores}, load average: {os.getloadavg()[0]:.1f}")
    print(f"heatmass.moist_air.state, {cores} threads: {all_cores:.3f} s wall")
    print(f"heatmass.moist_air.state, 1 thread:  {one:.3f} s wall, {per_state:.0f} ns per state")
    print(f"C++ loop (moist_air_state_bench): {cpp:.0f} ns per state; ratio {per_state / cpp:.3f}")


if __name__ == "__main__":
    main()
