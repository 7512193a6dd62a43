"""Cooling towers: the designs and ratings of the cool program.

Designs, which size a tower for a required cooling:

- ``mechanical_draft(...)``: a counterflow tower with a fan: the packing
  height that cools the water from TL_in_C to TL_out_C;
- ``natural_draft(...)``: a counterflow tower with natural draft: the air flow
  that its chimney draws and the packing height;
- ``crossflow_rating(...)``: a cross-flow tower of given packing: the outlet
  water and air, by Merkel's equations over the 21 × 21 field of the packing.

Questions of a tower that exists (its packing height Hp_m):

- ``mechanical_rating(...)``: the cold water of a fan tower;
- ``mechanical_air_flow(...)``: the air flow at which it gives TL_out_C;
- ``performance_curves(...)``: its ratings against the inlet wet bulb at 90,
  100 and 110 % of its water flow;
- ``natural_rating(...)``: the cold water of a natural-draft tower.

Every function takes keyword arguments named as cool's batch columns: the
barometric pressure ``P_mbar`` [mbar], the water temperatures [°C], the
inlet air as its dry bulb ``TG_in_C`` [°C] with exactly one of ``Twb_C``
(wet bulb, °C), ``Tdew_C`` (dew point, °C), ``RH_in_pct`` (relative humidity,
%) or ``m1_in`` (vapour mass fraction, kg/kg of moist air), the dimensions
[m], the flows [kg/s], and ``packing``, the packing's number in its design's
list (``FILM_PACKINGS`` for the counterflow towers, ``SPLASH_PACKINGS`` for the
cross-flow tower; an int or an array of ints).  Numbers or NumPy arrays that
broadcast against each other; the computation runs in C++ in float as the
program computes, the dialogue's numbers bit for bit, without the
interpreter lock and on several threads for large arrays.  The results are
float32.
"""
import numpy as np

from . import _core
from ._rows import NoResult, Result, _raises, _thread_count, broadcast, raise_first

__all__ = ["mechanical_draft", "natural_draft", "crossflow_rating", "mechanical_rating", "mechanical_air_flow",
           "performance_curves", "natural_rating", "MechanicalTower", "NaturalTower", "CrossflowTower",
           "PerformanceCurves", "TowerResult", "OUTCOMES", "WARNINGS", "FILM_PACKINGS", "SPLASH_PACKINGS",
           "HUMIDITIES"]

_OUTCOMES = _core.cooling_tower_outcomes()
_WARNINGS = _core.cooling_tower_warnings()
_LAYOUTS = _core.cooling_tower_layouts()
_HUMIDITIES = _core.cooling_tower_humidities()
_PACKINGS = _core.cooling_tower_packings()

#: {status: message} of every status a result can have ("ok": ""); several
#: outcomes share a status ("refused", "bad_input", ...), each with its own
#: message, and a number of the message stands as its symbol here.
OUTCOMES = {}
for _name, _message in _OUTCOMES:
    OUTCOMES.setdefault(_name, _message)
_STATUS_NAMES = np.array([name for name, _ in _OUTCOMES], dtype=object)
_WARNING_NAMES = np.array([name for name, _ in _WARNINGS], dtype=object)
#: {warning: message} of the warnings after results that stand ("": none).
WARNINGS = dict(_WARNINGS)
#: The film packings of the counterflow towers, packing 1 first.
FILM_PACKINGS = _PACKINGS["film"]
#: The splash packings of the cross-flow tower, packing 1 first.
SPLASH_PACKINGS = _PACKINGS["splash"]
#: The keywords of the inlet air's humidity, of which a call takes one.
HUMIDITIES = tuple(_HUMIDITIES)

