"""heatmass.gas_mixture.properties: the C++ layer bit for bit, the MOLARO
program's printed numbers on its transcript cases and its batch runs, the
mixture's species, its arrays and its errors."""
import itertools
import json
import re
from pathlib import Path

import numpy as np
import pytest

import heatmass
from heatmass import gas_mixture

TRANSCRIPTS = Path(__file__).resolve().parents[2] / "tests" / "MOLARO"
NUMBER = {name: k for k, name in enumerate(gas_mixture.SPECIES, 1)}

# Mixtures of a grid: air, moist air (water's cp table starts at 273.15 K),
# aluminium vapour (below the collision table under 825 K), one species.
MIXTURES = [
    {"N2": 0.767, "O2": 0.233},
    {"N2": 0.7, "O2": 0.2, "H2O": 0.1},
    {"Al": 0.5, "Ar": 0.5},
    {"CO2": 1.0},
    {"N2": 0.5, "O2": 0.5000009},
]
TEMPERATURES = [250.0, 300.0, 825.0, 1000.0, 3300.0]
PRESSURES = [1e-320, 5e3, 101325.0]


def values_of(got, species, index=()):
    """The results in the order of the C++ layer's answer."""
    n = len(species)
    values = [got[c][index] for c in gas_mixture.COLUMNS]
    values += [got[p.replace("{i}", s)][index] for p in gas_mixture.SPECIES_COLUMNS for s in species]
    values += [got[m][index + (i, j)] for m in gas_mixture.MATRICES for i in range(n) for j in range(n)]
    return np.array(values)


@pytest.mark.parametrize("mixture", MIXTURES)
def test_the_cpp_layer_bit_for_bit(reference, mixture):
    species = list(mixture)
    T, P = np.meshgrid(TEMPERATURES, PRESSURES, indexing="ij")
    cp = {"H2O": np.where(T < 273.15, 1850.0, np.nan)} if "H2O" in mixture else {}
    got = gas_mixture.properties(T_K=T, P_Pa=P, mass_fractions=mixture, specific_heats=cp, threads=2)
    lines = []
    for index in np.ndindex(T.shape):
        parts = [f"gas_mixture {P[index].hex()} {T[index].hex()} {len(species)}"]
        for s in species:
            c = cp[s][index] if s in cp else float("nan")
            parts.append(f"{NUMBER[s]} {mixture[s].hex()} {c}")
        lines.append(" ".join(parts))
    expected = reference(lines)
    for index, (status, _, values) in zip(np.ndindex(T.shape), expected):
        assert got.status[index] == status, (mixture, index)
        assert values_of(got, species, index).tobytes() == np.array(values).tobytes(), (mixture, index)
    statuses = set(got.status.flat)
    assert "ok" in statuses or mixture == MIXTURES[-1]


def transcript_mixture(case):
    """The mixture typed at the start of a transcript case that runs it at once."""
    tokens = (TRANSCRIPTS / f"{case}.in").read_text().split()
    n = int(tokens[0])
    species = [gas_mixture.SPECIES[int(k) - 1] for k in tokens[1:1 + n]]
    fractions = [float(w) for w in tokens[1 + n:1 + 2 * n]]
    return dict(zip(species, fractions)), float(tokens[1 + 2 * n]), float(tokens[2 + 2 * n])


def printed(text):
    """(value, half a unit of its last printed digit) of a number as the screen shows it."""
    mantissa, _, exponent = text.upper().partition("E")
    decimals = len(mantissa.partition(".")[2])
    return float(text), 0.5 * 10.0 ** (int(exponent or 0) - decimals)


MIXTURE_LABELS = {"rho": "rho_kg_m3", "c": "c_kmol_m3", "cp": "cp_J_kgK", "k": "k_W_mK", "µ": "mu_kg_ms",
                  "nu": "nu_m2_s", "Pr": "Pr"}


