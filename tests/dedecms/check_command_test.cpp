// The zentaro-check command run in-process on templates made in a temporary
// folder: exit codes, options, walking folders, unreadable paths, encodings
// and every output format parsed back. Findings used are ones that already
// work (D108 for a byte-order mark, D001 for "{dede:list}x" with no end);
// the tests are about the command and the formats, not the checks.
#include "dedecms/checks/check_table.h"
#include "command/check_command.h"
#include "command_test_support.h"
#include "report_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace zentaro::dedecms {
namespace {

using testing::Lines;
using testing::ParseGithubLine;
using testing::TempFolder;
using Json = nlohmann::json;
namespace fs = std::filesystem;

// The UTF-8 byte-order mark; D108 reports it as a warning at 1:1, with offset 0 and length 3.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// A template with no findings, used wherever a file must pass.
constexpr std::string_view kClean = "<html><body><p>hi</p></body></html>\n";
constexpr std::string_view kStop = "<p>\n{dede:list}x\n";  // D001 at 2:1

using Result = testing::CommandResult;
using testing::Contains;

// Runs zentaro-check in-process with only the arguments given and returns the status along with
// both captured output streams.
Result Check(const std::vector<std::string>& args) { return testing::RunCommand(args); }

// Reads the file's bytes as they are, so any change at all to the file shows in the comparison.
std::string Read(const std::string& path) { return testing::ReadFileBytes(path); }

// Filters a parsed JSON findings array down to the entries with the given code, in output order;
// an empty vector means that code was not reported.
std::vector<Json> Codes(const Json& findings, std::string_view code) {
    std::vector<Json> found;
    for (const Json& f : findings) {
        if (f["code"] == code) found.push_back(f);
    }
    return found;
}

// Fixture for the command tests; each test gets a new fixture and TempFolder object, and every
// path a test uses is built inside it.
class CheckCommandTest : public ::testing::Test {
protected:
    TempFolder dir;
};

// ---- exit status and options ---------------------------------------------------

TEST_F(CheckCommandTest, CleanFileExitsZeroWithTheSummary) {
    // One clean file gives the summary line alone on standard output and nothing on the error
    // stream.
    const Result r = Check({dir.Write("clean.htm", kClean)});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "共检查 1 个文件：0 个错误，0 个警告\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(CheckCommandTest, WarningsPassUnlessFailLevelIsWarning) {
    // Putting the mark before kClean gives exactly one finding, the D108 warning, and no error.
    const std::string bom = dir.Write("bom.htm", std::string(kBom) + std::string(kClean));
    const Result plain = Check({bom});
    EXPECT_EQ(plain.status, 0) << plain.out;
    EXPECT_TRUE(Contains(plain.out, "bom.htm:1:1: warning: ")) << plain.out;
    EXPECT_TRUE(Contains(plain.out, "[D108]"));
    // Fail levels rank note below warning below error: the warning fails the run at note and at
    // warning, and passes at error.
    EXPECT_EQ(Check({"--fail-level=warning", bom}).status, 1);
    // The level is accepted both as --fail-level=value and as a separate argument.
    EXPECT_EQ(Check({"--fail-level", "warning", bom}).status, 1);
    EXPECT_EQ(Check({"--fail-level=note", bom}).status, 1);
    EXPECT_EQ(Check({"--fail-level=error", bom}).status, 0);
    // Once D108 is ignored nothing reaches the fail level, and the code does not appear in the
    // output either.
    const Result ignored = Check({"--fail-level=warning", "--ignore=D108", bom});
    EXPECT_EQ(ignored.status, 0) << ignored.out;
    EXPECT_FALSE(Contains(ignored.out, "D108"));
    EXPECT_EQ(Check({"--fail-level=warning", "--ignore", "d108", bom}).status, 0);  // any case
}

TEST_F(CheckCommandTest, AnErrorExitsOne) {
    const std::string stop = dir.Write("stop.htm", kStop);
    const Result r = Check({stop});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Contains(r.out, stop + ":2:1: error: ")) << r.out;
    // The gcc format prints the finding line, then the source line, then a caret under column 1.
    EXPECT_TRUE(Contains(r.out, "[D001]\n{dede:list}x\n^"));
    // --ignore takes a comma list; D101 does not occur in this file, and listing it must not count
    // as a usage error.
    const Result ignored = Check({"--ignore=D101,D001", stop});
    EXPECT_FALSE(Contains(ignored.out, "[D001]")) << ignored.out;
    EXPECT_NE(ignored.status, 2);
}

