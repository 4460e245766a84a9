#include "dedecms/render/php_bridge.h"

#include "dedecms/php/host.h"
#include "dedecms/php/template_code.h"
#include "dedecms/render/channel_model.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/text_rules.h"

#include <cctype>

namespace zentaro::dedecms::render {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// What the page lends the template's PHP: its clock and DedeCMS's globals.
class PageHost : public php::Host {
public:
    explicit PageHost(PageContext& context) : context_(context) {}
    std::int64_t Now() const override { return context_.now(); }
    bool Utf8() const override { return context_.Global("cfg_soft_lang") != "gb2312" && context_.Global("cfg_soft_lang") != "gbk"; }
    std::optional<php::Value> CallSite(std::string_view name, std::span<const php::Value> args) override {
        // MagicVar(a, b): a on even rows of the list being filled, b on odd ones.
        if (EqualsNoCase(name, "MagicVar") && args.size() == 2) {
            return PhpInt(context_.Global("autoindex")) % 2 == 0 ? args[0] : args[1];
        }
        // litimgurls(aid): the thumbnails of a picture set (extend.func.php).
        if (EqualsNoCase(name, "litimgurls")) {
            return php::Value(PictureThumbnails(args.empty() ? std::string("0") : args[0].ToString(), context_));
        }
        return std::nullopt;
    }
    std::optional<php::Value> Global(std::string_view name) override {
        if (!context_.HasGlobal(name)) return std::nullopt;
        return php::Value(std::string(context_.Global(name)));
    }

private:
    PageContext& context_;
};

php::Value ArrayOf(const Record& record) {
    php::Value array = php::Value::MakeArray();
    for (const auto& [key, value] : record.items()) {
        array.Set(php::NormalizeKey(php::Value(key)), value ? php::Value(*value) : php::Value());
    }
    return array;
}

std::string Take(php::Outcome outcome, PageContext& context, std::string_view code, std::string_view kind) {
    if (outcome.stopsPage) {
        throw PageStopped("PHP 无法解析 " + std::string(kind) + "：" + std::string(code) + "（" + outcome.problem + "）");
    }
    if (!outcome.evaluated) {
        context.Note("warning", "R202",
                     std::string(kind) + " 未求值，按原值输出：" + std::string(code.substr(0, 120)) +
                         (outcome.problem.empty() ? "" : "（" + outcome.problem + "）"));
    }
    return std::move(outcome.text);
}

}  // namespace

std::string ApplyTagFunction(PageContext& context, std::string_view function, std::string_view me) {
    PageHost host(context);
    return Take(php::ApplyFunction(function, me, host), context, function, "function");
}

std::string ApplyTagFunction(PageContext& context, std::string_view function, const Record& me) {
    PageHost host(context);
    return Take(php::ApplyFunctionToValue(function, ArrayOf(me), host), context, function, "function");
}

std::string RunTagPhp(PageContext& context, std::string_view code, std::string_view me) {
    PageHost host(context);
    return Take(php::RunPhp(code, me, host), context, code, "runphp");
}

std::string RunTagPhp(PageContext& context, std::string_view code, const Record& me) {
    PageHost host(context);
    return Take(php::RunPhpOnValue(code, ArrayOf(me), host), context, code, "runphp");
}

}  // namespace zentaro::dedecms::render
