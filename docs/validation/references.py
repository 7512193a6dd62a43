"""The values the validation page compares: the suite's (through the driver
suite_values and the MOLARO program) and the references' (IAPWS through
python3-iapws, psychrolib through node, NASA's CEA through rocketcea).

Units at every function: temperature in °C for moist air and in K for gases,
pressure in Pa, humidity ratio in kg/kg dry air, enthalpy in kJ/kg of moist
air, density in kg/m³, viscosity in Pa·s, conductivity in W/(m K).
"""

import json
import math
import multiprocessing
import os
import re
import shutil
import subprocess
import warnings

from scipy.optimize import brentq

from iapws import IAPWS95, HumidAir
from iapws._iapws import _Ice, _Sublimation_Pressure, _ThCond, _Viscosity
from iapws.humidAir import Air, Ma as MA_IAPWS, Mw as MW_IAPWS
from iapws.iapws97 import _PSat_T

# The iapws routines warn about extrapolated ice properties and about slow
# fsolve progress near saturation; neither changes a value the page uses.
warnings.filterwarnings("ignore")

KELVIN = 273.15           # K at 0 °C
TRIPLE_POINT_K = 273.16   # K
MPA = 1.0e6               # Pa per MPa
ATMOSPHERE_PA = 101325.0


# ---------------------------------------------------------------------------
# The suite's moist-air library and steam-air properties, through the driver.

class Suite:
    """Runs the driver once for a batch of requests."""

    def __init__(self, driver):
        self.driver = driver

    def ask(self, requests):
        text = "".join(" ".join(str(v) for v in r) + "\n" for r in requests)
        out = subprocess.run([self.driver], input=text, capture_output=True, text=True, check=True).stdout
        answers = []
        for line in out.splitlines():
            fields = line.split()
            answers.append(None if fields[0] == "fail" else [float(v) for v in fields])
        if len(answers) != len(requests):
            raise RuntimeError("the driver answered %d of %d requests" % (len(answers), len(requests)))
        return answers

    def saturation(self, temps_C):
        """Per T: es Goff-Gratch, ps Hyland-Wexler, ps HW over water (Pa, 64-bit), es, ps (32-bit)."""
        return self.ask([("sat", t) for t in temps_C])

    def saturation_humidity_ratio(self, p_Pa, temps_C):
        return self.ask([("ws", p_Pa, t) for t in temps_C])

    def states(self, cases):
        """cases: (P Pa, T °C, RH %) → w m1 x1 Twet Tdew h rho Twet32 Tdew32."""
        return self.ask([("state",) + tuple(c) for c in cases])

    def states_at_humidity_ratio(self, cases):
        """cases: (P Pa, T °C, w) → Twet Tdew h rho."""
        return self.ask([("wstate",) + tuple(c) for c in cases])

    def steam_air(self, cases):
        """cases: (m, T K, P Pa) → mu k cp Pr rho."""
        return self.ask([("steamair",) + tuple(c) for c in cases])


# ---------------------------------------------------------------------------
# psychrolib, through node.

class Psychrolib:
    def __init__(self, script, modules_dir):
        self.script = script
        self.modules_dir = modules_dir

    def ask(self, requests):
        out = subprocess.run(["node", self.script, self.modules_dir], input=json.dumps(requests),
                             capture_output=True, text=True, check=True).stdout
        return [None if "error" in a else a for a in json.loads(out)]

    def version(self):
        with open(os.path.join(self.modules_dir, "node_modules", "psychrolib", "package.json")) as f:
            return json.load(f)["version"]


# ---------------------------------------------------------------------------
# IAPWS: saturation pressures and the moist air of IAPWS 2010 (python3-iapws).

def saturation_pressure_iapws(t_C):
    """IAPWS-95 over liquid water from the triple point up, the IAPWS 2011
    sublimation pressure over ice below it; Pa."""
    T = t_C + KELVIN
    if T >= TRIPLE_POINT_K:
        return IAPWS95(T=T, x=0).P * MPA
    return _Sublimation_Pressure(T) * MPA


