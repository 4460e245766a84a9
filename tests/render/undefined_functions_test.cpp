// A template's function="…" or runphp code calling a function PHP would not
// find, or one of DedeCMS's stand-ins for PHP 5's mysql_* functions without
// its link: DedeCMS stops there and makes no page ("Call to undefined
// function", "Too few arguments").
// As DedeCMS alone runs it (`render`), the page stops too; in the preview,
// which is not given the site's own functions, the value goes on unchanged
// with a note that says what DedeCMS would do. A function the site declares
// in its include folder, or one of PHP's the preview does not run, never
// stops the page.
#include "render_fixture.h"

#include <unistd.h>

namespace zentaro::dedecms::render::testing {
namespace {

struct UndefinedCase {
    const char* name;
    const char* piece;          // what follows "[" in the template; "]" ends it
    const char* siteDeclares;   // extend.func.php's functions; nullptr: the theme lies in no site
    bool asDedeCms;             // RenderRequest::undefinedFunctionsStop
    bool made;
    const char* says;           // in the refusal, or in the R202 note when made
};

const UndefinedCase kCases[] = {
    {"undefined_function_stops_the_page", "{dede:global.cfg_webname function='nosuchfunction(@me)'/}", nullptr, true,
     false, "Call to undefined function nosuchfunction()"},
    {"undefined_in_runphp_stops_the_page",
     "{dede:global.cfg_webname runphp='yes'}@me = firstimg(@me);{/dede:global.cfg_webname}", nullptr, true, false,
     "Call to undefined function firstimg()"},
    {"the_preview_goes_on_and_says_dedecms_stops", "{dede:global.cfg_webname function='firstimg(@me)'/}", nullptr,
     false, true, "DedeCMS 在这里停止"},
    {"declared_by_the_site_goes_on", "{dede:global.cfg_webname function='firstimg(@me)'/}",
     "function firstimg($s) { return $s; }", true, true, "未支持的函数 firstimg()"},
    {"declared_in_another_case_goes_on", "{dede:global.cfg_webname function='FIRSTIMG(@me)'/}",
     "function FirstImg($s) { return $s; }", true, true, "未支持的函数 FIRSTIMG()"},
    {"declared_by_the_site_but_not_this_one_stops", "{dede:global.cfg_webname function='firstimg(@me)'/}",
     "function lastimg($s) { return $s; }", true, false, "Call to undefined function firstimg()"},
    {"mysql_query_without_its_link_stops",
     "{dede:global.cfg_webname runphp='yes'}@me = mysql_query(\"SELECT 1\");{/dede:global.cfg_webname}", nullptr, true,
     false, "Too few arguments to function mysql_query()"},
    {"the_preview_says_mysql_query_without_its_link_stops",
     "{dede:global.cfg_webname runphp='yes'}@me = mysql_query(\"SELECT 1\");{/dede:global.cfg_webname}", nullptr,
     false, true, "Too few arguments to function mysql_query()"},
    {"undefined_is_found_out_before_its_arguments", "{dede:global.cfg_webname function='gettoptype(@me,typename)'/}",
     nullptr, true, false, "Call to undefined function gettoptype()"},
    {"declared_with_an_argument_the_preview_cannot_read_goes_on",
     "{dede:global.cfg_webname function='gettoptype(@me,typename)'/}", "function gettoptype($a, $b) { return $a; }",
     true, true, "未知常量 typename"},
    {"php_function_the_preview_does_not_run_goes_on", "{dede:global.cfg_webname function='soundex(@me)'/}", nullptr,
     true, true, "未支持的函数 soundex()"},
};

class UndefinedFunctions : public ::testing::TestWithParam<UndefinedCase> {
protected:
    void SetUp() override {
        site_ = std::filesystem::temp_directory_path() /
                ("zentaro-undefined-functions-" + std::to_string(::getpid()));
        theme_ = site_ / "templets" / "default";
        std::filesystem::create_directories(theme_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(site_, ignored);
    }
    RenderResult Render(const std::string& text, bool asDedeCms) {
        std::ofstream(theme_ / "piece.htm", std::ios::binary) << text;
        RenderRequest request = OracleRequest(PageKind::Index, theme_ / "piece.htm");
        request.templetsDir = theme_;
        request.undefinedFunctionsStop = asDedeCms;
        return RenderPage(request, OracleSite());
    }
    std::filesystem::path site_;
    std::filesystem::path theme_;
};

TEST_P(UndefinedFunctions, StopAsPhpWouldOrGoOnWithANote) {
    const UndefinedCase& c = GetParam();
    if (c.siteDeclares) {
        std::filesystem::create_directories(site_ / "include");
        std::ofstream(site_ / "include" / "extend.func.php") << "<?php\n" << c.siteDeclares << "\n";
    }
    const RenderResult plain = Render("[{dede:global.cfg_webname/}]", true);
    ASSERT_TRUE(plain.made);
    const RenderResult result = Render(std::string("[") + c.piece + "]", c.asDedeCms);
    ASSERT_EQ(result.made, c.made) << result.refusal;
    if (!c.made) {
        EXPECT_NE(result.refusal.find(c.says), std::string::npos) << result.refusal;
        return;
    }
    EXPECT_EQ(result.page, plain.page);  // the value unchanged
    std::string notes;
    for (const RenderNote& note : result.notes) {
        if (note.code == "R202") notes += note.message;
    }
    EXPECT_NE(notes.find(c.says), std::string::npos) << notes;
    // Only a call PHP would fail on says that DedeCMS stops.
    EXPECT_EQ(notes.find("DedeCMS 在这里停止") != std::string::npos, !c.asDedeCms) << notes;
}

INSTANTIATE_TEST_SUITE_P(Cases, UndefinedFunctions, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<UndefinedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zentaro::dedecms::render::testing
