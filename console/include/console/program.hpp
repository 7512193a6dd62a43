// How a program of the suite runs: its command line decided first, then its
// dialogue on the console of standard input and output, and the same ending
// for every way it can stop.
#pragma once

#include <functional>
#include <iosfwd>

#include "console/arguments.hpp"
#include "console/console.hpp"

namespace console {

// Exit statuses.
inline constexpr int exit_normal = 0;            // the user quit (or --help, --version)
inline constexpr int exit_unreadable_input = 1;  // a read without a status check got no number;
                                                 // a batch file that cannot be read, or its header
inline constexpr int exit_end_of_input = 2;      // input ended (or was closed) before the user quit
inline constexpr int exit_output_file = 3;       // the output file could not be created or written,
                                                 // or another program holds its lock
inline constexpr int exit_standard_output = 4;   // standard output could not be written
inline constexpr int exit_argument = 5;          // an argument the program does not take
inline constexpr int exit_rows_not_ok = 6;       // a batch run: some rows were not computed

using dialogue_function = std::function<void(terminal&)>;
// A dialogue that is told the values of its program's own options.
using dialogue_with_options = std::function<void(terminal&, const option_values&)>;

// Runs the dialogue.  When it returns (the user quit) the record
// "Stop - Program terminated." ends the program.  End of input, unreadable input
// read without a status check, a failing output file and a failing `out` each
// stop it with a message on `err` and a non-zero status; whatever was written
// stays written.
int run_program(const dialogue_function& dialogue, std::istream& in, std::ostream& out, std::ostream& err,
                bool input_is_terminal);

// The whole program, from main: the arguments are decided (--help and
// --version answered, anything else not taken refused) before the dialogue
// runs on standard input, output and error and can open a file.  A closed
// standard descriptor is first given /dev/null, so that no file lands on it.
// A closed pipe on standard output (SIGPIPE) ends the program as it ends any
// Unix tool, quietly; any other failed write is reported, with status 4.
// With --batch FILE (a program with a batch table) the batch runs instead of
// the dialogue (console/batch.hpp): no dialogue, no output file.
int run_program(const program_description& program, int argc, const char* const argv[],
                const dialogue_with_options& dialogue);
int run_program(const program_description& program, int argc, const char* const argv[],
                const dialogue_function& dialogue);

}  // namespace console
