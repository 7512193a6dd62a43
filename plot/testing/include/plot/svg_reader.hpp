// Reading figures back, for tests: a small XML parser that checks that a
// document is well formed (one root, matching tags, quoted and unique
// attributes, known entities, nothing after the root) and keeps its elements,
// and the look-ups the tests of figures need (a series by its data-id, the
// numbers of an attribute).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plot::testing {

struct xml_element {
    std::string name;
    std::map<std::string, std::string> attributes;  // values with their entities decoded
    std::vector<std::unique_ptr<xml_element>> children;
    std::string text;  // the character data directly inside, decoded

    const std::string* attribute(std::string_view key) const;
};

struct xml_document {
    std::unique_ptr<xml_element> root;  // null when the text is not well formed
    std::string error;                  // why, with the byte offset
};

xml_document parse_xml(std::string_view text);

// Every element below (and including) `root`, in document order.
std::vector<const xml_element*> all_elements(const xml_element& root);

// The first element whose attribute `key` has the value `value`, or null.
const xml_element* find_by_attribute(const xml_element& root, std::string_view key, std::string_view value);

// The element of class "series" with this data-id, or null.
const xml_element* find_series(const xml_element& root, std::string_view id);

// The blank-separated numbers of an attribute (none when it is missing).
std::vector<double> numbers(const xml_element& element, std::string_view key);

// The character data of every <text> element below root, in order.
std::vector<std::string> texts(const xml_element& root);

}  // namespace plot::testing
