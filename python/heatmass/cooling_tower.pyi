from typing import Dict, Optional, Tuple, Union

import numpy as np
from numpy.typing import ArrayLike, NDArray

from ._rows import Errors, Result, Text

# The tower computes in float: each value is a float32 scalar for a call on
# scalars, else an array.
Float32 = Union[np.float32, NDArray[np.float32]]

OUTCOMES: Dict[str, str]
WARNINGS: Dict[str, str]
FILM_PACKINGS: Tuple[str, ...]
SPLASH_PACKINGS: Tuple[str, ...]
HUMIDITIES: Tuple[str, ...]
DESCRIPTIONS: Dict[str, str]

class TowerResult(Result):
    layout: Tuple[Tuple[str, Tuple[int, ...]], ...]
    warning: Text

class MechanicalTower(TowerResult):
    m1_in: Float32  # vapour mass fraction of the inlet air [kg/kg of moist air]
    x1_in: Float32  # vapour mole fraction of the inlet air [-]
    RH_in_pct: Float32  # relative humidity of the inlet air [%]
    pv_in_mbar: Float32  # partial pressure of the vapour in the inlet air [mbar]
    NTU: Float32  # number of transfer units, Merkel's integral [-]
    Hp_m: Float32  # packing height [m]
    dP_packing_Pa: Float32  # pressure drop through the packing [Pa]
    dP_fan_Pa: Float32  # fan exit and miscellaneous losses [Pa]
    TG_out_C: Float32  # outlet air temperature [°C]
    m1_out: Float32  # vapour mass fraction of the outlet air [kg/kg of moist air]
    RH_out_pct: Float32  # relative humidity of outlet air that is not saturated (else NaN) [%]
    TL_out_C: Float32  # outlet water temperature [°C]
    mG_kg_s: Float32  # air flow, moist air [kg/s]
    Q_kW: Float32  # heat given off by the water [kW]
    range_K: Float32  # cooling range, inlet less outlet water temperature [K]
    approach_K: Float32  # outlet water less the wet bulb of the inlet air as the model sees it [K]
    LG: Float32  # water-to-air flow ratio mL/mG, per kg of moist air [-]
    LG_dry: Float32  # water-to-air flow ratio per kg of dry air [-]
    evaporation_kg_s: Float32  # water the air takes up [kg/s]
    Hp_max_m: Float32  # the highest packing height a design reaches, where the one asked is out of reach [m]
    TL_out_min_C: Float32  # the coldest outlet water found, where the one asked is out of reach [°C]
    mG_min_kg_s: Float32  # the least air flow of a design, where the packing height is out of reach [kg/s]
    hL_in_kJ_kg: Float32  # operating line: water enthalpy at the inlet [kJ/kg]
    hL_out_kJ_kg: Float32  # operating line: water enthalpy at the outlet [kJ/kg]
    hG_in_kJ_kg: Float32  # operating line: enthalpy of the inlet air [kJ/kg of moist air]
    hG_out_kJ_kg: Float32  # operating line: enthalpy of the outlet air [kJ/kg of moist air]
    merkel_hL_kJ_kg: Float32  # (…, 15) Merkel's 15 points from the water inlet: water enthalpy [kJ/kg]
    merkel_TL_C: Float32  # (…, 15) Merkel's points: water temperature [°C]
    merkel_hs_kJ_kg: Float32  # (…, 15) Merkel's points: air saturated at the water temperature [kJ/kg of moist air]
    merkel_hG_kJ_kg: Float32  # (…, 15) Merkel's points: the air on the operating line [kJ/kg of moist air]

