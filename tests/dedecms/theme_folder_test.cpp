// The theme a template belongs to, which the preview is started for.
#include "dedecms/files/theme_folder.h"

#include <gtest/gtest.h>

namespace zentaro::dedecms {
namespace {

TEST(ThemeFolder, IsTheFolderUnderTempletsElseTheTemplatesOwn) {
    const struct {
        std::filesystem::path file, theme;
    } cases[] = {
        {"/site/templets/default/index.htm", "/site/templets/default"},
        {"/site/templets/default/mobile/index.htm", "/site/templets/default"},
        {"/site/templets/default/../mine/list.htm", "/site/templets/mine"},
        {"/work/mytheme/index.htm", "/work/mytheme"},
        {"/index.htm", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        // The answer is absolute: on Windows "/site" is on the current drive.
        EXPECT_EQ(ThemeOfTemplate(c.file), std::filesystem::weakly_canonical(c.theme));
    }
}

}  // namespace
}  // namespace zentaro::dedecms
