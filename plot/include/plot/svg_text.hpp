// The pieces of SVG text the figures are written in: escaped XML text, numbers
// that read back to the very value they were written from, pixel coordinates,
// and an estimate of how wide a line of text is drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plot {

// Text and attribute values with &, <, >, " and ' escaped.
std::string xml_escaped(std::string_view text);

// The shortest decimal form that reads back to exactly `value` (a float
// widened to double reads back to that float).  Values that are not finite
// have no place in a figure's data and are written as "0" never; the callers
// drop them before.
std::string exact_number(double value);

// The values separated by single blanks, each as exact_number.
std::string exact_numbers(const std::vector<double>& values);

// A pixel coordinate with at most two decimals, trailing zeros dropped.
std::string pixels(double value);

// Characters of UTF-8 text (bytes that do not continue a character).
int character_count(std::string_view utf8);

// Width of a line of text in pixels at a font size, for the sans-serif face of
// the figures: digits and most letters are about 0.6 em wide.  An estimate
// on the wide side, so that text judged not to overlap does not.
double text_width_px(std::string_view utf8, double font_px);

// Text in the form "value unit" with `digits` decimals, e.g. "29.25 °C";
// the blank is left out when the unit is empty.
std::string fixed_text(double value, int digits, std::string_view unit = {});

}  // namespace plot
