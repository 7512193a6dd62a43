// MOLARO's batch runs (MOLARO --batch FILE): a row per mixture, the
// temperature T_K and the pressure P_Pa, the mass fraction w_<species> of
// each species in it (its formula as the menu shows it: w_N2, w_C2H5OH) and,
// where a species' table does not cover T, its specific heat
// cp_<species>_J_kgK; the results of the library call gas_mixture_properties:
// those of the mixture, then x_<species> and Dm_<species>_m2_s for each
// species whose w_ column the header names, and in JSON Lines the matrices
// D_ij and Sc_ij over those species.
//
// The mixture of a row is the species of its w_ cells above 0, in the order
// of the header's columns, as the dialogue's positions; a species whose cell
// is empty or 0 is left out, its results empty.  What the dialogue would not
// take (mass fractions not adding up to 1, T or P not above 0, a specific
// heat that the row lacks) is bad_input; a temperature outside the collision
// table, or results that cannot be represented, has the model's outcome as
// its status; each with the program's message.
#pragma once

#include "console/batch_table.hpp"

namespace molaro {

extern const console::batch_table batch_table;

// The row function of the table, for tests and scripts.
console::row_result batch_row(const console::row_input& in);

}  // namespace molaro