def saturation_pressure_if97(t_C):
    """IAPWS-IF97 region 4, from 273.15 K; Pa (None below)."""
    T = t_C + KELVIN
    return _PSat_T(T) * MPA if T >= KELVIN else None


# The Helmholtz function of humid air of IAPWS 2010 as python3-iapws holds it.
# Its HumidAir class also solves for the saturated composition on every call,
# from a fixed start at which that solver fails below about 20 °C (it returns a
# dry-air fraction above 1); the page needs only h, rho and the chemical
# potential of water at a given composition, so these are taken from the same
# functions the class uses, at the density that gives the pressure.
_HUMID_AIR = HumidAir()
_GAS_CONSTANT = 8.314462618  # J/(mol K), for the ideal-gas start of the density


def _humid_air(T_K, p_Pa, W):
    """h (kJ/kg humid air, IAPWS scale), rho (kg/m³) and the chemical potential
    of water muw (kJ/kg) of humid air with vapour mass fraction W."""
    A = 1.0 - W
    p_MPa = p_Pa / MPA
    rho_ideal = p_Pa / (_GAS_CONSTANT * (A / (MA_IAPWS * 1e-3) + W / (MW_IAPWS * 1e-3)) * T_K)
    rho = brentq(lambda r: r ** 2 * _HUMID_AIR._fav(T_K, r, A)["fird"] / 1000.0 - p_MPa,
                 0.98 * rho_ideal, 1.02 * rho_ideal, xtol=1e-13, rtol=1e-13)
    fav = _HUMID_AIR._fav(T_K, rho, A)
    return {"h": _HUMID_AIR._prop(T_K, rho, fav)["h"], "rho": rho,
            "muw": _HUMID_AIR._coligative(rho, A, fav)["muw"]}


def _mass_fraction_from_mole_fraction(xw):
    return xw * MW_IAPWS / (xw * MW_IAPWS + (1.0 - xw) * MA_IAPWS)


def saturation_mass_fraction_iapws(t_C, p_Pa):
    """Vapour mass fraction of air saturated over water (or over ice at and
    below the triple point) at t_C, p_Pa: the composition at which the
    chemical potential of water in the humid air of IAPWS 2010 equals the
    Gibbs energy of the condensed phase (IAPWS-95 liquid, IAPWS 2006 ice).
    The enhancement factor is thus included."""
    T = t_C + KELVIN
    g = _Ice(T, p_Pa / MPA)["g"] if T <= TRIPLE_POINT_K else IAPWS95(T=T, P=p_Pa / MPA).g
    # Without enhancement the mass fraction would be W0; the factor lies
    # between 1 and 1.02 at the pressures of the page.
    W0 = _mass_fraction_from_mole_fraction(saturation_pressure_iapws(t_C) / p_Pa)
    return brentq(lambda W: _humid_air(T, p_Pa, W)["muw"] - g, W0, 1.02 * W0, xtol=1e-14, rtol=1e-12)


def saturation_mole_fraction_iapws(t_C, p_Pa):
    W = saturation_mass_fraction_iapws(t_C, p_Pa)
    return W / MW_IAPWS / (W / MW_IAPWS + (1.0 - W) / MA_IAPWS)


def saturation_humidity_ratio_iapws(t_C, p_Pa):
    W = saturation_mass_fraction_iapws(t_C, p_Pa)
    return W / (1.0 - W)


# Enthalpy of liquid water at 0 °C and one atmosphere on the IAPWS-95 scale
# (zero for the liquid at the triple point); subtracted so that IAPWS
# enthalpies count, as the suite's and psychrolib's do, from dry air at 0 °C
# (where IAPWS 2010 already puts its zero) and liquid water at 0 °C.
_LIQUID_AT_0C_KJ_KG = None


