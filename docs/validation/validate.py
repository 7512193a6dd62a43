"""Builds docs/validation.md and its figures: the suite's values beside IAPWS,
psychrolib and NASA's CEA.  Run by make_validation.sh, which builds the driver
and MOLARO and installs psychrolib first; see the page for the conditions of
each comparison.
"""

import argparse
import datetime
import json
import math
import multiprocessing
import os
import re
import subprocess
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

import references as ref  # noqa: E402
from scipy.optimize import brentq  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ATM = ref.ATMOSPHERE_PA
RH_CURVES = (10.0, 50.0, 90.0)  # % of the wet-bulb figure

# Moist-air states of the tables: pressure (Pa), dry bulb (°C), relative humidity (%).
STATES = [
    (ATM, -20.0, 80.0), (ATM, -10.0, 50.0), (ATM, 0.0, 90.0), (ATM, 10.0, 70.0),
    (ATM, 20.0, 50.0), (ATM, 25.0, 50.0), (ATM, 30.0, 80.0), (ATM, 40.0, 30.0),
    (ATM, 40.0, 95.0), (ATM, 50.0, 50.0), (ATM, 60.0, 20.0), (ATM, 80.0, 10.0),
    (80000.0, 20.0, 50.0), (80000.0, 35.0, 40.0),
]
SATURATION_TABLE_C = [-40, -30, -20, -10, -5, 0, 0.01, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100]
SATURATION_RATIO_TABLE_C = [-40, -20, -10, 0, 10, 20, 25, 30, 40, 50, 60, 70, 80, 90]

# MOLARO species beside CEA's name for it (None: CEA has no transport data)
# and the temperatures (K) its specific-heat table covers, so that no run asks
# for a specific heat.
MOLARO_SPECIES = [
    (1, "Air", "air", (200, 2500)), (2, "Al", None, (200, 2500)), (3, "Al2", None, (200, 2500)),
    (4, "AlO", None, (200, 2500)), (5, "Ar", "Ar", (200, 2500)), (6, "C", "C", (200, 2500)),
    (7, "CCl2F2", "CCL2F2", (200, 2500)), (8, "CCl4", "CCL4", (200, 2500)), (9, "CH4", "CH4", (200, 2500)),
    (10, "C2H5OH", "C2H5OH", (200, 2000)), (11, "nC5H12", None, (200, 2000)), (12, "C6H12", None, (300, 1500)),
    (13, "nC6H14", None, (200, 2000)), (14, "CO", "CO", (200, 2500)), (15, "CO2", "CO2", (200, 2500)),
    (16, "Cl2", "CL2", (200, 2500)), (17, "H2", "H2", (20, 2000)), (18, "H2O", "H2O", (273.15, 2000)),
    (19, "H2O2", None, (200, 1500)), (20, "H2S", "H2S", (200, 2500)), (21, "HCl", "HCL", (200, 2500)),
    (22, "He", "He", (200, 2500)), (23, "Hg", None, (200, 2500)), (24, "I2", "I2", (200, 2500)),
    (25, "N2", "N2", (150, 2500)), (26, "N2O", "N2O", (200, 2500)), (27, "NH3", "NH3", (200, 2500)),
    (28, "Ne", "Ne", (200, 2500)), (29, "NO", "NO", (200, 2500)), (30, "O", "O", (200, 2500)),
    (31, "OH", "OH", (200, 2500)), (32, "O2", "O2", (150, 2500)), (33, "SO2", "SO2", (200, 2500)),
    (34, "UF6", "UF6", (300, 1000)), (35, "Xe", "Xe", (200, 2500)),
]
MOLARO_GRID_K = [300.0 + 100.0 * i for i in range(18)]  # 300 … 2000 K
MOLARO_TABLE_K = (300.0, 1000.0)
AIR_FIT_FROM_K = 300.0  # CEA's N2–O2 interaction fit starts here

MIXTURE_T_K = (300.0, 400.0, 600.0, 1000.0)
MIXTURE_TABLE_M = (0.0, 0.2, 0.4, 0.6, 0.8, 1.0)


# ---------------------------------------------------------------------------
# Formatting.

def dev_percent(value, reference):
    return 100.0 * (value / reference - 1.0)


def fmt(v, digits=4):
    """v to `digits` significant digits, "—" for no value."""
    if v is None:
        return "—"
    if v == 0:
        return "0"
    exponent = int(math.floor(math.log10(abs(v))))
    decimals = max(digits - 1 - exponent, 0)
    return "%.*f" % (decimals, v)


def signed(v, decimals):
    """A deviation with its sign, the minus as a minus sign."""
    if v is None:
        return "—"
    text = "%+.*f" % (decimals, v)
    if float(text) == 0:
        text = "%.*f" % (decimals, 0.0)
    return text.replace("-", "−")


def minus(text):
    return text.replace("-", "−")


def table(headers, rows, align=None):
    align = align or ["r"] * len(headers)
    marks = {"l": ":---", "r": "---:", "c": ":---:"}
    lines = ["| " + " | ".join(headers) + " |", "|" + "|".join(marks[a] for a in align) + "|"]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


def value_range(values, decimals):
    """"min … max" of the deviations, signed."""
    values = [v for v in values if v is not None]
    return "%s … %s" % (signed(min(values), decimals), signed(max(values), decimals))


def max_abs(values):
    values = [abs(v) for v in values if v is not None]
    return max(values) if values else None


def state_label(p, t, rh):
    pressure = "" if p == ATM else ", %g kPa" % (p / 1000.0)
    return minus("%g °C, %g %%%s" % (t, rh, pressure))


# ---------------------------------------------------------------------------
# Moist air.

def save_moist_air_figure(fig, ax, xlabel, ylabel, title, path, legend_columns):
    """Labels, grid and legend of a figure over −40 … 100 °C, then the PNG."""
    ax.set_xlabel(xlabel)
    ax.set_ylabel(ylabel)
    ax.set_title(title)
    ax.set_xlim(-40, 100)
    ax.grid(True, alpha=0.3)
    ax.legend(loc="best", fontsize=9, ncol=legend_columns)
    fig.tight_layout()
    fig.savefig(path, dpi=110)
    plt.close(fig)


def saturation_section(suite, psy, figure_dir, v):
    fine = [-40.0 + 0.5 * i for i in range(281)]
    temps = sorted(set(fine) | set(SATURATION_TABLE_C))
    own = dict(zip(temps, suite.saturation(temps)))
    lib = dict(zip(temps, psy.ask([{"op": "sat", "T": t} for t in temps])))
    iapws = {t: ref.saturation_pressure_iapws(t) for t in temps}

    dev = {name: {t: dev_percent(f(t), iapws[t]) for t in temps} for name, f in (
        ("gg", lambda t: own[t][0]), ("hw", lambda t: own[t][1]), ("psy", lambda t: lib[t]["ps"]),
        ("gg32", lambda t: own[t][3]), ("hw32", lambda t: own[t][4]))}
    water = [t for t in temps if t >= 0.01]
    ice = [t for t in temps if t < 0.0]
    for name in ("gg", "hw", "psy"):
        v["sat_%s_water_max" % name] = "%.3f" % max_abs(dev[name][t] for t in water)
        v["sat_%s_ice_max" % name] = "%.3f" % max_abs(dev[name][t] for t in ice)
        v["sat_%s_water_range" % name] = value_range([dev[name][t] for t in water], 3)
        v["sat_%s_ice_range" % name] = value_range([dev[name][t] for t in ice], 3)
    v["sat_32_max"] = "%.1e" % max_abs([abs(dev["gg32"][t] - dev["gg"][t]) for t in temps] +
                                       [abs(dev["hw32"][t] - dev["hw"][t]) for t in temps])
    v["sat_if97_max"] = "%.4f" % max_abs(dev_percent(ref.saturation_pressure_if97(t), iapws[t]) for t in water)

    rows = []
    for t in SATURATION_TABLE_C:
        if97 = ref.saturation_pressure_if97(t) if t >= 0.01 else None
        rows.append([minus("%g" % t), "ice" if t < 0.01 else "water", fmt(iapws[t], 6), fmt(if97, 6),
                     fmt(own[t][0], 6), signed(dev["gg"][t], 3), fmt(own[t][1], 6), signed(dev["hw"][t], 3),
                     signed(dev["psy"][t], 3)])
    v["table_saturation"] = table(
        ["T (°C)", "over", "IAPWS (Pa)", "IF97 (Pa)", "Goff-Gratch (Pa)", "Δ %", "Hyland-Wexler (Pa)", "Δ %",
         "psychrolib Δ %"], rows, ["r", "l"] + ["r"] * 7)

    fig, ax = plt.subplots(figsize=(8, 4.8))
    ax.axhline(0, color="0.6", lw=0.8)
    ax.axvline(0, color="0.8", lw=0.8, ls=":")
    ax.plot(fine, [dev["gg"][t] for t in fine], label="suite, Goff-Gratch (ice below 0.01 °C)", lw=1.8)
    # The two Hyland-Wexler curves coincide: the suite's as a wide line, psychrolib's dashes over it.
    ax.plot(fine, [dev["hw"][t] for t in fine], label="suite, Hyland-Wexler (ice at and below 0 °C)", lw=5,
            alpha=0.6)
    ax.plot(fine, [dev["psy"][t] for t in fine], "--", label="psychrolib, Hyland-Wexler (ice at and below 0.01 °C)",
            lw=1.2, color="k")
    save_moist_air_figure(fig, ax, "temperature (°C)", "deviation from IAPWS (%)",
                          "Saturation vapour pressure: deviation from IAPWS\n"
                          "(IAPWS 2011 sublimation pressure below 0.01 °C, IAPWS-95 above)",
                          os.path.join(figure_dir, "saturation_pressure.png"), 1)


