// A batch run as a process (the demo program): arguments decided before any
// file is touched, no dialogue and no output file, the exit statuses, a
// standard output that cannot be written.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "console/program.hpp"

#ifndef BATCH_DEMO
#error "BATCH_DEMO is set by the build: the path of the demo program"
#endif

namespace console {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they were written. A file that cannot be opened gives an empty
// text.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The demo program in a fresh folder that holds rows.csv.
class demo_process : public ::testing::Test {
protected:
    // Each test gets a folder of its own, with a random number in its name so that tests running
    // at the same time do not meet in one. The streams below are temporaries, closed at the end of
    // their statements, so both files are complete before a program reads them.
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("batch_demo_" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        std::ofstream(folder_ / "rows.csv") << "T_C,x\n25,1.5\n";
        std::ofstream(folder_ / "bad.csv") << "T_C,x\n25,1.5\nx,1\n";
    }
    // GoogleTest calls this after a failed test as well, so the folder goes either way.
    void TearDown() override { fs::remove_all(folder_); }

    // A status of -1 means that the shell did not exit normally; it cannot be mistaken for an exit
    // status, as those run from 0 to 255.
    struct ended {
        int status;
        std::string out, err;
    };

    // `arguments` and redirections as a shell reads them.
    ended run(const std::string& arguments) {
        // The redirections of `arguments` come last, so that they win.
        const std::string command =
            "cd '" + folder_.string() + "' && '" BATCH_DEMO "' >>out.txt 2>>err.txt " + arguments;
        // The command appends to these files, so what an earlier call in the same folder left must
        // go first. Removing a file that is not there is no error, which covers the first call.
        fs::remove(folder_ / "out.txt");
        fs::remove(folder_ / "err.txt");
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(folder_ / "out.txt"), read_file(folder_ / "err.txt")};
    }

    // The demo program opens this file at the start of its dialogue, so its presence shows that
    // the dialogue was entered.
    bool output_file_written() const { return fs::exists(folder_ / "DEMO.OUT"); }

    fs::path folder_;
};

TEST_F(demo_process, ABatchRunHasNoDialogueAndWritesNoFile) {
    // For the row 25, 1.5 the total is 25 + 1.5 = 26.5 and the ratio 25 / 1.5. The header does not
    // name p_Pa, which therefore appears among the results.
    const std::string rows = "T_C,x,status,message,total,total_f,p_Pa,ratio\n"
                             "25,1.5,ok,,26.5,26.5,101325,16.666666666666668\n";
    struct test_case {
        std::string arguments;
        std::string out;
    } cases[] = {
        {"--batch rows.csv", rows},
        {"--batch=rows.csv --jobs 2", rows},
        {"--batch - <rows.csv", rows},
        {"--format jsonl --batch rows.csv",
         "{\"T_C\":25,\"x\":1.5,\"status\":\"ok\",\"message\":null,\"total\":26.5,\"total_f\":26.5,\"p_Pa\":101325,"
         "\"ratio\":16.666666666666668}\n"},
        // Standard input closed: an empty input, refused for its missing header.
        {"--batch - <&-", ""},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ended e = run(c.arguments);
        // The expected status follows from the expected output: the case that writes nothing is
        // the refused one.
        EXPECT_EQ(e.status, c.out.empty() ? exit_unreadable_input : exit_normal) << e.err;
        EXPECT_EQ(e.out, c.out);
        EXPECT_FALSE(output_file_written());
    }
}

TEST_F(demo_process, EveryStatusOfABatchRun) {
    ended e = run("--batch bad.csv");
    EXPECT_EQ(e.status, exit_rows_not_ok);
    EXPECT_EQ(e.err, "demo: 1 of 2 rows are not ok (line 3); the status and message of each say why.\n");

    e = run("--batch none.csv");
    EXPECT_EQ(e.status, exit_unreadable_input);
    EXPECT_EQ(e.err, "demo: cannot read \"none.csv\": No such file or directory.\n");

    // Each write to /dev/full fails for want of space. The device is not found on every system,
    // and without it this part is left out.
    if (fs::exists("/dev/full")) {
        e = run("--batch rows.csv >/dev/full");
        EXPECT_EQ(e.status, exit_standard_output);
        EXPECT_EQ(e.err, "*** Standard output cannot be written (No space left on device); the program stops.\n");
    }
    EXPECT_FALSE(output_file_written());
}

TEST_F(demo_process, TheBatchOptionsAreDecidedBeforeAnyFileIsOpened) {
    const std::string usage = "Usage: demo [--figures DIR] [--help | --version]\n"
                              "       demo --batch FILE [--format csv|jsonl] [--jobs N]\n";
    struct test_case {
        // A redirection in a case is the shell's affair: "--format jsonl <rows.csv" shows that
        // rows on standard input do not make a batch run without --batch.
        std::string arguments;
        std::string err;  // before the usage lines
    } cases[] = {
        {"--jobs 2", "demo: \"--jobs\" is an option of a batch run: --batch FILE.\n"},
        {"--format jsonl <rows.csv", "demo: \"--format\" is an option of a batch run: --batch FILE.\n"},
        {"--batch rows.csv --format xml", "demo: \"--format\" takes csv or jsonl, not \"xml\".\n"},
        {"--batch rows.csv --jobs 0", "demo: \"--jobs\" takes a whole number from 1 to 1024, not \"0\".\n"},
        {"--batch rows.csv --jobs 1025", "demo: \"--jobs\" takes a whole number from 1 to 1024, not \"1025\".\n"},
        {"--batch rows.csv --jobs -3", "demo: \"--jobs\" takes a whole number from 1 to 1024, not \"-3\".\n"},
        {"--batch rows.csv --jobs 2x", "demo: \"--jobs\" takes a whole number from 1 to 1024, not \"2x\".\n"},
        {"--batch rows.csv --figures out",
         "demo: \"--figures\" is an option of the dialogue, which a batch run does not have.\n"},
        {"--batch", "demo: \"--batch\" needs a value: --batch FILE.\n"},
        {"--batch rows.csv extra", "demo: \"extra\" is not an argument of this program.\n"},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ended e = run(c.arguments);
        EXPECT_EQ(e.status, exit_argument);
        EXPECT_EQ(e.out, "");
        EXPECT_EQ(e.err, c.err + usage);
        EXPECT_FALSE(output_file_written());
    }
    // Without --batch the dialogue runs as before, and writes its file.
    const ended dialogue = run("</dev/null");
    // /dev/null ends the input at the first question, by which time the dialogue has already
    // opened its file.
    EXPECT_EQ(dialogue.status, exit_end_of_input);
    EXPECT_TRUE(output_file_written());
}

}  // namespace
}  // namespace console