# What each result holds, with its unit: the docstrings of the result classes
# (and the comments of the stubs) list these.
DESCRIPTIONS = {
    "flow_pct": "water flow of the point [% of mL_kg_s]",
    "Twb_C": "inlet wet bulb of the point [°C]",
    "TG_in_C": "inlet dry bulb of the point, the wet bulb plus the depression of the air given [°C]",
    "m1_in": "vapour mass fraction of the inlet air [kg/kg of moist air]",
    "x1_in": "vapour mole fraction of the inlet air [-]",
    "RH_in_pct": "relative humidity of the inlet air [%]",
    "pv_in_mbar": "partial pressure of the vapour in the inlet air [mbar]",
    "NTU": "number of transfer units, Merkel's integral [-]",
    "Hp_m": "packing height [m]",
    "R": "water-to-air flow ratio mL/mG of the balanced draft [-]",
    "dP_packing_Pa": "pressure drop through the packing [Pa]",
    "dP_fan_Pa": "fan exit and miscellaneous losses [Pa]",
    "dP_tower_Pa": "pressure drop through the tower [Pa]",
    "dP_spray_Pa": "pressure drop through the spray [Pa]",
    "dP_mist_Pa": "pressure drop through the mist eliminator [Pa]",
    "dP_supports_Pa": "pressure drop through supports and pipes [Pa]",
    "dP_buoyancy_Pa": "buoyancy pressure differential, the draft [Pa]",
    "mL_kg_s": "water flow [kg/s]",
    "mG_kg_s": "air flow, moist air [kg/s]",
    "TG_out_C": "outlet air temperature [°C]",
    "m1_out": "vapour mass fraction of the outlet air [kg/kg of moist air]",
    "RH_out_pct": "relative humidity of outlet air that is not saturated (else NaN) [%]",
    "TL_out_C": "outlet water temperature [°C]",
    "TL_avg_C": "mean outlet water temperature [°C]",
    "TG_avg_C": "mean outlet air temperature [°C]",
    "Q_kW": "heat given off by the water [kW]",
    "range_K": "cooling range, inlet less outlet water temperature [K]",
    "approach_K": "outlet water less the wet bulb of the inlet air as the model sees it [K]",
    "LG": "water-to-air flow ratio mL/mG, per kg of moist air [-]",
    "LG_dry": "water-to-air flow ratio per kg of dry air [-]",
    "evaporation_kg_s": "water the air takes up [kg/s]",
    "Hp_max_m": "the highest packing height a design reaches, where the one asked is out of reach [m]",
    "TL_out_min_C": "the coldest outlet water found, where the one asked is out of reach [°C]",
    "mG_min_kg_s": "the least air flow of a design, where the packing height is out of reach [kg/s]",
    "hL_in_kJ_kg": "operating line: water enthalpy at the inlet [kJ/kg]",
    "hL_out_kJ_kg": "operating line: water enthalpy at the outlet [kJ/kg]",
    "hG_in_kJ_kg": "operating line: enthalpy of the inlet air [kJ/kg of moist air]",
    "hG_out_kJ_kg": "operating line: enthalpy of the outlet air [kJ/kg of moist air]",
    "merkel_hL_kJ_kg": "Merkel's 15 points from the water inlet: water enthalpy [kJ/kg]",
    "merkel_TL_C": "Merkel's points: water temperature [°C]",
    "merkel_hs_kJ_kg": "Merkel's points: air saturated at the water temperature [kJ/kg of moist air]",
    "merkel_hG_kJ_kg": "Merkel's points: the air on the operating line [kJ/kg of moist air]",
    "field_TL_C": "water at the nodes [j, i] (j along the air path, i down; NaN at j = 0, i > 0) [°C]",
    "field_TG_out_C": "air leaving the outlet face at rows i = 1 … 20, saturated [°C]",
}


def _shape_text(shape):
    return "" if not shape else " (…, " + ", ".join(str(n) for n in shape) + ")"


class TowerResult(Result):
    """The results of a cooling-tower call, one attribute per result.

    Each value is float32: a NumPy scalar for a call on scalars, an array of
    the broadcast shape for arrays; the Merkel points and the cross-flow field
    have trailing axes of their own, the performance curves (flow, wet bulb).
    ``status`` is ``"ok"`` where a result was computed and otherwise the
    outcome's name, where the numbers are NaN (the limits a search reached
    excepted); ``message`` is the program's message as its screen shows it,
    numbers included: for a result, the warning that follows it (empty when
    there is none), whose name is ``warning``.  ``r["name"]`` is ``r.name``.
    """

    layout = ()

    def names(self):
        """The attribute names of the results: the values, then warning, status and message."""
        return (*self.columns, "warning", "status", "message")


def _result_class(name, kind, summary):
    layout = _LAYOUTS[kind]
    lines = [f"        {n}{_shape_text(shape)}: {DESCRIPTIONS[n]}" for n, shape in layout]
    doc = f"""{summary}

    Attributes (float32):
{chr(10).join(lines)}
        warning, status, message: see TowerResult
    """
    return type(name, (TowerResult,), {"__doc__": doc, "columns": tuple(n for n, _ in layout), "layout": layout,
                                       "__module__": __name__})


