#include "console/layout.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace console {
namespace {

// Rounding.  std::to_chars with a precision rounds correctly on the exact
// binary value, but it settles an exact tie on the even neighbour, where these
// layouts round away from zero (0.125 in fixed 6.2 is 0.13; 2.675, held as
// 2.67499999…, stays 2.67).  A tie is recognised from the binary form of the
// value; its decimal expansion then ends on the 5 one digit past the last one
// kept, so a conversion with one digit more is exact and is rounded up by hand.

// Room for the characters of one conversion: on the stack for any field a
// line can hold, on the heap for wider ones.
class conversion_room {
public:
    char* get(std::size_t size) {
        if (size <= sizeof local_) return local_;
        heap_.resize(size);
        return heap_.data();
    }

private:
    char local_[128];
    std::string heap_;
};

// A finite value other than zero as |value| = m × 2^e with m odd.
struct odd_binary_form {
    std::uint64_t m;
    int e;
};

odd_binary_form odd_binary(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;  // subnormal: m × 2^-1074
    if (biased_exponent != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased_exponent - 1075;
    }
    const int zeros = std::countr_zero(m);
    return {m >> zeros, e + zeros};
}

// Whether |value| (finite, not zero) lies exactly halfway between two
// neighbouring multiples of 10^q: whether 2|value| / 10^q = m × 5^-q × 2^(e+1-q)
// is an odd integer.  With m odd that needs e = q - 1 and, for q > 0, 5^q
// dividing m, which is below 2^53 and so below 5^23.
bool lies_halfway(double value, int q) {
    const odd_binary_form binary = odd_binary(value);
    if (binary.e != q - 1) return false;
    if (q <= 0) return true;
    if (q > 22) return false;
    std::uint64_t power_of_five = 1;
    for (int i = 0; i < q; ++i) power_of_five *= 5;
    return binary.m % power_of_five == 0;
}

// Adds one unit in the last digit of [first, last), stepping over a decimal
// point; false when the carry runs out of digits (they are then all zeros).
bool add_one_in_last_digit(char* first, char* last) {
    while (last != first) {
        char& digit = *--last;
        if (digit == '.') continue;
        if (digit != '9') {
            ++digit;
            return true;
        }
        digit = '0';
    }
    return false;
}

// The exponent of a conversion in scientific form that ends at `last`: the
// signed digits after its 'e'.
int exponent_of_conversion(const char* last) {
    const char* e = last;
    while (*--e != 'e') {
    }
    int exponent = 0;
    for (const char* p = e + 2; p != last; ++p) exponent = exponent * 10 + (*p - '0');
    return e[1] == '-' ? -exponent : exponent;
}

// A finite value above zero rounded half away from zero to `count` >= 1
// significant digits: the digits d1 d2 … d_count and the power of ten of d1.
struct significant_digits {
    const char* digits;
    int exponent;
};

significant_digits round_significant(double magnitude, int count, conversion_room& room) {
    const auto size = static_cast<std::size_t>(count) + 8;  // d.dd…d, a digit more, e-308
    char* const text = room.get(size);
    auto converted = std::to_chars(text, text + size, magnitude, std::chars_format::scientific, count - 1);
    int exponent = exponent_of_conversion(converted.ptr);
    if (lies_halfway(magnitude, exponent - count + 1)) {
        // d.dd…d5e±xx, exact; the carry of the rounding up can reach d1.
        std::to_chars(text, text + size, magnitude, std::chars_format::scientific, count);
        if (!add_one_in_last_digit(text, text + count + 1)) {
            text[0] = '1';
            ++exponent;
        }
    }
    text[1] = text[0];  // over the decimal point (or the 'e' of a single digit)
    return {text + 1, exponent};
}

// `exponent w.0` keeps no digit of the mantissa: a value whose first digit is 5
// or more rounds up to 0.1 × 10^(p+1), where |value| = 0.d1… × 10^p, any other
// to zero.  Only the full expansion tells the first digit for certain, so this
// form, which no screen uses, takes it.
int exponent_without_digits(double magnitude) {
    char text[800];  // 767 significant digits at most: the expansion is exact
    const auto converted = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 766);
    return text[0] >= '5' ? exponent_of_conversion(converted.ptr) + 2 : 0;
}

