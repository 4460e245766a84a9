// The site's banned words (cfg_replacestr) as DedeCMS's Assign replaces them:
// preg_replace("#words#i", "***", value), each expectation printed by PHP.
#include <gtest/gtest.h>

#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {
namespace {

struct BannedCase {
    const char* text;
    const char* pattern;
    const char* replaced;
};

const BannedCase kBannedCases[] = {
    {"他妈的好", "她妈|它妈|他妈|你妈|去死|贱人", "***的好"},  // DedeCMS's own setting
    {"Bad bAD bad", "bad", "*** *** ***"},                      // any case, ASCII only
    {"badly", "ba|bad", "***dly"},                              // the first alternative that matches wins
    {"abab", "bab|ab", "******"},                               // then the search goes on after it
    {"x他妈他妈y", "他妈", "x******y"},
    {"nothing here", "他妈", "nothing here"},
    {"", "bad", ""},
    {"zzZ", "z", "*********"},
    {"<option value='list_2_1.html'>他妈</option>他妈12345678他妈", "她妈|它妈|他妈",
     "<option value='list_2_1.html'>***</option>***12345678***"},  // words after long ASCII runs
};

TEST(ReplaceBannedWords, AsPhpsCaseInsensitivePattern) {
    for (const BannedCase& c : kBannedCases)
        EXPECT_EQ(ReplaceBannedWords(c.text, c.pattern), c.replaced) << c.text << " / " << c.pattern;
}

TEST(ReplaceBannedWords, ALongPageMenuPassesWhole) {
    std::string menu;
    for (int page = 1; page <= 20000; ++page) menu += "<option value='list_2_" + std::to_string(page) + ".html'>";
    EXPECT_EQ(ReplaceBannedWords(menu, "她妈|它妈|他妈|你妈|去死|贱人"), menu);
}

}  // namespace
}  // namespace zentaro::dedecms::render
