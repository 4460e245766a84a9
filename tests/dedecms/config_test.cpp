// The configuration file: path patterns, reading the file (every key, and
// every kind of mistake with its line and column), the settings one template
// gets, the nearest file winning, and the --print-config listing.
#include "dedecms/config/config_cache.h"
#include "dedecms/config/configuration.h"
#include "dedecms/config/glob.h"
#include "dedecms/config/settings.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace zentaro::dedecms {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// ---- path patterns ---------------------------------------------------------------

struct GlobCase {
    // The pattern must compile with Glob::Compile; the path is passed to Matches exactly as
    // written, with its separators, "./" and doubled slashes.
    std::string_view pattern;
    std::string_view path;
    bool matches;
};

// Sixty 'a' characters and no 'b', so a pattern ending in "b" can never match, yet a matcher that
// tries every way of splitting the text among its stars would take exponential time before giving
// up.
const std::string kManyA(60, 'a');
// Forty nested folders named "a" ending in c.htm, as in "a/a/.../a/c.htm"; many "**" segments
// could each start at any of those forty levels.
const std::string kDeepA = [] {
    std::string path;
    for (int i = 0; i < 40; ++i) path += "a/";
    return path + "c.htm";
}();

// Grouped by the rule each row pins down; MatchesAsDocumented walks every row, so a new rule only
// needs a new row here.
const GlobCase kGlobCases[] = {
    // A folder matches everything below it, with or without "/**".
    {"templets/old/**", "templets/old/a.htm", true},
    {"templets/old/**", "templets/old/sub/b.htm", true},
    {"templets/old", "templets/old/sub/b.htm", true},
    {"templets/old/**", "templets/older/a.htm", false},
    {"templets/old/**", "x/templets/old/a.htm", false},
    // "*" stays within a name; "**" spans folders, also none.
    {"templets/*/index.htm", "templets/default/index.htm", true},
    {"templets/*/index.htm", "templets/a/b/index.htm", false},
    {"templets/**/index.htm", "templets/index.htm", true},
    {"templets/**/index.htm", "templets/a/b/index.htm", true},
    {"templets/**/index.htm", "templets/a/b/index.html", false},
    {"**/*.bak.htm", "a.bak.htm", true},
    {"**/*.bak.htm", "x/y/a.bak.htm", true},
    {"**/*.bak.htm", "x/y/a.bak.html", false},
    {"*.htm", "index.htm", true},
    {"*.htm", "sub/index.htm", false},
    {"templets/default/old_*.htm", "templets/default/old_list.htm", true},
    {"templets/default/old_*.htm", "templets/default/list_old.htm", false},
    // "?" is one character, also a Chinese one.
    {"list_?.htm", "list_1.htm", true},
    {"list_?.htm", "list_12.htm", false},
    {"list_?.htm", "list_文.htm", true},
    {"list_?.htm", "list_.htm", false},
    // Bracket expressions.
    {"[ab]*.htm", "a1.htm", true},
    {"[ab]*.htm", "c1.htm", false},
    {"[!ab]*.htm", "c1.htm", true},
    {"[^ab]*.htm", "a1.htm", false},
    {"x[a-c]", "xb", true},
    {"x[a-c]", "xd", false},
    {"x[a-]", "x-", true},
    {"[]]x", "]x", true},
    {"[[]x", "[x", true},
    // Windows separators in the path and in the pattern; case of A-Z.
    {"templets/old/**", "templets\\old\\a.htm", true},
    {"templets\\old\\*.htm", "templets/old/a.htm", true},
    {"Templets/*.HTM", "templets/index.htm", true},
    {"x[A-C]", "xb", true},
    // Written loosely: "./", doubled slashes.
    {"./templets//a.htm", "templets/a.htm", true},
    {"templets/a.htm", "./templets//a.htm", true},
    // Outside the folder, nothing matches.
    {"**", "../templets/a.htm", false},
    {"**", "", false},
    // Patterns that would take exponential time with naive backtracking.
    {"*a*a*a*a*a*a*a*a*a*a*b", kManyA, false},
    {"**/a/**/a/**/a/**/a/**/a/**/b.htm", kDeepA, false},
    {"**/a/**/a/**/a/**/a/**/a/**/c.htm", kDeepA, true},
};

