// Fixed-field number layouts and the layouts that compose screen and file records.
//
// A record is one line as a program composes it; its first character is the
// line-control character (blank, "0", "1" or "+") and is not displayed.  A layout
// is an ordered list of literal texts, blanks, line ends and number fields; the
// values for its fields are passed separately, so that a layout reads like the
// description of the line it writes:
//
//     record_layout{} << blanks(1) << "rho =" << scaled_general(11, 4) << " kg/m(3)"
//
// Every number field is right-aligned and padded with blanks on the left; a value
// that does not fit is written as asterisks across the whole field.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fields/fields.hpp"

namespace console {

// ---------------------------------------------------------------------------
// Number fields, one function each.  w is the total width in characters, d the
// number of digits after the decimal point (significant digits for the general
// forms).  Rounding works on the exact value of the binary number (2.675, held
// as 2.67499999…, gives 2.67), and digits that lie exactly halfway are rounded
// away from zero.

// `integer w`
std::string format_integer(long long value, int width);
// `fixed w.d`: d decimals; a zero stands before the point of a value below 1
// when the field has room for it.
std::string format_fixed(double value, int width, int digits);
// `exponent w.d`: 0.ddd…dE+xx; a three-digit exponent is written +xxx without E.
std::string format_exponent(double value, int width, int digits);
// `scientific w.d`: d.ddd…dE+xx, one non-zero digit before the point.
std::string format_scientific(double value, int width, int digits);
// `general w.d`: fixed form with d significant digits in w-4 columns and four
// blanks when 0.1 <= |value| < 10^d (decided on the value rounded to d
// significant digits) and for zero; otherwise `exponent w.d` of the value.
std::string format_general(double value, int width, int digits);
// `scaled general w.d`: as `general w.d` with `scientific w.d` as exponent form,
// which rounds the value to its own d+1 significant digits.
std::string format_scaled_general(double value, int width, int digits);
// `text w`: the first w characters, or the text padded with blanks on the right.
std::string format_text(std::string_view text, int width);

// Characters (code points) of UTF-8 text: field widths count characters.
std::size_t character_count(std::string_view utf8);

// ---------------------------------------------------------------------------
// Layout items.

enum class field_kind { integer, fixed, exponent, scientific, general, scaled_general, text };

struct number_field {
    field_kind kind;
    int width;   // for `text` without a width: -1, the whole text
    int digits;
};

struct blanks_t { int count; };
struct new_line_t {};
struct no_line_end_t {};

inline constexpr new_line_t new_line{};
inline constexpr no_line_end_t no_line_end{};

constexpr blanks_t blanks(int count) { return {count}; }
constexpr number_field integer(int width) { return {field_kind::integer, width, 0}; }
constexpr number_field fixed(int width, int digits) { return {field_kind::fixed, width, digits}; }
constexpr number_field exponent(int width, int digits) { return {field_kind::exponent, width, digits}; }
constexpr number_field scientific(int width, int digits) { return {field_kind::scientific, width, digits}; }
constexpr number_field general(int width, int digits) { return {field_kind::general, width, digits}; }
constexpr number_field scaled_general(int width, int digits) {
    return {field_kind::scaled_general, width, digits};
}
constexpr number_field text(int width = -1) { return {field_kind::text, width, 0}; }

// The field of a quantity's number layout (fields/fields.hpp), kind for kind.
constexpr number_field field(fields::number_layout layout) {
    static_assert(int(field_kind::integer) == int(fields::layout_kind::integer) &&
                  int(field_kind::fixed) == int(fields::layout_kind::fixed) &&
                  int(field_kind::exponent) == int(fields::layout_kind::exponent) &&
                  int(field_kind::scientific) == int(fields::layout_kind::scientific) &&
                  int(field_kind::general) == int(fields::layout_kind::general) &&
                  int(field_kind::scaled_general) == int(fields::layout_kind::scaled_general));
    return {static_cast<field_kind>(layout.kind), layout.width, layout.digits};
}

// One value for a number field: a number, or a text for `text w`.  Integers
// and 32-bit reals convert exactly.
class field_value {
public:
    field_value(double number) : v_(number) {}
    field_value(float number) : v_(static_cast<double>(number)) {}
    field_value(int number) : v_(static_cast<long long>(number)) {}
    field_value(long number) : v_(static_cast<long long>(number)) {}
    field_value(long long number) : v_(number) {}
    field_value(std::string_view text) : v_(text) {}
    field_value(const char* text) : v_(std::string_view(text)) {}
    field_value(const std::string& text) : v_(std::string_view(text)) {}

    // The value written into `field`.
    std::string format(const number_field& field) const;

private:
    std::variant<long long, double, std::string_view> v_;
};

class record_layout {
public:
    record_layout() = default;

    record_layout& operator<<(std::string_view literal);
    record_layout& operator<<(const char* literal) { return *this << std::string_view(literal); }
    record_layout& operator<<(blanks_t b);
    record_layout& operator<<(new_line_t);
    record_layout& operator<<(no_line_end_t);
    record_layout& operator<<(const number_field& field);

    bool ends_without_line_end() const { return no_line_end_; }

    struct layout_item {
        enum class item_kind { literal, new_line, field } type;
        std::string literal;
        number_field field{};
    };
    const std::vector<layout_item>& items() const { return items_; }

private:
    std::vector<layout_item> items_;
    bool no_line_end_ = false;
};

// The records that a layout writes with these values.  When the values run out,
// the record stops just before the first field that has no value; when the
// fields run out while values remain, a new record starts and the layout goes on
// from its first number field.
struct composed_records {
    std::vector<std::string> lines;
    bool last_without_line_end = false;  // the layout ended with `no line end`
};
composed_records compose(const record_layout& layout, std::span<const field_value> values);
inline composed_records compose(const record_layout& layout, std::initializer_list<field_value> values = {}) {
    return compose(layout, std::span<const field_value>(values.begin(), values.size()));
}

}  // namespace console