def saturation_ratio_section(suite, psy, v):
    temps = SATURATION_RATIO_TABLE_C
    own = suite.saturation_humidity_ratio(ATM, temps)
    lib = psy.ask([{"op": "ws", "P": ATM, "T": t} for t in temps])
    rows, devs_own, devs_psy = [], [], []
    for t, o, p in zip(temps, own, lib):
        W = ref.saturation_mass_fraction_iapws(t, ATM)
        ws = W / (1.0 - W)
        enhancement = ref.saturation_mole_fraction_iapws(t, ATM) / (ref.saturation_pressure_iapws(t) / ATM)
        d_own, d_psy = dev_percent(o[0], ws), dev_percent(p["Ws"], ws)
        devs_own.append(d_own)
        devs_psy.append(d_psy)
        rows.append([minus("%g" % t), fmt(1000 * ws, 5), "%.4f" % enhancement, fmt(1000 * o[0], 5), signed(d_own, 2),
                     fmt(1000 * p["Ws"], 5), signed(d_psy, 2)])
    v["table_saturation_ratio"] = table(
        ["T (°C)", "IAPWS Ws (g/kg)", "IAPWS f", "suite Ws (g/kg)", "Δ %", "psychrolib Ws (g/kg)", "Δ %"], rows)
    v["ws_own_max"] = "%.2f" % max_abs(devs_own)
    v["ws_own_range"] = value_range(devs_own, 2)
    v["ws_psy_range"] = value_range(devs_psy, 2)


def _iapws_wet_bulb(args):
    p, t, rh, twet_guess = args
    return ref.iapws_state(p, t, rh, twet_guess, None)["Twet"]


def _iapws_state(args):
    return ref.iapws_state(*args)


def states_section(suite, psy, pool, v):
    own = suite.states(STATES)
    lib = psy.ask([{"op": "state", "P": p, "T": t, "RH": rh} for p, t, rh in STATES])
    iapws = pool.map(_iapws_state, [(p, t, rh, q["Twet"], q["Tdew"]) for (p, t, rh), q in zip(STATES, lib)])

    # The suite at the humidity ratio IAPWS has for the state: Twet Tdew h rho.
    own_w = suite.states_at_humidity_ratio([(p, t, r["w"]) for (p, t, _), r in zip(STATES, iapws)])

    # The suite: w m1 x1 Twet Tdew h rho; psychrolib's enthalpy is per kg dry air in J.
    quantities = [
        ("w", lambda o, ow: 1000 * o[0], None, lambda q: 1000 * q["w"], lambda r: 1000 * r["w"], "rel", 4),
        ("Twet", lambda o, ow: o[3], lambda ow: ow[0], lambda q: q["Twet"], lambda r: r["Twet"], "abs", 3),
        ("Tdew", lambda o, ow: o[4], lambda ow: ow[1], lambda q: q["Tdew"], lambda r: r["Tdew"], "abs", 3),
        ("h", lambda o, ow: o[5], lambda ow: ow[2], lambda q: q["h"] / 1000 / (1 + q["w"]), lambda r: r["h"],
         "abs", 3),
        ("rho", lambda o, ow: o[6], lambda ow: ow[3], lambda q: q["rho"], lambda r: r["rho"], "rel", 5),
    ]
    for key, f_own, f_own_w, f_psy, f_ref, kind, digits in quantities:
        rows, d_own, d_own_w, d_psy = [], [], [], []
        for state, o, ow, q, r in zip(STATES, own, own_w, lib, iapws):
            a, b, c = f_own(o, ow), f_psy(q), f_ref(r)
            a_w = f_own_w(ow) if f_own_w else None
            if kind == "rel":
                da, db = dev_percent(a, c), dev_percent(b, c)
                dw = dev_percent(a_w, c) if f_own_w else None
                cells = [fmt(c, digits + 1), fmt(a, digits + 1), signed(da, 3 if key == "rho" else 2)]
                cells += [signed(dw, 3)] if f_own_w else []
                cells += [fmt(b, digits + 1), signed(db, 3 if key == "rho" else 2)]
            else:
                da, db = a - c, b - c
                dw = a_w - c if f_own_w else None
                cells = [minus("%.*f" % (digits, c)), minus("%.*f" % (digits, a)), signed(da, digits)]
                cells += [signed(dw, digits)] if f_own_w else []
                cells += [minus("%.*f" % (digits, b)), signed(db, digits)]
            d_own.append(da)
            d_own_w.append(dw)
            d_psy.append(db)
            rows.append([state_label(*state)] + cells)
        unit = "Δ %" if kind == "rel" else ("Δ K" if key in ("Twet", "Tdew") else "Δ kJ/kg")
        headers = ["state (T, RH)", "IAPWS", "suite", unit] + (["suite at IAPWS w, " + unit] if f_own_w else [])
        headers += ["psychrolib", unit]
        v["table_state_" + key] = table(headers, rows, ["l"] + ["r"] * (len(headers) - 1))
        v["state_%s_own_max" % key] = "%.3f" % max_abs(d_own)
        v["state_%s_psy_max" % key] = "%.3f" % max_abs(d_psy)
        v["state_%s_own_range" % key] = value_range(d_own, 3)
        v["state_%s_psy_range" % key] = value_range(d_psy, 3)
        if f_own_w:
            v["state_%s_own_w_max" % key] = "%.3f" % max_abs(d_own_w)
    v["state_32_twet_max"] = "%.1e" % max_abs(o[7] - o[3] for o in own)
    v["state_32_tdew_max"] = "%.1e" % max_abs(o[8] - o[4] for o in own)
    # The calculator's worked state: 25 °C, 50 %, one atmosphere.
    o = own[STATES.index((ATM, 25.0, 50.0))]
    v["check_state"] = "w = %.7f, Twet = %.3f °C, Tdew = %.3f °C, h = %.3f kJ/kg, ρ = %.4f kg/m³" % (
        o[0], o[3], o[4], o[5], o[6])


def wet_bulb_section(suite, psy, pool, figure_dir, v):
    temps = [-40.0 + 2.5 * i for i in range(57)]
    cases = [(ATM, t, rh) for rh in RH_CURVES for t in temps]
    own = suite.states(cases)
    lib = psy.ask([{"op": "state", "P": p, "T": t, "RH": rh} for p, t, rh in cases])
    iapws = pool.map(_iapws_wet_bulb, [(p, t, rh, q["Twet"]) for (p, t, rh), q in zip(cases, lib)])
    d_own = [o[3] - r for o, r in zip(own, iapws)]
    d_psy = [q["Twet"] - r for q, r in zip(lib, iapws)]
    d_32 = [o[7] - r for o, r in zip(own, iapws)]
    v["wb_own_max"] = "%.3f" % max_abs(d_own)
    v["wb_psy_max"] = "%.3f" % max_abs(d_psy)
    v["wb_32_max"] = "%.1e" % max_abs(a - b for a, b in zip(d_32, d_own))
    # Deviation over the range of everyday states, −10 … 50 °C.
    everyday = [i for i, (_, t, _) in enumerate(cases) if -10 <= t <= 50]
    v["wb_own_everyday"] = "%.3f" % max_abs(d_own[i] for i in everyday)
    v["wb_psy_everyday"] = "%.3f" % max_abs(d_psy[i] for i in everyday)
    v["wb_own_range"] = value_range(d_own, 3)
    v["wb_psy_range"] = value_range(d_psy, 3)
    v["wb_own_everyday_range"] = value_range([d_own[i] for i in everyday], 3)
    v["wb_psy_everyday_range"] = value_range([d_psy[i] for i in everyday], 3)

    fig, ax = plt.subplots(figsize=(8, 4.8))
    ax.axhline(0, color="0.6", lw=0.8)
    colours = ("tab:blue", "tab:orange", "tab:green")
    n = len(temps)
    for k, (rh, colour) in enumerate(zip(RH_CURVES, colours)):
        ax.plot(temps, d_own[k * n:(k + 1) * n], color=colour, lw=1.8, label="suite, RH %g %%" % rh)
    for k, (rh, colour) in enumerate(zip(RH_CURVES, colours)):
        ax.plot(temps, d_psy[k * n:(k + 1) * n], color=colour, lw=1.2, ls="--", label="psychrolib, RH %g %%" % rh)
    save_moist_air_figure(fig, ax, "dry-bulb temperature (°C)", "wet bulb − IAPWS wet bulb (K)",
                          "Thermodynamic wet-bulb temperature at 101.325 kPa:\n"
                          "deviation from adiabatic saturation with IAPWS 2010 moist air",
                          os.path.join(figure_dir, "wet_bulb.png"), 2)


