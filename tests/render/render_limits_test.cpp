// What the preview does where DedeCMS itself would not finish or would
// change the site: include loops, writes, huge lists, a missing template.
#include "render_fixture.h"

#include "dedecms/render/page_context.h"


namespace zentaro::dedecms::render::testing {
namespace {

// Each test writes a template into a temporary theme folder of its own and renders it as the home
// page over the shared reference database.
class RenderLimits : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder keeps test programs that run at the same time from sharing
        // files. The theme is the "default" subfolder below it.
        theme_ = std::filesystem::temp_directory_path() /
                 ("zentaro-render-limits-" + std::to_string(::getpid())) / "default";
        std::filesystem::create_directories(theme_);
    }
    void TearDown() override {
        std::error_code ignored;
        // Removes the per-process folder, not just the theme, and ignores errors so that cleanup
        // never fails a test.
        std::filesystem::remove_all(theme_.parent_path(), ignored);
    }
    RenderResult Render(const std::string& name, const std::string& text) {
        // The temporary stream is flushed and closed at the end of this statement, before
        // RenderPage reads the file. A second call with the same name overwrites it.
        std::ofstream(theme_ / name, std::ios::binary) << text;
        RenderRequest request = OracleRequest(PageKind::Index, theme_ / name);
        // Points includes at the temporary theme, so filename='loop.htm' finds the file just
        // written.
        request.templetsDir = theme_;
        return RenderPage(request, OracleSite());
    }
    static bool HasNote(const RenderResult& result, std::string_view code) {
        for (const RenderNote& note : result.notes) {
            if (note.code == code) return true;
        }
        return false;
    }
    std::filesystem::path theme_;
};

// The template includes itself twice. The page starts with "<<", which shows that one level of
// inclusion was made before nesting stopped with note R105, and it stays under 1 MiB.
TEST_F(RenderLimits, AnIncludeLoopEndsWithANote) {
    const RenderResult result =
        Render("loop.htm", "<{dede:include filename='loop.htm'/}|{dede:include filename='loop.htm'/}>");
    EXPECT_TRUE(result.made);
    EXPECT_TRUE(HasNote(result, "R105"));
    EXPECT_LT(result.page.size(), 1u << 20);
    EXPECT_EQ(result.page.substr(0, 2), "<<");
}

TEST_F(RenderLimits, SqlThatWritesIsNotSent) {
    // Counts rows straight from the database, so a write that got through would show as a changed
    // count.
    const auto count = [] {
        return OracleSite().Query("SELECT COUNT(*) AS n FROM dede_archives").rows.at(0).at(0).value_or("");
    };
    const std::string before = count();
    // A leading space and lower case still count as a write. Each block prints nothing, which
    // leaves just the brackets, and adds note R407.
    for (const char* sql : {"DELETE FROM dede_archives", " update dede_archives SET title='x'",
                            "INSERT INTO dede_flink(url) VALUES('x')", "DROP TABLE dede_archives"}) {
        const RenderResult result =
            Render("write.htm", std::string("[{dede:sql sql=\"") + sql + "\"}x[field:id/]{/dede:sql}]");
        EXPECT_TRUE(result.made) << sql;
        EXPECT_EQ(result.page, "[]") << sql;
        EXPECT_TRUE(HasNote(result, "R407")) << sql;
    }
    EXPECT_EQ(count(), before);
}

TEST_F(RenderLimits, AHugeTableOfEmptyCellsStopsAtThePageLimit) {
    // Two billion rows in three columns: the output is cut near kMaxPageBytes, with up to 4096
    // bytes of slack, and note R103 is added.
    const RenderResult result = Render("huge.htm", "{dede:arclist row='2000000000' col='3'}[field:id/]{/dede:arclist}");
    EXPECT_TRUE(result.made);
    EXPECT_LE(result.page.size(), kMaxPageBytes + 4096);
    EXPECT_TRUE(HasNote(result, "R103"));
}

TEST_F(RenderLimits, AHugeOneColumnListEndsWithItsRecords) {
    // In channel 9 the same row count ends when the channel's records run out, so the page stays
    // short but not empty.
    const RenderResult result = Render("rows.htm", "{dede:arclist row='2000000000' typeid='9'}[field:id/],{/dede:arclist}");
    EXPECT_TRUE(result.made);
    EXPECT_LT(result.page.size(), 4096u);
    EXPECT_FALSE(result.page.empty());
}

// A missing template still makes a page. Its text is what DedeCMS loads in the template's place:
// the full path between spaces, then "Not Found!", with note R102.
TEST_F(RenderLimits, AMissingTemplateIsWhatDedeCmsLoads) {
    RenderRequest request = OracleRequest(PageKind::Index, theme_ / "nosuch.htm");
    request.templetsDir = theme_;
    const RenderResult result = RenderPage(request, OracleSite());
    EXPECT_TRUE(result.made);
    EXPECT_EQ(result.page, " " + (theme_ / "nosuch.htm").string() + " Not Found! ");
    EXPECT_TRUE(HasNote(result, "R102"));
}

}  // namespace
}  // namespace zentaro::dedecms::render::testing