MechanicalTower = _result_class("MechanicalTower", "mechanical",
                                "A counterflow tower with mechanical draft: of mechanical_draft(), "
                                "mechanical_rating() and mechanical_air_flow().")
NaturalTower = _result_class("NaturalTower", "natural",
                             "A counterflow tower with natural draft: of natural_draft() and natural_rating().")
CrossflowTower = _result_class("CrossflowTower", "crossflow", "A cross-flow tower: of crossflow_rating().")
PerformanceCurves = _result_class("PerformanceCurves", "performance",
                                  "The performance curves of a fan tower: of performance_curves(); every "
                                  "value has the axes (…, flow, wet bulb).")


def _humidity(function, given):
    """(method code, keyword, value) of the one humidity given."""
    named = [(name, value) for name, value in given.items() if value is not None]
    if not named:
        raise TypeError(f"{function}() needs the humidity of the inlet air: one of {', '.join(HUMIDITIES)}")
    if len(named) > 1:
        raise ValueError(f"{function}() takes one humidity of the inlet air; given {len(named)}: "
                         f"{', '.join(name for name, _ in named)}")
    name, value = named[0]
    return _HUMIDITIES[name], name, value


def _packing(value):
    """The packing number(s) as given, refused unless whole numbers."""
    array = np.asarray(value)
    if array.dtype.kind not in "iu":
        raise TypeError(f"packing must be an int or an array of ints (its number in the list), "
                        f"not {type(value).__name__}" + (f" of {array.dtype}" if array.ndim else ""))
    return array


def _per_element(array, items, n, full):
    """An array of the items of each element, shape (items…, n) in any form,
    as the call's shape followed by the item axes."""
    return np.ascontiguousarray(np.moveaxis(array.reshape((*items, n)), -1, 0)).reshape(full)


def _call(function, result_type, leading, inputs, errors, threads, items=(), whole_call_raises=False):
    """Broadcasts `inputs`, calls the compiled `function` and makes its result.

    `items` are the axes of the results of which each element has several
    (the points of the performance curves); `whole_call_raises`: by default
    a call on scalars raises only where it has no items at all (no curves).
    """
    flat, shape, scalar = broadcast(inputs)
    raises = _raises(errors, scalar)
    values, outcomes, warnings, messages, call_outcomes = function(*leading, flat, _thread_count(threads))
    n = flat[0].size
    full = (*shape, *items)
    outcomes = _per_element(outcomes, items, n, full)
    text = np.empty(len(messages), dtype=object)
    text[:] = messages
    text = _per_element(text, items, n, full)

    if whole_call_raises and errors is None:
        if scalar and call_outcomes[0] != 0:
            raise NoResult(text.flat[0], _OUTCOMES[call_outcomes[0]][0])
    elif raises:
        raise_first(outcomes != 0, scalar and not items, lambda i: (_OUTCOMES[outcomes.flat[i]][0], text.flat[i]))

    # Value v of item k is row v × (items) + k: a value of shape `trailing`
    # is a block of rows, made (shape, trailing, items).
    per_value = int(np.prod(items, dtype=int))
    result, row = {}, 0
    for name, trailing in result_type.layout:
        size = int(np.prod(trailing, dtype=int))
        block = values[row * per_value:(row + size) * per_value].reshape((size, *items, n))
        result[name] = np.ascontiguousarray(np.moveaxis(block, -1, 0)).reshape((*shape, *trailing, *items))
        row += size
    status = _STATUS_NAMES[outcomes.reshape(-1)].reshape(full)
    warning = _WARNING_NAMES[_per_element(warnings, items, n, full).reshape(-1)].reshape(full)
    if scalar and not items:
        result = {name: value[()] for name, value in result.items()}
        status, warning, text = status[()], warning[()], text[()]
    out = result_type(result, status, text)
    out.warning = warning
    return out