# ---------------------------------------------------------------------------
# Transport properties.

def molaro_series(molaro, species_no, cp_range, temps):
    inside = [t for t in temps if cp_range[0] <= t <= cp_range[1]]
    values = dict(zip(inside, molaro.pure_gas(species_no, inside))) if inside else {}
    return {t: values.get(t) for t in temps}


def cea_air(cea, temps):
    temps_in = [t for t in temps if t >= AIR_FIT_FROM_K]
    return dict(zip(temps_in, cea.transport(ref.CEA_AIR, temps_in)))


# Species that CEA cannot set up (no thermodynamic data) but whose transport
# fits it carries: their fits are evaluated directly.
CEA_FIT_ONLY = set()


def cea_species(cea, name, temps):
    """{T: (mu or None, k or None)} where CEA has fits for the species."""
    if name == "air":
        return cea_air(cea, temps)
    temps_in = [t for t in temps if cea.covers(name, "V", t)]
    try:
        values = cea.transport({name: 1.0}, temps_in)
    except ref.CeaRefused:
        values = [(cea.fit_value(name, "V", t), cea.fit_value(name, "C", t)) for t in temps_in]
        CEA_FIT_ONLY.add(name)
    out = {}
    for t, (mu, k) in zip(temps_in, values):
        # CEA's pure-gas value is its fit; a run that disagrees read stale data.
        if abs(mu / cea.fit_value(name, "V", t) - 1) > 1e-3:
            raise RuntimeError("CEA's viscosity of %s at %g K is not its fit" % (name, t))
        out[t] = (mu, k if cea.covers(name, "C", t) else None)
    return out


def transport_section(suite, molaro, cea, figure_dir, v):
    # Air from 150 K, steam from its first table point, both to 2000 K.
    air_fine = [150.0 + 5.0 * i for i in range(371)]
    steam_fine = sorted([273.15, 373.15] + [275.0 + 5.0 * i for i in range(346)])
    coarse_air = [200.0 + 100.0 * i for i in range(19)]
    coarse_steam = [273.15, 300.0, 350.0, 373.15] + [400.0 + 100.0 * i for i in range(17)]

    sa_air = dict(zip(air_fine, suite.steam_air([(0.0, t, ATM) for t in air_fine])))
    sa_steam = dict(zip(steam_fine, suite.steam_air([(1.0, t, ATM) for t in steam_fine])))
    lemmon = {t: ref.air_transport_lemmon(t) for t in sorted(set(air_fine) | set(coarse_air))}
    low, high = ref.STEAM_TRANSPORT_RANGE_K
    steam_ref_temps = sorted(t for t in set(steam_fine) | set(coarse_steam) if low <= t <= high)
    iapws = {t: (ref.steam_viscosity_iapws(t), ref.steam_conductivity_iapws(t)) for t in steam_ref_temps}
    mol_air = molaro_series(molaro, 1, (200, 2500), coarse_air)
    mol_steam = molaro_series(molaro, 18, (273.15, 2000), coarse_steam)
    cea_a = cea_air(cea, coarse_air)
    cea_s = cea_species(cea, "H2O", coarse_steam)

    # The effect of the density at one atmosphere on the IAPWS steam values.
    at_400 = (ref.steam_viscosity_iapws(400.0, ATM) / iapws[400.0][0] - 1,
              ref.steam_conductivity_iapws(400.0, ATM) / iapws[400.0][1] - 1)
    v["steam_density_effect"] = "%s %% in viscosity and %s %% in conductivity" % (
        signed(100 * at_400[0], 2), signed(100 * at_400[1], 2))

    def rows_for(temps, reference, own, mol, cea_values, scale_mu=1e6):
        rows = []
        for t in temps:
            r = reference.get(t)
            if r is None:
                continue
            o, m, c = own.get(t), mol.get(t), cea_values.get(t)
            row = [minus("%g" % t)]
            for i in (0, 1):
                row.append(fmt(r[i] * (scale_mu if i == 0 else 1), 4))
                row.append(signed(dev_percent(o[i], r[i]), 1) if o else "—")
                row.append(signed(dev_percent(m[i], r[i]), 1) if m else "—")
                row.append(signed(dev_percent(c[i], r[i]), 1) if c and c[i] is not None else "—")
            rows.append(row)
        return rows

    headers = ["T (K)", "μ ref (µPa s)", "steamair Δ %", "MOLARO Δ %", "CEA Δ %",
               "k ref (W/(m K))", "steamair Δ %", "MOLARO Δ %", "CEA Δ %"]
    air_table_T = [150.0, 200.0, 300.0, 400.0, 500.0, 600.0, 800.0, 1000.0, 1300.0, 1500.0, 1700.0, 2000.0]
    own_air = {t: (sa_air[t][0], sa_air[t][1]) for t in air_fine if sa_air[t]}
    v["table_air"] = table(headers, rows_for(air_table_T, lemmon, own_air, mol_air, cea_a))
    steam_table_T = [273.15, 300.0, 350.0, 373.15, 400.0, 500.0, 600.0, 800.0, 1000.0, 1100.0]
    own_steam = {t: (sa_steam[t][0], sa_steam[t][1]) for t in steam_fine if sa_steam[t]}
    v["table_steam"] = table(headers, rows_for(steam_table_T, iapws, own_steam, mol_steam, cea_s))

    # Above the IAPWS range, steam against CEA.
    rows = []
    for t in (1200.0, 1500.0, 1800.0, 2000.0):
        c, o, m = cea_s[t], own_steam.get(t), mol_steam.get(t)
        rows.append([minus("%g" % t), fmt(c[0] * 1e6, 4), signed(dev_percent(o[0], c[0]), 1),
                     signed(dev_percent(m[0], c[0]), 1) if m else "—", fmt(c[1], 4),
                     signed(dev_percent(o[1], c[1]), 1), signed(dev_percent(m[1], c[1]), 1) if m else "—"])
    v["steam_2000_mu"] = signed(dev_percent(own_steam[2000.0][0], cea_s[2000.0][0]), 0)
    v["steam_2000_k"] = signed(dev_percent(own_steam[2000.0][1], cea_s[2000.0][1]), 0)
    v["table_steam_high"] = table(["T (K)", "CEA μ (µPa s)", "steamair Δ %", "MOLARO Δ %", "CEA k (W/(m K))",
                                   "steamair Δ %", "MOLARO Δ %"], rows)

    def span(series, reference, i, temps):
        d = [dev_percent(series[t][i], reference[t][i]) for t in temps
             if series.get(t) and reference.get(t) and series[t][i] is not None]
        return "%s … %s" % (signed(min(d), 1), signed(max(d), 1))

    air_T = [t for t in air_fine if t in lemmon]
    steam_T = [t for t in steam_fine if t in iapws]
    for t in (273.15, 373.15, 400.0):
        v["steam_mu_%d" % t] = signed(dev_percent(own_steam[t][0], iapws[t][0]), 1)
    v["air_mu_span"] = span(own_air, lemmon, 0, air_T)
    v["air_k_span"] = span(own_air, lemmon, 1, air_T)
    v["steam_mu_span"] = span(own_steam, iapws, 0, steam_T)
    v["steam_k_span"] = span(own_steam, iapws, 1, steam_T)
    v["mol_air_mu_span"] = span(mol_air, lemmon, 0, coarse_air)
    v["mol_air_k_span"] = span(mol_air, lemmon, 1, coarse_air)
    steam_coarse_ref = [t for t in coarse_steam if t in iapws]
    v["mol_steam_mu_span"] = span(mol_steam, iapws, 0, steam_coarse_ref)
    v["mol_steam_k_span"] = span(mol_steam, iapws, 1, steam_coarse_ref)
    v["cea_air_mu_span"] = span(cea_a, lemmon, 0, [t for t in coarse_air if t in cea_a])
    v["cea_air_k_span"] = span(cea_a, lemmon, 1, [t for t in coarse_air if t in cea_a])
    v["cea_steam_mu_span"] = span(cea_s, iapws, 0, [t for t in steam_coarse_ref if t in cea_s])
    v["cea_steam_k_span"] = span(cea_s, iapws, 1, [t for t in steam_coarse_ref if t in cea_s])

    fig, axes = plt.subplots(2, 2, figsize=(10, 7.2), sharex="col")
    panels = [(axes[0][0], "air: viscosity", own_air, mol_air, cea_a, lemmon, air_T, coarse_air, 0),
              (axes[1][0], "air: thermal conductivity", own_air, mol_air, cea_a, lemmon, air_T, coarse_air, 1),
              (axes[0][1], "steam: viscosity", own_steam, mol_steam, cea_s, iapws, steam_T, steam_coarse_ref, 0),
              (axes[1][1], "steam: thermal conductivity", own_steam, mol_steam, cea_s, iapws, steam_T,
               steam_coarse_ref, 1)]
    for ax, title, own, mol, cea_v, reference, fine_T, coarse_T, i in panels:
        ax.axhline(0, color="0.6", lw=0.8)
        ot = [t for t in fine_T if t in own]
        ax.plot(ot, [dev_percent(own[t][i], reference[t][i]) for t in ot], lw=1.8, label="steamair tables")
        mt = [t for t in coarse_T if mol.get(t)]
        ax.plot(mt, [dev_percent(mol[t][i], reference[t][i]) for t in mt], "o-", ms=4, lw=1.0,
                label="MOLARO (kinetic theory)")
        ct = [t for t in coarse_T if cea_v.get(t) and cea_v[t][i] is not None]
        ax.plot(ct, [dev_percent(cea_v[t][i], reference[t][i]) for t in ct], "s--", ms=4, lw=1.0, color="k",
                label="CEA (rocketcea)")
        ax.set_title(title, fontsize=10)
        ax.grid(True, alpha=0.3)
        ax.set_ylabel("deviation (%)")
    axes[1][0].set_xlabel("temperature (K)")
    axes[1][1].set_xlabel("temperature (K)")
    axes[0][0].legend(fontsize=8, loc="best")
    fig.suptitle("Pure-gas transport properties at 101.325 kPa: deviation from the reference\n"
                 "air: Lemmon-Jacobsen (2004);  steam: IAPWS 2008 / 2011, dilute gas, 273–1173 K",
                 fontsize=11)
    fig.tight_layout()
    fig.savefig(os.path.join(figure_dir, "pure_gas_transport.png"), dpi=110)
    plt.close(fig)


