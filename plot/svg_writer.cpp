/*
 * Builds markup by appending to a single string, front to back. A start tag stays unfinished after
 * `start`: the attribute methods add to it until `empty`, `open` or `text` ends it, and keeping
 * that order is the caller's part. `open` and `close` share a stack of names, which gives nested
 * elements their matching end tags.
 */
#include "plot/svg_writer.hpp"

#include "plot/svg_text.hpp"

namespace plot {

svg_writer& svg_writer::start(std::string_view name) {
    out_ += '<';
    out_ += name;
    name_ = name;
    return *this;
}

svg_writer& svg_writer::attribute(std::string_view name, std::string_view value) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    // The value goes in unescaped, so a double quote in it would end the attribute early;
    // `text_attribute` escapes first.
    out_ += value;
    out_ += '"';
    return *this;
}

svg_writer& svg_writer::text_attribute(std::string_view name, std::string_view text) {
    return attribute(name, xml_escaped(text));
}

svg_writer& svg_writer::pixel_attribute(std::string_view name, double px) { return attribute(name, pixels(px)); }

svg_writer& svg_writer::number_attribute(std::string_view name, double value) {
    return attribute(name, exact_number(value));
}

svg_writer& svg_writer::numbers_attribute(std::string_view name, const std::vector<double>& values) {
    return attribute(name, exact_numbers(values));
}

void svg_writer::empty(line_end end) {
    out_ += "/>";
    end_line(end);
}

void svg_writer::open(line_end end) {
    out_ += '>';
    // Kept on the stack because the next `start` overwrites `name_` before this element is closed.
    open_.push_back(name_);
    end_line(end);
}

void svg_writer::text(std::string_view text, line_end end) {
    out_ += '>';
    out_ += xml_escaped(text);
    out_ += "</";
    out_ += name_;
    out_ += '>';
    end_line(end);
}

void svg_writer::close(line_end end) {
    // With nothing open, not even the line end is written.
    if (open_.empty()) return;
    out_ += "</";
    out_ += open_.back();
    out_ += '>';
    open_.pop_back();
    end_line(end);
}

void svg_writer::raw(std::string_view markup) { out_ += markup; }

// Only the text is taken over, not the other writer's stack, so `close` here cannot end its
// elements.
void svg_writer::append(const svg_writer& other) { out_ += other.out_; }

void svg_writer::end_line(line_end end) {
    if (end == line_end::newline) out_ += '\n';
}

}  // namespace plot
