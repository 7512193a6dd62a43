#!/usr/bin/env python3
"""psychro's batch runs beside the C version of psychrolib, in one run: a
million moist-air states from (P, Tdry, RH) through `psychro --batch` (a CSV
file in, the whole state as CSV out) on one job and on every core, the same
states through the library call psychro::moist_air_state in a plain loop
(bench/moist_air_state_loop.cpp: the single-row routine) and through
psychrolib's CalcPsychrometricsFromRelHum in a plain loop
(bench/psychrolib_states.c, built here from psychrolib's source with the
release preset's optimisation, never into the programs); then the batch
driver alone on the demo table (batch_demo, a row that costs next to
nothing).  Wall and processor times, the best of --repeat runs.  By hand
(docs/performance.md); not a test.

    bench/batch_side_by_side.py [--build build/release] [--psychrolib DIR] [--rows N] [--jobs N]

The states: P from 80 to 110 kPa, Tdry from -20 to 50 °C, RH from 1 to 100 %,
spread by the fractional parts of multiples of three irrational numbers (those
of bench/moist_air_state_bench.cpp), written as a logger would, P to 0.1 Pa,
Tdry and RH to three decimals.
"""
import argparse
import json
import math
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]


def fraction(x):
    return x - math.floor(x)


def write_states(path, rows):
    with open(path, "w") as f:
        f.write("P_Pa,Tdry_C,RH_pct\n")
        for i in range(rows):
            k = float(i)
            f.write("%.1f,%.3f,%.3f\n" % (80000.0 + 30000.0 * fraction(k * 0.6180339887498949),
                                          -20.0 + 70.0 * fraction(k * 0.4142135623730951),
                                          1.0 + 99.0 * fraction(k * 0.7320508075688772)))


def write_demo_rows(path, rows):
    with open(path, "w") as f:
        f.write("T_C,x,method\n")
        for i in range(rows):
            k = float(i)
            f.write("%.3f,%.4f,%s\n" % (-20.0 + 70.0 * fraction(k * 0.4142135623730951),
                                        0.1 + 9.0 * fraction(k * 0.7320508075688772), ("sum", "product")[i % 2]))


def timed(command, stdout=subprocess.DEVNULL):
    """(wall seconds, processor seconds of the child, its standard output)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(command, stdout=stdout, stderr=subprocess.PIPE, check=False)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit(f"{' '.join(map(str, command))}: status {done.returncode}: {done.stderr.decode()[-300:]}")
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu, done.stdout


def best(repeat, command):
    return min((timed(command)[:2] for _ in range(repeat)), key=lambda t: t[0])


def loop_times(repeat, command):
    """A loop program's own times of its loop (it prints: states threads wall cpu)."""
    runs = []
    for _ in range(repeat):
        out = subprocess.run(command, capture_output=True, text=True, check=True).stdout.split()
        runs.append((float(out[2]), float(out[3])))
    return min(runs)


