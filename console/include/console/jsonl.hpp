// JSON Lines as the batch runs write them: one JSON object (RFC 8259) per
// line.  Strings are escaped ('"', '\\' and the control characters; other
// characters pass as UTF-8, a byte that is not UTF-8 becomes U+FFFD);
// numbers are written as the text given, which the caller makes (see
// console/shortest.hpp); an empty text is written as null.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace console::jsonl {

// Appends `text` as a JSON string, quotes included.
void append_string(std::string& out, std::string_view text);

// Whether `text` is a number as JSON writes one: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool is_number(std::string_view text);

// One object, appended to `out` member by member: "{" at the start, "}" and
// a line feed at `end`.  Keys are given in the order they are to appear.
class object_line {
public:
    explicit object_line(std::string& out);

    // A string member; an empty text is null.
    void string(std::string_view key, std::string_view text);
    // A number member, `number` being the number's JSON text; an empty text is null.
    void number(std::string_view key, std::string_view number);
    void null(std::string_view key);
    // An array of numbers (empty texts are null): [1.5,2,null].
    void numbers(std::string_view key, std::span<const std::string> numbers);
    // A matrix of numbers, row after row of `columns` each: [[1,2],[3,4]].
    void matrix(std::string_view key, std::span<const std::string> numbers, std::size_t columns);
    void end();

private:
    void key(std::string_view key);
    void value(std::string_view number);
    void array(std::span<const std::string> numbers);

    std::string& out_;
    bool first_ = true;
};

}  // namespace console::jsonl
