#include "plot/figure_folder.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <system_error>

namespace plot {

namespace {

// The reason of the last failed C library call.
std::string last_error() { return errno != 0 ? std::strerror(errno) : "write failed"; }

// The whole text into a new file `path`; the reason when that fails.
std::string written(const std::filesystem::path& path, std::string_view text) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return last_error();
    const bool complete = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    std::string reason = complete ? std::string() : last_error();
    errno = 0;
    if (std::fclose(file) != 0 && reason.empty()) reason = last_error();
    return reason;
}

}  // namespace

figure_folder::figure_folder(std::filesystem::path folder, std::ostream& err) : folder_(std::move(folder)), err_(err) {}

bool figure_folder::write(std::string_view file_name, std::string_view svg) {
    if (given_up_) return false;
    const std::filesystem::path target = folder_ / file_name;
    // The temporary name: hidden, and not taken for a figure.
    std::string part_name(1, '.');
    part_name.append(file_name).append(".part");
    const std::filesystem::path part = folder_ / part_name;
    std::string reason;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        reason = ec.message();
    } else if (reason = written(part, svg); reason.empty()) {
        std::filesystem::rename(part, target, ec);
        if (ec) reason = ec.message();
    }
    if (reason.empty()) return true;
    std::filesystem::remove(part, ec);
    given_up_ = true;
    err_ << "*** The figure \"" << target.string() << "\" cannot be written: " << reason
         << "; no further figures are written, the program goes on.\n";
    err_.flush();
    return false;
}

}  // namespace plot
