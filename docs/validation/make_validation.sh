#!/bin/sh
# Regenerates docs/validation.md and its figures in docs/validation/: the
# suite's values beside IAPWS (python3-iapws), psychrolib (npm registry) and
# NASA's CEA (rocketcea).  Run by hand, from anywhere:
#
#     docs/validation/make_validation.sh
#
# It builds a small driver of the moist-air library, the steam-air properties
# and the cooling-tower program's model with g++ straight from the source tree, builds the suite in a
# scratch folder to run the MOLARO program, installs psychrolib into the
# scratch folder with npm, and runs validate.py.  About a minute and a half on
# a machine with many cores.
#
# Needs (Debian): g++ cmake make libgtest-dev nodejs npm python3-iapws rocketcea
# python3-matplotlib python3-scipy, and the npm registry for psychrolib.
#
# Environment:
#   MOLARO=path          use this MOLARO program instead of building one
#   PSYCHROLIB_DIR=dir   use the psychrolib installed in dir/node_modules
#   PSYCHROLIB_VERSION   the version npm installs (default 1.1.1)
#   PYTHON               the Python that has iapws and rocketcea (default /usr/bin/python3)
#   KEEP_WORK=1          keep the scratch folder (its path is printed)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
python=${PYTHON:-/usr/bin/python3}

missing=""
for tool in g++ node npm; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
[ -n "${MOLARO:-}" ] || command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
"$python" -c "import iapws, rocketcea, matplotlib, scipy" 2>/dev/null || missing="$missing python3-iapws/rocketcea/python3-matplotlib/python3-scipy (for $python)"
if [ -n "$missing" ]; then
    echo "make_validation.sh: missing:$missing" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends g++ cmake make libgtest-dev nodejs npm python3-iapws rocketcea python3-matplotlib python3-scipy" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/validation.XXXXXX")
if [ "${KEEP_WORK:-}" = 1 ]; then
    echo "scratch folder: $work"
else
    trap 'rm -rf "$work"' EXIT
fi

if [ -n "${PSYCHROLIB_DIR:-}" ]; then
    psychrolib=$PSYCHROLIB_DIR
else
    echo "installing psychrolib ${PSYCHROLIB_VERSION:-1.1.1} …"
    psychrolib=$work/npm
    npm install --prefix "$psychrolib" --no-audit --no-fund --silent "psychrolib@${PSYCHROLIB_VERSION:-1.1.1}"
fi

echo "building the driver of the suite's values …"
steamair_source=$(grep -l 'steamair_mixture_properties(const steamair_state' "$src"/steamair/model/*.cpp)
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wdouble-promotion -Wfloat-conversion -ffp-contract=off \
    -I"$src/moistair/include" -I"$src/fields/include" -I"$src/steamair/model/include" -I"$src/cool/model/include" \
    "$here/suite_values.cpp" $steamair_source "$src"/cool/model/*.cpp -o "$work/suite_values"

if [ -n "${MOLARO:-}" ]; then
    molaro=$MOLARO
else
    echo "building MOLARO …"
    cmake -S "$src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCHMARKS=OFF >"$work/build.log" 2>&1 &&
        cmake --build "$work/build" -j "$(nproc)" >>"$work/build.log" 2>&1 || {
        cat "$work/build.log" >&2
        exit 1
    }
    molaro=$(find "$work/build" -type f -name MOLARO -perm -u+x | head -n 1)
    [ -n "$molaro" ] || { echo "make_validation.sh: the build made no MOLARO program" >&2; exit 1; }
fi

"$python" "$here/validate.py" --suite "$work/suite_values" --molaro "$molaro" --psychrolib "$psychrolib" \
    --work "$work" --docs "$src/docs"