def screen_numbers(case, species):
    """{(attribute, index): printed text} of the OUTPUT block of a transcript case."""
    screen = (TRANSCRIPTS / f"{case}.screen").read_text(encoding="utf-8")
    block = screen[screen.index("OUTPUT:"):screen.index("The results are written")]
    numbers = {}
    for label, value in re.findall(r"(?:^|\s)(rho|cp|c|k|µ|nu|Pr)\s+=\s*(\S+)", block, re.M):
        numbers[(MIXTURE_LABELS[label], ())] = value
    for i, value in re.findall(r"x\(\s*(\d+)\) =\s*(\S+)", block):
        numbers[(f"x_{species[int(i) - 1]}", ())] = value
    for i, value in re.findall(r"D\(\s*(\d+),m\) =\s*(\S+)", block):
        numbers[(f"Dm_{species[int(i) - 1]}_m2_s", ())] = value
    for name, i, j, value in re.findall(r"\b(D|Sc)\(\s*(\d+),\s*(\d+)\) =\s*(\S+)", block):
        numbers[(f"{name}_ij", (int(i) - 1, int(j) - 1))] = value
    return numbers


@pytest.mark.parametrize("case", ["n2_o2", "pause_after_20", "all_gases"])
def test_the_programs_printed_numbers(case):
    mixture, T, P = transcript_mixture(case)
    species = list(mixture)
    got = gas_mixture.properties(T_K=T, P_Pa=P, mass_fractions=mixture)
    numbers = screen_numbers(case, species)
    n = len(species)
    assert len(numbers) == 7 + 2 * n + n * (n - 1)
    for (name, index), text in numbers.items():
        value, half = printed(text)
        assert abs(got[name][index] - value) <= half * (1 + 1e-9), (case, name, index, text)


def test_the_batch_bit_for_bit(molaro):
    header = "T_K,P_Pa,w_N2,w_O2,w_H2O,cp_H2O_J_kgK"
    rows = list(itertools.product([250.0, 300.0, 1000.0], [5e3, 101325.0], [0.0, 0.05, 0.1], [np.nan, 1850.0]))
    text = header + "\n" + "".join(
        f"{T!r},{P!r},{0.9 - w!r},0.1,{w!r},{'' if np.isnan(cp) else repr(cp)}\n" for T, P, w, cp in rows)
    status, out = molaro(["--batch", "-", "--format", "jsonl"], text)
    assert status == 6  # water at 250 K without its cp
    T, P, w, cp = (np.array(column) for column in zip(*rows))
    got = gas_mixture.properties(T_K=T, P_Pa=P, mass_fractions={"N2": 0.9 - w, "O2": 0.1, "H2O": w},
                                 specific_heats={"H2O": cp})
    lines = [json.loads(line) for line in out.splitlines()]
    assert len(lines) == len(rows)
    for i, line in enumerate(lines):
        if got.status[i] != "ok":
            assert line["status"] != "ok" and line["message"].startswith(got.message[i]), (rows[i], line)
            continue
        assert line["status"] == "ok", (rows[i], line["message"])
        for name in got.columns:
            if np.isnan(got[name][i]):  # water left out of the mixture: its cells are empty
                assert line[name] is None and w[i] == 0.0
            else:
                assert float(line[name]) == got[name][i], (rows[i], name)
        for matrix in gas_mixture.MATRICES:
            expected = got[matrix][i]
            written = np.array([[np.nan if v is None else v for v in row] for row in line[matrix]])
            assert written.tobytes() == expected.tobytes(), (rows[i], matrix)
    assert {"ok", "cp_not_given"} <= set(got.status)


