#!/usr/bin/env python3
"""Batch fuzzer: runs every program that has batch runs on generated CSV files.

The columns of each program come from its --help (the list under "Input
columns"); a program whose --help lists none has no batch runs and is left
out.  Each case is one run of `PROGRAM --batch FILE` with a random --format
and --jobs in a fresh folder, on a generated file: a valid header with random
cells (numbers of every sign and size, words, blanks, quoted cells), broken
quoting, huge lines and a huge header, bytes that are not UTF-8, NUL bytes,
CRLF and missing line ends, comments, byte-order marks, headers that name no
column, empty files, and the dialogue fuzzer's own inputs (random lines,
recorded dialogues mutated) given as files.  Each run has a time bound.  A case fails when

  - the program does not end within the bound (a hang);
  - it dies on a signal, or a sanitizer reports (build with --preset sanitize);
  - it exits with a status other than 0 (every row ok), 1 (the file or its
    header refused, with no row written) or 6 (some rows not ok);
  - its output is not whole lines: a CSV line that does not read back as a
    row of the output's header, or a JSON line that is not an object with the
    same keys in the same order;
  - it writes a row of its own for other than every row of the input, or a
    status that does not fit the exit status, or nan or inf;
  - it writes a file in its folder.

Failing inputs are written to the --keep folder so that they can be replayed.

    tests/fuzz_batch.py --bin-dir build/sanitize/bin --cases 400 --seed 1 --timeout 30
"""

import csv
import io
import json
import os
import random
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import fuzz_dialogues
import fuzzing

PROGRAMS = ["steamair", "psychro", "cool", "MOLARO"]
NAN_INF = re.compile(r"^[-+]?(nan|inf|infinity)$", re.IGNORECASE)
LONGEST_LINE = 64 * 1024


def batch_columns(binary):
    """[(name, required, words)] from the program's --help; empty without batch runs."""
    out = subprocess.run([binary, "--help"], capture_output=True, timeout=30).stdout.decode("utf-8", "replace")
    if "--batch FILE" not in out:
        return []
    listed = out.partition("Input columns")[2].partition("\n")[2].partition("Result columns:")[0]
    columns = []
    for item in " ".join(listed.split()).split(", "):
        match = re.fullmatch(r"(\w+)(\*?)(?: \(([^)]*)\))?", item.strip())
        if match:
            words = match.group(3).split("|") if match.group(3) else []
            columns.append((match.group(1), match.group(2) == "*", words))
    return columns


def random_number(rng):
    kind = rng.randrange(12)
    if kind == 0:
        return str(rng.randint(-5, 400))
    if kind == 1:
        return f"{rng.uniform(-50, 150):.4f}"
    if kind == 2:
        return f"{rng.uniform(0, 1):.6g}"
    if kind == 3:
        return f"{rng.uniform(5e4, 2e5):.1f}"
    if kind == 4:
        return f"{rng.choice(['', '-', '+'])}1{rng.choice('eE')}{rng.randint(-400, 400)}"
    if kind == 5:
        return rng.choice(["0", "-0", "0.0", "1e-8", "-1e-8", "1e308", "-1e308", "nan", "inf", "-inf", "Infinity",
                           "100", "100.0001", "373.15", "-273.15", "101325", "0x10", "1,5", ".5", "5.", "+.5e1"])
    if kind == 6:
        return f" {rng.uniform(-1e3, 1e3):.3f} "
    if kind == 7:
        return "".join(rng.choice("0123456789.eE+- ") for _ in range(rng.randint(1, 10)))
    if kind == 8:
        return ""
    if kind == 9:
        return f"{rng.uniform(0, 110):.2f}"
    if kind == 10:
        return f"{rng.uniform(1e-12, 1e-3):.3e}"
    return f"{rng.uniform(-1e30, 1e30):.5e}"


def quoted(cell):
    return '"' + cell.replace('"', '""') + '"'


def random_cell(rng, column):
    name, _, words = column
    roll = rng.random()
    if words and roll < 0.6:
        return rng.choice(words + ["", "x", words[0].upper()])
    cell = random_number(rng) if roll < 0.9 else rng.choice(["abc", "\u00b0C", "a b", "#", "\"", "'1'"])
    if rng.random() < 0.08:
        cell = quoted(cell)
    elif ("," in cell or '"' in cell) and rng.random() < 0.7:
        cell = quoted(cell)
    return cell


def header_of(rng, columns):
    required = [c for c in columns if c[1]]
    others = [c for c in columns if not c[1]]
    chosen = required + rng.sample(others, rng.randint(0, len(others)))
    rng.shuffle(chosen)
    return chosen


