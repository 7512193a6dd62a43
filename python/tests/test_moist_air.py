"""heatmass.moist_air.state: every pair equal to the C++ layer bit for bit and
to the numbers the psychro form prints for the same keys; arrays that
broadcast; the errors of wrong calls and of values without a state."""
import itertools

import numpy as np
import pytest

import heatmass
from conftest import SOURCE, form_message, form_values
from heatmass import moist_air

# The pairs, as (the value keyed first, the value keyed last, option).
PAIRS = [("Tdry", "Twet", 1), ("Tdry", "Tdew", 1), ("Tdry", "RH_pct", 1), ("Tdry", "m1", 1), ("Tdry", "w", 1),
         ("m1", "Twet", 2), ("m1", "RH_pct", 2), ("w", "Twet", 2), ("w", "RH_pct", 2), ("Tdew", "Twet", 2),
         ("Tdew", "RH_pct", 2)]
TEMPERATURES = ("Tdry", "Twet", "Tdew")
# Ordinary states, edges (0 °C, RH 100 %, dry air) and beyond them.
GRID = {"Tdry": [-30.0, 0.0, 12.5, 25.0, 60.0], "Twet": [-35.0, 0.0, 17.83, 30.0],
        "Tdew": [-60.0, 0.0, 13.762, 40.0, 120.0], "RH_pct": [0.0, 3.0, 50.0, 100.0, 101.0],
        "m1": [0.0, 4e-4, 0.0097648, 0.2], "w": [0.0, 0.0098611, 0.05, 3.0]}
PRESSURES = [101325.0, 87654.3, 2.5e5, 1.2e4, 61000.5, 95000.0, 70000.0, 120000.0, 5000.0, 101000.0]
KEYS = {"P": 1, "Tdry": 2, "Twet": 3, "Tdew": 4, "RH_pct": 5, "m1": 6, "w": 7}


def keyword(quantity, unit):
    return f"{quantity}_{unit}" if quantity in TEMPERATURES else quantity


def pair_ids(pairs):
    return [f"{a}-{b}" for a, b, _ in pairs]


@pytest.mark.parametrize("unit", ["C", "K"])
@pytest.mark.parametrize("first,last,option", PAIRS, ids=pair_ids(PAIRS))
def test_every_pair_equals_the_cpp_layer_bit_for_bit(reference, first, last, option, unit):
    rows = list(itertools.product(PRESSURES, GRID[first], GRID[last]))  # 1000 to 1250: more than one thread
    P, a, b = (np.array(column) for column in zip(*rows))
    if unit == "K":
        a = a + 273.15 if first in TEMPERATURES else a
        b = b + 273.15 if last in TEMPERATURES else b
    ka, kb = keyword(first, unit), keyword(last, unit)
    got = moist_air.state(P_Pa=P, **{ka: a, kb: b}, threads=4)
    expected = reference([f"moist_air {p.hex()} {ka} {x.hex()} {kb} {y.hex()}" for p, x, y in zip(P, a, b)])
    columns = np.array([getattr(got, name) for name in moist_air.COLUMNS])
    for i, (status, dried, values) in enumerate(expected):
        assert got.status[i] == status and got.dried[i] == dried, rows[i]
        assert got.message[i] == moist_air.OUTCOMES[status]
        assert columns[:, i].tobytes() == np.array(values).tobytes(), rows[i]
    # Both outcomes occur in the grid.
    assert "ok" in got.status and (got.status != "ok").any()


def form_keys(P_Pa, first, a, last, b, option, unit):
    """The keys of a fresh form for a pair: the unit first when it is °C, then
    P, the option, and each value's key."""
    keys = ["C", 3] if unit == "C" else []
    keys += [KEYS["P"], P_Pa]
    keys += ["C", 2] if option == 2 else []
    return keys + [KEYS[first], a, KEYS[last], b]


# One state of each pair that the form takes, in both units, and some that it refuses.
FORM_CASES = [
    ("Tdry", 25.0, "RH_pct", 50.0), ("Tdry", 25.0, "Twet", 18.0), ("Tdry", 30.0, "Tdew", 12.0),
    ("Tdry", 5.0, "m1", 0.004), ("Tdry", -10.0, "w", 0.001), ("m1", 0.012, "Twet", 22.0), ("m1", 0.01, "RH_pct", 70.0),
    ("w", 0.008, "Twet", 15.0), ("w", 0.02, "RH_pct", 40.0), ("Tdew", 10.0, "Twet", 20.0), ("Tdew", 15.0, "RH_pct", 60.0),
    ("Tdry", 25.0, "RH_pct", 100.5), ("Tdry", 20.0, "m1", 0.05), ("Tdry", 25.0, "Twet", 30.0),
]


