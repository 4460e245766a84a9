// zentaro-check's fixing, configuration, suppression comments and baseline,
// run in-process on files in a temporary folder.
#include "command/check_command.h"
#include "command_test_support.h"
#include "report_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

using testing::TempFolder;
using Json = nlohmann::json;
namespace fs = std::filesystem;

using Result = testing::CommandResult;
using testing::Contains;

// Runs zentaro-check in-process with only the arguments given, no program name, and hands back the
// exit status and the captured standard output and error stream as r.status, r.out and r.err.
Result Check(const std::vector<std::string>& args) { return testing::RunCommand(args); }

// Reads the file's bytes as they are, so the comparisons with kBroken and kFixed also catch any
// change to the encoding, the CRLFs or the missing final newline.
std::string Read(const std::string& path) { return testing::ReadFileBytes(path); }

// Parses JSON output as an array of findings and collects each finding's code in output order;
// text that is not JSON makes nlohmann throw, which fails the test.
std::vector<std::string> CodesIn(const std::string& json) {
    std::vector<std::string> codes;
    for (const Json& f : Json::parse(json)) codes.push_back(f["code"]);
    return codes;
}

// GBK text, CRLF lines, no final newline, a closing tag with a space and an
// attribute written twice.
constexpr std::string_view kBroken =
    "\xB1\xEA\xCC\xE2\r\n<ul>{dede:arclist row='5' row='8'}<li>[field:title/]</li>{/dede:arclist }</ul>\r\n\xCE\xB2";
// What fixing kBroken must give: the repeated row keeps its later value '8', and the space before
// the closing brace is gone, which makes two edits; every other byte stays as it was, the GBK
// bytes and CRLFs included.
constexpr std::string_view kFixed =
    "\xB1\xEA\xCC\xE2\r\n<ul>{dede:arclist row='8'}<li>[field:title/]</li>{/dede:arclist}</ul>\r\n\xCE\xB2";

// Fixture for the fix, configuration and baseline tests; dir.Write creates the file along with any
// folders on its path and returns the path, and dir / "name" builds a path without creating
// anything.
class CommandTest : public ::testing::Test {
protected:
    // gtest builds a new fixture, and so a new TempFolder object, for each test.
    TempFolder dir;
};

// ---- --fix ----------------------------------------------------------------------------

