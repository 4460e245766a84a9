// Writing a fixed template in place of the old one: bytes outside the edits
// kept, a file changed since it was read left alone, read-only files and
// folders, symbolic and hard links, permissions and owner, and every step
// that can fail leaving the original as it was and no temporary file behind.
// Failures that root would not meet (it ignores permission bits) are made by
// wrapping the system's operations. The Windows build runs the same tests;
// those about POSIX files (named pipes, permission bits, owners) are skipped
// there, and fix_writer_windows_test.cpp adds Windows' own.
#include "dedecms/fixes/file_replacer.h"
#include "dedecms/checks/text_edits.h"
#include "dedecms/files/template_files.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

#if !defined(_WIN32)
struct stat Stat(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st;
}
#endif

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

#if defined(_WIN32)
constexpr const char* kPosixOnly = "POSIX files: Windows has no named pipes, permission bits or owners of this kind";
// Making a symbolic link takes a privilege on Windows, and Wine cannot.
bool CanMakeLinks(const fs::path& folder) {
    std::error_code error, ignored;
    fs::create_symlink("target", folder / "probe-link", error);
    fs::remove(folder / "probe-link", ignored);
    return !error;
}
#else
bool RunningAsRoot() { return geteuid() == 0; }
#endif

constexpr std::string_view kOld = "<p>{dede:field name=title/}</p>\n";
constexpr std::string_view kNew = "<p>{dede:field name='title'/}</p>\n";

// The steps ReplaceFileContents takes through the system's operations.
enum class Step { Inspect, CreateTemporary, Write, FlushAndClose, Replace };

// The system's operations, but one step fails with `error` (after the step
// before it really ran), and `during` runs in place of nothing at that step
// when no error is given.
class FailingAt final : public ReplaceFileSystem {
public:
    FailingAt(Step step, std::errc error) : step_(step), error_(std::make_error_code(error)) {}
    FailingAt(Step step, std::function<void()> during) : step_(step), during_(std::move(during)) {}

    std::error_code Inspect(const fs::path& path, ReplaceTarget& target) override {
        if (const auto e = At(Step::Inspect)) return *e;
        return system_.Inspect(path, target);
    }
    std::error_code CreateTemporary(const ReplaceTarget& target, TemporaryFile& temporary) override {
        if (const auto e = At(Step::CreateTemporary)) return *e;
        return system_.CreateTemporary(target, temporary);
    }
    std::error_code Write(TemporaryFile& temporary, std::string_view bytes) override {
        if (const auto e = At(Step::Write)) return *e;
        return system_.Write(temporary, bytes);
    }
    std::error_code FlushAndClose(TemporaryFile& temporary) override {
        if (const auto e = At(Step::FlushAndClose)) return *e;
        return system_.FlushAndClose(temporary);
    }
    std::error_code Replace(TemporaryFile& temporary, const ReplaceTarget& target) override {
        if (const auto e = At(Step::Replace)) return *e;
        return system_.Replace(temporary, target);
    }
    void Discard(TemporaryFile& temporary) override { system_.Discard(temporary); }

private:
    std::optional<std::error_code> At(Step step) {
        if (step != step_) return std::nullopt;
        if (during_) {
            during_();
            return std::nullopt;
        }
        return error_;
    }

    ReplaceFileSystem& system_ = SystemReplaceFileSystem();
    Step step_;
    std::error_code error_;
    std::function<void()> during_;
};

class FixWriterTest : public ::testing::Test {
protected:
    // The file holds what it held, and its folder holds nothing else.
    void ExpectUntouched(const fs::path& file, std::string_view bytes) {
        EXPECT_EQ(Read(file), bytes);
        EXPECT_EQ(Names(file.parent_path()), std::set<std::string>{file.filename().string()});
    }

    TempFolder dir;
};

// ---- the bytes ------------------------------------------------------------------

