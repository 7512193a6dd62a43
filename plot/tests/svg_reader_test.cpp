/*
 * Checks the XML reader that the figure tests rely on, from both sides: a malformed document must
 * yield no root, and a well-formed one must give back its names, attributes, number lists and
 * texts. The refusals matter as much as the reading, since a lenient reader would let broken
 * figures pass.
 */
#include "plot/svg_reader.hpp"

#include <gtest/gtest.h>

namespace {

namespace pt = plot::testing;

TEST(SvgReader, RefusesDocumentsThatAreNotWellFormed) {
    const char* broken[] = {
        "",                                    // no root
        "<svg><g></svg>",                      // tags that do not match
        "<svg a=1/>",                          // unquoted attribute
        "<svg a=\"1\" a=\"2\"/>",              // attribute given twice
        "<svg/><svg/>",                        // two roots
        "<svg>&nbsp;</svg>",                   // entity XML does not know
        "<svg a=\"<\"/>",                      // '<' in a value
        "<svg><text>open",                     // not closed
        "<svg><!-- comment </svg>",            // comment not closed
    };
    for (const char* text : broken) EXPECT_FALSE(pt::parse_xml(text).root) << text;
}

TEST(SvgReader, ReadsElementsAttributesAndText) {
    // The declaration, the comment before the root, the single quotes and the final line break are
    // all legal XML, so none of them may lead to a refusal.
    const pt::xml_document doc = pt::parse_xml(
        "<?xml version=\"1.0\"?>\n<!-- a figure -->\n<svg w='2'><g class=\"series\" data-id=\"s\" "
        "data-x=\"1 2.5 -3e-2\"/><text>a &amp; b &lt; c</text></svg>\n");
    ASSERT_TRUE(doc.root) << doc.error;
    EXPECT_EQ(doc.root->name, "svg");
    EXPECT_EQ(*doc.root->attribute("w"), "2");
    const pt::xml_element* s = pt::find_series(*doc.root, "s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(pt::numbers(*s, "data-x"), (std::vector<double>{1, 2.5, -0.03}));
    // An attribute that is absent gives an empty list, not an error.
    EXPECT_TRUE(pt::numbers(*s, "data-y").empty());
    EXPECT_EQ(pt::texts(*doc.root), std::vector<std::string>{"a & b < c"});
}

}  // namespace