def find_psychrolib(given):
    candidates = [Path(given)] if given else [ROOT.parent / "shared" / "peers" / "psychrolib-c",
                                               ROOT.parent.parent / "shared" / "peers" / "psychrolib-c"]
    for folder in candidates:
        if (folder / "psychrolib.c").is_file():
            return folder
    sys.exit("psychrolib's C source not found: give its folder with --psychrolib DIR")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "release")
    parser.add_argument("--psychrolib", help="the folder of psychrolib.c and psychrolib.h")
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--demo-rows", type=int, default=4_000_000, help="rows of the driver alone; 0 leaves it out")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()
    binaries = args.build / "bin"
    for program in ("psychro", "moist_air_state_loop") + (("batch_demo",) if args.demo_rows else ()):
        if not (binaries / program).is_file():
            sys.exit(f"no {binaries / program}: build the release preset first")
    psychrolib = find_psychrolib(args.psychrolib)
    compiler = shutil.which("cc") or shutil.which("gcc")
    if not compiler:
        sys.exit("a C compiler (cc) is needed for psychrolib")

    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        peer = work / "psychrolib_states"
        subprocess.run([compiler, "-O3", "-DNDEBUG", "-std=c11", f"-I{psychrolib}", str(ROOT / "bench" / "psychrolib_states.c"),
                        str(psychrolib / "psychrolib.c"), "-lm", "-lpthread", "-o", str(peer)], check=True)
        states = work / "states.csv"
        write_states(states, args.rows)
        n, jobs = args.rows, args.jobs

        # The same bytes for one job and for all: checked once.
        one_out, all_out = work / "one.csv", work / "all.csv"
        for out, j in ((one_out, 1), (all_out, jobs)):
            with open(out, "wb") as f:
                timed([binaries / "psychro", "--batch", states, "--jobs", str(j)], stdout=f)
        same = one_out.read_bytes() == all_out.read_bytes()
        output_bytes = one_out.stat().st_size
        one_out.unlink()
        all_out.unlink()

        batch = [best(args.repeat, [binaries / "psychro", "--batch", states, "--jobs", str(j)]) for j in (1, jobs)]
        loop = [loop_times(args.repeat, [binaries / "moist_air_state_loop", str(n), str(j)]) for j in (1, jobs)]
        theirs = [loop_times(args.repeat, [peer, str(n), str(j)]) for j in (1, jobs)]
        # The 28 states of the comparison with psychrolib's JavaScript version.
        side = None
        if (binaries / "moistair_bench").is_file():
            c = [float(x) for x in subprocess.run([peer, "28"], capture_output=True, text=True,
                                                  check=True).stdout.split()]
            ours = json.loads(subprocess.run([binaries / "moistair_bench", "--benchmark_filter=^side_by_side_",
                                              "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                                              "--benchmark_format=json"], capture_output=True, text=True,
                                             check=True).stdout)
            median = {b["name"]: b["cpu_time"] * {"ns": 1, "us": 1e3}[b["time_unit"]] for b in ours["benchmarks"]
                      if b["name"].endswith("_median")}
            side = [(name, median[f"side_by_side_{name}_median"], theirs_ns)
                    for name, theirs_ns in zip(("state_from_rh", "wet_bulb", "dew_point"), c)]
        demo = None
        if args.demo_rows:
            demo_rows = work / "demo.csv"
            write_demo_rows(demo_rows, args.demo_rows)
            demo = [best(args.repeat, [binaries / "batch_demo", "--batch", demo_rows, "--jobs", str(j)])
                    for j in (1, jobs)]

    load = os.getloadavg()
    print(f"{time.strftime('%Y-%m-%d %H:%M')}, {len(os.sched_getaffinity(0))} processors, load average "
          f"{load[0]:.1f} / {load[1]:.1f} / {load[2]:.1f}; {n:,} states, best of {args.repeat}")
    print(f"psychro --batch output: {output_bytes / 1e6:.0f} MB to /dev/null; the same bytes on 1 and {jobs} jobs: {same}")
    print(f"{'what':44}{'1 core: wall s':>16}{'ns/state':>10}{f'{jobs} cores: wall s':>18}{'efficiency':>12}")

    def line(what, times):
        (w1, c1), (wn, cn) = times
        print(f"{what:44}{w1:16.3f}{1e9 * w1 / n:10.0f}{wn:18.3f}{w1 / (jobs * wn):12.2f}"
              f"   (processor s: {c1:.2f}, {cn:.2f})")

    line("psychro --batch (CSV in, whole state out)", batch)
    line("psychro::moist_air_state, a plain loop", loop)
    line("psychrolib (C), a plain loop", theirs)
    print(f"psychro --batch per core against its single-row routine: {loop[0][0] / batch[0][0]:.2f} of the rate "
          f"(processor time: {loop[0][1] / batch[0][1]:.2f})")
    print(f"psychrolib's time over psychro --batch's: {theirs[0][0] / batch[0][0]:.2f} on one core, "
          f"{theirs[1][0] / batch[1][0]:.2f} on {jobs}; over the plain loop's: {theirs[0][0] / loop[0][0]:.2f}")
    if side:
        print("the 28 side-by-side states (as bench/psychrolib_side_by_side.sh), ns per state, median of 5:")
        for name, ours_ns, theirs_ns in side:
            print(f"  {name:14} moistair {ours_ns:7.0f}  psychrolib (C) {theirs_ns:7.0f}  ratio {ours_ns / theirs_ns:5.2f}")
    if demo:
        (w1, c1), (wn, cn) = demo
        rows = args.demo_rows
        print(f"the driver alone, batch_demo, {rows:,} rows: {w1:.3f} s on one job ({1e9 * w1 / rows:.0f} ns a row), "
              f"{wn:.3f} s on {jobs} (efficiency {w1 / (jobs * wn):.2f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
