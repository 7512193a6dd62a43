#include "console/layout.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace console {
namespace {

// A finite value as an exact decimal: |value| = 0.d1 d2 d3 … × 10^point.
// `digits` has no leading or trailing zeros; it is empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

Decimal exact_decimal(double value) {
    Decimal dec;
    dec.negative = std::signbit(value);
    if (value == 0.0) return dec;
    // Every double has at most 767 significant decimal digits, so this
    // expansion is exact and rounding below is done on the true value.
    char buffer[800];
    std::snprintf(buffer, sizeof buffer, "%.766e", std::fabs(value));
    std::string_view text(buffer);
    const auto e = text.find('e');
    dec.digits.reserve(767);
    dec.digits += text[0];
    dec.digits += text.substr(2, e - 2);
    dec.point = std::atoi(buffer + e + 1) + 1;
    while (!dec.digits.empty() && dec.digits.back() == '0') dec.digits.pop_back();
    return dec;
}

// Keeps `count` significant digits, rounding half away from zero; a count of
// zero or less rounds at the position `count` places before the first digit.
Decimal round_significant(Decimal dec, int count) {
    if (dec.digits.empty() || static_cast<int>(dec.digits.size()) <= count) return dec;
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

// Rounds to `decimals` digits after the decimal point.
Decimal round_decimals(const Decimal& dec, int decimals) {
    return round_significant(dec, dec.point + decimals);
}

// The digit at position `index` (0 = first significant digit), zero beyond.
char digit_at(const Decimal& dec, int index) {
    if (index < 0 || index >= static_cast<int>(dec.digits.size())) return '0';
    return dec.digits[static_cast<std::size_t>(index)];
}

// Every byte of UTF-8 text but a continuation byte (10xxxxxx) starts a character.
bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::string asterisks(int width) { return std::string(static_cast<std::size_t>(std::max(width, 0)), '*'); }

// Right-aligns `body` with its sign in `width`; if it does not fit, drops the
// zero before the decimal point where there is one, else gives asterisks.
std::string fit(bool minus, std::string body, int width) {
    auto length = [&] { return static_cast<int>(body.size()) + (minus ? 1 : 0); };
    if (length() > width && body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
    if (length() > width) return asterisks(width);
    return std::string(static_cast<std::size_t>(width - length()), ' ') + (minus ? "-" : "") + body;
}

// A minus sign for values below zero; negative zero has none.
bool shows_minus(double value) { return value < 0.0; }

// The exponent part: E+02, E-05, or +100 / -100 for three digits.
bool exponent_text(int exponent, std::string& out) {
    const int magnitude = std::abs(exponent);
    if (magnitude > 999) return false;
    char buffer[8];
    if (magnitude <= 99)
        std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', magnitude);
    else
        std::snprintf(buffer, sizeof buffer, "%c%03d", exponent < 0 ? '-' : '+', magnitude);
    out += buffer;
    return true;
}

// The exponent forms: a mantissa with `before` digits before the point (0 or
// 1) and `digits` after it, rounded to those digits, then the exponent of
// that scaling.
std::string exponent_form(double value, int width, int digits, int before) {
    if (!std::isfinite(value) || digits < 0) return asterisks(width);
    const Decimal dec = round_significant(exact_decimal(value), digits + before);
    std::string body;
    if (before == 0) body += '0';
    for (int i = 0; i < before; ++i) body += digit_at(dec, i);
    body += '.';
    for (int i = before; i < before + digits; ++i) body += digit_at(dec, i);
    const int exp = dec.digits.empty() ? 0 : dec.point - before;
    if (!exponent_text(exp, body)) return asterisks(width);
    return fit(shows_minus(value), body, width);
}

// The general forms: fixed with d significant digits in w-4 columns and four
// blanks, or the given exponent form.
std::string general_form(double value, int width, int digits, bool scaled) {
    if (!std::isfinite(value) || digits <= 0) return asterisks(width);
    if (value == 0.0) return format_fixed(value, width - 4, digits - 1) + "    ";
    const Decimal rounded = round_significant(exact_decimal(value), digits);
    // With d significant digits the rounded value lies in [10^(k-1), 10^k).
    const int k = rounded.point;
    if (k >= 0 && k <= digits) return format_fixed(value, width - 4, digits - k) + "    ";
    // The exponent form writes the value itself, rounded to its own digits, not
    // the d-digit rounding that chose the form: 999.51 in 10.3, which rounds to
    // 1000 and so has no room in fixed form, is 9.995E+02.
    if (scaled) return format_scientific(value, width, digits);
    return format_exponent(value, width, digits);
}

}  // namespace

std::string format_integer(long long value, int width) {
    const std::string body = std::to_string(value);
    if (static_cast<int>(body.size()) > width) return asterisks(width);
    return std::string(static_cast<std::size_t>(width) - body.size(), ' ') + body;
}

std::string format_fixed(double value, int width, int digits) {
    if (!std::isfinite(value) || digits < 0) return asterisks(width);
    const Decimal dec = round_decimals(exact_decimal(value), digits);
    std::string body;
    const int integer_digits = dec.digits.empty() ? 0 : dec.point;
    if (integer_digits <= 0) body += '0';
    for (int i = 0; i < integer_digits; ++i) body += digit_at(dec, i);
    body += '.';
    for (int i = 0; i < digits; ++i) body += digit_at(dec, dec.point + i);
    return fit(shows_minus(value), body, width);
}

std::string format_exponent(double value, int width, int digits) {
    return exponent_form(value, width, digits, 0);
}

std::string format_scientific(double value, int width, int digits) {
    return exponent_form(value, width, digits, 1);
}

std::string format_general(double value, int width, int digits) {
    return general_form(value, width, digits, false);
}

std::string format_scaled_general(double value, int width, int digits) {
    return general_form(value, width, digits, true);
}

std::size_t character_count(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        if (starts_character(c)) ++count;
    return count;
}

std::string format_text(std::string_view text, int width) {
    if (width < 0) return std::string(text);
    std::string out;
    std::size_t characters = 0;
    for (const char c : text) {
        if (starts_character(c)) {
            if (characters == static_cast<std::size_t>(width)) break;
            ++characters;
        }
        out += c;
    }
    out.append(static_cast<std::size_t>(width) - characters, ' ');
    return out;
}

std::string Value::format(const Field& field) const {
    if (field.kind == FieldKind::text) {
        if (const auto* s = std::get_if<std::string_view>(&v_)) return format_text(*s, field.width);
        return asterisks(field.width);  // a number where a text belongs
    }
    if (std::holds_alternative<std::string_view>(v_)) return asterisks(field.width);
    if (field.kind == FieldKind::integer) {
        if (const auto* n = std::get_if<long long>(&v_)) return format_integer(*n, field.width);
        const double x = std::get<double>(v_);
        if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) return asterisks(field.width);
        return format_integer(static_cast<long long>(x), field.width);
    }
    const double x = std::holds_alternative<long long>(v_) ? static_cast<double>(std::get<long long>(v_))
                                                           : std::get<double>(v_);
    switch (field.kind) {
        case FieldKind::fixed: return format_fixed(x, field.width, field.digits);
        case FieldKind::exponent: return format_exponent(x, field.width, field.digits);
        case FieldKind::scientific: return format_scientific(x, field.width, field.digits);
        case FieldKind::general: return format_general(x, field.width, field.digits);
        case FieldKind::scaled_general: return format_scaled_general(x, field.width, field.digits);
        default: return asterisks(field.width);
    }
}

Layout& Layout::operator<<(std::string_view literal) {
    items_.push_back({Item::Type::literal, std::string(literal), {}});
    return *this;
}

Layout& Layout::operator<<(Blanks b) {
    items_.push_back({Item::Type::literal, std::string(static_cast<std::size_t>(std::max(b.count, 0)), ' '), {}});
    return *this;
}

Layout& Layout::operator<<(NewLine) {
    items_.push_back({Item::Type::new_line, {}, {}});
    return *this;
}

Layout& Layout::operator<<(NoLineEnd) {
    no_line_end_ = true;
    return *this;
}

Layout& Layout::operator<<(const Field& field) {
    items_.push_back({Item::Type::field, {}, field});
    return *this;
}

Records compose(const Layout& layout, std::span<const Value> values) {
    Records out;
    std::string record;
    const auto& items = layout.items();
    std::size_t first_field = items.size();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].type == Layout::Item::Type::field) {
            first_field = i;
            break;
        }

    std::size_t next_value = 0;
    bool values_ran_out = false;
    std::size_t i = 0;
    while (i < items.size()) {
        const auto& item = items[i];
        if (item.type == Layout::Item::Type::literal) {
            record += item.literal;
        } else if (item.type == Layout::Item::Type::new_line) {
            out.lines.push_back(std::move(record));
            record.clear();
        } else {
            if (next_value == values.size()) {
                values_ran_out = true;
                break;
            }
            record += values[next_value++].format(item.field);
        }
        ++i;
        if (i == items.size() && next_value < values.size() && first_field < items.size()) {
            // More values than fields: a new record, from the first number field.
            out.lines.push_back(std::move(record));
            record.clear();
            i = first_field;
        }
    }
    out.lines.push_back(std::move(record));
    out.last_without_line_end = layout.ends_without_line_end() && !values_ran_out;
    return out;
}

}  // namespace console