def mixture_section(suite, cea, figure_dir, v):
    fractions = [0.02 * i for i in range(51)]
    own = {T: suite.steam_air([(m, T, ATM) for m in fractions]) for T in MIXTURE_T_K}
    reference = {T: [ref.steam_air_viscosity_reference(m, T) for m in fractions] for T in MIXTURE_T_K}
    cea_m = [0.1 * i for i in range(11)]
    M_air = sum(x * ref.MOLAR_MASS_CEA[s] for s, x in ref.CEA_AIR.items())
    cea_values = {}
    for T in MIXTURE_T_K:
        if not cea.covers("H2O", "V", T):
            continue
        values = []
        for m in cea_m:
            moles = {s: x * (1 - m) / M_air for s, x in ref.CEA_AIR.items()} if m < 1 else {}
            if m > 0:
                moles["H2O"] = m / ref.MOLAR_MASS_CEA["H2O"]
            values.append(cea.transport(moles, [T])[0][0])
        cea_values[T] = values
    cea_T = sorted(cea_values)

    fig, (top, bottom) = plt.subplots(2, 1, figsize=(10, 8), sharex=True, gridspec_kw={"height_ratios": [3, 2]})
    colours = ("tab:blue", "tab:orange", "tab:green", "tab:red")
    for T, colour in zip(MIXTURE_T_K, colours):
        top.plot(fractions, [o[0] * 1e6 for o in own[T]], color=colour, lw=1.8)
        top.plot(fractions, [r * 1e6 for r in reference[T]], color=colour, lw=1.2, ls="--")
        bottom.plot(fractions, [dev_percent(o[0], r) for o, r in zip(own[T], reference[T])], color=colour, lw=1.8)
        if T in cea_values:
            top.plot(cea_m, [c * 1e6 for c in cea_values[T]], "s", color=colour, ms=4, mfc="none")
            ref_at = [ref.steam_air_viscosity_reference(m, T) for m in cea_m]
            bottom.plot(cea_m, [dev_percent(c, r) for c, r in zip(cea_values[T], ref_at)], "s:", color=colour,
                        ms=4, mfc="none", lw=0.8)
    top.set_ylabel("viscosity (µPa s)")
    top.set_title("Viscosity of steam-air mixtures at 101.325 kPa")
    top.grid(True, alpha=0.3)
    bottom.axhline(0, color="0.6", lw=0.8)
    bottom.set_xlabel("vapour mass fraction m (kg steam / kg mixture)")
    bottom.set_ylabel("deviation from the reference (%)")
    bottom.grid(True, alpha=0.3)
    bottom.set_xlim(0, 1)
    # One legend for the line styles, one for the temperatures, beside the plots.
    from matplotlib.lines import Line2D
    styles = [Line2D([], [], color="k", lw=1.8, label="steamair"),
              Line2D([], [], color="k", lw=1.2, ls="--", label="reference: Wilke's rule on\nIAPWS 2008 steam and\n"
                                                               "Lemmon-Jacobsen air"),
              Line2D([], [], color="k", ls=":", marker="s", mfc="none", ms=4, lw=0.8, label="CEA (rocketcea)")]
    temperatures = [Line2D([], [], color=c, lw=3, label="%g K" % T) for T, c in zip(MIXTURE_T_K, colours)]
    top.legend(handles=styles, loc="upper left", bbox_to_anchor=(1.02, 1.0), fontsize=9, title="model")
    bottom.legend(handles=temperatures, loc="upper left", bbox_to_anchor=(1.02, 1.0), fontsize=9,
                  title="temperature")
    fig.tight_layout()
    fig.savefig(os.path.join(figure_dir, "steam_air_viscosity.png"), dpi=110)
    plt.close(fig)

    rows = []
    for T in MIXTURE_T_K:
        for m in MIXTURE_TABLE_M:
            i = fractions.index(min(fractions, key=lambda f: abs(f - m)))
            o, r = own[T][i][0], reference[T][i]
            c = cea_values[T][cea_m.index(min(cea_m, key=lambda f: abs(f - m)))] if T in cea_values else None
            rows.append(["%g" % T, "%g" % m, fmt(r * 1e6, 4), fmt(o * 1e6, 4), signed(dev_percent(o, r), 1),
                         fmt(c * 1e6, 4) if c else "—", signed(dev_percent(c, r), 1) if c else "—"])
    v["table_mixture"] = table(["T (K)", "m", "reference (µPa s)", "steamair (µPa s)", "Δ %", "CEA (µPa s)", "Δ %"],
                               rows)
    # The largest deviation inside the mixture, beyond what the pure gases show.
    inner = []
    for T in MIXTURE_T_K:
        d = [dev_percent(o[0], r) for o, r in zip(own[T], reference[T])]
        line = [d[0] + (d[-1] - d[0]) * f for f in fractions]
        inner.append(max_abs(a - b for a, b in zip(d, line)))
    v["mixture_inner_max"] = "%.2f" % max(inner)
    v["mixture_cea_T"] = ", ".join("%g" % T for T in cea_T)
    # How far the two references part: CEA against the Wilke reference.
    worst = max(((dev_percent(c, ref.steam_air_viscosity_reference(m, T)), m, T)
                 for T in cea_T for m, c in zip(cea_m, cea_values[T])), key=lambda d: abs(d[0]))
    v["mixture_cea_max"] = "%s %% (at m = %g and %g K)" % (signed(worst[0], 0), worst[1], worst[2])