// A finite value of zero or more rounded half away from zero to `decimals`
// digits after the point, as i…i.f…f with at least one integer digit and
// always the point.
std::string_view round_decimals(double magnitude, int decimals, conversion_room& room) {
    // Integer digits: at most floor((log2 of the value + 1) × log10 2) + 1,
    // and one more for the carry of the rounding.
    const int integer_digits = magnitude < 1.0 ? 1 : (std::ilogb(magnitude) + 1) * 30103 / 100000 + 2;
    const auto size = static_cast<std::size_t>(integer_digits + decimals) + 3;
    char* const text = room.get(size);
    char* end;
    if (magnitude != 0.0 && lies_halfway(magnitude, -decimals)) {
        // i…i.f…f5, exact: the 5 is dropped and the rest rounded up.
        end = std::to_chars(text, text + size, magnitude, std::chars_format::fixed, decimals + 1).ptr - 1;
        if (!add_one_in_last_digit(text, end)) {
            std::memmove(text + 1, text, static_cast<std::size_t>(end - text));
            text[0] = '1';
            ++end;
        }
    } else {
        end = std::to_chars(text, text + size, magnitude, std::chars_format::fixed, decimals).ptr;
        if (decimals == 0) *end++ = '.';
    }
    return {text, static_cast<std::size_t>(end - text)};
}

// Every byte of UTF-8 text but a continuation byte (10xxxxxx) starts a character.
bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::string asterisks(int width) { return std::string(static_cast<std::size_t>(std::max(width, 0)), '*'); }

// Right-aligns `body` with its sign in `width`; if it does not fit, drops the
// zero before the decimal point where there is one, else gives asterisks.
std::string fit(bool minus, std::string_view body, int width) {
    int length = static_cast<int>(body.size()) + (minus ? 1 : 0);
    if (length > width && body.size() > 1 && body[0] == '0' && body[1] == '.') {
        body.remove_prefix(1);
        --length;
    }
    if (length > width) return asterisks(width);
    std::string out;
    out.reserve(static_cast<std::size_t>(width));
    out.append(static_cast<std::size_t>(width - length), ' ');
    if (minus) out += '-';
    out += body;
    return out;
}

// A minus sign for values below zero; negative zero has none.
bool shows_minus(double value) { return value < 0.0; }

// The exponent part: E+02, E-05, or +100 / -100 for three digits.
bool append_exponent(int exponent, std::string& out) {
    const int magnitude = std::abs(exponent);
    if (magnitude > 999) return false;
    if (magnitude <= 99) out += 'E';
    out += exponent < 0 ? '-' : '+';
    if (magnitude > 99) out += static_cast<char>('0' + magnitude / 100);
    out += static_cast<char>('0' + magnitude / 10 % 10);
    out += static_cast<char>('0' + magnitude % 10);
    return true;
}

// The exponent forms: a mantissa with `before` digits before the point (0 or
// 1) and `digits` after it, rounded to those digits, then the exponent of
// that scaling.
std::string exponent_form(double value, int width, int digits, int before) {
    if (!std::isfinite(value) || digits < 0) return asterisks(width);
    const double magnitude = std::fabs(value);
    const int count = digits + before;
    conversion_room room;
    const char* rounded = nullptr;  // zero: every digit 0, and exponent 0
    int exponent = 0;
    if (magnitude != 0.0 && count == 0) {
        exponent = exponent_without_digits(magnitude);
    } else if (magnitude != 0.0) {
        const significant_digits significant = round_significant(magnitude, count, room);
        rounded = significant.digits;
        exponent = significant.exponent + 1 - before;
    }
    std::string body;
    body.reserve(static_cast<std::size_t>(count) + 7);
    if (before == 0) body += '0';
    for (int i = 0; i < count; ++i) {
        if (i == before) body += '.';
        body += rounded ? rounded[i] : '0';
    }
    if (count == before) body += '.';
    if (!append_exponent(exponent, body)) return asterisks(width);
    return fit(shows_minus(value), body, width);
}

