#include "console/record_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "console/cp437.hpp"

namespace console {

std::string describe(const output_file_error& e) {
    if (e.held_by_another_program)
        return "*** The file \"" + e.file +
               "\" is in use by another program, which holds its lock; the file is left as it is and the "
               "program stops.";
    return "*** Input/output error on file \"" + e.file + "\": " + e.reason + "; the program stops.";
}

record_file::record_file(std::string name) : name_(std::move(name)) {
    // Opened without truncating: the file may belong to another program still
    // writing it, and only the holder of the lock may empty it.
    const int fd = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) fail();
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        throw output_file_error{name_, "locked by another program", true};
    }
    // Any other failure of flock means a file system without such locks; the
    // file is then written unlocked, as it would be anywhere else.
    // Only a regular file can be emptied (a device such as /dev/full cannot).
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::ftruncate(fd, 0) != 0) fail(fd);
    file_ = ::fdopen(fd, "wb");
    if (!file_) fail(fd);
}

record_file::~record_file() {
    if (!file_) return;
    try {
        close();
    } catch (const output_file_error& e) {
        std::cerr << describe(e) << '\n';
    }
}

void record_file::fail(int descriptor) {
    const int error = errno;
    std::string reason = error ? std::strerror(error) : "write failed";
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    } else if (descriptor >= 0) {
        ::close(descriptor);
    }
    throw output_file_error{name_, std::move(reason)};
}

void record_file::write_record(std::string_view record) {
    if (!file_) {
        errno = EBADF;
        fail();
    }
    std::string bytes = to_cp437(record);
    bytes += '\n';
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail();
}

void record_file::flush() {
    if (!file_) return;
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_)) fail();
}

void record_file::close() {
    if (!file_) return;
    flush();
    std::FILE* f = file_;
    file_ = nullptr;
    errno = 0;
    if (std::fclose(f) != 0) throw output_file_error{name_, errno ? std::strerror(errno) : "close failed"};
}

}  // namespace console
