// A console on typed lines, its screen collected in a string: the fixture of
// the console's own tests.
#pragma once

#include <sstream>
#include <string>

#include "console/console.hpp"

namespace console::test_support {

struct Screen {
    explicit Screen(std::string typed, bool terminal = false) : in(std::move(typed)), console(in, out, terminal) {}
    std::string shown() {
        console.finish();
        return out.str();
    }
    std::istringstream in;
    std::ostringstream out;
    Console console;
};

}  // namespace console::test_support