def test_species_of_no_mass_are_left_out():
    got = gas_mixture.properties(T_K=300.0, P_Pa=101325.0, mass_fractions={"N2": 0.767, "Al": 0.0, "O2": 0.233})
    alone = gas_mixture.properties(T_K=300.0, P_Pa=101325.0, mass_fractions={"N2": 0.767, "O2": 0.233})
    assert got.status == "ok" and got.species == ("N2", "Al", "O2")
    assert got.mu_kg_ms == alone.mu_kg_ms and got.x_O2 == alone.x_O2 and got.D_ij[2, 0] == alone.D_ij[1, 0]
    assert np.isnan(got.x_Al) and np.isnan(got.Dm_Al_m2_s) and np.isnan(got.D_ij[1]).all()
    assert list(got.to_dict()) == [*gas_mixture.COLUMNS, "x_N2", "x_Al", "x_O2", "Dm_N2_m2_s", "Dm_Al_m2_s",
                                   "Dm_O2_m2_s", "D_ij", "Sc_ij", "status", "message"]


def test_arrays_broadcast():
    T = np.array([[300.0], [600.0]])
    P = np.array([5e4, 1e5, 2e5])
    w = np.array([0.767, 0.8, 0.9])
    got = gas_mixture.properties(T_K=T, P_Pa=P, mass_fractions={"N2": w, "O2": 1.0 - w}, threads=3)
    assert got.rho_kg_m3.shape == (2, 3) and got.D_ij.shape == (2, 3, 2, 2) and got.status.shape == (2, 3)
    one = gas_mixture.properties(T_K=600.0, P_Pa=2e5, mass_fractions={"N2": 0.9, "O2": 1.0 - 0.9})
    assert got.nu_m2_s[1, 2] == one.nu_m2_s and (got.Sc_ij[1, 2] == one.Sc_ij).all()
    many = np.linspace(300.0, 1500.0, 2000)
    assert (gas_mixture.properties(T_K=many, P_Pa=1e5, mass_fractions={"CO2": 1.0}, threads=1).k_W_mK ==
            gas_mixture.properties(T_K=many, P_Pa=1e5, mass_fractions={"CO2": 1.0}, threads=4).k_W_mK).all()


def test_outcomes_and_errors():
    with pytest.raises(heatmass.NoResult) as raised:
        gas_mixture.properties(T_K=250.0, P_Pa=101325.0, mass_fractions={"N2": 0.9, "H2O": 0.1})
    assert raised.value.name == "cp_not_given"
    assert raised.value.message == "** Error: Specific heat for species 18 is not available at the given temperture."
    got = gas_mixture.properties(T_K=np.array([300.0, 300.0]), P_Pa=101325.0,
                                 mass_fractions={"N2": np.array([0.5, 0.9]), "O2": 0.1})
    assert list(got.status) == ["mass_fraction_sum", "ok"] and np.isnan(got.rho_kg_m3[0])
    assert got.message[0] == gas_mixture.OUTCOMES["mass_fraction_sum"]
    with pytest.raises(heatmass.NoResult, match="species 2 "):
        gas_mixture.properties(T_K=300.0, P_Pa=101325.0, mass_fractions={"Al": 1.0})
    with pytest.raises(KeyError, match="Water"):
        gas_mixture.properties(T_K=300.0, P_Pa=101325.0, mass_fractions={"Water": 1.0})
    with pytest.raises(KeyError):
        gas_mixture.properties(T_K=300.0, P_Pa=101325.0, mass_fractions={"N2": 1.0}, specific_heats={"n2": 1000.0})
    with pytest.raises(ValueError, match="not in mass_fractions"):
        gas_mixture.properties(T_K=300.0, P_Pa=101325.0, mass_fractions={"N2": 1.0}, specific_heats={"O2": 900.0})
    with pytest.raises(ValueError, match="no species"):
        gas_mixture.properties(T_K=300.0, P_Pa=101325.0, mass_fractions={})
    with pytest.raises(TypeError):
        gas_mixture.properties(T_K=300.0, P=101325.0, mass_fractions={"N2": 1.0})
    with pytest.raises(TypeError, match="N2"):
        gas_mixture.properties(T_K=300.0, P_Pa=101325.0, mass_fractions={"N2": "all"})
    with pytest.raises(TypeError):
        gas_mixture.properties(T_K=300.0, P_Pa=101325.0, mass_fractions=[("N2", 1.0)])
