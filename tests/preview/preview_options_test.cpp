// zentaro-preview's command line: both forms, and a clear message for each
// wrong one.
#include "preview/preview_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace zentaro::preview {
namespace {

// Lets each case pass a braced list of arguments straight through.
std::optional<std::string> Parse(std::vector<std::string_view> args, PreviewOptions& options) {
    return ParsePreviewArguments(args, options);
}

TEST(PreviewOptions, ServingATheme) {
    PreviewOptions options;
    ASSERT_EQ(Parse({"templets/default"}, options), std::nullopt);
    EXPECT_EQ(options.mode, PreviewMode::Serve);
    EXPECT_EQ(options.themeDir, "templets/default");
    EXPECT_EQ(options.host, "127.0.0.1");
    EXPECT_EQ(options.port, 8457);
    EXPECT_FALSE(options.open || options.dataFile || options.mysql || options.now);

    PreviewOptions all;
    // Options may come before the folder, as "--name value" or "--name=value". A folder name with
    // a space is kept whole, and port 0 is accepted.
    ASSERT_EQ(Parse({"--data", "backup.sql", "--host=0.0.0.0", "--port", "0", "--open", "--now",
                     "2024-06-01 12:00:00", "my theme"},
                    all),
              std::nullopt);
    EXPECT_EQ(all.dataFile, "backup.sql");
    EXPECT_EQ(all.host, "0.0.0.0");
    EXPECT_EQ(all.port, 0);
    EXPECT_TRUE(all.open);
    EXPECT_EQ(all.now, (WallClock{2024, 6, 1, 12, 0, 0}));
    EXPECT_EQ(all.themeDir, "my theme");

    PreviewOptions mysql;
    // Only the first '=' separates option from value, so the value keeps its own '=' signs.
    ASSERT_EQ(Parse({"--mysql=host=127.0.0.1;user=root;db=dede", "t"}, mysql), std::nullopt);
    EXPECT_EQ(mysql.mysql, "host=127.0.0.1;user=root;db=dede");
}

TEST(PreviewOptions, RenderingOnePage) {
    PreviewOptions options;
    // The render form: every option is given, with --page in its = form.
    ASSERT_EQ(Parse({"render", "--kind", "list", "--template", "t/list_article.htm", "--typeid", "1", "--page=2",
                     "--templets", "t", "--style", "default", "--mode", "dynamic", "--now", "2024-02-29"},
                    options),
              std::nullopt);
    EXPECT_EQ(options.mode, PreviewMode::Render);
    EXPECT_EQ(options.kind, RenderKind::List);
    EXPECT_EQ(options.templateFile, "t/list_article.htm");
    EXPECT_EQ(options.typeId, 1);
    EXPECT_EQ(options.page, 2);
    EXPECT_EQ(options.templetsDir, "t");
    EXPECT_EQ(options.style, "default");
    EXPECT_FALSE(options.staticMode);
    // A date alone means midnight. 2024-02-29 is accepted because 2024 is a leap year.
    EXPECT_EQ(options.now, (WallClock{2024, 2, 29, 0, 0, 0}));

    PreviewOptions article;
    // The defaults when omitted: page 1, and static mode when there is no --mode.
    ASSERT_EQ(Parse({"render", "--kind=article", "--template=a.htm", "--aid", "60"}, article), std::nullopt);
    EXPECT_EQ(article.kind, RenderKind::Article);
    EXPECT_EQ(article.aid, 60);
    EXPECT_EQ(article.page, 1);
    EXPECT_TRUE(article.staticMode);
}

// Help and version parse cleanly with no folder, no --kind and no --template, including "--help"
// after "render".
TEST(PreviewOptions, HelpAndVersionNeedNothingElse) {
    for (std::vector<std::string_view> args : {std::vector<std::string_view>{"--help"}, {"-h"}, {"render", "--help"},
                                                {"--version"}}) {
        PreviewOptions options;
        EXPECT_EQ(Parse(args, options), std::nullopt) << args.back();
        EXPECT_TRUE(options.help || options.version);
    }
    // The help text also documents the MySQL source.
    EXPECT_NE(PreviewHelp().find("--mysql"), std::string_view::npos);
}

// Each case must fail, with a message containing the phrase. The port must be a number from 0 to
// 65535, so "8o" fails like 70000. --data and --mysql exclude each other. Dates are checked for
// day, form and hour (24:00 fails). Render-only options are refused when serving, and server-only
// ones in render. Render also refuses a folder argument.
TEST(PreviewOptions, WrongArgumentsSayWhatIsWrong) {
    const struct {
        std::vector<std::string_view> args;
        std::string_view said;
    } cases[] = {
        {{}, "主题文件夹"},
        {{"a", "b"}, "只能预览一个主题文件夹"},
        {{"--port", "70000", "t"}, "0 到 65535"},
        {{"--port", "8o", "t"}, "0 到 65535"},
        {{"--port"}, "--port 后面要跟"},
        {{"--data", "a.sql", "--mysql", "host=x", "t"}, "只能选一个"},
        {{"--now", "2024-02-30 10:00:00", "t"}, "--now 的时间不对"},
        {{"--now", "2024-06-01T12:00:00", "t"}, "--now 的时间不对"},
        {{"--now", "2024-06-01 24:00:00", "t"}, "--now 的时间不对"},
        {{"--kind", "index", "t"}, "--kind 只用于 render"},
        {{"--frobnicate", "t"}, "不认识的选项：--frobnicate"},
        {{"-x", "t"}, "不认识的选项：-x"},
        {{"render", "--template", "a.htm"}, "--kind"},
        {{"render", "--kind", "index"}, "--template"},
        {{"render", "--kind", "home", "--template", "a.htm"}, "index、list、article 或 partview"},
        {{"render", "--kind", "list", "--template", "a.htm"}, "--typeid"},
        {{"render", "--kind", "article", "--template", "a.htm"}, "--aid"},
        {{"render", "--kind", "index", "--template", "a.htm", "--page", "0"}, "不小于 1"},
        {{"render", "--kind", "index", "--template", "a.htm", "--typeid", "-1"}, "不小于 0"},
        {{"render", "--kind", "index", "--template", "a.htm", "--mode", "live"}, "static 或 dynamic"},
        {{"render", "--kind", "index", "--template", "a.htm", "--port", "1"}, "只用于预览服务器"},
        {{"render", "--kind", "index", "--template", "a.htm", "--open"}, "只用于预览服务器"},
        {{"render", "--kind", "index", "--template", "a.htm", "theme"}, "--template"},
    };
    for (const auto& c : cases) {
        PreviewOptions options;
        const auto error = Parse(c.args, options);
        // ASSERT stops at the first case that parses cleanly, before *error is read.
        ASSERT_TRUE(error) << c.said;
        EXPECT_NE(error->find(c.said), std::string::npos) << *error;
    }
}

}  // namespace
}  // namespace zentaro::preview
