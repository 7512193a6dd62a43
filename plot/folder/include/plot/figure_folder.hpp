// The folder a program writes its figures into (the option --figures DIR).
//
// The folder is created, with its parents, when the first figure is written.
// Each figure replaces the file of its name as a whole: it is written beside
// it under a temporary name and then renamed, so that a viewer that reloads
// the file never reads half a figure.  A figure that cannot be written is
// reported once on the error stream, and the folder is given up: the program
// goes on without figures, so that a folder that cannot be written does not
// repeat its message after every run.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace plot {

class figure_folder {
public:
    figure_folder(std::filesystem::path folder, std::ostream& err);

    // Writes `svg` as the file `file_name` of the folder; false when it was
    // not written (now or after an earlier failure).
    bool write(std::string_view file_name, std::string_view svg);

    bool given_up() const { return given_up_; }

private:
    std::filesystem::path folder_;
    std::ostream& err_;
    bool given_up_ = false;
};

}  // namespace plot
