"""Helpers of the package's tests: the C++ layer called directly (the program
reference.cpp, built beside the module), the psychro program driven by its
keys, with the numbers its form shows read back from the screen, and the
MOLARO program for its batch runs."""
import os
import re
import subprocess
from pathlib import Path

import pytest

SOURCE = Path(__file__).resolve().parents[2]


def _program(variable):
    path = os.environ.get(variable)
    if not path or not Path(path).exists():
        pytest.skip(f"{variable} does not name a built program (ctest sets it)")
    return path


@pytest.fixture(scope="session")
def reference():
    """reference(lines) -> [(outcome name, flag, [values])]: the C++ layer's answers, exact."""
    program = _program("HEATMASS_TEST_REFERENCE")

    def answer(lines):
        done = subprocess.run([program], input="".join(line + "\n" for line in lines), capture_output=True,
                              text=True, timeout=60, check=True)
        rows = []
        for line in done.stdout.splitlines():
            name, flag, *values = line.split()
            rows.append((name, flag == "1", [float.fromhex(v) for v in values]))
        assert len(rows) == len(lines)
        return rows

    return answer


# The value places of the form (row;column) and the quantity each shows.
FORM_PLACES = {"05;22": "P", "07;22": "Tdry", "09;22": "Twet", "11;22": "Tdew", "13;22": "RH", "15;22": "m1",
               "17;22": "w", "11;56": "h", "13;56": "rho", "15;56": "v", "17;56": "x1"}
_VALUE = re.compile(r"\x1b\[(\d\d;\d\d)H\x1b\[7m(.{10})\x1b\[m")
_MESSAGE = re.compile(r"\x1b\[21;08H([^\x1b]*)")


def form_values(screen):
    """{quantity: (value, half a unit of its last printed digit)} of the last values the form wrote."""
    shown = {}
    for place, text in _VALUE.findall(screen):
        if place in FORM_PLACES:
            shown[FORM_PLACES[place]] = text.strip()
    values = {}
    for quantity, text in shown.items():
        mantissa, _, exponent = text.upper().partition("E")
        decimals = len(mantissa.partition(".")[2])
        values[quantity] = (float(text), 0.5 * 10.0 ** (int(exponent or 0) - decimals))
    return values


def form_message(screen):
    """The last message of row 21 (a refusal), or None."""
    found = _MESSAGE.findall(screen)
    return found[-1].strip() if found else None


@pytest.fixture(scope="session")
def psychro():
    """psychro(keys) -> the screen of the psychro program after the keys (one answer a line) and "X"."""
    program = _program("HEATMASS_TEST_PSYCHRO")

    def screen(keys):
        done = subprocess.run([program], input="".join(f"{k}\n" for k in [*keys, "X"]).encode(), capture_output=True,
                              timeout=60, check=True)
        return done.stdout.decode("utf-8")

    return screen


@pytest.fixture(scope="session")
def molaro():
    """molaro(arguments, input) -> (exit status, standard output) of the MOLARO program."""
    program = _program("HEATMASS_TEST_MOLARO")

    def run(arguments, text):
        done = subprocess.run([program, *arguments], input=text.encode(), capture_output=True, timeout=60)
        return done.returncode, done.stdout.decode("utf-8")

    return run
