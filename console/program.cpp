#include "console/program.hpp"

#include <unistd.h>

#include <iostream>
#include <string>

#include "console/record_file.hpp"

namespace console {
namespace {

// What was typed, shown safely: printable ASCII as it is, other bytes as \xNN,
// cut after 60 characters.
std::string shown(std::string_view typed) {
    std::string out;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (out.size() >= 60) {
            out += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(typed[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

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
        err << "*** Invalid input \"" << shown(bad.line) << "\": a number was expected; the program stops.\n";
        return exit_unreadable_input;
    } catch (const OutputFileError& e) {
        console.finish();
        err << describe(e) << '\n';
        return exit_output_file;
    }
}

int run_program(const Dialogue& dialogue) {
    std::ios::sync_with_stdio(false);
    return run_program(dialogue, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0);
}

}  // namespace console
