#include "console/program.hpp"

#include <unistd.h>

#include <iostream>
#include <string>

#include "console/record_file.hpp"

namespace console {
int run_program(const Dialogue& dialogue, std::istream& in, std::ostream& out, std::ostream& err,
                bool input_is_terminal) {
    Console console(in, out, input_is_terminal);
    try {
        dialogue(console);
        console.write_record(" Stop - Program terminated.");
        console.finish();
        return exit_normal;
    } catch (const EndOfInput&) {
        console.finish();
        err << "*** End of input: no answer can be read any more; the program stops.\n";
        return exit_end_of_input;
    } catch (const UnreadableInput& bad) {
        console.finish();
        err << "*** Invalid input \"" << printable(bad.line) << "\": a number was expected; the program stops.\n";
        return exit_unreadable_input;
    } catch (const OutputFileError& e) {
        console.finish();
        err << describe(e) << '\n';
        return exit_output_file;
    }
}

int run_program(const ProgramDescription& program, int argc, const char* const argv[],
                const DialogueWithOptions& dialogue) {
    std::ios::sync_with_stdio(false);
    const std::span<const char* const> arguments(argv + 1, argc > 1 ? std::size_t(argc - 1) : 0);
    const ArgumentDecision decision = decide_arguments(arguments, program, std::cout, std::cerr);
    switch (decision.outcome) {
        case ArgumentDecision::Outcome::answered:
            std::cout.flush();
            return exit_normal;
        case ArgumentDecision::Outcome::refused:
            return exit_argument;
        case ArgumentDecision::Outcome::run:
            break;
    }
    return run_program([&](Console& console) { dialogue(console, decision.values); }, std::cin, std::cout,
                       std::cerr, isatty(STDIN_FILENO) != 0);
}

int run_program(const ProgramDescription& program, int argc, const char* const argv[], const Dialogue& dialogue) {
    return run_program(program, argc, argv, [&](Console& console, const OptionValues&) { dialogue(console); });
}

}  // namespace console
