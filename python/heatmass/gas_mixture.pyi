from typing import Dict, Mapping, Optional, Tuple

from numpy.typing import ArrayLike, NDArray
import numpy as np

from ._rows import Errors, Float, Result

SPECIES: Tuple[str, ...]
COLUMNS: Tuple[str, ...]
SPECIES_COLUMNS: Tuple[str, ...]
MATRICES: Tuple[str, ...]
OUTCOMES: Dict[str, str]

class GasMixtureProperties(Result):
    rho_kg_m3: Float  # density [kg/m³]
    c_kmol_m3: Float  # molar concentration [kmol/m³]
    cp_J_kgK: Float  # specific heat at constant pressure [J/(kg K)]
    k_W_mK: Float  # thermal conductivity [W/(m K)]
    mu_kg_ms: Float  # dynamic viscosity [kg/(m s)]
    nu_m2_s: Float  # kinematic viscosity [m²/s]
    Pr: Float  # Prandtl number [-]
    D_ij: NDArray[np.float64]  # binary diffusion coefficients [m²/s], shape (..., n, n)
    Sc_ij: NDArray[np.float64]  # Schmidt numbers [-], shape (..., n, n)
    species: Tuple[str, ...]
    matrices: Tuple[str, ...]
    # x_<species> [-] and Dm_<species>_m2_s [m²/s] of each species of the call.
    def __getattr__(self, name: str) -> Float: ...

def properties(*, T_K: ArrayLike, P_Pa: ArrayLike, mass_fractions: Mapping[str, ArrayLike],
               specific_heats: Optional[Mapping[str, ArrayLike]] = ..., errors: Errors = ...,
               threads: Optional[int] = ...) -> GasMixtureProperties:
    """Properties of a gas mixture of mass fractions {species: w} at T_K [K] and P_Pa [Pa]."""