// Each case must give status 2 and empty standard output, and an error message that names the
// offending value and points to --help.
TEST_F(CheckCommandTest, BadUsageExitsTwoWithAClearMessage) {
    const std::string clean = dir.Write("clean.htm", kClean);
    struct Case {
        std::vector<std::string> args;
        std::string_view says;
    };
    // Among the cases: an empty --ignore= followed by --ignore=X1 must name X1, a bare --format
    // lacks its value, --help takes no value, no arguments at all is an error, and --dump takes
    // exactly one file.
    const std::vector<Case> cases = {
        {{"--ignore=D101,D999", clean}, "D999"},
        {{"--ignore=", clean, "--ignore=X1"}, "X1"},
        {{"--format=xml", clean}, "xml"},
        {{"--encoding=latin1", clean}, "latin1"},
        {{"--fail-level=fatal", clean}, "fatal"},
        {{"--bogus", clean}, "--bogus"},
        {{"-x", clean}, "-x"},
        {{"--format"}, "--format"},
        {{"--help=yes"}, "--help"},
        {{}, "没有给出"},
        {{"--dump", clean, clean}, "--dump"},
        {{"--engine=smarty", clean}, "smarty"},
    };
    for (const Case& c : cases) {
        const Result r = Check(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_EQ(r.out, "") << c.says;
        EXPECT_TRUE(Contains(r.err, c.says)) << r.err;
        // Every usage error points the user to --help.
        EXPECT_TRUE(Contains(r.err, "--help")) << r.err;
    }
}

TEST_F(CheckCommandTest, ListChecksVersionAndHelp) {
    // One line per check in table order, each starting with the code, two spaces and the severity
    // name, and ending with the check's summary.
    const Result list = Check({"--list-checks"});
    EXPECT_EQ(list.status, 0);
    const auto lines = Lines(list.out);
    ASSERT_EQ(lines.size(), AllChecks().size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const CheckInfo& check = AllChecks()[i];
        EXPECT_TRUE(lines[i].starts_with(std::string(check.code) + "  " + std::string(SeverityName(check.severity))));
        EXPECT_TRUE(lines[i].ends_with(check.summary));
    }

    const Result version = Check({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("zentaro-check ") + ZENTARO_EXPECTED_VERSION + "\n");

    const Result help = Check({"--help"});
    EXPECT_EQ(help.status, 0);
    // The help must list every format, both encodings, each option and the three template
    // extensions.
    for (const char* option : {"--format=gcc|json|sarif|github|csv|html", "--encoding=utf-8|gbk", "--ignore=", "--fail-level=",
                               "--list-checks", "--dump FILE", "--version", "--help", "*.htm", "*.html", "*.tpl"}) {
        EXPECT_TRUE(Contains(help.out, option)) << option;
    }
    // Each exit status 0, 1 and 2 starts its own line, indented by two spaces.
    for (const char* status : {"\n  0  ", "\n  1  ", "\n  2  "}) EXPECT_TRUE(Contains(help.out, status)) << status;
    // -h prints exactly the same text as --help.
    EXPECT_EQ(Check({"-h"}).out, help.out);
}

// ---- paths -------------------------------------------------------------------

TEST_F(CheckCommandTest, FoldersAreWalkedForTemplatesOnly) {
    // Walking a folder picks up .htm, .html and .tpl at any depth and in any case, as D.HTM shows,
    // while readme.txt and style.css are skipped even though they hold the same text.
    dir.Write("site/a.htm", kStop);
    dir.Write("site/sub/b.html", kStop);
    dir.Write("site/sub/deeper/c.tpl", kStop);
    dir.Write("site/sub/D.HTM", kStop);
    dir.Write("site/sub/readme.txt", kStop);
    dir.Write("site/sub/style.css", "{dede:list}");
    const Result r = Check({"--format=json", dir / "site"});
    EXPECT_EQ(r.status, 1) << r.err;
    std::set<std::string> files;
    for (const Json& f : Json::parse(r.out)) files.insert(f["file"].get<std::string>());
    // JSON paths join the folder given and the rest with '/', so the expected set is built the
    // same way.
    const std::string site = dir / "site";
    EXPECT_EQ(files, (std::set<std::string>{site + "/a.htm", site + "/sub/D.HTM", site + "/sub/b.html",
                                            site + "/sub/deeper/c.tpl"}));
    // A file named on the command line is checked whatever its name.
    const Result named = Check({dir / "site/sub/readme.txt"});
    EXPECT_TRUE(Contains(named.out, "[D001]"));
}

// A folder with no templates still exits 0 with a zero-file summary, and a note on the error
// stream says that no templates were found there.
TEST_F(CheckCommandTest, FolderWithoutTemplatesIsCleanWithANote) {
    dir.Write("assets/style.css", "{dede:list}");
    const Result r = Check({dir / "assets"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "共检查 0 个文件：0 个错误，0 个警告\n");
    EXPECT_TRUE(Contains(r.err, dir / "assets" + " 里没有 .htm、.html 或 .tpl 文件")) << r.err;
}

TEST_F(CheckCommandTest, OutputIsSortedByFileThenPosition) {
    // Each file gets both the mark warning and the unended tag error: three files give six finding
    // lines.
    const std::string both = std::string(kBom) + std::string(kStop);
    dir.Write("t/b.htm", both);
    dir.Write("t/a.htm", both);
    dir.Write("t/a/z.htm", both);
    const Result r = Check({dir / "t/b.htm", dir / "t"});  // b.htm named twice: checked once
    std::vector<std::string> heads;
    for (const std::string& line : Lines(r.out)) {
        // Keeps only the finding lines, which begin with the temporary folder's path; the source
        // and caret lines do not.
        if (!line.starts_with(dir.path().string())) continue;
        // As named: "t/a.htm" after a Windows folder reads "\t/a.htm".
        std::string head = line.substr(dir.path().string().size());
        std::replace(head.begin(), head.end(), '\\', '/');
        heads.push_back(head);
    }
    ASSERT_EQ(heads.size(), 6u) << r.out;
    // Files are sorted by path, so a.htm comes before a/z.htm because '.' (0x2E) sorts before '/'
    // (0x2F), and b.htm comes last; inside a file the order is by position.
    EXPECT_TRUE(heads[0].starts_with("/t/a.htm:1:1: warning:"));
    EXPECT_TRUE(heads[1].starts_with("/t/a.htm:2:1: error:"));
    EXPECT_TRUE(heads[2].starts_with("/t/a/z.htm:1:1:"));
    EXPECT_TRUE(heads[4].starts_with("/t/b.htm:1:1:"));
    EXPECT_TRUE(heads[5].starts_with("/t/b.htm:2:1:"));
    // The totals count b.htm once although it was reached twice, and list the count per code in
    // brackets.
    EXPECT_TRUE(r.out.ends_with("共检查 3 个文件：3 个错误，3 个警告（D001×3、D108×3）\n")) << r.out;
}

// Windows lets only some users make symbolic links (an administrator, or
// developer mode), and Wine none: the tests that need them are skipped there.
bool LinkFolder(const fs::path& to, const fs::path& link) {
    std::error_code error;
    fs::create_directory_symlink(to, link, error);
    return !error;
}

constexpr const char* kNoLinks = "this system does not let this user make symbolic links";

// up resolves to loop/, here to loop/sub itself and again to loop/, giving three ways back into
// the tree; each real file must still be found exactly once.
TEST_F(CheckCommandTest, SymlinkLoopsAreWalkedOnce) {
    dir.Write("loop/a.htm", kStop);
    dir.Write("loop/sub/b.htm", kStop);
    // The first link decides whether links work at all; once it succeeds, the other two must
    // succeed as well.
    if (!LinkFolder("..", dir.path() / "loop/sub/up")) GTEST_SKIP() << kNoLinks;
    ASSERT_TRUE(LinkFolder(".", dir.path() / "loop/sub/here"));
    ASSERT_TRUE(LinkFolder(dir.path() / "loop", dir.path() / "loop/again"));
    const Result r = Check({"--format=json", dir / "loop"});
    EXPECT_EQ(r.status, 1) << r.err;
    // The loops are not reported as unreadable paths, and the two findings show that each real
    // file was checked once.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Json::parse(r.out).size(), 2u) << r.out;
    // Starting inside the loop also ends.
    const Result inner = Check({dir / "loop/sub"});
    // Starting at loop/sub, the up link still reaches a.htm, and the walk still stops.
    EXPECT_TRUE(inner.out.ends_with("共检查 2 个文件：2 个错误，0 个警告（D001×2）\n")) << inner.out;
}

TEST_F(CheckCommandTest, SymlinkedFolderOutsideIsFollowed) {
    dir.Write("elsewhere/x.htm", kStop);
    dir.Write("site/a.htm", kClean);
    if (!LinkFolder(dir.path() / "elsewhere", dir.path() / "site/linked")) GTEST_SKIP() << kNoLinks;
    const Result r = Check({dir / "site"});
    // The finding is reported under the link's path, site/linked/x.htm, not under the target
    // folder.
    EXPECT_TRUE(Contains(r.out, dir / "site/linked/x.htm:2:1: error:")) << r.out;
}

// Named pipes at file paths and /dev/null exist on POSIX systems only.
#if defined(_WIN32)
constexpr const char* kNoFifos = "Windows has no named pipes at file paths, nor /dev/null";
#endif

// Four unreadable paths: a missing file, a dangling link and a FIFO, both with template names
// inside the folder, and /dev/null named directly; the readable stop.htm is still checked.
TEST_F(CheckCommandTest, UnreadablePathsExitTwoAndTheRestIsChecked) {
#if defined(_WIN32)
    GTEST_SKIP() << kNoFifos;
#else
    const std::string stop = dir.Write("site/stop.htm", kStop);
    fs::create_symlink(dir / "nowhere.htm", dir.path() / "site/dangling.htm");
    fs::create_symlink(dir / "nowhere", dir.path() / "site/dangling-other");  // not a template's name: left alone
    ASSERT_EQ(mkfifo((dir / "site/pipe.htm").c_str(), 0644), 0);
    const std::string missing = dir / "missing.htm";
    // Status 2 comes from the unreadable paths even though the run also found an error.
    const Result r = Check({missing, dir / "site", "/dev/null"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(Contains(r.out, stop + ":2:1: error:")) << r.out;
    EXPECT_TRUE(Contains(r.out, "共检查 1 个文件：1 个错误，0 个警告；4 个路径无法读取")) << r.out;
    const auto errors = Lines(r.err);
    // One error line for each unreadable path, each naming the path and the reason.
    ASSERT_EQ(errors.size(), 4u) << r.err;
    // True if some error line names the path after the cannot-read prefix and also contains the
    // given reason.
    const auto says = [&](const std::string& path, std::string_view what) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return Contains(line, "无法读取 " + path + "：") && Contains(line, what);
        });
    };
    EXPECT_TRUE(says(missing, "路径不存在")) << r.err;
    EXPECT_TRUE(says(dir / "site/dangling.htm", "符号链接")) << r.err;
    EXPECT_TRUE(says(dir / "site/pipe.htm", "命名管道")) << r.err;
    EXPECT_TRUE(says("/dev/null", "字符设备")) << r.err;
    // A dangling link without a template name is passed over in silence, since the walk never
    // picks it up.
    EXPECT_FALSE(Contains(r.err, "dangling-other"));
#endif
}

// The FIFO is named directly, so the command must reject it by its type before reading; the same
// goes for --dump.
TEST_F(CheckCommandTest, ANamedFifoIsNeverOpened) {
#if defined(_WIN32)
    GTEST_SKIP() << kNoFifos;
#else
    const std::string fifo = dir / "named.htm";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const Result r = Check({fifo});  // opening it for reading would block here
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(Contains(r.err, "无法读取 " + fifo + "：不是普通文件")) << r.err;
    const Result dump = Check({"--dump", fifo});
    EXPECT_EQ(dump.status, 2);
    EXPECT_EQ(dump.out, "");
#endif
}

TEST_F(CheckCommandTest, FilesOver256MiBAreSkipped) {
    const std::string big = dir / "big.htm";
    {
        std::ofstream create(big);
    }
    // (256u << 20) is 268,435,456 bytes; one byte more goes past the limit.
    fs::resize_file(big, (256u << 20) + 1);  // sparse: nothing is written
    const std::string stop = dir.Write("stop.htm", kStop);
    const Result r = Check({big, stop});
    EXPECT_EQ(r.status, 2);
    // 268,435,457 bytes divided by 1,048,576 is 256.000001, which prints as 256.0 to one decimal
    // place.
    EXPECT_TRUE(Contains(r.err, "无法读取 " + big + "：文件有 256.0 MB，超过 256 MB")) << r.err;
    // The other file named with it is still checked and reported.
    EXPECT_TRUE(Contains(r.out, "[D001]"));
}

// A binary file named like a template (a picture saved as .htm) is said not to
// be one, with or without --fix, and is never written.
TEST_F(CheckCommandTest, ABinaryFileIsNotATemplate) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL bytes in the string; the eight-byte PNG signature comes first, so
    // the first NUL is byte 9.
    const std::string picture = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR{dede:list}"s;
    const std::string logo = dir.Write("site/logo.htm", picture);
    const std::string stop = dir.Write("site/stop.htm", kStop);
    // The same answer is needed with and without --fix.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{dir / "site"},
                                                      std::vector<std::string>{"--fix", dir / "site"}}) {
        const Result r = Check(arguments);
        EXPECT_EQ(r.status, 2);
        // The reason gives the position of the first NUL, counted from 1.
        EXPECT_TRUE(Contains(r.err, "无法读取 " + logo + "：不是模板：这是二进制文件，不是文本（第 9 个字节是 NUL）")) << r.err;
        EXPECT_FALSE(Contains(r.out, "logo.htm:")) << r.out;
        // Only stop.htm counts as checked, and logo.htm has no finding lines.
        EXPECT_TRUE(Contains(r.out, "共检查 1 个文件")) << r.out;
    }
    // Read back byte for byte: even the --fix run left the binary file as it was.
    std::ifstream in(logo, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), picture);
}

