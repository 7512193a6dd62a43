#!/usr/bin/env python3
"""cool --batch against the dialogue: every run of every transcript case of
cool (tests/cool/*.in), computed again as a batch row, gives what the
dialogue printed.

For each case the typed lines are matched with the questions of its screen
(the reads of docs/make_examples.py), which gives the inputs the dialogue took
at each run: the packing, the values of the first entry and of the change
menus, the humidity method and its values, less the answers it refused (the
inlet air or a pressure with its "** Error:" line).  Each run is one row of
one batch of all of them (JSON Lines), and then, run by run:

  - a run with results: status ok, and every number of the last result block
    (and the inlet air's R.H., m1,in and x1,in as the screen showed them last
    before the run) is the batch value written in the screen's field, the
    field's width and digits read from the printed number; a warning after
    the results is the row's message;
  - a run that ends in an error screen: a status that is not ok, and the
    message is the screen's lines below the error heading, as one line.

    transcript_runs_test.py build/release/bin/cool
"""

import json
import re
import struct
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "docs"))
from make_examples import COOL_READS, Answers  # noqa: E402  (the reads of cool's screens)

CASES = ROOT / "tests" / "cool"
# The natural draft's question after a run ends in three blanks, which the
# pages' reads (made for the two example cases) do not take.
READS = COOL_READS + [(r".*\( M, R, B \)\.   ", "prompt", "line")]

# The questions of the first entries and change menus, by the input they set.
QUESTIONS = {
    "Cross-sectional area [m²] =": "A_m2",
    "Cross-sectional area A [m²] =": "A_m2",
    "Flow-rate of air    m°G [kg/s] =": "mG_kg_s",
    "Flow-rate of air m°G [kg/s] =": "mG_kg_s",
    "Flow-rate of water  m°L [kg/s] =": "mL_kg_s",
    "Flow-rate of water  m°L  [kg/s] =": "mL_kg_s",
    "Flow-rate of water m°L [kg/s] =": "mL_kg_s",
    "Inlet temperature of water  TL,in  [°C] =": "TL_in_C",
    "Inlet temperature of water TL,in [°C] =": "TL_in_C",
    "Outlet temperature of water TL,out [°C] =": "TL_out_C",
    "Barometric Pressure  P[millibars] =": "P_mbar",
    "Barometric pressure  P[millibars] =": "P_mbar",
    "Height of cooling tower H [m] =": "H_m",
    "Base diameter           D [m] =": "D_m",
    "Height of air inlet     b [m] =": "b_m",
    "Height of spray effect  Zp[m] =": "Zp_m",
    "Height of packing H [m] =": "H_m",
    "Width of packing  W [m] =": "W_m",
    "Width of packing W [m]  =": "W_m",
    "Depth of packing  X [m] =": "X_m",
    "Depth of packing X [m]  =": "X_m",
}
HUMIDITY_QUESTIONS = [
    (r"Dry-bulb temperature \(C°\) +\? +=", "TG_in_C"),
    (r"Wet-bulb temperature \(C°\) \? =", "Twb_C"),
    (r"Dew-point temperature \(C°\) \? =", "Tdew_C"),
    (r"Relative humidity \(%\) +\? =", "RH_in_pct"),
    (r"Mass fraction +m1 +\? =", "m1_in"),
]
HUMIDITY_OF_METHOD = {1: "Twb_C", 2: "Tdew_C", 3: "RH_in_pct", 4: "m1_in"}

# The drawings name the branch; a retry keeps it without the drawing.
DRAWINGS = {"< Mechanical Draft Tower >": "mechanical", "< Natural Draft Tower >": "natural",
            "< Cross-Flow Cooling Tower >": "crossflow"}

# The result lines, by their label.
RESULTS = {
    "Number of transfer units, NTU": "NTU",
    "Height of packing, H": "Hp_m",
    "( m°L / m°G )": "R",
    "Pressure drop through packing": "dP_packing_Pa",
    "Fan exit and miscellaneous losses": "dP_fan_Pa",
    "Pressure drop through tower": "dP_tower_Pa",
    "Pressure drop through spray": "dP_spray_Pa",
    "Pressure drop through mist eliminator": "dP_mist_Pa",
    "Pressure drop through supports, pipes": "dP_supports_Pa",
    "Bouyancy pressure differential": "dP_buoyancy_Pa",
    "Water flow rate, m°L": "mL_kg_s",
    "Air flow rate  , m°G": "mG_kg_s",
    "Air temperature at outlet, TG,out": "TG_out_C",
    "Water temperature at outlet, TL,avg": "TL_avg_C",
    "Air temperature at outlet, TG,avg": "TG_avg_C",
    "m1,out": "m1_out",
    "R.H,out": "RH_out_pct",
}
# As the screen shows it: the record without its line-control character.
RESULT_LINE = re.compile(r"^ {10}(.+?) *: (.{10})")
ERROR_HEADINGS = ("**  Error **", "** Error **")
WARNING_HEADING = "** Warning **"

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