_COMMON = """
    The inlet air: its dry bulb TG_in_C [°C] and exactly one of Twb_C [°C],
    Tdew_C [°C], RH_in_pct [%] or m1_in [kg/kg of moist air].  Each argument
    is a number or an array; arrays broadcast against each other as NumPy's
    ufuncs do.  Computed in C++ in float, without the interpreter lock, on
    `threads` threads (all of the processors by default) for large arrays.

    errors: None (the default) raises NoResult for a call on scalars without a
        result and fills NaN and the status for arrays; "raise" raises for the
        first element without a result; "nan" never raises.

    Raises TypeError for a missing argument or humidity, an unknown keyword,
    a value that is not a real number or a packing that is not an int;
    ValueError for two humidities and arrays that do not broadcast; NoResult
    as `errors` says, for values the program would not take (NaN, a packing
    number outside its list, inlet air that cannot exist, flows or
    dimensions not above zero, ...) as for a tower without a result.
"""


def _documented(function):
    function.__doc__ += _COMMON
    return function


@_documented
def mechanical_draft(*, P_mbar, TL_in_C, TL_out_C, TG_in_C, Twb_C=None, Tdew_C=None, RH_in_pct=None, m1_in=None,
                     A_m2, mL_kg_s, mG_kg_s, packing, errors=None, threads=None):
    """The packing height of a counterflow tower with mechanical draft.

    P_mbar [mbar] barometric pressure; TL_in_C, TL_out_C [°C] the water in and
    the water required out; A_m2 [m²] the cross-section; mL_kg_s, mG_kg_s
    [kg/s] the water and air flows; packing: a film packing, 1 …
    len(FILM_PACKINGS).

    Returns a MechanicalTower: NTU, Hp_m, the pressure drops, the outlet air,
    the derived values and the Merkel points.
    """
    method, name, value = _humidity("mechanical_draft", dict(Twb_C=Twb_C, Tdew_C=Tdew_C, RH_in_pct=RH_in_pct,
                                                             m1_in=m1_in))
    return _call(_core.cooling_tower_mechanical_draft, MechanicalTower, (method,),
                 {"P_mbar": P_mbar, "TL_in_C": TL_in_C, "TL_out_C": TL_out_C, "TG_in_C": TG_in_C, name: value,
                  "A_m2": A_m2, "mL_kg_s": mL_kg_s, "mG_kg_s": mG_kg_s, "packing": _packing(packing)},
                 errors, threads)


@_documented
def mechanical_rating(*, P_mbar, TL_in_C, TG_in_C, Twb_C=None, Tdew_C=None, RH_in_pct=None, m1_in=None, A_m2,
                      mL_kg_s, mG_kg_s, Hp_m, packing, errors=None, threads=None):
    """The cold water TL_out_C of a counterflow fan tower of packing height Hp_m.

    P_mbar [mbar] barometric pressure; TL_in_C [°C] the water in; A_m2 [m²]
    the cross-section; mL_kg_s, mG_kg_s [kg/s] the water and air flows; Hp_m
    [m] the packing height; packing: a film packing, 1 … len(FILM_PACKINGS).

    Returns a MechanicalTower: the design at the outlet water found
    (TL_out_C), or where no design reaches Hp_m the limits Hp_max_m and
    TL_out_min_C (status "height_unreachable").
    """
    method, name, value = _humidity("mechanical_rating", dict(Twb_C=Twb_C, Tdew_C=Tdew_C, RH_in_pct=RH_in_pct,
                                                              m1_in=m1_in))
    return _call(_core.cooling_tower_mechanical_rating, MechanicalTower, (method,),
                 {"P_mbar": P_mbar, "TL_in_C": TL_in_C, "TG_in_C": TG_in_C, name: value, "A_m2": A_m2,
                  "mL_kg_s": mL_kg_s, "mG_kg_s": mG_kg_s, "Hp_m": Hp_m, "packing": _packing(packing)},
                 errors, threads)