// Runs every read-only format and --dump over the folder, then checks that the file's bytes, its
// write time and the folder's single entry are all unchanged.
TEST_F(CheckCommandTest, NothingIsWrittenOrChanged) {
    const std::string stop = dir.Write("site/stop.htm", kStop);
    const auto before = fs::last_write_time(stop);
    for (const char* format : {"--format=gcc", "--format=json", "--format=sarif", "--format=github"}) {
        Check({format, dir / "site"});
    }
    Check({"--dump", stop});
    EXPECT_EQ(Read(stop), kStop);
    EXPECT_EQ(fs::last_write_time(stop), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "site"), fs::directory_iterator()), 1);
}

// ---- odd files -------------------------------------------------------------------

TEST_F(CheckCommandTest, EmptyFileIsClean) {
    const std::string empty = dir.Write("empty.htm", "");
    const Result r = Check({empty});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "共检查 1 个文件：0 个错误，0 个警告\n");
    // With no findings, the JSON format prints an empty array.
    EXPECT_EQ(Check({"--format=json", empty}).out, "[]\n");
}

// Random bytes without a NUL (with one the file is not a template, see
// ABinaryFileIsNotATemplate): every byte value else, invalid UTF-8 and GBK.
TEST_F(CheckCommandTest, ArbitraryBytesAreCheckedAndEveryFormatStaysValid) {
    // mt19937 with the fixed seed 3 gives the same bytes on every run, so a failure can be
    // repeated.
    std::string bytes;
    std::mt19937 random(3);
    for (int i = 0; i < 20'000; ++i) {
        // random() % 255 + 1 gives values from 1 to 255, so no byte is NUL.
        bytes.push_back(static_cast<char>(random() % 255 + 1));
        // When i is a multiple of 997 a piece is added as well: '\r{dede:' for even i, such as 0
        // or 1994, and '{dede:list}' for odd i, such as 997.
        if (i % 997 == 0) bytes.append(i % 2 ? "{dede:list}" : "\r{dede:");
    }
    const std::string binary = dir.Write("binary.htm", bytes);
    const Result gcc = Check({binary});
    // Findings may give status 0 or 1, but never the read or usage status 2.
    EXPECT_NE(gcc.status, 2) << gcc.err;
    EXPECT_TRUE(Contains(gcc.out, "共检查 1 个文件"));
    EXPECT_TRUE(Json::accept(Check({"--format=json", binary}).out));
    EXPECT_TRUE(Json::accept(Check({"--format=sarif", binary}).out));
    for (const std::string& line : Lines(Check({"--format=github", binary}).out)) {
        // Every line of the github output parses as a command, apart from the summary.
        EXPECT_TRUE(ParseGithubLine(line) || line.starts_with("共检查")) << line;
    }
    // Forcing either encoding over the random bytes still yields valid JSON.
    for (const char* encoding : {"--encoding=utf-8", "--encoding=gbk"}) {
        EXPECT_TRUE(Json::accept(Check({encoding, "--format=json", binary}).out));
    }
}

