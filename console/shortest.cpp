#include "console/shortest.hpp"

#include <charconv>
#include <cmath>

namespace console {
namespace {

template <class Real>
std::string shortest_text(Real value) {
    if (!std::isfinite(value)) return {};
    char text[64];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

}  // namespace

std::string shortest(float value) { return shortest_text(value); }
std::string shortest(double value) { return shortest_text(value); }

}  // namespace console