class NaturalTower(TowerResult):
    m1_in: Float32  # vapour mass fraction of the inlet air [kg/kg of moist air]
    x1_in: Float32  # vapour mole fraction of the inlet air [-]
    RH_in_pct: Float32  # relative humidity of the inlet air [%]
    pv_in_mbar: Float32  # partial pressure of the vapour in the inlet air [mbar]
    NTU: Float32  # number of transfer units, Merkel's integral [-]
    Hp_m: Float32  # packing height [m]
    R: Float32  # water-to-air flow ratio mL/mG of the balanced draft [-]
    dP_packing_Pa: Float32  # pressure drop through the packing [Pa]
    dP_tower_Pa: Float32  # pressure drop through the tower [Pa]
    dP_spray_Pa: Float32  # pressure drop through the spray [Pa]
    dP_mist_Pa: Float32  # pressure drop through the mist eliminator [Pa]
    dP_supports_Pa: Float32  # pressure drop through supports and pipes [Pa]
    dP_buoyancy_Pa: Float32  # buoyancy pressure differential, the draft [Pa]
    mL_kg_s: Float32  # water flow [kg/s]
    mG_kg_s: Float32  # air flow, moist air [kg/s]
    TG_out_C: Float32  # outlet air temperature [°C]
    m1_out: Float32  # vapour mass fraction of the outlet air [kg/kg of moist air]
    TL_out_C: Float32  # outlet water temperature [°C]
    Q_kW: Float32  # heat given off by the water [kW]
    range_K: Float32  # cooling range, inlet less outlet water temperature [K]
    approach_K: Float32  # outlet water less the wet bulb of the inlet air as the model sees it [K]
    LG: Float32  # water-to-air flow ratio mL/mG, per kg of moist air [-]
    LG_dry: Float32  # water-to-air flow ratio per kg of dry air [-]
    evaporation_kg_s: Float32  # water the air takes up [kg/s]
    Hp_max_m: Float32  # the highest packing height a design reaches, where the one asked is out of reach [m]
    TL_out_min_C: Float32  # the coldest outlet water found, where the one asked is out of reach [°C]
    hL_in_kJ_kg: Float32  # operating line: water enthalpy at the inlet [kJ/kg]
    hL_out_kJ_kg: Float32  # operating line: water enthalpy at the outlet [kJ/kg]
    hG_in_kJ_kg: Float32  # operating line: enthalpy of the inlet air [kJ/kg of moist air]
    hG_out_kJ_kg: Float32  # operating line: enthalpy of the outlet air [kJ/kg of moist air]
    merkel_hL_kJ_kg: Float32  # (…, 15) Merkel's 15 points from the water inlet: water enthalpy [kJ/kg]
    merkel_TL_C: Float32  # (…, 15) Merkel's points: water temperature [°C]
    merkel_hs_kJ_kg: Float32  # (…, 15) Merkel's points: air saturated at the water temperature [kJ/kg of moist air]
    merkel_hG_kJ_kg: Float32  # (…, 15) Merkel's points: the air on the operating line [kJ/kg of moist air]

class CrossflowTower(TowerResult):
    m1_in: Float32  # vapour mass fraction of the inlet air [kg/kg of moist air]
    x1_in: Float32  # vapour mole fraction of the inlet air [-]
    RH_in_pct: Float32  # relative humidity of the inlet air [%]
    pv_in_mbar: Float32  # partial pressure of the vapour in the inlet air [mbar]
    NTU: Float32  # number of transfer units, Merkel's integral [-]
    dP_packing_Pa: Float32  # pressure drop through the packing [Pa]
    dP_fan_Pa: Float32  # fan exit and miscellaneous losses [Pa]
    TL_avg_C: Float32  # mean outlet water temperature [°C]
    TG_avg_C: Float32  # mean outlet air temperature [°C]
    m1_out: Float32  # vapour mass fraction of the outlet air [kg/kg of moist air]
    Q_kW: Float32  # heat given off by the water [kW]
    range_K: Float32  # cooling range, inlet less outlet water temperature [K]
    approach_K: Float32  # outlet water less the wet bulb of the inlet air as the model sees it [K]
    LG: Float32  # water-to-air flow ratio mL/mG, per kg of moist air [-]
    LG_dry: Float32  # water-to-air flow ratio per kg of dry air [-]
    evaporation_kg_s: Float32  # water the air takes up [kg/s]
    field_TL_C: Float32  # (…, 21, 21) water at the nodes [j, i] (j along the air path, i down; NaN at j = 0, i > 0) [°C]
    field_TG_out_C: Float32  # (…, 20) air leaving the outlet face at rows i = 1 … 20, saturated [°C]

class PerformanceCurves(TowerResult):
    flow_pct: Float32  # water flow of the point [% of mL_kg_s]
    mL_kg_s: Float32  # water flow [kg/s]
    Twb_C: Float32  # inlet wet bulb of the point [°C]
    TG_in_C: Float32  # inlet dry bulb of the point, the wet bulb plus the depression of the air given [°C]
    m1_in: Float32  # vapour mass fraction of the inlet air [kg/kg of moist air]
    x1_in: Float32  # vapour mole fraction of the inlet air [-]
    RH_in_pct: Float32  # relative humidity of the inlet air [%]
    pv_in_mbar: Float32  # partial pressure of the vapour in the inlet air [mbar]
    NTU: Float32  # number of transfer units, Merkel's integral [-]
    Hp_m: Float32  # packing height [m]
    dP_packing_Pa: Float32  # pressure drop through the packing [Pa]
    dP_fan_Pa: Float32  # fan exit and miscellaneous losses [Pa]
    TG_out_C: Float32  # outlet air temperature [°C]
    m1_out: Float32  # vapour mass fraction of the outlet air [kg/kg of moist air]
    RH_out_pct: Float32  # relative humidity of outlet air that is not saturated (else NaN) [%]
    TL_out_C: Float32  # outlet water temperature [°C]
    mG_kg_s: Float32  # air flow, moist air [kg/s]
    Q_kW: Float32  # heat given off by the water [kW]
    range_K: Float32  # cooling range, inlet less outlet water temperature [K]
    approach_K: Float32  # outlet water less the wet bulb of the inlet air as the model sees it [K]
    LG: Float32  # water-to-air flow ratio mL/mG, per kg of moist air [-]
    LG_dry: Float32  # water-to-air flow ratio per kg of dry air [-]
    evaporation_kg_s: Float32  # water the air takes up [kg/s]
    Hp_max_m: Float32  # the highest packing height a design reaches, where the one asked is out of reach [m]
    TL_out_min_C: Float32  # the coldest outlet water found, where the one asked is out of reach [°C]
    mG_min_kg_s: Float32  # the least air flow of a design, where the packing height is out of reach [kg/s]

