#!/usr/bin/env python3
"""Writes the example sessions docs/examples/<program>.md from transcript cases.

Each page is made only from the files of its transcript cases under tests/:
<case>.in (the lines typed), <case>.screen (what the program showed) and, for
cool and MOLARO, <case>.file (its output file, code page 437).  The transcript
tests keep those files equal to what the programs print, so a page made here
cannot drift from the programs.

    docs/make_examples.py            write the pages into docs/examples/
    docs/make_examples.py --check    compare the pages with freshly made ones
    docs/make_examples.py --out DIR  write them into DIR instead

How a dialogue is shown.  The transcripts are taken with standard input a file,
so the typed answers are not on the screen.  The pages put them back where a
terminal echoes them: after a prompt (a question that leaves the cursor on its
line) on the same line, after a message that is read on the next line on a
line of its own.  Where reads happen is known from the programs' own texts (the
READS tables below); every typed line must be read by exactly one of them, so a
table that no longer fits the transcript stops this script with an error.
Lines longer than 80 characters are wrapped at 80 columns as the console does;
runs of more than two empty lines (the programs scroll old text away with them)
are shown as two.

psychro draws a form with ANSI escape sequences.  A small terminal of 80 x 25
(class Terminal) plays the screen bytes; the page shows the screen each time the
program waits for a key, as a terminal shows it, without the attributes
(reverse video and fonts are left out, the characters stay in their columns).
"""

import argparse
import csv
import difflib
import io
import pathlib
import re
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
TESTS = ROOT / "tests"
COLUMNS, ROWS = 80, 25

# --------------------------------------------------------------------------
# Where the line-based programs read.  (pattern of a whole screen line, where
# the answer shows, what is read): "prompt" answers go on the prompt's line,
# "record" answers on the next line; a "number" read skips empty lines, a
# "line" read takes one line, empty or not.

STEAMAIR_READS = [
    (r".*\? ", "prompt", "number"),
    (r"Enter '0' to run, '-1' to quit, or the item number to be changed\. ", "record", "number"),
    (r"Hit \[Enter\] to continue\. ", "prompt", "line"),
    (r"Hit \[Enter\] to continue\.", "record", "line"),
]

MOLARO_READS = [
    (r".*\? ", "prompt", "number"),
    (r".*\(Enter 0 to see the menu again\.\) ", "prompt", "number"),
    (r"Enter '0' to run, '-1' to quit, or the item number to be changed\. ", "record", "number"),
    (r".*Enter a cp value or -1 to change the given parameter\.", "record", "number"),
    (r".*Hit \[Enter\] to continue\. ?", "prompt", "line"),
]

COOL_READS = [
    (r".*= ", "prompt", "number"),
    (r".*\(1/2/3\)\. ", "prompt", "number"),
    (r".*\(# 1,2,\.\.\.\) ?: ", "prompt", "number"),
    (r".*\(Enter 1-(12|8)\) : ", "prompt", "number"),
    (r".*\(# 0,1,2,\.\.\.\) ", "prompt", "number"),
    (r".*\(Y/N\) ", "prompt", "line"),
    (r".*\( M, R, B \)\.  ?", "prompt", "line"),
    (r'.*<< Press " ENTER " to continue >> ', "prompt", "line"),
    (r".*< Press `Enter` to continue\. >", "prompt", "line"),
    (r'.*< Press " Enter " to continue\. >', "prompt", "line"),
    (r"Hit \[Enter\] to continue\.", "record", "line"),
]

# --------------------------------------------------------------------------
# The pages: the cases they show, what each typed line means, and what each
# result is.  A case's list of answers must have one entry per typed line.

