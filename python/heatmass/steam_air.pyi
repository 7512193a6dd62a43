from typing import Dict, Optional, Tuple

from numpy.typing import ArrayLike

from ._rows import Errors, Float, Result

COLUMNS: Tuple[str, ...]
OUTCOMES: Dict[str, str]

class SteamAirProperties(Result):
    m_air: Float  # mass fraction of dry air [-]
    m_steam: Float  # mass fraction of water vapour [-]
    x_air: Float  # mole fraction of dry air [-]
    x_steam: Float  # mole fraction of water vapour [-]
    rho_kg_m3: Float  # density [kg/m³]
    c_kmol_m3: Float  # molar concentration [kmol/m³]
    cp_J_kgK: Float  # specific heat at constant pressure [J/(kg K)]
    k_W_mK: Float  # thermal conductivity [W/(m K)]
    mu_kg_ms: Float  # dynamic viscosity [kg/(m s)]
    nu_m2_s: Float  # kinematic viscosity [m²/s]
    Pr: Float  # Prandtl number [-]
    D12_m2_s: Float  # diffusion coefficient of water vapour in air [m²/s]
    Sc: Float  # Schmidt number [-]

def properties(*, m1: ArrayLike, T_K: ArrayLike, P_Pa: ArrayLike, errors: Errors = ...,
               threads: Optional[int] = ...) -> SteamAirProperties:
    """Properties of a steam-air mixture of vapour mass fraction m1 [kg/kg of mixture] at T_K [K] and P_Pa [Pa]."""
