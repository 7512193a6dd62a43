"""What the fuzzers of the programs share (tests/fuzz_dialogues.py,
tests/fuzz_batch.py): the sanitizers' settings, the command-line options, and
the cases run side by side with every failing input kept and a closing count
("N passed, N failed")."""

import argparse
import concurrent.futures
import os
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

SANITIZER_ENV = {
    "ASAN_OPTIONS": "exitcode=86:detect_leaks=1:abort_on_error=0",
    "UBSAN_OPTIONS": "halt_on_error=1:exitcode=87:print_stacktrace=1",
    "LC_ALL": "C.UTF-8",
}


def sanitizer_reported(errors):
    return b"AddressSanitizer" in errors or b"LeakSanitizer" in errors or b"runtime error:" in errors


def parser(doc, timeout):
    """The options of every fuzzer; --programs and the like are the caller's."""
    ap = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin-dir", default=str(ROOT / "build" / "sanitize" / "bin"))
    ap.add_argument("--cases", type=int, default=200, help="number of runs in all")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=float, default=timeout, help="seconds a run may take")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="runs at the same time")
    ap.add_argument("--keep", default=str(ROOT / "build" / "fuzz-findings"), help="folder for failing inputs")
    return ap


def run_cases(cases, run_one, keep, jobs):
    """Runs `run_one(case)` -> (problems, standard error) for every case, `jobs`
    at a time; a case begins with the file name for its input, the input and
    what it is.  Prints each failure with the file its input is kept in;
    returns the number of failures and the count of each kind of problem."""
    failures = 0
    by_kind = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for case, (problems, errors) in zip(cases, pool.map(run_one, cases)):
            name, data, what = case[:3]
            if not problems:
                continue
            failures += 1
            Path(keep).mkdir(parents=True, exist_ok=True)
            path = Path(keep) / name
            path.write_bytes(data)
            for problem in problems:
                by_kind[problem] = by_kind.get(problem, 0) + 1
            print(f"FAIL {what}: {'; '.join(problems)} -> {path}")
            for line in errors.decode(errors="replace").strip().splitlines()[-3:]:
                print(f"     {line}")
    return failures, by_kind


def report(title, count, failures, by_kind):
    print(title)
    for problem, n in sorted(by_kind.items()):
        print(f"  {n} x {problem}")
    print(f"{count - failures} passed, {failures} failed")
    return 1 if failures else 0