@pytest.mark.parametrize("unit", ["C", "K"])
@pytest.mark.parametrize("first,a,last,b", FORM_CASES)
def test_the_numbers_are_those_the_form_prints(psychro, first, a, last, b, unit):
    option = 1 if first == "Tdry" else 2
    to_unit = (lambda q, x: x + 273.15 if unit == "K" and q in TEMPERATURES else x)
    a, b = to_unit(first, a), to_unit(last, b)
    P_Pa = 101325.0
    screen = psychro(form_keys(P_Pa, first, a, last, b, option, unit))
    try:
        got = moist_air.state(P_Pa=P_Pa, **{keyword(first, unit): a, keyword(last, unit): b})
    except heatmass.NoResult as refusal:
        assert form_message(screen) == refusal.message
        return
    shown = form_values(screen)
    assert form_message(screen) is None and len(shown) == 11
    names = {"P": "P_Pa", "RH": "RH_pct", "m1": "m1", "w": "w", "x1": "x1", "h": "h_kJ_kg", "rho": "rho_kg_m3",
             "v": "v_m3_kg", "Tdry": f"Tdry_{unit}", "Twet": f"Twet_{unit}", "Tdew": f"Tdew_{unit}"}
    for quantity, (printed, half_unit) in shown.items():
        value = float(getattr(got, names[quantity]))
        assert abs(value - printed) <= half_unit * (1 + 1e-9), (quantity, value, printed)
    # A wet bulb above the dry bulb: the form recovers dry air.
    assert got.dried == (first == "Tdry" and last == "Twet" and b > a)


def test_the_worked_transcript_shows_these_numbers():
    """tests/psychro/worked_state: "C", "3", then P = 101325, Tdry = 25, RH = 50."""
    screen = (SOURCE / "tests/psychro/worked_state.screen").read_text(encoding="utf-8")
    got = moist_air.state(P_Pa=101325, Tdry_C=25, RH_pct=50)
    names = {"P": "P_Pa", "Tdry": "Tdry_C", "Twet": "Twet_C", "Tdew": "Tdew_C", "RH": "RH_pct", "m1": "m1",
             "w": "w", "x1": "x1", "h": "h_kJ_kg", "rho": "rho_kg_m3", "v": "v_m3_kg"}
    shown = form_values(screen)
    assert set(shown) == set(names)
    for quantity, (printed, half_unit) in shown.items():
        assert abs(float(getattr(got, names[quantity])) - printed) <= half_unit * (1 + 1e-9), quantity


def test_arrays_broadcast_as_numpy_does():
    T = np.array([0.0, 10.0, 20.0, 30.0])
    RH = np.array([[20.0], [60.0], [100.0]])
    got = moist_air.state(P_Pa=101325.0, Tdry_C=T, RH_pct=RH)
    assert got.Twet_C.shape == (3, 4) and got.status.shape == (3, 4) and got.dried.shape == (3, 4)
    for name in moist_air.COLUMNS:
        assert getattr(got, name).dtype == np.float64
    assert got.dried.dtype == np.bool_
    # Each element is the call on its own scalars.
    one = moist_air.state(P_Pa=101325.0, Tdry_C=20.0, RH_pct=60.0)
    assert got.h_kJ_kg[1, 2] == one.h_kJ_kg and got.Tdew_K[1, 2] == one.Tdew_K
    # A scalar call gives scalars of float64, strings for the status.
    assert isinstance(one.h_kJ_kg, np.float64) and one.status == "ok" and one.message == ""
    # Lists, integers and float32 are taken as float64.
    listed = moist_air.state(P_Pa=[101325, 90000], Tdry_C=np.float32(20.0), RH_pct=60)
    assert listed.h_kJ_kg.shape == (2,) and listed.h_kJ_kg[0] == one.h_kJ_kg
    # An empty array gives empty results.
    assert moist_air.state(P_Pa=np.zeros(0), Tdry_C=20.0, RH_pct=50.0).h_kJ_kg.shape == (0,)
    with pytest.raises(ValueError, match="do not broadcast"):
        moist_air.state(P_Pa=np.ones(3) * 1e5, Tdry_C=np.ones(4), RH_pct=50.0)


def test_many_threads_give_the_results_of_one():
    n = 20000
    rng = np.random.default_rng(7)
    P, T, RH = rng.uniform(5e4, 1.2e5, n), rng.uniform(-40.0, 90.0, n), rng.uniform(0.0, 101.0, n)
    one = moist_air.state(P_Pa=P, Tdry_C=T, RH_pct=RH, threads=1)
    many = moist_air.state(P_Pa=P, Tdry_C=T, RH_pct=RH, threads=15)
    for name in moist_air.COLUMNS:
        assert getattr(one, name).tobytes() == getattr(many, name).tobytes(), name
    assert (one.status == many.status).all()


def test_a_scalar_without_a_state_raises_with_the_forms_message():
    with pytest.raises(heatmass.NoResult) as raised:
        moist_air.state(P_Pa=101325.0, Tdry_C=25.0, m1=0.05)
    assert raised.value.name == "above_saturation"
    assert raised.value.message == "** Error: the air would hold more vapour than saturated air."
    assert raised.value.index is None and isinstance(raised.value, ValueError)
    assert "above_saturation" in str(raised.value)
    # errors="nan" gives the result with its status instead.
    quiet = moist_air.state(P_Pa=101325.0, Tdry_C=25.0, m1=0.05, errors="nan")
    assert quiet.status == "above_saturation" and np.isnan(quiet.h_kJ_kg) and quiet.message == raised.value.message


