// The batch driver end to end on the demo table: what it writes for good
// rows and for every kind of bad input, the refused files, the statuses, the
// same bytes for any number of jobs, and the progress line.
#include "console/batch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/csv.hpp"
#include "console/program.hpp"
#include "demo_table.hpp"
#include "json_reading.hpp"
#include "screen.hpp"

namespace console {
namespace {

using test_support::demo_table;
using test_support::json_reader;
using test_support::json_value;

// The output is kept as whole strings, so that two runs can be compared byte for byte.
struct batch_run {
    int status;
    std::string out, err;
};

// Runs the driver on streams in memory. Without settings the output is CSV and no progress is
// shown, so err holds the driver's messages alone. The settings are taken by value, and a test can
// go on changing its own copy between runs.
batch_run run(const std::string& input, batch_settings settings = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = run_batch(demo_table, "demo", in, out, err, settings);
    return {status, out.str(), err.str()};
}

batch_settings jsonl(unsigned jobs = 1) {
    batch_settings settings;
    settings.format = batch_format::jsonl;
    settings.jobs = jobs;
    return settings;
}

// Undoes the quoting, so that cells can be compared by content. A header is read like any other
// line: in the output of a run, element 0 is the header and element 1 the first result. The one
// record is filled anew for each line, which is why it is copied into the vector.
std::vector<csv::record> read_csv(const std::string& text) {
    std::istringstream in(text);
    csv::reader reader(in);
    std::vector<csv::record> rows;
    for (csv::record row; reader.next(row);) rows.push_back(row);
    return rows;
}

// The comment, the blank line and the mixed line ends must not count as rows. The header leaves
// out y and puts p_Pa last, unlike the table's own order T_C, p_Pa, x, y, method, so the output
// shows whose order is followed.
const std::string good_rows =
    "# typed as a person would\n"
    "T_C,x,method,p_Pa\r\n"
    "25,1.5,,\r\n"
    "\n"
    "+5, 2.50 ,product,100000\n"
    "0.1,0.2,\"sum\",\n";

// Traced through the rows: an empty method adds, so 25 and 1.5 give 26.5; product gives 5 * 2.5 =
// 12.5 with the ratio 5 / 2.5 = 2. The sum of 0.1 and 0.2 shows the two precisions,
// 0.30000000000000004 as a double and 0.3 as a float. The cell " 2.50 " keeps its blanks, while
// the quotes around "sum" are not part of the cell and do not come back.
TEST(Batch, RowsAsTypedThenStatusMessageAndResults) {
    const batch_run r = run(good_rows);
    EXPECT_EQ(r.status, exit_normal);
    EXPECT_EQ(r.err, "");
    // The header's columns in its order, each cell as typed; p_Pa is also a
    // result: a row that left it empty gets the value computed there, and it
    // is not repeated among the results.  Numbers are the shortest text of
    // the value computed: total_f as a float, the others as doubles.
    EXPECT_EQ(r.out,
              "T_C,x,method,p_Pa,status,message,total,total_f,ratio\n"
              "25,1.5,,101325,ok,,26.5,26.5,16.666666666666668\n"
              "+5, 2.50 ,product,100000,ok,,12.5,12.5,2\n"
              "0.1,0.2,sum,101325,ok,,0.30000000000000004,0.3,0.5\n");
}

TEST(Batch, JsonLinesHaveTheKeysOfTheCsvHeader) {
    const batch_run r = run(good_rows, jsonl());
    EXPECT_EQ(r.status, exit_normal);
    // A number cell as typed where that is a JSON number, else as read (+5 is
    // 5); a word as a string; an empty cell and an empty message as null.
    EXPECT_EQ(r.out,
              "{\"T_C\":25,\"x\":1.5,\"method\":null,\"p_Pa\":101325,\"status\":\"ok\",\"message\":null,"
              "\"total\":26.5,\"total_f\":26.5,\"ratio\":16.666666666666668}\n"
              "{\"T_C\":5,\"x\":2.50,\"method\":\"product\",\"p_Pa\":100000,\"status\":\"ok\",\"message\":null,"
              "\"total\":12.5,\"total_f\":12.5,\"ratio\":2}\n"
              "{\"T_C\":0.1,\"x\":0.2,\"method\":\"sum\",\"p_Pa\":101325,\"status\":\"ok\",\"message\":null,"
              "\"total\":0.30000000000000004,\"total_f\":0.3,\"ratio\":0.5}\n");
    // The expected keys are taken from a CSV run on the same input, so the two formats are held
    // against each other and a new column needs no change here.
    const std::vector<std::string> header = read_csv(run(good_rows).out)[0].cells;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        const auto object = json_reader::read(line);
        ASSERT_TRUE(object) << line;
        // An object of another size ends the test, since the index below would otherwise run past
        // its members.
        ASSERT_EQ(object->members.size(), header.size());
        for (std::size_t i = 0; i < header.size(); ++i) EXPECT_EQ(object->members[i].first, header[i]);
    }
}

// Each case puts one bad line between two good ones and runs it in both formats. The bad row must
// carry its status and message and no results, its neighbours must stay ok, and the summary must
// count one row.
TEST(Batch, EveryBadRowIsNamedAndTheRunGoesOn) {
    struct test_case {
        // A std::string and not a pointer, because one case holds a zero byte, at which a C string
        // would end. The same goes for the message that quotes it.
        std::string line;
        const char* status;
        std::string message;
        bool echoed;  // the row's cells are written back as typed
    } cases[] = {
        {"abc,1,,", "bad_input", "line 3, column T_C: \"abc\" is not a number", true},
        {"1.5.2,1,,", "bad_input", "line 3, column T_C: \"1.5.2\" is not a number", true},
        {"1,2x,,", "bad_input", "line 3, column x: \"2x\" is not a number", true},
        {std::string("1\0", 2) + ",1,,", "bad_input", "line 3, column T_C: \"1" + std::string(1, '\0') + "\" is not a number", true},
        {"nan,1,,", "bad_input", "line 3, column T_C: \"nan\" is not a finite number", true},
        {"1,-inf,,", "bad_input", "line 3, column x: \"-inf\" is not a finite number", true},
        {"1,,+Infinity,", "bad_input", "line 3, column y: \"+Infinity\" is not a finite number", true},
        {"1e999,1,,", "bad_input", "line 3, column T_C: \"1e999\" is out of the range of a number", true},
        {"1,1e-999,,", "bad_input", "line 3, column x: \"1e-999\" is out of the range of a number", true},
        {"1,2,,avg", "bad_input", "line 3, column method: \"avg\" is none of sum, product", true},
        {"1,2,,Sum", "bad_input", "line 3, column method: \"Sum\" is none of sum, product", true},
        // The row function's own checks: a value needed, two that exclude each other.
        {",1,,", "bad_input", "T_C has no value", true},
        {"  ,1,,", "bad_input", "T_C has no value", true},
        {"1,2,3,", "bad_input", "x and y exclude each other: give one of x, y", true},
        {"1,,,", "bad_input", "one of x, y is needed, and none has a value", true},
        // The program's outcomes, and results that are not finite.
        {"-300,1,,", "refused", "T_C is below absolute zero", true},
        {"5,0,,", "no_result", "ratio is not a finite number", true},
        {"1e308,1e308,,product", "no_result", "total is not a finite number", true},
        {"666,1,,", "internal_error", "the row function failed: the demo throws at 666", true},
        // Lines that are no row of this header: nothing of them is echoed.
        {"1,2,,sum,9", "bad_input", "line 3: 5 cells where the header has 4", false},
        {"1,2", "bad_input", "line 3: 2 cells where the header has 4", false},
        {"1,\"2", "bad_input",
         "line 3, column x: a quoted cell runs to the end of the line (a line break inside a cell is not taken)", false},
        {"1,2\"", "bad_input",
         "line 3, column x: a quote inside a cell that does not begin with one (quote the whole cell, \"\" for a quote)",
         false},
        {"1,2,,\xFF", "bad_input", "line 3, column method: the text is not UTF-8 (byte 0xFF)", false},
        {"1,2,,sum,\xFF", "bad_input", "line 3, cell 5: the text is not UTF-8 (byte 0xFF)", false},
        {std::string(10 * 1024 * 1024, '1'), "bad_input", "line 3: the line is longer than 65536 bytes", false},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string input = "T_C,x,y,method\n2,1,,\n" + c.line + "\n3,1,,\n";
        for (const batch_format format : {batch_format::csv, batch_format::jsonl}) {
            batch_settings settings;
            settings.format = format;
            const batch_run r = run(input, settings);
            EXPECT_EQ(r.status, exit_rows_not_ok);
            EXPECT_EQ(r.err, "demo: 1 of 3 rows are not ok (line 3); the status and message of each say why.\n");
            if (format == batch_format::jsonl) {
                std::istringstream lines(r.out);
                std::vector<json_value> objects;
                for (std::string line; std::getline(lines, line);) {
                    // Each line has to be a complete JSON object by itself, also where the message
                    // quotes a cell with a zero byte or speaks of a byte that is not UTF-8.
                    const auto object = json_reader::read(line);
                    ASSERT_TRUE(object) << line;
                    objects.push_back(*object);
                }
                // This format has no header line, so the rows are objects 0 to 2; in the CSV
                // output below they are records 1 to 3.
                ASSERT_EQ(objects.size(), 3u);
                EXPECT_EQ(objects[1].member("status")->text, c.status);
                EXPECT_EQ(objects[1].member("message")->text, c.message);
                // One result column is looked at here; the CSV part below goes through all four.
                EXPECT_EQ(objects[1].member("total")->type, json_value::kind::null);
                // Rows that are echoed are compared in the CSV part, where the cells stand as
                // typed; JSON may write a number in another form.
                if (!c.echoed) {
                    EXPECT_EQ(objects[1].member("T_C")->type, json_value::kind::null);
                }
                EXPECT_EQ(objects[2].member("status")->text, "ok");
                continue;
            }
            const std::vector<csv::record> rows = read_csv(r.out);
            ASSERT_EQ(rows.size(), 4u);
            const std::vector<std::string>& bad = rows[2].cells;
            // Four cells of the header, then status and message, then four results. p_Pa is among
            // the results because this header does not name it. Cells 4 and 5 are therefore status
            // and message, and 6 to 9 the results.
            ASSERT_EQ(bad.size(), 10u) << "T_C,x,y,method,status,message,total,total_f,p_Pa,ratio";
            EXPECT_EQ(bad[4], c.status);
            EXPECT_EQ(bad[5], c.message);
            for (std::size_t i = 6; i < 10; ++i) EXPECT_EQ(bad[i], "") << "no result of a row that is not ok";
            if (c.echoed) {
                // The typed line goes through the same reader as the output, so the contents of
                // the cells are compared and not the way they were quoted.
                std::vector<csv::record> typed = read_csv(c.line);
                ASSERT_EQ(typed.size(), 1u);
                EXPECT_EQ(std::vector<std::string>(bad.begin(), bad.begin() + 4), typed[0].cells);
            } else {
                // Four empty cells: the row keeps its full width although none of its text is
                // written back.
                EXPECT_EQ(std::vector<std::string>(bad.begin(), bad.begin() + 4), std::vector<std::string>(4));
            }
            // The rows before and after the bad one show that a failure stays within its own row.
            EXPECT_EQ(rows[1].cells[4], "ok");
            EXPECT_EQ(rows[3].cells[4], "ok");
        }
    }
}

TEST(Batch, TheSummaryNamesTheFirstLinesThatAreNotOk) {
    std::string input = "T_C,x\n";
    for (int i = 0; i < 9; ++i) input += i % 3 ? "1,1\n" : "x,1\n";
    EXPECT_EQ(run(input).err, "demo: 3 of 9 rows are not ok (lines 2, 5, 8); the status and message of each say why.\n");
    input = "T_C,x\n";
    // With more than five bad rows the list stops after the fifth line number and ends in dots,
    // while the count in front stays complete.
    for (int i = 0; i < 8; ++i) input += "x,1\n";
    EXPECT_EQ(run(input).err,
              "demo: 8 of 8 rows are not ok (lines 2, 3, 4, 5, 6, ...); the status and message of each say why.\n");
}

// A bad row costs only itself, but without a header no cell can be given a column, so here the
// whole run is refused.
TEST(Batch, AFileThatCannotBeReadOrAHeaderThatIsRefusedWritesNoRow) {
    // Messages about the names in a header end with the columns of the table; those about a
    // missing header or text that cannot be read do not.
    const std::string columns = "; the columns are T_C (required), p_Pa, x, y, method (sum|product).\n";
    struct test_case {
        std::string input;
        std::string err;
    } cases[] = {
        {"", "demo: the batch input holds no header row: it is empty, or holds only blank lines and comments.\n"},
        {"# only a comment\n\n  \n",
         "demo: the batch input holds no header row: it is empty, or holds only blank lines and comments.\n"},
        {"T_C,z\n1,2\n", "demo: line 1 (the header): column 2, \"z\", is not a column" + columns},
        {"T_C,x,\n1,2,\n", "demo: line 1 (the header): column 3, \"\", is not a column" + columns},
        {"t_c,x\n", "demo: line 1 (the header): column 1, \"t_c\", is not a column" + columns},  // case counts
        {"status,T_C\n", "demo: line 1 (the header): column 1, \"status\", is not a column" + columns},
        {"T_C,x,T_C\n", "demo: line 1 (the header): the column \"T_C\" is named twice" + columns},
        {"#\nx,y\n1,\n", "demo: line 2 (the header): the column \"T_C\", which is required, is missing" + columns},
        {"\xFF\xFET\0_\0C\0\n", "demo: the header cannot be read: line 1, cell 1: the text is not UTF-8 (byte 0xFF).\n"},
        {"T_C,\"x\n1,2\n",
         "demo: the header cannot be read: line 1, cell 2: a quoted cell runs to the end of the line (a line break "
         "inside a cell is not taken).\n"},
        {std::string(10 * 1024 * 1024, 'T'),
         "demo: the header cannot be read: line 1: the line is longer than 65536 bytes.\n"},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.err);
        const batch_run r = run(c.input);
        EXPECT_EQ(r.status, exit_unreadable_input);
        // Not even the output's header is written before the header of the input has been
        // accepted.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
    // Blanks around a header's names do not count; a header alone is a run of no rows.
    const batch_run r = run("\xEF\xBB\xBF T_C , x\n");
    // The input begins with the UTF-8 byte order mark. It is dropped, like the blanks, and so does
    // not become part of the first name.
    EXPECT_EQ(r.status, exit_normal);
    EXPECT_EQ(r.out, "T_C,x,status,message,total,total_f,p_Pa,ratio\n");
}

TEST(Batch, OutputThatCannotBeWrittenStopsTheRun) {
    std::string input = "T_C,x\n";
    // The digits of 0 to 99999 take 488890 bytes and the ",1" with its line break another 300000,
    // so much input is left when the output fails early.
    for (int i = 0; i < 100000; ++i) input += std::to_string(i) + ",1\n";
    // On one job, and on several while the workers have blocks in hand.
    for (const unsigned jobs : {1u, 4u})
        for (const std::size_t room : {std::size_t(0), std::size_t(10), std::size_t(100000)}) {
            SCOPED_TRACE(std::to_string(jobs) + " jobs, room " + std::to_string(room));
            // No room at all fails on the header, 10 bytes end in the middle of it, and 100000
            // bytes let many rows through first.
            test_support::full_screen screen(room);
            std::ostream out(&screen);
            std::istringstream in(input);
            std::ostringstream err;
            batch_settings settings;
            settings.jobs = jobs;
            EXPECT_EQ(run_batch(demo_table, "demo", in, out, err, settings), exit_standard_output);
            EXPECT_EQ(err.str(), "");  // the caller says why, as it knows the reason
            // The run stops at the first block that cannot be written, with
            // at most a few blocks per job read ahead.
            EXPECT_LT(in.tellg(), std::streamoff(input.size()));
            // Exactly the bytes that fit have arrived: what there was room for is not held back,
            // and nothing is added after the failure.
            EXPECT_EQ(screen.shown.size(), room);
        }
}

// Rows of every kind, in a random order, many blocks long.
std::string mixed_rows(std::size_t n) {
    // Among these are good rows with sums and products, cells that are no number, refused and
    // missing values, results that are not finite, an exception from the row function, and lines
    // that cannot be split into the five cells of the header.
    const char* kinds[] = {"25,1.5,,,",     "0.1,,0.2,product,", "abc,1,,,",       "5,0,,,",   "-300,1,,,",
                           "1,2,3,,",       "1,2",               "1,\"2",          "1,2,,avg,", "7,1e-3,,sum,9e4",
                           "666,1,,,",      "1e308,,1e308,product,", "3.25,-2,,,", "\xFF,1,,,", ",1,,,"};
    // The seed is fixed and the standard lays down the sequence of std::mt19937, so the text is
    // the same in each run of the test and a failure can be repeated.
    std::mt19937 random(21);
    std::string text = "T_C,x,y,method,p_Pa\n";
    for (std::size_t i = 0; i < n; ++i) {
        text += kinds[random() % std::size(kinds)];
        // Rows 0, 7, 14 and so on end in a carriage return and a line feed. After row 0 and each
        // thousandth one come a comment and a blank line, so line numbers run ahead of the count
        // of rows.
        text += i % 7 ? "\n" : "\r\n";
        if (i % 1000 == 0) text += "# a comment\n\n";
    }
    return text;
}

// With several jobs, blocks of rows may be finished in any order. Equality with the run on one job
// shows that they are still written in the order of the input and that the summary is the same.
TEST(Batch, TheSameBytesForAnyNumberOfJobs) {
    const std::string input = mixed_rows(30000);
    for (const batch_format format : {batch_format::csv, batch_format::jsonl}) {
        batch_settings settings;
        settings.format = format;
        settings.jobs = 1;
        const batch_run one = run(input, settings);
        EXPECT_EQ(one.status, exit_rows_not_ok);
        // One line of output for each row of input, good or bad, and one more for the header that
        // CSV has and JSON Lines lacks. Comments and blank lines of the input give none.
        EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), format == batch_format::csv ? 30001 : 30000);
        for (const unsigned jobs : {2u, 8u, 13u}) {
            SCOPED_TRACE(jobs);
            settings.jobs = jobs;
            const batch_run many = run(input, settings);
            EXPECT_EQ(many.status, one.status);
            // EXPECT_TRUE on the comparison, because EXPECT_EQ would print both texts, of some
            // 30000 lines each, when they differ.
            EXPECT_TRUE(many.out == one.out);
            // The summary holds the first bad line numbers, so these must not depend on the number
            // of jobs either.
            EXPECT_EQ(many.err, one.err);
        }
    }
}