def mechanical_draft(*, P_mbar: ArrayLike, TL_in_C: ArrayLike, TL_out_C: ArrayLike, TG_in_C: ArrayLike,
                     Twb_C: Optional[ArrayLike] = ..., Tdew_C: Optional[ArrayLike] = ...,
                     RH_in_pct: Optional[ArrayLike] = ..., m1_in: Optional[ArrayLike] = ..., A_m2: ArrayLike,
                     mL_kg_s: ArrayLike, mG_kg_s: ArrayLike, packing: ArrayLike, errors: Errors = ...,
                     threads: Optional[int] = ...) -> MechanicalTower:
    """The packing height of a counterflow tower with mechanical draft.  P_mbar [mbar] barometric pressure;
    TL_in_C, TL_out_C [°C] the water in and the water required out; A_m2 [m²] the cross-section; mL_kg_s,
    mG_kg_s [kg/s] the water and air flows; packing: a film packing, 1 … len(FILM_PACKINGS). The inlet air:
    TG_in_C [°C] and one of Twb_C [°C], Tdew_C [°C], RH_in_pct [%], m1_in [kg/kg of moist air]."""

def mechanical_rating(*, P_mbar: ArrayLike, TL_in_C: ArrayLike, TG_in_C: ArrayLike, Twb_C: Optional[ArrayLike] = ...,
                      Tdew_C: Optional[ArrayLike] = ..., RH_in_pct: Optional[ArrayLike] = ...,
                      m1_in: Optional[ArrayLike] = ..., A_m2: ArrayLike, mL_kg_s: ArrayLike, mG_kg_s: ArrayLike,
                      Hp_m: ArrayLike, packing: ArrayLike, errors: Errors = ...,
                      threads: Optional[int] = ...) -> MechanicalTower:
    """The cold water TL_out_C of a counterflow fan tower of packing height Hp_m.  P_mbar [mbar] barometric
    pressure; TL_in_C [°C] the water in; A_m2 [m²] the cross-section; mL_kg_s, mG_kg_s [kg/s] the water and air
    flows; Hp_m [m] the packing height; packing: a film packing, 1 … len(FILM_PACKINGS). The inlet air: TG_in_C
    [°C] and one of Twb_C [°C], Tdew_C [°C], RH_in_pct [%], m1_in [kg/kg of moist air]."""

def mechanical_air_flow(*, P_mbar: ArrayLike, TL_in_C: ArrayLike, TL_out_C: ArrayLike, TG_in_C: ArrayLike,
                        Twb_C: Optional[ArrayLike] = ..., Tdew_C: Optional[ArrayLike] = ...,
                        RH_in_pct: Optional[ArrayLike] = ..., m1_in: Optional[ArrayLike] = ..., A_m2: ArrayLike,
                        mL_kg_s: ArrayLike, Hp_m: ArrayLike, packing: ArrayLike, errors: Errors = ...,
                        threads: Optional[int] = ...) -> MechanicalTower:
    """The air flow mG_kg_s at which a counterflow fan tower of packing height Hp_m cools the water from TL_in_C
    to TL_out_C.  P_mbar [mbar] barometric pressure; TL_in_C, TL_out_C [°C] the water in and out; A_m2 [m²] the
    cross-section; mL_kg_s [kg/s] the water flow; Hp_m [m] the packing height; packing: a film packing, 1 …
    len(FILM_PACKINGS). The inlet air: TG_in_C [°C] and one of Twb_C [°C], Tdew_C [°C], RH_in_pct [%], m1_in
    [kg/kg of moist air]."""

