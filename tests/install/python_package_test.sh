#!/usr/bin/env bash
# The Python package as a user installs it from the source tree: a virtual
# environment that sees the system's packages (NumPy), then
# pip install --no-build-isolation on a copy of the tree (setup.py runs the
# CMake build; nothing is downloaded), and the package imported from outside
# the tree.
#
#   python_package_test.sh PYTHON
source "$(dirname "$0")/steps.sh"
python=$1

# The tree without its build folders, as a fresh checkout holds it.
mkdir "$work/source"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/source" -xf -

run venv "$python" -m venv --system-site-packages "$work/venv"
export CMAKE_BUILD_PARALLEL_LEVEL=4
run pip "$work/venv/bin/python" -m pip install --no-build-isolation --no-index \
  --no-deps "$work/source"

cd "$work"
result=$(timeout 60 "$work/venv/bin/python" -c '
import heatmass, pathlib
air = heatmass.moist_air.state(P_Pa=101325.0, Tdry_C=25.0, RH_pct=50.0)
print(f"{air.Twet_C:.3f}", heatmass.__version__)
home = pathlib.Path(heatmass.__file__).parent
print(home.is_relative_to(pathlib.Path(__import__("sys").prefix)), (home / "py.typed").exists(),
      (home / "moist_air.pyi").exists())
' 2>&1)
version=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
expected="17.828 $version
True True True"
[ "$result" = "$expected" ] || fail "the installed package printed \"$result\", expected \"$expected\""

finish "pip install --no-build-isolation: heatmass $version imported from a virtual environment"
