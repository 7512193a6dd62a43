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

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;  // values with their entities decoded
    std::vector<std::unique_ptr<Element>> children;
    std::string text;  // the character data directly inside, decoded

    const std::string* attribute(std::string_view key) const;
};

struct Document {
    std::unique_ptr<Element> root;  // null when the text is not well formed
    std::string error;              // why, with the byte offset
};

Document parse_xml(std::string_view text);

// Every element below (and including) `root`, in document order.
std::vector<const Element*> all_elements(const Element& root);

// The first element whose attribute `key` has the value `value`, or null.
const Element* find_by_attribute(const Element& root, std::string_view key, std::string_view value);

// The element of class "series" with this data-id, or null.
const Element* find_series(const Element& root, std::string_view id);

// The blank-separated numbers of an attribute (none when it is missing).
std::vector<double> numbers(const Element& element, std::string_view key);

// The character data of every <text> element below root, in order.
std::vector<std::string> texts(const Element& root);

}  // namespace plot::testing
