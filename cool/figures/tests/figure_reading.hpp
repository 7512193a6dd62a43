// Reading the figures of cool back: the parsed document, a series' points
// as the 32-bit values they were plotted from, and the texts of the figure.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/svg_reader.hpp"

namespace cool::figure_tests {

namespace pt = plot::testing;

struct float_point {
    float x, y;
};

// The document, which must be well formed and hold no value that is not a
// number.
inline pt::xml_document parsed(const std::string& svg) {
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    pt::xml_document doc = pt::parse_xml(svg);
    EXPECT_TRUE(doc.root) << doc.error;
    return doc;
}

inline std::vector<float_point> series_points(const pt::xml_element& root, const char* id) {
    std::vector<float_point> out;
    const pt::xml_element* s = pt::find_series(root, id);
    EXPECT_NE(s, nullptr) << id;
    if (!s) return out;
    const std::vector<double> x = pt::numbers(*s, "data-x"), y = pt::numbers(*s, "data-y");
    EXPECT_EQ(x.size(), y.size()) << id;
    for (std::size_t k = 0; k < std::min(x.size(), y.size()); ++k)
        out.push_back({static_cast<float>(x[k]), static_cast<float>(y[k])});
    return out;
}

inline bool has_text_containing(const pt::xml_element& root, const std::string& part) {
    for (const std::string& t : pt::texts(root))
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// The lines of the note box joined with blanks, as one text.
inline std::string note_text(const pt::xml_element& root) {
    std::string out;
    if (const pt::xml_element* note = pt::find_by_attribute(root, "class", "note"))
        for (const std::string& line : pt::texts(*note)) out += (out.empty() ? "" : " ") + line;
    return out;
}

}  // namespace cool::figure_tests
