#!/usr/bin/env python3
"""Dialogue fuzzer: runs the four programs as processes on generated input.

Each case is one program run in a fresh folder on a generated input stream:
random lines, random numbers of every sign and size, a recorded dialogue from
tests/<program>/*.in with answers mutated, a truncated stream, very long
lines, bytes that are not text.  Each run has a time bound.  A case fails when

  - the program does not end within the bound (a hang);
  - it dies on a signal, or a sanitizer reports (build with --preset sanitize);
  - it exits with a status other than 0 (quit), 1 (unreadable input),
    2 (end of input) or 3 (output file);
  - its screen shows nan or inf, or a result field of asterisks;
  - its output file ("COOL.OUT", "MOLARO.OUT") holds a partial record, text
    that is not code page 437, or a number of result blocks other than the
    runs the screen reported.

Failing inputs are written to the --keep folder so that they can be replayed
and kept as regression cases.

    tests/fuzz_dialogues.py --bin-dir build/sanitize/bin --cases 2000 --seed 7 --timeout 10
"""

import os
import random
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import fuzzing

ROOT = fuzzing.ROOT

PROGRAMS = {
    # program: (binary name, transcript folder, output file)
    "steamair": ("steamair", "steamair", None),
    "psychro": ("psychro", "psychro", None),
    "cool": ("cool", "cool", "COOL.OUT"),
    "MOLARO": ("MOLARO", "MOLARO", "MOLARO.OUT"),
}

NAN_INF = re.compile(rb"(?<![A-Za-z])(nan|inf|infinity)(?![A-Za-z])", re.IGNORECASE)
# A number field that did not fit: a run of asterisks standing where digits go
# (texts of the programs use at most three in a row, "*** Error").
ASTERISK_FIELD = re.compile(rb"(?<![*])\*{4,}(?![*])")
# UTF-8 sequences of the glyphs the programs use, which must not reach a file.
UTF8_IN_FILE = re.compile(rb"[\xc2\xc3][\x80-\xbf]|\xe2[\x80-\x9f][\x80-\xbf]")

def random_number(rng):
    kind = rng.randrange(12)
    if kind == 0:
        return str(rng.randint(-5, 12))
    if kind == 1:
        return str(rng.randint(-(2**40), 2**40))
    if kind == 2:
        return f"{rng.uniform(-1, 1):.6g}"
    if kind == 3:
        return f"{rng.uniform(-1e4, 1e4):.8g}"
    if kind == 4:
        return f"{rng.choice(['', '-'])}1{rng.choice('eEdD')}{rng.randint(-400, 400)}"
    if kind == 5:
        return rng.choice(["0", "-0", "0.0", "1e-8", "-1e-8", "1e999", "-1e999", "99999999999", "2147483648",
                           "-2147483649", "0.999999", "1.000001", "100", "101", "373.15", "-273.15", "1013.25"])
    if kind == 6:
        return f"{rng.uniform(0, 1):.12f}"
    if kind == 7:
        return f"{rng.uniform(-100, 400):.3f}"
    if kind == 8:
        return f"{rng.uniform(0, 2e5):.1f}"
    if kind == 9:
        return f"{rng.randint(0, 40)}"
    if kind == 10:
        return f"{rng.uniform(0.1, 100):.4g},{rng.uniform(0, 9):.2g}"
    return f"{rng.uniform(-1e30, 1e30):.5e}"


def random_line(rng):
    kind = rng.randrange(10)
    if kind < 4:
        return random_number(rng).encode()
    if kind == 4:
        return rng.choice([b"", b"   ", b"\t"])
    if kind == 5:
        return rng.choice([b"Y", b"y", b"N", b"M", b"R", b"B", b"m", b"r", b"b", b"X", b"x", b"C", b"c", b"Q"])
    if kind == 6:
        return "".join(rng.choice("abcXYZ,/.+-eEdD 0123456789") for _ in range(rng.randint(1, 12))).encode()
    if kind == 7:
        return bytes(rng.randrange(256) for _ in range(rng.randint(1, 40))).replace(b"\n", b"")
    if kind == 8:
        return rng.choice([b"7" * rng.randint(1000, 200000), b"a" * rng.randint(1000, 200000),
                           b" " * 70000 + b"5"])
    return rng.choice([b"0", b"1", b"2", b"3", b"4", b"5", b"6", b"7", b"8", b"9", b"-1"])


def seeds(folder):
    return [p.read_bytes() for p in sorted((ROOT / "tests" / folder).glob("*.in"))]


def generate(rng, seed_inputs):
    """One input stream and the name of the generator that made it."""
    choice = rng.randrange(5) if seed_inputs else 0
    if choice == 0:
        lines = [random_line(rng) for _ in range(rng.randint(0, 120))]
        return b"\n".join(lines) + rng.choice([b"\n", b""]), "random lines"
    base = rng.choice(seed_inputs).split(b"\n")
    if choice == 1:  # one answer mutated
        i = rng.randrange(len(base))
        base[i] = random_line(rng)
        return b"\n".join(base), "one answer mutated"
    if choice == 2:  # several answers mutated, lines dropped or repeated
        for _ in range(rng.randint(2, 6)):
            i = rng.randrange(len(base))
            action = rng.randrange(3)
            if action == 0:
                base[i] = random_line(rng)
            elif action == 1 and len(base) > 1:
                del base[i]
            else:
                base.insert(i, base[i])
        return b"\n".join(base), "several answers mutated"
    data = b"\n".join(base)
    if choice == 3:  # truncated stream
        return data[: rng.randrange(len(data) + 1)], "truncated"
    return data + b"\n" + b"\n".join(random_line(rng) for _ in range(rng.randint(1, 40))), "seed then random"


