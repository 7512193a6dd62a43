// The number layouts computed on the full decimal expansion of the value, the
// way they were first written: every double is expanded to all of its (at most
// 767) significant digits and rounded on that digit string, half away from
// zero.  Slow (microseconds a number), plainly exact, and kept as the
// reference that the faster layouts of console/layout.cpp are compared with.
//
// The expansion is made once per value; every layout of that value then
// rounds its own copy of the digits.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace console::exact_layout {

class decimal_expansion {
public:
    explicit decimal_expansion(double value) : value_(value), finite_(std::isfinite(value)) {
        if (!finite_ || value == 0.0) return;
        // A value with k binary digits after the point has k decimal digits
        // after it (2^-k has k), and it has at most 309 before it: together
        // no more than 767.  Asking for no more than that many saves printing
        // hundreds of zeros.
        int decimals = 0;
        for (double scaled = std::fabs(value); scaled != std::floor(scaled); scaled *= 2.0) ++decimals;
        const int integer_digits = std::fabs(value) < 1.0 ? 0 : static_cast<int>(std::log10(std::fabs(value))) + 2;
        char buffer[800];
        std::snprintf(buffer, sizeof buffer, "%.*e", std::min(766, integer_digits + decimals), std::fabs(value));
        const std::string_view text(buffer);
        const auto e = text.find('e');
        exact_.digits += text[0];
        exact_.digits += text.substr(2, e - 2);
        exact_.point = std::atoi(buffer + e + 1) + 1;
        while (!exact_.digits.empty() && exact_.digits.back() == '0') exact_.digits.pop_back();
    }

    std::string fixed(int width, int digits) const {
        if (!finite_ || digits < 0) return asterisks(width);
        const decimal_digits dec = round_significant(exact_, exact_.point + digits);
        std::string body;
        const int integer_digits = dec.digits.empty() ? 0 : dec.point;
        if (integer_digits >= width) return asterisks(width);  // no room for them and the point
        if (integer_digits <= 0) body += '0';
        for (int i = 0; i < integer_digits; ++i) body += digit_at(dec, i);
        body += '.';
        for (int i = 0; i < digits; ++i) body += digit_at(dec, dec.point + i);
        return fit(body, width);
    }
    std::string exponent(int width, int digits) const { return exponent_form(width, digits, 0); }
    std::string scientific(int width, int digits) const { return exponent_form(width, digits, 1); }
    std::string general(int width, int digits) const { return general_form(width, digits, false); }
    std::string scaled_general(int width, int digits) const { return general_form(width, digits, true); }

private:
    // |value| = 0.d1 d2 d3 … × 10^point, without trailing zeros; no digits for zero.
    struct decimal_digits {
        std::string digits;
        int point = 0;
    };

    // Only the first count + 1 digits decide, so only they are copied.
    static decimal_digits round_significant(const decimal_digits& exact, int count) {
        if (exact.digits.empty() || static_cast<int>(exact.digits.size()) <= count) return exact;
        decimal_digits dec{exact.digits.substr(0, static_cast<std::size_t>(std::max(count + 1, 0))), exact.point};
        if (count < 0) {
            dec.digits.clear();
            return dec;
        }
        const bool up = dec.digits[static_cast<std::size_t>(count)] >= '5';
        dec.digits.resize(static_cast<std::size_t>(count));
        if (up) {
            int i = count - 1;
            while (i >= 0 && dec.digits[static_cast<std::size_t>(i)] == '9') {
                dec.digits.pop_back();
                --i;
            }
            if (i < 0) {
                dec.digits.assign(1, '1');
                ++dec.point;
            } else {
                ++dec.digits[static_cast<std::size_t>(i)];
            }
        }
        while (!dec.digits.empty() && dec.digits.back() == '0') dec.digits.pop_back();
        return dec;
    }

    static char digit_at(const decimal_digits& dec, int index) {
        if (index < 0 || index >= static_cast<int>(dec.digits.size())) return '0';
        return dec.digits[static_cast<std::size_t>(index)];
    }

    static std::string asterisks(int width) { return std::string(static_cast<std::size_t>(std::max(width, 0)), '*'); }

    std::string fit(std::string body, int width) const {
        const bool minus = value_ < 0.0;
        auto length = [&] { return static_cast<int>(body.size()) + (minus ? 1 : 0); };
        if (length() > width && body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
        if (length() > width) return asterisks(width);
        return std::string(static_cast<std::size_t>(width - length()), ' ') + (minus ? "-" : "") + body;
    }

    std::string exponent_form(int width, int digits, int before) const {
        if (!finite_ || digits < 0) return asterisks(width);
        const decimal_digits dec = round_significant(exact_, digits + before);
        std::string body;
        if (before == 0) body += '0';
        for (int i = 0; i < before; ++i) body += digit_at(dec, i);
        body += '.';
        for (int i = before; i < before + digits; ++i) body += digit_at(dec, i);
        const int exp = dec.digits.empty() ? 0 : dec.point - before;
        const int magnitude = std::abs(exp);
        if (magnitude > 999) return asterisks(width);
        char buffer[8];
        if (magnitude <= 99)
            std::snprintf(buffer, sizeof buffer, "E%c%02d", exp < 0 ? '-' : '+', magnitude);
        else
            std::snprintf(buffer, sizeof buffer, "%c%03d", exp < 0 ? '-' : '+', magnitude);
        return fit(body + buffer, width);
    }

    std::string general_form(int width, int digits, bool scaled) const {
        if (!finite_ || digits <= 0) return asterisks(width);
        if (value_ == 0.0) return fixed(width - 4, digits - 1) + "    ";
        const int k = round_significant(exact_, digits).point;
        if (k >= 0 && k <= digits) return fixed(width - 4, digits - k) + "    ";
        return scaled ? scientific(width, digits) : exponent(width, digits);
    }

    double value_;
    bool finite_;
    decimal_digits exact_;
};

}  // namespace console::exact_layout