struct BytesCase {
    const char* name;
    std::string before;
    std::string needle;  // replaced by `replacement` (first occurrence)
    std::string replacement;
    std::string after;
};

// Named by its name where a test fails.
void PrintTo(const BytesCase& c, std::ostream* out) { *out << c.name; }

class FixWriterBytesTest : public FixWriterTest, public ::testing::WithParamInterface<BytesCase> {};

TEST_P(FixWriterBytesTest, EveryByteOutsideTheEditsIsKept) {
    const BytesCase& c = GetParam();
    const std::string path = dir.Write("index.htm", c.before);
    std::string bytes, reason;
    ASSERT_TRUE(ReadTemplateFile(path, bytes, reason)) << reason;
    const std::size_t at = bytes.find(c.needle);
    ASSERT_NE(at, std::string::npos);
    const std::vector<TextEdit> edits{{{at, at + c.needle.size()}, c.replacement}};

    const WriteResult result = ReplaceFileContents(path, bytes, ApplyEdits(bytes, edits));
    EXPECT_EQ(result.outcome, WriteOutcome::Written) << result.reason;
    EXPECT_EQ(Read(path), c.after);
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"index.htm"});
}

// "\xB1\xEA\xCC\xE2" is GBK for a two-character title; "\xB5\x5C" ends in 0x5C.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixWriterBytesTest,
    ::testing::Values(
        BytesCase{"GbkCrlf", "<title>\xB1\xEA\xCC\xE2</title>\r\n{dede:field name=title/}\r\n\xB5\x5C\r\n", "name=title",
                  "name='title'", "<title>\xB1\xEA\xCC\xE2</title>\r\n{dede:field name='title'/}\r\n\xB5\x5C\r\n"},
        BytesCase{"NoFinalNewline", "a\n{dede:x}", "x", "y", "a\n{dede:y}"},
        BytesCase{"ByteOrderMarkRemoved", "\xEF\xBB\xBF<p>\n", "\xEF\xBB\xBF", "", "<p>\n"},
        BytesCase{"MixedLineEnds", "a\r\nb\nc\r", "b", "B", "a\r\nB\nc\r"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixWriterTest, SameBytesAreNotWrittenAtAll) {
    const std::string path = dir.Write("index.htm", kOld);
    // An old time: a file written again would have a new one.
    const fs::file_time_type old = fs::last_write_time(path) - std::chrono::hours(24);
    fs::last_write_time(path, old);
    const WriteResult result = ReplaceFileContents(path, kOld, kOld);
    EXPECT_EQ(result.outcome, WriteOutcome::NothingToWrite);
    EXPECT_EQ(fs::last_write_time(path), old);
    ExpectUntouched(path, kOld);
}

TEST_F(FixWriterTest, AVeryLongNameGetsATemporaryFileToo) {
#if defined(_WIN32)
    constexpr std::size_t kLongName = 200;  // the whole path within Windows' 260 characters
#else
    constexpr std::size_t kLongName = 250;  // near the longest name, 255 bytes
#endif
    const std::string path = dir.Write(std::string(kLongName, 'n') + ".htm", kOld);
    const WriteResult result = ReplaceFileContents(path, kOld, kNew);
    EXPECT_EQ(result.outcome, WriteOutcome::Written) << result.reason;
    ExpectUntouched(path, kNew);
}

// ---- changed since it was read ----------------------------------------------------

TEST_F(FixWriterTest, AFileChangedSinceItWasReadIsLeftAsItIs) {
    for (const std::string_view changed : {std::string_view("<p>{dede:field name=TITLE/}</p>\n"),  // same size
                                           std::string_view("<p>{dede:field name=title/}</p>\nmore\n"),
                                           std::string_view("")}) {
        const std::string path = dir.Write("index.htm", changed);
        const WriteResult result = ReplaceFileContents(path, kOld, kNew);
        EXPECT_EQ(result.outcome, WriteOutcome::ChangedSinceRead) << changed;
        EXPECT_TRUE(Contains(result.reason, "被改过")) << result.reason;
        ExpectUntouched(path, changed);
    }
}

TEST_F(FixWriterTest, ASaveWhileTheNewBytesAreWrittenIsNotOverwritten) {
    const std::string path = dir.Write("index.htm", kOld);
    const std::string saved = "<p>saved by an editor meanwhile</p>\n";
    FailingAt editorSaves(Step::FlushAndClose, [&] { dir.Write("index.htm", saved); });
    const WriteResult result = ReplaceFileContents(path, kOld, kNew, editorSaves);
    EXPECT_EQ(result.outcome, WriteOutcome::ChangedSinceRead) << result.reason;
    ExpectUntouched(path, saved);
}

// ---- what is not written -----------------------------------------------------------

TEST_F(FixWriterTest, AReadOnlyFileIsReportedAndLeftIntact) {
    // Also as root, who could write it: the designer marked it read-only.
    const std::string path = dir.Write("index.htm", kOld);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::perms readOnly = fs::status(path).permissions();
    const WriteResult result = ReplaceFileContents(path, kOld, kNew);
    EXPECT_EQ(result.outcome, WriteOutcome::Failed);
    EXPECT_TRUE(Contains(result.reason, "只读")) << result.reason;
    ExpectUntouched(path, kOld);
    EXPECT_EQ(fs::status(path).permissions(), readOnly);
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);  // so that the folder can be removed
}

