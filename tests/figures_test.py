#!/usr/bin/env python3
"""cool --figures DIR and psychro --figures DIR, as processes on the answers of
transcript cases:

  - with the option the screen, the output file, standard error and the exit
    status are those of the transcript without it, and DIR (created, with its
    parents) holds the figures of the run and nothing else: for cool
    run-NN-merkel.svg and run-NN-demand.svg for every completed counterflow
    design, run-NN-crossflow.svg for every completed cross-flow rating, NN
    counting the completed runs; for psychro chart.svg;
  - every figure parses as XML, and what it plots agrees, within the printed
    digits, with what the run printed: the ends of the operating line with the
    water temperatures, the run's point of the demand curve with its NTU and
    flow ratio, the heat map's edges with the packing and its bottom row with
    TL,avg, the outlet air with TG,avg, the psychrometric chart's state with the
    last values of the form;
  - without the option nothing but the output file is written;
  - a DIR that cannot be written gives one message on standard error, and the
    run completes as without the option.

    figures_test.py --cool build/release/bin/cool --psychro build/release/bin/psychro
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent
SVG = "{http://www.w3.org/2000/svg}"

# cool's cases and the figures of their completed runs, in order.
COOL_CASES = {
    "counterflow_mechanical_modify": ["merkel", "demand", "performance"] * 2,
    "counterflow_natural_flat_sheet": ["merkel", "demand"],
    "crossflow_worked_packing1": ["crossflow"],
    "crossflow_between_counterflow_runs": ["merkel", "demand", "performance", "crossflow",
                                           "merkel", "demand", "performance"],
    # The input ends after a completed run: its figures stay, the status is 2.
    "counterflow_end_of_input": ["merkel", "demand", "performance"],
    # Runs that end in an error screen or a refusal complete nothing, and the
    # next completed run is run 01.
    "counterflow_errors": [],
    "counterflow_natural_minimum": ["merkel", "demand"],
    "crossflow_refused": ["crossflow"],
}
PSYCHRO_CASES = ["worked_state", "start_and_exit", "refused_values", "option_two", "end_of_input"]

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def expected(folder, case, suffix):
    path = ROOT / folder / f"{case}.{suffix}"
    return path.read_bytes() if path.exists() else None


def run(binary, folder, arguments, typed):
    p = subprocess.run([binary, *arguments], input=typed, cwd=folder, capture_output=True, timeout=60,
                       env={**os.environ, "LC_ALL": "C.UTF-8"})
    return p, p.stderr + f"exit status {p.returncode}\n".encode()


def files_in(folder):
    return sorted(str(p.relative_to(folder)) for p in Path(folder).rglob("*"))


def same_as_transcript(what, program_folder, case, folder, p, err, output_file, extra_err=b""):
    check(p.stdout == expected(program_folder, case, "screen"), f"{what}: the screen as without the option")
    check(err == extra_err + expected(program_folder, case, "err"),
          f"{what}: standard error and exit status as without the option{' but the one message' if extra_err else ''}"
          f" ({err[:160]!r})")
    if output_file:
        written = (Path(folder) / output_file).read_bytes() if (Path(folder) / output_file).exists() else None
        check(written == expected(program_folder, case, "file"), f"{what}: {output_file} as without the option")


# ---------------------------------------------------------------------------
# Reading figures and printed values.

def parsed(what, path):
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as e:
        check(False, f"{what}: {path.name} parses as XML ({e})")
        return None


def series(root, data_id):
    for g in root.iter(SVG + "g"):
        if g.get("class") == "series" and g.get("data-id") == data_id:
            xs = [float(v) for v in g.get("data-x", "").split()]
            ys = [float(v) for v in g.get("data-y", "").split()]
            return list(zip(xs, ys))
    return None


def element_of_class(root, name):
    for e in root.iter():
        if e.get("class") == name:
            return e
    return None


def numbers(element, key):
    return [float(v) for v in element.get(key, "").split()]


def texts(root):
    return [t.text or "" for t in root.iter(SVG + "text")]


def tolerance(printed):
    """Half a unit of the last printed digit of a number such as 30.30,
    0.1000E+05 or 9.861E-03, with room for the float it was printed from."""
    mantissa, _, exponent = printed.strip().upper().partition("E")
    decimals = len(mantissa.partition(".")[2])
    return 0.5 * 10.0 ** (int(exponent or 0) - decimals) * 1.0001 + 1e-12


def near(value, printed):
    return abs(value - float(printed)) <= tolerance(printed)


NUMBER = r"(-?[0-9.]+(?:E[+-][0-9]+)?)"


def cool_records(cool_out):
    """The records of the runs in COOL.OUT: the text from one "<Input>" to the next."""
    text = cool_out.decode("cp437")
    return [r for r in text.split("<Input>")[1:]]


def value_in(record, label, last=False):
    found = re.findall(re.escape(label) + r"[^=:\n]*[=:]\s*" + NUMBER, record)
    if not found:
        return None
    return found[-1] if last else found[0]


# ---------------------------------------------------------------------------
# cool

def check_merkel(what, root, record):
    TL_in, TL_out = value_in(record, "TL,in [°C]"), value_in(record, "TL,out [°C]")
    NTU = value_in(record, "Number of transfer units, NTU", last=True)
    line = series(root, "operating-line")
    points = series(root, "integral-points")
    curve = series(root, "saturation-curve")
    if not check(line and points and curve and len(line) == 15 and len(points) == 15,
                 f"{what}: the operating line and the 15 points of the integral"):
        return
    check(near(line[0][0], TL_in) and near(line[-1][0], TL_out),
          f"{what}: the operating line runs from TL,in = {TL_in} to TL,out = {TL_out} °C "
          f"({line[0][0]:.4f} … {line[-1][0]:.4f})")
    check(line[0][1] > line[-1][1], f"{what}: from the outlet air down to the inlet air")
    check(all(p[1] > l[1] for p, l in zip(points, line)), f"{what}: the saturation curve above the air at every point")
    check(all(p in curve for p in points), f"{what}: the saturation curve passes through the 15 points")
    check(any(f"NTU = {NTU}" in t for t in texts(root)[:1]), f"{what}: the title gives the printed NTU = {NTU}")


def check_demand(what, root, record, mechanical):
    NTU = value_in(record, "Number of transfer units, NTU", last=True)
    run_point = series(root, "run")
    required = series(root, "required-ntu")
    if not check(run_point and required and len(run_point) == 1, f"{what}: the run's point and the required NTU"):
        return
    (ratio, ntu), = run_point
    check(near(ntu, NTU), f"{what}: the run's point at the printed NTU = {NTU} ({ntu})")
    if mechanical:
        mG, mL = float(value_in(record, "m°G [kg/s]")), float(value_in(record, "m°L [kg/s]"))
        check(abs(ratio - mL / mG) <= 1e-6 * ratio, f"{what}: at the ratio m°L/m°G = {mL}/{mG} ({ratio})")
        packing = series(root, "packing-ntu")
        at_run = [p for p in packing or [] if p[0] == ratio]
        check(len(at_run) == 1 and abs(at_run[0][1] - ntu) <= 1e-5 * ntu,
              f"{what}: the packing at the computed height gives the run's NTU at the run's ratio")
    else:
        R = value_in(record, "( m°L / m°G )", last=True)
        check(near(ratio, R), f"{what}: at the printed ratio m°L/m°G = {R} ({ratio})")
    check((ratio, ntu) in required, f"{what}: the required NTU passes through the run's point")
    xs = [p[0] for p in required]
    check(xs == sorted(xs) and abs(xs[0] - ratio / 3) <= 1e-5 * ratio, f"{what}: from a third of the run's ratio up")


def check_crossflow(what, root, record):
    H, X = value_in(record, "H [m]"), value_in(record, "X [m]")
    TL_in = value_in(record, "TL,in [°C]")
    TL_avg, TG_avg = value_in(record, "TL,avg"), value_in(record, "TG,avg")
    heat_map = element_of_class(root, "heat-map")
    if not check(heat_map is not None and heat_map.get("data-rows") == "20" and heat_map.get("data-columns") == "20",
                 f"{what}: a heat map of 20 × 20 cells"):
        return
    x, y, values = numbers(heat_map, "data-x-edges"), numbers(heat_map, "data-y-edges"), numbers(heat_map, "data-values")
    check(x[0] == 0 and near(x[-1], X) and y[0] == 0 and near(y[-1], H),
          f"{what}: its corners at depth 0 … X = {X} m, height 0 … H = {H} m")
    rows = [values[20 * i:20 * (i + 1)] for i in range(20)]
    check(near(sum(rows[-1]) / 20, TL_avg), f"{what}: its bottom row averages to TL,avg = {TL_avg} °C")
    check(max(values) < float(TL_in) and rows[-1][0] < rows[0][0] and rows[-1][0] < rows[-1][-1],
          f"{what}: the water below TL,in = {TL_in} °C, coldest at the bottom of the air inlet face")
    outlet = series(root, "outlet-air")
    check(outlet is not None and len(outlet) == 20 and near(sum(p[0] for p in outlet) / 20, TG_avg),
          f"{what}: the outlet air of the 20 rows averages to TG,avg = {TG_avg} °C")


def check_performance(what, root, record):
    """The performance curves of a mechanical-draft design: three water flows
    over 15 wet bulbs, colder water at a lower wet bulb and a smaller flow,
    and the 100 % curve through the design's own point, whose outlet water is
    the record's TL,out."""
    curves = [series(root, f"flow-{pct}") for pct in (90, 100, 110)]
    if not check(all(c is not None and len(c) == 15 for c in curves),
                 f"{what}: three curves of 15 wet bulbs"):
        return
    check(all(all(a[1] < b[1] for a, b in zip(c, c[1:])) for c in curves),
          f"{what}: each curve rises with the wet bulb")
    check(all(curves[0][k][1] < curves[1][k][1] < curves[2][k][1] for k in range(15)),
          f"{what}: more water leaves the tower warmer")
    design = series(root, "design")
    m = re.search(r"TL,out \[°C\] =\s*" + NUMBER, record)
    if check(design is not None and len(design) == 1 and m is not None, f"{what}: the design marked"):
        own = [p for p in curves[1] if abs(p[0] - design[0][0]) < 1e-4]
        check(near(design[0][1], m.group(1)) and len(own) == 1 and abs(own[0][1] - design[0][1]) <= 0.01,
              f"{what}: the 100 % curve passes through the design at TL,out = {m.group(1)} °C")