TEST_F(CheckCommandTest, GbkFileCountsCharactersAndPrintsTheLineDecoded) {
    // "<p>中文{dede:list}x" in GBK: the tag is the 6th character, the 8th byte.
    const std::string gbk = dir.Write("gbk.htm", "<p>\xD6\xD0\xCE\xC4{dede:list}x");
    const Result r = Check({gbk});
    // The column counts characters, so the four GBK bytes count as two characters.
    EXPECT_TRUE(Contains(r.out, gbk + ":1:6: error:")) << r.out;
    // The caret line pads by display width: three for '<p>' and two for each wide character, so
    // seven spaces before the caret.
    EXPECT_TRUE(Contains(r.out, "]\n<p>中文{dede:list}x\n       ^")) << r.out;
    const Json json = Json::parse(Check({"--format=json", gbk}).out);
    const auto d001 = Codes(json, "D001");
    ASSERT_EQ(d001.size(), 1u);
    EXPECT_EQ(d001[0]["column"], 6);
    // The offset counts bytes from 0: three ASCII bytes plus four GBK bytes.
    EXPECT_EQ(d001[0]["offset"], 7);
    // Read as UTF-8 by force, each of the four bytes is a character of its own.
    const Json forced = Json::parse(Check({"--encoding=utf-8", "--format=json", gbk}).out);
    ASSERT_EQ(Codes(forced, "D001").size(), 1u);
    // Each of the four bytes now counts as a column: 3 + 4 + 1 = 8.
    EXPECT_EQ(Codes(forced, "D001")[0]["column"], 8);
    const Json sarif = Json::parse(Check({"--format=sarif", gbk}).out);
    // SARIF names the encoding the file was read with.
    EXPECT_EQ(sarif["runs"][0]["artifacts"][0]["encoding"], "GB18030");
}