TEST_F(FixWriterTest, AReadOnlyFolderIsReportedAndTheFileLeftIntact) {
    const std::string path = dir.Write("templets/index.htm", kOld);
    const fs::path folder = fs::path(path).parent_path();
    WriteResult result;
#if defined(_WIN32)
    // A folder's read-only mark does not keep files out on Windows: the
    // system's refusal is made.
    if (true) {
#else
    if (RunningAsRoot()) {
#endif
        // Root may create files in any folder: the system's refusal is made.
        FailingAt folderRefuses(Step::CreateTemporary, std::errc::permission_denied);
        result = ReplaceFileContents(path, kOld, kNew, folderRefuses);
    } else {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        result = ReplaceFileContents(path, kOld, kNew);
        fs::permissions(folder, fs::perms::owner_all);
    }
    EXPECT_EQ(result.outcome, WriteOutcome::Failed);
    EXPECT_EQ(result.reason, "无法在文件所在的文件夹里新建临时文件：没有写入权限，文件保持原样");
    ExpectUntouched(path, kOld);
}

TEST_F(FixWriterTest, WhatIsNotARegularFileIsNotWritten) {
#if defined(_WIN32)
    GTEST_SKIP() << kPosixOnly;
#else
    const std::string folder = (dir.path() / "folder.htm").string();
    fs::create_directory(folder);
    const std::string fifo = dir / "pipe.htm";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        std::string path;
        std::string_view reason;
    };
    for (const Case& c : {Case{folder, "不是普通文件"}, Case{fifo, "不是普通文件"}, Case{dir / "missing.htm", "路径不存在"},
                          Case{dir / "dangling.htm", "路径不存在"}}) {
        if (c.path.ends_with("dangling.htm")) fs::create_symlink("nowhere.htm", c.path);
        const WriteResult result = ReplaceFileContents(c.path, kOld, kNew);
        EXPECT_EQ(result.outcome, WriteOutcome::Failed) << c.path;
        EXPECT_TRUE(Contains(result.reason, c.reason)) << c.path << ": " << result.reason;
    }
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"folder.htm", "pipe.htm", "dangling.htm"}));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(fs::read_symlink(dir / "dangling.htm"), "nowhere.htm");
#endif
}

