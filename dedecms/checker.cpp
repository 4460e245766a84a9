/*
 * Checks one template's bytes, with findings collected through a CheckContext. A leading UTF-8 BOM
 * is reported first. A file marked for the second template engine then gets one D201 finding in
 * place of the page-engine checks; otherwise those checks run over the whole file. Findings come
 * back ordered by position.
 */
#include "checker.h"

#include "checks/check_context.h"
#include "checks/template_checker.h"

#include <algorithm>

namespace zentaro::dedecms {

std::vector<Finding> CheckTemplate(std::string_view fileBytes, Encoding encoding, const CheckOptions& options) {
    std::vector<Finding> findings;
    CheckContext context(fileBytes, encoding, options, findings);
    if (HasUtf8Bom(fileBytes)) {
        context.Add("D108", {0, 3},
                    "文件以 UTF-8 BOM（EF BB BF）开头：DedeCMS 不去掉它，每个用这个模板生成的页面最前面都多出这三个字节",
                    "另存为不带 BOM 的 UTF-8");
    }
    // npos means no such mark was found.
    const std::size_t secondEngine = SecondEngineMark(fileBytes);
    if (secondEngine != std::string_view::npos) {
        // Its rules differ from the page engine's; judging it by those would
        // report faults that are none.
        context.Add("D201", {secondEngine, secondEngine + 6},
                    "这个模板用了 " + context.Quote(ByteRange{secondEngine, secondEngine + 16}, 14) +
                        " 这样的写法，由 DedeCMS 的另一个模板引擎（会员中心与部分 plus 页面用的 DedeTemplate）读取：页面模板的检查不适用于它");
    } else {
        PageTextChecker(context, {0, fileBytes.size()}).Run();
    }
    // Ties on position are ordered by code, and the stable sort keeps findings equal on both in
    // the order they were added.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        if (a.range.begin != b.range.begin) return a.range.begin < b.range.begin;
        return a.check->code < b.check->code;
    });
    return findings;
}

}  // namespace zentaro::dedecms
