#!/usr/bin/env python3
"""Faults of the output files "COOL.OUT" and "MOLARO.OUT".

For each of the two programs that write a file:
  - the name is taken by a folder: the file cannot be created;
  - the current folder is not writable: the file cannot be created;
  - the file is the full device (/dev/full): it cannot be written;
each must end with a clear message naming the file on standard error and exit
status 3, never a silent loss.  A program killed (SIGKILL) after a completed
run leaves that run whole in its file.  And a second program started in the
folder of one that is running is refused (status 3, a message naming the file)
without touching the file, so that the first program's runs stay whole.

    output_file_faults.py --cool build/release/bin/cool --molaro build/release/bin/MOLARO
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# A completed run of each program, from the transcript cases, and the prompt
# that shows the run has ended.
CASES = {
    "COOL.OUT": ("cool/crossflow_worked_packing1", "Choose one of these ( M, R, B )."),
    "MOLARO.OUT": ("MOLARO/n2_o2", "The results are written on the file 'MOLARO.OUT'."),
}

# Two programs in one folder: the first runs a case of several runs and is
# held after its first; the second starts meanwhile with a case of its own.
TWO_PROGRAMS = {
    "COOL.OUT": ("cool/crossflow_retry", "cool/crossflow_worked_packing1"),
    "MOLARO.OUT": ("MOLARO/checks", "MOLARO/n2_o2"),
}

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def run(binary, folder, data, as_nobody=False):
    command = [binary]
    if as_nobody:
        command = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", binary]
    return subprocess.run(command, input=data, cwd=folder, capture_output=True, timeout=30)


def expect_file_error(binary, name, folder, how, as_nobody=False):
    case, _ = CASES[name]
    p = run(binary, folder, (ROOT / "tests" / f"{case}.in").read_bytes(), as_nobody)
    message = p.stderr.decode(errors="replace")
    check(p.returncode == 3 and name in message and "error" in message.lower(),
          f"{name} {how}: exit {p.returncode}, message {message.strip()!r}")


def file_faults(binary, name):
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(Path(folder) / name)
        expect_file_error(binary, name, folder, "name taken by a folder")

    with tempfile.TemporaryDirectory() as folder:
        os.symlink("/dev/full", Path(folder) / name)
        expect_file_error(binary, name, folder, "on a full device")

    with tempfile.TemporaryDirectory() as top:
        folder = Path(top) / "locked"
        folder.mkdir()
        folder.chmod(0o555)
        Path(top).chmod(0o755)
        if os.geteuid() == 0:
            if shutil.which("setpriv") is None:
                check(False, f"{name} in a read-only folder: setpriv is needed to test as root")
            else:
                shutil.copy(binary, Path(top) / "program")
                (Path(top) / "program").chmod(0o755)
                expect_file_error(str(Path(top) / "program"), name, folder, "in a folder without write permission",
                                  as_nobody=True)
        else:
            expect_file_error(binary, name, folder, "in a folder without write permission")
        folder.chmod(0o755)


def start(binary, folder):
    p = subprocess.Popen([binary], cwd=folder, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    os.set_blocking(p.stdout.fileno(), False)
    return p


def type_until(p, lines, marker):
    """Types the lines one by one until the screen shows `marker`; input stays
    open.  Returns whether it was shown and the lines not yet typed."""
    screen = b""
    for i, line in enumerate(lines):
        if marker.encode() in screen:
            return True, lines[i:]
        p.stdin.write(line + b"\n")
        p.stdin.flush()
        deadline = time.time() + 5
        while time.time() < deadline:
            time.sleep(0.02)
            chunk = p.stdout.read()
            if chunk:
                screen += chunk
                deadline = min(deadline, time.time() + 0.1)
    return marker.encode() in screen, []


def case_files(case):
    """The typed lines of a transcript case, its expected file and exit status."""
    lines = (ROOT / "tests" / f"{case}.in").read_bytes().split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    status = int((ROOT / "tests" / f"{case}.err").read_text().rsplit("exit status ", 1)[1])
    return lines, (ROOT / "tests" / f"{case}.file").read_bytes(), status


def killed_after_a_run(binary, name):
    case, marker = CASES[name]
    lines, expected, _ = case_files(case)
    with tempfile.TemporaryDirectory() as folder:
        p = start(binary, folder)
        ended, _ = type_until(p, lines, marker)
        p.send_signal(signal.SIGKILL)
        p.wait(timeout=10)
        content = (Path(folder) / name).read_bytes() if (Path(folder) / name).exists() else b""
        check(ended and content == expected, f"{name} after SIGKILL following a completed run holds that run whole")


def two_programs_in_one_folder(binary, name):
    first_case, second_case = TWO_PROGRAMS[name]
    _, marker = CASES[name]
    lines, expected, expected_status = case_files(first_case)
    second_lines, _, _ = case_files(second_case)
    with tempfile.TemporaryDirectory() as folder:
        first = start(binary, folder)
        ended, rest = type_until(first, lines, marker)
        before = (Path(folder) / name).read_bytes()
        check(ended and 0 < len(before) < len(expected), f"{name}: the first program completes its first run")

        second = run(binary, folder, b"".join(line + b"\n" for line in second_lines))
        message = second.stderr.decode(errors="replace")
        check(second.returncode == 3 and f'"{name}"' in message and "in use" in message,
              f"{name}: a second program in the folder is refused: exit {second.returncode}, "
              f"message {message.strip()!r}")
        check(second.stdout == b"", f"{name}: the refused program shows no dialogue")
        check((Path(folder) / name).read_bytes() == before, f"{name}: the refused program leaves the file as it is")

        os.set_blocking(first.stdout.fileno(), True)
        stdout, stderr = first.communicate(b"".join(line + b"\n" for line in rest), timeout=30)
        content = (Path(folder) / name).read_bytes()
        check(first.returncode == expected_status and content == expected and b"\0" not in content,
              f"{name}: the first program ends as it would alone (exit {first.returncode}), its runs whole, "
              f"no NUL byte")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--cool", required=True)
    ap.add_argument("--molaro", required=True)
    args = ap.parse_args()
    for binary, name in ((args.cool, "COOL.OUT"), (args.molaro, "MOLARO.OUT")):
        file_faults(os.path.abspath(binary), name)
        killed_after_a_run(os.path.abspath(binary), name)
        two_programs_in_one_folder(os.path.abspath(binary), name)
    print(f"output file faults: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
