// Writing a fixed file on Windows (replace_file_windows.cpp): the new bytes
// take the old ones' place, a read-only file is left alone, and a file that
// another program holds open is reported and left intact.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dedecms/fixes/file_replacer.h"
#include "report_test_support.h"

namespace zentaro::dedecms {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

constexpr std::string_view kOld = "<p>{dede:list}</p>\r\n";
constexpr std::string_view kNew = "<p>{dede:list/}</p>\r\n";

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Nothing but the file itself in its folder: no temporary file left behind.
std::size_t EntriesIn(const fs::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

class WindowsFixWriterTest : public ::testing::Test {
protected:
    TempFolder dir;
    // A Chinese name, as designers give them.
    const fs::path file = fs::path(dir.path()) / L"栏目列表.htm";
    void SetUp() override { std::ofstream(file, std::ios::binary) << kOld; }
};

TEST_F(WindowsFixWriterTest, ReplacesTheFileAndLeavesNothingBeside) {
    const WriteResult result = ReplaceFileContents(file, kOld, kNew);
    EXPECT_EQ(result.outcome, WriteOutcome::Written) << result.reason;
    EXPECT_EQ(Read(file), kNew);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST_F(WindowsFixWriterTest, AFileHeldOpenIsReportedAndLeftIntact) {
    // As an editor that keeps the file open without letting others delete or
    // replace it.
    const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const WriteResult result = ReplaceFileContents(file, kOld, kNew);
    CloseHandle(held);
    EXPECT_EQ(result.outcome, WriteOutcome::Failed);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(Read(file), kOld);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST_F(WindowsFixWriterTest, AReadOnlyFileIsNotWritten) {
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    const WriteResult result = ReplaceFileContents(file, kOld, kNew);
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(result.outcome, WriteOutcome::Failed);
    EXPECT_EQ(Read(file), kOld);
}

TEST_F(WindowsFixWriterTest, AFileChangedSinceItWasReadIsLeftAsItIs) {
    const WriteResult result = ReplaceFileContents(file, "<p>as it was read</p>", kNew);
    EXPECT_EQ(result.outcome, WriteOutcome::ChangedSinceRead);
    EXPECT_EQ(Read(file), kOld);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

}  // namespace
}  // namespace zentaro::dedecms
