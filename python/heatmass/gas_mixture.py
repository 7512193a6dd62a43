"""Gas mixtures: the properties that the MOLARO program shows.

``properties(T_K=..., P_Pa=..., mass_fractions={"N2": 0.767, "O2": 0.233})``
treats the mixture of up to 35 species from MOLARO's list as an ideal-gas
mixture: pure-gas viscosities and conductivities by the kinetic theory of
gases with the Lennard-Jones potential (Chapman-Enskog, a modified Eucken
correction), Wilke's mixing rule, binary diffusion coefficients
(Chapman-Enskog) and the diffusion coefficient of each species in the
mixture; computed in C++, the program's numbers bit for bit.

The species are named as MOLARO's menu names them (``SPECIES``: "Air", "N2",
"CO2", "H2O", "C2H5OH", "nC5H12", ...).
"""
import numpy as np

from . import _core
from ._rows import Result, evaluate

__all__ = ["properties", "GasMixtureProperties", "SPECIES", "COLUMNS", "SPECIES_COLUMNS", "MATRICES", "OUTCOMES"]

_OUTCOMES = _core.gas_mixture_outcomes()

#: The names of the species, in the order of MOLARO's list (species number 1 first).
SPECIES = _core.gas_mixture_species()
#: The mixture's result columns, in their order.
COLUMNS = _core.gas_mixture_columns()
#: The result columns of each species, with {i} for its name ("x_{i}", "Dm_{i}_m2_s").
SPECIES_COLUMNS = _core.gas_mixture_species_columns()
#: The matrices of the pairs of species ("D_ij", "Sc_ij").
MATRICES = _core.gas_mixture_matrices()
#: {outcome name: message} of every status a result can have ("ok": ""); k
#: stands for a species' number in MOLARO's list, i and j for positions in
#: the call's mass_fractions (1 for the first).
OUTCOMES = _core.gas_mixture_outcome_messages()

_NUMBERS = {name: number for number, name in enumerate(SPECIES, 1)}


class GasMixtureProperties(Result):
    """The properties of ``properties()``.

    Attributes (float64; arrays of the broadcast shape for array arguments):
        rho_kg_m3: density [kg/m³]
        c_kmol_m3: molar concentration [kmol/m³]
        cp_J_kgK: specific heat at constant pressure [J/(kg K)]
        k_W_mK: thermal conductivity [W/(m K)]
        mu_kg_ms: dynamic viscosity [kg/(m s)]
        nu_m2_s: kinematic viscosity [m²/s]
        Pr: Prandtl number [-]
        x_<species>: mole fraction of each species of the call [-]
        Dm_<species>_m2_s: diffusion coefficient of each species in the
            mixture [m²/s]
        D_ij: binary diffusion coefficients [m²/s], the broadcast shape
            followed by (n, n) for the n species of the call in their order
            (a species with itself on the diagonal)
        Sc_ij: Schmidt numbers [-], of the same shape
        status, message: see heatmass.Result
    A species of mass fraction 0 in an element is not in that element's
    mixture: its x, Dm and its rows and columns of the matrices are NaN there.
    ``species`` holds the names of the call's species, in their order.
    """

    columns = COLUMNS
    matrices = MATRICES

    def __init__(self, values, status, message, species=()):
        super().__init__(values, status, message)
        self.species = tuple(species)
        self.columns = (*COLUMNS, *_species_columns(self.species))

    def names(self):
        """The attribute names of the results: the columns, the matrices, then status and message."""
        return (*self.columns, *self.matrices, "status", "message")


def _species_columns(species):
    return tuple(pattern.replace("{i}", name) for pattern in SPECIES_COLUMNS for name in species)


def _numbers(names, what):
    """The species numbers of `names`; KeyError for a name not in the list."""
    numbers = []
    for name in names:
        if name not in _NUMBERS:
            raise KeyError(f"{what}: {name!r} is no species of the list; the species are {', '.join(SPECIES)}")
        numbers.append(_NUMBERS[name])
    return numbers


def properties(*, T_K, P_Pa, mass_fractions, specific_heats=None, errors=None, threads=None):
    """The properties of a gas mixture at temperature T_K [K] and pressure
    P_Pa [Pa].

    mass_fractions: {species: mass fraction [kg per kg of mixture, 0 … 1]},
        the mixture in the order of its keys, the fractions adding up to 1
        within 1e-6; a species of mass fraction 0 is left out of the mixture.
    specific_heats: {species: cp [J/(kg K)]}, the specific heat of a species
        of the mixture where its table does not cover T (MOLARO asks for it
        there); read nowhere else, so that an array of temperatures may reach
        beyond the table in some elements only.  NaN gives none.

    Each number is a number or an array; arrays broadcast against each other
    as NumPy's ufuncs do.  Computed in C++ without the interpreter lock, on
    `threads` threads (all of the processors by default) for large arrays.

    errors: None (the default) raises NoResult for a call on scalars without a
        result and fills NaN and the status for arrays; "raise" raises for the
        first element without a result; "nan" never raises.

    Returns a GasMixtureProperties.  Raises KeyError for a species not in the
    list, ValueError for a mixture without species or a specific heat of a
    species not in it, TypeError for a value that is not a real number,
    ValueError for arrays that do not broadcast, NoResult as `errors` says.
    """
    specific_heats = {} if specific_heats is None else specific_heats
    for keyword, given in (("mass_fractions", mass_fractions), ("specific_heats", specific_heats)):
        if not hasattr(given, "keys"):
            raise TypeError(f"{keyword} must be a dict of species and values, not {type(given).__name__}")
    species = list(mass_fractions.keys())
    numbers = _numbers(species, "mass_fractions")
    _numbers(specific_heats.keys(), "specific_heats")
    if not species:
        raise ValueError("mass_fractions names no species")
    for name in specific_heats:
        if name not in mass_fractions:
            raise ValueError(f"specific_heats: {name!r} is not in mass_fractions")

    # In the order of the compiled call; the keys name a value in a TypeError.
    inputs = {"P_Pa": P_Pa, "T_K": T_K}
    inputs.update({f"mass_fractions[{name!r}]": mass_fractions[name] for name in species})
    inputs.update({f"specific_heats[{name!r}]": specific_heats.get(name, np.nan) for name in species})
    n = len(species)
    flat_columns = (*COLUMNS, *_species_columns(species),
                    *(f"{matrix}[{i},{j}]" for matrix in MATRICES for i in range(n) for j in range(n)))
    flat_type = type("_FlatGasMixture", (Result,), {"columns": flat_columns})

    def rows(*arrays):
        return _core.gas_mixture_properties(numbers, list(arrays[:-1]), arrays[-1])

    flat = evaluate(rows, (), inputs, flat_type, _OUTCOMES, errors, threads)
    values = {name: getattr(flat, name) for name in (*COLUMNS, *_species_columns(species))}
    for matrix in MATRICES:
        entries = [getattr(flat, f"{matrix}[{i},{j}]") for i in range(n) for j in range(n)]
        stacked = np.stack([np.asarray(e) for e in entries], axis=-1)
        values[matrix] = stacked.reshape(stacked.shape[:-1] + (n, n))
    return GasMixtureProperties(values, flat.status, flat.message, species)
