"""The models of the heat and mass transfer suite as a Python library.

    import heatmass
    air = heatmass.moist_air.state(P_Pa=101325.0, Tdry_C=25.0, RH_pct=50.0)
    air.Twet_C, air.h_kJ_kg
    mix = heatmass.steam_air.properties(m1=0.01, T_K=300.0, P_Pa=101325.0)
    gas = heatmass.gas_mixture.properties(T_K=300.0, P_Pa=101325.0, mass_fractions={"N2": 0.767, "O2": 0.233})

Modules:
    moist_air   the whole moist-air state from P and a pair of values (psychro)
    steam_air   the properties of a steam-air mixture (steamair)
    gas_mixture the properties of a gas mixture of up to 35 species (MOLARO)

Every function takes keyword arguments named as the batch columns (quantity,
then unit: ``P_Pa``, ``Tdry_C``, ``RH_pct``), numbers or NumPy arrays that
broadcast against each other, computes in C++ (double precision) and returns
a result with one attribute per result column (see Result).  An element
without a result is NaN with its ``status`` and ``message``; a call on
scalars raises NoResult for it.
"""
from . import _core
from ._rows import NoResult, Result
from . import gas_mixture, moist_air, steam_air

__all__ = ["NoResult", "Result", "gas_mixture", "moist_air", "steam_air", "__version__"]

#: The suite's version.
__version__ = _core.__version__