// A clock that moves on by `step` seconds each time it is read.
struct stepping_clock {
    double step;
    double now = 0.0;
    // The step is added before the value is returned, so a step of 0.3 gives 0.3, 0.6, 0.9 and so
    // on, and the first reading is not 0.
    double operator()() { return now += step; }
};

// The time comes from the clock in the settings, so a short run can pass for a long one and the
// result does not hang on the speed of the machine.
TEST(Batch, ProgressOnATerminalOnlyAndClearedAtTheEnd) {
    std::string input = "T_C,x\n";
    for (int i = 0; i < 3000; ++i) input += "1,2\n";
    batch_settings settings;
    // At 0.3 seconds a reading, a few readings take the run past its first second, before which no
    // progress is shown.
    settings.clock = stepping_clock{0.3};
    // The time left is worked out with the size of the input in bytes; 0 stands for a size that is
    // not known.
    settings.input_size = input.size();
    // Not a terminal: nothing on standard error, however long the run.
    EXPECT_EQ(run(input, settings).err, "");

    settings.progress = true;
    const batch_run shown = run(input, settings);
    EXPECT_EQ(shown.status, exit_normal);
    // The progress line goes to standard error and must leave the rows themselves untouched.
    EXPECT_EQ(shown.out, run(input).out);
    // The carriage return takes the cursor back to the start of the line, so that each state
    // overwrites the one before it.
    EXPECT_EQ(shown.err.rfind("\rdemo: ", 0), 0u) << shown.err;
    EXPECT_NE(shown.err.find(" rows, "), std::string::npos);
    EXPECT_NE(shown.err.find(" rows/s, "), std::string::npos);
    // The sequence "\x1b[K" erases the rest of the line; without it the end of a longer earlier
    // state would remain visible.
    EXPECT_NE(shown.err.find(" s left\x1b[K"), std::string::npos);
    // At the end the line is cleared, so that whatever is printed next starts on an empty one.
    EXPECT_TRUE(shown.err.ends_with("\r\x1b[K")) << shown.err;
    // A line break would leave the earlier states standing on the screen, one below the other.
    EXPECT_EQ(shown.err.find('\n'), std::string::npos);

    // A run shorter than a second shows nothing; without the input's size, no time left.
    settings.clock = stepping_clock{1e-6};
    // Even one reading for each of the 3000 rows would add up to no more than 0.003 seconds.
    EXPECT_EQ(run(input, settings).err, "");
    settings.clock = stepping_clock{0.3};
    settings.input_size = 0;
    const batch_run unknown_size = run(input, settings);
    EXPECT_NE(unknown_size.err.find(" rows/s\x1b[K"), std::string::npos) << unknown_size.err;
    EXPECT_EQ(unknown_size.err.find(" left"), std::string::npos);
}