// ASSERT stops the test at the first pattern that fails to compile, because Matches on an empty
// optional would be meaningless; mismatches use EXPECT so every other row is still reported.
TEST(ConfigGlobTest, MatchesAsDocumented) {
    for (const GlobCase& c : kGlobCases) {
        std::string error;
        const std::optional<Glob> glob = Glob::Compile(c.pattern, error);
        ASSERT_TRUE(glob) << c.pattern << ": " << error;
        EXPECT_EQ(glob->Matches(c.path), c.matches) << c.pattern << " against " << c.path;
    }
}

// why is only a fragment that must appear in the error text, not the whole message.
struct BadGlobCase {
    std::string_view pattern;
    std::string_view why;
};

// Each pattern names something other than a path below the configuration's folder, or is written
// so it cannot be read, and Compile must refuse it.
const BadGlobCase kBadGlobs[] = {
    {"", "是空的"},
    {"./", "没有写出任何文件或文件夹"},
    {"/templets/**", "不能以 / 或盘符开头"},
    {"\\templets\\**", "不能以 / 或盘符开头"},
    {"C:/site/templets/**", "不能以 / 或盘符开头"},
    {"../templets/**", "不能用 .."},
    {"templets/a**", "** 要单独占一层"},
    {"templets/***/a.htm", "** 要单独占一层"},
    {"templets/[ab.htm", "[ 没有对应的 ]"},
    {"templets/[]", "[ 没有对应的 ]"},
    {"templets/[a/b]", "[ 没有对应的 ]"},
};

// Three things must hold for each row: Compile returns nothing, the error contains the reason
// fragment, and it quotes the pattern as written.
TEST(ConfigGlobTest, RejectsPatternsThatCannotMeanAPathBelowTheFolder) {
    for (const BadGlobCase& c : kBadGlobs) {
        std::string error;
        EXPECT_FALSE(Glob::Compile(c.pattern, error)) << c.pattern;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.pattern << ": " << error;
        const std::string quoted = std::string("\"").append(c.pattern).append("\"");
        EXPECT_NE(error.find(quoted), std::string::npos) << error;
    }
}

// ---- reading the file --------------------------------------------------------------

// Absolute on every system: on Windows a path needs its drive to be.
#if defined(_WIN32)
const std::string kRoot = "C:";
#else
// Empty on other systems, so Absolute returns its argument unchanged; on Windows "/site/a.htm"
// becomes "C:/site/a.htm".
const std::string kRoot;
#endif
std::string Absolute(std::string_view path) { return kRoot + std::string(path); }

// Parsed configurations claim to come from /site, so their patterns are matched against template
// paths taken relative to /site.
const fs::path kSiteConfig = Absolute("/site/.zentaro-check.toml");

constexpr std::string_view kFullConfig =
    "encoding = \"gbk\"\n"                                   // 1
    "fail-level = \"warning\"\n"                             // 2
    "ignore = [\"templets/old/**\", \"**/*.bak.htm\"]\n"     // 3
    "\n"                                                     // 4
    "[engine]\n"                                             // 5
    "\"member/templets/**\" = \"member\"\n"                  // 6
    "\"templets/default/**\" = \"page\"\n"                   // 7
    "\n"                                                     // 8
    "[checks.D101]\n"                                        // 9
    "enabled = false\n"                                      // 10
    "[checks.d104]\n"                                        // 11
    "severity = \"error\"\n"                                 // 12
    "ignore = [\"templets/default/old_*.htm\"]\n";           // 13

// A parse error is reported as a non-fatal failure and an empty Configuration is returned, so the
// calling test keeps running and fails on its own expectations with more detail.
Configuration Parsed(std::string_view text) {
    LoadedConfig loaded = ParseConfig(text, kSiteConfig);
    if (loaded.error) ADD_FAILURE() << loaded.error->Describe();
    return loaded.config.value_or(Configuration{});
}

