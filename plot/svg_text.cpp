/*
 * Turns text and numbers into the strings that SVG markup is assembled from, and estimates text
 * widths for layout. The functions share no state and can be called in any order. Numbers take one
 * of three forms: exact for data, rounded to hundredths for coordinates, and with a fixed number
 * of decimals for labels.
 */
#include "plot/svg_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace plot {

std::string xml_escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string exact_number(double value) {
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    // Without a precision, to_chars picks the shortest form that reads back, at most 24 characters
    // for a double, and ignores the locale.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::string exact_numbers(const std::vector<double>& values) {
    std::string out;
    for (const double v : values) {
        // exact_number never returns an empty string, so an empty result means the first value.
        if (!out.empty()) out += ' ';
        out += exact_number(v);
    }
    return out;
}

std::string pixels(double value) {
    char buffer[32];
    // Rounded to hundredths of a pixel; -0 is written as 0.
    double rounded = std::round(value * 100.0) / 100.0;
    // -0.004 rounds to -0, which compares equal to 0 and loses its sign here.
    if (rounded == 0.0) rounded = 0.0;
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string out(buffer);
    while (out.back() == '0') out.pop_back();
    // The point ends the loop above, so 100.00 becomes 100 and keeps its whole zeros, while 12.50
    // becomes 12.5.
    if (out.back() == '.') out.pop_back();
    return out;
}

int character_count(std::string_view utf8) {
    int count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

double text_width_px(std::string_view utf8, double font_px) {
    // Blanks, points and commas are narrow, capitals and ‘m’, ‘w’ wide; the
    // mean over the labels of the figures is close to 0.6 em.
    double em = 0;
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        const auto c = static_cast<unsigned char>(utf8[k]);
        // Continuation bytes add no width: "°C" counts 0.62 + 0.72 = 1.34 em, 13.4 px at size 10.
        if ((c & 0xC0) == 0x80) continue;
        if (c == ' ' || c == '.' || c == ',' || c == ':' || c == ';' || c == 'i' || c == 'l' || c == '|')
            em += 0.34;
        else if (c == 'm' || c == 'w' || c == 'M' || c == 'W')
            em += 0.92;
        else if (c >= 'A' && c <= 'Z')
            em += 0.72;
        else
            em += 0.62;
    }
    return em * font_px;
}

std::string fixed_text(double value, int digits, std::string_view unit) {
    char buffer[64];
    // A value that rounds to zero is written without its sign.
    const double scale = std::pow(10.0, digits);
    // With one decimal, -0.04 scales to 0.4 and rounds to zero, so it prints as 0.0.
    if (std::round(std::abs(value) * scale) == 0.0) value = 0.0;
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    std::string out(buffer);
    if (!unit.empty()) {
        out += ' ';
        out += unit;
    }
    return out;
}

}  // namespace plot
