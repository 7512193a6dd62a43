#include "psychro/psychro_form.hpp"

#include <array>
#include <cstdio>
#include <string>

#include "psychro/refusal_messages.hpp"

namespace psychro {
namespace {

using console::blanks;
using console::record_layout;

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

// A field row: the key in reverse video at column 9, the label from column
// 13 (the symbol padded, then "= "), the value from column 22 (the
// quantities' table has the columns of the values), then the unit text to
// column 73: "[unit]" and, in rows 11 to 17, the words, the value and the
// "[unit]" of a computed quantity.  The box stands at column 74.
constexpr int label_column = 13;
constexpr int unit_text_column = 33;
constexpr int box_right_column = 74;

// The question for a new value of field 1 … 7, in K and in °C.
struct value_prompt {
    std::string_view kelvin, celsius;
};
constexpr std::array<value_prompt, field_count> value_prompts = {{
    {" NEW VALUE (P [Pa])   ", " NEW VALUE (P [Pa])   "},
    {" NEW VALUE (Td [K])   ", " NEW VALUE (Td [C])   "},
    {" NEW VALUE (Tw [K])   ", " NEW VALUE (Tw [C])   "},
    {" NEW VALUE (Tdew [K])   ", " NEW VALUE (Tdew [C])   "},
    {" NEW VALUE (R.H. [%])   ", " NEW VALUE (R.H. [%])   "},
    {" NEW VALUE (m1 [])      ", " NEW VALUE (m1 [])      "},
    {" NEW VALUE (w [kg/kg dry air])   ", " NEW VALUE (w [kg/kg dry air])   "},
}};

std::string padded(std::string_view text, int width) {
    const int n = int(console::character_count(text));
    return std::string(text) + std::string(std::size_t(n < width ? width - n : 0), ' ');
}

std::string bracketed(std::string_view unit) {
    std::string text = "[";
    text += unit;
    text += "]";
    return text;
}

// The computed quantity whose value stands in the unit text of `row`, if any.
const form_quantity* second_on_row(int row) {
    for (const form_quantity& q : form_quantities)
        if (q.key == 0 && q.row == row) return &q;
    return nullptr;
}

constexpr std::string_view wait_notice = "Plesase wait !!!!";

// ---------------------------------------------------------------------------
// Records and writes.

// The record of the row of field k.
void write_field_row(console::terminal& console, const shown_state& s, int k, temperature_unit unit) {
    const shown_quantity& q = keyed_quantity(k).in(unit);
    record_layout row;
    row << blanks(1) << blanks(6) << "│" << ansi::alternate_font << blanks(1) << ansi::reverse
        << std::string(1, static_cast<char>('0' + k)) << ansi::attributes_off << blanks(3)
        << padded(q.symbol, value_column - label_column - 2) << "= " << ansi::reverse
        << console::field(q.layout) << ansi::attributes_off << blanks(1);
    const form_quantity* second = second_on_row(keyed_quantity(k).row);
    if (second == nullptr) {
        row << padded(bracketed(q.unit), box_right_column - unit_text_column) << ansi::primary_font << "│";
        console.write(row, {q.of(s)});
        return;
    }
    // The computed value with its words right-aligned before it and its unit after it.
    const shown_quantity& q2 = second->in(unit);
    const std::string words = std::string(q2.words()) + " = ";
    row << padded(bracketed(q.unit), second->column - unit_text_column - int(console::character_count(words)))
        << words << console::field(q2.layout) << blanks(1)
        << padded(bracketed(q2.unit), box_right_column - (second->column + q2.layout.width) - 1) << ansi::primary_font
        << "│";
    console.write(row, {q.of(s), q2.of(s)});
}

// Writes that place themselves with the cursor go out as they are, without
// the line end that a record would put before them: on row 25, where the
// typed answer leaves the cursor, a line end would scroll the whole form.
void write_at(console::terminal& console, int row, int column, std::string_view text) {
    console.write_raw(ansi::cursor_to(row, column) + std::string(text));
}

// A key or a value shown in reverse video.
std::string reversed(std::string_view text) {
    return std::string(ansi::reverse) + std::string(text) + std::string(ansi::attributes_off);
}

// A value in reverse video at its place on the form.
void write_value_at(console::terminal& console, const form_quantity& q, double value) {
    write_at(console, q.row, q.column, reversed(console::field_value(value).format(console::field(q.kelvin.layout))));
}

void write_option_label(console::terminal& console, form_option option) {
    write_at(console, 3, 56, reversed(option_labels[static_cast<std::size_t>(option) - 1]));
}

// Every prompt of row 24 starts at column 6 and clears the rest of the row.
void write_row_24(console::terminal& console, const std::string& text) {
    write_at(console, 24, 6, std::string(ansi::clear_to_line_end) + text);
}

}  // namespace

double& field_of(shown_state& shown, int field) { return shown.*keyed_quantity(field).kelvin.member; }

changed_quantity field_quantity(int field) { return keyed_quantity(field).changed; }

void write_start(console::terminal& console) { console.write(record_layout{} << blanks(1) << ansi::cursor_origin); }

void draw_form(console::terminal& console, const shown_state& shown, form_option option, temperature_unit unit,
               const std::optional<refusal_reason>& refusal) {
    for (int i = 0; i < 2; ++i) {
        console.write(record_layout{} << blanks(1) << ansi::clear_screen);
        console.write(record_layout{} << blanks(1) << ansi::cursor_home);
    }

    // Columns 1 to 6 are blank; the box stands in columns 7 to 74.
    const std::string rule = box_rule();
    console.write(record_layout{} << blanks(1) << blanks(6) << ansi::primary_font << "┌" << rule << "┐");
    console.write(record_layout{} << blanks(1) << blanks(6) << "│" << ansi::alternate_font << blanks(3) << title
                           << blanks(18) << ansi::primary_font << "│");
    console.write(record_layout{} << blanks(1) << blanks(6) << "├" << rule << "┤");
    for (int k = 1; k <= field_count; ++k) {
        write_field_row(console, shown, k, unit);
        if (k < field_count) console.write(record_layout{} << blanks(1) << blanks(6) << "│" << blanks(66) << "│");
    }
    console.write(record_layout{} << blanks(1) << blanks(6) << "└" << rule << "┘" << ansi::alternate_font);

    write_option_label(console, option);
    write_values(console, shown);
    if (refusal) write_at(console, 21, 8, refusal_message(*refusal));
    for (int i = 0; i < 3; ++i) {
        if (i > 0) write_option_label(console, option);
        write_command_line(console);
    }
}

void write_values(console::terminal& console, const shown_state& shown) {
    for (const form_quantity& q : form_quantities) write_value_at(console, q, q.kelvin.of(shown));
}

void write_command_line(console::terminal& console) {
    write_row_24(console, reversed(" C ") + " to change option   " + reversed(" X ") + " to exit   " +
                              reversed(" Enter No. ") + " to change data... ");
}

void write_option_prompt(console::terminal& console) {
    write_row_24(console, reversed("1") + " Fixed Tdry " + reversed("2") + " Fixed m1   " + reversed("3") +
                              " Change Unit [K/C]  ---> No. ");
}

void write_value_prompt(console::terminal& console, int field, temperature_unit unit) {
    const value_prompt& p = value_prompts[static_cast<std::size_t>(field - 1)];
    write_row_24(console, std::string(15, ' ') + reversed(" SPECIFY ") +
                              std::string(unit == temperature_unit::kelvin ? p.kelvin : p.celsius));
}

void echo_value(console::terminal& console, int field, double value) {
    write_value_at(console, keyed_quantity(field), value);
}

void write_wait_notice(console::terminal& console) {
    console.write(record_layout{} << blanks(1) << ansi::cursor_to(20, 8));
    console.write(record_layout{} << blanks(1) << blanks(30) << wait_notice);
}

// The bell moves no cursor: sent as it is, like the writes that place themselves.
void write_bell(console::terminal& console) { console.write_raw(ansi::bell); }

}  // namespace psychro
