#!/usr/bin/env bash
# Installs a build into a fresh prefix and uses what it installed as a user and
# another project would: each installed program on a file of answers, the
# manual pages and the documents they name, a small program built against
# the installed moist-air package and one against the models' package heatmass.
#
#   install_test.sh BUILD_DIR VERSION CXX_COMPILER [CONFIG]
source "$(dirname "$0")/steps.sh"
build=$1 version=$2 cxx=$3 config=${4:-}
prefix=$work/prefix

run install cmake --install "$build" --prefix "$prefix" ${config:+--config "$config"}

# bin/ holds the four programs and nothing else (no test or benchmark program).
installed=$(ls "$prefix/bin" 2>/dev/null | sort | tr '\n' ' ')
[ "$installed" = "$programs " ] || fail "bin/ holds \"$installed\", expected \"$programs \""

# Each installed program on the first transcript case of its folder: its
# screen, messages, exit status and output file as the built program's.
for program in $programs; do
  case $program in
    cool) output_file=COOL.OUT ;;
    MOLARO) output_file=MOLARO.OUT ;;
    *) output_file= ;;
  esac
  first_case=$(ls "$source_dir/tests/$program"/*.in | sort | head -n 1)
  "$source_dir/tests/run_transcript.sh" "$prefix/bin/$program" "${first_case%.in}" "$output_file" ||
    fail "the installed $program differs on ${first_case#"$source_dir/"}"
done

# The manual pages, section 1, each under the name its program is called by.
have_groff=$(command -v groff)
[ -n "$have_groff" ] || echo "groff not found: the manual pages are checked for presence only"
for program in $programs; do
  page=$prefix/share/man/man1/$program.1
  if [ ! -f "$page" ]; then
    fail "no manual page share/man/man1/$program.1"
    continue
  fi
  grep -qiE "^\.TH \"?$program\"? 1( |$)" "$page" || fail "$program.1 has no title line for $program in section 1"
  grep -qF "\"heat and mass transfer suite $version\"" "$page" || fail "$program.1 does not name the suite $version: $(head -n 1 "$page")"
  if [ -n "$have_groff" ]; then
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "$program.1 does not format cleanly: $warnings"
  fi
done

# The documents each page sends the reader to: the page names its example
# session under share/doc/, and the validation and figures pages lie beside it
# with every picture they show.
docdir=
for program in $programs; do
  page=$prefix/share/man/man1/$program.1
  [ -f "$page" ] || continue
  example=$(grep -o "share/doc/[^ ]*/examples/$program\.md" "$page" | head -n 1)
  if [ -z "$example" ]; then
    fail "$program.1 names no installed example page share/doc/.../examples/$program.md"
    continue
  fi
  [ -f "$prefix/$example" ] || fail "$program.1 names $example, which is not installed"
  cmp -s "$prefix/$example" "$source_dir/docs/examples/$program.md" ||
    fail "the installed $example is not docs/examples/$program.md"
  docdir=$prefix/${example%/examples/*}
done
if [ -n "$docdir" ]; then
  for document in validation.md figures.md; do
    [ -f "$docdir/$document" ] || fail "no ${docdir#"$prefix/"}/$document"
  done
  for document in "$docdir"/*.md "$docdir"/examples/*.md; do
    [ -f "$document" ] || continue
    # Each link of a page, ](target), to a file of the installation.
    for target in $(grep -o '](\([^)#:]*\))' "$document" | sed 's/^](//; s/)$//'); do
      [ -f "$(dirname "$document")/$target" ] ||
        fail "${document#"$prefix/"} shows $target, which is not installed beside it"
    done
  done
  pictures=$(grep -o '](validation/[^)]*\.png)' "$docdir/validation.md" | wc -l)
  [ "$pictures" -gt 0 ] || fail "the installed validation.md shows no figure"
fi

# consumer FOLDER PACKAGE PROGRAM EXPECTED HEADER...: another project,
# tests/install/FOLDER, finds PACKAGE in the prefix (its CMakeLists.txt
# says "-- PACKAGE VERSION in DIR"), builds, and PROGRAM prints EXPECTED.
consumer() {
  local folder=$1 package=$2 program=$3 expected=$4 header result
  shift 4
  for header in "$@"; do
    [ -f "$prefix/include/$header" ] || fail "no header include/$header"
  done
  run "${folder}_configure" cmake -S "$source_dir/tests/install/$folder" -B "$work/$folder" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  grep -qF -- "-- $package $version in $prefix/" "$work/${folder}_configure.log" ||
    fail "$folder did not find $package $version in the prefix: $(grep -- "-- $package" "$work/${folder}_configure.log")"
  run "${folder}_build" cmake --build "$work/$folder"
  result=$(timeout 20 "$work/$folder/$program")
  [ "$result" = "$expected" ] || fail "$folder printed \"$result\", expected \"$expected\""
}

# The moist-air library: find_package(moistair CONFIG REQUIRED), moistair::moistair.
consumer consumer moistair saturation $'ps = 23.39 mbar\nWs = 0.01476 kg/kg' moistair/moist_air.hpp

# The models as libraries: find_package(heatmass CONFIG REQUIRED COMPONENTS
# moist_air steam_air cooling_tower gas_mixture), one value of each.
consumer heatmass_consumer heatmass one_value_each \
  $'Twet = 17.828 C\nrho = 1.1709 kg/m3\nHp = 0.300 m\nM = 29.000 kg/kmol' \
  psychro/moist_air_state.hpp steamair/steam_air_properties.hpp cool/tower_library.hpp molaro/gas_data.hpp

# The Python package, where the build has it: installed into the
# site-packages folder of the build's setting (under the prefix by default)
# and imported from there with the build's interpreter.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
if ls "$build"/python/heatmass/_core* >/dev/null 2>&1; then
  site=$(cached HEATMASS_PYTHON_SITE_PACKAGES)
  case $site in /*) ;; *) site=$prefix/$site ;; esac
  python=$(cached Python_EXECUTABLE)
  result=$(cd "$work" && PYTHONPATH=$site timeout 60 "$python" -c '
import heatmass
air = heatmass.moist_air.state(P_Pa=101325.0, Tdry_C=25.0, RH_pct=50.0)
print(f"{air.Twet_C:.3f}", heatmass.__file__)' 2>&1)
  [ "$result" = "17.828 $site/heatmass/__init__.py" ] ||
    fail "the installed Python package printed \"$result\", expected \"17.828 $site/heatmass/__init__.py\""
else
  echo "the build has no Python package: its installation is not tested"
fi

finish "installed and used: $programs, their pages and documents, the moistair and heatmass packages $version"
