#!/usr/bin/env python3
"""The four programs as processes, at the edges of their dialogue.

  - the command line: --help and --version answered on standard output with
    status 0, anything else refused with a usage line on standard error and
    status 5; in every case the output file is neither created nor changed.

    program_streams.py --bin build/release/bin --version 1.1.0
"""

import argparse
import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# A case of each program that runs to its end, and the file it writes.
PROGRAMS = {
    "steamair": ("steamair/worked_results", None),
    "psychro": ("psychro/worked_state", None),
    "cool": ("cool/crossflow_worked_packing1", "COOL.OUT"),
    "MOLARO": ("MOLARO/n2_o2", "MOLARO.OUT"),
}

OLD_FILE = b" the runs of an earlier session\n"

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def run(binary, folder, arguments=(), redirections="", typed=None):
    """The program with its arguments, through sh for the redirections
    (such as "<&-" or ">/dev/full"); the case's answers on standard input."""
    return subprocess.run(["sh", "-c", 'exec "$0" "$@" ' + redirections, binary, *arguments],
                          input=typed, cwd=folder, capture_output=True, timeout=30)


def typed_answers(name):
    return (ROOT / "tests" / f"{PROGRAMS[name][0]}.in").read_bytes()


def command_line(binary, name, version):
    output_file = PROGRAMS[name][1]
    usage = f"Usage: {name} [--help | --version]\n"
    cases = [
        (["--help"], 0),
        (["--version"], 0),
        (["--bogus"], 5),
        (["extra"], 5),
        (["--help", "extra"], 5),
        (["-"], 5),
    ]
    for arguments, status in cases:
        what = f"{name} {' '.join(arguments)}"
        for old in (None, OLD_FILE) if output_file else (None,):
            with tempfile.TemporaryDirectory() as folder:
                if old:
                    (Path(folder) / output_file).write_bytes(old)
                p = run(binary, folder, arguments, typed=typed_answers(name))
                out, err = p.stdout.decode(errors="replace"), p.stderr.decode(errors="replace")
                if status == 0:
                    shown = out.startswith(usage) if arguments == ["--help"] else \
                        out == f"{name} (heat and mass transfer suite) {version}\n"
                    check(p.returncode == 0 and shown and err == "",
                          f"{what}: exit {p.returncode}, answered on standard output: {out[:60]!r}")
                else:
                    check(p.returncode == 5 and out == "" and err.endswith(usage) and arguments[-1] in err,
                          f"{what}: exit {p.returncode}, refused on standard error: {err.strip()!r}")
                left = sorted(os.listdir(folder))
                if old:
                    check(left == [output_file] and (Path(folder) / output_file).read_bytes() == old,
                          f"{what}: the older {output_file} is left as it is")
                else:
                    check(left == [], f"{what}: no file is created ({left})")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", required=True, help="the folder of the four programs")
    ap.add_argument("--version", required=True, help="the suite's version, as the build sets it")
    args = ap.parse_args()
    for name in PROGRAMS:
        binary = os.path.abspath(os.path.join(args.bin, name))
        command_line(binary, name, args.version)
    print(f"program streams: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