def molaro_section(molaro, cea, v):
    rows_mu, rows_k, missing, notes = [], [], [], []
    worst_of = {0: [], 1: []}
    for no, name, cea_name, cp_range in MOLARO_SPECIES:
        if cea_name is None:
            missing.append(name)
            continue
        mol = molaro_series(molaro, no, cp_range, MOLARO_GRID_K)
        c = cea_species(cea, cea_name, MOLARO_GRID_K)
        refused = [t for t in MOLARO_GRID_K if cp_range[0] <= t <= cp_range[1] and mol[t] is None]
        if refused:
            notes.append("%s above %g K" % (name, min(refused) - 100))
        for i, rows in ((0, rows_mu), (1, rows_k)):
            scale = 1e6 if i == 0 else 1.0
            devs = {t: dev_percent(mol[t][i], c[t][i]) for t in MOLARO_GRID_K
                    if mol.get(t) and c.get(t) and c[t][i] is not None}
            row = [name]
            for t in MOLARO_TABLE_K:
                have = t in devs
                row += [fmt(mol[t][i] * scale, 4) if mol.get(t) else "—",
                        fmt(c[t][i] * scale, 4) if c.get(t) and c[t][i] is not None else "—",
                        signed(devs[t], 1) if have else "—"]
            if name == "Cl2" and 300.0 in devs:
                v["molaro_cl2_%s_300" % ("mu", "k")[i]] = signed(devs[300.0], 0)
            if devs:
                worst = max(devs, key=lambda t: abs(devs[t]))
                worst_of[i].append(devs[worst])
                row += [signed(devs[worst], 1) + " at %g K" % worst, "%g–%g" % (min(devs), max(devs))]
            else:
                row += ["—", "—"]
            rows.append(row)
    v["molaro_count"] = str(len(rows_mu))
    headers = ["species", "MOLARO 300 K", "CEA 300 K", "Δ %", "MOLARO 1000 K", "CEA 1000 K", "Δ %",
               "largest Δ %", "compared (K)"]
    v["table_molaro_mu"] = table(headers, rows_mu, ["l"] + ["r"] * 8)
    v["table_molaro_k"] = table(headers, rows_k, ["l"] + ["r"] * 8)
    v["molaro_missing"] = ", ".join(missing)
    molaro_name = {cea_name: name for _, name, cea_name, _ in MOLARO_SPECIES}
    v["cea_fit_only"] = " and ".join(sorted(molaro_name[n] for n in CEA_FIT_ONLY)) or "none"
    v["molaro_refused"] = "; ".join(notes) if notes else "none"

    mu_devs, k_devs = worst_of[0], worst_of[1]
    v["molaro_mu_median"] = "%.1f" % sorted(abs(d) for d in mu_devs)[len(mu_devs) // 2]
    v["molaro_k_median"] = "%.1f" % sorted(abs(d) for d in k_devs)[len(k_devs) // 2]
    v["molaro_mu_within5"] = "%d of %d" % (sum(abs(d) <= 5 for d in mu_devs), len(mu_devs))
    v["molaro_k_within10"] = "%d of %d" % (sum(abs(d) <= 10 for d in k_devs), len(k_devs))


# ---------------------------------------------------------------------------
# The cooling-tower program.

COOL_P_MBAR = 1013.25
COOL_P_PA = 100.0 * COOL_P_MBAR
MBAR_PA = 100.0

# Counterflow duties of Merkel's integral: the water's range, the inlet air
# (dry bulb °C, vapour mass fraction) and the ratios m°L/m°G compared.
MERKEL_DUTIES = [
    ((40.0, 30.0), (25.0, 0.012658), (2.0 / 3.0, 1.0, 1.5)),
    ((35.0, 27.0), (20.0, 0.008), (0.8, 1.2)),
    ((50.0, 35.0), (30.0, 0.015), (0.8, 1.2)),
    ((30.0, 24.0), (15.0, 0.006), (0.8, 1.2)),
]
MERKEL_SWEEP = [0.3 + 0.05 * i for i in range(40)]  # ratios of the figure
MERKEL_NODES = 64  # Simpson intervals of the reference's integral, in temperature
# The points of the four-point rule of CTI (Chebyshev): fractions of the range
# above the outlet water temperature.
CHEBYSHEV_FRACTIONS = (0.1, 0.4, 0.6, 0.9)

# Dry and wet bulbs (°C) of the inlet-air table, at COOL_P_MBAR.
WET_BULB_PAIRS = [(10.0, 5.0), (15.0, 10.0), (20.0, 15.0), (25.0, 20.0), (30.0, 20.0), (30.0, 25.0),
                  (35.0, 25.0), (40.0, 30.0)]

# The cross-flow rating: the worked case (H, W, X m; mG, mL kg/s; TL,in °C;
# P mbar; TG,in °C; m1,in) with each splash packing, and the air flows of
# the figure with packing 1.
CROSSFLOW_CASE = (3.0, 2.0, 2.0, 10.0, 8.0, 40.0, COOL_P_MBAR, 25.0, 0.01)
CROSSFLOW_AIR_FLOWS = [2.0 + 1.0 * i for i in range(19)]

# Natural-draft towers: name, film packing, H, D, b, Zp (m), mL (kg/s), TL,in,
# TL,out (°C), P (mbar), TG,in (°C), m1,in.
NATURAL_TOWERS = [
    ("A: packing 5, 1013 mbar", (5, 100.0, 60.0, 8.0, 1.5, 5000.0, 40.0, 30.0, COOL_P_MBAR, 25.0, 0.0126)),
    ("B: packing 1, 1013 mbar", (1, 100.0, 60.0, 8.0, 2.0, 5000.0, 40.0, 30.0, COOL_P_MBAR, 20.0, 0.0085)),
    ("C: packing 7, 1013 mbar", (7, 150.0, 90.0, 10.0, 1.5, 15000.0, 42.0, 31.0, COOL_P_MBAR, 20.0, 0.009)),
    ("D: tower A at 900 mbar", (5, 100.0, 60.0, 8.0, 1.5, 5000.0, 40.0, 30.0, 900.0, 25.0, 0.0126)),
]
NATURAL_DENSITY_P_KPA = 101.33  # the program's air densities are taken at this pressure
GRAVITY = 9.81


def _saturated_air(args):
    t, p = args
    return ref.saturated_air_iapws(t, p)


def _liquid(t):
    return ref.liquid_water_iapws(t)


def merkel_reference(pool, TL_in, TL_out):
    """The reference's curve for a range of the water: at the nodes of its
    integral in temperature, and at the points of the four-point rule, the
    water's enthalpy and specific heat and saturated air (per kg of humid air
    and of dry air)."""
    n = MERKEL_NODES
    temps = [TL_out + (TL_in - TL_out) * k / n for k in range(n + 1)]
    cheb = [TL_out + f * (TL_in - TL_out) for f in CHEBYSHEV_FRACTIONS]
    everything = temps + cheb
    water = pool.map(_liquid, everything)
    sat = pool.map(_saturated_air, [(t, COOL_P_PA) for t in everything])
    return {"T": temps, "water": water[:n + 1], "sat": sat[:n + 1], "cheb_water": water[n + 1:],
            "cheb_sat": sat[n + 1:], "hL_in": water[n][0], "hL_out": water[0][0]}


def merkel_reference_ntu(curve, hG_in_moist, W_in, ratio, basis):
    """NTU = ∫ dhL / (hs − hG) over the water's range, by Simpson's rule in
    temperature (dhL = cp dT), the air on the operating line
    hG = hG,in + ratio (hL − hL,out).  basis "moist": enthalpies per kg of
    humid air; "dry": per kg of dry air, the textbook integral, the same ratio
    taken as kg of water per kg of dry air.  None where hs − hG ≤ 0."""
    hG_in = hG_in_moist if basis == "moist" else hG_in_moist / (1.0 - W_in)
    key = "h_moist" if basis == "moist" else "h_dry"
    f = []
    for (hL, cp), s in zip(curve["water"], curve["sat"]):
        force = s[key] - (hG_in + ratio * (hL - curve["hL_out"]))
        if force <= 0:
            return None
        f.append(cp / force)
    n = len(f) - 1
    step = (curve["T"][-1] - curve["T"][0]) / n
    return step / 3.0 * (f[0] + f[-1] + 4.0 * sum(f[1:n:2]) + 2.0 * sum(f[2:n:2]))


def chebyshev_ntu(curve, hG_in_moist, W_in, ratio):
    """CTI's four-point (Chebyshev) rule on the dry-air basis:
    NTU = (hL,in − hL,out) / 4 × Σ 1 / (hs − hG) at 0.1, 0.4, 0.6 and 0.9 of
    the range."""
    hG_in = hG_in_moist / (1.0 - W_in)
    total = 0.0
    for (hL, _), s in zip(curve["cheb_water"], curve["cheb_sat"]):
        force = s["h_dry"] - (hG_in + ratio * (hL - curve["hL_out"]))
        if force <= 0:
            return None
        total += 1.0 / force
    return (curve["hL_in"] - curve["hL_out"]) / 4.0 * total


def merkel_simpson15(pool, curve, hG_in_moist, ratio):
    """The program's rule, 15 points equally spaced in the water enthalpy and
    Simpson's rule, on the reference's properties (moist-air basis)."""
    hL_in, hL_out = curve["hL_in"], curve["hL_out"]
    temps = []
    for k in range(15):
        hL = hL_in - k * (hL_in - hL_out) / 14.0
        temps.append(brentq(lambda t: ref.liquid_water_iapws(t)[0] - hL, curve["T"][0] - 1, curve["T"][-1] + 1,
                            xtol=1e-9))
    sat = pool.map(_saturated_air, [(t, COOL_P_PA) for t in temps])
    f = [1.0 / (s["h_moist"] - (hG_in_moist + ratio * (hL_in - k * (hL_in - hL_out) / 14.0 - hL_out)))
         for k, s in enumerate(sat)]
    return (hL_in - hL_out) / 14.0 / 3.0 * (f[0] + f[14] + 4.0 * sum(f[1:14:2]) + 2.0 * sum(f[2:13:2]))


def cool_merkel_section(suite, pool, figure_dir, v):
    rows, d_moist, d_dry, d_cheb, d_s15, d_hG = [], [], [], [], [], []
    curves = {}
    for (TL_in, TL_out), (TG_in, m1_in), ratios in MERKEL_DUTIES:
        curve = curves[(TL_in, TL_out)] = merkel_reference(pool, TL_in, TL_out)
        hG_in = ref.moist_air_iapws(TG_in, COOL_P_PA, m1_in)[0]
        own = suite.ask([("merkel", COOL_P_MBAR, TL_in, TL_out, "%.9g" % r, TG_in, m1_in) for r in ratios])
        for r, o in zip(ratios, own):
            moist = merkel_reference_ntu(curve, hG_in, m1_in, r, "moist")
            dry = merkel_reference_ntu(curve, hG_in, m1_in, r, "dry")
            cheb = chebyshev_ntu(curve, hG_in, m1_in, r)
            s15 = merkel_simpson15(pool, curve, hG_in, r)
            d_moist.append(dev_percent(o[0], moist))
            d_dry.append(dev_percent(o[0], dry))
            d_cheb.append(dev_percent(cheb, dry))
            d_s15.append(dev_percent(s15, moist))
            d_hG.append(o[3] - hG_in)
            rows.append(["%g → %g" % (TL_in, TL_out), "%g, %g" % (TG_in, m1_in), "%.3f" % r, "%.5f" % o[0],
                         "%.5f" % moist, signed(d_moist[-1], 2), "%.5f" % dry, signed(d_dry[-1], 2),
                         "%.5f" % cheb])
    v["table_cool_merkel"] = table(
        ["water (°C)", "inlet air (°C, m1)", "m°L/m°G", "cool NTU", "reference, moist air", "Δ %",
         "reference, dry air", "Δ %", "CTI four points, dry air"], rows, ["l", "l"] + ["r"] * 7)
    v["merkel_moist_range"] = value_range(d_moist, 2)
    v["merkel_dry_range"] = value_range(d_dry, 1)
    v["merkel_cheb_range"] = value_range(d_cheb, 2)
    v["merkel_s15_max"] = "%.0e" % max_abs(d_s15)
    v["merkel_hG_range"] = value_range(d_hG, 3)
    v["merkel_nodes"] = str(MERKEL_NODES)

    # The figure: NTU against the ratio for the first duty, and the deviations
    # of every duty.
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(9, 8), sharex=True, gridspec_kw={"height_ratios": [3, 2]})
    colours = ("tab:blue", "tab:orange", "tab:green", "tab:red")
    for k, ((TL_in, TL_out), (TG_in, m1_in), _) in enumerate(MERKEL_DUTIES):
        curve = curves[(TL_in, TL_out)]
        hG_in = ref.moist_air_iapws(TG_in, COOL_P_PA, m1_in)[0]
        own = suite.ask([("merkel", COOL_P_MBAR, TL_in, TL_out, "%.9g" % r, TG_in, m1_in) for r in MERKEL_SWEEP])
        points = []
        for r, o in zip(MERKEL_SWEEP, own):
            moist = merkel_reference_ntu(curve, hG_in, m1_in, r, "moist")
            dry = merkel_reference_ntu(curve, hG_in, m1_in, r, "dry")
            if o is None or moist is None or dry is None:
                continue
            points.append((r, o[0], moist, dry, chebyshev_ntu(curve, hG_in, m1_in, r)))
        rs = [p[0] for p in points]
        label = "%g → %g °C, air %g °C" % (TL_in, TL_out, TG_in)
        if k == 0:
            top.plot(rs, [p[1] for p in points], color="k", lw=2.2, label="cool (15-point Simpson, 32 bits)")
            top.plot(rs, [p[2] for p in points], color="tab:blue", lw=1.2, ls="--",
                     label="reference, per kg of moist air")
            top.plot(rs, [p[3] for p in points], color="tab:red", lw=1.2, ls="--",
                     label="reference, per kg of dry air (textbook)")
            top.plot(rs, [p[4] for p in points], "s", color="tab:red", ms=3.5, mfc="none",
                     label="CTI four-point rule, dry air")
            top.set_title("Merkel's NTU, water %g → %g °C, inlet air %g °C, m1 = %g, %g mbar"
                          % (TL_in, TL_out, TG_in, m1_in, COOL_P_MBAR), fontsize=10)
        bottom.plot(rs, [dev_percent(p[1], p[2]) for p in points], color=colours[k], lw=1.8,
                    label=label + ": against moist-air basis")
        bottom.plot(rs, [dev_percent(p[1], p[3]) for p in points], color=colours[k], lw=1.2, ls="--",
                    label=label + ": against dry-air basis")
    top.set_ylabel("NTU")
    top.grid(True, alpha=0.3)
    top.legend(fontsize=8, loc="upper left")
    bottom.axhline(0, color="0.6", lw=0.8)
    bottom.set_xlabel("water-to-air ratio m°L/m°G")
    bottom.set_ylabel("cool − reference (%)")
    bottom.grid(True, alpha=0.3)
    bottom.legend(fontsize=7, loc="upper left", ncol=2)
    fig.suptitle("cool's Merkel integral beside an integration on IAPWS moist air", fontsize=11)
    fig.tight_layout()
    fig.savefig(os.path.join(figure_dir, "cool_merkel.png"), dpi=110)
    plt.close(fig)


def _wet_bulb_reference(args):
    t, twb = args
    w = ref.humidity_ratio_from_wet_bulb_iapws(t, twb, COOL_P_PA)
    return w, ref.vapour_pressure_iapws(w, COOL_P_PA) / ref.saturation_pressure_iapws(t) * 100.0


def cool_wet_bulb_section(suite, pool, v):
    own = suite.ask([("wetbulb", COOL_P_MBAR, t, twb) for t, twb in WET_BULB_PAIRS])
    refs = pool.map(_wet_bulb_reference, WET_BULB_PAIRS)
    rows, d_cool, d_psy = [], [], []
    for (t, twb), o, (w, rh) in zip(WET_BULB_PAIRS, own, refs):
        m1 = w / (1.0 + w)
        d_cool.append(dev_percent(o[0], m1))
        d_psy.append(dev_percent(o[2], m1))
        rows.append(["%g / %g" % (t, twb), "%.4f" % (1000 * o[0]), signed(d_cool[-1], 2), "%.2f" % o[1],
                     "%.4f" % (1000 * o[2]), signed(d_psy[-1], 2), "%.2f" % o[3], "%.4f" % (1000 * m1), "%.2f" % rh])
    v["table_cool_wet_bulb"] = table(
        ["dry / wet bulb (°C)", "cool m1 (g/kg)", "Δ %", "cool RH %", "psychro m1 (g/kg)", "Δ %", "psychro RH %",
         "IAPWS m1 (g/kg)", "IAPWS RH %"], rows, ["l"] + ["r"] * 8)
    v["wb_cool_range"] = value_range(d_cool, 2)
    v["wb_psychro_range"] = value_range(d_psy, 2)
    o = own[WET_BULB_PAIRS.index((25.0, 20.0))]
    v["wb_cool_25_20"] = "%.2f" % o[1]
    v["wb_psychro_25_20"] = "%.2f" % o[3]
    v["wb_iapws_25_20"] = "%.2f" % refs[WET_BULB_PAIRS.index((25.0, 20.0))][1]


def crossflow_heat(o, case, moist_in):
    """The heat the water gives and the air takes, kW: on the field's own
    enthalpies, on the printed results with the program's properties, and on
    the printed results with IAPWS's."""
    mG, mL, TL_in = case[3], case[4], case[5]
    TL_avg, TG_avg = o[1], o[2]
    hL_in, hG_in, hL_bottom, hG_outlet, hL_avg, hs_avg = o[6:12]
    field = (mL * (hL_in - hL_bottom), mG * (hG_outlet - hG_in))
    printed = (mL * (hL_in - hL_avg), mG * (hs_avg - hG_in))
    water_in, water_out = ref.liquid_water_iapws(TL_in)[0], ref.liquid_water_iapws(TL_avg)[0]
    iapws = (mL * (water_in - water_out), mG * (ref.saturated_air_iapws(TG_avg, case[6] * MBAR_PA)["h_moist"] - moist_in))
    return field, printed, iapws


def cool_crossflow_section(suite, figure_dir, v):
    case = CROSSFLOW_CASE
    moist_in = ref.moist_air_iapws(case[7], case[6] * MBAR_PA, case[8])[0]
    rows, field_d, printed_d, iapws_d, water_d = [], [], [], [], []
    own = suite.ask([("crossflow", p) + case for p in range(1, 9)])
    for p, o in enumerate(own, start=1):
        field, printed, iapws = crossflow_heat(o, case, moist_in)
        field_d.append(dev_percent(field[1], field[0]))
        printed_d.append(dev_percent(printed[1], printed[0]))
        iapws_d.append(dev_percent(iapws[1], iapws[0]))
        water_d.append(dev_percent(printed[0], field[0]))
        rows.append([str(p), "%.5f" % o[0], "%.2f" % o[1], "%.2f" % o[2], "%.1f" % field[0],
                     signed(field_d[-1], 4), "%.1f" % printed[0], "%.1f" % printed[1], signed(printed_d[-1], 2),
                     "%.1f" % iapws[0], "%.1f" % iapws[1], signed(iapws_d[-1], 2)])
    v["table_cool_crossflow"] = table(
        ["packing", "NTU", "TL,avg (°C)", "TG,avg (°C)", "field: water (kW)", "air Δ %", "printed: water (kW)",
         "air (kW)", "Δ %", "IAPWS: water (kW)", "air (kW)", "Δ %"], rows)
    v["crossflow_field_max"] = "%.1e" % max_abs(field_d)
    v["crossflow_printed_range"] = value_range(printed_d, 2)
    v["crossflow_iapws_range"] = value_range(iapws_d, 2)
    v["crossflow_water_range"] = value_range(water_d, 2)

    flows = CROSSFLOW_AIR_FLOWS
    own = suite.ask([("crossflow", 1) + case[:3] + (mG,) + case[4:] for mG in flows])
    series = []
    for mG, o in zip(flows, own):
        if o is None:
            continue
        c = case[:3] + (mG,) + case[4:]
        series.append((mG,) + crossflow_heat(o, c, moist_in))
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(9, 7.5), sharex=True, gridspec_kw={"height_ratios": [3, 2]})
    xs = [s[0] for s in series]
    top.plot(xs, [s[1][0] for s in series], color="tab:blue", lw=2.2, label="water, the field's enthalpies")
    top.plot(xs, [s[1][1] for s in series], color="k", lw=1.0, ls=":", label="air, the field's enthalpies")
    top.plot(xs, [s[2][1] for s in series], color="tab:orange", lw=1.6,
             label="air, printed TG,avg saturated (cool's properties)")
    top.plot(xs, [s[3][0] for s in series], color="tab:blue", lw=1.0, ls="--",
             label="water, printed TL,avg (IAPWS-95)")
    top.plot(xs, [s[3][1] for s in series], color="tab:orange", lw=1.0, ls="--",
             label="air, printed TG,avg saturated (IAPWS 2010)")
    top.set_ylabel("heat flow (kW)")
    top.set_title("Cross-flow rating, splash packing 1: H = %g m, W = %g m, X = %g m, m°L = %g kg/s, "
                  "TL,in = %g °C,\ninlet air %g °C, m1 = %g, %g mbar" % (case[0], case[1], case[2], case[4], case[5],
                                                                       case[7], case[8], case[6]), fontsize=10)
    top.grid(True, alpha=0.3)
    top.legend(fontsize=8, loc="lower right")
    bottom.axhline(0, color="0.6", lw=0.8)
    bottom.plot(xs, [dev_percent(s[2][1], s[2][0]) for s in series], color="tab:orange", lw=1.6,
                label="printed results, cool's properties")
    bottom.plot(xs, [dev_percent(s[3][1], s[3][0]) for s in series], color="tab:orange", lw=1.0, ls="--",
                label="printed results, IAPWS")
    bottom.set_xlabel("air flow m°G (kg/s)")
    bottom.set_ylabel("air − water (% of the water's)")
    bottom.grid(True, alpha=0.3)
    bottom.legend(fontsize=8, loc="best")
    fig.suptitle("Energy balance of cool's cross-flow rating", fontsize=11)
    fig.tight_layout()
    fig.savefig(os.path.join(figure_dir, "cool_crossflow_balance.png"), dpi=110)
    plt.close(fig)


