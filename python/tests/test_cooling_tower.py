"""heatmass.cooling_tower: every run of cool's transcript cases as the program
printed it, each function equal to the C++ library call bit for bit, arrays
that broadcast, float32 results, the errors of wrong calls and of values
without a tower, and the ratings' round trips through a design."""
import importlib.util
import inspect
import itertools
import re
import subprocess

import numpy as np
import pytest

import heatmass
from conftest import SOURCE, _program
from heatmass import cooling_tower as ct

HUMIDITIES = ("Twb_C", "Tdew_C", "RH_in_pct", "m1_in")

# The worked fan tower of cool's example session: packing 5, 10 m², 20 kg/s
# of air and of water cooled from 40 to 30 °C at 1013 mbar, air of 25 °C dry
# bulb and 20 °C wet bulb; its packing height is 0.300 m.
FAN = dict(P_mbar=1013.0, TL_in_C=40.0, TG_in_C=25.0, Twb_C=20.0, A_m2=10.0, mL_kg_s=20.0, mG_kg_s=20.0, packing=5)
DRAFT = dict(P_mbar=1013.0, TL_in_C=40.0, TG_in_C=25.0, Twb_C=20.0, H_m=100.0, D_m=60.0, b_m=8.0, Zp_m=1.0,
             mL_kg_s=5000.0, packing=5)
CROSS = dict(P_mbar=1013.0, TL_in_C=40.0, TG_in_C=25.0, RH_in_pct=50.0, H_m=3.0, W_m=3.0, X_m=2.0, mG_kg_s=20.0,
             mL_kg_s=20.0, packing=1)
GRID = dict(Twb_from_C=10.0, Twb_to_C=30.0, Twb_step_K=5.0)
# Wet bulbs up to 2 K below the water: the fan tower's curves stop at 36 °C.
WARM = dict(Twb_from_C=30.0, Twb_to_C=38.0, Twb_step_K=2.0)


# ---------------------------------------------------------------------------
# The transcript cases: the runs that cool's batch test reads from them.

