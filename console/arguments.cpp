/*
 * Turns a program's command line into one of three decisions: refused, answered (help or version
 * already printed), or run with the options found. decide_arguments first gathers each option and
 * its value, then decide_batch moves the batch options out of that map into a batch_request, and
 * only then is help or version written. Refusals go to the error stream and end with the usage
 * line, while help and version go to the output stream.
 */
#include "console/arguments.hpp"

#include <charconv>
#include <ostream>
#include <vector>

#include "console/batch_table.hpp"
#include "console/console.hpp"

#ifndef SUITE_VERSION
#error "SUITE_VERSION is set by the build, from the project's version"
#endif

namespace console {
namespace {

// The options of a program with a batch table, beside its own.
constexpr value_option batch_options[] = {
    {"--batch", "FILE", "compute the rows of the CSV file FILE (- for standard input)"},
    {"--format", "csv|jsonl", "write the result rows as CSV (the default) or JSON Lines"},
    {"--jobs", "N", "compute N rows at a time (the default: one per core)"},
};

void write_usage(std::ostream& stream, const program_description& program) {
    stream << "Usage: " << program.name;
    for (const value_option& option : program.options) stream << " [" << option.name << ' ' << option.value_name << ']';
    stream << " [--help | --version]\n";
    if (program.batch) {
        // The first entry of batch_options stands without brackets because a batch run cannot do
        // without it, and the loop brackets the rest, so --batch must stay first in that array.
        stream << "       " << program.name << ' ' << batch_options[0].name << ' ' << batch_options[0].value_name;
        for (const value_option& option : std::span(batch_options).subspan(1))
            stream << " [" << option.name << ' ' << option.value_name << ']';
        stream << '\n';
    }
}

// Names after a heading, as many to a line as fit in 79 columns.
void write_names(std::ostream& out, std::string_view heading, const std::vector<std::string>& names) {
    out << heading << '\n';
    std::size_t column = 1;
    out << ' ';
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The width counts the leading space and, for all but the last name, the comma: an
        // 8-letter name inside the list takes 10 columns. At column 70 that makes 80, over 79, so
        // it moves to a new line.
        const std::size_t width = 1 + names[i].size() + (i + 1 < names.size() ? 1 : 0);
        // The test on column keeps a name too long for any line from leaving an empty line before
        // it; such a name simply runs past the limit.
        if (column + width > 79 && column > 1) {
            out << "\n ";
            column = 1;
        }
        out << ' ' << names[i] << (i + 1 < names.size() ? "," : "");
        column += width;
    }
    out << '\n';
}

// Dereferences the batch table, so call it only when the program has one.
void write_batch_help(std::ostream& out, const program_description& program) {
    const batch_table& table = *program.batch;
    out << "A batch run has no dialogue and writes no file.  Its input is CSV: a header\n"
           "row of column names, then one row per case (an empty cell gives no value;\n"
           "blank lines and lines that begin with # are skipped).  It writes one row\n"
           "per case on standard output: the input's columns, status (ok or why not),\n"
           "message, then the results.\n";
    std::vector<std::string> inputs, results;
    // A required choice column is listed with both marks, as in "name* (a|b)".
    for (const input_column& column : table.inputs) {
        std::string name(column.name);
        if (column.required) name += '*';
        if (column.is_choice()) name.append(" (").append(joined_words(column, "|")).append(")");
        inputs.push_back(name);
    }
    for (const result_column& column : table.results) results.emplace_back(column.name);
    write_names(out, "Input columns (* the header must name it):", inputs);
    write_names(out, "Result columns:", results);
    if (!table.matrices.empty()) {
        std::vector<std::string> matrices;
        for (const result_column& column : table.matrices) matrices.emplace_back(column.name);
        write_names(out, "Matrices (JSON Lines only):", matrices);
    }
}

void write_help(std::ostream& out, const program_description& program) {
    write_usage(out, program);
    for (const value_option& option : program.options)
        out << "  " << option.name << ' ' << option.value_name << "  " << option.meaning << '\n';
    if (program.batch)
        for (const value_option& option : batch_options)
            out << "  " << option.name << ' ' << option.value_name << "  " << option.meaning << '\n';
    // No line end is added after the summary, so its text must bring its own.
    out << program.summary
        << "The answers can also come from a file, one per line, an empty line for Enter:\n"
        << "  " << program.name << " < answers.txt\n";
    if (!program.output_file.empty())
        out << "The results of every run also go to \"" << program.output_file << "\" in the current\n"
            << "folder, which is replaced at start.  Its text is code page 437:\n"
            << "  iconv -f CP437 -t UTF-8 " << program.output_file << "\n";
    if (program.batch) write_batch_help(out, program);
    out << "Exit status:\n";
    out << (program.batch ? "  0  the user quit; every row of a batch is ok\n" : "  0  the user quit\n");
    if (program.stops_on_unreadable_answer) out << "  1  an answer that is no number, read from a file of answers\n";
    if (program.batch) out << "  1  the batch file cannot be read, or its header is refused\n";
    out << "  2  the input ended, or standard input is closed\n";
    if (!program.output_file.empty())
        out << "  3  \"" << program.output_file << "\" cannot be created or written, or another program holds it\n";
    out << "  4  standard output cannot be written\n"
           "  5  an argument the program does not take\n";
    if (program.batch) out << "  6  some rows of a batch are not ok\n";
}

// The result points into the program's options or the static batch options, so it lasts no longer
// than the program description's options do. Without a batch table the batch options are not
// found, and decide_arguments then refuses them like any unknown argument.
const value_option* find_option(const program_description& program, std::string_view name) {
    for (const value_option& option : program.options)
        if (option.name == name) return &option;
    if (program.batch)
        for (const value_option& option : batch_options)
            if (option.name == name) return &option;
    return nullptr;
}

// After the line that says what is wrong, the usage line.
argument_decision refused(std::ostream& err, const program_description& program) {
    write_usage(err, program);
    return {argument_decision::decision_outcome::refused, {}, {}};
}

// Takes --batch, --format and --jobs out of `values` into `request`, or says
// on `err` why they are refused.
bool decide_batch(const program_description& program, option_values& values, std::optional<batch_request>& request,
                  std::ostream& err) {
    // Each value taken is also erased from the map, so that what remains afterwards can only be
    // the program's own options.
    const auto take = [&](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        std::string value = std::move(found->second);
        values.erase(found);
        return value;
    };
    const std::optional<std::string> file = take("--batch"), format = take("--format"), jobs = take("--jobs");
    // Without --batch the run is a dialogue: true with `request` left empty. --format or --jobs
    // alone is refused, and --format is the one named when both are given.
    if (!file) {
        if (format || jobs) {
            err << program.name << ": \"" << (format ? "--format" : "--jobs")
                << "\" is an option of a batch run: --batch FILE.\n";
            return false;
        }
        return true;
    }
    // This check relies on the three batch options being gone from the map already; done earlier,
    // it would refuse every batch run.
    if (!values.empty()) {
        err << program.name << ": \"" << values.begin()->first
            << "\" is an option of the dialogue, which a batch run does not have.\n";
        return false;
    }
    batch_request batch{*file};
    if (format && *format == "jsonl") {
        batch.format = batch_format::jsonl;
    } else if (format && *format != "csv") {
        err << program.name << ": \"--format\" takes csv or jsonl, not \"" << printable(*format) << "\".\n";
        return false;
    }
    if (jobs) {
        unsigned n = 0;
        const char* end = jobs->data() + jobs->size();
        // Reading must consume the whole text: "4x" stops before the x, "+4" and "-1" do not parse
        // as unsigned, and a number too large for unsigned sets the error code.
        const std::from_chars_result read = std::from_chars(jobs->data(), end, n);
        if (read.ec != std::errc() || read.ptr != end || n < 1 || n > most_jobs) {
            err << program.name << ": \"--jobs\" takes a whole number from 1 to " << most_jobs << ", not \""
                << printable(*jobs) << "\".\n";
            return false;
        }
        batch.jobs = n;
    }
    // Assigned only after every check has passed, so a refused call leaves `request` as it was.
    request = std::move(batch);
    return true;
}

}  // namespace