PAGES = {
    "steamair": {
        "title": "steamair: properties of a steam-air mixture",
        "intro": (
            "Three states of a mixture of air and water vapour: 1 % vapour by mass at 300 K "
            "and 101325 Pa, then 50 % vapour at 400 K, then 90 % vapour at 1200 K and "
            "200000 Pa. Between the runs only the item that changes is typed again."
        ),
        "reads": STEAMAIR_READS,
        "cases": [
            ("worked_results", [
                "mass fraction of water vapour m (0 < m < 1)",
                "temperature T in K",
                "pressure P in Pa",
                "0: run with these inputs",
                "Enter: the pause after the results",
                "1: change item 1, the mass fraction",
                "the new mass fraction, 0.5",
                "2: change item 2, the temperature",
                "the new temperature, 400 K",
                "0: run",
                "Enter: the pause",
                "1: change the mass fraction",
                "0.9",
                "2: change the temperature",
                "1200 K",
                "3: change item 3, the pressure",
                "200000 Pa",
                "0: run",
                "Enter: the pause",
                "-1: quit",
            ]),
        ],
        "results": [
            ("Temperature, Pressure", "the inputs T and P, repeated", "K, Pa"),
            ("m(air), m(steam)", "mass fractions of dry air and of water vapour (1 − m and m)", "–"),
            ("x(air), x(steam)", "mole fractions of dry air and of water vapour", "–"),
            ("rho", "density of the mixture, ideal gas", "kg/m³"),
            ("c", "molar concentration", "kmol/m³"),
            ("cp", "specific heat at constant pressure, mass-weighted", "J/(kg K)"),
            ("k", "thermal conductivity, Wilke's rule", "W/(m K)"),
            ("mu", "dynamic viscosity, Wilke's rule", "kg/(m s)"),
            ("nu", "kinematic viscosity mu/rho", "m²/s"),
            ("Pr", "Prandtl number cp·mu/k", "–"),
            ("D12", "diffusion coefficient of water vapour in air", "m²/s"),
            ("Sc", "Schmidt number nu/D12", "–"),
        ],
        "output_file": None,
    },
    "MOLARO": {
        "title": "MOLARO: transport properties of a gas mixture",
        "intro": (
            "Air as a mixture of nitrogen (species 25, mass fraction 0.767) and oxygen "
            "(species 32, mass fraction 0.233) at 300 K and 101325 Pa. Both specific "
            "heats are table points, so no specific heat is asked for. The second case "
            "shows the messages of runs that cannot be computed as asked: a temperature "
            "outside the table of collision integrals, specific heats the tables lack, "
            "and a pressure too small for the results."
        ),
        "reads": MOLARO_READS,
        "cases": [
            ("n2_o2", [
                "number of species n, 1 to 35",
                "species of position 1: 25, N2",
                "species of position 2: 32, O2",
                "mass fraction of position 1",
                "mass fraction of position 2 (the sum must be 1)",
                "temperature T in K",
                "pressure P in Pa",
                "0: run",
                "Enter: the pause after the results",
                "-1: quit",
            ]),
            ("out_of_range", [
                "number of species: 1",
                "species 2, Al",
                "its mass fraction, 1",
                "temperature 300 K: T* = 300/2750 for Al lies below the collision table",
                "pressure in Pa",
                "0: run, ended by the species message",
                "Enter: its pause",
                "4: change the temperature",
                "825 K, T* = 0.3 for Al",
                "0: run, now with results",
                "Enter: the pause after the results",
                "2: change a species",
                "position 1",
                "species 18, H2O",
                "4: change the temperature",
                "3300 K, above the cp table of water (to 2000 K)",
                "0: run; the cp of water is asked for",
                "cp 2000 J/(kg K); then the pair of water with itself (T* = 3300/32) is out of the table",
                "Enter: the pause of the pair message",
                "4: change the temperature",
                "250 K, below the cp table of water (from 273.15 K)",
                "0: run; the cp is asked for",
                "-0.5: a negative cp gives the run up, without a message",
                "0: run again",
                "-1: given up again",
                "0: run again",
                "cp 0: zero is a specific heat, and the run completes",
                "Enter: the pause after the results",
                "4: change the temperature",
                "300 K",
                "5: change the pressure",
                "1e-320 Pa",
                "0: run, ended by the message that the results cannot be represented",
                "Enter: its pause",
                "-1: quit",
            ]),
        ],
        "results": [
            ("m(i), x(i), P(i)", "mass fraction, mole fraction and partial pressure of species i", "–, –, Pa"),
            ("rho", "density of the mixture, ideal gas", "kg/m³"),
            ("c", "molar concentration", "kmol/m³"),
            ("cp", "specific heat at constant pressure, mass-weighted", "J/(kg K)"),
            ("k", "thermal conductivity (modified Eucken correction, Wilke's rule)", "W/(m K)"),
            ("µ", "dynamic viscosity (Chapman-Enskog, Wilke's rule)", "kg/(m s)"),
            ("nu", "kinematic viscosity µ/rho", "m²/s"),
            ("Pr", "Prandtl number cp·µ/k", "–"),
            ("D(i,j)", "binary diffusion coefficient of species i and j (Chapman-Enskog)", "m²/s"),
            ("Sc(i,j)", "Schmidt number µ/(rho·D(i,j))", "–"),
            ("D(i,m)", "diffusion coefficient of species i in the mixture", "m²/s"),
        ],
        "output_file": "MOLARO.OUT",
        "file_note": (
            "In the file the label of the viscosity is the byte 0xB5, which code page 437 "
            "shows as ╡ (the screen shows µ, byte 0xE6)."
        ),
    },
    "cool": {
        "title": "cool: cooling-tower design and rating",
        "intro": (
            "First a counterflow tower with mechanical draft: packing 5, 10 m² of packing, "
            "20 kg/s of air and of water, water cooled from 40 °C to 30 °C, 1013 mbar, inlet "
            "air of 25 °C dry bulb and 20 °C wet bulb. After the results the air flow is "
            "changed to 30 kg/s from the change menu and the tower designed again. Then a "
            "cross-flow tower is rated: splash packing 1, a block of 3 m × 2 m × 2 m, 10 kg/s "
            "of air, 8 kg/s of water at 40 °C, 1013.25 mbar, air of 25 °C with a vapour mass "
            "fraction of 0.01. Each case starts a fresh program, so each has its own COOL.OUT."
        ),
        "reads": COOL_READS,
        "cases": [
            ("counterflow_mechanical_modify", [
                "main menu: 1, counterflow cooling tower",
                "Enter: the pause of the description page",
                "counterflow menu: 1, mechanical draft",
                "Enter: the pause of the diagram",
                "packing 5 of the film list",
                "cross-sectional area A in m²",
                "air flow m°G in kg/s",
                "water flow m°L in kg/s",
                "inlet water temperature TL,in in °C",
                "required outlet water temperature TL,out in °C",
                "barometric pressure P in millibars",
                "humidity method 1: wet and dry bulb",
                "dry-bulb temperature of the inlet air in °C",
                "wet-bulb temperature in °C",
                "n: no change, design the tower",
                "x: not one of M, R, B, so the question is asked again",
                "M: modify the data",
                "change item 1, the air flow",
                "the new air flow, 30 kg/s",
                "change item 0: run",
                "B: back to the counterflow menu",
                "3: back to the main menu",
                "3: exit",
            ]),
            ("crossflow_worked_packing1", [
                "main menu: 2, cross-flow cooling tower",
                "Enter: the pause of the description page",
                "Enter: the pause of the diagram",
                "splash packing 1",
                "packing height H in m",
                "packing width W in m",
                "packing depth X in m",
                "air flow m°G in kg/s",
                "water flow m°L in kg/s",
                "inlet water temperature TL,in in °C",
                "barometric pressure P in millibars",
                "humidity method 4: mass fraction",
                "dry-bulb temperature of the inlet air in °C",
                "mass fraction of water vapour m1,in",
                "n: no change, rate the tower",
                "B: back to the main menu",
                "3: exit",
            ]),
        ],
        "results": [
            ("R.H., m1,in, x1,in", "relative humidity (%), vapour mass fraction and mole fraction of the inlet air", "%, –, –"),
            ("NTU", "number of transfer units (Merkel's integral; cross-flow: of the packing)", "–"),
            ("Height of packing, H", "packing height that gives the required NTU", "m"),
            ("Pressure drop through packing", "pressure drop of the air through the packing", "Pa"),
            ("Fan exit and miscellaneous losses", "3.5 velocity heads of the air", "Pa"),
            ("Air temperature at outlet, TG,out", "outlet air temperature, air saturated", "°C"),
            ("m1,out", "mass fraction of water vapour in the outlet air", "–"),
            ("Water temperature at outlet, TL,avg", "cross-flow: mean outlet water temperature", "°C"),
            ("Air temperature at outlet, TG,avg", "cross-flow: mean outlet air temperature", "°C"),
        ],
        "output_file": "COOL.OUT",
        "file_note": (
            "Each record keeps its first character (the line control of the console, "
            "usually a blank). The closing rule of each run is two blanks and 69 underscores."
        ),
        "batch": lambda: cool_batch_block(),
    },
    "psychro": {
        "title": "psychro: the psychrometric form",
        "intro": (
            "The temperature unit is switched to °C, then the pressure 101325 Pa, the dry "
            "bulb 25 °C and the relative humidity 50 % are entered with the dry bulb fixed; "
            "the form then shows the whole state of that moist air."
        ),
        "cases": [
            ("worked_state", [
                "C: change option or unit",
                "3: switch the temperature unit (K to C)",
                "1: change the pressure",
                "P in Pa",
                "2: change the dry-bulb temperature",
                "Tdry in °C",
                "5: change the relative humidity",
                "RH in %",
                "X: exit",
            ]),
        ],
        "results": [
            ("P", "total (barometric) pressure", "Pa"),
            ("Tdry", "dry-bulb temperature", "K or °C"),
            ("Twet", "thermodynamic wet-bulb temperature", "K or °C"),
            ("Tdew", "dew-point temperature", "K or °C"),
            ("RH", "relative humidity", "%"),
            ("m1", "mass fraction of water vapour", "–"),
            ("w", "humidity ratio", "kg per kg of dry air"),
            ("x1", "mole fraction of water vapour", "–"),
            ("Enthalpy", "enthalpy of the mixture (zero for dry air and liquid water at 0 °C)", "kJ per kg of mixture"),
            ("Density", "density of the mixture", "kg/m³"),
            ("Volume", "specific volume of the mixture", "m³ per kg of mixture"),
        ],
        "output_file": None,
        "batch": {
            "case": "worked_pairs",
            "intro": (
                "`psychro --batch FILE` computes states without the form: each row of the CSV "
                "file gives `P_Pa` and one pair of values and gets the state that a fresh form "
                "shows after the same values are typed (the dry bulb with the wet bulb, the dew "
                "point, `RH_pct`, `m1` or `w`; or `m1`, `w` or the dew point with the wet bulb or "
                "`RH_pct`). Here the values are those of the worked state above (25 °C, 50 %, "
                "its wet bulb 17.828 °C, its dew point 13.762 °C, m1 0.0097648): with the dry bulb "
                "fixed each pair gives that state to the digits typed, and so do the dew point "
                "and RH with m1 fixed; a new wet bulb with m1 fixed moves the dry bulb along the "
                "form's line of constant enthalpy (that of saturated air at the wet bulb), here "
                "to 25.22 °C. A row the form refuses and a row without a pair follow."
            ),
        },
    },
}


