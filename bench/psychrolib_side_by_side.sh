#!/usr/bin/env bash
# This library against the psychrometric library psychrolib from the npm
# registry, on the same 28 states in one run: a moist-air state from dry bulb
# and RH (saturation pressure, humidity ratio, wet bulb, dew point; double),
# the wet bulb alone and the dew point alone.  Prints the time of each and
# the ratio of this library's time to psychrolib's (below 1: faster).
#
#   bench/psychrolib_side_by_side.sh [BUILD_DIR]      (default: build/release)
#
# Needs the benchmark build (moistair_bench), Node.js and npm; psychrolib is
# installed into a temporary folder that is removed afterwards.  Run by hand;
# CI does not run it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
bench="$build/bin/moistair_bench"
psychrolib_version=1.1.1
[[ -x $bench ]] || { echo "no $bench: build the release preset first" >&2; exit 1; }
for tool in node npm; do
    command -v $tool >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
npm install --prefix "$tmp" --no-audit --no-fund --silent "psychrolib@$psychrolib_version" >/dev/null

"$bench" --benchmark_filter='^side_by_side_' --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$tmp/moistair.json" 2>/dev/null
node "$here/psychrolib_side_by_side.js" "$tmp/node_modules/psychrolib" >"$tmp/psychrolib.json"

node - "$tmp/moistair.json" "$tmp/psychrolib.json" "$psychrolib_version" <<'JS'
const fs = require('fs');
const [ours, theirs, version] = [JSON.parse(fs.readFileSync(process.argv[2])),
                                 JSON.parse(fs.readFileSync(process.argv[3])), process.argv[4]];
const median = (name) => {
  const run = ours.benchmarks.find((b) => b.name === `side_by_side_${name}_median`);
  return run.cpu_time * { ns: 1, us: 1e3, ms: 1e6 }[run.time_unit];
};
console.log(`${ours.context.date}, ${ours.context.host_name}, ${ours.context.num_cpus} CPUs at ` +
            `${ours.context.mhz_per_cpu} MHz; node ${process.version}, psychrolib ${version}`);
console.log('28 states, median of 5 repetitions, time per state (ns)');
console.log('what'.padEnd(16) + 'moistair'.padStart(10) + 'psychrolib'.padStart(12) + 'ratio'.padStart(8));
for (const name of ['state_from_rh', 'wet_bulb', 'dew_point']) {
  const a = median(name), b = theirs[name];
  console.log(name.padEnd(16) + a.toFixed(0).padStart(10) + b.toFixed(0).padStart(12) +
              (a / b).toFixed(2).padStart(8));
}
JS