TEST_F(CheckCommandTest, Utf8WithByteOrderMark) {
    const std::string bom = dir.Write("bom.htm", std::string(kBom) + "{dede:list}x");
    const Json json = Json::parse(Check({"--format=json", bom}).out);
    const auto d108 = Codes(json, "D108");
    const auto d001 = Codes(json, "D001");
    ASSERT_EQ(d108.size(), 1u);
    ASSERT_EQ(d001.size(), 1u);
    EXPECT_EQ(d108[0]["line"], 1);
    EXPECT_EQ(d108[0]["column"], 1);
    EXPECT_EQ(d108[0]["offset"], 0);
    // The mark's finding covers its three bytes from offset 0.
    EXPECT_EQ(d108[0]["length"], 3);
    // Columns count from the first character after the mark, as editors show it.
    EXPECT_EQ(d001[0]["column"], 1);
    // The byte offset still counts the mark, so the tag sits at 3.
    EXPECT_EQ(d001[0]["offset"], 3);
    const Result gcc = Check({bom});
    // The printed source line leaves out the mark's bytes, so the caret stands in the first
    // column.
    EXPECT_TRUE(Contains(gcc.out, "[D108]\n{dede:list}x\n^\n")) << gcc.out;
}

TEST_F(CheckCommandTest, LongLineIsPrintedAsAWindow) {
    std::string line(60'000, 'a');
    line.append("{dede:list}x");
    line.append(60'000, 'b');
    const std::string file = dir.Write("long.htm", line);
    const Result r = Check({file});
    const auto lines = Lines(r.out);
    const auto source = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("…"); });
    ASSERT_NE(source, lines.end()) << r.out.substr(0, 500);
    // The window is at most 110 bytes, with '…' marking the cut at both ends.
    EXPECT_LE(source->size(), 110u);
    EXPECT_TRUE(source->ends_with("…"));
    const std::string& caret = *(source + 1);
    // The leading '…' takes three bytes in the source line but a single place in the caret line,
    // so the caret's index equals the tag's byte index minus 3 plus 1.
    EXPECT_EQ(caret.find('^'), source->find('{') - std::string_view("…").size() + 1);
    // Neither the 120,000-byte line nor its caret line is printed in full.
    EXPECT_LT(r.out.size(), 2'000u);
}

TEST_F(CheckCommandTest, WideCharactersKeepTheCaretAligned) {
    // '，' is a full-width comma, so it counts as wide along with the four other characters.
    const std::string file = dir.Write("wide.htm", "<p>\t中文，标题{dede:list}x");
    const Result r = Check({file});
    // Tab, then 5 wide characters: the caret line keeps the tab and 10 columns.
    EXPECT_TRUE(Contains(r.out, "]\n<p>\t中文，标题{dede:list}x\n   \t          ^~")) << r.out;
}

TEST_F(CheckCommandTest, PathThatIsNotUtf8StaysValidInJsonAndSarif) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows names files in UTF-16: no file name is bytes that are not UTF-8";
#endif
    const std::string file = dir.Write("bad\xFFname.htm", kStop);
    const Json json = Json::parse(Check({"--format=json", file}).out);
    ASSERT_FALSE(json.empty());
    // The byte 0xFF that is not UTF-8 becomes U+FFFD, so the JSON stays valid.
    EXPECT_TRUE(Contains(json[0]["file"].get<std::string>(), "bad\uFFFDname.htm"));
    const Json sarif = Json::parse(Check({"--format=sarif", file}).out);
    const std::string uri = sarif["runs"][0]["results"][0]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"];
    EXPECT_TRUE(uri.starts_with("file:///"));
    // SARIF keeps the raw byte, percent-encoded, in the file: URI.
    EXPECT_TRUE(uri.ends_with("bad%FFname.htm"));
}

