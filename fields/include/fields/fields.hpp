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
    number_layout layout = {};         // its number field where no line of its own shows it
    std::string_view label = {};       // the words a screen names it with, where it does not show
                                       // the symbol ("Temperature"); empty: the symbol
    bool (*accepted)(Real) = nullptr;  // of an input: whether the model takes the value; null: any

    Real of(const Record& r) const { return r.*member; }
    bool in(const Record& r) const { return present == nullptr || present(r); }
    std::string_view words() const { return label.empty() ? symbol : label; }
    bool takes(Real value) const { return accepted == nullptr || accepted(value); }
};

// ---------------------------------------------------------------------------
// The naming rule, spelt out so that a table can be checked against it.
//
// Symbol: ASCII letters and digits as they are; ",", "(" and blanks written
// "_" (never two in a row, none at the end); the Greek µ, ρ and ν by their
// names mu, rho and nu; anything else dropped ("m(air)" gives m_air,
// "TG,out" TG_out).  Unit: letters and digits as they are; "/" written "_";
// ² and ³ as 2 and 3; "%" as pct; anything else dropped (blanks, parentheses,
// the degree sign): "kg/m(3)" gives kg_m3, "J/kg K" J_kgK, "°C" C.  The name is
// the symbol's part, then "_" and the unit's part unless the unit is empty.

namespace naming {

constexpr bool ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// A machine name as the rule builds it: ASCII, at most 63 characters (no
// quantity comes near), usable in a constant expression.
class text {
public:
    constexpr void add(std::string_view s) {
        for (const char c : s)
            if (size_ + 1 < sizeof chars_) chars_[size_++] = c;
    }
    constexpr void add(char c) { add(std::string_view(&c, 1)); }
    constexpr char back() const { return size_ == 0 ? '\0' : chars_[size_ - 1]; }
    constexpr void drop_back() { --size_; }
    constexpr std::string_view view() const { return {chars_, size_}; }
    friend constexpr bool operator==(const text& t, std::string_view s) { return t.view() == s; }

private:
    char chars_[64]{};
    std::size_t size_ = 0;
};

// A Greek letter or a superscript of the rule at s[i] (UTF-8): its ASCII
// spelling and the bytes it takes; otherwise an empty spelling of one byte.
struct spelling {
    std::string_view ascii;
    std::size_t bytes;
};
constexpr spelling special(std::string_view s, std::size_t i) {
    constexpr struct {
        std::string_view utf8, ascii;
    } table[] = {{"µ", "mu"}, {"μ", "mu"}, {"ρ", "rho"}, {"ν", "nu"}, {"²", "2"}, {"³", "3"}};
    for (const auto& entry : table)
        if (s.substr(i, entry.utf8.size()) == entry.utf8) return {entry.ascii, entry.utf8.size()};
    return {{}, 1};
}

// The symbol's or the unit's part of a name.
enum class part { symbol, unit };
constexpr void add_part(text& out, std::string_view s, part p) {
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        const spelling special_spelling = special(s, i);
        if (ascii_letter(c) || ascii_digit(c))
            out.add(c);
        else if (p == part::symbol && (c == ',' || c == '(' || c == ' ')) {
            if (out.back() != '_' && out.back() != '\0') out.add('_');
        } else if (p == part::unit && c == '/')
            out.add('_');
        else if (p == part::unit && c == '%')
            out.add("pct");
        else
            out.add(special_spelling.ascii);
        i += special_spelling.bytes;
    }
    if (p == part::symbol && out.back() == '_') out.drop_back();
}

}  // namespace naming

// The machine name that the rule gives for a symbol and a unit as the screens
// show them.
constexpr naming::text machine_name(std::string_view symbol, std::string_view unit) {
    naming::text name;
    naming::add_part(name, symbol, naming::part::symbol);
    naming::text u;
    naming::add_part(u, unit, naming::part::unit);
    if (u.view().empty()) return name;
    name.add('_');
    name.add(u.view());
    return name;
}

static_assert(machine_name("TG,out", "°C") == "TG_out_C");
static_assert(machine_name("m(air)", "") == "m_air");
static_assert(machine_name("rho", "kg/m(3)") == "rho_kg_m3");
static_assert(machine_name("µ", "kg/m s") == "mu_kg_ms");
static_assert(machine_name("nu", "m²/s") == "nu_m2_s");
static_assert(machine_name("RH", "%") == "RH_pct");
static_assert(machine_name("D(N2,O2)", "m²/s") == "D_N2_O2_m2_s");

// A name that Python, a CSV reader and C++ all take as it is: an ASCII letter,
// then letters, digits and "_".
constexpr bool is_identifier(std::string_view name) {
    if (name.empty() || !naming::ascii_letter(name[0])) return false;
    for (const char c : name)
        if (!naming::ascii_letter(c) && !naming::ascii_digit(c) && c != '_') return false;
    return true;
}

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