def cool_figures(binary, case, kinds):
    typed = expected("cool", case, "in")
    with tempfile.TemporaryDirectory() as folder:
        figures = Path(folder) / "new" / "figures"
        p, err = run(binary, folder, ["--figures", str(figures)], typed)
        what = f"cool --figures ({case})"
        same_as_transcript(what, "cool", case, folder, p, err, "COOL.OUT")
        names = []
        for n, kind in enumerate(kinds):
            run_number = sum(1 for k in kinds[:n + 1] if k in ("merkel", "crossflow"))
            names.append(f"run-{run_number:02d}-{kind}.svg")
        shown = sorted(os.listdir(figures)) if figures.exists() else []
        check(shown == sorted(names), f"{what}: the figures {sorted(names)} ({shown})")
        if not names:
            check(not figures.exists(), f"{what}: no folder without a figure")
            return
        records = cool_records((Path(folder) / "COOL.OUT").read_bytes())
        # The records of the completed runs, in order: each counterflow record
        # of a completed run holds a result block, each cross-flow one its results.
        completed = [r for r in records if "RESULTS" in r]
        check(len(completed) == len({name[:6] for name in names}), f"{what}: one record per completed run")
        for name in names:
            path = figures / name
            root = parsed(what, path)
            if root is None or not check(root.tag == SVG + "svg", f"{what}: {name} is an SVG figure"):
                continue
            record = completed[int(name[4:6]) - 1] if int(name[4:6]) <= len(completed) else ""
            label = f"{what} {name}"
            if name.endswith("merkel.svg"):
                check_merkel(label, root, record)
            elif name.endswith("demand.svg"):
                check_demand(label, root, record, "mechanical draft" in record)
            elif name.endswith("performance.svg"):
                check_performance(label, root, record)
            else:
                check_crossflow(label, root, record)