// ---- formats through the command ---------------------------------------------------

TEST_F(CheckCommandTest, EveryFormatParsedBack) {
    // a.htm gives D108 and then D001, and sub/b.htm gives one D001: three findings in path order.
    dir.Write("site/a.htm", std::string(kBom) + std::string(kStop));
    dir.Write("site/sub/b.htm", kStop);
    const std::string site = dir / "site";

    const Json json = Json::parse(Check({"--format", "json", site}).out);
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json[0]["code"], "D108");
    EXPECT_EQ(json[1]["code"], "D001");
    EXPECT_EQ(json[1]["line"], 2);
    EXPECT_EQ(json[1]["column"], 1);
    EXPECT_EQ(json[2]["file"], site + "/sub/b.htm");

    // gone.htm does not exist, so the status is 2, yet the SARIF output must still parse and mark
    // the run as not successful.
    const Result sarifRun = Check({"--format=sarif", "--ignore=D101", site, dir / "gone.htm"});
    EXPECT_EQ(sarifRun.status, 2);
    const Json sarif = Json::parse(sarifRun.out);
    EXPECT_EQ(sarif["version"], "2.1.0");
    EXPECT_TRUE(sarif.contains("$schema"));
    const Json& run = sarif["runs"][0];
    EXPECT_EQ(run["tool"]["driver"]["name"], "zentaro-check");
    EXPECT_EQ(run["tool"]["driver"]["version"], ZENTARO_EXPECTED_VERSION);
    // Lists one rule for each check, whether or not it was found.
    EXPECT_EQ(run["tool"]["driver"]["rules"].size(), AllChecks().size());
    // Columns in SARIF are counted in Unicode code points, as in the other formats.
    EXPECT_EQ(run["columnKind"], "unicodeCodePoints");
    ASSERT_EQ(run["results"].size(), 3u);
    for (const Json& result : run["results"]) {
        EXPECT_TRUE(result["ruleId"].is_string());
        EXPECT_TRUE(result["level"] == "error" || result["level"] == "warning");
        EXPECT_TRUE(result["message"]["text"].is_string());
        const Json& region = result["locations"][0]["physicalLocation"]["region"];
        for (const char* key : {"startLine", "startColumn", "endLine", "endColumn", "byteOffset", "byteLength"}) {
            EXPECT_TRUE(region[key].is_number_integer()) << key;
        }
    }
    EXPECT_EQ(run["invocations"][0]["executionSuccessful"], false);
    // The ignored D101 appears as the first rule configuration override.
    EXPECT_EQ(run["invocations"][0]["ruleConfigurationOverrides"][0]["descriptor"]["id"], "D101");

    const Result github = Check({"--format=github", site});
    std::vector<testing::GithubCommand> commands;
    for (const std::string& line : Lines(github.out)) {
        // ParseGithubLine gives an empty result for lines that are not commands, such as the
        // summary, so they are skipped.
        if (auto c = ParseGithubLine(line)) commands.push_back(*c);
    }
    ASSERT_EQ(commands.size(), 3u) << github.out;
    EXPECT_EQ(commands[0].command, "warning");
    // The code goes in the title property.
    EXPECT_EQ(commands[0].props["title"], "D108");
    EXPECT_EQ(commands[1].command, "error");
    EXPECT_EQ(commands[1].props["file"], site + "/a.htm");
    EXPECT_EQ(commands[1].props["line"], "2");
    EXPECT_EQ(commands[1].props["col"], "1");
    EXPECT_TRUE(commands[1].props.contains("endLine"));
    EXPECT_TRUE(commands[1].props.contains("endColumn"));
    EXPECT_TRUE(github.out.ends_with("共检查 2 个文件：2 个错误，1 个警告（D001×2、D108×1）\n")) << github.out;
}

