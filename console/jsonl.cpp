/*
 * Appends JSON text straight to a string owned by the caller, which must outlive the object_line
 * holding a reference to it. The constructor opens the brace, each member call passes through
 * key() for the comma and name before its value is written, and end() closes the line; there is no
 * destructor to do so. Number texts are copied unchecked, so the caller must supply valid JSON
 * numbers.
 */
#include "console/jsonl.hpp"

#include <algorithm>

#include "console/utf8.hpp"

namespace console::jsonl {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void append_string(std::string& out, std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    while (!text.empty()) {
        const std::size_t bad = invalid_utf8_at(text);
        const std::string_view good = text.substr(0, bad);
        for (const char c : good) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        out += "\\u00";
                        out += hex[static_cast<unsigned char>(c) >> 4];
                        out += hex[c & 15];
                    } else {
                        out += c;
                    }
            }
        }
        if (bad == std::string_view::npos) break;
        out += "\\ufffd";
        // Drops just the offending byte and scans again from the next, so "a", 0xFF, 0xFE, "b"
        // gives a, two replacement characters, b.
        text.remove_prefix(bad + 1);
    }
    out += '"';
}

bool is_number(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && is_digit(text[i])) ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    // A leading zero is the whole integer part: "01" stops after the 0 and fails the length test
    // at the end.
    if (i < text.size() && text[i] == '0')
        ++i;
    else if (digits() == 0)
        return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0) return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

object_line::object_line(std::string& out) : out_(out) { out_ += '{'; }

void object_line::key(std::string_view key) {
    // The comma goes before each member but the first, so end() has none to remove.
    if (!first_) out_ += ',';
    first_ = false;
    append_string(out_, key);
    out_ += ':';
}

void object_line::value(std::string_view number) {
    if (number.empty())
        out_ += "null";
    else
        out_ += number;
}

void object_line::string(std::string_view key_text, std::string_view text) {
    key(key_text);
    if (text.empty())
        out_ += "null";
    else
        append_string(out_, text);
}

void object_line::number(std::string_view key_text, std::string_view number) {
    key(key_text);
    value(number);
}

void object_line::null(std::string_view key_text) {
    key(key_text);
    out_ += "null";
}

void object_line::array(std::span<const std::string> numbers) {
    out_ += '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) out_ += ',';
        value(numbers[i]);
    }
    out_ += ']';
}

void object_line::numbers(std::string_view key_text, std::span<const std::string> numbers) {
    key(key_text);
    array(numbers);
}

void object_line::matrix(std::string_view key_text, std::span<const std::string> numbers, std::size_t columns) {
    key(key_text);
    out_ += '[';
    // Zero columns would never advance start, so the guard ends the loop and leaves []. Five
    // numbers in 3 columns give rows of 3 and 2.
    for (std::size_t start = 0; columns > 0 && start < numbers.size(); start += columns) {
        if (start > 0) out_ += ',';
        array(numbers.subspan(start, std::min(columns, numbers.size() - start)));
    }
    out_ += ']';
}

void object_line::end() { out_ += "}\n"; }

}  // namespace console::jsonl
