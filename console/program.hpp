// How a program of the suite runs: its dialogue on the console of standard
// input and output, and the same ending for every way it can stop.
#pragma once

#include <functional>
#include <iosfwd>

#include "console/console.hpp"

namespace console {

// Exit statuses.
inline constexpr int exit_normal = 0;            // the user quit
inline constexpr int exit_unreadable_input = 1;  // a read without a status check got no number
inline constexpr int exit_end_of_input = 2;      // input ended before the user quit
inline constexpr int exit_output_file = 3;       // the output file could not be created or written,
                                                 // or another program holds its lock

using Dialogue = std::function<void(Console&)>;

// Runs the dialogue.  When it returns (the user quit) the record
// "Stop - Program terminated." ends the program.  End of input, unreadable input
// read without a status check and a failing output file each stop it with a
// message on `err` and a non-zero status; whatever was written stays written.
int run_program(const Dialogue& dialogue, std::istream& in, std::ostream& out, std::ostream& err,
                bool input_is_terminal);

// The same on standard input, output and error.
int run_program(const Dialogue& dialogue);

}  // namespace console
