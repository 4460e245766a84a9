// {dede:feedback}: the latest checked comments, title and message cut short.
#include "dedecms/php/dedecms_helpers.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include <regex>

namespace zentaro::dedecms::render {

namespace {

// feedback.lib.php's jsTrim: quotes removed, line breaks written as &lt;br/&gt;
// made spaces, the text cut, quotes and line breaks dropped.
std::string ShortMessage(std::string text, long long length) {
    static const std::regex kQuote("\\{quote\\}[\\s\\S]*\\{/quote\\}", std::regex::icase);
    text = std::regex_replace(text, kQuote, "");
    text = Replace(std::move(text), "&lt;br/&gt;", " ");
    text = CnSubstrUtf8(text, length);
    std::string out;
    for (char c : text) {
        if (c != '\'' && c != '"' && c != '\r' && c != '\n') out += c;
    }
    return out;
}

}  // namespace

std::string FeedbackTag(const TemplateTag& tag, PageContext& context) {
    const std::string row = AttOr(tag, "row", "12");
    const long long titleLen = PhpInt(AttOr(tag, "titlelen", "24"));
    const long long infoLen = PhpInt(AttOr(tag, "infolen", "100"));
    std::string inner(TrimPhp(tag.inner));
    if (inner.empty()) inner = SystemTemplate("tag_feedback.htm", context);
    std::vector<Record> rows =
        context.Rows("SELECT * FROM `#@__feedback`  where ischeck=1  ORDER BY id DESC LIMIT 0 , " + row);
    RecordTemplate fill(inner, context);
    auto& tags = fill.tags();
    std::string out;
    for (Record& r : rows) {
        r.Set("title", CnSubstrUtf8(r.Text("arctitle"), titleLen));
        r.Set("msg", ShortMessage(php::HtmlToText(r.Text("msg"), true), infoLen));
        // Only fields that are not empty() are given; the rest keep the last record's.
        for (std::size_t i = 0; i < tags.tags().size(); ++i) {
            const std::string* value = r.Find(tags.tags()[i].name);
            if (value != nullptr && !PhpEmpty(*value)) tags.Assign(i, *value, context);
        }
        out += tags.Result(context);
    }
    return out;
}

}  // namespace zentaro::dedecms::render
