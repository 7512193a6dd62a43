#!/usr/bin/env bash
# Installs a build into a fresh prefix and uses what it installed as a user and
# another project would: each installed program on a file of answers, the
# manual pages and the documents they name, and a small program built against
# the installed moist-air package.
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

# Another project: find_package(moistair CONFIG REQUIRED), moistair::moistair.
[ -f "$prefix/include/moistair/moist_air.hpp" ] || fail "no header include/moistair/moist_air.hpp"
run consumer_configure cmake -S "$source_dir/tests/install/consumer" -B "$work/consumer" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
grep -qF -- "-- moistair $version in $prefix/" "$work/consumer_configure.log" ||
  fail "the consumer did not find moistair $version in the prefix: $(grep -- '-- moistair' "$work/consumer_configure.log")"
run consumer_build cmake --build "$work/consumer"
result=$(timeout 20 "$work/consumer/saturation")
expected=$'ps = 23.39 mbar\nWs = 0.01476 kg/kg'
[ "$result" = "$expected" ] || fail "the consumer printed \"$result\", expected \"$expected\""

finish "installed and used: $programs, their pages and documents, the moistair package $version"