class PageError(Exception):
    pass


def read_case(program, case):
    base = TESTS / program / case
    typed = base.with_suffix(".in").read_text(encoding="utf-8").split("\n")
    if typed and typed[-1] == "":
        typed.pop()
    screen = base.with_suffix(".screen").read_text(encoding="utf-8")
    err = base.with_suffix(".err").read_text(encoding="utf-8")
    file_path = base.with_suffix(".file")
    output = file_path.read_bytes().decode("cp437") if file_path.exists() else None
    return typed, screen, err, output


def exit_status(err):
    match = re.search(r"exit status (\d+)\s*$", err)
    return int(match.group(1)) if match else None


class Answers:
    """The typed lines, taken in order as the console reads them."""

    def __init__(self, lines, case):
        self.lines, self.next, self.case = lines, 0, case
        self.ended = False

    def take(self, kind):
        """The lines one read consumes; None at end of input."""
        taken = []
        while True:
            if self.next == len(self.lines):
                self.ended = True
                return taken if taken else None
            line = self.lines[self.next]
            self.next += 1
            taken.append(line)
            if kind == "line" or line.strip(" \t\r") != "":
                return taken

    def check_done(self, status):
        if self.next != len(self.lines) and status != 1:
            raise PageError(f"{self.case}: {len(self.lines) - self.next} typed lines were not read; "
                            "the table of reads no longer fits the transcript")


