#include "console/shortest.hpp"

#include <charconv>
#include <cmath>

namespace console {
namespace {

template <class Real>
void append_text(std::string& out, Real value) {
    if (!std::isfinite(value)) return;
    char text[32];  // the longest is 24: "-2.2250738585072014e-308"
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    out.append(text, end.ptr);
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
