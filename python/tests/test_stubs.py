"""The type stubs that editors complete from say what the modules have: the
same keywords as each function and an attribute for every result."""
import ast
import inspect
from pathlib import Path

import pytest

import heatmass
from heatmass import cooling_tower, gas_mixture, moist_air, steam_air

STUBS = Path(heatmass.__file__).parent


def stub(module):
    return ast.parse((STUBS / f"{module.__name__.rpartition('.')[2]}.pyi").read_text(encoding="utf-8"))


def stub_function(tree, name):
    return next(n for n in tree.body if isinstance(n, ast.FunctionDef) and n.name == name)


def stub_attributes(tree, name):
    cls = next(n for n in tree.body if isinstance(n, ast.ClassDef) and n.name == name)
    return [n.target.id for n in cls.body if isinstance(n, ast.AnnAssign)]


TOWERS = [(cooling_tower, "mechanical_draft", cooling_tower.MechanicalTower),
          (cooling_tower, "mechanical_rating", cooling_tower.MechanicalTower),
          (cooling_tower, "mechanical_air_flow", cooling_tower.MechanicalTower),
          (cooling_tower, "performance_curves", cooling_tower.PerformanceCurves),
          (cooling_tower, "natural_draft", cooling_tower.NaturalTower),
          (cooling_tower, "natural_rating", cooling_tower.NaturalTower),
          (cooling_tower, "crossflow_rating", cooling_tower.CrossflowTower)]


@pytest.mark.parametrize("module,function,result", [(moist_air, "state", moist_air.MoistAirState),
                                                     (steam_air, "properties", steam_air.SteamAirProperties),
                                                     (gas_mixture, "properties", gas_mixture.GasMixtureProperties),
                                                     *TOWERS])
def test_stubs_match_the_modules(module, function, result):
    tree = stub(module)
    stubbed = stub_function(tree, function)
    assert [a.arg for a in stubbed.args.kwonlyargs] == list(inspect.signature(getattr(module, function)).parameters)
    # The results, and a gas mixture's matrices; its species and the names of
    # its matrices are no results.
    results = [a for a in stub_attributes(tree, result.__name__) if a not in ("species", "matrices")]
    assert results == [*result.columns, *result.flags, *getattr(result, "matrices", ())]
    # Every function and result documents its units.
    assert "[" in getattr(module, function).__doc__ and "[" in result.__doc__


def test_the_tower_stubs_describe_each_result_as_the_module_does():
    """Each attribute's comment in the stub is its description (and shape) in the module."""
    lines = (STUBS / "cooling_tower.pyi").read_text(encoding="utf-8").splitlines()
    for result in {r for _, _, r in TOWERS}:
        start = lines.index(f"class {result.__name__}(TowerResult):")
        for line, (name, shape) in zip(lines[start + 1:], result.layout):
            shown = "" if not shape else " (…, " + ", ".join(map(str, shape)) + ")"
            assert line == f"    {name}: Float32  #{shown} {cooling_tower.DESCRIPTIONS[name]}"
