// The recorded pages of DedeCMS (oracle/cases.tsv, oracle/pages/) made again
// from the same templates and the same data, byte for byte.
#include "render_fixture.h"

#include "dedecms/render/download_links.h"
#include "dedecms/render/md5_hex.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

namespace zentaro::dedecms::render::testing {
namespace {

// One row of cases.tsv, in column order kind, template, type id, aid, page, mode, output file and
// site.
struct OracleCase {
    std::string kind, templateFile;
    int typeId = 0, aid = 0, page = 1;
    std::string mode, file;
    std::string site;  // "": the reference site; else oracle/<site>.sql over it
};

// Skips blank and '#' lines; std::stoi throws on a non-numeric id or page. Rows whose kind is
// among kinds are kept in file order.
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
        std::getline(fields, c.site, '\t');
        c.typeId = std::stoi(typeId);
        c.aid = std::stoi(aid);
        c.page = std::stoi(page);
        for (std::string_view k : kinds) {
            if (c.kind == k) cases.push_back(c);
        }
    }
    return cases;
}

// Lets gtest name a failing case by its output file alone.
void PrintTo(const OracleCase& c, std::ostream* out) { *out << c.file; }

// Every other kind, "partview" among them, renders as a part view.
PageKind KindOf(std::string_view kind) {
    if (kind == "index") return PageKind::Index;
    if (kind == "list") return PageKind::List;
    if (kind == "article") return PageKind::Article;
    return PageKind::PartView;
}

// Pages that differ from DedeCMS's for a reason outside the renderer.
const std::map<std::string, std::string> kKnownDifferences = {
    {"index-tags.html",
     "cattree lists channels without ORDER BY: MariaDB walks arctype's index reid(reid,isdefault,channeltype,...), "
     "SQLite the rows in id order; and arclistsg"},
    {"partview-tags-t2.html", "the same as index-tags.html"},
    {"index-tag-cattree-showall.html", "the same channel order without ORDER BY as index-tags.html"},
};

// Renders a case: "" when the page (or the refusal) is DedeCMS's, else what differs.
std::string Difference(const OracleCase& c) {
    RenderRequest request = OracleRequest(KindOf(c.kind), kRenderTests / c.templateFile, c.typeId);
    request.aid = c.aid;
    request.page = c.page;
    // Any mode but "static" renders the page dynamically.
    request.staticMode = c.mode == "static";
    const RenderResult result = RenderPage(request, OracleSite(c.site));
    // For a look at the differences: ZENTARO_RENDER_OUT=<folder> keeps our pages there.
    if (const char* out = std::getenv("ZENTARO_RENDER_OUT")) {
        std::ofstream(std::filesystem::path(out) / c.file, std::ios::binary) << (result.made ? result.page : result.refusal);
    }
    const auto pages = kRenderTests / "oracle" / "pages";
    // Drops the last five characters, taking every recorded file to end in ".html".
    const std::string name = c.file.substr(0, c.file.size() - 5);
    // A .refusal file means no page was recorded: a made page is then a difference, and a refusal
    // matches whatever its text.
    if (std::filesystem::exists(pages / (name + ".refusal"))) {
        return result.made ? "DedeCMS makes no page (" + ReadBytes(pages / (name + ".refusal")) + "), we made one" : "";
    }
    if (!result.made) return "DedeCMS makes the page, we refused: " + result.refusal;
    const std::string expected = ReadBytes(pages / c.file);
    if (result.page == expected) return {};
    // Finds the first differing byte and shows up to 160 bytes from 40 before it: a difference at
    // byte 100 shows bytes 60 to 219 of each page; if one page is a prefix of the other, at is the
    // shorter length.
    std::size_t at = 0;
    while (at < expected.size() && at < result.page.size() && expected[at] == result.page[at]) ++at;
    return "differs from byte " + std::to_string(at) + " of " + std::to_string(expected.size()) + ":\n  DedeCMS: " +
           expected.substr(at > 40 ? at - 40 : 0, 160) + "\n  ours:    " + result.page.substr(at > 40 ? at - 40 : 0, 160);
}

class OraclePage : public ::testing::TestWithParam<OracleCase> {};

TEST_P(OraclePage, IsDedeCmsPageByteForByte) {
    const OracleCase& c = GetParam();
    if (c.templateFile.find("article_soft") != std::string::npos && !CanMakeDownloadLinks()) {
        GTEST_SKIP() << "built without OpenSSL: the download links' hashes are not made";
    }
    if (c.templateFile.find("arclist-pagesize-ids") != std::string::npos && !Md5Hex("")) {
        GTEST_SKIP() << "built without OpenSSL: a paged arclist's id, an MD5, is not made";
    }
    if ((c.file == "custom-model-article-70.html" || c.file == "custom-model-article-70-2.html") && !Md5Hex("")) {
        GTEST_SKIP() << "built without OpenSSL: keyword links hide text behind MD5s";
    }
    const std::string difference = Difference(c);
    // A listed file is skipped with its reason only while it still differs; once it matches, the
    // assertion fails until the entry is removed.
    if (auto known = kKnownDifferences.find(c.file); known != kKnownDifferences.end()) {
        // A named difference that went away is taken off the table.
        ASSERT_FALSE(difference.empty()) << c.file << " is now as DedeCMS makes it: take it out of kKnownDifferences";
        GTEST_SKIP() << known->second;
    }
    EXPECT_TRUE(difference.empty()) << c.file << " " << difference;
}

// The share of byte-identical pages per kind, printed for the record; the
// table of differences names recorded cases only.
TEST(OracleShare, PerKind) {
    const std::vector<OracleCase> cases = CasesOf({"index", "partview", "list", "article"});
    std::map<std::string, std::pair<int, int>> share;  // kind → identical, all
    for (const OracleCase& c : cases) {
        // The key is the kind, with the mode in parentheses unless it is static, so static and
        // dynamic pages of one kind are counted apart.
        auto& [same, all] = share[c.kind + (c.mode == "static" ? "" : " (" + c.mode + ")")];
        same += Difference(c).empty() ? 1 : 0;
        ++all;
    }
    for (const auto& [kind, counts] : share) {
        std::cout << "byte-identical " << kind << ": " << counts.first << "/" << counts.second << "\n";
    }
    // Every known difference must name a file that some case renders, so stale entries fail here.
    for (const auto& [file, reason] : kKnownDifferences) {
        const bool recorded = std::any_of(cases.begin(), cases.end(), [&](const OracleCase& c) { return c.file == file; });
        EXPECT_TRUE(recorded) << "kKnownDifferences names " << file << ", which no case makes";
    }
}

// The file name without ".html" and with every non-alphanumeric byte turned into '_':
// "index-tags.html" becomes "index_tags".
std::string CaseName(const ::testing::TestParamInfo<OracleCase>& info) {
    std::string name = info.param.file.substr(0, info.param.file.size() - 5);
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

// Index and part-view cases share one suite; lists and articles each get their own.
INSTANTIATE_TEST_SUITE_P(PartViews, OraclePage, ::testing::ValuesIn(CasesOf({"index", "partview"})), CaseName);
INSTANTIATE_TEST_SUITE_P(Lists, OraclePage, ::testing::ValuesIn(CasesOf({"list"})), CaseName);
INSTANTIATE_TEST_SUITE_P(Articles, OraclePage, ::testing::ValuesIn(CasesOf({"article"})), CaseName);

}  // namespace
}  // namespace zentaro::dedecms::render::testing
