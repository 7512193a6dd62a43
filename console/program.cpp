#include "console/program.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "console/batch.hpp"
#include "console/record_file.hpp"

namespace console {
namespace {

// Standard output as the console writes it: a buffer handed to write(2), so
// that the reason of a failed write is known (a stream only knows that it
// failed).  After a failure every further write fails too.
class descriptor_output : public std::streambuf {
public:
    explicit descriptor_output(int descriptor) : descriptor_(descriptor) { setp(buffer_, buffer_ + sizeof buffer_); }
    ~descriptor_output() override { sync(); }

    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override {
        if (!write_all(pbase(), std::size_t(pptr() - pbase()))) return -1;
        setp(buffer_, buffer_ + sizeof buffer_);
        return 0;
    }

    // A text larger than the buffer (a block of a batch run) goes to write(2)
    // as it is, after what the buffer holds.
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        if (count < std::streamsize(sizeof buffer_)) return std::streambuf::xsputn(text, count);
        if (sync() != 0 || !write_all(text, std::size_t(count))) return 0;
        return count;
    }

private:
    bool write_all(const char* next, std::size_t count) {
        if (error_ != 0) return false;
        for (const char* end = next + count; next < end;) {
            const ssize_t written = ::write(descriptor_, next, std::size_t(end - next));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                error_ = written < 0 ? errno : EIO;
                return false;
            }
            next += written;
        }
        return true;
    }

    int descriptor_;
    int error_ = 0;
    char buffer_[4096];
};

// A standard descriptor that is closed gets /dev/null, opened for reading
// only, so that no file the program opens can take its number (the screen
// would land in "COOL.OUT", or "COOL.OUT" be read as the answers).  A closed
// standard input then reads as end of input, and writes to a closed standard
// output still fail, as they would have.
void hold_standard_descriptors() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = ::open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
}

std::string standard_output_message(const descriptor_output* output) {
    std::string message = "*** Standard output cannot be written";
    if (output && output->error() != 0) message += std::string(" (") + std::strerror(output->error()) + ")";
    return message + "; the program stops.";
}

int run_console(const dialogue_function& dialogue, std::istream& in, std::ostream& out, std::ostream& err,
                bool input_is_terminal, const descriptor_output* output) {
    terminal console(in, out, input_is_terminal);
    int status = exit_normal;
    std::string message;
    try {
        dialogue(console);
        console.write_record(" Stop - Program terminated.");
    } catch (const end_of_input&) {
        status = exit_end_of_input;
        message = "*** End of input: no answer can be read any more; the program stops.";
    } catch (const unreadable_input& bad) {
        status = exit_unreadable_input;
        message = "*** Invalid input \"" + printable(bad.line) + "\": a number was expected; the program stops.";
    } catch (const output_file_error& e) {
        status = exit_output_file;
        message = describe(e);
    } catch (const console_output_error&) {
        err << standard_output_message(output) << '\n';
        return exit_standard_output;
    }
    bool screen_end_lost = false;
    try {
        console.finish();
    } catch (const console_output_error&) {
        screen_end_lost = true;
    }
    // The reason the program stopped comes first; a lost end of the screen
    // is said after it, and decides the status.
    if (!message.empty()) err << message << '\n';
    if (screen_end_lost) {
        err << standard_output_message(output) << '\n';
        return exit_standard_output;
    }
    return status;
}

}  // namespace

int run_program(const dialogue_function& dialogue, std::istream& in, std::ostream& out, std::ostream& err,
                bool input_is_terminal) {
    return run_console(dialogue, in, out, err, input_is_terminal, nullptr);
}

int run_program(const program_description& program, int argc, const char* const argv[],
                const dialogue_with_options& dialogue) {
    hold_standard_descriptors();
    std::ios::sync_with_stdio(false);
    descriptor_output output_buffer(STDOUT_FILENO);
    std::ostream out(&output_buffer);

    const std::span<const char* const> arguments(argv + 1, argc > 1 ? std::size_t(argc - 1) : 0);
    const argument_decision decision = decide_arguments(arguments, program, out, std::cerr);
    switch (decision.outcome) {
        case argument_decision::decision_outcome::answered:
            if (!out.flush()) {
                std::cerr << standard_output_message(&output_buffer) << '\n';
                return exit_standard_output;
            }
            return exit_normal;
        case argument_decision::decision_outcome::refused:
            return exit_argument;
        case argument_decision::decision_outcome::run:
            break;
    }
    if (decision.batch) {
        struct stat input {};
        const std::uint64_t input_size =
            ::fstat(STDIN_FILENO, &input) == 0 && S_ISREG(input.st_mode) ? std::uint64_t(input.st_size) : 0;
        const int status = run_batch(*program.batch, program.name, *decision.batch, std::cin, input_size, out,
                                     std::cerr, isatty(STDERR_FILENO) != 0);
        if (status == exit_standard_output) std::cerr << standard_output_message(&output_buffer) << '\n';
        return status;
    }
    return run_console([&](terminal& console) { dialogue(console, decision.values); }, std::cin, out, std::cerr,
                       isatty(STDIN_FILENO) != 0, &output_buffer);
}

int run_program(const program_description& program, int argc, const char* const argv[],
                const dialogue_function& dialogue) {
    return run_program(program, argc, argv, [&](terminal& console, const option_values&) { dialogue(console); });
}

}  // namespace console