TEST_F(FixWriterTest, AFileWithAnotherHardLinkIsNotCutOffFromIt) {
    const std::string path = dir.Write("index.htm", kOld);
    std::error_code linkError;
    fs::create_hard_link(path, dir / "copy.htm", linkError);
    if (linkError) GTEST_SKIP() << "this file system makes no hard links: " << linkError.message();
    const WriteResult result = ReplaceFileContents(path, kOld, kNew);
    EXPECT_EQ(result.outcome, WriteOutcome::Failed);
    EXPECT_TRUE(Contains(result.reason, "硬链接")) << result.reason;
    EXPECT_EQ(Read(path), kOld);
    EXPECT_EQ(Read(dir / "copy.htm"), kOld);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"index.htm", "copy.htm"}));
}

// ---- a step that fails ---------------------------------------------------------------

struct FailureCase {
    const char* name;
    Step step;
    std::errc error;
    std::string_view reason;
};

// Named by its name where a test fails.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FixWriterFailureTest : public FixWriterTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FixWriterFailureTest, LeavesTheOriginalAndNoTemporaryFile) {
    const FailureCase& c = GetParam();
    const std::string path = dir.Write("index.htm", kOld);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::perms permissions = fs::status(path).permissions();
    FailingAt failing(c.step, c.error);
    const WriteResult result = ReplaceFileContents(path, kOld, kNew, failing);
    EXPECT_EQ(result.outcome, WriteOutcome::Failed);
    EXPECT_EQ(result.reason, c.reason);
    ExpectUntouched(path, kOld);
    EXPECT_EQ(fs::status(path).permissions(), permissions);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FixWriterFailureTest,
    ::testing::Values(
        FailureCase{"Inspect", Step::Inspect, std::errc::too_many_symbolic_link_levels,
                    "无法找到要修改的文件：符号链接层数太多（可能互相指向）"},
        FailureCase{"CreateOnAReadOnlyDisk", Step::CreateTemporary, std::errc::read_only_file_system,
                    "无法在文件所在的文件夹里新建临时文件：所在的文件系统是只读的，文件保持原样"},
        FailureCase{"WriteOnAFullDisk", Step::Write, std::errc::no_space_on_device,
                    "写入临时文件时出错：磁盘空间不足，文件保持原样"},
        FailureCase{"Flush", Step::FlushAndClose, std::errc::io_error,
                    "把临时文件写到磁盘时出错：输入输出错误，文件保持原样"},
        FailureCase{"Rename", Step::Replace, std::errc::device_or_resource_busy,
                    "无法用修复后的内容替换文件：文件正被占用，文件保持原样"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixWriterTest, ARenameTheSystemRefusesLeavesTheOriginalAndNoTemporaryFile) {
    // The real rename() fails: it is aimed at a folder that is not empty.
    const std::string path = dir.Write("index.htm", kOld);
    dir.Write("busy/inside.htm", "x");
    class RenameOntoAFolder final : public ReplaceFileSystem {
    public:
        explicit RenameOntoAFolder(fs::path folder) : folder_(std::move(folder)) {}
        std::error_code Inspect(const fs::path& p, ReplaceTarget& t) override { return system_.Inspect(p, t); }
        std::error_code CreateTemporary(const ReplaceTarget& t, TemporaryFile& f) override {
            return system_.CreateTemporary(t, f);
        }
        std::error_code Write(TemporaryFile& f, std::string_view b) override { return system_.Write(f, b); }
        std::error_code FlushAndClose(TemporaryFile& f) override { return system_.FlushAndClose(f); }
        std::error_code Replace(TemporaryFile& f, const ReplaceTarget& t) override {
            ReplaceTarget elsewhere = t;
            elsewhere.file = folder_;
            return system_.Replace(f, elsewhere);
        }
        void Discard(TemporaryFile& f) override { system_.Discard(f); }

    private:
        ReplaceFileSystem& system_ = SystemReplaceFileSystem();
        fs::path folder_;
    } renameOntoAFolder(dir.path() / "busy");
    const WriteResult result = ReplaceFileContents(path, kOld, kNew, renameOntoAFolder);
    EXPECT_EQ(result.outcome, WriteOutcome::Failed);
    EXPECT_TRUE(Contains(result.reason, "无法用修复后的内容替换文件")) << result.reason;
    EXPECT_EQ(Read(path), kOld);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"index.htm", "busy"}));
    EXPECT_EQ(Names(dir.path() / "busy"), std::set<std::string>{"inside.htm"});
}