def wrapped(line):
    if len(line) <= COLUMNS:
        return [line]
    return [line[i:i + COLUMNS] for i in range(0, len(line), COLUMNS)]


def render_lines(screen, typed, reads, case, status):
    """The dialogue of a line-based program as a terminal shows it."""
    rules = [(re.compile(pattern + r"\Z"), where, kind) for pattern, where, kind in reads]
    answers = Answers(typed, case)
    shown = []
    lines = screen.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for line in lines:
        if answers.ended:
            raise PageError(f"{case}: the screen goes on after the input has ended")
        rule = next((r for r in rules if r[0].match(line)), None)
        if rule is None:
            shown.extend(wrapped(line))
            continue
        _, where, kind = rule
        taken = answers.take(kind)
        if taken is None:
            shown.extend(wrapped(line))
            continue
        if where == "prompt":
            shown.extend(wrapped(line + taken[0]))
            shown.extend(taken[1:])
        else:
            shown.extend(wrapped(line))
            shown.extend(taken)
    answers.check_done(status)
    return squeezed(shown)


def squeezed(lines):
    """Trailing blanks dropped; runs of more than two empty lines made two."""
    out, empty = [], 0
    for line in lines:
        line = line.rstrip()
        empty = empty + 1 if line == "" else 0
        if empty <= 2:
            out.append(line)
    return out


