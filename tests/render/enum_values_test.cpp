// A linked-choice (stepselect) field's text from the reference site's
// sys_enum. The expectations are what DedeCMS's GetEnumsValue2 printed for
// the same values on the reference site.
#include "render_fixture.h"

#include "dedecms/render/enum_values.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/site_globals.h"

namespace zentaro::dedecms::render::testing {
namespace {

struct EnumCase {
    const char* group;
    const char* value;
    const char* text;
};

TEST(StepSelectText, IsDedeCmsLookupOfTheValue) {
    const EnumCase cases[] = {
        {"nativeplace", "", ""},                  // below 500: nothing
        {"nativeplace", "499", ""},
        {"nativeplace", "7.3", ""},
        {"nativeplace", "500", ""},               // a multiple of 500 the group lacks
        {"nativeplace", "16000", "新疆维吾尔自治区"},  // a top entry alone
        {"nativeplace", "17000", "香港特别行政区"},
        {"nativeplace", "16015", "新疆维吾尔自治区 -- 省直辖行政单位"},
        {"nativeplace", "16015.1", "新疆维吾尔自治区 -- 省直辖行政单位 -- 石河子市"},
        {"nativeplace", "16015.9", "新疆维吾尔自治区 -- 省直辖行政单位 -- "},  // no such third level
        {"nativeplace", "15999", "宁夏回族自治区 -- "},
        {"nativeplace", "99999", " -- "},
        {"nativeplace", "1000.0", ""},            // looked up as the text "1000.0"
        {"NativePlace", "17000", ""},             // DedeCMS's cache file is named byte for byte
        {"nosuchgroup", "17000", ""},
        {"native'place", "17000", ""},
    };
    RenderRequest request = OracleRequest(PageKind::Article, kRenderTests / "themes" / "default" / "index.htm");
    PageContext context(OracleSite(), request);
    LoadSiteGlobals(context);
    for (const EnumCase& c : cases) {
        EXPECT_EQ(StepSelectText(c.group, c.value, context), c.text) << c.group << " " << c.value;
    }
}

}  // namespace
}  // namespace zentaro::dedecms::render::testing
