#include "cool/screen_fields.hpp"

#include <cmath>

namespace cool {

std::string fixed_field(float value, int width, int digits) {
    const std::string asterisks(static_cast<std::size_t>(width > 0 ? width : 0), '*');
    constexpr int exact_digits = 12;
    if (!std::isfinite(value) || digits < 0 || digits > exact_digits || width <= 0) return asterisks;
    double scale = 1.0;
    for (int i = 0; i < digits; ++i) scale *= 10.0;
    // Exact: the 24 bits of the float times 5^d (28 bits at most) and a power of 2.
    const double rounded = std::round(std::fabs(double(value)) * scale);
    // No field is as wide as 10^18 has digits.
    if (!(rounded < 1e18)) return asterisks;
    std::string body = std::to_string(static_cast<unsigned long long>(rounded));
    const auto decimals = static_cast<std::size_t>(digits);
    if (body.size() < decimals + 1) body.insert(0, decimals + 1 - body.size(), '0');
    body.insert(body.size() - decimals, 1, '.');  // a point also without decimals, "12."
    const bool minus = value < 0.0f;
    const auto columns = static_cast<std::size_t>(width);
    std::size_t length = body.size() + (minus ? 1 : 0);
    if (length > columns && body.size() > 1 && body[0] == '0' && body[1] == '.') {
        body.erase(0, 1);
        --length;
    }
    if (length > columns) return asterisks;
    return std::string(columns - length, ' ') + (minus ? "-" : "") + body;
}

bool fits_field(const fields::number_layout& layout, float value) {
    switch (layout.kind) {
        case fields::layout_kind::fixed: return fixed_field(value, layout.width, layout.digits).find('*') == std::string::npos;
        case fields::layout_kind::exponent:
            // .d…dE±xx after the minus, the zero before the point dropped where
            // needed: a float's exponent has two digits.
            return std::isfinite(value) && (value < 0.0f ? 1 : 0) + 1 + layout.digits + 4 <= layout.width;
        default: return false;
    }
}

}  // namespace cool
