// The recorded pages of DedeCMS (oracle/cases.tsv, oracle/pages/) made again
// from the same templates and the same data, byte for byte.
#include "render_fixture.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace zentaro::dedecms::render::testing {
namespace {

struct OracleCase {
    std::string kind, templateFile;
    int typeId = 0, aid = 0, page = 1;
    std::string mode, file;
};

std::vector<OracleCase> CasesOf(std::initializer_list<std::string_view> kinds) {
    std::vector<OracleCase> cases;
    std::ifstream in(kRenderTests / "oracle" / "cases.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        OracleCase c;
        std::string typeId, aid, page;
        std::getline(fields, c.kind, '\t');
        std::getline(fields, c.templateFile, '\t');
        std::getline(fields, typeId, '\t');
        std::getline(fields, aid, '\t');
        std::getline(fields, page, '\t');
        std::getline(fields, c.mode, '\t');
        std::getline(fields, c.file, '\t');
        c.typeId = std::stoi(typeId);
        c.aid = std::stoi(aid);
        c.page = std::stoi(page);
        for (std::string_view k : kinds) {
            if (c.kind == k) cases.push_back(c);
        }
    }
    return cases;
}

void PrintTo(const OracleCase& c, std::ostream* out) { *out << c.file; }

PageKind KindOf(std::string_view kind) {
    if (kind == "index") return PageKind::Index;
    if (kind == "list") return PageKind::List;
    if (kind == "article") return PageKind::Article;
    return PageKind::PartView;
}

// Pages that differ from DedeCMS's for a reason outside the renderer.
const std::map<std::string, std::string> kKnownDifferences = {
    {"index-index.html",
     "equal scores (46) in arclist orderby='scores': MariaDB's filesort puts them in another order than SQLite"},
    {"index-tags.html",
     "cattree lists channels without ORDER BY: MariaDB walks arctype's index reid(reid,isdefault,channeltype,...), "
     "SQLite the rows in id order; and arclistsg"},
    {"partview-tags-t2.html", "the same as index-tags.html"},
    {"index-tag-flinktype-dedecms.html",
     "friend links of equal sortrank, SELECT * … ORDER BY sortrank LIMIT 0,2: MariaDB gives ids 2,9 (for SELECT id "
     "alone 9,8); the site layer's SQLite answers 9,8 for both"},
    {"index-tag-cattree-showall.html", "the same channel order without ORDER BY as index-tags.html"},
    {"index-bad-function-unknown.html",
     "a function DedeCMS does not have ends its page; the preview cannot know the site's own functions and "
     "shows the value with a note"},
    {"index-bad-brace-in-value.html",
     "function= cut at '}' is PHP that does not parse, which ends DedeCMS's page; the evaluator answers "
     "'not evaluated' and the preview shows the value with a note"},
};

class OraclePage : public ::testing::TestWithParam<OracleCase> {};

TEST_P(OraclePage, IsDedeCmsPageByteForByte) {
    const OracleCase& c = GetParam();
    if (auto known = kKnownDifferences.find(c.file); known != kKnownDifferences.end()) GTEST_SKIP() << known->second;
    RenderRequest request = OracleRequest(KindOf(c.kind), kRenderTests / c.templateFile, c.typeId);
    request.aid = c.aid;
    request.page = c.page;
    request.staticMode = c.mode == "static";
    const RenderResult result = RenderPage(request, OracleSite());
    const auto pages = kRenderTests / "oracle" / "pages";
    const std::string name = c.file.substr(0, c.file.size() - 5);
    if (std::filesystem::exists(pages / (name + ".refusal"))) {
        EXPECT_FALSE(result.made) << c.file;
        return;
    }
    ASSERT_TRUE(result.made) << result.refusal;
    const std::string expected = ReadBytes(pages / c.file);
    EXPECT_EQ(result.page.size(), expected.size());
    if (result.page != expected) {
        std::size_t at = 0;
        while (at < expected.size() && at < result.page.size() && expected[at] == result.page[at]) ++at;
        ADD_FAILURE() << c.file << " differs from byte " << at << ":\n  DedeCMS: "
                      << expected.substr(at > 40 ? at - 40 : 0, 160) << "\n  ours:    "
                      << result.page.substr(at > 40 ? at - 40 : 0, 160);
    }
}

std::string CaseName(const ::testing::TestParamInfo<OracleCase>& info) {
    std::string name = info.param.file.substr(0, info.param.file.size() - 5);
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(PartViews, OraclePage, ::testing::ValuesIn(CasesOf({"index", "partview"})), CaseName);

}  // namespace
}  // namespace zentaro::dedecms::render::testing
