#include "dedecms/render/php_bridge.h"

#include "dedecms/render/page_context.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

std::string ApplyTagFunction(PageContext& context, std::string_view function, std::string_view me) {
    context.Note("warning", "R202", "function=\"" + std::string(function) + "\" 未求值，按原值输出");
    return PhpEmpty(me) ? std::string() : std::string(me);
}

std::string RunTagPhp(PageContext& context, std::string_view code, std::string_view me) {
    context.Note("warning", "R203", "runphp 代码未执行，按原值输出：" + std::string(code.substr(0, 80)));
    return std::string(me);
}

}  // namespace zentaro::dedecms::render
