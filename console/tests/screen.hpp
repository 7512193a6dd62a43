// A console on typed lines, its screen collected in a string, and a screen
// that fails: the fixtures of the console's own tests.
#pragma once

#include <sstream>
#include <streambuf>
#include <string>

#include "console/console.hpp"

namespace console::test_support {

struct typed_screen {
    explicit typed_screen(std::string typed, bool terminal = false)
        : in(std::move(typed)), console(in, out, terminal) {}
    std::string shown() {
        console.finish();
        return out.str();
    }
    std::istringstream in;
    std::ostringstream out;
    terminal console;
};

// An output that takes `room` characters, then fails every write (a full
// device): what a screen or a batch's standard output does when it fails.
struct full_screen : std::streambuf {
    explicit full_screen(std::size_t room) : room_(room) {}
    int_type overflow(int_type c) override {
        if (room_ == 0) return traits_type::eof();
        --room_;
        shown += traits_type::to_char_type(c);
        return c;
    }
    std::size_t room_;
    std::string shown;
};

}  // namespace console::test_support