@_documented
def mechanical_air_flow(*, P_mbar, TL_in_C, TL_out_C, TG_in_C, Twb_C=None, Tdew_C=None, RH_in_pct=None,
                        m1_in=None, A_m2, mL_kg_s, Hp_m, packing, errors=None, threads=None):
    """The air flow mG_kg_s at which a counterflow fan tower of packing height
    Hp_m cools the water from TL_in_C to TL_out_C.

    P_mbar [mbar] barometric pressure; TL_in_C, TL_out_C [°C] the water in and
    out; A_m2 [m²] the cross-section; mL_kg_s [kg/s] the water flow; Hp_m [m]
    the packing height; packing: a film packing, 1 … len(FILM_PACKINGS).

    Returns a MechanicalTower: the design at the air flow found (mG_kg_s), or
    where no air flow reaches Hp_m the limits mG_min_kg_s and Hp_max_m
    (status "height_unreachable").
    """
    method, name, value = _humidity("mechanical_air_flow", dict(Twb_C=Twb_C, Tdew_C=Tdew_C, RH_in_pct=RH_in_pct,
                                                                m1_in=m1_in))
    return _call(_core.cooling_tower_mechanical_air_flow, MechanicalTower, (method,),
                 {"P_mbar": P_mbar, "TL_in_C": TL_in_C, "TL_out_C": TL_out_C, "TG_in_C": TG_in_C, name: value,
                  "A_m2": A_m2, "mL_kg_s": mL_kg_s, "Hp_m": Hp_m, "packing": _packing(packing)}, errors, threads)


@_documented
def performance_curves(*, P_mbar, TL_in_C, TG_in_C, Twb_C=None, Tdew_C=None, RH_in_pct=None, m1_in=None,
                       Twb_from_C, Twb_to_C, Twb_step_K, A_m2, mL_kg_s, mG_kg_s, Hp_m, packing, errors=None,
                       threads=None):
    """The performance curves of a counterflow fan tower: its ratings against
    the inlet wet bulb at 90, 100 and 110 % of its water flow.

    P_mbar [mbar] barometric pressure; TL_in_C [°C] the water in; the inlet
    air of the design, whose depression (dry less wet bulb) every point
    keeps; Twb_from_C, Twb_to_C [°C] and Twb_step_K [K] the wet bulbs of every
    curve, numbers (not arrays); A_m2 [m²] the cross-section; mL_kg_s, mG_kg_s
    [kg/s] the design's water and air flows; Hp_m [m] the packing height;
    packing: a film packing, 1 … len(FILM_PACKINGS).

    Returns PerformanceCurves whose every value has the shape of the
    broadcast arguments followed by (3, number of wet bulbs): axis -2 the
    water flow (flow_pct 90, 100, 110), axis -1 the wet bulb (Twb_C from
    Twb_from_C by Twb_step_K up to Twb_to_C); each point has its status, and
    where a curve stops (no design reaches the height) its points are NaN
    with that status.  A call on scalars raises NoResult by default only where it gives
    no curves (errors="raise": for the first point without a rating, its
    index the point's); wet bulbs that make no curve (a step not above zero,
    Twb_to_C below Twb_from_C, NaN) raise NoResult whatever `errors` says.
    """
    method, name, value = _humidity("performance_curves", dict(Twb_C=Twb_C, Tdew_C=Tdew_C, RH_in_pct=RH_in_pct,
                                                               m1_in=m1_in))
    grid = {}
    for keyword, number in (("Twb_from_C", Twb_from_C), ("Twb_to_C", Twb_to_C), ("Twb_step_K", Twb_step_K)):
        if isinstance(number, (bool, np.bool_)) or np.ndim(number) != 0 or \
                np.asarray(number).dtype.kind not in "iuf":
            raise TypeError(f"{keyword} must be a real number (the wet bulbs of every curve), "
                            f"not {type(number).__name__}")
        grid[keyword] = float(number)
    wet_bulbs, empty = _core.cooling_tower_wet_bulbs(*grid.values())
    if wet_bulbs == 0:
        raise NoResult(_OUTCOMES[empty][1], _OUTCOMES[empty][0])
    return _call(_core.cooling_tower_performance_curves, PerformanceCurves, (method, *grid.values()),
                 {"P_mbar": P_mbar, "TL_in_C": TL_in_C, "TG_in_C": TG_in_C, name: value, "A_m2": A_m2,
                  "mL_kg_s": mL_kg_s, "mG_kg_s": mG_kg_s, "Hp_m": Hp_m, "packing": _packing(packing)},
                 errors, threads, items=(3, wet_bulbs), whole_call_raises=True)


