/*
 * Reads the first item of an input line as an integer or a real. Leading blanks are skipped, the
 * item is cut at the next blank, comma or slash, and its grammar is checked before strtoll or
 * strtod converts it. Those functions therefore never see "inf", "nan" or hexadecimal text, and no
 * end pointer is needed.
 */
#include "console/number_input.hpp"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace console {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Checks the grammar of one item; returns the text that strtod/strtoll reads
// (D exponents written as E), or an empty string when it is not a value.
std::string normalised_item(std::string_view item, number_kind kind) {
    std::size_t i = 0;
    std::string out;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) out += item[i++];
    std::size_t mantissa_digits = 0;
    while (i < item.size() && is_digit(item[i])) out += item[i++], ++mantissa_digits;
    // An integer item must be used up by sign and digits, so "12" passes while "12." and "1e3" do
    // not.
    if (kind == number_kind::integer) return (mantissa_digits > 0 && i == item.size()) ? out : std::string();
    if (i < item.size() && item[i] == '.') {
        out += item[i++];
        while (i < item.size() && is_digit(item[i])) out += item[i++], ++mantissa_digits;
    }
    // Digits on either side of the point will do: "5." and ".5" pass, "." alone does not.
    if (mantissa_digits == 0) return {};
    if (i < item.size() && (item[i] == 'e' || item[i] == 'E' || item[i] == 'd' || item[i] == 'D')) {
        // strtod knows no D exponent, so "1.5D+3" goes on as "1.5e+3".
        out += 'e';
        ++i;
        if (i < item.size() && (item[i] == '+' || item[i] == '-')) out += item[i++];
        std::size_t exponent_digits = 0;
        while (i < item.size() && is_digit(item[i])) out += item[i++], ++exponent_digits;
        if (exponent_digits == 0) return {};
    }
    return i == item.size() ? out : std::string();
}

}  // namespace

parsed_number parse_number(std::string_view line, number_kind kind) {
    std::size_t start = 0;
    while (start < line.size() && is_blank(line[start])) ++start;
    if (start == line.size()) return {parsed_number::parse_status::empty};
    // A line starting with a comma or slash gives an empty item, hence failure; the empty status
    // is kept for blank lines.
    std::size_t end = start;
    while (end < line.size() && !ends_value(line[end])) ++end;

    const std::string text = normalised_item(line.substr(start, end - start), kind);
    if (text.empty()) return {parsed_number::parse_status::failure};

    // The conversions set errno but never clear it, so an old ERANGE would reject a good number.
    errno = 0;
    if (kind == number_kind::integer) {
        const long long n = std::strtoll(text.c_str(), nullptr, 10);
        if (errno == ERANGE || n < std::numeric_limits<std::int32_t>::min() ||
            n > std::numeric_limits<std::int32_t>::max())
            return {parsed_number::parse_status::failure};
        return {parsed_number::parse_status::value, static_cast<double>(n)};
    }
    const double x = std::strtod(text.c_str(), nullptr);
    // Overflow is unreadable; a value below the smallest double reads as zero.
    if (!std::isfinite(x) || (errno == ERANGE && std::fabs(x) > 1.0)) return {parsed_number::parse_status::failure};
    return {parsed_number::parse_status::value, x};
}

}  // namespace console