// Exact match on the code as the checks know it, such as "D104"; nullptr when the settings hold no
// entry, so callers assert before dereferencing.
const CheckSettings* Check(const EffectiveSettings& settings, std::string_view code) {
    for (const CheckSettings& check : settings.checks) {
        if (check.code == code) return &check;
    }
    return nullptr;
}

TEST(ConfigFileTest, ReadsEveryKeyWithItsLine) {
    const Configuration config = Parsed(kFullConfig);
    ASSERT_TRUE(config.encoding);
    EXPECT_EQ(config.encoding->value, text::Encoding::Gbk);
    EXPECT_EQ(config.encoding->line, 1u);
    ASSERT_TRUE(config.failLevel);
    EXPECT_EQ(config.failLevel->value, Severity::Warning);
    EXPECT_EQ(config.failLevel->line, 2u);
    ASSERT_EQ(config.ignore.size(), 2u);
    EXPECT_EQ(config.ignore[1].glob.text(), "**/*.bak.htm");
    ASSERT_EQ(config.engines.size(), 2u);
    EXPECT_EQ(config.engines[0].engine, TemplateEngine::Member);
    EXPECT_EQ(config.engines[0].path.line, 6u);
    ASSERT_EQ(config.checks.size(), 2u);
    EXPECT_EQ(config.checks[1].code, "D104");  // the code as the checks know it
    EXPECT_EQ(config.checks[1].ignore.size(), 1u);
}

// A file with only a comment sets nothing: every optional stays empty, nothing is skipped and no
// check gets an entry.
TEST(ConfigFileTest, LeavesWhatTheFileDoesNotSayUnset) {
    const Configuration config = Parsed("# nothing but a comment\n");
    const EffectiveSettings settings = ResolveFor(config, Absolute("/site/templets/default/index.htm"));
    EXPECT_FALSE(settings.encoding);
    EXPECT_FALSE(settings.failLevel);
    EXPECT_FALSE(settings.engine);
    EXPECT_FALSE(settings.IsSkipped());
    EXPECT_TRUE(settings.checks.empty());
}

// d104Enabled is set only where a D104 ignore pattern turns the check off for this path, and
// d104Pattern is that pattern.
struct ResolveCase {
    const char* name;
    std::string_view path;
    std::string_view skippedBy;  // empty: checked
    std::optional<TemplateEngine> engine;
    std::optional<bool> d104Enabled;
    std::string_view d104Pattern;
};

const ResolveCase kResolveCases[] = {
    {"old_folder_is_skipped", "/site/templets/old/a.htm", "templets/old/**", {}, {}, ""},
    {"backup_anywhere_is_skipped", "/site/x/y/list.bak.htm", "**/*.bak.htm", {}, {}, ""},
    {"member_templets", "/site/member/templets/index.htm", "", TemplateEngine::Member, {}, ""},
    {"default_theme", "/site/templets/default/index.htm", "", TemplateEngine::Page, {}, ""},
    {"check_ignored_by_path", "/site/templets/default/old_list.htm", "", TemplateEngine::Page, false,
     "templets/default/old_*.htm"},
    {"relative_segments_are_resolved", "/site/templets/plus/../default/./old_a.htm", "", TemplateEngine::Page, false,
     "templets/default/old_*.htm"},
    {"outside_the_folder_no_pattern_applies", "/elsewhere/templets/old/a.htm", "", {}, {}, ""},
};