# --------------------------------------------------------------------------
# psychro: a terminal of 80 x 25 that plays the screen bytes.

class Terminal:
    def __init__(self):
        self.clear()

    def clear(self):
        self.grid = [[" "] * COLUMNS for _ in range(ROWS)]
        self.row, self.col = 0, 0

    def newline(self):
        self.col = 0
        self.row += 1
        if self.row == ROWS:
            self.grid.pop(0)
            self.grid.append([" "] * COLUMNS)
            self.row = ROWS - 1

    def put(self, text):
        for ch in text:
            if ch == "\n":
                self.newline()
            elif ch == "\r":
                self.col = 0
            elif ch == "\f":
                self.clear()
            elif ch == "\a":
                pass
            else:
                if self.col == COLUMNS:
                    self.newline()
                self.grid[self.row][self.col] = ch
                self.col += 1

    def csi(self, params, final):
        numbers = [int(p) if p else 0 for p in params.split(";")] if params else []
        if final == "H":
            row = numbers[0] if numbers else 1
            col = numbers[1] if len(numbers) > 1 else 1
            self.row = min(max(row, 1), ROWS) - 1
            self.col = min(max(col, 1), COLUMNS) - 1
        elif final == "J" and numbers[:1] == [2]:
            self.grid = [[" "] * COLUMNS for _ in range(ROWS)]
        elif final == "K":
            for c in range(self.col, COLUMNS):
                self.grid[self.row][c] = " "
        # "m" (reverse video, fonts) changes no character.

    def row_text(self, row):
        return "".join(self.grid[row]).rstrip()

    def picture(self):
        rows = [self.row_text(r) for r in range(ROWS)]
        while rows and rows[-1] == "":
            rows.pop()
        return rows


TOKEN = re.compile(r"\x1b\[([0-9;]*)([A-Za-z])|([^\x1b]+)", re.S)


def psychro_steps(screen, typed, case, status):
    """(what was typed, the row-24 question and answer, the screen after)."""
    if screen.endswith("\n"):
        screen = screen[:-1]  # the line end after the last record moves nothing on the screen
    term = Terminal()
    answers = Answers(typed, case)
    events = []  # (kind, picture, row 24) in order
    pending_key = None  # the screen after the command line, until something else comes
    row24_write = False

    def classify():
        text = term.row_text(23)
        if text.endswith("to change data..."):
            return "key"
        if "---> No." in text:
            return "option"
        if "NEW VALUE" in text:
            return "value"
        return None

    def finish_row24():
        nonlocal pending_key, row24_write
        if not row24_write:
            return
        row24_write = False
        kind = classify()
        if kind == "key":
            pending_key = (term.picture(), term.row_text(23), term.col)
        elif kind in ("option", "value"):
            if pending_key:
                events.append(("key",) + pending_key)
                pending_key = None
            events.append((kind, term.picture(), term.row_text(23), term.col))

    for match in TOKEN.finditer(screen):
        params, final, text = match.groups()
        if final:
            if final == "H":
                finish_row24()
                row24_write = params.startswith("24;")
            if final == "J":
                finish_row24()
                pending_key = None  # the form is redrawn: no key was read here
            term.csi(params, final)
        else:
            for piece in re.split(r"(\n)", text):
                if piece == "\n":
                    finish_row24()
                elif "Stop - Program terminated." in piece and pending_key:
                    events.append(("key",) + pending_key)
                    pending_key = None
                term.put(piece)
    finish_row24()
    if pending_key:  # input ended at the main prompt
        events.append(("key",) + pending_key)
    final_picture = term.picture()

    steps = []
    for kind, picture, row24, col in events:
        taken = answers.take("line" if kind in ("key", "option") else "number")
        steps.append((kind, picture, row24, col, taken))
        if taken is None:
            break
    answers.check_done(status)
    return steps, final_picture