def broken_line(rng, width):
    kind = rng.randrange(8)
    if kind == 0:
        return b'1,"2' + b",3" * rng.randint(0, width)
    if kind == 1:
        return b'1,2"x' + b",3" * rng.randint(0, width)
    if kind == 2:
        return b'"a"b,' + b"1," * width
    if kind == 3:
        return bytes(rng.randrange(256) for _ in range(rng.randint(1, 60))).replace(b"\n", b"")
    if kind == 4:
        return b"1," * rng.randint(0, 2 * width + 3)
    if kind == 5:
        return rng.choice([b"7", b"a", b",", b'"'])  * rng.randint(LONGEST_LINE - 2, LONGEST_LINE + 3)
    if kind == 6:
        return b"9" * rng.randint(70_000, 400_000)
    return b"1\x002," + b"\xff\xfe," * width


def generate(rng, columns, dialogue_inputs):
    """One input file and the name of the generator that made it."""
    choice = rng.randrange(11)
    if choice == 10:  # what the dialogue fuzzer types, given as a file: mostly a refused header
        data, generator = fuzz_dialogues.generate(rng, dialogue_inputs)
        return data, f"dialogue input ({generator})"
    if choice == 0:
        return rng.choice([b"", b"\n", b"# a comment only\n\n  \n", b"\xef\xbb\xbf", b"\r\n"]), "empty"
    if choice == 1:  # a header that is refused
        names = [c[0] for c in columns]
        header = rng.choice([
            ",".join(names + [names[0]]),                          # a name twice
            ",".join(n.lower() for n in names),                    # the wrong case
            ",".join(names[1:]),                                   # a required one missing, perhaps
            "status,message", "x,y,z", "", '"' + names[0], "\xff".join(names),
            "a" * rng.randint(LONGEST_LINE - 10, LONGEST_LINE + 10)])
        return (header.encode("utf-8", "surrogateescape") + b"\n1,2\n"), "refused header"
    chosen = header_of(rng, columns)
    names = [c[0] for c in chosen]
    cells = lambda: ",".join(random_cell(rng, c) for c in chosen)
    header = ",".join(rng.choice([n, f" {n} ", quoted(n)]) if rng.random() < 0.2 else n for n in names)
    lines = []
    rows = rng.choice([rng.randint(0, 12), rng.randint(0, 300), rng.randint(1000, 3000)])
    for _ in range(rows):
        roll = rng.random()
        if roll < 0.75:
            lines.append(cells().encode())
        elif roll < 0.85:
            lines.append(broken_line(rng, len(chosen)))
        elif roll < 0.92:
            lines.append(rng.choice([b"", b"   ", b"\t", b"# a comment, 1, 2", b"#"]))
        else:
            lines.append((cells() + "," + random_number(rng)).encode())
    ending = rng.choice([b"\n", b"\r\n"])
    data = (b"\xef\xbb\xbf" if rng.random() < 0.1 else b"") + header.encode() + ending + ending.join(lines)
    if lines and rng.random() < 0.8:
        data += ending
    if rng.random() < 0.05:
        data = data[: rng.randrange(len(data) + 1)]
        return data, "truncated"
    return data, "rows"


def data_rows(data):
    """The rows after the header, as the reader counts them: every line but the
    blank ones and the comments (a line beyond the bound is a row)."""
    lines = data.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    rows = []
    for number, line in enumerate(lines, 1):
        if line.endswith(b"\r"):
            line = line[:-1]
        if number == 1 and line.startswith(b"\xef\xbb\xbf"):
            line = line[3:]
        if line.startswith(b"#"):
            continue
        if len(line) <= LONGEST_LINE and line.strip(b" \t") == b"":
            continue
        rows.append(number)
    return rows[1:] if rows else None