@pytest.mark.parametrize("arguments,status", [
    ({"P_Pa": np.nan, "Tdry_C": 25.0, "RH_pct": 50.0}, "not_finite"),
    ({"P_Pa": 101325.0, "Tdry_C": np.inf, "RH_pct": 50.0}, "not_finite"),
    ({"P_Pa": 101325.0, "Tdry_C": 25.0, "RH_pct": -5.0}, "negative_humidity"),
    ({"P_Pa": -1.0, "Tdry_C": 25.0, "RH_pct": 50.0}, "non_positive_pressure"),
    ({"P_Pa": 101325.0, "Tdry_C": 25.0, "RH_pct": 150.0}, "humidity_above_100"),
    ({"P_Pa": 101325.0, "m1": 1.5, "RH_pct": 50.0}, "mass_fraction_range"),
    ({"P_Pa": 101325.0, "Tdry_K": -5.0, "RH_pct": 50.0}, "no_state"),
])
def test_values_without_a_state_fill_nan_and_their_status_in_arrays(arguments, status):
    with pytest.raises(heatmass.NoResult, match=status):
        moist_air.state(**arguments)
    # In an array beside an ordinary state, only that element.
    arrays = {name: np.array([value, {"P_Pa": 101325.0, "RH_pct": 50.0, "m1": 0.01}.get(name, 25.0 if name == "Tdry_C"
                                                                                         else 298.15)])
              for name, value in arguments.items()}
    got = moist_air.state(**arrays)
    assert list(got.status) == [status, "ok"]
    assert np.isnan(got.h_kJ_kg[0]) and np.isfinite(got.h_kJ_kg[1])
    assert got.message[0] == moist_air.OUTCOMES[status] and got.message[1] == ""
    with pytest.raises(heatmass.NoResult) as raised:
        moist_air.state(**arrays, errors="raise")
    assert raised.value.name == status and raised.value.index == (0,)


def test_errors_raise_names_the_first_element_without_a_state():
    RH = np.array([[50.0, 50.0], [50.0, 120.0], [130.0, 50.0]])
    with pytest.raises(heatmass.NoResult) as raised:
        moist_air.state(P_Pa=101325.0, Tdry_C=20.0, RH_pct=RH, errors="raise")
    assert raised.value.index == (1, 1) and raised.value.name == "humidity_above_100"


@pytest.mark.parametrize("arguments,error,words", [
    ({"P_Pa": 1e5, "Tdry_C": 25.0, "RH": 50.0}, TypeError, "RH"),
    ({"Tdry_C": 25.0, "RH_pct": 50.0}, TypeError, "P_Pa"),
    ({"P_Pa": 1e5, "Tdry_C": 25.0}, TypeError, "two values"),
    ({"P_Pa": 1e5, "Tdry_C": 25.0, "RH_pct": 50.0, "w": 0.01}, ValueError, "Tdry_C, RH_pct, w"),
    ({"P_Pa": 1e5, "Tdry_C": 25.0, "Tdry_K": 298.15}, ValueError, "one quantity in two units"),
    ({"P_Pa": 1e5, "Twet_C": 20.0, "RH_pct": 50.0}, ValueError, "do not fix a moist-air state"),
    ({"P_Pa": 1e5, "m1": 0.01, "w": 0.01}, ValueError, "do not fix a moist-air state"),
    ({"P_Pa": "101325", "Tdry_C": 25.0, "RH_pct": 50.0}, TypeError, "P_Pa must be a real number"),
    ({"P_Pa": 1e5, "Tdry_C": 25.0 + 1j, "RH_pct": 50.0}, TypeError, "Tdry_C"),
    ({"P_Pa": 1e5, "Tdry_C": [25.0, [1.0, 2.0]], "RH_pct": 50.0}, ValueError, "Tdry_C"),
    ({"P_Pa": 1e5, "Tdry_C": 25.0, "RH_pct": 50.0, "errors": "ignore"}, ValueError, "errors"),
    ({"P_Pa": 1e5, "Tdry_C": 25.0, "RH_pct": 50.0, "threads": 0}, ValueError, "threads"),
    ({"P_Pa": 1e5, "Tdry_C": 25.0, "RH_pct": 50.0, "threads": 2.5}, TypeError, "threads"),
])
def test_wrong_calls_raise_clear_exceptions(arguments, error, words):
    with pytest.raises(error, match=words):
        moist_air.state(**arguments)


def test_positional_arguments_are_refused():
    with pytest.raises(TypeError):
        moist_air.state(101325.0, 25.0, 50.0)


def test_results_by_name_and_as_a_dictionary():
    got = moist_air.state(P_Pa=101325.0, Tdry_C=[20.0, 25.0], RH_pct=50.0)
    table = got.to_dict()
    assert list(table) == [*moist_air.COLUMNS, "dried", "status", "message"]
    assert table["Twet_C"] is got.Twet_C and got["Twet_C"] is got.Twet_C
    with pytest.raises(KeyError, match="Twet"):
        got["Twet"]
    assert "Twet_C=" in repr(got)
