// The check table against what is written from it elsewhere: each check's
// docs section (the anchor the SARIF rules and the window link to, its
// meaning and level), and the lookups by id and by code.
#include "dedecms/checks/check_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace zentaro::dedecms {
namespace {

std::string ReadDocs() {
    std::ifstream in(ZENTARO_DOCS_DIR "/checks.md", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The anchor a Markdown renderer gives a heading: lower case, spaces to
// hyphens, other punctuation dropped.
std::string AnchorOf(std::string_view heading) {
    std::string anchor;
    for (const char c : heading) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ') anchor += '-';
        else if (u >= 0x80 || std::isalnum(u) || c == '-' || c == '_') anchor += static_cast<char>(std::tolower(u));
    }
    return anchor;
}

std::string_view LevelWord(Severity severity) {
    switch (severity) {
        case Severity::Error: return "错误";
        case Severity::Warning: return "警告";
        case Severity::Info: return "附注";
    }
    return "";
}

TEST(CheckTable, IdsCodesAndNamesAreOneEntry) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < AllChecks().size(); ++i) {
        const CheckInfo& check = AllChecks()[i];
        SCOPED_TRACE(std::string(check.code));
        EXPECT_EQ(static_cast<std::size_t>(check.id), i);
        EXPECT_EQ(&Check(check.id), &check);
        EXPECT_EQ(FindCheck(check.code), &check);
        ASSERT_EQ(check.code.size(), 4u);
        EXPECT_EQ(check.code[0], 'D');
        EXPECT_FALSE(check.name.empty());
        EXPECT_TRUE(check.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos);
        EXPECT_TRUE(names.insert(check.name).second) << "two checks named " << check.name;
    }
    for (const std::string_view unknown : {"D000", "d001", "D01", "D0011", "", "parser_stops"}) {
        EXPECT_EQ(FindCheck(unknown), nullptr) << unknown;
    }
}

TEST(CheckTable, EveryCheckHasItsDocsSection) {
    const std::string docs = ReadDocs();
    ASSERT_FALSE(docs.empty());
    std::set<std::string> anchors;
    std::istringstream lines(docs);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("## ")) anchors.insert(AnchorOf(line.substr(3)));
    }
    for (const CheckInfo& check : AllChecks()) {
        SCOPED_TRACE(std::string(check.code));
        EXPECT_TRUE(anchors.contains(std::string(check.anchor))) << "no section #" << check.anchor;
        const std::string heading = "## " + std::string(check.code) + "\n\n";
        const std::size_t at = docs.find(heading);
        ASSERT_NE(at, std::string::npos);
        // The section opens with the meaning in bold and the level.
        const std::string opening = "**" + std::string(check.summary) + "**（" + std::string(LevelWord(check.severity));
        EXPECT_EQ(docs.compare(at + heading.size(), opening.size(), opening), 0)
            << docs.substr(at + heading.size(), opening.size());
    }
}

}  // namespace
}  // namespace zentaro::dedecms