def _liquid_at_0C():
    global _LIQUID_AT_0C_KJ_KG
    if _LIQUID_AT_0C_KJ_KG is None:
        _LIQUID_AT_0C_KJ_KG = IAPWS95(T=KELVIN, P=ATMOSPHERE_PA / MPA).h
    return _LIQUID_AT_0C_KJ_KG


def _enthalpy_per_dry_air(t_C, p_Pa, w):
    """kJ per kg dry air of moist air, on the IAPWS scale."""
    return _humid_air(t_C + KELVIN, p_Pa, w / (1.0 + w))["h"] * (1.0 + w)


def _condensed_enthalpy(t_C, p_Pa):
    """Ice at and below the triple point (as IAPWS 2010's saturation), liquid
    water above; kJ/kg on the IAPWS-95 scale."""
    T = t_C + KELVIN
    if T <= TRIPLE_POINT_K:
        return _Ice(T, p_Pa / MPA)["h"]
    return IAPWS95(T=T, P=p_Pa / MPA).h


def iapws_state(p_Pa, t_C, rh_percent, twet_guess, tdew_guess):
    """The moist-air state of the given relative humidity, defined as the
    suite and psychrolib define it (pv = RH · ps, without the enhancement
    factor), with ps the IAPWS saturation pressure; then the humidity ratio,
    the thermodynamic wet bulb (adiabatic saturation), the dew (frost) point,
    the enthalpy per kg of moist air and the density from IAPWS 2010.
    The guesses only narrow the root search; without a dew-point guess the
    dew point is left out."""
    pv = rh_percent / 100.0 * saturation_pressure_iapws(t_C)
    xw = pv / p_Pa
    W = _mass_fraction_from_mole_fraction(xw)
    w = W / (1.0 - W)
    air = _humid_air(t_C + KELVIN, p_Pa, W)
    h = air["h"] - W * _liquid_at_0C()

    H_air = air["h"] * (1.0 + w)

    def wet_bulb_residual(tw):
        ws = saturation_humidity_ratio_iapws(tw, p_Pa)
        return H_air + (ws - w) * _condensed_enthalpy(tw, p_Pa) - _enthalpy_per_dry_air(tw, p_Pa, ws)

    def dew_point_residual(td):
        return saturation_mole_fraction_iapws(td, p_Pa) - xw

    twet = _root(wet_bulb_residual, twet_guess, t_C)
    tdew = None if tdew_guess is None else _root(dew_point_residual, tdew_guess, t_C)
    return {"w": w, "Twet": twet, "Tdew": tdew, "h": h, "rho": air["rho"]}


# ---------------------------------------------------------------------------
# IAPWS values for the cooling-tower program: enthalpies on the suite's zero
# (dry air and liquid water at 0 °C), per kg of humid air or of dry air.

def liquid_water_iapws(t_C, p_Pa=ATMOSPHERE_PA):
    """Enthalpy (kJ/kg, zero at 0 °C) and specific heat (kJ/(kg K)) of
    IAPWS-95 liquid water."""
    water = IAPWS95(T=t_C + KELVIN, P=p_Pa / MPA)
    return water.h - _liquid_at_0C(), water.cp


def moist_air_iapws(t_C, p_Pa, W):
    """Enthalpy (kJ per kg of humid air, the suite's zero) and density
    (kg/m³) of IAPWS 2010 humid air with vapour mass fraction W."""
    air = _humid_air(t_C + KELVIN, p_Pa, W)
    return air["h"] - W * _liquid_at_0C(), air["rho"]


def saturated_air_iapws(t_C, p_Pa):
    """Air saturated over liquid water at t_C (section 1.2's equilibrium): its
    vapour mass fraction W, humidity ratio w, enthalpy per kg of humid air and
    per kg of dry air (the suite's zero) and density."""
    W = saturation_mass_fraction_iapws(t_C, p_Pa)
    h, rho = moist_air_iapws(t_C, p_Pa, W)
    return {"W": W, "w": W / (1.0 - W), "h_moist": h, "h_dry": h / (1.0 - W), "rho": rho}