# ---------------------------------------------------------------------------
# psychro

def last_form_values(screen):
    """The last values the form showed: field row → printed text, and whether
    its temperatures are in kelvin."""
    text = screen.decode("utf-8", errors="replace")
    values = {}
    for name, row, column in (("P", 5, 22), ("Tdry", 7, 22), ("Twet", 9, 22), ("Tdew", 11, 22), ("w", 17, 22)):
        found = re.findall(r"\x1b\[%02d;%02dH\x1b\[7m(.{10})\x1b\[m" % (row, column), text)
        values[name] = found[-1] if found else None
    units = re.findall(r"Tdry   = .*?\[(K|C)\]", text)
    return values, units[-1] == "K" if units else True


def psychro_chart(binary, case):
    typed = expected("psychro", case, "in")
    with tempfile.TemporaryDirectory() as folder:
        figures = Path(folder) / "charts"
        p, err = run(binary, folder, [f"--figures={figures}"], typed)
        what = f"psychro --figures ({case})"
        same_as_transcript(what, "psychro", case, folder, p, err, None)
        check(files_in(folder) == ["charts", "charts/chart.svg"], f"{what}: only DIR/chart.svg ({files_in(folder)})")
        if not (figures / "chart.svg").exists():
            return
        root = parsed(what, figures / "chart.svg")
        if root is None:
            return
        values, kelvin = last_form_values(p.stdout)
        state = series(root, "state")
        if not check(state is not None and len(state) == 1 and all(values.values()), f"{what}: the state marked"):
            return
        (Tdry_C, w), = state
        shown_Tdry = Tdry_C + 273.15 if kelvin else Tdry_C
        check(near(shown_Tdry, values["Tdry"]) and near(w, values["w"]),
              f"{what}: the marked state at the form's last Tdry = {values['Tdry'].strip()}, "
              f"w = {values['w'].strip()} ({shown_Tdry}, {w})")
        title = re.match(r"Psychrometric chart at P = [0-9.]+ mbar \(([0-9]+) Pa\)", texts(root)[0])
        check(title is not None and near(float(title.group(1)), values["P"]),
              f"{what}: at the form's pressure P = {values['P'].strip()} Pa ({texts(root)[0]})")


