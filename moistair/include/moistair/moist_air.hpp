// Thermodynamic properties of moist air (dry air + water vapour) near one
// atmosphere: saturation vapour pressure (Goff-Gratch, Hyland-Wexler), virial
// coefficients and the enhancement factor, the humidity ratio of saturated air,
// the enthalpies of dry air, vapour, liquid water and saturated air, the
// specific volume, and the solvers that invert them.
//
// One source for both precisions: every routine is a template on the real type
// and every constant is written Real(...), so the float instantiation (the
// cooling-tower program) computes in 32 bits throughout and the double
// instantiation (the psychrometric calculator) in 64 bits.
//
// Units at every interface:
//   pressure          mbar (hPa); 1 atm = 1013.25 mbar
//   temperature       °C; Goff-Gratch, the virial terms and the enthalpies use
//                     Tk = T + 273.16, Hyland-Wexler uses Tk = T + 273.15
//   humidity ratio    kg water vapour per kg dry air
//   enthalpy          kJ/kg (of dry air unless a routine says otherwise)
//   molar volumes     cm³/mol
//
// Routines are pure functions of their arguments.  Those that can meet a state
// without meaning (saturated air at or above the boiling point, a search that
// finds no root, an overflow) return their value together with an property_outcome that
// the caller tests; the others return the plain value.  The one exception to
// "inputs unchanged" is the humidity ratio given to wet_bulb_temperature and
// dew_point_temperature: a ratio of exactly 0 is replaced by 1e-8 in the
// caller's variable (taken by reference), as the calculator relies on.
//
// Every power in the formulas (Tk², βw³, xa², p²) is formed first and then
// multiplied by its coefficient, as the formulas are written: in 32 bits the
// order of the products decides the last digit of the results.
//
// The library does no I/O.  The only message it has, the non-convergence
// notice of the Newton iteration, goes through a message_sink the caller
// passes (the programs connect it to their console).
//
// This is the header a user includes; it brings in the library's parts:
//   constants.hpp        the constants of the formulas, named once
//   results.hpp          property_outcome, property_result, bracket_result, newton_result
//   state.hpp            moist_air_state and the humidity relations
//   virial.hpp           virial coefficients and their enthalpy forms
//   saturation.hpp       Goff-Gratch and Hyland-Wexler pressures, the
//                        enhancement factor, Ws
//   enthalpy.hpp         enthalpies of dry air, vapour, liquid and saturated
//                        air, w from the wet bulb, the specific volume
//   bracketing.hpp       the bracketing solver and its plain evaluator
//   solvers.hpp          wet bulb, dew point, temperatures from enthalpies,
//                        Newton on the Hyland-Wexler pressure, message_sink
//   detail/              the certifying evaluator of the wet bulb and the dew
//                        point in double, and the work counters
#pragma once

#include "moistair/bracketing.hpp"
#include "moistair/constants.hpp"
#include "moistair/enthalpy.hpp"
#include "moistair/results.hpp"
#include "moistair/saturation.hpp"
#include "moistair/solvers.hpp"
#include "moistair/state.hpp"
#include "moistair/virial.hpp"
