// Values as the result screens print them, for the tests of the model, which
// link no console: `fixed w.d` and the 0.dddd…E±xx of `exponent w.d`, for
// positive values.  The C library rounds them; it agrees with the screens'
// rounding except at an exact half, which no 32-bit result of these tests is.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace cool::test_support {

inline std::string printed_fixed(float value, int width, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", width, digits, double(value));
    return text;
}

inline std::string printed_exponent(float value, int width, int digits) {
    // d.ddd…e±xx with `digits` significant digits, as 0.dddd…E±(xx + 1).
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, double(value));
    const std::string text = scientific;
    const std::string mantissa = text.substr(0, 1) + text.substr(2, std::size_t(digits - 1));
    const int power = value == 0.0f ? 0 : std::atoi(text.c_str() + text.find('e') + 1) + 1;
    char shown[64];
    std::snprintf(shown, sizeof shown, "0.%sE%c%02d", mantissa.c_str(), power < 0 ? '-' : '+', std::abs(power));
    const std::string field = shown;
    return std::string(std::size_t(width) > field.size() ? std::size_t(width) - field.size() : 0, ' ') + field;
}

}  // namespace cool::test_support
