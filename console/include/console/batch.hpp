// Batch runs: a program's table (console/batch_table.hpp) computed for every
// row of a CSV file, without the dialogue, one result row per row on
// standard output, as CSV or JSON Lines.
//
// The output: every column of the input's header, each cell as typed; then
// `status` ("ok" or the name of the outcome) and `message` (why not, empty
// for ok or a warning); then the results (all of the table's, or those its
// `choose_results` picks for the header), and in JSON Lines the table's
// matrices after them.  A result that is also a column of the header stands
// there only: a row that gave a value keeps its cell, a row that left it
// empty gets the computed value (a result row that is a case of its own,
// `row_result::own_inputs`, puts its value there in any case).  A number is
// written as the shortest text that reads back to the value computed
// (console/shortest.hpp); an ok row whose results are not all finite is not
// ok.  A row that cannot be read or computed keeps its status and message and
// has no results but those it still gives (a value not finite left out); the
// run goes on.  A table's `compute_rows` gives several lines for one row of
// input, each with the row's cells.
//
// Rows are computed on `jobs` threads, a block of rows at a time, and written
// in the order of the input: the output is the same, byte for byte, for any
// number of jobs.  Nothing is shared between rows but the table, which is
// constant.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string_view>

#include "console/arguments.hpp"
#include "console/batch_table.hpp"

namespace console {

struct batch_settings {
    batch_format format = batch_format::csv;
    unsigned jobs = 1;
    // A progress line on `err` (rows done, rows per second, time left) once the
    // run has taken a second, cleared at the end: for a terminal only.
    bool progress = false;
    // Seconds from any start; the steady clock when empty (tests give their own).
    std::function<double()> clock;
    // The size of the input in bytes when it is known (a regular file), for
    // the time left; 0 when it is not.
    std::uint64_t input_size = 0;
};

// The rows of `input`, messages prefixed by `program` on `err`.  Returns
// exit_normal when every row is ok, exit_rows_not_ok when some are not,
// exit_unreadable_input when the input has no header or its header is refused
// (before any row is written), exit_standard_output as soon as `out` fails
// (the caller reports that, as it knows why the write failed).
int run_batch(const batch_table& table, std::string_view program, std::istream& input, std::ostream& out,
              std::ostream& err, const batch_settings& settings);

// The batch of a command line: its file, or `standard_input` for "-"
// (`standard_input_size` its size when it is a regular file, else 0); a file
// that cannot be read is exit_unreadable_input.  `jobs` 0 is every core.
int run_batch(const batch_table& table, std::string_view program, const batch_request& request,
              std::istream& standard_input, std::uint64_t standard_input_size, std::ostream& out,
              std::ostream& err, bool err_is_terminal);

}  // namespace console
