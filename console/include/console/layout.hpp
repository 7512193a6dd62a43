// Fixed-field number layouts and the layouts that compose screen and file records.
//
// A record is one line as a program composes it; its first character is the
// line-control character (blank, "0", "1" or "+") and is not displayed.  A layout
// is an ordered list of literal texts, blanks, line ends and number fields; the
// values for its fields are passed separately, so that a layout reads like the
// description of the line it writes:
//
//     Layout{} << blanks(1) << "rho =" << scaled_general(11, 4) << " kg/m(3)"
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

enum class FieldKind { integer, fixed, exponent, scientific, general, scaled_general, text };

struct Field {
    FieldKind kind;
    int width;   // for `text` without a width: -1, the whole text
    int digits;
};

struct Blanks { int count; };
struct NewLine {};
struct NoLineEnd {};

inline constexpr NewLine new_line{};
inline constexpr NoLineEnd no_line_end{};

constexpr Blanks blanks(int count) { return {count}; }
constexpr Field integer(int width) { return {FieldKind::integer, width, 0}; }
constexpr Field fixed(int width, int digits) { return {FieldKind::fixed, width, digits}; }
constexpr Field exponent(int width, int digits) { return {FieldKind::exponent, width, digits}; }
constexpr Field scientific(int width, int digits) { return {FieldKind::scientific, width, digits}; }
constexpr Field general(int width, int digits) { return {FieldKind::general, width, digits}; }
constexpr Field scaled_general(int width, int digits) {
    return {FieldKind::scaled_general, width, digits};
}
constexpr Field text(int width = -1) { return {FieldKind::text, width, 0}; }

// The field of a quantity's number layout (fields/fields.hpp), kind for kind.
constexpr Field field(fields::number_layout layout) {
    static_assert(int(FieldKind::integer) == int(fields::layout_kind::integer) &&
                  int(FieldKind::fixed) == int(fields::layout_kind::fixed) &&
                  int(FieldKind::exponent) == int(fields::layout_kind::exponent) &&
                  int(FieldKind::scientific) == int(fields::layout_kind::scientific) &&
                  int(FieldKind::general) == int(fields::layout_kind::general) &&
                  int(FieldKind::scaled_general) == int(fields::layout_kind::scaled_general));
    return {static_cast<FieldKind>(layout.kind), layout.width, layout.digits};
}

// One value for a number field: a number, or a text for `text w`.  Integers
// and 32-bit reals convert exactly.
class Value {
public:
    Value(double number) : v_(number) {}
    Value(float number) : v_(static_cast<double>(number)) {}
    Value(int number) : v_(static_cast<long long>(number)) {}
    Value(long number) : v_(static_cast<long long>(number)) {}
    Value(long long number) : v_(number) {}
    Value(std::string_view text) : v_(text) {}
    Value(const char* text) : v_(std::string_view(text)) {}
    Value(const std::string& text) : v_(std::string_view(text)) {}

    // The value written into `field`.
    std::string format(const Field& field) const;

private:
    std::variant<long long, double, std::string_view> v_;
};

class Layout {
public:
    Layout() = default;

    Layout& operator<<(std::string_view literal);
    Layout& operator<<(const char* literal) { return *this << std::string_view(literal); }
    Layout& operator<<(Blanks b);
    Layout& operator<<(NewLine);
    Layout& operator<<(NoLineEnd);
    Layout& operator<<(const Field& field);

    bool ends_without_line_end() const { return no_line_end_; }

    struct Item {
        enum class Type { literal, new_line, field } type;
        std::string literal;
        Field field{};
    };
    const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
    bool no_line_end_ = false;
};

// The records that a layout writes with these values.  When the values run out,
// the record stops just before the first field that has no value; when the
// fields run out while values remain, a new record starts and the layout goes on
// from its first number field.
struct Records {
    std::vector<std::string> lines;
    bool last_without_line_end = false;  // the layout ended with `no line end`
};
Records compose(const Layout& layout, std::span<const Value> values);
inline Records compose(const Layout& layout, std::initializer_list<Value> values = {}) {
    return compose(layout, std::span<const Value>(values.begin(), values.size()));
}

}  // namespace console