# --------------------------------------------------------------------------
# The pages.

def code_block(lines):
    return ["```text"] + lines + ["```"]


def answer_table(typed, meanings, case):
    if len(meanings) != len(typed):
        raise PageError(f"{case}: {len(typed)} typed lines but {len(meanings)} explanations")
    rows = ["| line | typed | meaning |", "|---|---|---|"]
    for n, (line, meaning) in enumerate(zip(typed, meanings), 1):
        shown = f"`{line}`" if line.strip() else "(empty line: Enter)"
        rows.append(f"| {n} | {shown} | {meaning} |")
    return rows


def results_table(results):
    rows = ["| label | meaning | unit |", "|---|---|---|"]
    rows += [f"| {label} | {meaning} | {unit} |" for label, meaning, unit in results]
    return rows


def psychro_dialogue(steps, final_picture):
    out = []
    for n, (kind, picture, row24, col, taken) in enumerate(steps):
        if kind == "key":
            out.append("")
            out.append("The form, waiting for a key:" if n == 0 else "The form then shows, waiting for the next key:")
            out.append("")
            out += code_block(picture)
            if taken is None:
                out += ["", "Here the input ends."]
            else:
                out += ["", f"Typed: `{taken[0]}`" if taken[0] else "Typed: Enter (an empty line)"]
        else:
            answer = taken[0] if taken else ""
            out += ["", f"Row 24 then asks, and the answer is typed after it:", ""]
            out += code_block([(row24 + " " * max(0, col - len(row24)) + answer).rstrip()])
            for extra in (taken or [])[1:]:
                out.append(f"and then `{extra}`")
    out += ["", "When the program has ended the screen shows:", ""]
    out += code_block(final_picture)
    return out


def psychro_batch_block(batch):
    """A batch case of psychro: the file, what the program writes, and the rows column by column."""
    case = TESTS / "psychro" / "batch" / batch["case"]
    rows_file = case.with_suffix(".csv").read_text(encoding="utf-8")
    written = case.with_suffix(".out").read_text(encoding="utf-8")
    err = case.with_suffix(".err").read_text(encoding="utf-8")
    status = exit_status(err)
    messages = err.rpartition("exit status")[0].rstrip("\n").split("\n")
    name = f"{batch['case']}.csv"
    out = ["## A batch run", "", batch["intro"], "",
           f"The case `tests/psychro/batch/{batch['case']}`, which the test suite runs as "
           f"`transcript.psychro.batch.{batch['case']}`. The file `{name}`:", ""]
    out += ["```text"] + rows_file.rstrip("\n").split("\n") + ["```", ""]
    out += [f"`psychro --batch {name}` writes on standard output", ""]
    out += ["```text"] + written.rstrip("\n").split("\n") + ["```", ""]
    out += [f"and on standard error, with exit status {status}:", ""] + code_block(messages) + [""]
    table = list(csv.reader(io.StringIO(written)))
    header, rows = table[0], table[1:]
    out += ["The same rows, column by column (a column that the file gives keeps the value as typed; "
            "the results of a row that is not ok are empty):", ""]
    out += ["| column | " + " | ".join(f"row {i}" for i in range(1, len(rows) + 1)) + " |",
            "|---|" + "---|" * len(rows)]
    for j, column in enumerate(header):
        cells = [row[j].replace("|", "\\|") if row[j] else "" for row in rows]
        out.append(f"| `{column}` | " + " | ".join(cells) + " |")
    return out + [""]