def saturation_temperature_iapws(h_moist, p_Pa, low_C, high_C):
    """Temperature (°C) of saturated air whose enthalpy per kg of humid air is
    h_moist, searched between low_C and high_C."""
    return brentq(lambda t: saturated_air_iapws(t, p_Pa)["h_moist"] - h_moist, low_C, high_C, xtol=1e-6)


def humidity_ratio_from_wet_bulb_iapws(t_C, twet_C, p_Pa):
    """Humidity ratio (kg/kg dry air) of air at t_C whose thermodynamic wet
    bulb (adiabatic saturation, as in section 1.3) is twet_C."""
    ws = saturation_humidity_ratio_iapws(twet_C, p_Pa)
    hw = _condensed_enthalpy(twet_C, p_Pa)
    h_saturated = _enthalpy_per_dry_air(twet_C, p_Pa, ws)
    return brentq(lambda w: _enthalpy_per_dry_air(t_C, p_Pa, w) + (ws - w) * hw - h_saturated,
                  0.0, ws, xtol=1e-12)


def vapour_pressure_iapws(w, p_Pa):
    """Partial pressure of the vapour (Pa) of humidity ratio w, with the IAPWS
    2010 molar masses."""
    x = w / MW_IAPWS / (w / MW_IAPWS + 1.0 / MA_IAPWS)
    return x * p_Pa


def _root(f, guess, upper, half_width=0.3):
    """A root near `guess` (°C), not above `upper`, to 1e-5 K."""
    lo, hi = guess - half_width, min(guess + half_width, upper)
    while f(lo) * f(hi) > 0:
        half_width *= 2
        lo, hi = guess - half_width, min(guess + half_width, upper)
        if half_width > 40:
            raise RuntimeError("no root near %g °C" % guess)
    return brentq(f, lo, hi, xtol=1e-5)


# ---------------------------------------------------------------------------
# IAPWS and Lemmon-Jacobsen transport properties.

# The dilute-gas limit: IAPWS 2008 (viscosity) and 2011 (conductivity) at a
# density small enough that the residual terms vanish.
_DILUTE_KG_M3 = 1.0e-9
STEAM_TRANSPORT_RANGE_K = (273.15, 1173.15)  # where both IAPWS formulations hold


def steam_viscosity_iapws(T_K, p_Pa=None):
    """Pa·s; the dilute-gas limit, or the vapour at p_Pa (IAPWS-95 density)."""
    rho = _DILUTE_KG_M3 if p_Pa is None else IAPWS95(T=T_K, P=p_Pa / MPA).rho
    return _Viscosity(rho, T_K)


def steam_conductivity_iapws(T_K, p_Pa=None):
    """W/(m K); the dilute-gas limit, or the vapour at p_Pa."""
    rho = _DILUTE_KG_M3 if p_Pa is None else IAPWS95(T=T_K, P=p_Pa / MPA).rho
    return _ThCond(rho, T_K)


def air_transport_lemmon(T_K, p_Pa=ATMOSPHERE_PA):
    """Viscosity (Pa·s) and conductivity (W/(m K)) of dry air at p_Pa by
    Lemmon and Jacobsen (2004), with the Lemmon et al. (2000) density."""
    air = Air(T=T_K, P=p_Pa / MPA)
    return air.mu, air.k


def wilke_mixture(x, mu, M):
    """Wilke's mixing rule for the viscosity of a gas mixture."""
    n = len(x)
    total = 0.0
    for i in range(n):
        if x[i] == 0.0:
            continue
        d = 0.0
        for j in range(n):
            phi = (1.0 + (mu[i] / mu[j]) ** 0.5 * (M[j] / M[i]) ** 0.25) ** 2 / (8.0 * (1.0 + M[i] / M[j])) ** 0.5
            d += x[j] * phi
        total += x[i] * mu[i] / d
    return total