// ---- fixes in every format -------------------------------------------------------------

TEST_F(CheckCommandTest, FixesAndSuggestionsAreReportedAsEdits) {
    // D004 has a safe fix; the misspelt tag only a suggestion.
    const std::string file = dir.Write("fix.htm", "{dede:arclsit/}{dede:list}[field:title/]{/dede:list }\n");
    const Json json = Json::parse(Check({"--format=json", file}).out);
    const std::vector<Json> closing = Codes(json, "D004");
    ASSERT_EQ(closing.size(), 1u) << json;
    // The offset is 40 because the closing tag comes after '{dede:arclsit/}' (15 bytes),
    // '{dede:list}' (11) and '[field:title/]' (14); '{/dede:list }' is 13 bytes long.
    EXPECT_EQ(closing[0]["fix"]["edits"],
              Json::parse(R"([{"offset":40,"length":13,"replacement":"{/dede:list}"}])"));
    // A finding with a safe fix has no suggestions key, and one with only suggestions has no fix
    // key.
    EXPECT_FALSE(closing[0].contains("suggestions"));
    const std::vector<Json> unknown = Codes(json, "D101");
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_FALSE(unknown[0].contains("fix"));
    EXPECT_EQ(unknown[0]["suggestions"][0]["edits"][0]["replacement"], "arclist");

    const Json sarif = Json::parse(Check({"--format=sarif", file}).out);
    Json fixes;
    for (const Json& result : sarif["runs"][0]["results"]) {
        // Keeps the fixes of the D004 result, the only one expected to carry any.
        if (result["ruleId"] == "D004") fixes = result["fixes"];
    }
    ASSERT_EQ(fixes.size(), 1u) << sarif.dump(1);
    const Json& replacement = fixes[0]["artifactChanges"][0]["replacements"][0];
    // SARIF gives the same byte offset and length as the JSON fix.
    EXPECT_EQ(replacement["deletedRegion"]["byteOffset"], 40);
    EXPECT_EQ(replacement["deletedRegion"]["byteLength"], 13);
    EXPECT_EQ(replacement["insertedContent"]["text"], "{/dede:list}");

    const std::string gcc = Check({file}).out;
    EXPECT_TRUE(Contains(gcc, "\n修复: 改成 {/dede:list}\n")) << gcc;
    EXPECT_TRUE(Contains(gcc, "\n建议: 改成 arclist\n")) << gcc;
    // --list-checks marks a check that has a safe fix.
    EXPECT_TRUE(Contains(Check({"--list-checks"}).out, "D004  error    修复  "));
}

