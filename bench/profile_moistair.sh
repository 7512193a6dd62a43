#!/usr/bin/env bash
# Instruction counts per solve of the wet bulb and the dew point, per function,
# from callgrind on bench/moistair_profile (a fixed workload: the 28
# side-by-side states, solved ROUNDS times).  Instruction counts do not depend
# on the load of the machine, so two versions of the library can be compared
# on any day.
#
#   bench/profile_moistair.sh [BUILD_DIR] [ROUNDS]     (defaults: build/release, 50)
#
# Prints, for each solver and precision, the inclusive count of every function
# that takes at least 1 % of the run, divided by the number of solves.  Inlined
# functions count within their caller.
set -euo pipefail
build=${1:-build/release}
rounds=${2:-50}
profile="$build/bin/moistair_profile"
[[ -x $profile ]] || { echo "no $profile: build the release preset first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
solves=$((rounds * 28))
for solver in wet dew; do
    for real in double float; do
        valgrind --tool=callgrind --callgrind-out-file="$out/cg" "$profile" "$solver" "$real" "$rounds" \
            >/dev/null 2>&1
        total=$(callgrind_annotate "$out/cg" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
        echo "== $solver $real: $((total / solves)) instructions per solve (whole program / $solves solves)"
        # Inclusive counts; glibc's internal entry points (__ieee754_*) are
        # left out, since the public ones (exp, pow, log10) include them.  The
        # parts of a function inlined from the standard headers are counted
        # in the function that includes them.
        callgrind_annotate --inclusive=yes --threshold=99 "$out/cg" >"$out/annotated"
        awk -v n="$solves" -v total="$total" '
            /file:function/ { on = 1; next }
            on && /^-+$/ { if (seen) on = 0; next }
            on && NF >= 2 {
                seen = 1
                count = $1; gsub(",", "", count)
                name = $0
                sub(/^ *[0-9,]+ *\([^)]*\) */, "", name)
                sub(/ \[[^]]*\]$/, "", name)
                if (name ~ /^\/usr\/include\//) next             # inlined standard wrappers, counted in their caller
                sub(/^[^:]*:/, "", name)                       # the source file
                while (gsub(/<[^<>]*>/, "", name)) {}          # template arguments
                sub(/\(.*$/, "", name)                         # the argument list
                sub(/^.* /, "", name)                          # the return type
                sub(/@.*$/, "", name)                          # the symbol version
                gsub(/moistair::/, "", name)
                if (name == "" || name ~ /^(main|__libc_start_main|__ieee754_|__[a-z0-9]*_finite|_dl_|dl_|0x)/ ||
                    name ~ /below main|\?\?\?/) next
                sub(/^__/, "", name); sub(/_fma$/, "", name)   # glibc: __expf_fma is expf
                sum[name] += count                             # one function over its files
            }
            END {
                for (name in sum)
                    if (sum[name] / total >= 0.01)
                        printf "%12.0f  %5.1f %%  %s\n", sum[name] / n, 100 * sum[name] / total, name
            }' "$out/annotated" | sort -rn
    done
done
