#include "plot/svg_writer.hpp"

#include "plot/svg_text.hpp"

namespace plot {

SvgWriter& SvgWriter::start(std::string_view name) {
    out_ += '<';
    out_ += name;
    name_ = name;
    return *this;
}

SvgWriter& SvgWriter::attribute(std::string_view name, std::string_view value) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    out_ += value;
    out_ += '"';
    return *this;
}

SvgWriter& SvgWriter::text_attribute(std::string_view name, std::string_view text) {
    return attribute(name, xml_escaped(text));
}

SvgWriter& SvgWriter::pixel_attribute(std::string_view name, double px) { return attribute(name, pixels(px)); }

SvgWriter& SvgWriter::number_attribute(std::string_view name, double value) {
    return attribute(name, exact_number(value));
}

SvgWriter& SvgWriter::numbers_attribute(std::string_view name, const std::vector<double>& values) {
    return attribute(name, exact_numbers(values));
}

void SvgWriter::empty(LineEnd end) {
    out_ += "/>";
    end_line(end);
}

void SvgWriter::open(LineEnd end) {
    out_ += '>';
    open_.push_back(name_);
    end_line(end);
}

void SvgWriter::text(std::string_view text, LineEnd end) {
    out_ += '>';
    out_ += xml_escaped(text);
    out_ += "</";
    out_ += name_;
    out_ += '>';
    end_line(end);
}

void SvgWriter::close(LineEnd end) {
    if (open_.empty()) return;
    out_ += "</";
    out_ += open_.back();
    out_ += '>';
    open_.pop_back();
    end_line(end);
}

void SvgWriter::raw(std::string_view markup) { out_ += markup; }

void SvgWriter::append(const SvgWriter& other) { out_ += other.out_; }

void SvgWriter::end_line(LineEnd end) {
    if (end == LineEnd::newline) out_ += '\n';
}

}  // namespace plot