// ---- which engine reads each file -------------------------------------------------

TEST_F(CheckCommandTest, EachFileIsReadByTheEngineItsPlaceGivesIt) {
    // A data list read by the member engine is no fault there; in a page
    // template the page engine knows no such tag.
    constexpr std::string_view kDataList = "<ul>{dede:datalist}<li>{dede:field.title/}</li>{/dede:datalist}</ul>\n";
    // The same data list sits in the member center's templates and in a page template.
    dir.Write("site/member/templets/list.htm", kDataList);
    dir.Write("site/templets/default/list.htm", kDataList);
    // A file in dede/templets that starts with PHP is counted as PHP brought in, and is not read
    // by a template engine.
    dir.Write("site/dede/templets/body.htm", "<?php echo 1; ?>{dede:list}x\n");
    const Result r = Check({"--format=json", dir / "site"});
    std::map<std::string, std::string> engines;
    for (const Json& f : Json::parse(r.out)) engines[f["file"]] = f["engine"];
    // Only the page template gets a finding, and it is read by the page engine.
    EXPECT_EQ(engines, (std::map<std::string, std::string>{{dir / "site/templets/default/list.htm", "page"}})) << r.out;
    const Result text = Check({dir / "site"});
    EXPECT_TRUE(text.out.ends_with("；其中 1 个由会员中心的模板引擎读取，1 个作为 PHP 引入、不由模板引擎读取（D101×1）\n"))
        << text.out;
    // Named by the user, the engine is the same for every file.
    const Result page = Check({"--format=json", "--engine=page", dir / "site/member"});
    // With the page engine forced, the member template's data list becomes a D101 as well.
    EXPECT_EQ(Codes(Json::parse(page.out), "D101").size(), 1u) << page.out;
}

// ---- --dump --------------------------------------------------------------------------

TEST_F(CheckCommandTest, DumpPrintsOnlyTheDump) {
    const std::string file =
        dir.Write("dump.htm", "<p>{dede:arclist row='5'}[field:title/]{/dede:arclist}{dede:field.title/}</p>");
    const Result r = Check({"--dump", file});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    // Two tag lines follow, each a JSON object with a name and a start, with arclist first.
    EXPECT_EQ(lines[0], R"({"engine":"page"})");  // which engine read it comes first
    lines.erase(lines.begin());
    for (const std::string& line : lines) {
        const Json tag = Json::parse(line);
        EXPECT_TRUE(tag.contains("name"));
        EXPECT_TRUE(tag.contains("start"));
    }
    EXPECT_EQ(Json::parse(lines[0])["name"], "arclist");
    // --dump=FILE gives the same output as the separate-argument form.
    EXPECT_EQ(Check({"--dump=" + file}).out, r.out);
    // Even a file full of errors: still only the dump, still 0.
    const Result stop = Check({"--dump", dir.Write("stop.htm", kStop)});
    EXPECT_EQ(stop.status, 0);
    // For the unended tag, the dump records where the parse stopped: {dede:list} begins at byte 4,
    // after '<p>\n'.
    EXPECT_EQ(stop.out, "{\"engine\":\"page\"}\n{\"stop\":\"list\",\"at\":4}\n");
    const Result missing = Check({"--dump", dir / "gone.htm"});
    // A missing file still gives status 2, with empty standard output and the path named on the
    // error stream.
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_TRUE(Contains(missing.err, "gone.htm"));
}

}  // namespace
}  // namespace zentaro::dedecms