def _transcript_runs():
    path = SOURCE / "cool" / "batch" / "tests" / "transcript_runs_test.py"
    found = importlib.util.spec_from_file_location("transcript_runs", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    runs = [(case.stem, row, shown) for case in sorted((SOURCE / "tests" / "cool").glob("*.in"))
            for row, shown in module.runs_of(case.stem)]
    return module, runs


TRANSCRIPTS, RUNS = _transcript_runs()
DESIGNS = {"mechanical": ct.mechanical_draft, "natural": ct.natural_draft, "crossflow": ct.crossflow_rating}


def test_the_transcripts_have_runs_of_every_kind():
    kinds = {(row["design"], "error" in shown) for _, row, shown in RUNS}
    assert kinds == {(design, failed) for design in DESIGNS for failed in (False, True)}
    assert len(RUNS) >= 40


@pytest.mark.parametrize("case,row,shown", RUNS, ids=[f"{case}-{i}" for i, (case, _, _) in enumerate(RUNS)])
def test_every_transcript_run_gives_the_programs_numbers(case, row, shown):
    """The typed values (as the dialogue reads them: a double, rounded to
    float by the model), through Python: each number of the run's last result
    block in the screen's field, its warning, or the message of its error."""
    arguments = {name: float(value) for name, value in row.items() if name not in ("design", "packing")}
    arguments["packing"] = int(float(row["packing"]))
    function = DESIGNS[row["design"]]
    if "error" in shown:
        with pytest.raises(heatmass.NoResult) as raised:
            function(**arguments)
        assert raised.value.message == shown["error"]
        assert raised.value.name != "ok" and raised.value.name in ct.OUTCOMES
        return
    got = function(**arguments)
    assert got.status == "ok" and got.message == shown["warning"]
    assert (got.warning == "") == (shown["warning"] == "")
    assert "NTU" in shown["results"]
    for name, printed in shown["results"].items():
        value = getattr(got, name)
        assert value.dtype == np.float32
        assert TRANSCRIPTS.shown_as(printed, repr(float(value))) == printed, (name, value, printed)


# ---------------------------------------------------------------------------
# The C++ library call, bit for bit.

@pytest.fixture(scope="module")
def tower_reference():
    """tower_reference(call, humidity, rows) -> [({name: [values]}, [messages])]: the library's answers for
    rows of the call's arguments in the order of its signature (which is the library call's)."""
    program = _program("HEATMASS_TEST_REFERENCE")

    def answer(call, humidity, rows):
        lines = "".join(f"tower {call} {humidity} " + " ".join(float(v).hex() for v in row) + "\n" for row in rows)
        done = subprocess.run([program], input=lines, capture_output=True, text=True, timeout=120, check=True)
        answers = []
        for line in done.stdout.splitlines():
            fields, *messages = line.split("\t")
            values = {}
            for field in fields.split(" "):
                name, _, text = field.partition("=")
                items = text.split(",")
                values[name] = items if name in ("status", "warning") else [float.fromhex(v) for v in items]
            answers.append((values, messages))
        assert len(answers) == len(rows)
        return answers

    return answer


def arguments_of(function, humidity):
    """The keywords of a function in their order, with the one humidity."""
    return [name for name in inspect.signature(function).parameters
            if name not in ("errors", "threads") and (name not in HUMIDITIES or name == humidity)]


def same_floats(got, expected):
    """float32 values equal bit for bit, NaN equal to NaN."""
    got = np.asarray(got, dtype=np.float32).ravel()
    expected = np.asarray(expected, dtype=np.float32).ravel()
    both_nan = np.isnan(got) & np.isnan(expected)
    return got.shape == expected.shape and (both_nan | (got.view(np.uint32) == expected.view(np.uint32))).all()


# Per call: values of each argument, ordinary and beyond what the program
# takes; every humidity in turn gets its values below.
HUMIDITY_VALUES = {"Twb_C": [20.0, 26.0], "Tdew_C": [15.0, np.nan], "RH_in_pct": [50.0, 101.0],
                   "m1_in": [0.01, 0.5]}
CASES = {
    ct.mechanical_draft: dict(P_mbar=[1013.0, 850.0], TL_in_C=[40.0], TL_out_C=[30.0, 21.0, 45.0], TG_in_C=[25.0],
                              A_m2=[10.0, 0.0], mL_kg_s=[20.0], mG_kg_s=[20.0, 4.0, 200.0], packing=[1, 5, 13]),
    ct.mechanical_rating: dict(P_mbar=[1013.0], TL_in_C=[40.0, 30.0], TG_in_C=[25.0], A_m2=[10.0],
                               mL_kg_s=[20.0, 0.0], mG_kg_s=[20.0, 5.0], Hp_m=[0.3, 2.0, 1e4], packing=[2, 5]),
    ct.mechanical_air_flow: dict(P_mbar=[1013.0], TL_in_C=[40.0], TL_out_C=[30.0, 24.0, 35.0], TG_in_C=[25.0],
                                 A_m2=[10.0], mL_kg_s=[20.0], Hp_m=[0.3, 1.0, 1e-3], packing=[4, 5]),
    ct.natural_draft: dict(P_mbar=[1013.0], TL_in_C=[40.0], TL_out_C=[30.0, 27.0], TG_in_C=[25.0], H_m=[100.0],
                           D_m=[60.0], b_m=[8.0], Zp_m=[1.0], mL_kg_s=[5000.0, 20000.0, -1.0], packing=[1, 5]),
    ct.natural_rating: dict(P_mbar=[1013.0], TL_in_C=[40.0], TG_in_C=[25.0], H_m=[100.0], D_m=[60.0], b_m=[8.0],
                            Zp_m=[1.0], mL_kg_s=[5000.0, 20000.0], Hp_m=[0.3, 1.5, 50.0], packing=[5, 0]),
    ct.crossflow_rating: dict(P_mbar=[1013.0, 950.0], TL_in_C=[40.0, 25.0], TG_in_C=[25.0], H_m=[3.0, 0.0],
                              W_m=[3.0], X_m=[2.0, 5.0], mG_kg_s=[20.0], mL_kg_s=[20.0, 60.0], packing=[1, 8, 9]),
}


def field_of(values, ok):
    """The cross-flow field as Python gives it: NaN without a result and at
    the air inlet face below the top row."""
    field = np.array(values, dtype=np.float32).reshape(21, 21)
    if not ok:
        return np.full_like(field, np.nan)
    field[0, 1:] = np.nan
    return field


@pytest.mark.parametrize("humidity", HUMIDITIES)
@pytest.mark.parametrize("function", CASES, ids=[f.__name__ for f in CASES])
def test_each_call_equals_the_cpp_library_call(tower_reference, function, humidity):
    values = {**CASES[function], humidity: HUMIDITY_VALUES[humidity]}
    names = arguments_of(function, humidity)
    rows = list(itertools.product(*(values[name] for name in names)))
    columns = dict(zip(names, (np.array(column) for column in zip(*rows))))
    got = function(**columns, threads=3)
    expected = tower_reference(function.__name__, humidity, rows)
    for i, (reference, messages) in enumerate(expected):
        ok = reference["status"] == ["ok"]
        assert got.status[i] == reference["status"][0] and got.warning[i] == reference["warning"][0], rows[i]
        assert got.message[i] == messages[0], rows[i]
        for name in got.columns:
            if name in reference and name != "field_TL_C":
                # The operating line, Merkel's points and the field only where the tower has them.
                expect = reference[name] if ok or not name.startswith(("h", "merkel", "field")) else np.nan
                assert same_floats(getattr(got, name)[i], np.broadcast_to(expect, np.shape(reference[name]))), \
                    (rows[i], name)
        if "field_TL_C" in reference:
            assert same_floats(got.field_TL_C[i], field_of(reference["field_TL_C"], ok)), rows[i]
        assert set(got.columns) - set(reference) == set()
    # Results and outcomes both occur.
    assert "ok" in got.status and (got.status != "ok").any()


@pytest.mark.parametrize("humidity", HUMIDITIES)
def test_the_performance_curves_equal_the_cpp_library_call(tower_reference, humidity):
    values = {**FAN, "Hp_m": [0.3, 1.0, 1e5], "mL_kg_s": [20.0, -1.0], "packing": [5, 0], **GRID,
              humidity: HUMIDITY_VALUES[humidity]}
    values = {name: v if isinstance(v, list) else [v] for name, v in values.items()}
    names = arguments_of(ct.performance_curves, humidity)
    rows = list(itertools.product(*(values[name] for name in names)))
    columns = dict(zip(names, (np.array(column) for column in zip(*rows))))
    for grid in GRID:
        columns[grid] = GRID[grid]
    got = ct.performance_curves(**columns, threads=2)
    assert got.TL_out_C.shape == (len(rows), 3, 5)
    for i, (reference, messages) in enumerate(tower_reference("performance_curves", humidity, rows)):
        # A call without curves: its one result at every point.
        points = 15 if len(reference["status"]) == 15 else 1
        assert list(got.status[i].ravel()) == reference["status"] * (15 // points), rows[i]
        assert list(got.message[i].ravel()) == messages * (15 // points), rows[i]
        for name in got.columns:
            assert same_floats(got[name][i], np.resize(reference[name], 15)), (rows[i], name)
    assert "ok" in got.status and (got.status != "ok").any()


# ---------------------------------------------------------------------------
# Arrays, shapes and the float of the tower.

def test_arrays_broadcast_as_numpy_does_and_the_results_are_float32():
    TL_out = np.array([30.0, 28.0, 25.0])
    mG = np.array([[20.0], [10.0]])
    got = ct.mechanical_draft(**FAN | {"mG_kg_s": mG}, TL_out_C=TL_out)
    assert got.Hp_m.shape == (2, 3) and got.status.shape == (2, 3) and got.warning.shape == (2, 3)
    assert got.merkel_TL_C.shape == (2, 3, 15) and got.hG_out_kJ_kg.shape == (2, 3)
    for name in got.columns:
        assert getattr(got, name).dtype == np.float32, name
    one = ct.mechanical_draft(**FAN | {"mG_kg_s": 10.0}, TL_out_C=28.0)
    assert got.Hp_m[1, 1] == one.Hp_m and (got.merkel_hs_kJ_kg[1, 1] == one.merkel_hs_kJ_kg).all()
    # A call on scalars: float32 scalars, strings, Merkel's points as arrays.
    assert isinstance(one.Hp_m, np.float32) and one.status == "ok" and one.message == "" and one.warning == ""
    assert one.merkel_hL_kJ_kg.shape == (15,) and one.merkel_hL_kJ_kg[0] == one.hL_in_kJ_kg
    # The points lie on the operating line, from the water inlet.
    assert one.merkel_hG_kJ_kg[0] == one.hG_out_kJ_kg and one.merkel_hG_kJ_kg[-1] == one.hG_in_kJ_kg
    # Packing numbers as arrays; an empty array gives empty results.
    packings = ct.mechanical_draft(**FAN | {"packing": np.arange(1, 13)}, TL_out_C=30.0)
    assert packings.Hp_m.shape == (12,) and packings.Hp_m[4] == ct.mechanical_draft(**FAN, TL_out_C=30.0).Hp_m
    assert ct.mechanical_draft(**FAN, TL_out_C=np.zeros(0)).Hp_m.shape == (0,)
    with pytest.raises(ValueError, match="do not broadcast"):
        ct.mechanical_draft(**FAN | {"A_m2": np.ones(3)}, TL_out_C=np.ones(4))


def test_a_crossflow_result_carries_its_field():
    got = ct.crossflow_rating(**CROSS | {"X_m": np.array([2.0, 4.0])})
    assert got.field_TL_C.shape == (2, 21, 21) and got.field_TG_out_C.shape == (2, 20)
    field = got.field_TL_C[0]
    assert (field[:, 0] == np.float32(40.0)).all() and np.isnan(field[0, 1:]).all()
    # The bottom row's mean is the mean outlet water.
    assert abs(field[1:, 20].mean() - got.TL_avg_C[0]) < 0.01
    assert abs(got.field_TG_out_C[0].mean() - got.TG_avg_C[0]) < 0.01


def test_the_performance_curves_have_the_axes_flow_and_wet_bulb():
    got = ct.performance_curves(**FAN, Hp_m=0.3, **GRID)
    assert got.TL_out_C.shape == (3, 5) and got.status.shape == (3, 5) and got.TL_out_C.dtype == np.float32
    assert (got.flow_pct[:, 0] == [90.0, 100.0, 110.0]).all() and (got.Twb_C[0] == [10, 15, 20, 25, 30]).all()
    # The design point: 100 % of the flow at the design's wet bulb rates its TL,out.
    assert abs(got.TL_out_C[1, 2] - 30.0) < 0.05
    # More water and a warmer wet bulb give warmer water.
    assert (np.diff(got.TL_out_C, axis=0) > 0).all() and (np.diff(got.TL_out_C, axis=1) > 0).all()
    # Broadcast arguments come first.
    two = ct.performance_curves(**FAN | {"Hp_m": np.array([0.3, 0.6])}, **GRID)
    assert two.TL_out_C.shape == (2, 3, 5) and (two.TL_out_C[0] == got.TL_out_C).all()
    # Wet bulbs so warm that the air would leave hotter than the water
    # enters: those points have no design, NaN with their status; the call
    # still gives its curves.
    warm = ct.performance_curves(**FAN, Hp_m=0.3, **WARM)
    assert list(warm.status[1]) == ["ok"] * 3 + ["no_cooling"] * 2
    assert np.isnan(warm.TL_out_C[:, 3:]).all() and not np.isnan(warm.TL_out_C[:, :3]).any()


# ---------------------------------------------------------------------------
# The ratings give back the design they rate.

def test_rating_the_height_of_a_design_gives_its_outlet_water_back():
    TL_out = np.array([26.0, 28.0, 30.0, 33.0, 36.0])
    design = ct.mechanical_draft(**FAN, TL_out_C=TL_out)
    rating = ct.mechanical_rating(**FAN, Hp_m=design.Hp_m)
    assert (rating.status == "ok").all() and np.abs(rating.TL_out_C - TL_out).max() < 0.01
    assert np.abs(rating.Hp_m - design.Hp_m).max() < 1e-3 * design.Hp_m.max()
    air = ct.mechanical_air_flow(**{k: v for k, v in FAN.items() if k != "mG_kg_s"}, TL_out_C=TL_out,
                                 Hp_m=design.Hp_m)
    assert (air.status == "ok").all() and np.abs(air.mG_kg_s / 20.0 - 1.0).max() < 0.01
    natural = ct.natural_draft(**DRAFT, TL_out_C=np.array([29.0, 30.0, 32.0]))
    assert (natural.status == "ok").all()
    rated = ct.natural_rating(**DRAFT, Hp_m=natural.Hp_m)
    assert (rated.status == "ok").all() and np.abs(rated.TL_out_C - natural.TL_out_C).max() < 0.01


def test_many_threads_give_the_results_of_one():
    rng = np.random.default_rng(5)
    n = 3000
    arguments = dict(FAN, TL_out_C=rng.uniform(21.0, 39.0, n), mG_kg_s=rng.uniform(2.0, 60.0, n),
                     packing=rng.integers(1, 13, n))
    one = ct.mechanical_draft(**arguments, threads=1)
    many = ct.mechanical_draft(**arguments, threads=15)
    for name in one.columns:
        assert getattr(one, name).tobytes() == getattr(many, name).tobytes(), name
    assert (one.status == many.status).all() and (one.message == many.message).all()
    assert len(set(one.status)) > 2


# ---------------------------------------------------------------------------
# Errors.

def test_a_scalar_without_a_tower_raises_the_programs_message():
    with pytest.raises(heatmass.NoResult) as raised:
        ct.mechanical_draft(**FAN, TL_out_C=18.0)
    assert raised.value.name == "below_wet_bulb" and raised.value.index is None
    assert raised.value.message == ("No tower cools the water below the wet-bulb temperature of the inlet air, "
                                    "20.10 °C . ( Your input value was TL,out = 18.00 °C )")
    assert isinstance(raised.value, ValueError) and "below_wet_bulb" in str(raised.value)
    quiet = ct.mechanical_draft(**FAN, TL_out_C=18.0, errors="nan")
    assert quiet.status == "below_wet_bulb" and np.isnan(quiet.Hp_m) and quiet.message == raised.value.message
    assert np.isnan(quiet.merkel_TL_C).all()
    # A rating out of reach keeps the limits it found.
    tall = ct.natural_rating(**DRAFT, Hp_m=50.0, errors="nan")
    assert tall.status == "height_unreachable" and np.isnan(tall.TL_out_C) and np.isnan(tall.NTU)
    assert 1.0 < tall.Hp_max_m < 50.0 and 20.0 < tall.TL_out_min_C < 30.0
    assert f"the highest is {tall.Hp_max_m:.3f} m, with the coldest water, {tall.TL_out_min_C:.2f} °C" in tall.message


TYPICAL = dict(P_mbar=1013.0, TL_in_C=40.0, TL_out_C=30.0, TG_in_C=25.0, Twb_C=20.0, A_m2=10.0, mL_kg_s=20.0,
               mG_kg_s=20.0, Hp_m=0.5, H_m=100.0, D_m=60.0, b_m=8.0, Zp_m=1.0, W_m=3.0, X_m=2.0)
EXTREMES = np.array([np.nan, np.inf, -np.inf, 0.0, -1.0, 1e30, -1e30, 1e-30, 3.4e38, 3.5e38, 1e300, 5e-324])
# The values that a result without a tower may still have: the limits a
# search reached (and the outlet water that a natural draft reaches).
LIMITS = {"Hp_max_m", "TL_out_min_C", "mG_min_kg_s"}


@pytest.mark.parametrize("function", CASES, ids=[f.__name__ for f in CASES])
def test_any_values_give_a_result_or_a_status_never_a_crash(function):
    """Ordinary values with extremes among them (NaN, infinities, zero,
    negatives, values beyond float): each element a result without an
    infinity, or its status and message with NaN but for the limits; no
    message prints nan or inf."""
    rng = np.random.default_rng(11)
    n = 2000
    arguments = {}
    for name in arguments_of(function, "Twb_C")[:-1]:  # the packing last
        typical = TYPICAL[name] * (250.0 if name == "mL_kg_s" and "natural" in function.__name__ else 1.0)
        values = typical * rng.uniform(0.5, 1.5, n)
        extreme = rng.random(n) < 0.1
        values[extreme] = rng.choice(EXTREMES, extreme.sum())
        arguments[name] = values
    arguments["packing"] = rng.integers(-1, 14, n)
    got = function(**arguments, errors="nan")
    ok = got.status == "ok"
    assert 0 < ok.sum() < n and set(got.status) <= set(ct.OUTCOMES)
    reached = got.status == "minimum_TL_out"
    for name in got.columns:
        values = getattr(got, name)
        assert not np.isinf(values[ok]).any(), name
        if name not in LIMITS:
            assert np.isnan(values[~ok & ~(reached & (name == "TL_out_C"))]).all(), name
    if reached.any():
        assert (got.TL_out_C[reached] == got.TL_out_min_C[reached]).all()
    assert all(message for message in got.message[~ok])
    assert not any(re.search(r"\b(nan|inf)\b", message, re.IGNORECASE) for message in got.message)


@pytest.mark.parametrize("change,status,words", [
    ({"packing": 13}, "bad_input", "The packing must be one of the numbers 1 to 12 of its list."),
    ({"packing": 0}, "bad_input", "1 to 12"),
    ({"packing": -5}, "bad_input", "1 to 12"),
    ({"packing": 2**40}, "bad_input", "1 to 12"),
    ({"mG_kg_s": np.nan}, "bad_input", "A value is not a number."),
    ({"A_m2": -10.0}, "non_positive_input", "greater than zero"),
    ({"P_mbar": 0.0}, "refused", "barometric pressure"),
    ({"Twb_C": 30.0}, "refused", "wet-bulb temperature cannot be above"),
    ({"TG_in_C": np.inf}, "refused", ""),
])
def test_values_without_a_tower_fill_nan_and_their_status_in_arrays(change, status, words):
    arguments = {**FAN, "TL_out_C": 30.0, **change}
    with pytest.raises(heatmass.NoResult) as raised:
        ct.mechanical_draft(**arguments)
    assert raised.value.name == status and words in raised.value.message
    # In an array beside the worked tower, only that element.
    name, value = next(iter(change.items()))
    worked = {**FAN, "TL_out_C": 30.0}[name]
    got = ct.mechanical_draft(**{**arguments, name: np.array([value, worked])})
    assert list(got.status) == [status, "ok"] and got.message[0] == raised.value.message
    assert np.isnan(got.Hp_m[0]) and abs(got.Hp_m[1] - 0.300) < 5e-4
    with pytest.raises(heatmass.NoResult) as first:
        ct.mechanical_draft(**{**arguments, name: np.array([worked, value])}, errors="raise")
    assert first.value.name == status and first.value.index == (1,)


def test_a_crossflow_packing_is_one_of_the_splash_packings():
    with pytest.raises(heatmass.NoResult, match="1 to 8 of its list"):
        ct.crossflow_rating(**CROSS | {"packing": 9})
    assert len(ct.SPLASH_PACKINGS) == 8 and len(ct.FILM_PACKINGS) == 12
    assert ct.crossflow_rating(**CROSS | {"packing": 8}).status == "ok"


def test_errors_raise_names_the_first_point_without_a_rating():
    with pytest.raises(heatmass.NoResult) as raised:
        ct.performance_curves(**FAN, Hp_m=0.3, **WARM, errors="raise")
    assert raised.value.index == (0, 3) and raised.value.name == "no_cooling"
    # By default the curves of a call on scalars that stop do not raise.
    assert ct.performance_curves(**FAN, Hp_m=0.3, **WARM).status[0, 3] == "no_cooling"
    # Without curves at all a call on scalars raises by default; arrays fill every point.
    with pytest.raises(heatmass.NoResult, match="1 to 12"):
        ct.performance_curves(**FAN | {"packing": 13}, Hp_m=0.3, **GRID)
    got = ct.performance_curves(**FAN | {"packing": np.array([13, 5])}, Hp_m=0.3, **GRID)
    assert (got.status[0] == "bad_input").all() and np.isnan(got.TL_out_C[0]).all() and (got.status[1] == "ok").all()


@pytest.mark.parametrize("grid,words", [
    ({"Twb_step_K": 0.0}, "step Twb_step_K above zero"),
    ({"Twb_to_C": 5.0}, "not below Twb_from_C"),
    ({"Twb_from_C": np.nan}, "not a number"),
])
def test_wet_bulbs_without_a_curve_raise(grid, words):
    with pytest.raises(heatmass.NoResult, match=words) as raised:
        ct.performance_curves(**FAN | {"packing": np.array([5, 6])}, Hp_m=0.3, **GRID | grid, errors="nan")
    assert raised.value.name == "bad_input"


@pytest.mark.parametrize("call,arguments,error,words", [
    (ct.mechanical_draft, {**FAN, "TL_out_C": 30.0, "Twb": 20.0}, TypeError, "Twb"),
    (ct.mechanical_draft, {k: v for k, v in FAN.items() if k != "A_m2"} | {"TL_out_C": 30.0}, TypeError, "A_m2"),
    (ct.mechanical_draft, {**FAN, "TL_out_C": 30.0, "RH_in_pct": 50.0}, ValueError, "Twb_C, RH_in_pct"),
    (ct.natural_draft, {k: v for k, v in DRAFT.items() if k != "Twb_C"} | {"TL_out_C": 30.0}, TypeError,
     "one of Twb_C, Tdew_C, RH_in_pct, m1_in"),
    (ct.mechanical_draft, {**FAN, "TL_out_C": 30.0, "packing": 5.0}, TypeError, "packing must be an int"),
    (ct.mechanical_draft, {**FAN, "TL_out_C": 30.0, "packing": True}, TypeError, "packing must be an int"),
    (ct.mechanical_draft, {**FAN, "TL_out_C": 30.0, "packing": np.array([1.0, 2.0])}, TypeError, "of float64"),
    (ct.mechanical_draft, {**FAN, "TL_out_C": "30"}, TypeError, "TL_out_C must be a real number"),
    (ct.mechanical_draft, {**FAN, "TL_out_C": 30.0, "errors": "ignore"}, ValueError, "errors"),
    (ct.crossflow_rating, {**CROSS, "threads": 0}, ValueError, "threads"),
    (ct.performance_curves, {**FAN, "Hp_m": 0.3, **GRID, "Twb_step_K": np.array([1.0, 2.0])}, TypeError,
     "Twb_step_K must be a real number"),
])
def test_wrong_calls_raise_clear_exceptions(call, arguments, error, words):
    with pytest.raises(error, match=words):
        call(**arguments)


def test_results_by_name_and_as_a_dictionary():
    got = ct.natural_draft(**DRAFT, TL_out_C=[30.0, 32.0])
    table = got.to_dict()
    assert list(table) == [*ct.NaturalTower.columns, "warning", "status", "message"]
    assert table["R"] is got.R and got["Hp_m"] is got.Hp_m
    with pytest.raises(KeyError, match="Hp"):
        got["Hp"]
    assert "merkel_TL_C=" in repr(got)
    # Every result is described with its unit.
    for result in (ct.MechanicalTower, ct.NaturalTower, ct.CrossflowTower, ct.PerformanceCurves):
        for name in result.columns:
            assert name in result.__doc__ and ct.DESCRIPTIONS[name].endswith("]")
