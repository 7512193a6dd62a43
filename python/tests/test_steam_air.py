"""heatmass.steam_air.properties: the C++ layer bit for bit, its outcomes and
its arrays."""
import itertools

import numpy as np
import pytest

import heatmass
from heatmass import steam_air


def test_the_cpp_layer_bit_for_bit(reference):
    rows = list(itertools.product([0.0, 1e-4, 0.01, 0.3, 0.9, 1.0], [100.0, 200.0, 273.15, 300.0, 373.5, 450.5,
                                                                       900.0, 2100.0], [1e-320, 5e3, 101325.0, 2e6]))
    m1, T, P = (np.array(column) for column in zip(*rows))
    got = steam_air.properties(m1=m1, T_K=T, P_Pa=P, threads=3)
    expected = reference([f"steam_air {c.hex()} {b.hex()} {a.hex()}" for a, b, c in zip(m1, T, P)])
    columns = np.array([getattr(got, name) for name in steam_air.COLUMNS])
    for i, (status, _, values) in enumerate(expected):
        assert got.status[i] == status, rows[i]
        assert columns[:, i].tobytes() == np.array(values).tobytes(), rows[i]
    assert {"ok", "air_out_of_range", "steam_out_of_range", "not_representable",
            "mass_fraction_range"} <= set(got.status)


def test_the_programs_numbers():
    # The steamair program prints rho = 1.171 kg/m(3) and Pr = 0.6929 for these.
    got = steam_air.properties(m1=0.01, T_K=300.0, P_Pa=101325.0)
    assert abs(got.rho_kg_m3 - 1.1709) < 5e-5 and abs(got.Pr - 0.6929) < 5e-5
    assert got.m_steam == 0.01 and isinstance(got.Sc, np.float64)


def test_outcomes_and_errors():
    with pytest.raises(heatmass.NoResult) as raised:
        steam_air.properties(m1=0.01, T_K=100.0, P_Pa=101325.0)
    assert raised.value.name == "air_out_of_range"
    assert raised.value.message == "*** ERROR: Temperature is out of range for calculating air property."
    got = steam_air.properties(m1=np.array([0.01, np.nan]), T_K=300.0, P_Pa=101325.0)
    assert list(got.status) == ["ok", "not_finite"] and np.isnan(got.rho_kg_m3[1])
    with pytest.raises(TypeError):
        steam_air.properties(m1=0.01, T_K=300.0, P=101325.0)
    with pytest.raises(ValueError, match="do not broadcast"):
        steam_air.properties(m1=np.ones((2, 3)) * 0.01, T_K=np.ones(2) * 300.0, P_Pa=1e5)