// The general forms: fixed with d significant digits in w-4 columns and four
// blanks, or the given exponent form.
std::string general_form(double value, int width, int digits, bool scaled) {
    if (!std::isfinite(value) || digits <= 0) return asterisks(width);
    if (value == 0.0) return format_fixed(value, width - 4, digits - 1) + "    ";
    conversion_room room;
    // With d significant digits the rounded value lies in [10^(k-1), 10^k).
    const int k = round_significant(std::fabs(value), digits, room).exponent + 1;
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
    const double magnitude = std::fabs(value);
    // At least log2 of the value × log10 2 integer digits, and the point: a
    // value with as many integer digits as the field has columns cannot fit.
    if (magnitude >= 1.0 && std::ilogb(magnitude) * 30102 / 100000 + 1 >= width) return asterisks(width);
    conversion_room room;
    return fit(shows_minus(value), round_decimals(magnitude, digits, room), width);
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

std::string field_value::format(const number_field& field) const {
    if (field.kind == field_kind::text) {
        if (const auto* s = std::get_if<std::string_view>(&v_)) return format_text(*s, field.width);
        return asterisks(field.width);  // a number where a text belongs
    }
    if (std::holds_alternative<std::string_view>(v_)) return asterisks(field.width);
    if (field.kind == field_kind::integer) {
        if (const auto* n = std::get_if<long long>(&v_)) return format_integer(*n, field.width);
        const double x = std::get<double>(v_);
        if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) return asterisks(field.width);
        return format_integer(static_cast<long long>(x), field.width);
    }
    const double x = std::holds_alternative<long long>(v_) ? static_cast<double>(std::get<long long>(v_))
                                                           : std::get<double>(v_);
    switch (field.kind) {
        case field_kind::fixed: return format_fixed(x, field.width, field.digits);
        case field_kind::exponent: return format_exponent(x, field.width, field.digits);
        case field_kind::scientific: return format_scientific(x, field.width, field.digits);
        case field_kind::general: return format_general(x, field.width, field.digits);
        case field_kind::scaled_general: return format_scaled_general(x, field.width, field.digits);
        default: return asterisks(field.width);
    }
}

record_layout& record_layout::operator<<(std::string_view literal) {
    items_.push_back({layout_item::item_kind::literal, std::string(literal), {}});
    return *this;
}

record_layout& record_layout::operator<<(blanks_t b) {
    items_.push_back(
        {layout_item::item_kind::literal, std::string(static_cast<std::size_t>(std::max(b.count, 0)), ' '), {}});
    return *this;
}

record_layout& record_layout::operator<<(new_line_t) {
    items_.push_back({layout_item::item_kind::new_line, {}, {}});
    return *this;
}

record_layout& record_layout::operator<<(no_line_end_t) {
    no_line_end_ = true;
    return *this;
}

record_layout& record_layout::operator<<(const number_field& field) {
    items_.push_back({layout_item::item_kind::field, {}, field});
    return *this;
}

composed_records compose(const record_layout& layout, std::span<const field_value> values) {
    composed_records out;
    std::string record;
    const auto& items = layout.items();
    std::size_t first_field = items.size();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].type == record_layout::layout_item::item_kind::field) {
            first_field = i;
            break;
        }

    std::size_t next_value = 0;
    bool values_ran_out = false;
    std::size_t i = 0;
    while (i < items.size()) {
        const auto& item = items[i];
        if (item.type == record_layout::layout_item::item_kind::literal) {
            record += item.literal;
        } else if (item.type == record_layout::layout_item::item_kind::new_line) {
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