// ---- links, permissions, owner ---------------------------------------------------------

struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link path, what it points to
    std::string path;                                       // the path given
    std::string file;                                       // where the bytes are
};

// Named by its name where a test fails.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class FixWriterLinkTest : public FixWriterTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(FixWriterLinkTest, TheLinkStaysALinkAndItsFileGetsTheBytes) {
    const LinkCase& c = GetParam();
#if defined(_WIN32)
    if (!CanMakeLinks(dir.path())) GTEST_SKIP() << "this system does not let this user make symbolic links";
#endif
    const std::string file = dir.Write(c.file, kOld);
    for (const auto& [link, to] : c.links) {
        fs::create_directories((dir.path() / link).parent_path());
        fs::create_symlink(to, dir.path() / link);
    }
    const WriteResult result = ReplaceFileContents(dir / c.path, kOld, kNew);
    EXPECT_EQ(result.outcome, WriteOutcome::Written) << result.reason;
    EXPECT_EQ(Read(file), kNew);
    for (const auto& [link, to] : c.links) {
        EXPECT_TRUE(fs::is_symlink(dir.path() / link)) << link;
        EXPECT_EQ(fs::read_symlink(dir.path() / link), to) << link;
    }
    // No temporary file anywhere.
    std::size_t entries = 0;
    for (auto it = fs::recursive_directory_iterator(dir.path()); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_symlink() || !it->is_directory()) ++entries;
    }
    EXPECT_EQ(entries, c.links.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixWriterLinkTest,
    ::testing::Values(
        LinkCase{"SameFolder", {{"index.htm", "real.htm"}}, "index.htm", "real.htm"},
        LinkCase{"OtherFolder", {{"theme/index.htm", "../shared/index.htm"}}, "theme/index.htm", "shared/index.htm"},
        LinkCase{"Chain", {{"a.htm", "b.htm"}, {"b.htm", "sub/c.htm"}}, "a.htm", "sub/c.htm"},
        LinkCase{"ThroughALinkedFolder", {{"linked", "real"}}, "linked/index.htm", "real/index.htm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixWriterTest, PermissionsAreKept) {
#if defined(_WIN32)
    GTEST_SKIP() << kPosixOnly;
#else
    for (const mode_t mode : {0644u, 0600u, 0640u, 0664u, 0755u, 0604u}) {
        const std::string path = dir.Write("index.htm", kOld);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        const WriteResult result = ReplaceFileContents(path, kOld, kNew);
        EXPECT_EQ(result.outcome, WriteOutcome::Written) << result.reason;
        EXPECT_EQ(Stat(path).st_mode & 07777, mode) << std::oct << mode;
        ExpectUntouched(path, kNew);
    }
#endif
}

TEST_F(FixWriterTest, RootKeepsTheOwner) {
#if defined(_WIN32)
    GTEST_SKIP() << kPosixOnly;
#else
    if (!RunningAsRoot()) GTEST_SKIP() << "only root can give a file to someone else";
    const std::string path = dir.Write("index.htm", kOld);
    ASSERT_EQ(chown(path.c_str(), 4321, 8765), 0);
    const WriteResult result = ReplaceFileContents(path, kOld, kNew);
    EXPECT_EQ(result.outcome, WriteOutcome::Written) << result.reason;
    EXPECT_EQ(Stat(path).st_uid, 4321u);
    EXPECT_EQ(Stat(path).st_gid, 8765u);
    ExpectUntouched(path, kNew);
#endif
}

}  // namespace
}  // namespace zentaro::dedecms