std::string_view suite_version() { return SUITE_VERSION; }

argument_decision decide_arguments(std::span<const char* const> arguments, const program_description& program,
                                  std::ostream& out, std::ostream& err) {
    bool help = false;
    bool version = false;
    option_values values;
    // The loop treats the very first element as an argument, so the caller must leave the
    // program's own name out of the span.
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
        // Only the first '=' separates, so "--batch=a=b" gives the value "a=b". Without one, find
        // returns npos and substr keeps the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string name(argument.substr(0, equals));
        const value_option* option = argument.starts_with("--") ? find_option(program, name) : nullptr;
        if (!option) {
            err << program.name << ": \"" << printable(argument) << "\" is not an argument of this program.\n";
            return refused(err, program);
        }
        // Without '=' the next argument is the value whatever it looks like: "--batch --help"
        // names a file "--help" and prints no help.
        std::string& value = values[name];
        if (equals != std::string_view::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        // Catches "--batch=" as well as a first --batch at the very end of the line, where the new
        // map entry is still empty.
        if (value.empty()) {
            err << program.name << ": \"" << name << "\" needs a value: " << name << ' ' << option->value_name << ".\n";
            return refused(err, program);
        }
    }
    std::optional<batch_request> batch;
    // Runs before help and version are answered, so "--help --jobs 0" is refused rather than
    // answered.
    if (!decide_batch(program, values, batch, err)) return refused(err, program);
    // Help wins when --version is given too.
    if (help) {
        write_help(out, program);
        return {argument_decision::decision_outcome::answered, {}, {}};
    }
    if (version) {
        out << program.name << " (heat and mass transfer suite) " << suite_version() << '\n';
        return {argument_decision::decision_outcome::answered, {}, {}};
    }
    // For a batch run the values are empty here, since decide_batch refuses any that are left
    // over.
    return {argument_decision::decision_outcome::run, std::move(values), std::move(batch)};
}

}  // namespace console