# ---------------------------------------------------------------------------
# Numbers as the screens' fields show them: rounded on the exact value of the
# float, an exact half away from zero.

def exact(text):
    """The float a batch number is the shortest text of, exactly."""
    return Decimal(struct.unpack("f", struct.pack("f", float(text)))[0])


def fit(minus, body, width):
    if len(body) + minus > width and body.startswith("0."):
        body = body[1:]
    if len(body) + minus > width:
        return "*" * width
    return (("-" if minus else "") + body).rjust(width)


def fixed(value, width, digits):
    rounded = abs(value).quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP)
    return fit(value < 0, f"{rounded:.{digits}f}", width)


def exponent(value, width, digits):
    magnitude, power = abs(value), 0
    if magnitude != 0:
        power = magnitude.adjusted() + 1  # 0.1 <= magnitude / 10^power < 1
        mantissa = magnitude.scaleb(-power).quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP)
        if mantissa >= 1:
            mantissa, power = mantissa.scaleb(-1).quantize(Decimal(1).scaleb(-digits), ROUND_HALF_UP), power + 1
    else:
        mantissa = Decimal(0)
    body = f"{mantissa:.{digits}f}" + ("E" if abs(power) <= 99 else "") + ("-" if power < 0 else "+") + \
        f"{abs(power):02d}"
    return fit(value < 0, body, width)


def shown_as(printed, value_text):
    """The batch value in the field of the printed number."""
    field = printed.strip()
    mantissa = field.upper().partition("E")[0]
    digits = len(mantissa.partition(".")[2])
    value = exact(value_text)
    return exponent(value, len(printed), digits) if "E" in field.upper() else fixed(value, len(printed), digits)


# ---------------------------------------------------------------------------
# The runs of a case.

def typed_number(line):
    """The number the dialogue reads from a typed line: the first field, up to
    a blank, comma or slash, with a D exponent read as E; None if none."""
    token = re.split(r"[ ,/]", line.strip(" \t"), maxsplit=1)[0].replace("D", "E").replace("d", "e")
    try:
        float(token)
    except ValueError:
        return None
    return token


def one_line(lines):
    return " ".join(" ".join(lines).split())


def runs_of(case):
    """(inputs of the batch row, what the screen showed) for every run of the
    case, and for every inlet air or pressure it refused with its message."""
    typed = (CASES / f"{case}.in").read_text(encoding="utf-8").split("\n")
    if typed and typed[-1] == "":
        typed.pop()
    screen = (CASES / f"{case}.screen").read_text(encoding="utf-8").split("\n")
    rules = [(re.compile(pattern + r"\Z"), kind) for pattern, _, kind in READS]
    answers = Answers(typed, case)
    reads = []  # (screen line index, prompt, answer)
    for i, line in enumerate(screen):
        rule = next((r for r in rules if r[0].match(line)), None)
        if rule is None:
            continue
        taken = answers.take(rule[1])
        if taken is None:
            break
        reads.append((i, line.strip(), taken[-1]))

    runs = []
    branch, values, humidity, pending = None, {}, {}, {}

    def refusal_in(lines):
        """The "** Error:" line after an answer, with the indented lines that
        go on with it (the likely slip of a pressure), as one line."""
        for k, line in enumerate(lines):
            if "** Error:" in line:
                text = [line.strip()]
                for more in lines[k + 1:]:
                    if not more.startswith("   ") or not more.strip():
                        break
                    text.append(more.strip())
                return re.sub(" +", " ", " ".join(text))
        return None

    for n, (i, prompt, answer) in enumerate(reads):
        after = screen[i + 1:reads[n + 1][0] if n + 1 < len(reads) else len(screen)]
        before = screen[reads[n - 1][0] + 1 if n else 0:i]
        for line in before:
            for title, name in DRAWINGS.items():
                if title in line:
                    branch = name
        refusal = refusal_in(after)
        number = typed_number(answer)
        if "Which packing ?" in prompt and number is not None:
            values["packing"] = number
        elif prompt in QUESTIONS and number is not None:
            if refusal is None:
                values[QUESTIONS[prompt]] = number
            elif QUESTIONS[prompt] == "P_mbar" and humidity:
                runs.append((row_of(branch, {**values, "P_mbar": number}, humidity), {"error": refusal}))
        elif "Which one do you want ?" in prompt and number is not None:
            pending = {"method": int(float(number))}
        elif any(re.fullmatch(p, prompt) for p, _ in HUMIDITY_QUESTIONS):
            name = next(name for p, name in HUMIDITY_QUESTIONS if re.fullmatch(p, prompt))
            if number is not None:
                pending[name] = number
            if name != "TG_in_C" and "method" in pending:
                if refusal is None:
                    humidity = pending
                else:
                    runs.append((row_of(branch, values, pending), {"error": refusal}))
        run = ("(Y/N)" in prompt and not answer.strip().lower().startswith("y")) or \
              ("(# 0,1,2,...)" in prompt and number is not None and float(number) == 0)
        if run:
            runs.append((row_of(branch, values, humidity), shown_by(after, before_run(screen, i))))
    return runs


