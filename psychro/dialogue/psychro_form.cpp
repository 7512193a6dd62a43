#include "psychro/psychro_form.hpp"

#include <array>
#include <cstdio>
#include <string>

namespace psychro {
namespace {

using console::blanks;
using console::Layout;
using console::scaled_general;

// ---------------------------------------------------------------------------
// Every text of the form, as the screen shows it.

namespace ansi {
constexpr std::string_view clear_screen = "\x1b[2J";
constexpr std::string_view cursor_home = "\x1b[H";
constexpr std::string_view cursor_origin = "\x1b[00;00H";
constexpr std::string_view clear_to_line_end = "\x1b[K";
constexpr std::string_view reverse = "\x1b[7m";
constexpr std::string_view attributes_off = "\x1b[m";
constexpr std::string_view primary_font = "\x1b[10m";
constexpr std::string_view alternate_font = "\x1b[11m";
constexpr std::string_view bell = "\a";

// ESC[rr;ccH: the cursor to row rr, column cc (both from 1, two digits).
std::string cursor_to(int row, int column) {
    char text[16];
    std::snprintf(text, sizeof text, "\x1b[%02d;%02dH", row, column);
    return text;
}
}  // namespace ansi

constexpr std::string_view title = "Psychrometric and Thermodynamic Properties:  ";

// The 15-character label of each option, on row 3 from column 56.  The third
// (fixed RH) is never selected.
constexpr std::array<std::string_view, 3> option_labels = {"Fixed P & Tdry ", "Fixed P & m1   ",
                                                           "Fixed P & RH   "};

// Horizontal rule of the box, columns 8 to 73.
std::string box_rule() {
    std::string rule;
    for (int i = 0; i < 66; ++i) rule += "─";
    return rule;
}

// One field row of the form.
struct FieldText {
    int row;
    std::string_view label;             // 9 characters, columns 13–21
    int digits;                         // of the value's `scaled general 10.d`, columns 22–31
    std::string_view unit_kelvin;       // 41 characters, columns 33–73
    std::string_view unit_celsius;
    std::string_view value_prompt_kelvin;
    std::string_view value_prompt_celsius;
};

constexpr std::array<FieldText, field_count> fields = {{
    {5, "P      = ", 3, "[Pa]                                     ", "[Pa]                                     ",
     " NEW VALUE (P [Pa])   ", " NEW VALUE (P [Pa])   "},
    {7, "Tdry   = ", 4, "[K]                                      ", "[C]                                      ",
     " NEW VALUE (Td [K])   ", " NEW VALUE (Td [C])   "},
    {9, "Twet   = ", 4, "[K]                                      ", "[C]                                      ",
     " NEW VALUE (Tw [K])   ", " NEW VALUE (Tw [C])   "},
    {11, "Tdew   = ", 4, "[K]         Enthalpy =            [kJ/kg]", "[C]         Enthalpy =            [kJ/kg]",
     " NEW VALUE (Tdew [K])   ", " NEW VALUE (Tdew [C])   "},
    {13, "RH     = ", 3, "[%]          Density =            [kg/m3]", "[%]          Density =            [kg/m3]",
     " NEW VALUE (R.H. [%])   ", " NEW VALUE (R.H. [%])   "},
    {15, "m1     = ", 3, "[]            Volume =            [m3/kg]", "[]            Volume =            [m3/kg]",
     " NEW VALUE (m1 [])      ", " NEW VALUE (m1 [])      "},
    {17, "w      = ", 3, "[kg/kga]          x1 =            []     ", "[kg/kga]          x1 =            []     ",
     " NEW VALUE (w [kg/kg dry air])   ", " NEW VALUE (w [kg/kg dry air])   "},
}};

// Rows 11 to 17 hold a second value (h, rho, v, x1) inside the unit text: it
// is written from column 56, `scaled general 10.3`.
constexpr int first_row_with_second_value = 4;  // field number
constexpr int second_value_column = 56;
constexpr int second_value_digits = 3;
constexpr std::size_t second_value_offset = second_value_column - 33;  // within the unit text
constexpr int value_column = 22;
constexpr int value_width = 10;

constexpr std::string_view wait_notice = "Plesase wait !!!!";

// Why a value or a state was not taken, on row 21 from column 8.
std::string_view refusal_text(Refusal refusal) {
    switch (refusal) {
        case Refusal::non_positive_pressure: return "** Error: the pressure must be above 0 Pa.";
        case Refusal::humidity_above_100: return "** Error: the relative humidity cannot exceed 100 %.";
        case Refusal::mass_fraction_range: return "** Error: m1 must be below 1.";
        case Refusal::vapour_pressure: return "** Error: the vapour pressure would reach the total pressure.";
        case Refusal::supersaturated: return "** Error: the relative humidity would exceed 100 %.";
        case Refusal::above_saturation: return "** Error: the air would hold more vapour than saturated air.";
        case Refusal::no_state: break;
    }
    return "** Error: these values give no moist-air state.";
}

// The quantity of the state that each field shows, and the one that a new
// value there changes.
constexpr std::array<double ShownState::*, field_count> field_members = {
    &ShownState::P,  &ShownState::Tdry, &ShownState::Twet, &ShownState::Tdew,
    &ShownState::RH, &ShownState::m1,   &ShownState::w,
};
constexpr std::array<Quantity, field_count> field_quantities = {
    Quantity::pressure,          Quantity::dry_bulb,      Quantity::wet_bulb,       Quantity::dew_point,
    Quantity::relative_humidity, Quantity::mass_fraction, Quantity::humidity_ratio,
};

// The value of field k (1 … 7) and, for fields 4 to 7, the second value.
double field_value(const ShownState& s, int k) { return s.*field_members[static_cast<std::size_t>(k - 1)]; }
double second_value(const ShownState& s, int k) {
    const std::array<double, field_count> values = {0, 0, 0, s.h, s.rho, s.v, s.x1};
    return values[static_cast<std::size_t>(k - 1)];
}

const FieldText& field_text(int k) { return fields[static_cast<std::size_t>(k - 1)]; }

// ---------------------------------------------------------------------------
// Records and writes.

// The record of field row k.
void write_field_row(console::Console& console, const ShownState& s, int k, Unit unit) {
    const FieldText& f = field_text(k);
    const std::string_view unit_text = unit == Unit::kelvin ? f.unit_kelvin : f.unit_celsius;
    Layout row;
    row << blanks(1) << blanks(6) << "│" << ansi::alternate_font << blanks(1) << ansi::reverse
        << std::string(1, static_cast<char>('0' + k)) << ansi::attributes_off << blanks(3) << f.label
        << ansi::reverse << scaled_general(value_width, f.digits) << ansi::attributes_off << blanks(1);
    if (k < first_row_with_second_value) {
        row << unit_text << ansi::primary_font << "│";
        console.write(row, {field_value(s, k)});
    } else {
        row << unit_text.substr(0, second_value_offset)
            << scaled_general(value_width, second_value_digits)
            << unit_text.substr(second_value_offset + value_width) << ansi::primary_font << "│";
        console.write(row, {field_value(s, k), second_value(s, k)});
    }
}

// Writes that place themselves with the cursor go out as they are, without
// the line end that a record would put before them: on row 25, where the
// typed answer leaves the cursor, a line end would scroll the whole form.
void write_at(console::Console& console, int row, int column, std::string_view text) {
    console.write_raw(ansi::cursor_to(row, column) + std::string(text));
}

// A key or a value shown in reverse video.
std::string reversed(std::string_view text) {
    return std::string(ansi::reverse) + std::string(text) + std::string(ansi::attributes_off);
}

// A value in reverse video in its field at row, column.
void write_value_at(console::Console& console, int row, int column, int digits, double value) {
    write_at(console, row, column, reversed(console::format_scaled_general(value, value_width, digits)));
}

// The value of field k in reverse video at its place, columns 22–31.
void write_field_value(console::Console& console, int k, double value) {
    write_value_at(console, field_text(k).row, value_column, field_text(k).digits, value);
}

void write_option_label(console::Console& console, Option option) {
    write_at(console, 3, 56, reversed(option_labels[static_cast<std::size_t>(option) - 1]));
}

// Every prompt of row 24 starts at column 6 and clears the rest of the row.
void write_row_24(console::Console& console, const std::string& text) {
    write_at(console, 24, 6, std::string(ansi::clear_to_line_end) + text);
}

}  // namespace

double& field_of(ShownState& shown, int field) { return shown.*field_members[static_cast<std::size_t>(field - 1)]; }

Quantity field_quantity(int field) { return field_quantities[static_cast<std::size_t>(field - 1)]; }

void write_start(console::Console& console) { console.write(Layout{} << blanks(1) << ansi::cursor_origin); }

void draw_form(console::Console& console, const ShownState& shown, Option option, Unit unit,
               const std::optional<Refusal>& refusal) {
    for (int i = 0; i < 2; ++i) {
        console.write(Layout{} << blanks(1) << ansi::clear_screen);
        console.write(Layout{} << blanks(1) << ansi::cursor_home);
    }

    // Columns 1 to 6 are blank; the box stands in columns 7 to 74.
    const std::string rule = box_rule();
    console.write(Layout{} << blanks(1) << blanks(6) << ansi::primary_font << "┌" << rule << "┐");
    console.write(Layout{} << blanks(1) << blanks(6) << "│" << ansi::alternate_font << blanks(3) << title
                           << blanks(18) << ansi::primary_font << "│");
    console.write(Layout{} << blanks(1) << blanks(6) << "├" << rule << "┤");
    for (int k = 1; k <= field_count; ++k) {
        write_field_row(console, shown, k, unit);
        if (k < field_count) console.write(Layout{} << blanks(1) << blanks(6) << "│" << blanks(66) << "│");
    }
    console.write(Layout{} << blanks(1) << blanks(6) << "└" << rule << "┘" << ansi::alternate_font);

    write_option_label(console, option);
    write_values(console, shown);
    if (refusal) write_at(console, 21, 8, refusal_message(*refusal));
    for (int i = 0; i < 3; ++i) {
        if (i > 0) write_option_label(console, option);
        write_command_line(console);
    }
}

void write_values(console::Console& console, const ShownState& shown) {
    for (int k = 1; k <= field_count; ++k) write_field_value(console, k, field_value(shown, k));
    for (int k = first_row_with_second_value; k <= field_count; ++k)
        write_value_at(console, field_text(k).row, second_value_column, second_value_digits, second_value(shown, k));
}

void write_command_line(console::Console& console) {
    write_row_24(console, reversed(" C ") + " to change option   " + reversed(" X ") + " to exit   " +
                              reversed(" Enter No. ") + " to change data... ");
}

void write_option_prompt(console::Console& console) {
    write_row_24(console, reversed("1") + " Fixed Tdry " + reversed("2") + " Fixed m1   " + reversed("3") +
                              " Change Unit [K/C]  ---> No. ");
}

void write_value_prompt(console::Console& console, int field, Unit unit) {
    const FieldText& f = field_text(field);
    write_row_24(console, std::string(15, ' ') + reversed(" SPECIFY ") +
                              std::string(unit == Unit::kelvin ? f.value_prompt_kelvin : f.value_prompt_celsius));
}

void echo_value(console::Console& console, int field, double value) { write_field_value(console, field, value); }

void write_wait_notice(console::Console& console) {
    console.write(Layout{} << blanks(1) << ansi::cursor_to(20, 8));
    console.write(Layout{} << blanks(1) << blanks(30) << wait_notice);
}

// The bell moves no cursor: sent as it is, like the writes that place themselves.
void write_bell(console::Console& console) { console.write_raw(ansi::bell); }

std::string_view refusal_message(Refusal refusal) { return refusal_text(refusal); }

}  // namespace psychro
