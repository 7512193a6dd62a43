from typing import Dict, Optional, Tuple

from numpy.typing import ArrayLike

from ._rows import Errors, Flag, Float, Result

COLUMNS: Tuple[str, ...]
OUTCOMES: Dict[str, str]
KEYWORDS: Tuple[str, ...]

class MoistAirState(Result):
    P_Pa: Float  # total pressure [Pa]
    Tdry_C: Float  # dry-bulb temperature [°C]
    Tdry_K: Float  # dry-bulb temperature [K]
    Twet_C: Float  # thermodynamic wet-bulb temperature [°C]
    Twet_K: Float  # thermodynamic wet-bulb temperature [K]
    Tdew_C: Float  # dew-point temperature [°C]
    Tdew_K: Float  # dew-point temperature [K]
    RH_pct: Float  # relative humidity [%]
    m1: Float  # mass fraction of water vapour [kg/kg of mixture]
    w: Float  # humidity ratio [kg/kg of dry air]
    x1: Float  # mole fraction of water vapour [-]
    h_kJ_kg: Float  # enthalpy of the mixture [kJ/kg of mixture]
    rho_kg_m3: Float  # density of the mixture [kg/m³]
    v_m3_kg: Float  # specific volume of the mixture [m³/kg of mixture]
    dried: Flag  # the state was recovered as dry air

def state(*, P_Pa: ArrayLike, Tdry_C: Optional[ArrayLike] = ..., Tdry_K: Optional[ArrayLike] = ...,
          Twet_C: Optional[ArrayLike] = ..., Twet_K: Optional[ArrayLike] = ..., Tdew_C: Optional[ArrayLike] = ...,
          Tdew_K: Optional[ArrayLike] = ..., RH_pct: Optional[ArrayLike] = ..., m1: Optional[ArrayLike] = ...,
          w: Optional[ArrayLike] = ..., errors: Errors = ..., threads: Optional[int] = ...) -> MoistAirState:
    """The moist-air state at P_Pa [Pa] of one pair: the dry bulb (Tdry_C [°C] or Tdry_K [K]) with one of
    Twet_C/Twet_K [°C/K], Tdew_C/Tdew_K [°C/K], RH_pct [%], m1 [kg/kg of mixture], w [kg/kg of dry air];
    or m1, w or the dew point with the wet bulb or RH_pct."""
