#include "console/record_file.hpp"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "console/cp437.hpp"

namespace console {

RecordFile::RecordFile(std::string name) : name_(std::move(name)) {
    file_ = std::fopen(name_.c_str(), "wb");
    if (!file_) fail();
}

RecordFile::~RecordFile() {
    if (!file_) return;
    try {
        close();
    } catch (const OutputFileError& e) {
        std::cerr << "*** Input/output error on file \"" << e.file << "\": " << e.reason << '\n';
    }
}

void RecordFile::fail() {
    const int error = errno;
    std::string reason = error ? std::strerror(error) : "write failed";
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    throw OutputFileError{name_, std::move(reason)};
}

void RecordFile::write_record(std::string_view record) {
    if (!file_) {
        errno = EBADF;
        fail();
    }
    std::string bytes = to_cp437(record);
    bytes += '\n';
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail();
}

void RecordFile::flush() {
    if (!file_) return;
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_)) fail();
}

void RecordFile::close() {
    if (!file_) return;
    flush();
    std::FILE* f = file_;
    file_ = nullptr;
    errno = 0;
    if (std::fclose(f) != 0) throw OutputFileError{name_, errno ? std::strerror(errno) : "close failed"};
}

}  // namespace console