NATURAL_FIELDS = ("TL_out", "R", "NTU", "Hp", "mG", "TG_out", "m1_out", "dP_packing", "dP_tower", "dP_spray",
                  "dP_mist", "dP_supports", "dP_buoyancy", "residual", "rho1", "rho2", "RH_in")


def _natural_reference(args):
    """Buoyancy and the inlet air's density from IAPWS 2010 at the tower's
    pressure, the outlet air saturated at the enthalpy the operating line gives
    it with the reference's enthalpies."""
    tower, R = args
    packing, H, D, b, Zp, mL, TL_in, TL_out, P, TG_in, m1_in = tower
    p = P * MBAR_PA
    h_in, rho1 = ref.moist_air_iapws(TG_in, p, m1_in)
    hG_out = h_in + R * (ref.liquid_water_iapws(TL_in, p)[0] - ref.liquid_water_iapws(TL_out, p)[0])
    TG_out = ref.saturation_temperature_iapws(hG_out, p, TG_in - 15.0, TL_in + 5.0)
    rho2 = ref.saturated_air_iapws(TG_out, p)["rho"]
    return {"TG_out": TG_out, "rho1": rho1, "rho2": rho2, "buoyancy": (rho1 - rho2) * GRAVITY * H}


def _losses(e):
    return e["dP_packing"] + e["dP_tower"] + e["dP_spray"] + e["dP_mist"] + e["dP_supports"]