TEST_F(CommandTest, FixWritesOnlyTheEditsAndReportsWhatRemains) {
    // Holds the two faults of kBroken, so the run must make two edits in this one file.
    const std::string file = dir.Write("t/list.htm", kBroken);
    // Has nothing to fix; its write time is recorded so the test can show that it was not
    // rewritten.
    const std::string clean = dir.Write("t/clean.htm", "<p>{dede:field.title/}</p>");
    const fs::file_time_type cleanTime = fs::last_write_time(clean);
    // Gives the file an unusual mode so the test can tell whether writing the fixed text keeps the
    // file's permissions.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::perms permissions = fs::status(file).permissions();  // Windows keeps only read-only or not
    // Fixes the whole folder; the status then rests on what remains after fixing, and here nothing
    // does, so it must be 0.
    const Result r = Check({"--fix", dir / "t"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(Read(file), kFixed);  // GBK, CRLF and the missing final newline kept
    EXPECT_EQ(fs::status(file).permissions(), permissions);
    EXPECT_EQ(fs::last_write_time(clean), cleanTime);  // nothing to fix: not written
    // The notice for each fixed file goes to the error stream, with the count per code, while the
    // summary on standard output adds how many places were fixed in how many files.
    EXPECT_TRUE(Contains(r.err, "已修复 " + file + " 的 2 处（D004×1、D103×1）")) << r.err;
    EXPECT_TRUE(Contains(r.out, "共检查 2 个文件：0 个错误，0 个警告；修复了 1 个文件中的 2 处")) << r.out;
    // Exactly two entries, list.htm and clean.htm; anything else that writing the fixes left in
    // the folder would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "t"), fs::directory_iterator()), 2);  // no stray file
}

// With --dry-run the edits are shown as a unified diff on standard output, and the file keeps its
// old bytes.
TEST_F(CommandTest, DryRunPrintsTheDiffAndWritesNothing) {
    const std::string file = dir.Write("list.htm", kBroken);
    const Result r = Check({"--fix", "--dry-run", file});
    EXPECT_EQ(Read(file), kBroken);
    EXPECT_TRUE(r.out.starts_with("--- a/" + file + "\n+++ b/" + file + "\n@@ -1,3 +1,3 @@\n")) << r.out;
    EXPECT_TRUE(Contains(r.out, "\n-<ul>{dede:arclist row='5' row='8'}")) << r.out;
    EXPECT_TRUE(Contains(r.out, "\n+<ul>{dede:arclist row='8'}")) << r.out;
    // In a dry run the count of what would be fixed goes to the error stream, so standard output
    // starts with the diff itself.
    EXPECT_TRUE(Contains(r.err, "修复了 1 个文件中的 2 处")) << r.err;
    EXPECT_EQ(r.status, 0);
}

// arclsit is a misspelt tag and typeid='all' a value that only has suggestions; plain --fix
// applies neither, and --unsafe-fixes applies the first suggestion for each.
TEST_F(CommandTest, UnsafeFixesAlsoApplyTheFirstSuggestion) {
    const std::string file = dir.Write("a.htm", "{dede:arclsit row='5'/}{dede:arclist typeid='all'/}");
    EXPECT_EQ(Check({"--fix", file}).status, 0);
    EXPECT_EQ(Read(file), "{dede:arclsit row='5'/}{dede:arclist typeid='all'/}");  // suggestions only
    EXPECT_EQ(Check({"--fix", "--unsafe-fixes", file}).status, 0);
    EXPECT_EQ(Read(file), "{dede:arclist row='5'/}{dede:arclist typeid='top'/}");
}

// Two copies of the same broken text: writing the read-only one fails, and the run must still fix
// the other one.
TEST_F(CommandTest, AFileThatCannotBeWrittenIsReportedAndTheOthersFixed) {
    const std::string locked = dir.Write("locked.htm", kBroken);
    const std::string open = dir.Write("open.htm", kBroken);
    fs::permissions(locked, fs::perms::owner_read);
    const Result r = Check({"--fix", locked, open});
    // Status 2 marks the file that could not be written, even though the other file was fixed.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(Contains(r.err, "没有修复 " + locked)) << r.err;
    EXPECT_EQ(Read(locked), kBroken);
    EXPECT_EQ(Read(open), kFixed);
}

// Either option without --fix is a usage error with status 2, and the message names the option
// that is missing its partner.
TEST_F(CommandTest, FixOptionsNeedEachOther) {
    const std::string file = dir.Write("a.htm", kBroken);
    for (const std::string option : {"--dry-run", "--unsafe-fixes"}) {
        const Result r = Check({option, file});
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(Contains(r.err, option + " 要和 --fix 一起用")) << r.err;
    }
    // Checked after both runs: neither of them wrote the file.
    EXPECT_EQ(Read(file), kBroken);
}

// ---- configuration ------------------------------------------------------------------------

TEST_F(CommandTest, TheNearestConfigurationAppliesAndOptionsWin) {
    // The site's configuration turns D101 off and makes warnings fail the run; the one in old/
    // adds an ignore pattern and raises D102 to an error.
    dir.Write("site/.zentaro-check.toml", "fail-level = \"warning\"\n[checks.D101]\nenabled = false\n");
    dir.Write("site/old/.zentaro-check.toml", "ignore = [\"skip.htm\"]\n[checks.D102]\nseverity = \"error\"\n");
    dir.Write("site/a.htm", "{dede:arclsit/}{dede:arclist titel='1'/}");
    dir.Write("site/old/b.htm", "{dede:arclsit/}{dede:arclist titel='1'/}");
    // {dede:list}x has no end tag, so this file would show up in the findings if the ignore
    // pattern in old/ did not apply.
    dir.Write("site/old/skip.htm", "{dede:list}x");
    const Result r = Check({"--format=json", dir / "site"});
    std::vector<std::pair<std::string, std::string>> found;
    // Keeps only the file name and a code:severity pair, so the expected list does not depend on
    // where the temporary folder is.
    for (const Json& f : Json::parse(r.out)) found.emplace_back(fs::path(std::string(f["file"])).filename().string(), f["code"].get<std::string>() + ":" + f["severity"].get<std::string>());
    // a.htm: D101 off, D102 a warning that fails; old/b.htm: its own file, D102 an error.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{
                         {"a.htm", "D102:warning"}, {"b.htm", "D101:warning"}, {"b.htm", "D102:error"}}));
    // a.htm has only a warning, but its configuration sets fail-level to warning, so the run fails
    // with 1.
    EXPECT_EQ(r.status, 1);
    // --no-config drops the site's configuration, so the D101 it turned off is reported again for
    // a.htm.
    EXPECT_EQ(Check({"--no-config", "--format=json", dir / "site/a.htm"}).out.find("D101") != std::string::npos, true);
    EXPECT_EQ(Check({"--fail-level=error", dir / "site/a.htm"}).status, 0);  // the option wins over the file
}