def performance_curves(*, P_mbar: ArrayLike, TL_in_C: ArrayLike, TG_in_C: ArrayLike, Twb_C: Optional[ArrayLike] = ...,
                       Tdew_C: Optional[ArrayLike] = ..., RH_in_pct: Optional[ArrayLike] = ...,
                       m1_in: Optional[ArrayLike] = ..., Twb_from_C: float, Twb_to_C: float, Twb_step_K: float,
                       A_m2: ArrayLike, mL_kg_s: ArrayLike, mG_kg_s: ArrayLike, Hp_m: ArrayLike, packing: ArrayLike,
                       errors: Errors = ..., threads: Optional[int] = ...) -> PerformanceCurves:
    """The performance curves of a counterflow fan tower: its ratings against the inlet wet bulb at 90, 100 and
    110 % of its water flow.  P_mbar [mbar] barometric pressure; TL_in_C [°C] the water in; the inlet air of the
    design, whose depression (dry less wet bulb) every point keeps; Twb_from_C, Twb_to_C [°C] and Twb_step_K [K]
    the wet bulbs of every curve, numbers (not arrays); A_m2 [m²] the cross-section; mL_kg_s, mG_kg_s [kg/s] the
    design's water and air flows; Hp_m [m] the packing height; packing: a film packing, 1 … len(FILM_PACKINGS).
    The inlet air: TG_in_C [°C] and one of Twb_C [°C], Tdew_C [°C], RH_in_pct [%], m1_in [kg/kg of moist
    air]."""

def natural_draft(*, P_mbar: ArrayLike, TL_in_C: ArrayLike, TL_out_C: ArrayLike, TG_in_C: ArrayLike,
                  Twb_C: Optional[ArrayLike] = ..., Tdew_C: Optional[ArrayLike] = ...,
                  RH_in_pct: Optional[ArrayLike] = ..., m1_in: Optional[ArrayLike] = ..., H_m: ArrayLike,
                  D_m: ArrayLike, b_m: ArrayLike, Zp_m: ArrayLike, mL_kg_s: ArrayLike, packing: ArrayLike,
                  errors: Errors = ..., threads: Optional[int] = ...) -> NaturalTower:
    """The air flow and packing height of a counterflow tower with natural draft: the flow ratio at which the
    draft balances the losses.  P_mbar [mbar] barometric pressure; TL_in_C, TL_out_C [°C] the water in and the
    water required out; H_m [m] the height of the tower, D_m [m] its base diameter, b_m [m] the height of the
    air inlet, Zp_m [m] the height of the spray effect; mL_kg_s [kg/s] the water flow; packing: a film packing,
    1 … len(FILM_PACKINGS). The inlet air: TG_in_C [°C] and one of Twb_C [°C], Tdew_C [°C], RH_in_pct [%], m1_in
    [kg/kg of moist air]."""

def natural_rating(*, P_mbar: ArrayLike, TL_in_C: ArrayLike, TG_in_C: ArrayLike, Twb_C: Optional[ArrayLike] = ...,
                   Tdew_C: Optional[ArrayLike] = ..., RH_in_pct: Optional[ArrayLike] = ...,
                   m1_in: Optional[ArrayLike] = ..., H_m: ArrayLike, D_m: ArrayLike, b_m: ArrayLike, Zp_m: ArrayLike,
                   mL_kg_s: ArrayLike, Hp_m: ArrayLike, packing: ArrayLike, errors: Errors = ...,
                   threads: Optional[int] = ...) -> NaturalTower:
    """The cold water TL_out_C at which a natural-draft tower of packing height Hp_m balances its draft.  P_mbar
    [mbar] barometric pressure; TL_in_C [°C] the water in; H_m, D_m, b_m, Zp_m [m] the tower (height, base
    diameter, air inlet, spray effect); mL_kg_s [kg/s] the water flow; Hp_m [m] the packing height; packing: a
    film packing, 1 … len(FILM_PACKINGS). The inlet air: TG_in_C [°C] and one of Twb_C [°C], Tdew_C [°C],
    RH_in_pct [%], m1_in [kg/kg of moist air]."""

def crossflow_rating(*, P_mbar: ArrayLike, TL_in_C: ArrayLike, TG_in_C: ArrayLike, Twb_C: Optional[ArrayLike] = ...,
                     Tdew_C: Optional[ArrayLike] = ..., RH_in_pct: Optional[ArrayLike] = ...,
                     m1_in: Optional[ArrayLike] = ..., H_m: ArrayLike, W_m: ArrayLike, X_m: ArrayLike,
                     mG_kg_s: ArrayLike, mL_kg_s: ArrayLike, packing: ArrayLike, errors: Errors = ...,
                     threads: Optional[int] = ...) -> CrossflowTower:
    """The outlet water and air of a cross-flow tower with mechanical draft.  P_mbar [mbar] barometric pressure;
    TL_in_C [°C] the water in; H_m [m] the packing's height (the water's path), W_m [m] its width, X_m [m] its
    depth (the air's path); mG_kg_s, mL_kg_s [kg/s] the air and water flows; packing: a splash packing, 1 …
    len(SPLASH_PACKINGS). The inlet air: TG_in_C [°C] and one of Twb_C [°C], Tdew_C [°C], RH_in_pct [%], m1_in
    [kg/kg of moist air]."""
