// psychrolib's values for the validation page, in SI units.  Reads a JSON list
// of requests on standard input and writes the list of answers as JSON:
//   {"op": "sat", "T": °C}                   → {"ps": Pa}
//   {"op": "ws", "P": Pa, "T": °C}           → {"Ws": kg/kg dry air}
//   {"op": "state", "P": Pa, "T": °C, "RH": %}
//        → {"w", "Twet", "Tdew" (°C), "h" (J/kg dry air), "rho" (kg/m³ moist air)}
// A request psychrolib refuses is answered {"error": message}.
// The folder that holds node_modules/psychrolib is the first argument.
'use strict';
const path = require('path');
const fs = require('fs');

const modules = path.resolve(process.argv[2] || '.', 'node_modules');
const psychrolib = require(path.join(modules, 'psychrolib'));
psychrolib.SetUnitSystem(psychrolib.SI);

function answer(request) {
    try {
        switch (request.op) {
            case 'sat':
                return {ps: psychrolib.GetSatVapPres(request.T)};
            case 'ws':
                return {Ws: psychrolib.GetSatHumRatio(request.T, request.P)};
            case 'state': {
                const rh = request.RH / 100;
                const w = psychrolib.GetHumRatioFromRelHum(request.T, rh, request.P);
                return {
                    w: w,
                    Twet: psychrolib.GetTWetBulbFromRelHum(request.T, rh, request.P),
                    Tdew: psychrolib.GetTDewPointFromRelHum(request.T, rh),
                    h: psychrolib.GetMoistAirEnthalpy(request.T, w),
                    rho: psychrolib.GetMoistAirDensity(request.T, w, request.P),
                };
            }
            default:
                return {error: 'unknown request ' + request.op};
        }
    } catch (e) {
        return {error: String(e.message || e)};
    }
}

const requests = JSON.parse(fs.readFileSync(0, 'utf8'));
process.stdout.write(JSON.stringify(requests.map(answer)) + '\n');