def row_of(branch, values, humidity):
    columns = {"mechanical": ["A_m2", "mG_kg_s", "mL_kg_s", "TL_in_C", "TL_out_C", "P_mbar"],
               "natural": ["H_m", "D_m", "b_m", "Zp_m", "mL_kg_s", "TL_in_C", "TL_out_C", "P_mbar"],
               "crossflow": ["H_m", "W_m", "X_m", "mG_kg_s", "mL_kg_s", "TL_in_C", "P_mbar"]}[branch]
    row = {"design": branch, "packing": values["packing"]}
    row.update({name: values[name] for name in columns})
    entered = HUMIDITY_OF_METHOD[humidity["method"]]
    row.update({"TG_in_C": humidity["TG_in_C"], entered: humidity[entered]})
    return row


def before_run(screen, i):
    """The inlet air as the screen showed it last before the run."""
    shown = {}
    for k in range(i, -1, -1):
        m1 = re.search(r"\* m1,in = (.{10}) {5}x1,in = (.{10})", screen[k])
        if m1:
            shown["m1_in"], shown["x1_in"] = m1.group(1), m1.group(2)
            for j in range(k - 1, max(k - 3, -1), -1):
                rh = re.search(r"\* R\.H\.=(.{6})%", screen[j])
                if rh:
                    shown["RH_in_pct"] = rh.group(1)
            return shown
    return shown


def shown_by(after, inlet_air):
    """What a run showed: its last result block, its warning, or its error."""
    end = next((k for k, line in enumerate(after) if '"M"odify' in line), len(after))
    lines = after[:end]
    starts = [k for k, line in enumerate(lines) if line.strip() == "RESULTS"]
    errors = [k for k, line in enumerate(lines) if line.strip() in ERROR_HEADINGS]
    if errors and (not starts or errors[-1] > starts[-1]):
        return {"error": one_line(lines[errors[-1] + 1:])}
    if not starts:
        return {"error": ""}
    results = dict(inlet_air)
    warning = []
    for k, line in enumerate(lines[starts[-1]:]):
        m = RESULT_LINE.match(line)
        if m and m.group(1).strip() in RESULTS:
            results[RESULTS[m.group(1).strip()]] = m.group(2)
        if line.strip() == WARNING_HEADING:
            warning = lines[starts[-1] + k + 1:]
    return {"results": results, "warning": one_line(warning)}


# ---------------------------------------------------------------------------

def main():
    cool = sys.argv[1]
    runs = []
    for path in sorted(CASES.glob("*.in")):
        for row, shown in runs_of(path.stem):
            runs.append((path.stem, row, shown))
    check(len(runs) >= 40, f"{len(runs)} runs of {len(list(CASES.glob('*.in')))} cases")
    header = ["design", "packing", "A_m2", "H_m", "D_m", "b_m", "Zp_m", "W_m", "X_m", "mL_kg_s", "mG_kg_s",
              "TL_in_C", "TL_out_C", "P_mbar", "TG_in_C", "Twb_C", "Tdew_C", "RH_in_pct", "m1_in"]
    csv = ",".join(header) + "\n" + "".join(",".join(row.get(name, "") for name in header) + "\n"
                                            for _, row, _ in runs)
    p = subprocess.run([cool, "--batch", "-", "--format", "jsonl"], input=csv.encode(), capture_output=True,
                       timeout=120)
    out = [json.loads(line) for line in p.stdout.decode().splitlines()]
    check(len(out) == len(runs), f"one batch row per run ({len(out)})")
    for (case, row, shown), batch in zip(runs, out):
        what = f"{case}, {row['design']} run {row}"
        if "error" in shown:
            check(batch["status"] != "ok" and batch["message"] == shown["error"],
                  f"{what}: {batch['status']}, the screen's error: {shown['error']!r} / {batch['message']!r}")
            continue
        if not check(batch["status"] == "ok", f"{what}: ok ({batch['status']}: {batch['message']})"):
            continue
        check("NTU" in shown["results"], f"{what}: the screen's result block read")
        for name, printed in shown["results"].items():
            # The natural draft's water flow and the inlet air's entered m1,in
            # or RH stand in their input cells.
            value = batch.get(name)
            check(value is not None and shown_as(printed, str(value)) == printed,
                  f"{what}: {name} {printed.strip()} ({value})")
        check((batch["message"] or "") == shown["warning"], f"{what}: the warning {shown['warning']!r}")
    print(f"{len(failures)} failed" if failures else "all runs agree")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
