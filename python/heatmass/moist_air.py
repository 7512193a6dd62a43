"""Moist air: the whole state from the pressure and one pair of values.

``state(P_Pa=..., Tdry_C=..., RH_pct=...)`` gives the eleven quantities of the
psychrometric calculator (psychro) in both temperature units, the numbers its
form shows after the same values are typed in, bit for bit (the calculator's
own recomputation rules compute them, in C++):

- the dry bulb (``Tdry_C`` or ``Tdry_K``) with one of the wet bulb
  (``Twet_C``/``Twet_K``), the dew point (``Tdew_C``/``Tdew_K``), ``RH_pct``,
  ``m1`` or ``w``: the state at that dry bulb (the form's option 1, P and
  Tdry fixed);
- ``m1``, ``w`` or the dew point with the wet bulb or ``RH_pct``: the vapour
  content is kept and the dry bulb follows, along the line of constant
  enthalpy for a wet bulb, where the vapour pressure is RH of saturation for
  an RH (the form's option 2, P and m1 fixed).

Units: P in Pa; temperatures in °C (``_C``) or K (``_K``); RH in %; m1 in kg
of vapour per kg of mixture; w in kg of vapour per kg of dry air.  Where the
form would refuse the values, the result has no numbers and its status names
the refusal, with the form's message (see ``OUTCOMES``).
"""
from . import _core
from ._rows import Result, evaluate

__all__ = ["state", "MoistAirState", "COLUMNS", "OUTCOMES", "KEYWORDS"]

# {keyword: (quantity code, unit code)}, the C++ layer's own table.
_KEYWORDS = _core.moist_air_keywords()
_OUTCOMES = _core.moist_air_outcomes()

#: The result columns, in their order (machine names: quantity, then unit).
COLUMNS = _core.moist_air_columns()
#: {outcome name: message} of every status a result can have ("ok": "").
OUTCOMES = dict(_OUTCOMES)
#: The keywords a pair is made of.
KEYWORDS = tuple(_KEYWORDS)

_PAIRS = ("the dry bulb (Tdry_C or Tdry_K) with one of Twet_C, Twet_K, Tdew_C, Tdew_K, RH_pct, m1, w; "
          "or one of m1, w, Tdew_C, Tdew_K with one of Twet_C, Twet_K, RH_pct")


class MoistAirState(Result):
    """The moist-air state of ``state()``.

    Attributes (float64; arrays of the broadcast shape for array arguments):
        P_Pa: total pressure [Pa]
        Tdry_C, Tdry_K: dry-bulb temperature [°C], [K]
        Twet_C, Twet_K: thermodynamic wet-bulb temperature [°C], [K]
        Tdew_C, Tdew_K: dew-point temperature [°C], [K]
        RH_pct: relative humidity [%] (against the Hyland-Wexler saturation pressure)
        m1: mass fraction of water vapour [kg/kg of mixture]
        w: humidity ratio [kg/kg of dry air]
        x1: mole fraction of water vapour [-]
        h_kJ_kg: enthalpy of the mixture [kJ/kg of mixture]
        rho_kg_m3: density of the mixture [kg/m³]
        v_m3_kg: specific volume of the mixture [m³/kg of mixture]
        dried (bool): the values gave a negative humidity ratio (a wet bulb
            above what the dry bulb allows, a dew point at or above the
            boiling point) and the state is that of dry air, as the form
            recovers it
        status, message: see heatmass.Result

    The unit the form computed in (that of the first temperature of the pair,
    °C where the pair has none) holds the form's numbers; the other differs
    from it by 273.15.
    """

    columns = COLUMNS
    flags = ("dried",)


def state(*, P_Pa, Tdry_C=None, Tdry_K=None, Twet_C=None, Twet_K=None, Tdew_C=None, Tdew_K=None, RH_pct=None,
          m1=None, w=None, errors=None, threads=None):
    """The moist-air state at pressure P_Pa [Pa] of one pair of values.

    Give P_Pa and exactly two of: Tdry_C [°C] or Tdry_K [K] (dry bulb),
    Twet_C [°C] or Twet_K [K] (wet bulb), Tdew_C [°C] or Tdew_K [K] (dew
    point), RH_pct [%], m1 [kg/kg of mixture], w [kg/kg of dry air], forming
    one of the pairs: the dry bulb with any other; or m1, w or the dew point
    with the wet bulb or RH_pct.

    Each argument is a number or an array; arrays broadcast against each other
    as NumPy's ufuncs do, and the results have the broadcast shape.  The
    computation runs in C++ without the interpreter lock, on `threads`
    threads (all of the processors by default) for large arrays.

    errors: None (the default) raises NoResult for a call on scalars without a
        result and fills NaN and the status for arrays; "raise" raises for the
        first element without a result; "nan" never raises.

    Returns a MoistAirState.  Raises TypeError for a missing pressure, fewer
    than two values or a value that is not a real number, ValueError for more
    than two values, one quantity in both units, two values that are no pair
    and arrays that do not broadcast, NoResult as `errors` says.
    """
    given = {name: value for name, value in (("Tdry_C", Tdry_C), ("Tdry_K", Tdry_K), ("Twet_C", Twet_C),
                                             ("Twet_K", Twet_K), ("Tdew_C", Tdew_C), ("Tdew_K", Tdew_K),
                                             ("RH_pct", RH_pct), ("m1", m1), ("w", w)) if value is not None}
    if len(given) < 2:
        got = ", ".join(given) or "none"
        raise TypeError(f"state() needs P_Pa and two values, one of the pairs: {_PAIRS}; given: {got}")
    if len(given) > 2:
        raise ValueError(f"state() takes two values besides P_Pa, one pair; given {len(given)}: {', '.join(given)}")
    (a, value_a), (b, value_b) = given.items()
    (quantity_a, unit_a), (quantity_b, unit_b) = _KEYWORDS[a], _KEYWORDS[b]
    if quantity_a == quantity_b:
        raise ValueError(f"{a} and {b} are one quantity in two units; give one of them and another value")
    if _core.moist_air_option(quantity_a, quantity_b) is None:
        raise ValueError(f"{a} and {b} do not fix a moist-air state; the pairs are: {_PAIRS}")
    return evaluate(_core.moist_air_state, (quantity_a, unit_a, quantity_b, unit_b),
                    {"P_Pa": P_Pa, a: value_a, b: value_b}, MoistAirState, _OUTCOMES, errors, threads)
