// psychro's batch runs: the table of `psychro --batch FILE`, a row per state.
//
// Each row gives the pressure P_Pa and one pair of humidity values, and gets
// the whole state that a fresh form shows after the same values are typed:
//   the dry bulb (Tdry_C or Tdry_K) with one of Twet_C/K, Tdew_C/K, RH_pct,
//     m1 or w: key 1 = P, key 2 = Tdry, then that value's key, with the dry
//     bulb fixed (option 1);
//   m1, w or the dew point with one of Twet_C/K or RH_pct: key 1 = P,
//     option 2 (m1 fixed), the kept value's key, then the other's.
// A humidity (RH, m1, w) at or below zero is dry air, as on the form.  The
// results are the form's eleven quantities, the temperatures in both units;
// a state the form refuses is not ok, with the form's message and the
// refusal's name as its status.  A row with no pair, or more than one, is
// bad_input naming its columns.
#pragma once

#include "console/batch_table.hpp"

namespace psychro {

// The row function: a plain function of the row's values.
console::row_result moist_air_row(const console::row_input& row);

extern const console::batch_table moist_air_batch_table;

// The pairs in words, for the help and the messages.
extern const char moist_air_pairs[];

}  // namespace psychro
