#include "console/shortest.hpp"

#include <charconv>
#include <cmath>

namespace console {
namespace {

// The longest shortest text: "-2.2250738585072014e-308".
constexpr std::size_t longest = 32;

// Written in place at the end of `out`, without a copy.
template <class Real>
void append_text(std::string& out, Real value) {
    if (!std::isfinite(value)) return;
    const std::size_t at = out.size();
    out.resize(at + longest);
    const std::to_chars_result end = std::to_chars(out.data() + at, out.data() + out.size(), value);
    out.resize(std::size_t(end.ptr - out.data()));
}

template <class Real>
std::string shortest_text(Real value) {
    std::string text;
    append_text(text, value);
    return text;
}

}  // namespace

std::string shortest(float value) { return shortest_text(value); }
std::string shortest(double value) { return shortest_text(value); }
void append_shortest(std::string& out, float value) { append_text(out, value); }
void append_shortest(std::string& out, double value) { append_text(out, value); }

}  // namespace console