def _crossing(xs, ys):
    """The x where the piecewise-linear ys changes sign, or None."""
    for (x0, y0), (x1, y1) in zip(zip(xs, ys), zip(xs[1:], ys[1:])):
        if y0 == 0:
            return x0
        if y0 * y1 < 0:
            return x0 - y0 * (x1 - x0) / (y1 - y0)
    return None


def _interpolate(xs, ys, x):
    """ys at x, linear between the neighbouring points."""
    for x0, x1, y0, y1 in zip(xs, xs[1:], ys, ys[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return None


def cool_natural_section(suite, pool, figure_dir, v):
    designs = [dict(zip(NATURAL_FIELDS, o)) for o in suite.ask([("natural",) + t for _, t in NATURAL_TOWERS])]
    refs = pool.map(_natural_reference, [(t, d["R"]) for (_, t), d in zip(NATURAL_TOWERS, designs)])
    rows, residuals, buoyancy_d = [], [], []
    for (name, tower), d, r in zip(NATURAL_TOWERS, designs, refs):
        losses = _losses(d)
        residuals.append(abs(losses - d["dP_buoyancy"]))
        # Every loss is a number of velocity heads of the inlet air, ρ1 V²/2 with
        # V = m°G / (ρ1 A): it goes as 1/ρ1.
        losses_ref = losses * d["rho1"] / r["rho1"]
        buoyancy_d.append(dev_percent(d["dP_buoyancy"], r["buoyancy"]))
        rows.append([name, "%.4f" % d["R"], "%.0f" % d["mG"], "%.2f" % d["TG_out"], "%.3f" % losses,
                     "%.3f" % d["dP_buoyancy"], "%.4f" % d["rho1"], "%.4f" % r["rho1"], "%.2f" % r["TG_out"],
                     "%.3f" % r["buoyancy"], signed(buoyancy_d[-1], 1), "%.3f" % losses_ref])
    v["table_cool_natural"] = table(
        ["tower", "m°L/m°G", "m°G (kg/s)", "TG,out (°C)", "losses (Pa)", "buoyancy (Pa)", "ρ1 (kg/m³)",
         "IAPWS ρ1", "IAPWS TG,out (°C)", "IAPWS buoyancy (Pa)", "Δ %", "losses at IAPWS ρ1 (Pa)"], rows,
        ["l"] + ["r"] * 11)
    v["natural_residual_max"] = "%.4f" % max(residuals)
    v["natural_buoyancy_range_1013"] = value_range(buoyancy_d[:3], 1)
    v["natural_buoyancy_900"] = signed(buoyancy_d[3], 1)
    v["natural_rho1_900"] = signed(dev_percent(designs[3]["rho1"], refs[3]["rho1"]), 1)
    v["natural_TG_max"] = "%.3f" % max_abs(d["TG_out"] - r["TG_out"] for d, r in zip(designs, refs))

    # The figure: buoyancy and losses against the ratio for towers A and D.
    fig, axes = plt.subplots(1, 2, figsize=(11, 4.8), sharey=True)
    crossings = {}
    for ax, k in zip(axes, (0, 3)):
        name, tower = NATURAL_TOWERS[k]
        R0 = designs[k]["R"]
        ratios = [R0 * (0.6 + 0.05 * i) for i in range(17)]
        own = suite.ask([("natural",) + tower + ("%.9g" % R,) for R in ratios])
        pairs = [(R, dict(zip(NATURAL_FIELDS, o))) for R, o in zip(ratios, own) if o is not None]
        refs_R = pool.map(_natural_reference, [(tower, R) for R, _ in pairs])
        rs = [R for R, _ in pairs]
        losses = [_losses(e) for _, e in pairs]
        buoyancy = [e["dP_buoyancy"] for _, e in pairs]
        losses_ref = [_losses(e) * e["rho1"] / r["rho1"] for (_, e), r in zip(pairs, refs_R)]
        buoyancy_ref = [r["buoyancy"] for r in refs_R]
        ax.plot(rs, buoyancy, color="tab:blue", lw=2.2, label="buoyancy, cool")
        ax.plot(rs, losses, color="tab:red", lw=2.2, label="losses, cool")
        ax.plot(rs, buoyancy_ref, color="tab:blue", lw=1.2, ls="--", label="buoyancy, IAPWS at P")
        ax.plot(rs, losses_ref, color="tab:red", lw=1.2, ls="--", label="losses at the IAPWS ρ1")
        ax.plot([R0], [designs[k]["dP_buoyancy"]], "D", color="k", ms=6, label="cool's design")
        crossing = _crossing(rs, [a - b for a, b in zip(losses_ref, buoyancy_ref)])
        crossings[k] = crossing
        if crossing is not None:
            y = _interpolate(rs, buoyancy_ref, crossing)
            ax.plot([crossing], [y], "o", color="k", mfc="none", ms=7, label="balance with IAPWS")
        ax.set_title("tower %s, %g mbar" % (name.split(":")[0], tower[8]), fontsize=10)
        ax.set_xlabel("water-to-air ratio m°L/m°G")
        ax.grid(True, alpha=0.3)
    axes[0].set_ylabel("pressure (Pa)")
    axes[0].legend(fontsize=8, loc="best")
    fig.suptitle("Natural draft: buoyancy and losses of the air against the flow ratio", fontsize=11)
    fig.tight_layout()
    fig.savefig(os.path.join(figure_dir, "cool_natural_draft.png"), dpi=110)
    plt.close(fig)
    for k, key in ((0, "1013"), (3, "900")):
        crossing = crossings[k]
        v["natural_ref_R_%s" % key] = "%.3f" % crossing if crossing is not None else "—"
        v["natural_R_%s" % key] = "%.3f" % designs[k]["R"]
        # The air flow m°G = m°L / R of the program's balance beside the reference's.
        v["natural_mG_change_%s" % key] = (signed(dev_percent(crossing, designs[k]["R"]), 1)
                                           if crossing is not None else "—")


# ---------------------------------------------------------------------------
# Versions and the page.

def command_output(args, cwd=None):
    try:
        return subprocess.run(args, capture_output=True, text=True, cwd=cwd, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def debian_version(package):
    return command_output(["dpkg-query", "-W", "-f=${Version}", package])


def versions(args, psy, cea, v):
    import iapws
    import scipy
    src = os.path.abspath(os.path.join(HERE, "..", ".."))
    v["date"] = datetime.date.today().isoformat()
    # The last commit of the suite's sources (this page and its scripts aside),
    # and whether the sources measured differ from it.
    sources = [".", ":(exclude)docs"]
    v["commit"] = command_output(["git", "log", "-1", "--format=%h", "--"] + sources, cwd=src)
    if command_output(["git", "status", "--porcelain", "--untracked-files=no", "--"] + sources, cwd=src):
        v["commit"] += " with local changes"
    v["gxx"] = command_output(["g++", "-dumpfullversion"])
    v["psychrolib"] = psy.version()
    v["node"] = command_output(["node", "--version"])
    v["iapws"] = "%s (python3-iapws %s)" % (iapws.__version__, debian_version("python3-iapws"))
    v["rocketcea"] = debian_version("rocketcea")
    v["cea"] = cea.banner[0].replace("NASA-GLENN CHEMICAL EQUILIBRIUM PROGRAM CEA, ", "").title()
    v["cea_thermo"] = cea.banner[1]
    v["python"] = "%d.%d.%d" % sys.version_info[:3]
    v["matplotlib"] = matplotlib.__version__
    v["scipy"] = scipy.__version__


def fill(template, values):
    return re.sub(r"@([A-Za-z0-9_]+)@", lambda m: str(values[m.group(1)]), template)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--suite", required=True, help="the suite_values driver")
    parser.add_argument("--molaro", required=True, help="the MOLARO program")
    parser.add_argument("--psychrolib", required=True, help="folder holding node_modules/psychrolib")
    parser.add_argument("--work", required=True, help="scratch folder")
    parser.add_argument("--docs", required=True, help="the docs folder to write validation.md into")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    args = parser.parse_args()

    suite = ref.Suite(args.suite)
    psy = ref.Psychrolib(os.path.join(HERE, "psychrolib_values.js"), args.psychrolib)
    cea = ref.Cea(os.path.join(args.work, "cea"))
    molaro = ref.Molaro(args.molaro, os.path.join(args.work, "molaro"))
    figure_dir = os.path.join(args.docs, "validation")
    values = {}

    with multiprocessing.Pool(args.jobs) as pool:
        print("saturation pressure …", flush=True)
        saturation_section(suite, psy, figure_dir, values)
        print("saturation humidity ratio …", flush=True)
        saturation_ratio_section(suite, psy, values)
        print("moist-air states …", flush=True)
        states_section(suite, psy, pool, values)
        print("wet bulb over −40 … 100 °C …", flush=True)
        wet_bulb_section(suite, psy, pool, figure_dir, values)
        print("cool: Merkel's integral …", flush=True)
        cool_merkel_section(suite, pool, figure_dir, values)
        print("cool: inlet air from a wet bulb …", flush=True)
        cool_wet_bulb_section(suite, pool, values)
        print("cool: cross-flow energy balance …", flush=True)
        cool_crossflow_section(suite, figure_dir, values)
        print("cool: natural draft …", flush=True)
        cool_natural_section(suite, pool, figure_dir, values)
    print("transport properties of air and steam …", flush=True)
    transport_section(suite, molaro, cea, figure_dir, values)
    print("steam-air mixture viscosity …", flush=True)
    mixture_section(suite, cea, figure_dir, values)
    print("MOLARO against CEA …", flush=True)
    molaro_section(molaro, cea, values)
    versions(args, psy, cea, values)
    with open(os.path.join(args.work, "values.json"), "w", encoding="utf-8") as f:
        json.dump(values, f, indent=1, ensure_ascii=False)

    with open(os.path.join(HERE, "validation.md.in"), encoding="utf-8") as f:
        page = fill(f.read(), values)
    with open(os.path.join(args.docs, "validation.md"), "w", encoding="utf-8") as f:
        f.write(page)
    print("wrote %s" % os.path.join(args.docs, "validation.md"))


if __name__ == "__main__":
    main()