// The destructor removes the folder and what is in it when the test's scope ends, also after a
// failed ASSERT, which returns from the test. A copy would remove the same folder a second time,
// so it is used as a plain local object.
struct temporary_folder {
    temporary_folder() {
        path = std::filesystem::temp_directory_path() /
               ("batch_test_" + std::to_string(std::random_device{}()) + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(path);
    }
    ~temporary_folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// Takes the way of a command line: the driver opens the named file itself, or reads the stream
// passed here where the name is "-". The size of the text goes along with the stream.
batch_run run_request(const batch_request& request, const std::string& standard_input = "") {
    std::istringstream in(standard_input);
    std::ostringstream out, err;
    const int status = run_batch(demo_table, "demo", request, in, standard_input.size(), out, err, false);
    return {status, out.str(), err.str()};
}

TEST(Batch, TheFileOfACommandLine) {
    temporary_folder folder;
    const std::filesystem::path file = folder.path / "rows.csv";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the run below opens it.
    std::ofstream(file) << good_rows;
    const std::string expected = run(good_rows).out;

    // The file name alone is given; the format keeps its default, CSV.
    EXPECT_EQ(run_request({file.string()}).out, expected);
    EXPECT_EQ(run_request({"-"}, good_rows).out, expected);
    EXPECT_EQ(run_request({"-", batch_format::jsonl, 3}, good_rows).out, run(good_rows, jsonl()).out);

    // The folder exists and the file does not, so the message ends with the system's own reason.
    const batch_run missing = run_request({(folder.path / "none.csv").string()});
    EXPECT_EQ(missing.status, exit_unreadable_input);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "demo: cannot read \"" + (folder.path / "none.csv").string() + "\": No such file or directory.\n");
    // A folder gets its own message: on Linux it can be opened for reading, and the failure would
    // come no sooner than the first read.
    const batch_run directory = run_request({folder.path.string()});
    EXPECT_EQ(directory.status, exit_unreadable_input);
    EXPECT_EQ(directory.err, "demo: cannot read \"" + folder.path.string() + "\": it is a folder.\n");
}

// A row_input can be filled without any file, which lets other callers use the row function of a
// table on plain values.
TEST(BatchTable, RowInputByColumnName) {
    row_input in(demo_table);
    EXPECT_FALSE(in.given("T_C"));
    EXPECT_EQ(in.number("T_C"), std::nullopt);
    in.set_number("T_C", 25.0);
    EXPECT_EQ(in.number("T_C"), 25.0);
    EXPECT_TRUE(in.set_choice("method", std::string_view("product")));
    // A choice is held as the index of its word in the column's list: sum is 0 and product is 1.
    EXPECT_EQ(in.choice("method"), 1u);
    EXPECT_FALSE(in.set_choice("method", std::string_view("avg")));
    // A word that is not in the list returns false and leaves the earlier choice standing.
    EXPECT_EQ(in.choice("method"), 1u);
    in.set_choice("method", std::size_t(0));
    EXPECT_EQ(in.choice("method"), 0u);
    // Text and number are kept apart: setting the number above left the text empty, and a text
    // that is set keeps its blanks.
    EXPECT_EQ(in.text("T_C"), "");
    in.set_text("T_C", " 25 ");
    EXPECT_EQ(in.text("T_C"), " 25 ");
    // Programming errors: no such column, the wrong kind, a value that is no finite number.
    EXPECT_THROW(in.number("T"), std::invalid_argument);
    EXPECT_THROW(in.number("method"), std::invalid_argument);
    EXPECT_THROW(in.choice("T_C"), std::invalid_argument);
    // The refused value is not stored, so x still has none. The computation below depends on that,
    // as x and y exclude each other.
    EXPECT_THROW(in.set_number("x", std::nan("")), std::invalid_argument);
    // With two words the last valid index is 1.
    EXPECT_THROW(in.set_choice("method", std::size_t(2)), std::invalid_argument);
    EXPECT_THROW(in.given("T"), std::invalid_argument);
    // The same row function as the batch calls, on numbers.
    in.set_number("y", 4.0);
    const row_result result = demo_table.compute(in);
    ASSERT_TRUE(result.ok());
    // T_C is 25, y is 4 and the method is back at sum, so the total is 29.
    EXPECT_EQ(result.values[0].value(), 29.0);
    // A value carries its own precision. This one is total_f, a float, and the type decides how
    // many digits are written.
    EXPECT_EQ(result.values[1].type(), real_type::float32);
    // No p_Pa was set, so the result shows the value that the row function takes in its place.
    EXPECT_EQ(result.values[2].value(), 101325.0);
}

// The problems are gathered into one text with a line for each, so a single call shows them all. A
// sound table gives an empty text.
TEST(BatchTable, ProblemsOfATable) {
    EXPECT_EQ(table_problems(demo_table), "");
    // The second "a" is a repeat and "b c" holds a blank, which is why the same message stands
    // twice in the expected text.
    static constexpr std::string_view bad_words[] = {"a", "a", "b c"};
    static constexpr input_column inputs[] = {
        {.name = "T_C"}, {.name = "T_C"}, {.name = "T C"}, {.name = "mode", .words = bad_words}, {.name = "status"}};
    // A result may share its name with an input that is a number, as p_Pa does in the demo table,
    // but not with a choice.
    static constexpr result_column results[] = {{"mode", real_type::float32}, {"", real_type::float64}};
    EXPECT_EQ(table_problems({inputs, results, nullptr}),
              "the input column T_C is repeated\n"
              "the input column \"T C\" is no machine name\n"
              "the choice mode has a word that is empty, repeated or not plain\n"
              "the choice mode has a word that is empty, repeated or not plain\n"
              "the result column mode is also a choice\n"
              "the result column \"\" is no machine name\n"
              "status is a column of every batch output, not of a table\n"
              "the table has no row function\n");
}

// A row function whose results do not fit its table costs the row its results and gives it the
// status internal_error; the rows after it are still computed.
TEST(BatchTable, ResultsTheTableDoesNotDeclareFailTheirRowOnly) {
    static constexpr input_column inputs[] = {{.name = "n", .required = true}};
    static constexpr result_column results[] = {{"a", real_type::float32}, {"b", real_type::float64}};
    const batch_table table{inputs, results, [](const row_input& in) -> row_result {
                                // The number in the row picks what the function returns, so each
                                // line of the input below tries one case. Each of them has a value
                                // in n, which the dereference needs.
                                switch (static_cast<int>(*in.number("n"))) {
                                    // The fitting case: a float for a and a double for b, as the
                                    // columns are declared.
                                    case 1: return {"ok", {}, {1.5f, 2.5}, {}};
                                    case 2: return {"ok", {}, {1.5f}, {}};
                                    // 1.5 is the same number in both precisions, yet the row
                                    // fails, because the type of the value is compared with that
                                    // of the column.
                                    case 3: return {"ok", {}, {1.5, 2.5}, {}};
                                    case 4: return {"", {}, {}, {}};
                                    // A result without a value is no mistake: its cell stays empty
                                    // and the row is ok.
                                    case 5: return {"ok", {}, {std::nullopt, std::optional<double>()}, {}};
                                    // An int carries no text to pass on, so the message ends
                                    // without a reason; the demo table's exception at 666 has one,
                                    // and it is quoted.
                                    default: throw 5;
                                }
                            }};
    std::istringstream in("n\n1\n2\n3\n4\n5\n6\n");
    std::ostringstream out, err;
    EXPECT_EQ(run_batch(table, "t", in, out, err, {}), exit_rows_not_ok);
    EXPECT_EQ(out.str(),
              "n,status,message,a,b\n"
              "1,ok,,1.5,2.5\n"
              "2,internal_error,the row function gave 1 values for 2 results,,\n"
              "3,internal_error,the row function gave a in another precision than its column's,,\n"
              "4,internal_error,the row function gave no status,,\n"
              "5,ok,,,\n"
              "6,internal_error,the row function failed,,\n");
}

// A table whose row gives n result rows, each a case of its own: its x is
// x + k, which stands in the x column; a row of n below zero ends at a limit
// it names, with the value that still holds (k) and one that does not (x).
std::vector<row_result> expanded_rows(const row_input& in) {
    // An empty x counts as 0, so the row "3," gives 1, 2 and 3. n is taken without a check, and
    // each input below has a value in it.
    const double n = *in.number("n"), x = in.number("x").value_or(0.0);
    // The infinity does not reach the output, where the x column keeps the typed cell, while k = 2
    // is written although the status is not ok.
    if (n < 0) return {{"limit", "it stops at 2", {std::numeric_limits<double>::infinity(), 2.0}, {}, false}};
    std::vector<row_result> rows;
    for (int k = 1; k <= n; ++k) {
        row_result row = ok_row({x + k, double(k)});
        // With this set, the computed x replaces the typed one: a row with n = 2 and x = 10 shows
        // 11 and then 12.
        row.own_inputs = true;
        rows.push_back(row);
    }
    return rows;  // none for n = 0
}
constexpr input_column expanded_inputs[] = {{.name = "n", .required = true}, {.name = "x"}};
// x is also an input column, so a header that names it has it once, in the place the header gives
// it, and k alone follows the message.
constexpr result_column expanded_results[] = {{"x", real_type::float64}, {"k", real_type::float64}};
constexpr batch_table expanded_table{.inputs = expanded_inputs, .results = expanded_results, .compute_rows = expanded_rows};

TEST(Batch, ARowOfSeveralResultRowsWritesEachWithTheCellsOfItsRow) {
    EXPECT_EQ(table_problems(expanded_table), "");
    const std::string input = "n,x\n2,10\n0,1\n-1,5\n3,\n";
    // The same text is due on one job and on several, although the rows of output no longer match
    // those of input one to one.
    for (const unsigned jobs : {1u, 3u}) {
        std::istringstream in(input);
        std::ostringstream out, err;
        batch_settings settings;
        settings.jobs = jobs;
        EXPECT_EQ(run_batch(expanded_table, "t", in, out, err, settings), exit_rows_not_ok);
        EXPECT_EQ(out.str(),
                  "n,x,status,message,k\n"
                  "2,11,ok,,1\n"
                  "2,12,ok,,2\n"
                  "0,1,internal_error,the row function gave no rows,\n"
                  "-1,5,limit,it stops at 2,2\n"
                  "3,1,ok,,1\n"
                  "3,2,ok,,2\n"
                  "3,3,ok,,3\n");
        // Rows of input are counted, not lines of output.
        EXPECT_EQ(err.str(), "t: 2 of 4 rows are not ok (lines 3, 4); the status and message of each say why.\n");
    }
    std::istringstream in("n,x\n1,10\n-1,\n");
    std::ostringstream out, err;
    EXPECT_EQ(run_batch(expanded_table, "t", in, out, err, jsonl()), exit_rows_not_ok);
    // The empty x of the second row stays null, while its k is written beside a status that is not
    // ok.
    EXPECT_EQ(out.str(),
              "{\"n\":1,\"x\":11,\"status\":\"ok\",\"message\":null,\"k\":1}\n"
              "{\"n\":-1,\"x\":null,\"status\":\"limit\",\"message\":\"it stops at 2\",\"k\":2}\n");
    // Either function alone makes a table complete; with both it would be open which one computes
    // a row.
    EXPECT_EQ(table_problems({.inputs = expanded_inputs,
                              .results = expanded_results,
                              .compute = demo_table.compute,
                              .compute_rows = expanded_rows}),
              "the table has two row functions, compute and compute_rows\n");
}

}  // namespace
}  // namespace console
