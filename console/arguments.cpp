/*
 * Turns a command line into a decision: run with the option values found, stop after answering
 * --help or --version, or refuse. decide_arguments scans the arguments in order and stops at the
 * first bad one, with a message and the usage line on err. The options come from the
 * ProgramDescription, so the scan, the usage line and the help text follow one list. Nothing here
 * ends the process; the outcome is returned.
 */
#include "console/arguments.hpp"

#include <ostream>

#include "console/console.hpp"

#ifndef SUITE_VERSION
#error "SUITE_VERSION is set by the build, from the project's version"
#endif

namespace console {
namespace {

void write_usage(std::ostream& stream, const ProgramDescription& program) {
    stream << "Usage: " << program.name;
    for (const ValueOption& option : program.options) stream << " [" << option.name << ' ' << option.value_name << ']';
    stream << " [--help | --version]\n";
}

void write_help(std::ostream& out, const ProgramDescription& program) {
    write_usage(out, program);
    for (const ValueOption& option : program.options)
        out << "  " << option.name << ' ' << option.value_name << "  " << option.meaning << '\n';
    out << program.summary
        << "The answers can also come from a file, one per line, an empty line for Enter:\n"
        << "  " << program.name << " < answers.txt\n";
    // An empty output_file stands for a program without a results file: this paragraph and status
    // 3 below are then both left out.
    if (!program.output_file.empty())
        out << "The results of every run also go to \"" << program.output_file << "\" in the current\n"
            << "folder, which is replaced at start.  Its text is code page 437:\n"
            << "  iconv -f CP437 -t UTF-8 " << program.output_file << "\n";
    out << "Exit status:\n"
           "  0  the user quit\n";
    if (program.stops_on_unreadable_answer) out << "  1  an answer that is no number, read from a file of answers\n";
    out << "  2  the input ended, or standard input is closed\n";
    if (!program.output_file.empty())
        out << "  3  \"" << program.output_file << "\" cannot be created or written, or another program holds it\n";
    out << "  4  standard output cannot be written\n"
           "  5  an argument the program does not take\n";
}

// The name must match exactly. The pointer leads into program.options, so it is good only as long
// as that list is.
const ValueOption* find_option(const ProgramDescription& program, std::string_view name) {
    for (const ValueOption& option : program.options)
        if (option.name == name) return &option;
    return nullptr;
}

// After the line that says what is wrong, the usage line.
ArgumentDecision refused(std::ostream& err, const ProgramDescription& program) {
    write_usage(err, program);
    return {ArgumentDecision::Outcome::refused, {}};
}

}  // namespace

std::string_view suite_version() { return SUITE_VERSION; }

// The scan starts at element 0, so the caller must leave the program's own name out of
// `arguments`.
ArgumentDecision decide_arguments(std::span<const char* const> arguments, const ProgramDescription& program,
                                  std::ostream& out, std::ostream& err) {
    bool help = false;
    bool version = false;
    OptionValues values;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            help = true;
            continue;
        }
        if (argument == "--version") {
            version = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        // Without '=', find gives npos and substr keeps the whole argument. "--name=a=b" splits at
        // the first '=' into "--name" and "a=b".
        const std::string name(argument.substr(0, equals));
        const ValueOption* option = argument.starts_with("--") ? find_option(program, name) : nullptr;
        if (!option) {
            err << program.name << ": \"" << printable(argument) << "\" is not an argument of this program.\n";
            return refused(err, program);
        }
        std::string& value = values[name];
        // The next argument is taken as it stands, even if it begins with "--"; ++i keeps the loop
        // from scanning it again as an option.
        if (equals != std::string_view::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        if (value.empty()) {
            err << program.name << ": \"" << name << "\" needs a value: " << name << ' ' << option->value_name << ".\n";
            return refused(err, program);
        }
    }
    // Looked at only after the whole scan, so a bad argument is refused even beside --help, and
    // --help wins over --version in either order.
    if (help) {
        write_help(out, program);
        return {ArgumentDecision::Outcome::answered, {}};
    }
    if (version) {
        out << program.name << " (heat and mass transfer suite) " << suite_version() << '\n';
        return {ArgumentDecision::Outcome::answered, {}};
    }
    return {ArgumentDecision::Outcome::run, std::move(values)};
}

}  // namespace console
