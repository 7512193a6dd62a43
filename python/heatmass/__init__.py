"""The models of the heat and mass transfer suite as a Python library.

    import heatmass
    air = heatmass.moist_air.state(P_Pa=101325.0, Tdry_C=25.0, RH_pct=50.0)
    air.Twet_C, air.h_kJ_kg
    mix = heatmass.steam_air.properties(m1=0.01, T_K=300.0, P_Pa=101325.0)
    gas = heatmass.gas_mixture.properties(T_K=300.0, P_Pa=101325.0, mass_fractions={"N2": 0.767, "O2": 0.233})
    tower = heatmass.cooling_tower.mechanical_draft(P_mbar=1013.0, TL_in_C=40.0, TL_out_C=30.0, TG_in_C=25.0,
                                                    Twb_C=20.0, A_m2=10.0, mL_kg_s=20.0, mG_kg_s=20.0,
                                                    packing=5)

Modules:
    moist_air   the whole moist-air state from P and a pair of values (psychro)
    steam_air   the properties of a steam-air mixture (steamair)
    cooling_tower  designs and ratings of cooling towers (cool), in float
    gas_mixture the properties of a gas mixture of up to 35 species (MOLARO)

Every function takes keyword arguments named as the batch columns (quantity,
then unit: ``P_Pa``, ``Tdry_C``, ``RH_pct``), numbers or NumPy arrays that
broadcast against each other, computes in C++ (double precision; the cooling
tower in float, as its program does, with float32 results) and returns a
result with one attribute per result column (see Result).  An element
without a result is NaN with its ``status`` and ``message``; a call on
scalars raises NoResult for it.
"""
from . import _core
from ._rows import NoResult, Result
from . import cooling_tower, gas_mixture, moist_air, steam_air

__all__ = ["NoResult", "Result", "cooling_tower", "gas_mixture", "moist_air", "steam_air", "__version__"]

#: The suite's version.
__version__ = _core.__version__