def make_page(program, page):
    out = [f"# {page['title']}", "", page["intro"], ""]
    out += [
        "This page is generated by `docs/make_examples.py` from the transcript "
        "case" + ("s " if len(page["cases"]) > 1 else " ")
        + ", ".join(f"`tests/{program}/{case}`" for case, _ in page["cases"])
        + ", which the test suite runs against the program; after a change of the "
        "program's output, regenerate the transcripts and then this page with "
        "`docs/make_examples.py`.", "",
    ]
    if program == "psychro":
        out += [
            "The screen is rebuilt by a small terminal of 80 × 25 in that script that "
            "plays the program's escape sequences (clear screen, cursor position, erase "
            "to end of line); it is shown each time the program waits for a key. Reverse "
            "video is not shown: the fields and key numbers stand where they are, in "
            "plain text.", "",
        ]
    else:
        out += [
            "The typed answers are shown where a terminal echoes them; runs of empty "
            "lines, with which the program scrolls old text away, are shortened to two.", "",
        ]
    for case, meanings in page["cases"]:
        typed, screen, err, output = read_case(program, case)
        status = exit_status(err)
        if len(page["cases"]) > 1:
            out += [f"## Case `{case}`", ""]
        out += ["### The answers typed", ""] if len(page["cases"]) > 1 else ["## The answers typed", ""]
        out += answer_table(typed, meanings, case) + [""]
        heading = "###" if len(page["cases"]) > 1 else "##"
        out += [f"{heading} The dialogue", ""]
        if program == "psychro":
            steps, final_picture = psychro_steps(screen, typed, case, status)
            out += psychro_dialogue(steps, final_picture)[1:]
        else:
            out += code_block(render_lines(screen, typed, page["reads"], case, status))
        out += ["", f"The program ended with exit status {status}."]
        if output is not None:
            out += ["", f"{heading} The file {page['output_file']}", "",
                    f"As `iconv -f CP437 -t UTF-8 {page['output_file']}` shows it. {page['file_note']}", ""]
            out += code_block(squeezed(output.split("\n")[:-1] if output.endswith("\n") else output.split("\n")))
        out.append("")
    if "batch" in page:
        batch = page["batch"]
        out += batch() if callable(batch) else psychro_batch_block(batch) if program == "psychro" else []
    out += ["## What the results mean", ""] + results_table(page["results"]) + [""]
    out += batch_example_section(program)
    return "\n".join(out)


# --------------------------------------------------------------------------
# The batch runs of steamair and MOLARO: a transcript case whose .args file
# holds the arguments of the run (--batch -, the table being its .in), shown
# as the table, the command, what it writes and its exit status.

BATCH_EXAMPLES = {
    "steamair": {
        "case": "batch_states",
        "file": "states.csv",
        "intro": (
            "The same three states as a batch run, with a mass fraction the dialogue would not take "
            "and temperatures outside the steam and the air tables: one row per state, the results "
            "with all the digits of the doubles computed, and for each row that gives none its "
            "status and the program's message."
        ),
    },
    "MOLARO": {
        "case": "batch_mixtures",
        "file": "mixtures.csv",
        "intro": (
            "Mixtures as a batch run, one a row: air at 300 K, moist air at 1000 K and at 250 K, "
            "where the specific heat of water is not in its table and must be given, mass fractions "
            "that do not add up to 1, and aluminium vapour below the table of collision integrals. "
            "The header names four species, so the output has x and Dm of those four; a row's "
            "mixture is the species whose cells hold a mass fraction above 0, in the header's order."
        ),
        "jsonl_case": "batch_mixtures_jsonl",
    },
}


def batch_example_section(program):
    example = BATCH_EXAMPLES.get(program)
    if example is None:
        return []
    base = TESTS / program / example["case"]
    arguments = base.with_suffix(".args").read_text(encoding="utf-8").split()
    table = base.with_suffix(".in").read_text(encoding="utf-8").rstrip("\n").split("\n")
    output = base.with_suffix(".screen").read_text(encoding="utf-8").rstrip("\n").split("\n")
    err = base.with_suffix(".err").read_text(encoding="utf-8")
    messages = err[:err.rfind("exit status")].rstrip("\n")
    command = " ".join(example["file"] if a == "-" else a for a in [program, *arguments])
    out = ["## A batch run", "", example["intro"], "",
           f"Made from the case `tests/{program}/{example['case']}` (its `.in` is the table, its `.args` "
           "the arguments, its `.screen` what the program writes on standard output). "
           f"The table `{example['file']}`:", ""]
    out += code_block(table)
    out += ["", f"`{command}` writes on standard output:", ""]
    out += code_block(output)
    if messages:
        out += ["", "and on standard error:", ""] + code_block(messages.split("\n"))
    out += ["", f"The program ended with exit status {exit_status(err)}.", ""]
    if "jsonl_case" in example:
        jsonl = TESTS / program / example["jsonl_case"]
        if jsonl.with_suffix(".in").read_bytes() != base.with_suffix(".in").read_bytes():
            raise PageError(f"{example['jsonl_case']}: its table is not that of {example['case']}")
        arguments = jsonl.with_suffix(".args").read_text(encoding="utf-8").split()
        command = " ".join(example["file"] if a == "-" else a for a in [program, *arguments])
        out += [f"In JSON Lines (case `tests/{program}/{example['jsonl_case']}`) each row also has the "
                "matrices `D_ij` and `Sc_ij` of the binary diffusion coefficients and Schmidt numbers "
                "over the header's species, in its order, null where a species is not in the row's "
                f"mixture. `{command}` writes:", ""]
        out += code_block(jsonl.with_suffix(".screen").read_text(encoding="utf-8").rstrip("\n").split("\n"))
        out.append("")
    return out


