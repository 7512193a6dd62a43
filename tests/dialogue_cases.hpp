// The transcript cases of a program's dialogue, read for the tests that run
// them in-process: every tests/<program>/<case>.in that has no .args (a case
// with arguments is a batch run), with its expected screen, in the order of
// their names.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace transcripts {

struct dialogue_case {
    std::string name;
    std::string typed;   // .in
    std::string screen;  // .screen
    std::vector<std::string> screen_lines;
};

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::vector<dialogue_case> dialogue_cases(const std::filesystem::path& folder) {
    std::vector<dialogue_case> cases;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::path base = entry.path();
        if (base.extension() != ".in") continue;
        base.replace_extension();
        if (std::filesystem::exists(base.string() + ".args")) continue;
        dialogue_case c{base.filename().string(), read_file(base.string() + ".in"), read_file(base.string() + ".screen"), {}};
        std::istringstream lines(c.screen);
        for (std::string line; std::getline(lines, line);) c.screen_lines.push_back(line);
        cases.push_back(std::move(c));
    }
    std::sort(cases.begin(), cases.end(), [](const dialogue_case& a, const dialogue_case& b) { return a.name < b.name; });
    return cases;
}

}  // namespace transcripts
