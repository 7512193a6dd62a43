// The command line of a program of the suite.  The programs are driven by
// their dialogue, so the line holds only --help, --version and the options a
// program declares, each with a value ("--name VALUE" or "--name=VALUE"); a
// program with a batch table also takes --batch FILE, --format csv|jsonl and
// --jobs N, which run its table on FILE instead of the dialogue.
// It is decided before any file is opened: a line that asks for the help or
// the version, or holds anything the program does not take, ends the program
// there, its output file untouched.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace console {

struct batch_table;  // console/batch_table.hpp

// An option of one program, with the value it needs.
struct value_option {
    std::string_view name;        // "--figures"
    std::string_view value_name;  // "DIR", as the usage line shows it
    std::string_view meaning;     // one line of the help
};

// What --help and --version say about a program.
struct program_description {
    std::string_view name;         // as the user starts it: "cool", "MOLARO"
    std::string_view summary;      // what it computes and how it is driven; lines ending in '\n'
    // Whether a question reads its number without asking again, so that an
    // answer that is no number, from a file of answers, stops the program
    // (status 1); false for a program whose every question asks again.
    bool stops_on_unreadable_answer = true;
    std::string_view output_file;  // "COOL.OUT", or empty for a program that writes none
    std::span<const value_option> options = {};  // options of the dialogue
    // The program's table for --batch; null for a program without batch runs.
    const batch_table* batch = nullptr;
};

enum class batch_format { csv, jsonl };

// --batch FILE [--format csv|jsonl] [--jobs N]
struct batch_request {
    std::string file;  // "-" for standard input
    batch_format format = batch_format::csv;
    unsigned jobs = 0;  // 0: as many as the machine has cores
};

// The most jobs --jobs takes.
inline constexpr unsigned most_jobs = 1024;

// The values of the program's own options that were given, by option name.
using option_values = std::map<std::string, std::string, std::less<>>;

struct argument_decision {
    enum class decision_outcome {
        run,       // the dialogue runs, with `values`; or the batch, when `batch` is set
        answered,  // the help or the version is shown on standard output
        refused,   // an argument the program does not take: a usage line on standard error
    } outcome;
    option_values values;
    std::optional<batch_request> batch;
};

// `arguments` without the program's own name (argv + 1).  Every argument is
// checked before anything is shown: one that is not taken refuses the whole
// line, whatever else it holds; otherwise --help wins over --version.  An
// option given twice keeps its last value.  --format and --jobs without
// --batch, and a dialogue's option beside --batch, are refused too.
argument_decision decide_arguments(std::span<const char* const> arguments, const program_description& program,
                                  std::ostream& out, std::ostream& err);

// The suite's version, "1.1.0", as the build sets it.
std::string_view suite_version();

}  // namespace console