# cool --batch: the batch case tests/cool_batch/batch_mixed, a transcript case
# whose .in is the CSV read from standard input (cool --batch -), .screen the
# rows written and .err the message and exit status.

COOL_BATCH_CASE = "batch_mixed"
# The columns of the overview, beside design and status.
COOL_BATCH_COLUMNS = ["flow_pct", "Twb_C", "Hp_m", "TL_out_C", "mG_kg_s", "NTU", "Q_kW", "approach_K", "TL_out_min_C", "Hp_max_m"]


def cool_batch_block():
    base = TESTS / "cool_batch" / COOL_BATCH_CASE
    rows_in = base.with_suffix(".in").read_text(encoding="utf-8").splitlines()
    out_text = base.with_suffix(".screen").read_text(encoding="utf-8")
    err = base.with_suffix(".err").read_text(encoding="utf-8")
    rows = list(csv.DictReader(io.StringIO(out_text)))
    table = ["| design | status | " + " | ".join(COOL_BATCH_COLUMNS) + " | message |",
             "|---|---|" + "---|" * len(COOL_BATCH_COLUMNS) + "---|"]
    for row in rows:
        cells = [row["design"], row["status"]] + [row.get(name, "") for name in COOL_BATCH_COLUMNS] + [row["message"]]
        table.append("| " + " | ".join(cell.replace("|", "\\|") for cell in cells) + " |")
    lines = [
        "## A batch run", "",
        f"`cool --batch FILE` computes cases from a CSV file instead of asking: no dialogue, no COOL.OUT. "
        f"The rows of the batch case `tests/cool_batch/{COOL_BATCH_CASE}` have one of each kind (the three designs, "
        "the rating, the air flow and the performance curves of a fan tower, the rating of a natural-draft "
        "tower), then rows that end at a limit or are refused; each leaves the columns of the other kinds empty:",
        "",
    ] + code_block(rows_in) + [
        "",
        f"`cool --batch - < {COOL_BATCH_CASE}.in` (or `cool --batch FILE` with the rows in FILE) writes one row per case, the performance row one per water "
        "flow and wet bulb (each with its own water flow, wet and dry bulb and outlet water in the input "
        "columns); the input's cells, then `status` and `message`, then the results, each number the "
        "shortest text of the single-precision value the dialogue shows. Some of its columns:",
        "",
    ] + table + [
        "",
        "The whole output:", "",
    ] + code_block(out_text.splitlines()) + [
        "",
        "and on standard error, with the exit status 6 of a batch whose rows are not all ok:", "",
    ] + code_block(err.splitlines()) + [""]
    return lines


def write_pages(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for program, page in PAGES.items():
        (folder / f"{program}.md").write_text(make_page(program, page), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "docs" / "examples")
    parser.add_argument("--check", action="store_true",
                        help="compare the pages in --out with freshly made ones")
    args = parser.parse_args()
    try:
        if not args.check:
            write_pages(args.out)
            return 0
        with tempfile.TemporaryDirectory() as fresh:
            write_pages(pathlib.Path(fresh))
            stale = []
            for program in PAGES:
                new = (pathlib.Path(fresh) / f"{program}.md").read_text(encoding="utf-8")
                old_path = args.out / f"{program}.md"
                old = old_path.read_text(encoding="utf-8") if old_path.exists() else ""
                if new != old:
                    stale.append(program)
                    sys.stdout.writelines(difflib.unified_diff(
                        old.splitlines(True), new.splitlines(True), str(old_path), "fresh", n=1))
            if stale:
                print(f"\nOut of date: {', '.join(stale)}. Run docs/make_examples.py and review the pages.")
                return 1
            print(f"{len(PAGES)} example pages are up to date.")
            return 0
    except PageError as e:
        print(f"make_examples: {e}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
