// The output files "COOL.OUT" and "MOLARO.OUT": a sequential text file in the
// current directory, created (replacing an older one) when the program starts.
// Each record is written whole, its line-control character included, in code
// page 437 bytes, and ends with a line feed.  The program calls flush() after
// every completed run, so that a run once reported is kept even if the program
// is killed.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace console {

// The file cannot be created or written.
struct OutputFileError {
    std::string file;
    std::string reason;
};

class RecordFile : public RecordSink {
public:
    explicit RecordFile(std::string name);  // throws OutputFileError
    ~RecordFile() override;                 // closes; a late failure goes to standard error

    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    void write_record(std::string_view record) override;  // throws OutputFileError
    void flush();                                          // throws OutputFileError
    void close();                                          // throws OutputFileError

    const std::string& name() const { return name_; }

private:
    [[noreturn]] void fail();

    std::string name_;
    std::FILE* file_ = nullptr;
};

}  // namespace console
