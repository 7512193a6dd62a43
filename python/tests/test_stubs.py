"""The type stubs that editors complete from say what the modules have: the
same keywords as each function and an attribute for every result."""
import ast
import inspect
from pathlib import Path

import pytest

import heatmass
from heatmass import gas_mixture, moist_air, steam_air

STUBS = Path(heatmass.__file__).parent


def stub(module):
    return ast.parse((STUBS / f"{module.__name__.rpartition('.')[2]}.pyi").read_text(encoding="utf-8"))


def stub_function(tree, name):
    return next(n for n in tree.body if isinstance(n, ast.FunctionDef) and n.name == name)


def stub_attributes(tree, name):
    cls = next(n for n in tree.body if isinstance(n, ast.ClassDef) and n.name == name)
    return [n.target.id for n in cls.body if isinstance(n, ast.AnnAssign)]


@pytest.mark.parametrize("module,function,result", [(moist_air, "state", moist_air.MoistAirState),
                                                     (steam_air, "properties", steam_air.SteamAirProperties),
                                                     (gas_mixture, "properties", gas_mixture.GasMixtureProperties)])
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
