// One description of each quantity that a program reads or computes: its
// symbol as the screens show it, its machine name, its unit, the member of the
// record that holds it, and how the screen and the file lay it out.  The
// dialogue's screens and file records, the checks of what fits its field, the
// figures, the batch columns and the Python attributes all read the same
// tables, so a quantity is named once.
//
// Machine names are ASCII: the symbol with "," and blanks written "_", then
// the unit (`TG_out_C`, `dP_packing_Pa`, `m1_out`; no unit for a pure number:
// `NTU`).  Pure data, no input or output: a model may describe its records
// with it.
#pragma once

#include <cstddef>
#include <string_view>

namespace fields {

// The fixed-field number layouts of the screens and files (the console writes
// them): integer w, fixed w.d, exponent w.d, scientific w.d, general w.d,
// scaled general w.d.  w is the width in characters, d the digits after the
// point (significant digits for the general forms).
enum class layout_kind { integer, fixed, exponent, scientific, general, scaled_general };

struct number_layout {
    layout_kind kind;
    int width;
    int digits;
};

constexpr number_layout integer(int width) { return {layout_kind::integer, width, 0}; }
constexpr number_layout fixed(int width, int digits) { return {layout_kind::fixed, width, digits}; }
constexpr number_layout exponent(int width, int digits) { return {layout_kind::exponent, width, digits}; }
constexpr number_layout scientific(int width, int digits) { return {layout_kind::scientific, width, digits}; }
constexpr number_layout general(int width, int digits) { return {layout_kind::general, width, digits}; }
constexpr number_layout scaled_general(int width, int digits) {
    return {layout_kind::scaled_general, width, digits};
}

// The line of a screen or file that shows one quantity: the text before its
// number, the number's layout, the text after it
// ("           Height of packing, H              : ", fixed 10.3, " [m]").
struct record_line {
    std::string_view label;
    number_layout layout;
    std::string_view after = {};
};

// A quantity held in a member of type Real of a record.  `present` tells
// whether a record has the quantity at all (the outlet RH of air that is not
// saturated); null for a quantity every record has.
template <class Record, class Real>
struct quantity {
    std::string_view symbol;  // as the screens show it: "TG,out"
    std::string_view name;    // machine name: "TG_out_C"
    std::string_view unit;    // as the screens show it: "°C"; empty for a pure number
    Real Record::*member;
    bool (*present)(const Record&) = nullptr;
    // The line that shows it, the same on the screen and in the output file
    // (empty for a quantity that no line of its own shows).
    record_line line = {};
    // The question that asks it, for an input.
    std::string_view prompt = {};

    Real of(const Record& r) const { return r.*member; }
    bool in(const Record& r) const { return present == nullptr || present(r); }
};

// The row of a table with this machine name, or null.  In a constant
// expression, `named` of a name that no row has does not compile, so that a
// row read by its name cannot go missing unnoticed.
template <class Row, std::size_t N>
constexpr const Row* find(const Row (&table)[N], std::string_view name) {
    for (const Row& row : table)
        if (row.name == name) return &row;
    return nullptr;
}
template <class Row, std::size_t N>
constexpr const Row& named(const Row (&table)[N], std::string_view name) {
    return *find(table, name);
}

}  // namespace fields
