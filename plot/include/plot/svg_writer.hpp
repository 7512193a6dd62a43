// A small writer of SVG text.  An element is begun with `start`, given its
// attributes in order, and ended in one of three ways: empty ("/>"), with its
// text ("…</name>", the text escaped), or opened for the elements inside it,
// which `close` ends.  Each ending may end the line or leave what follows on
// it.  Attribute values are written as given, as escaped text, as pixel
// coordinates or as numbers that read back exactly (the svg_text helpers).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plot {

enum class line_end { newline, none };

class svg_writer {
public:
    // "<name": the start tag of an element, its attributes to follow.
    svg_writer& start(std::string_view name);

    // ` name="value"` on the start tag being written: the value as it is,
    // as escaped text, as a pixel coordinate (`pixels`), as a number or
    // numbers that read back exactly (`exact_number`, `exact_numbers`).
    svg_writer& attribute(std::string_view name, std::string_view value);
    svg_writer& text_attribute(std::string_view name, std::string_view text);
    svg_writer& pixel_attribute(std::string_view name, double px);
    svg_writer& number_attribute(std::string_view name, double value);
    svg_writer& numbers_attribute(std::string_view name, const std::vector<double>& values);

    // Ends the start tag of an element without content: "/>".
    void empty(line_end end = line_end::newline);
    // Ends the start tag of an element whose content follows: ">".
    void open(line_end end = line_end::newline);
    // Ends the start tag with the element's escaped text and its end tag.
    void text(std::string_view text, line_end end = line_end::newline);
    // The end tag of the innermost element still open.
    void close(line_end end = line_end::newline);

    // Markup written as it is: the XML declaration, a style sheet.
    void raw(std::string_view markup);
    // What another writer wrote, with its elements all closed, e.g. a part of
    // a figure written first and placed later.
    void append(const svg_writer& other);

    const std::string& str() const { return out_; }

private:
    void end_line(line_end end);
    std::string out_;
    std::string name_;  // of the element whose start tag is being written
    std::vector<std::string> open_;
};

}  // namespace plot