TEST_F(CommandTest, ABadConfigurationStopsWithItsPlace) {
    dir.Write("site/.zentaro-check.toml", "fail-level = \"warning\"\nfail_levels = 1\n");
    dir.Write("site/a.htm", "<p>x</p>");
    const Result r = Check({dir / "site"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(Contains(r.err, ".zentaro-check.toml:2:1:")) << r.err;
    // Nothing at all is checked or printed once the configuration fails to load.
    EXPECT_EQ(r.out, "");
}

TEST_F(CommandTest, PrintConfigSaysWhereEachSettingComesFrom) {
    const std::string config = dir.Write("site/.zentaro-check.toml", "encoding = \"gbk\"\n");
    // a.htm was never written: --print-config shows the settings that would apply at that path and
    // the file each one came from.
    const Result r = Check({"--print-config", dir / "site/a.htm"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Contains(r.out, "gbk")) << r.out;
    EXPECT_TRUE(Contains(r.out, fs::path(config).generic_string())) << r.out;  // '/' on every system
    // --config names the file to use whatever the path's place, here a path outside site/ that no
    // configuration file would cover.
    const Result named = Check({"--config", config, "--print-config", dir / "elsewhere.htm"});
    EXPECT_TRUE(Contains(named.out, "gbk")) << named.out;
}

// ---- suppression comments and the baseline ---------------------------------------------------

TEST_F(CommandTest, SuppressionCommentsTurnFindingsOffAndStaleOnesShow) {
    // The first comment covers the D101 of the misspelt tag; the second names D104 above a line
    // that has no D104 finding, so it is stale and shows as D203, the only finding left.
    const std::string file = dir.Write("a.htm",
                                       "<!-- zentaro-check-disable-next-line D101 -->\n{dede:arclsit/}\n"
                                       "<!-- zentaro-check-disable-next-line D104 -->\n<p>x</p>\n");
    EXPECT_EQ(CodesIn(Check({"--format=json", file}).out), std::vector<std::string>{"D203"});
}

TEST_F(CommandTest, ABaselineKeepsOldFindingsOutAndCountsTheGoneOnes) {
    // Records two findings: D101 for the misspelt arclsit and D102 for the titel attribute.
    const std::string file = dir.Write("site/a.htm", "{dede:arclsit/}\n{dede:arclist titel='1'/}\n");
    const std::string baseline = dir / "site/baseline.json";
    // Writing the baseline exits 0 even though the file has findings.
    EXPECT_EQ(Check({"--write-baseline", baseline, dir / "site"}).status, 0);
    // Lines inserted above, one old finding fixed, a new one of the same code.
    dir.Write("site/a.htm", "<p>new</p>\n{dede:arclsit/}\n{dede:arclist row='1'/}{dede:arcilst/}\n");
    const Result r = Check({"--baseline", baseline, "--format=json", dir / "site"});
    const Json findings = Json::parse(r.out);
    ASSERT_EQ(findings.size(), 1u) << r.out;
    EXPECT_EQ(findings[0]["code"], "D101");
    EXPECT_EQ(findings[0]["line"], 3);
    const Result text = Check({"--baseline", baseline, dir / "site"});
    // The text summary counts one finding held back by the baseline and one baseline entry that no
    // longer occurs.
    EXPECT_TRUE(Contains(text.out, "基线里已知的 1 个结果没有报告；基线里有 1 个结果已不再出现")) << text.out;
    // A baseline that is not valid JSON stops the run with status 2 and a message on the error
    // stream.
    const Result bad = Check({"--baseline", dir.Write("bad.json", "[1,"), file});
    EXPECT_EQ(bad.status, 2);
    EXPECT_FALSE(bad.err.empty());
}

}  // namespace
}  // namespace zentaro::dedecms
