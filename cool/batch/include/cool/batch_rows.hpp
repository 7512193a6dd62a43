// cool's table for batch runs (cool --batch FILE): one row of CSV per case,
// of any of the program's designs and of the questions of a tower that
// exists, mixed in one file, computed by the model's library calls
// (cool/tower_library.hpp), which give the numbers of the dialogue bit for
// bit.
//
// A row names its kind in `design` and gives the inputs of that kind; the
// columns of other kinds stay empty:
//   mechanical           packing, A_m2, mL_kg_s, mG_kg_s, TL_in_C, TL_out_C
//   natural              packing, H_m, D_m, b_m, Zp_m, mL_kg_s, TL_in_C, TL_out_C
//   crossflow            packing, H_m, W_m, X_m, mG_kg_s, mL_kg_s, TL_in_C
//   mechanical_rating    as mechanical with Hp_m in place of TL_out_C
//   mechanical_air_flow  as mechanical with Hp_m in place of mG_kg_s
//   performance          as mechanical_rating, with Twb_from_C, Twb_to_C and
//                        Twb_step_K: one result row per water flow (90, 100,
//                        110 %) and wet bulb
//   natural_rating       as natural with Hp_m in place of TL_out_C
// and every kind P_mbar, TG_in_C and exactly one of Twb_C, Tdew_C, RH_in_pct,
// m1_in (the humidity method follows from it).  The packing is its number in
// the design's list (film 1 … 12, splash 1 … 8).
//
// The results are the values of the library calls under their names; the
// status is the outcome's name and the message the screen's words.  A
// performance row's result rows are cases of their own: their water flow,
// wet bulb, dry bulb and outlet water stand in the input columns.
#pragma once

#include <string_view>
#include <vector>

#include "console/batch_table.hpp"

namespace cool {

// The words of `design`, in the order of their kinds.
enum class batch_design { mechanical, natural, crossflow, mechanical_rating, mechanical_air_flow, performance,
                          natural_rating };

// The result rows of one row of input: one, or a performance row's points.
std::vector<console::row_result> batch_rows(const console::row_input& row);

extern const console::batch_table batch_table;

// What --help says of the kinds of rows, the statuses and the derived values
// (lines of at most 80 columns, each ending in '\n').
extern const std::string_view batch_summary;

}  // namespace cool
