// steamair's batch runs (steamair --batch FILE): a row per state of the
// mixture, the inputs m1, T_K and P_Pa, the results of the library call
// steam_air_properties under the names of the quantities' table.
//
// A row that the program would not take (m1 outside (0, 1), T or P not above
// zero) is bad_input; a temperature outside the tables, or a pressure whose
// results cannot be represented, has the model's outcome as its status
// (air_out_of_range, steam_out_of_range, not_representable); each with the
// message the program shows for it.
#pragma once

#include "console/batch_table.hpp"

namespace steamair {

extern const console::batch_table batch_table;

// The row function of the table, for tests and scripts.
console::row_result batch_row(const console::row_input& in);

}  // namespace steamair
