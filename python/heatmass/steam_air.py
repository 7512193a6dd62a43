"""Steam-air mixtures: the properties that the steamair program shows.

``properties(m1=..., T_K=..., P_Pa=...)`` treats the mixture of dry air and
water vapour as an ideal-gas mixture: pure-gas tables of viscosity,
conductivity and Prandtl number read through a cubic over four table points,
Wilke's mixing rule, and a power law for the diffusion coefficient of vapour
in air; computed in C++, the program's numbers bit for bit.
"""
from . import _core
from ._rows import Result, evaluate

__all__ = ["properties", "SteamAirProperties", "COLUMNS", "OUTCOMES"]

_OUTCOMES = _core.steam_air_outcomes()

#: The result columns, in their order.
COLUMNS = _core.steam_air_columns()
#: {outcome name: message} of every status a result can have ("ok": "").
OUTCOMES = dict(_OUTCOMES)


class SteamAirProperties(Result):
    """The properties of ``properties()``.

    Attributes (float64; arrays of the broadcast shape for array arguments):
        m_air, m_steam: mass fractions of dry air and of water vapour [-]
        x_air, x_steam: mole fractions of dry air and of water vapour [-]
        rho_kg_m3: density [kg/m³]
        c_kmol_m3: molar concentration [kmol/m³]
        cp_J_kgK: specific heat at constant pressure [J/(kg K)]
        k_W_mK: thermal conductivity [W/(m K)]
        mu_kg_ms: dynamic viscosity [kg/(m s)]
        nu_m2_s: kinematic viscosity [m²/s]
        Pr: Prandtl number [-]
        D12_m2_s: diffusion coefficient of water vapour in air [m²/s]
        Sc: Schmidt number [-]
        status, message: see heatmass.Result
    """

    columns = COLUMNS


def properties(*, m1, T_K, P_Pa, errors=None, threads=None):
    """The properties of a steam-air mixture of vapour mass fraction m1 [kg
    vapour per kg of mixture, 0 < m1 < 1] at temperature T_K [K] and pressure
    P_Pa [Pa].

    Each argument is a number or an array; arrays broadcast against each other
    as NumPy's ufuncs do.  Computed in C++ without the interpreter lock, on
    `threads` threads (all of the processors by default) for large arrays.
    Temperatures outside the tables (about 148.5 K to 2020 K for air, from
    about 270.4 K for steam) give no result.

    errors: None (the default) raises NoResult for a call on scalars without a
        result and fills NaN and the status for arrays; "raise" raises for the
        first element without a result; "nan" never raises.

    Returns a SteamAirProperties.  Raises TypeError for a value that is not a
    real number, ValueError for arrays that do not broadcast, NoResult as
    `errors` says.
    """
    return evaluate(_core.steam_air_properties, (), {"P_Pa": P_Pa, "T_K": T_K, "m1": m1}, SteamAirProperties,
                    _OUTCOMES, errors, threads)
