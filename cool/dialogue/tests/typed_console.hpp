// A console fed with typed lines, for the tests of the dialogues: what it
// showed stays in `out`; and a sink that keeps the records written to it.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace cool::test_support {

// How often `part` appears in `shown`, overlapping appearances included.
inline std::size_t occurrences(const std::string& shown, std::string_view part) {
    std::size_t n = 0;
    for (auto at = shown.find(part); at != std::string::npos; at = shown.find(part, at + 1)) ++n;
    return n;
}

struct typed_console {
    std::istringstream in;
    std::ostringstream out;
    console::terminal console{in, out, false};
    explicit typed_console(std::string typed) : in(std::move(typed)) {}
    std::size_t count(std::string_view part) const { return occurrences(out.str(), part); }
};

// Records as composed, line-control character included.
struct record_list : console::record_sink {
    std::vector<std::string> records;
    void write_record(std::string_view record) override { records.emplace_back(record); }
    // All records, one per line.
    std::string text() const {
        std::string all;
        for (const std::string& r : records) all += r + "\n";
        return all;
    }
    bool contains(std::string_view part) const { return text().find(part) != std::string::npos; }
};

}  // namespace cool::test_support
