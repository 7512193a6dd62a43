// The output files "COOL.OUT" and "MOLARO.OUT": a sequential text file in the
// current directory, created (replacing an older one) when the program starts.
// Each record is written whole, its line-control character included, in code
// page 437 bytes, and ends with a line feed.  The program calls flush() after
// every completed run, so that a run once reported is kept even if the program
// is killed.
//
// The file is held under an exclusive advisory lock (flock) from the moment it
// is opened until it is closed.  A second program started in the same folder
// finds the lock taken and stops before it has changed a byte of the file; the
// lock goes with the process, so a program that is killed leaves none behind.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace console {

// The file cannot be created or written, or another program holds its lock.
struct output_file_error {
    std::string file;
    std::string reason;
    bool held_by_another_program = false;
};

// The message for standard error, without a line end: the file, why, and
// that the program stops.
std::string describe(const output_file_error& e);

class record_file : public record_sink {
public:
    explicit record_file(std::string name);  // throws output_file_error
    ~record_file() override;                 // closes; a late failure goes to standard error

    record_file(const record_file&) = delete;
    record_file& operator=(const record_file&) = delete;

    void write_record(std::string_view record) override;  // throws output_file_error
    void flush();                                          // throws output_file_error
    void close();                                          // throws output_file_error; releases the lock

    const std::string& name() const { return name_; }

private:
    // Throws output_file_error with the reason errno holds, after closing the
    // file, or `descriptor` when the file is not yet open as a stream.
    [[noreturn]] void fail(int descriptor = -1);

    std::string name_;
    std::FILE* file_ = nullptr;
};

}  // namespace console
