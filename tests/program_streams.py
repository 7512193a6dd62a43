#!/usr/bin/env python3
"""The four programs as processes, at the edges of their dialogue.

  - the command line: --help and --version answered on standard output with
    status 0, anything else refused with a usage line on standard error and
    status 5; in every case the output file is neither created nor changed;
    --help lists the exit statuses the program can return, and only those;
  - standard input, output or error closed: a closed input is end of input
    (status 2), and no file the program opens takes the place of a closed
    descriptor (the screen or a message would land in the output file);
  - standard output that cannot be written (a full device, a closed
    descriptor, --help on a full device): a message on standard error and
    status 4; a pipe closed by its reader ends the program quietly by SIGPIPE,
    as it ends any Unix tool.

    program_streams.py --bin build/release/bin --version 1.1.0
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# A case of each program that runs to its end, one whose input ends in the
# middle of the dialogue, and the file the program writes.
PROGRAMS = {
    "steamair": ("steamair/worked_results", "steamair/end_of_input", None),
    "psychro": ("psychro/worked_state", "psychro/end_of_input", None),
    "cool": ("cool/crossflow_worked_packing1", "cool/counterflow_end_of_input", "COOL.OUT"),
    "MOLARO": ("MOLARO/n2_o2", "MOLARO/end_of_input", "MOLARO.OUT"),
}

# The options with a value that a program declares, as its usage line shows them.
OPTIONS = {"psychro": " [--figures DIR]", "cool": " [--figures DIR]"}
# The programs with batch runs, whose usage has a second line for them.
BATCH_PROGRAMS = {"steamair", "psychro", "MOLARO", "cool"}

OLD_FILE = b" the runs of an earlier session\n"

# The exit statuses each program can return: 1 where a question stops on an
# answer that is no number from a file (psychro asks again for every value),
# 3 where there is an output file; with batch runs 1 again (a batch file that
# cannot be read) and 6.
STATUSES = {
    "steamair": [0, 1, 1, 2, 4, 5, 6],
    "psychro": [0, 1, 2, 4, 5, 6],
    "cool": [0, 1, 1, 2, 3, 4, 5, 6],
    "MOLARO": [0, 1, 1, 2, 3, 4, 5, 6],
}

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


def case_file(case, suffix):
    return (ROOT / "tests" / f"{case}.{suffix}").read_bytes()


def typed_answers(name):
    return case_file(PROGRAMS[name][0], "in")


def file_in(folder, output_file):
    path = Path(folder) / output_file
    return path.read_bytes() if path.exists() else None


def command_line(binary, name, version):
    output_file = PROGRAMS[name][2]
    usage = f"Usage: {name}{OPTIONS.get(name, '')} [--help | --version]\n"
    if name in BATCH_PROGRAMS:
        usage += f"       {name} --batch FILE [--format csv|jsonl] [--jobs N]\n"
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


def help_statuses(binary, name):
    with tempfile.TemporaryDirectory() as folder:
        out = run(binary, folder, ["--help"]).stdout.decode(errors="replace")
    listed = out.partition("\nExit status:\n")[2].splitlines()
    numbers = [int(line.split()[0]) for line in listed if line.startswith("  ") and line.split()[0].isdigit()]
    check(numbers == STATUSES[name], f"{name} --help lists the exit statuses {numbers}")


def closed_descriptors(binary, name):
    _, end_case, output_file = PROGRAMS[name]
    end_message = b"*** End of input"
    with tempfile.TemporaryDirectory() as folder:
        p = run(binary, folder, redirections="<&-")
        check(p.returncode == 2 and p.stderr.startswith(end_message) and p.stdout != b"",
              f"{name} <&-: exit {p.returncode}, {p.stderr.strip()[:70]!r}")

    # The screen would land in the output file if the file took descriptor 1.
    for redirections in (">&-", "<&- >&- 2>&-"):
        with tempfile.TemporaryDirectory() as folder:
            p = run(binary, folder, redirections=redirections, typed=typed_answers(name))
            what = f"{name} {redirections}: exit {p.returncode}"
            check(p.returncode == 4, what)
            if output_file:
                check(file_in(folder, output_file) == b"", f"{what}, {output_file} holds nothing of the screen")

    # The message of the end of input would land in the file if it took descriptor 2.
    with tempfile.TemporaryDirectory() as folder:
        p = run(binary, folder, redirections="2>&-", typed=case_file(end_case, "in"))
        what = f"{name} 2>&- ({end_case}): exit {p.returncode}"
        check(p.returncode == 2 and p.stdout == case_file(end_case, "screen"), what + ", the screen as expected")
        if output_file:
            check(file_in(folder, output_file) == case_file(end_case, "file"), f"{what}, {output_file} as expected")


def standard_output_failures(binary, name):
    message = b"*** Standard output cannot be written"
    for arguments, redirections in (([], ">/dev/full"), ([], ">&-"), (["--help"], ">/dev/full"),
                                    (["--version"], ">&-")):
        with tempfile.TemporaryDirectory() as folder:
            p = run(binary, folder, arguments, redirections, typed=typed_answers(name))
            check(p.returncode == 4 and p.stderr.startswith(message) and p.stderr.count(b"\n") == 1,
                  f"{name} {' '.join(arguments + [redirections])}: exit {p.returncode}, {p.stderr.strip()!r}")

    # A reader that stops reading: the first screen is read, then the pipe is
    # closed and the answers are typed.  The next write meets the closed pipe.
    with tempfile.TemporaryDirectory() as folder:
        p = subprocess.Popen([binary], cwd=folder, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        first = p.stdout.read(1)
        p.stdout.close()
        try:
            p.stdin.write(typed_answers(name))
            p.stdin.close()
        except BrokenPipeError:
            pass
        p.wait(timeout=30)
        err = p.stderr.read()
        p.stderr.close()
        check(first != b"" and p.returncode == -signal.SIGPIPE and err == b"",
              f"{name} | a reader that stops: ended by signal {-p.returncode}, standard error {err!r}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", required=True, help="the folder of the four programs")
    ap.add_argument("--version", required=True, help="the suite's version, as the build sets it")
    args = ap.parse_args()
    for name in PROGRAMS:
        binary = os.path.abspath(os.path.join(args.bin, name))
        command_line(binary, name, args.version)
        help_statuses(binary, name)
        closed_descriptors(binary, name)
        standard_output_failures(binary, name)
    print(f"program streams: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
