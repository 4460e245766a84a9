/*
 * Picks the engine that reads a template and runs the matching checks on it. EngineFor starts from
 * ChooseEngine's answer, which is judged from the path and the bytes, and lets an engine named by
 * the user override it. Each CheckTemplate overload passes through to one Check. Check first
 * reports a UTF-8 BOM, then hands the text to the member-centre checks, to the page checks or to
 * none, and finally sorts what they added. When a reading is asked for, Check fills it with a
 * default that covers the whole file before any check records into it.
 */
#include "dedecms/checks/checker.h"

#include "dedecms/checks/check_context.h"
#include "dedecms/checks/member_checker.h"
#include "dedecms/checks/page_parts.h"
#include "dedecms/files/file_path.h"

#include <algorithm>
#include <filesystem>

namespace zentaro::dedecms {

// A named engine replaces only the engine and the reason; the rest of the choice stays as
// ChooseEngine made it.
EngineChoice EngineFor(std::string_view fileBytes, const CheckOptions& options) {
    EngineChoice choice = ChooseEngine(options.path, fileBytes);
    if (options.engine) {
        choice.engine = *options.engine;
        choice.reason = EngineReason::Given;
    }
    return choice;
}

namespace {

std::vector<Finding> Check(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                           const EngineChoice& engine, EngineReading* reading) {
    std::vector<Finding> findings;
    CheckContext context(fileBytes, encoding, options, findings, engine);
    if (reading) {
        // What stays when no engine reads the text.
        *reading = EngineReading{};
        // With nothing read, the reading stops at the file's end.
        reading->stop = fileBytes.size();
        reading->engine = engine.engine;
        // The reading is registered before any check runs, so the checks that read tags can record
        // into it.
        context.RecordReading(reading);
    }
    if (text::HasUtf8Bom(fileBytes)) {
        // The BOM is always the three bytes at offset 0, and the fix replaces them with nothing.
        // Add may return no finding, so the fix is attached only when it does.
        if (Finding* f = context.Add(CheckId::D108, {0, 3},
                "文件以 UTF-8 BOM（EF BB BF）开头：DedeCMS 不去掉它，每个用这个模板生成的页面最前面都多出这三个字节",
                "另存为不带 BOM 的 UTF-8")) {
            f->fix = Fix{"删掉开头的 BOM", {{{0, 3}, ""}}};
        }
    }
    if (engine.engine == TemplateEngine::None) {
        // Included as PHP: its {dede:...} text is printed as it stands.
    } else if (engine.engine == TemplateEngine::Member) {
        // D201 is reported only when the member engine was inferred from its forms in a file
        // outside its usual place. The range covers the six bytes from the first form, and the
        // quote shows up to 20 bytes.
        if (engine.reason == EngineReason::Forms && !engine.usualForPlace) {
            context.Add(CheckId::D201, {engine.firstForm, engine.firstForm + 6},
                        "这个文件不在会员中心的模板文件夹里，但有 " + std::to_string(engine.forms) + " 处只有 DedeCMS 的另一个模板引擎（DedeTemplate，会员中心与部分 plus 页面用）才认的写法，如 " +
                            context.Quote(ByteRange{engine.firstForm, engine.firstForm + 20}, 16) +
                            "：按那个引擎的规则检查",
                        "如果它其实是页面模板，用 --engine=page 检查");
        }
        // With no path there is no folder, so include targets are not looked for.
        if (options.path.empty()) {
            CheckMemberTemplate(context, nullptr);
        } else {
            // Includes are looked up from the template's own folder.
            const std::filesystem::path folder = PathFromUtf8(options.path).parent_path();
            CheckMemberTemplate(context, &folder);
        }
    } else {
        CheckPageText(context);
    }
    // The checks add findings in their own order; sorting here gives the order by position, then
    // code, that the header promises.
    SortFindings(findings);
    return findings;
}

}  // namespace

std::vector<Finding> CheckTemplate(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options) {
    return Check(fileBytes, encoding, options, EngineFor(fileBytes, options), nullptr);
}

std::vector<Finding> CheckTemplate(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                                   EngineReading& reading) {
    return Check(fileBytes, encoding, options, EngineFor(fileBytes, options), &reading);
}

std::vector<Finding> CheckTemplate(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                                   const EngineChoice& engine, EngineReading* reading) {
    return Check(fileBytes, encoding, options, engine, reading);
}

}  // namespace zentaro::dedecms
