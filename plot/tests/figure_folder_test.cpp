/*
 * Exercises the object that writes figures into a folder, on a real temporary directory that the
 * fixture makes before each test and deletes after it. One test follows the good path: the folder
 * appears with the first figure, and a repeated name replaces the earlier file. The other forces
 * two kinds of failure and checks that the error stream gets a single message, although a second
 * figure is offered afterwards.
 */
#include "plot/figure_folder.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh folder of the test's own, removed with everything in it.
class FigureFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the six X characters in place, so the pattern must end in them and live
        // in a writable string; root is set only once the directory exists.
        std::string pattern = (fs::temp_directory_path() / "figure-folder-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    static std::string contents(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::vector<std::string> names_in(const fs::path& folder) const {
        std::vector<std::string> names;
        // The iterator promises no order of entries, so the names are sorted before they are
        // compared with a literal list.
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root;
    std::ostringstream err;
};

TEST_F(FigureFolderTest, CreatesTheFolderAndReplacesEachFigureWhole) {
    const fs::path folder = root / "a" / "figures";
    plot::figure_folder figures(folder, err);
    EXPECT_FALSE(fs::exists(folder)) << "nothing is created before the first figure";
    ASSERT_TRUE(figures.write("chart.svg", "<svg>first</svg>"));
    ASSERT_TRUE(figures.write("chart.svg", "<svg>second, longer</svg>"));
    ASSERT_TRUE(figures.write("other.svg", "<svg/>"));
    EXPECT_EQ(contents(folder / "chart.svg"), "<svg>second, longer</svg>");
    EXPECT_EQ(names_in(folder), (std::vector<std::string>{"chart.svg", "other.svg"})) << "no temporary file is left";
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(figures.given_up());
}

// Folders and files that cannot be written whoever runs the test (even as
// root): a folder below a regular file, a figure's name taken by a folder.
TEST_F(FigureFolderTest, AFigureThatCannotBeWrittenIsReportedOnceAndTheFolderGivenUp) {
    std::ofstream(root / "plain-file") << "not a folder";
    fs::create_directories(root / "taken" / "run-01-merkel.svg");
    const struct {
        fs::path folder;
        const char* reason;
    } cases[] = {
        {root / "plain-file" / "figures", "Not a directory"},
        {root / "taken", "Is a directory"},
    };
    for (const auto& c : cases) {
        // Both cases share the stream, so it is emptied first; otherwise the second comparison
        // would also see the first case's message.
        err.str("");
        plot::figure_folder figures(c.folder, err);
        EXPECT_FALSE(figures.write("run-01-merkel.svg", "<svg/>"));
        // Nothing stands in the way of this name in the second folder: the refusal comes from the
        // failure before it, which is why the expected text names only the first figure.
        EXPECT_FALSE(figures.write("run-01-demand.svg", "<svg/>"));
        EXPECT_TRUE(figures.given_up());
        const std::string expected = "*** The figure \"" + (c.folder / "run-01-merkel.svg").string() +
                                     "\" cannot be written: " + c.reason +
                                     "; no further figures are written, the program goes on.\n";
        EXPECT_EQ(err.str(), expected);
    }
    // The folder that was in the way is left as it was, without a temporary file.
    EXPECT_EQ(names_in(root / "taken"), std::vector<std::string>{"run-01-merkel.svg"});
    EXPECT_TRUE(fs::is_empty(root / "taken" / "run-01-merkel.svg"));
}

}  // namespace
