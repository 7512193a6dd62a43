/*
 * Builds small trees with the writer's chained calls and compares the whole text, so that nesting,
 * line ends and escaping are fixed to the character. An element is started, given its attributes
 * and then finished by open, empty or text, and close ends the innermost one still open.
 */
#include "plot/svg_writer.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SvgWriter, NestsElementsAndEscapesTextButNotMarkup) {
    plot::svg_writer w;
    w.start("g").attribute("class", "panel").text_attribute("data-id", "a<b & \"c\"").open();
    w.start("defs").open(plot::line_end::none);
    w.start("rect").pixel_attribute("x", 12.345).pixel_attribute("y", -0.001).empty(plot::line_end::none);
    w.close();  // the innermost: defs
    w.start("text").number_attribute("data-v", 0.1).numbers_attribute("data-x", {1.5, -2}).text("T < 5 & 'x'");
    w.start("style").open(plot::line_end::none);
    // Raw text goes out as it is: these quotes survive, while the same character in the text
    // element above is escaped.
    w.raw("text{font-family:'DejaVu Sans'}");
    w.close();
    w.close();
    EXPECT_EQ(w.str(),
              "<g class=\"panel\" data-id=\"a&lt;b &amp; &quot;c&quot;\">\n"
              "<defs><rect x=\"12.35\" y=\"0\"/></defs>\n"
              "<text data-v=\"0.1\" data-x=\"1.5 -2\">T &lt; 5 &amp; &apos;x&apos;</text>\n"
              "<style>text{font-family:'DejaVu Sans'}</style>\n"
              "</g>\n");
    // A part written apart and placed later.
    plot::svg_writer part;
    part.start("circle").attribute("r", "4").empty();
    plot::svg_writer whole;
    whole.start("g").open();
    whole.append(part);
    whole.close();
    EXPECT_EQ(whole.str(), "<g>\n<circle r=\"4\"/>\n</g>\n");
}

}  // namespace