// Every row resolves against kFullConfig; path-dependent results come from the table, and the rest
// must be the same for every path.
TEST(ConfigFileTest, ResolvesTheSettingsOfOneTemplate) {
    const Configuration config = Parsed(kFullConfig);
    for (const ResolveCase& c : kResolveCases) {
        SCOPED_TRACE(c.name);
        const EffectiveSettings settings = ResolveFor(config, Absolute(c.path));
        EXPECT_EQ(settings.configFile, kSiteConfig);
        EXPECT_EQ(settings.IsSkipped(), !c.skippedBy.empty());
        // A pattern is only compared when the template is skipped, since there is none otherwise.
        if (settings.skipped) {
            EXPECT_EQ(settings.skipped->pattern, c.skippedBy);
        }
        EXPECT_EQ(settings.engine.has_value(), c.engine.has_value());
        if (settings.engine && c.engine) {
            EXPECT_EQ(settings.engine->value, *c.engine);
        }
        // The settings that apply whatever the path.
        ASSERT_TRUE(settings.encoding && settings.failLevel);
        EXPECT_EQ(settings.encoding->value, text::Encoding::Gbk);
        const CheckSettings* d101 = Check(settings, "D101");
        ASSERT_TRUE(d101 && d101->enabled);
        EXPECT_FALSE(d101->enabled->value);
        EXPECT_EQ(d101->enabled->line, 10u);
        const CheckSettings* d104 = Check(settings, "D104");
        ASSERT_TRUE(d104 && d104->severity);
        EXPECT_EQ(d104->severity->value, Severity::Error);
        EXPECT_EQ(d104->enabled.has_value(), c.d104Enabled.has_value());
        if (d104->enabled && c.d104Enabled) {
            EXPECT_EQ(d104->enabled->value, *c.d104Enabled);
            EXPECT_EQ(d104->enabled->pattern, c.d104Pattern);
            EXPECT_EQ(d104->enabled->line, 13u);
        }
    }
}

TEST(ConfigFileTest, TheLastEngineLineThatMatchesWins) {
    // Written against the library's sorted order: "plus/**" sorts first.
    const Configuration config = Parsed(
        "[engine]\n"
        "\"plus/a*.htm\" = \"page\"\n"
        "\"plus/**\" = \"member\"\n");
    const EffectiveSettings settings = ResolveFor(config, Absolute("/site/plus/advanced.htm"));
    ASSERT_TRUE(settings.engine);
    EXPECT_EQ(settings.engine->value, TemplateEngine::Member);
    EXPECT_EQ(settings.engine->line, 3u);
}

// The glob is called directly with a folder-relative path, skipping ResolveFor, so only the
// separator handling is under test.
TEST(ConfigFileTest, WindowsStyleTemplatePathsMatch) {
    const Configuration config = Parsed("ignore = [\"templets/old/**\"]\n");
    // Relative to the folder and '\'-separated, as a Windows caller may pass it.
    EXPECT_TRUE(config.ignore.at(0).glob.Matches("templets\\old\\index.htm"));
}

// line and column count from 1: in "fail-level = warning" the bare word starts at column 14, after
// ten characters, a space, "=" and another space.
struct BadFileCase {
    const char* name;
    std::string_view text;
    std::uint32_t line;
    std::uint32_t column;
    std::string_view message;  // a part of it that says what is wrong
};