def judge(status, out, err, left, data, fmt, result_names):
    problems = []
    if status is None:
        return ["no end within the time bound (hang)"]
    if status < 0:
        problems.append(f"killed by signal {-status}")
    if fuzzing.sanitizer_reported(err):
        problems.append("sanitizer report")
    if status not in (0, 1, 6):
        problems.append(f"exit status {status}")
    if left:
        problems.append(f"files left in the folder: {left}")
    if status == 1:
        if out:
            problems.append("a refused file wrote rows")
        return problems
    if out and not out.endswith(b"\n"):
        problems.append("the output ends inside a line")
    try:
        text = out.decode("utf-8")
    except UnicodeDecodeError:
        return problems + ["the output is not UTF-8"]
    lines = text.split("\n")[:-1] if text else []
    objects = []
    if fmt == "csv":
        if not lines:
            return problems + ["no header in the output"]
        rows = [next(csv.reader(io.StringIO(line, newline=""), strict=True), []) for line in lines]
        header = rows[0]
        if any(len(row) != len(header) for row in rows[1:]):
            problems.append("a CSV line that is not a row of the output's header")
        objects = [dict(zip(header, row)) for row in rows[1:]]
    else:
        keys = None
        for line in lines:
            try:
                value = json.loads(line)
            except ValueError:
                problems.append("a line that is not JSON")
                break
            if not isinstance(value, dict) or (keys is not None and list(value) != keys):
                problems.append("a JSON line that is not an object with the keys of the first")
                break
            keys = list(value)
            objects.append({k: "" if v is None else str(v) for k, v in value.items()})
    expected = data_rows(data)
    if expected is not None and len(objects) != len(expected):
        problems.append(f"{len(objects)} rows written for {len(expected)} rows read")
    statuses = [o.get("status", "") for o in objects]
    if any(not re.fullmatch(r"[a-z]+(_[a-z0-9]+)*", s) for s in statuses):
        problems.append("a status that is no outcome name")
    if status == 0 and any(s != "ok" for s in statuses):
        problems.append("exit 0 with a row that is not ok")
    if status == 6 and all(s == "ok" for s in statuses):
        problems.append("exit 6 with every row ok")
    for o in objects:
        if any(NAN_INF.match(o.get(name, "")) for name in result_names if o.get("status") == "ok"):
            problems.append("nan or inf among the results")
            break
    return problems


def run_case(binary, data, fmt, jobs, timeout):
    with tempfile.TemporaryDirectory() as work:
        rows = Path(work) / "rows.csv"
        rows.write_bytes(data)
        env = dict(os.environ, **fuzzing.SANITIZER_ENV)
        command = [binary, "--batch", "rows.csv", "--format", fmt, "--jobs", str(jobs)]
        try:
            p = subprocess.run(command, cwd=work, env=env, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return None, b"", b"", []
        left = sorted(name for name in os.listdir(work) if name != "rows.csv")
        return p.returncode, p.stdout, p.stderr, left


def main():
    ap = fuzzing.parser(__doc__, timeout=30.0)
    ap.add_argument("--programs", default=",".join(PROGRAMS))
    args = ap.parse_args()

    programs = [p for p in args.programs.split(",") if p]
    missing = [p for p in programs if not (Path(args.bin_dir) / p).is_file()]
    if missing:
        print(f"fuzz_batch: {', '.join(missing)} not built in {args.bin_dir}", file=sys.stderr)
        return 2
    binaries = {p: str((Path(args.bin_dir) / p).resolve()) for p in programs}
    columns = {p: batch_columns(binaries[p]) for p in programs}
    with_batch = [p for p in programs if columns[p]]
    if not with_batch:
        print("fuzz_batch: none of the programs has batch runs", file=sys.stderr)
        return 2
    results = {}
    for p in with_batch:
        out = subprocess.run([binaries[p], "--help"], capture_output=True).stdout.decode("utf-8", "replace")
        results[p] = " ".join(out.partition("Result columns:")[2].partition("Exit status:")[0].split()).split(", ")

    dialogue_inputs = {p: fuzz_dialogues.seeds(fuzz_dialogues.PROGRAMS[p][1]) for p in with_batch}

    # The inputs are drawn first, in order, so that a seed always gives the same cases.
    rng = random.Random(args.seed)
    cases = []
    for case in range(args.cases):
        program = with_batch[case % len(with_batch)]
        data, generator = generate(rng, columns[program], dialogue_inputs[program])
        fmt, jobs = rng.choice(["csv", "jsonl"]), rng.choice([1, 1, 2, 3, 4])
        cases.append((f"{program}-batch-seed{args.seed}-case{case}.csv", data,
                      f"{program} case {case} ({generator}, --format {fmt} --jobs {jobs})", program, fmt, jobs))

    def run_one(item):
        _, data, _, program, fmt, jobs = item
        status, out, err, left = run_case(binaries[program], data, fmt, jobs, args.timeout)
        return judge(status, out, err, left, data, fmt, results[program]), err

    failures, by_kind = fuzzing.run_cases(cases, run_one, args.keep, args.jobs)
    left_out = sorted(set(programs) - set(with_batch))
    return fuzzing.report(f"fuzz_batch: {args.cases} cases, seed {args.seed}, bound {args.timeout} s, programs "
                          f"{','.join(with_batch)}" + (f" ({','.join(left_out)} without batch runs)" if left_out else ""),
                          args.cases, failures, by_kind)


if __name__ == "__main__":
    sys.exit(main())
