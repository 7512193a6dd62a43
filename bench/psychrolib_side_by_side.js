// The psychrometric library psychrolib (npm registry) timed on the 28
// side-by-side states of bench/moistair_bench.cpp: dry bulbs from -10 to 50 °C,
// each at 10, 40, 70 and 100 % relative humidity, at 101325 Pa, in double
// precision (JavaScript numbers).  Run by bench/psychrolib_side_by_side.sh:
//
//   node psychrolib_side_by_side.js PSYCHROLIB_FOLDER
//
// Prints one JSON object: the median time in ns of one state (saturation
// pressure, humidity ratio, wet bulb and dew point), of one wet bulb and of
// one dew point, each the mean over the 28 states.
'use strict';

const path = require('path');
const psychrolib = require(path.resolve(process.argv[2]));
psychrolib.SetUnitSystem(psychrolib.SI);

const P_Pa = 101325;
const states = [];
for (const t of [-10, 0, 10, 20, 30, 40, 50])
  for (const rh of [10, 40, 70, 100]) states.push({ t, rh: rh / 100 });
for (const s of states) s.w = psychrolib.GetHumRatioFromRelHum(s.t, s.rh, P_Pa);

let sink = 0;  // every result is added here and printed, so none is dropped
const tasks = {
  state_from_rh: (s) => {
    sink += psychrolib.GetSatVapPres(s.t);
    const w = psychrolib.GetHumRatioFromRelHum(s.t, s.rh, P_Pa);
    sink += psychrolib.GetTWetBulbFromHumRatio(s.t, w, P_Pa);
    sink += psychrolib.GetTDewPointFromHumRatio(s.t, w, P_Pa);
  },
  wet_bulb: (s) => { sink += psychrolib.GetTWetBulbFromHumRatio(s.t, s.w, P_Pa); },
  dew_point: (s) => { sink += psychrolib.GetTDewPointFromHumRatio(s.t, s.w, P_Pa); },
};

// Median over repetitions of the mean time of one state, ns; the first
// rounds let the JIT compile the code before anything is timed.
function time(task, rounds, repetitions) {
  for (let r = 0; r < rounds; ++r) for (const s of states) task(s);
  const means = [];
  for (let k = 0; k < repetitions; ++k) {
    const start = process.hrtime.bigint();
    for (let r = 0; r < rounds; ++r) for (const s of states) task(s);
    means.push(Number(process.hrtime.bigint() - start) / (rounds * states.length));
  }
  means.sort((a, b) => a - b);
  return means[Math.floor(repetitions / 2)];
}

const result = {};
for (const [name, task] of Object.entries(tasks)) result[name] = time(task, 20000, 5);
result.checksum = sink;
console.log(JSON.stringify(result));