# ---------------------------------------------------------------------------
# Without the option, and a folder that cannot be written.

def without_option(cool, psychro):
    for binary, folder_name, case, output in ((cool, "cool", "counterflow_mechanical_modify", ["COOL.OUT"]),
                                              (psychro, "psychro", "worked_state", [])):
        with tempfile.TemporaryDirectory() as folder:
            p, err = run(binary, folder, [], expected(folder_name, case, "in"))
            check(p.returncode == 0 and files_in(folder) == output,
                  f"{folder_name} without --figures ({case}): nothing written but {output} ({files_in(folder)})")


def unwritable_folder(cool, psychro):
    message = re.compile(rb'^\*\*\* The figure "[^"]*" cannot be written: [^\n]+; '
                         rb'no further figures are written, the program goes on\.\n')
    for binary, folder_name, case, output in ((cool, "cool", "counterflow_mechanical_modify", "COOL.OUT"),
                                              (psychro, "psychro", "worked_state", None)):
        with tempfile.TemporaryDirectory() as folder:
            # A folder below a regular file: no one can create it, not even root.
            (Path(folder) / "plain-file").write_text("not a folder\n")
            p, err = run(binary, folder, ["--figures", "plain-file/figures"], expected(folder_name, case, "in"))
            what = f"{folder_name} --figures plain-file/figures ({case})"
            first = message.match(err)
            check(first is not None, f"{what}: one message on standard error ({err[:120]!r})")
            if first:
                same_as_transcript(what, folder_name, case, folder, p, err, output, extra_err=first.group(0))
            check(files_in(folder) == sorted(["plain-file"] + ([output] if output else [])),
                  f"{what}: nothing else written ({files_in(folder)})")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--cool", required=True)
    ap.add_argument("--psychro", required=True)
    args = ap.parse_args()
    cool, psychro = os.path.abspath(args.cool), os.path.abspath(args.psychro)
    for case, kinds in COOL_CASES.items():
        cool_figures(cool, case, kinds)
    for case in PSYCHRO_CASES:
        psychro_chart(psychro, case)
    without_option(cool, psychro)
    unwritable_folder(cool, psychro)
    print(f"figures: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