# Where a program shows results, as (start, end) markers on its screen; psychro
# shows its whole state on the form.  An input echoed in a field too narrow for
# it is shown as asterisks, as the layouts prescribe; a result never should be.
RESULT_REGIONS = {
    "steamair": (b"OUTPUT:", b"Hit [Enter] to continue."),
    "MOLARO": (b"OUTPUT:", b"The results are written on the file"),
    "cool": (b" RESULTS", b"Choose one of these ( M, R, B )."),
}


def result_regions(program, screen):
    if program == "psychro":
        # The value typed at a prompt is echoed into its field before the wait
        # notice; that echo is input, the rest of the form is the state.  A
        # temperature between -0.1 and 0 °C needs 11 columns in the 10 of its
        # field (-5.0000E-02), so the three temperature fields may rightly
        # show asterisks; their values are checked by psychro's own tests.
        state = re.split(rb"SPECIFY .*?\x1b\[20;08H", screen, flags=re.DOTALL)
        temperature = rb"(\x1b\[(07|09|11);22H|T(dry|wet|dew) *= )\x1b\[7m\*{10}"
        return [re.sub(temperature, b"", part) for part in state]
    if program not in RESULT_REGIONS:
        return [screen]
    start, end = RESULT_REGIONS[program]
    regions = []
    at = screen.find(start)
    while at >= 0:
        stop = screen.find(end, at)
        regions.append(screen[at: stop if stop >= 0 else len(screen)])
        at = screen.find(start, at + 1) if stop < 0 else screen.find(start, stop)
    return regions


def check_file(program, screen, content):
    problems = []
    if content and not content.endswith(b"\n"):
        problems.append("output file ends inside a record")
    if UTF8_IN_FILE.search(content):
        problems.append("output file holds UTF-8, not code page 437")
    if program == "MOLARO":
        reported = screen.count(b"The results are written on the file 'MOLARO.OUT'.")
        blocks = content.count(b"OUTPUT")
        if blocks < reported:
            problems.append(f"MOLARO.OUT holds {blocks} OUTPUT blocks for {reported} completed runs")
    if program == "cool":
        underscores = len(re.findall(rb"^ {3}_{69}$", content, re.MULTILINE))
        inputs = content.count(b"<Input>")
        if underscores > inputs:
            problems.append(f"COOL.OUT: {underscores} closing lines for {inputs} input summaries")
    return problems


def run_case(binary, output_file, data, timeout):
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, **fuzzing.SANITIZER_ENV)
        try:
            p = subprocess.run([binary], input=data, cwd=work, env=env, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired as e:
            return None, e.stdout or b"", e.stderr or b"", b""
        content = b""
        if output_file and (Path(work) / output_file).is_file():
            content = (Path(work) / output_file).read_bytes()
        return p.returncode, p.stdout, p.stderr, content


def judge(program, status, screen, errors, content):
    problems = []
    if status is None:
        problems.append("no end within the time bound (hang)")
        return problems
    if status < 0:
        problems.append(f"killed by signal {-status}")
    if fuzzing.sanitizer_reported(errors):
        problems.append("sanitizer report")
    if status not in (0, 1, 2, 3) and status >= 0:
        problems.append(f"exit status {status}")
    if NAN_INF.search(screen):
        problems.append("nan or inf on the screen")
    if any(ASTERISK_FIELD.search(region) for region in result_regions(program, screen)):
        problems.append("a result field of asterisks on the screen")
    if content and NAN_INF.search(content):
        problems.append("nan or inf in the output file")
    problems += check_file(program, screen, content)
    return problems


def main():
    ap = fuzzing.parser(__doc__, timeout=10.0)
    ap.add_argument("--programs", default=",".join(PROGRAMS))
    args = ap.parse_args()

    rng = random.Random(args.seed)
    programs = [p for p in args.programs.split(",") if p]
    available = [p for p in programs if (Path(args.bin_dir) / PROGRAMS[p][0]).is_file()]
    for p in set(programs) - set(available):
        print(f"fuzz_dialogues: {p} is not built in {args.bin_dir}", file=sys.stderr)
        return 2
    seed_inputs = {p: seeds(PROGRAMS[p][1]) for p in available}

    # The inputs are drawn first, in order, so that a seed always gives the same cases.
    cases = []
    for case in range(args.cases):
        program = available[case % len(available)]
        data, generator = generate(rng, seed_inputs[program])
        cases.append((f"{program}-seed{args.seed}-case{case}.in", data, f"{program} case {case} ({generator})", program))

    def run_one(item):
        _, data, _, program = item
        binary, _, output_file = PROGRAMS[program]
        status, screen, errors, content = run_case(str((Path(args.bin_dir) / binary).resolve()), output_file, data,
                                                   args.timeout)
        return judge(program, status, screen, errors, content), errors

    failures, by_kind = fuzzing.run_cases(cases, run_one, args.keep, args.jobs)
    return fuzzing.report(f"fuzz_dialogues: {args.cases} cases, seed {args.seed}, bound {args.timeout} s, "
                          f"programs {','.join(available)}", args.cases, failures, by_kind)


if __name__ == "__main__":
    sys.exit(main())