// In the "columns_count_characters" row the value's opening quote is column 11, because each
// Chinese character counts as one column; counting UTF-8 bytes would give 15.
const BadFileCase kBadFiles[] = {
    {"bad_toml_bare_word", "fail-level = warning\n", 1, 14, "TOML 写法有误"},
    {"bad_toml_open_array", "encoding = \"gbk\"\nignore = [\"a\",\n", 2, 16, "TOML 写法有误"},
    {"bad_toml_same_key_twice", "encoding = \"gbk\"\nencoding = \"utf-8\"\n", 2, 12, "TOML 写法有误"},
    {"not_utf8", "encoding = \"gbk\"\n# \xb9\xfa\xbc\xd2\n", 2, 3, "UTF-8"},
    {"unknown_key_did_you_mean", "encoding = \"gbk\"\nfail_level = \"error\"\n", 2, 1, "不认识的设置 fail_level，是不是 fail-level？"},
    {"unknown_key_case", "Encoding = \"gbk\"\n", 1, 1, "是不是 encoding？"},
    {"unknown_key_no_guess", "colour = \"red\"\n", 1, 1, "不认识的设置 colour（可以写的有"},
    {"unknown_table_did_you_mean", "[check.D101]\nenabled = false\n", 1, 2, "是不是 checks？"},
    {"unknown_check_key", "[checks.D101]\nenable = false\n", 2, 1, "[checks.D101] 里不认识的设置 enable，是不是 enabled？"},
    {"unknown_code", "[checks.D999]\nenabled = false\n", 1, 9, "没有 D999 这个检查"},
    {"same_code_twice", "[checks.D101]\nenabled = false\n[checks.d101]\nseverity = \"error\"\n", 3, 9, "是同一个检查"},
    {"bad_severity", "[checks.D104]\nseverity = \"fatal\"\n", 2, 12, "severity 只能是 \"error\"、\"warning\" 或 \"note\"，而不是 \"fatal\""},
    {"bad_fail_level", "fail-level = \"warn\"\n", 1, 14, "fail-level 只能是"},
    {"bad_encoding", "encoding = \"big5\"\n", 1, 12, "encoding 只能是 \"utf-8\" 或 \"gbk\"，而不是 \"big5\""},
    {"bad_engine", "[engine]\n\"member/**\" = \"members\"\n", 2, 15, "的引擎只能是 \"page\" 或 \"member\"，而不是 \"members\""},
    {"bad_glob_in_ignore", "ignore = [\"templets/old/**\", \"/abs/**\"]\n", 1, 30, "路径模式 \"/abs/**\" 有误"},
    {"bad_glob_as_engine_key", "[engine]\n\"a/b**\" = \"page\"\n", 2, 1, "** 要单独占一层"},
    {"bad_glob_in_check_ignore", "[checks.D104]\nignore = [\"[ab\"]\n", 2, 11, "[ 没有对应的 ]"},
    {"columns_count_characters", "[engine]\n\"模板/**\" = \"pages\"\n", 2, 11, "而不是 \"pages\""},
    {"wrong_type_ignore_string", "ignore = \"templets/old/**\"\n", 1, 10, "ignore 应是路径模式的列表"},
    {"wrong_type_ignore_item", "ignore = [\"a/**\", 3]\n", 1, 19, "每一项都应是带引号的路径模式"},
    {"wrong_type_enabled", "[checks.D101]\nenabled = \"no\"\n", 2, 11, "enabled 应是 true 或 false"},
    {"wrong_type_encoding", "encoding = 8\n", 1, 12, "encoding 应是带引号的字符串"},
    {"wrong_type_engine", "engine = \"page\"\n", 1, 10, "engine 应是一个表"},
    {"wrong_type_engine_value", "[engine]\n\"a/**\" = 1\n", 2, 10, "（带引号）"},
    {"wrong_type_checks", "checks = [\"D101\"]\n", 1, 10, "checks 应是一个表"},
    {"check_as_a_flag", "[checks]\nD101 = false\n", 2, 8, "应是一个表：写成 [checks.D101]"},
    {"wrong_type_functions", "functions = \"GetTopTypename\"\n", 1, 13, "functions 应是函数名的列表"},
    {"not_a_function_name", "functions = [\"ok\", \"My Date\"]\n", 1, 20, "PHP 函数名"},
    {"misspelt_functions", "function = [\"x\"]\n", 1, 1, "是不是 functions？"},
};

TEST(ConfigFileTest, ABadFileSaysWhereAndWhatInOneLine) {
    for (const BadFileCase& c : kBadFiles) {
        SCOPED_TRACE(c.name);
        const LoadedConfig loaded = ParseConfig(c.text, kSiteConfig);
        ASSERT_TRUE(loaded.error);
        EXPECT_FALSE(loaded.config);
        const std::string described = loaded.error->Describe();
        const std::string place =
            Absolute("/site/.zentaro-check.toml:") + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
        // The path in the place comes from the name given to ParseConfig, not from any file on
        // disk.
        EXPECT_TRUE(described.starts_with(place)) << described;
        EXPECT_NE(described.find(c.message), std::string::npos) << described;
        // A message that spanned lines would no longer read as a single diagnostic.
        EXPECT_EQ(described.find('\n'), std::string::npos) << described;
    }
}