@_documented
def natural_draft(*, P_mbar, TL_in_C, TL_out_C, TG_in_C, Twb_C=None, Tdew_C=None, RH_in_pct=None, m1_in=None, H_m,
                  D_m, b_m, Zp_m, mL_kg_s, packing, errors=None, threads=None):
    """The air flow and packing height of a counterflow tower with natural
    draft: the flow ratio at which the draft balances the losses.

    P_mbar [mbar] barometric pressure; TL_in_C, TL_out_C [°C] the water in and
    the water required out; H_m [m] the height of the tower, D_m [m] its base
    diameter, b_m [m] the height of the air inlet, Zp_m [m] the height of the
    spray effect; mL_kg_s [kg/s] the water flow; packing: a film packing,
    1 … len(FILM_PACKINGS).

    Returns a NaturalTower: the balance (R, mG_kg_s, NTU, Hp_m, the pressure
    drops, the outlet air), or where the draft reaches no colder water than
    TL_out_min_C that limit, also as TL_out_C (status "minimum_TL_out").
    """
    method, name, value = _humidity("natural_draft", dict(Twb_C=Twb_C, Tdew_C=Tdew_C, RH_in_pct=RH_in_pct,
                                                          m1_in=m1_in))
    return _call(_core.cooling_tower_natural_draft, NaturalTower, (method,),
                 {"P_mbar": P_mbar, "TL_in_C": TL_in_C, "TL_out_C": TL_out_C, "TG_in_C": TG_in_C, name: value,
                  "H_m": H_m, "D_m": D_m, "b_m": b_m, "Zp_m": Zp_m, "mL_kg_s": mL_kg_s,
                  "packing": _packing(packing)}, errors, threads)


@_documented
def natural_rating(*, P_mbar, TL_in_C, TG_in_C, Twb_C=None, Tdew_C=None, RH_in_pct=None, m1_in=None, H_m, D_m,
                   b_m, Zp_m, mL_kg_s, Hp_m, packing, errors=None, threads=None):
    """The cold water TL_out_C at which a natural-draft tower of packing
    height Hp_m balances its draft.

    P_mbar [mbar] barometric pressure; TL_in_C [°C] the water in; H_m, D_m,
    b_m, Zp_m [m] the tower (height, base diameter, air inlet, spray effect);
    mL_kg_s [kg/s] the water flow; Hp_m [m] the packing height; packing: a
    film packing, 1 … len(FILM_PACKINGS).

    Returns a NaturalTower: the balance at the outlet water found, or where
    no balance reaches Hp_m the limits Hp_max_m and TL_out_min_C (status
    "height_unreachable").
    """
    method, name, value = _humidity("natural_rating", dict(Twb_C=Twb_C, Tdew_C=Tdew_C, RH_in_pct=RH_in_pct,
                                                           m1_in=m1_in))
    return _call(_core.cooling_tower_natural_rating, NaturalTower, (method,),
                 {"P_mbar": P_mbar, "TL_in_C": TL_in_C, "TG_in_C": TG_in_C, name: value, "H_m": H_m, "D_m": D_m,
                  "b_m": b_m, "Zp_m": Zp_m, "mL_kg_s": mL_kg_s, "Hp_m": Hp_m, "packing": _packing(packing)},
                 errors, threads)


@_documented
def crossflow_rating(*, P_mbar, TL_in_C, TG_in_C, Twb_C=None, Tdew_C=None, RH_in_pct=None, m1_in=None, H_m, W_m,
                     X_m, mG_kg_s, mL_kg_s, packing, errors=None, threads=None):
    """The outlet water and air of a cross-flow tower with mechanical draft.

    P_mbar [mbar] barometric pressure; TL_in_C [°C] the water in; H_m [m] the
    packing's height (the water's path), W_m [m] its width, X_m [m] its depth
    (the air's path); mG_kg_s, mL_kg_s [kg/s] the air and water flows;
    packing: a splash packing, 1 … len(SPLASH_PACKINGS).

    Returns a CrossflowTower: NTU, the pressure drops, the mean outlet water
    and air (TL_avg_C, TG_avg_C), the derived values and the field of water
    temperatures.
    """
    method, name, value = _humidity("crossflow_rating", dict(Twb_C=Twb_C, Tdew_C=Tdew_C, RH_in_pct=RH_in_pct,
                                                             m1_in=m1_in))
    return _call(_core.cooling_tower_crossflow_rating, CrossflowTower, (method,),
                 {"P_mbar": P_mbar, "TL_in_C": TL_in_C, "TG_in_C": TG_in_C, name: value, "H_m": H_m, "W_m": W_m,
                  "X_m": X_m, "mG_kg_s": mG_kg_s, "mL_kg_s": mL_kg_s, "packing": _packing(packing)},
                 errors, threads)
