#!/usr/bin/env python3
"""Writes the notebook-style pages docs/python/<page>.md: Python code that
uses the package heatmass, cell by cell, each with what it prints.

The cells are run here, in one namespace as a notebook runs them, on the
package of the build (PYTHONPATH=<build>/python), so the printed output on a
page is what the code prints today.

    PYTHONPATH=build/release/python docs/python/make_pages.py          write the pages
    PYTHONPATH=build/release/python docs/python/make_pages.py --check  compare them with fresh ones
"""
import argparse
import contextlib
import difflib
import io
import pathlib
import sys
import textwrap

FOLDER = pathlib.Path(__file__).resolve().parent

PAGES = {
    "gas_mixture_viscosity": {
        "title": "The viscosity of a gas mixture against temperature",
        "intro": (
            "`heatmass.gas_mixture.properties` computes what MOLARO shows for a mixture of its 35 "
            "species, for whole arrays of temperatures and pressures at once. Here the flue gas of "
            "natural gas burnt with some excess air beside air, from 300 K to 1500 K at "
            "atmospheric pressure. The numbers are those of the program, bit for bit; the page is "
            "made by `docs/python/make_pages.py`, which runs the cells."
        ),
        "cells": [
            ("The mixtures, by mass fraction, in the order of their keys; the temperatures as an array.", """
                import numpy as np
                import heatmass

                air = {"N2": 0.767, "O2": 0.233}
                flue_gas = {"N2": 0.724, "CO2": 0.134, "H2O": 0.110, "O2": 0.032}
                T_K = np.arange(300.0, 1501.0, 100.0)

                a = heatmass.gas_mixture.properties(T_K=T_K, P_Pa=101325.0, mass_fractions=air)
                f = heatmass.gas_mixture.properties(T_K=T_K, P_Pa=101325.0, mass_fractions=flue_gas)
                print(sorted(set(a.status)), sorted(set(f.status)))
                print(f.species, f.D_ij.shape)
            """),
            ("Each result is an array of the temperatures' shape: the dynamic viscosity `mu_kg_ms`, "
             "the Prandtl number `Pr`, the mole fraction of each species `x_<species>`.", """
                print("  T [K]  mu air [µPa s]  mu flue gas [µPa s]  Pr flue gas  x_H2O")
                for row in zip(T_K, a.mu_kg_ms, f.mu_kg_ms, f.Pr, f.x_H2O):
                    T, mu_air, mu_flue, Pr, x = row
                    print(f"{T:7.0f} {mu_air * 1e6:15.3f} {mu_flue * 1e6:20.3f} {Pr:12.4f} {x:6.4f}")
            """),
            ("Between 300 K and 1500 K the viscosity grows nearly as a power of the temperature; "
             "its exponent, fitted on a log-log scale:", """
                for name, r in (("air", a), ("flue gas", f)):
                    exponent = np.polyfit(np.log(T_K), np.log(r.mu_kg_ms), 1)[0]
                    print(f"{name:9} mu ~ T^{exponent:.3f}")
            """),
            ("Water vapour's table of specific heats ends at 2000 K; beyond it, as MOLARO asks for "
             "it, the call wants the value in `specific_heats`, and an element without it has no "
             "result:", """
                hot = heatmass.gas_mixture.properties(T_K=np.array([1800.0, 2200.0]), P_Pa=101325.0,
                                                      mass_fractions=flue_gas)
                print(list(hot.status))
                print(hot.message[1])
                hot = heatmass.gas_mixture.properties(T_K=np.array([1800.0, 2200.0]), P_Pa=101325.0,
                                                      mass_fractions=flue_gas, specific_heats={"H2O": 2900.0})
                print(list(hot.status), [f"{mu * 1e6:.3f} µPa s" for mu in hot.mu_kg_ms])
            """),
        ],
    },
}


def run_cells(cells):
    """(explanation, code, what it printed) of each cell, run in one namespace."""
    namespace = {}
    done = []
    for explanation, code in cells:
        code = textwrap.dedent(code).strip("\n")
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            exec(compile(code, "<cell>", "exec"), namespace)
        done.append((explanation, code, printed.getvalue().rstrip("\n")))
    return done


def make_page(page):
    out = [f"# {page['title']}", "", page["intro"], ""]
    for n, (explanation, code, printed) in enumerate(run_cells(page["cells"]), 1):
        out += [f"## {n}", "", explanation, "", "```python", code, "```", ""]
        if printed:
            out += ["It prints:", "", "```text", printed, "```", ""]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare the pages with freshly made ones")
    args = parser.parse_args()
    stale = []
    for name, page in PAGES.items():
        path = FOLDER / f"{name}.md"
        new = make_page(page)
        if not args.check:
            path.write_text(new, encoding="utf-8")
            continue
        old = path.read_text(encoding="utf-8") if path.exists() else ""
        if new != old:
            stale.append(name)
            sys.stdout.writelines(difflib.unified_diff(old.splitlines(True), new.splitlines(True), str(path),
                                                       "fresh", n=1))
    if stale:
        print(f"\nOut of date: {', '.join(stale)}. Run docs/python/make_pages.py and review the pages.")
        return 1
    if args.check:
        print(f"{len(PAGES)} Python pages are up to date.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