def steam_air_viscosity_reference(m, T_K):
    """Wilke's rule on the IAPWS steam viscosity (dilute gas) and the
    Lemmon-Jacobsen air viscosity at one atmosphere, molar masses of IAPWS 2010."""
    if m <= 0.0:
        return air_transport_lemmon(T_K)[0]
    if m >= 1.0:
        return steam_viscosity_iapws(T_K)
    n_air, n_steam = (1.0 - m) / MA_IAPWS, m / MW_IAPWS
    x = [n_air / (n_air + n_steam), n_steam / (n_air + n_steam)]
    return wilke_mixture(x, [air_transport_lemmon(T_K)[0], steam_viscosity_iapws(T_K)], [MA_IAPWS, MW_IAPWS])


# ---------------------------------------------------------------------------
# NASA's CEA as rocketcea ships it: transport properties of a frozen gas
# mixture at an assigned temperature and pressure.

# Dry air as CEA can hold it: nitrogen, oxygen and argon, mole fractions.
CEA_AIR = {"N2": 0.78084, "O2": 0.20946, "Ar": 0.00934}
MOLAR_MASS_CEA = {"N2": 28.0134, "O2": 31.9988, "Ar": 39.948, "H2O": 18.01528}


class CeaRefused(RuntimeError):
    """CEA stopped without transport properties (a species without
    thermodynamic data, for one)."""


def _cea_problem(work_dir, lines):
    """Runs one CEA problem (its input lines) and returns CEA's output.  Runs
    in a process of its own: CEA keeps species and transport data from one
    problem to the next, and a problem with fewer species after a mixture
    then mixes in data of the earlier one."""
    from rocketcea import py_cea
    for i, line in enumerate(lines, start=1):
        py_cea.setinpline(i, line + " ")
    py_cea.py_cea(work_dir + os.sep + " ", "f.inp ", 1, 1)
    with open(os.path.join(work_dir, "f.out")) as f:
        return f.read()


class Cea:
    """One work folder with CEA's data libraries; runs TP problems."""

    MAX_POINTS = 8  # temperatures per problem, one page of CEA's output

    def __init__(self, work_dir):
        import rocketcea
        self.data_dir = os.path.dirname(rocketcea.__file__)
        self.work_dir = work_dir
        os.makedirs(work_dir, exist_ok=True)
        for name in ("thermo.lib", "trans.lib"):
            shutil.copy(os.path.join(self.data_dir, name), work_dir)
        open(os.path.join(work_dir, "f.inp"), "w").close()
        self.fits = self._read_fits(os.path.join(self.data_dir, "trans.inp"))
        self.banner = None
        self.context = multiprocessing.get_context("fork")

    @staticmethod
    def _read_fits(path):
        """{species: {"V" or "C": [(Tmin, Tmax, A, B, C, D), …]}} of the pure-species fits."""
        fits, species = {}, None
        with open(path) as f:
            for line in f:
                if line.startswith(" V ") or line.startswith(" C "):
                    if species is None:
                        continue
                    t1, t2 = float(line[3:10]), float(line[10:19])
                    coefficients = [float(line[20 + 15 * i:35 + 15 * i].replace("E ", "E+"))
                                    for i in range(4)]
                    fits[species].setdefault(line[1], []).append((t1, t2) + tuple(coefficients))
                elif line[:1].strip() and not line.startswith("end"):
                    first, second = line[0:15].strip(), line[15:30].strip()
                    species = first if not second else None
                    if species is not None:
                        fits[species] = {}
        return fits

    def covers(self, species, kind, T_K):
        """CEA has a fit of `kind` ("V" viscosity, "C" conductivity) for the species at T_K."""
        return any(t1 <= T_K <= t2 for t1, t2, *_ in self.fits.get(species, {}).get(kind, []))

    def fit_value(self, species, kind, T_K):
        """A pure-species fit of CEA's transport data evaluated directly:
        ln(η or λ) = A ln T + B/T + C/T² + D, η in µP, λ in µW/(cm K); in Pa·s
        or W/(m K)."""
        for t1, t2, A, B, C, D in self.fits[species][kind]:
            if t1 <= T_K <= t2:
                value = math.exp(A * math.log(T_K) + B / T_K + C / T_K ** 2 + D)
                return value * (1.0e-7 if kind == "V" else 1.0e-4)
        return None

    def transport(self, moles, temps_K, p_Pa=ATMOSPHERE_PA):
        """Viscosity (Pa·s) and frozen conductivity (W/(m K)) per temperature
        of the gas mixture `moles` {species: moles}."""
        results = []
        for start in range(0, len(temps_K), self.MAX_POINTS):
            results += self._run(moles, temps_K[start:start + self.MAX_POINTS], p_Pa)
        return results

    def _run(self, moles, temps_K, p_Pa):
        lines = ["problem case=validation tp t,k=%s p,bar=%.8g" % (",".join("%.6g" % t for t in temps_K),
                                                                     p_Pa / 1.0e5),
                 "react"]
        lines += ["  name=%s moles=%.8g t,k=300" % (name, n) for name, n in moles.items()]
        lines += ["only " + " ".join(moles), "output transport", "end"]
        with self.context.Pool(1) as pool:
            out = pool.apply(_cea_problem, (self.work_dir, lines))
        if self.banner is None:
            banner = re.search(r"(NASA-GLENN CHEMICAL EQUILIBRIUM PROGRAM CEA[^\n]*)", out)
            update = re.search(r"LAST thermo.inp UPDATE:\s*(\S+)", out)
            self.banner = (banner.group(1).strip() if banner else "CEA",
                           update.group(1) if update else "unknown")
        viscosity = re.search(r"VISC,MILLIPOISE(.*)", out)
        frozen = out.split("WITH FROZEN REACTIONS")[-1]
        conductivity = re.search(r"CONDUCTIVITY(.*)", frozen)
        if not viscosity or not conductivity:
            raise CeaRefused("CEA gave no transport properties for %s" % moles)
        mu = [float(v) * 1.0e-4 for v in viscosity.group(1).split()]     # millipoise → Pa·s
        k = [float(v) * 0.1 for v in conductivity.group(1).split()]      # mW/(cm K) → W/(m K)
        if len(mu) != len(temps_K) or len(k) != len(temps_K):
            raise RuntimeError("CEA answered %d of %d points" % (len(mu), len(temps_K)))
        return list(zip(mu, k))


