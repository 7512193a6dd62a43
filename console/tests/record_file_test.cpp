/*
 * Runs record_file against real files and compares the bytes that arrive. Each RecordFileTest case
 * gets a folder of its own, made in SetUp and removed in TearDown, and contents() reads a file
 * back through a separate stream, so records are flushed or closed before they are compared. The
 * cases cover encoding, replacement of an older file, locking and names that cannot be created.
 * The last test writes to a device instead and needs no folder.
 */
#include "console/record_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace console {
namespace {

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string contents(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test runs that go on at the same time out of
        // each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("record_file_test_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }
    std::string path(const char* name) const { return (folder / name).string(); }
    std::filesystem::path folder;
};

TEST_F(RecordFileTest, WritesCodePage437WithTheControlCharacterKept) {
    {
        record_file f(path("COOL.OUT"));
        f.write_record("    <Input> ");
        f.write_record("_____");
        f.write(record_layout{} << blanks(1) << "A [m²] =" << fixed(6, 2) << " °C", {12.5});
        f.flush();
        // In code page 437 FD is the superscript two and F8 the degree sign. The literal is split
        // before C because \xF8C would be read as one escape.
        EXPECT_EQ(contents(path("COOL.OUT")), "    <Input> \n_____\n A [m\xFD] = 12.50 \xF8" "C\n");
    }
}

TEST_F(RecordFileTest, ReplacesAnOlderFile) {
    // The temporary stream closes at the end of this statement, before record_file opens the same
    // name.
    std::ofstream(path("MOLARO.OUT")) << "old contents\n";
    record_file f(path("MOLARO.OUT"));
    f.close();
    EXPECT_EQ(contents(path("MOLARO.OUT")), "");
}

TEST_F(RecordFileTest, FlushedRecordsSurviveWithoutClose) {
    record_file f(path("COOL.OUT"));
    f.write_record(" run 1");
    f.flush();
    EXPECT_EQ(contents(path("COOL.OUT")), " run 1\n");
}

TEST_F(RecordFileTest, ALockedFileIsLeftAsItIsUntilItsHolderClosesIt) {
    record_file first(path("COOL.OUT"));
    first.write_record(" run 1");
    first.flush();
    try {
        record_file second(path("COOL.OUT"));
        FAIL() << "the second file was opened";
    } catch (const output_file_error& e) {
        EXPECT_TRUE(e.held_by_another_program);
        EXPECT_EQ(describe(e).find("*** The file \"" + path("COOL.OUT") + "\" is in use"), 0u) << describe(e);
    }
    first.write_record(" run 2");  // the first program writes on, at its own offset
    first.close();
    // Had the refused opening emptied the file, " run 2" would stand behind seven zero bytes, the
    // length of " run 1" with its line end.
    EXPECT_EQ(contents(path("COOL.OUT")), " run 1\n run 2\n");
    record_file third(path("COOL.OUT"));  // the lock went with the close
    EXPECT_EQ(contents(path("COOL.OUT")), "");
}

TEST_F(RecordFileTest, CannotBeCreated) {
    std::filesystem::create_directory(path("COOL.OUT"));  // the name is taken by a folder
    EXPECT_THROW(record_file f(path("COOL.OUT")), output_file_error);
    if (geteuid() != 0) {  // root writes anywhere
        std::filesystem::create_directory(path("locked"));
        std::filesystem::permissions(path("locked"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_THROW(record_file f(path("locked/COOL.OUT")), output_file_error);
    }
}

TEST(RecordFileFull, FullDeviceIsReportedAtFlush) {
    record_file f("/dev/full");
    // Stands outside the try: the record has to be accepted here, and the error may come only with
    // the flush.
    f.write_record(" a record");
    try {
        f.flush();
        FAIL() << "no error";
    } catch (const output_file_error& e) {
        EXPECT_EQ(e.file, "/dev/full");
        EXPECT_FALSE(e.reason.empty());
    }
}

}  // namespace
}  // namespace console