// A missing file and a folder given as the file both fail to read; a line of 0 marks an error with
// no place inside the file.
TEST(ConfigFileTest, AFileThatCannotBeReadSaysSo) {
    TempFolder dir;
    for (const fs::path& path : {dir.path() / "missing.toml", dir.path()}) {
        const LoadedConfig loaded = LoadConfig(path);
        ASSERT_TRUE(loaded.error) << path;
        EXPECT_EQ(loaded.error->line, 0u);
        EXPECT_NE(loaded.error->Describe().find("无法读取配置文件"), std::string::npos) << loaded.error->Describe();
    }
}

// The UTF-8 byte order mark is skipped before parsing, so the first key still reads as encoding.
TEST(ConfigFileTest, AByteOrderMarkIsAllowed) {
    const Configuration config = Parsed("\xEF\xBB\xBF" "encoding = \"utf-8\"\n");
    ASSERT_TRUE(config.encoding);
    EXPECT_EQ(config.encoding->value, text::Encoding::Utf8);
}

// ---- finding the file ---------------------------------------------------------------

class ConfigSearchTest : public ::testing::Test {
protected:
    // Two real files, at the site root and in member, plus a folder that has the configuration's
    // name under templets; the search must pass over that folder, so templates under templets
    // still get the site file.
    ConfigSearchTest() {
        dir.Write("site/.zentaro-check.toml", "encoding = \"gbk\"\n");
        dir.Write("site/member/.zentaro-check.toml", "encoding = \"utf-8\"\n");
        // A folder with the file's name is not a configuration.
        fs::create_directories(dir.path() / "site/templets/.zentaro-check.toml");
    }
    // Removed with everything in it when the fixture is destroyed.
    TempFolder dir;
};

TEST_F(ConfigSearchTest, TheNearestFileAboveTheTemplateWins) {
    const struct {
        std::string_view templatePath;
        std::string_view config;
    } cases[] = {
        {"site/index.htm", "site/.zentaro-check.toml"},
        {"site/templets/default/index.htm", "site/.zentaro-check.toml"},
        {"site/member/index.htm", "site/member/.zentaro-check.toml"},
        {"site/member/templets/a/b/index.htm", "site/member/.zentaro-check.toml"},
    };
    // One cache for all four templates, so loads can be counted across them.
    ConfigCache cache;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templatePath);
        const fs::path templatePath = dir.path() / c.templatePath;
        const fs::path expected = dir.path() / c.config;
        // FindConfigFile and the cache must agree on which file is the nearest.
        EXPECT_EQ(FindConfigFile(templatePath), expected);
        const LoadedConfig* loaded = cache.For(templatePath);
        ASSERT_TRUE(loaded && loaded->config);
        EXPECT_EQ(loaded->config->file, expected);
    }
    // Four templates share two files, so two loads show that each file was parsed once and reused.
    EXPECT_EQ(cache.filesLoaded(), 2u);  // each file read once, for all its templates
}

TEST_F(ConfigSearchTest, WithoutAFileThereIsNoConfiguration) {
    // Assumes no .zentaro-check.toml above the temporary folder itself.
    ConfigCache cache;
    // No file in or above the template's folder means nullopt, and the cache returns nullptr
    // rather than an empty configuration.
    EXPECT_EQ(FindConfigFile(dir.path() / "elsewhere/index.htm"), std::nullopt);
    EXPECT_EQ(cache.For(dir.path() / "elsewhere/index.htm"), nullptr);
}

TEST_F(ConfigSearchTest, ABadFileIsReadOnceAndGivesItsErrorToEveryTemplate) {
    // big5 is not an allowed encoding, so this file fails to load even though it is valid TOML.
    dir.Write("site/plus/.zentaro-check.toml", "encoding = \"big5\"\n");
    ConfigCache cache;
    const LoadedConfig* first = cache.For(dir.path() / "site/plus/a.htm");
    const LoadedConfig* second = cache.For(dir.path() / "site/plus/sub/b.htm");
    ASSERT_TRUE(first && first->error);
    // Same pointer: the cache keeps the failed result and returns it again instead of reading the
    // file a second time.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->error->line, 1u);
    EXPECT_EQ(cache.filesLoaded(), 1u);
}