# ---------------------------------------------------------------------------
# The MOLARO program, run as a process on a file of answers.

class Molaro:
    def __init__(self, program, work_dir):
        self.program = os.path.abspath(program)
        self.work_dir = work_dir
        os.makedirs(work_dir, exist_ok=True)

    def pure_gas(self, species_no, temps_K, p_Pa=ATMOSPHERE_PA):
        """Viscosity (Pa·s) and conductivity (W/(m K)) of one species at each
        temperature, or None where the program refuses the temperature."""
        answers = ["1", str(species_no), "1", "%.6g" % temps_K[0], "%.6g" % p_Pa]
        for i, T in enumerate(temps_K):
            if i:
                answers += ["4", "%.6g" % T]
            answers += ["0", ""]  # run, then Enter after the results or the error
        answers.append("-1")
        run = subprocess.run([self.program], input=("\n".join(answers) + "\n").encode(), capture_output=True,
                             cwd=self.work_dir, check=True)
        screen = run.stdout.decode("utf-8")
        # Each run shows either its OUTPUT block or an error message.
        blocks = re.split(r"\n(?=OUTPUT:|\*+ E[Rr][Rr][Oo][Rr])", screen)[1:]
        results = []
        for block in blocks:
            if not block.startswith("OUTPUT:"):
                results.append(None)
                continue
            k = re.search(r"k   =\s*(\S+)\s+W/m K", block)
            mu = re.search(r"\n\S   =\s*(\S+)\s+kg/m s", block)
            results.append((float(mu.group(1)), float(k.group(1))))
        if len(results) != len(temps_K):
            raise RuntimeError("MOLARO answered %d of %d runs for species %d" % (len(results), len(temps_K),
                                                                                 species_no))
        return results