// ---- --print-config ------------------------------------------------------------------

std::string Printed(const EffectiveSettings& settings) {
    // Captures PrintEffective's output so whole listings can be compared as strings.
    std::ostringstream out;
    PrintEffective(settings, out);
    return out.str();
}

// old_list.htm shows each kind of source: plain settings with their TOML line, the engine with its
// line and matching pattern, D104's enabled from its ignore pattern, and functions printed as a
// comment because the file leaves it unset.
TEST(ConfigPrintTest, ListsEverySettingWithWhereItCameFrom) {
    const Configuration config = Parsed(kFullConfig);
    EXPECT_EQ(Printed(ResolveFor(config, Absolute("/site/templets/default/old_list.htm"))),
              "# 配置文件 config file: " + Absolute("/site/.zentaro-check.toml\n") +
              "# 模板 template: " + Absolute("/site/templets/default/old_list.htm\n") +
              "skipped = false\n"
              "encoding = \"gbk\"  # 第 1 行\n"
              "fail-level = \"warning\"  # 第 2 行\n"
              "engine = \"page\"  # 第 7 行 \"templets/default/**\"\n"
              "# functions 未设置：只认 PHP、DedeCMS 和网站 include/extend.func.php 里的函数\n"
              "\n"
              "[checks.D101]\n"
              "enabled = false  # 第 10 行\n"
              "\n"
              "[checks.D104]\n"
              "enabled = false  # 第 13 行 \"templets/default/old_*.htm\"\n"
              "severity = \"error\"  # 第 12 行\n");
}

TEST(ConfigPrintTest, SaysWhatUnsetSettingsMean) {
    const Configuration config = Parsed("ignore = [\"templets/old/**\"]\n");
    // A skipped template still lists the file's other settings, each unset one as a comment saying
    // what applies instead.
    EXPECT_EQ(Printed(ResolveFor(config, Absolute("/site/templets/old/a.htm"))),
              "# 配置文件 config file: " + Absolute("/site/.zentaro-check.toml\n") +
              "# 模板 template: " + Absolute("/site/templets/old/a.htm\n") +
              "skipped = true  # 第 1 行 \"templets/old/**\"，不检查这个文件\n"
              "# encoding 未设置：自动识别（合法的 UTF-8 按 UTF-8，否则按 GBK）\n"
              "# fail-level 未设置：error\n"
              "# engine 未设置：按文件位置判断\n"
              "# functions 未设置：只认 PHP、DedeCMS 和网站 include/extend.func.php 里的函数\n");
    // WithoutConfig gives settings with no configuration file; the header line says none was found
    // above the template's folder.
    EXPECT_EQ(Printed(WithoutConfig(Absolute("/site/a.htm"))),
              "# 配置文件 config file: 无（从模板所在的文件夹往上没有 .zentaro-check.toml）\n"
              "# 模板 template: " + Absolute("/site/a.htm\n") +
              "skipped = false\n"
              "# encoding 未设置：自动识别（合法的 UTF-8 按 UTF-8，否则按 GBK）\n"
              "# fail-level 未设置：error\n"
              "# engine 未设置：按文件位置判断\n"
              "# functions 未设置：只认 PHP、DedeCMS 和网站 include/extend.func.php 里的函数\n");
}

// Names are kept in the order written, and once set the listing prints them as a TOML array with
// their line instead of the not-set comment.
TEST(ConfigFileTest, NamesTheSitesOwnFunctions) {
    const Configuration config = Parsed("functions = [\"GetTopTypename\", \"my_helper2\"]\n");
    ASSERT_TRUE(config.functions);
    EXPECT_EQ(config.functions->value, (std::vector<std::string>{"GetTopTypename", "my_helper2"}));
    const EffectiveSettings settings = ResolveFor(config, Absolute("/site/templets/default/index.htm"));
    EXPECT_NE(Printed(settings).find("functions = [\"GetTopTypename\", \"my_helper2\"]  # 第 1 行\n"), std::string::npos);
}

}  // namespace
}  // namespace zentaro::dedecms
