/*
 * Answers hover, completion, document-link and definition requests for a template from its text
 * and the tag reference alone. Each position request is turned into a byte offset, then ContextAt
 * classifies what the caret is in, reading from the top-level tag end that
 * DocumentReading::ReadFrom gives. Hover and Completions switch on that kind and build Markdown
 * from the reference entries. Links and definitions both come from IncludeLinks, which resolves
 * include names against the document's own folder. Byte offsets go back to client positions
 * through RangeOf in the negotiated encoding.
 */
#include "language_server/request_handlers.h"

#include "lsp/document_uri.h"
#include "language_server/tag_context.h"

#include "dedecms/files/file_path.h"
#include "dedecms/reading/include_target.h"
#include "dedecms/inventory/inventory.h"
#include "dedecms/reference/tag_reference.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace zentaro::lsp {
namespace {

using dedecms::AttributeInfo;
using dedecms::TagInfo;

// The tag's entry (the first of its page kinds), or null.
const TagInfo* TagNamed(std::string_view name) {
    const auto tags = dedecms::FindTag(name);
    return tags.empty() ? nullptr : &tags.front();
}

// The entry whose attributes and fields apply: an alias's target.
const TagInfo* Resolved(const TagInfo* tag) {
    // Follows one alias step only. When the alias target is not in the reference, the alias's own
    // entry is returned, and a null input stays null.
    if (tag && !tag->aliasOf.empty()) {
        if (const TagInfo* target = TagNamed(tag->aliasOf)) return target;
    }
    return tag;
}

std::string AttributeLine(const AttributeInfo& attribute) {
    // One Markdown list item: the name in a code span, then the default and the meaning, each
    // added only when non-empty.
    std::string line = "- `" + std::string(attribute.name) + "`";
    if (!attribute.defaultValue.empty()) line += "（默认 `" + std::string(attribute.defaultValue) + "`）";
    if (!attribute.meaning.empty()) line += "：" + std::string(attribute.meaning);
    return line + "\n";
}

// A tag as the reference window shows it: meaning, where it works, how it is
// written, its attributes.
std::string TagMarkdown(const TagInfo& tag) {
    // Sections are separated by blank lines. The two spaces before the newline in the pages line
    // force a Markdown line break inside one paragraph.
    std::string text = "**{dede:" + std::string(tag.name) + "}**\n\n";
    if (!tag.aliasOf.empty()) text += "别名：与 " + std::string(tag.aliasOf) + " 相同，用它的属性和字段\n\n";
    text += std::string(tag.meaning) + "\n\n";
    text += "适用于：" + dedecms::PagesInWords(tag.pages) + "  \n写法：" + std::string(dedecms::FormInWords(tag.form)) + "\n";
    // The attribute heading is written only when the reference lists attributes, so a tag without
    // any shows no empty heading.
    const auto attributes = dedecms::ReferenceAttributes(tag);
    if (!attributes.empty()) {
        text += "\n属性：\n";
        for (const AttributeInfo* attribute : attributes) text += AttributeLine(*attribute);
    }
    return text;
}

std::string AcceptedInWords(const AttributeInfo& attribute) {
    const dedecms::ValueInput input = dedecms::ValueInputOf(attribute);
    // An empty string tells the caller to add no line at all.
    if (input.options.empty()) return {};
    std::string text = "可选值：";
    // Options are joined with the enumeration comma, e.g. options a and b give "`a`、`b`" after the
    // label.
    for (std::size_t i = 0; i < input.options.size(); ++i) text += (i ? "、`" : "`") + std::string(input.options[i]) + "`";
    if (input.editable) text += "（也可写别的值）";
    if (input.control == dedecms::ValueControl::Several) text += "（可用逗号写多个）";
    return text;
}

std::string AttributeMarkdown(const TagInfo& tag, const AttributeInfo& attribute, std::string_view value) {
    std::string text = "**" + std::string(attribute.name) + "**（{dede:" + std::string(tag.name) + "} 的属性）\n\n";
    if (!attribute.meaning.empty()) text += std::string(attribute.meaning) + "\n\n";
    if (!attribute.defaultValue.empty()) text += "默认：`" + std::string(attribute.defaultValue) + "`  \n";
    if (const std::string accepted = AcceptedInWords(attribute); !accepted.empty()) text += accepted + "\n";
    // A verdict on the value is given only when a value is present and the attribute is not free
    // text.
    if (!value.empty() && attribute.kind != dedecms::ValueKind::Text) {
        text += dedecms::IsAcceptedValue(attribute, value) ? "\n`" + std::string(value) + "` 是它接受的值\n"
                                                           : "\nDedeCMS 不接受 `" + std::string(value) + "` 这个值\n";
    }
    return text;
}

// The [field:] names of a block tag's inner text, with their meaning.
std::vector<const dedecms::FieldInfo*> FieldsOf(std::string_view tagName) {
    const TagInfo* tag = TagNamed(tagName);
    // An unknown block name gives no fields rather than failing.
    if (!tag) return {};
    return dedecms::InnerFieldNames(*tag);
}

// The names a block's addfields attribute adds to its fields.
std::vector<std::string> AddedFields(const OpenBlock& block) {
    // Splits every addfields value on commas and trims spaces, e.g. " title, body ,,x" gives
    // title, body and x, with the empty piece dropped.
    std::vector<std::string> names;
    for (const dedecms::Attribute& attribute : block.attributes) {
        if (attribute.key != "addfields") continue;
        std::string_view rest = attribute.value;
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            std::string_view name = rest.substr(0, comma);
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            if (!name.empty()) names.emplace_back(name);
            // Without this break, npos + 1 wraps to 0 and the loop would never end on the last
            // piece.
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return names;
}

// The site's globals a template uses most ({dede:global.NAME/}).
struct GlobalName {
    std::string_view name, meaning;
};
// Offered as completions after "global." in a DotName context; each entry pairs the variable's
// name with the text shown as its documentation.
constexpr GlobalName kGlobals[] = {
    {"cfg_webname", "网站名称"},          {"cfg_cmsurl", "网站根路径"},
    {"cfg_templets_skin", "模板风格目录"}, {"cfg_basehost", "站点域名"},
    {"cfg_keywords", "站点关键词"},        {"cfg_description", "站点描述"},
    {"cfg_powerby", "版权信息"},           {"cfg_beian", "备案号"},
    {"cfg_phpurl", "plus 目录的网址"},     {"cfg_templeturl", "模板目录的网址"},
    {"cfg_indexurl", "首页链接"},          {"cfg_indexname", "首页链接名"},
    {"cfg_memberurl", "会员中心网址"},     {"cfg_mainsite", "主站网址"},
};

// Hover and completion documentation in the protocol's MarkupContent form.
Json Markdown(std::string value) { return Json{{"kind", "markdown"}, {"value", std::move(value)}}; }

Json RangeOf(const TextDocument& document, std::size_t begin, std::size_t end, PositionEncoding encoding) {
    // Offsets are bytes of the document's text; PositionAt turns them into line and character in
    // the encoding agreed with the client.
    const Position b = document.PositionAt(begin, encoding), e = document.PositionAt(end, encoding);
    return Json{{"start", {{"line", b.line}, {"character", b.character}}},
                {"end", {{"line", e.line}, {"character", e.character}}}};
}

Json Hover(const TextDocument& document, std::size_t offset, const DocumentReading& reading, PositionEncoding encoding) {
    const std::string& text = document.text();
    // ReadFrom gives the end of the last top-level tag at or before the caret, so ContextAt can
    // start reading there.
    const TagContext context = ContextAt(text, offset, reading.engine, reading.ReadFrom(offset));
    std::string markdown;
    // Looked up without following aliases, so a hover on an alias shows the alias's own entry with
    // its alias note.
    const TagInfo* tag = TagNamed(context.tag);
    switch (context.kind) {
        case TagContext::Kind::TagName:
        case TagContext::Kind::ClosingName:
            if (tag) markdown = TagMarkdown(*tag);
            break;
        case TagContext::Kind::DotName: {
            // The word after the dot, e.g. "title" in {dede:field.title}. The first matching field
            // across the sets wins, and when none matches, the tag itself is described.
            const std::string name = text.substr(context.tokenBegin, context.tokenEnd - context.tokenBegin);
            for (const dedecms::FieldSet& set : dedecms::FindFieldSets(context.tag)) {
                for (const dedecms::FieldInfo& field : set.fields) {
                    if (field.name == name && markdown.empty()) markdown = "**" + name + "**\n\n" + std::string(field.meaning);
                }
            }
            if (markdown.empty() && tag) markdown = TagMarkdown(*tag);
            break;
        }
        case TagContext::Kind::Attribute:
        case TagContext::Kind::Value: {
            if (!tag) break;
            // For a value, the attribute's name comes from the context; for an attribute name, it
            // is the token under the caret. An unknown attribute gives no hover.
            const std::string name = context.kind == TagContext::Kind::Value
                                         ? context.attribute
                                         : text.substr(context.tokenBegin, context.tokenEnd - context.tokenBegin);
            if (const AttributeInfo* attribute = dedecms::FindAttribute(*tag, name)) {
                const std::string value = context.kind == TagContext::Kind::Value
                                              ? text.substr(context.tokenBegin, context.tokenEnd - context.tokenBegin)
                                              : std::string();
                markdown = AttributeMarkdown(*tag, *attribute, value);
            }
            break;
        }
        case TagContext::Kind::Field: {
            // Looks the [field:] name up among the enclosing block's fields. If the name is listed
            // more than once, the last entry's text is kept.
            const std::string name = text.substr(context.tokenBegin, context.tokenEnd - context.tokenBegin);
            const OpenBlock& block = context.block;
            for (const dedecms::FieldInfo* field : FieldsOf(block.name)) {
                if (field->name == name) {
                    markdown = "**[field:" + name + "/]**（{dede:" + block.name + "} 的字段）\n\n" + std::string(field->meaning);
                }
            }
            break;
        }
        case TagContext::Kind::None: break;
    }
    // No text, or a token range that runs backwards, gives null, which the protocol reads as no
    // hover.
    if (markdown.empty() || context.tokenEnd < context.tokenBegin) return nullptr;
    return Json{{"contents", Markdown(std::move(markdown))},
                {"range", RangeOf(document, context.tokenBegin, context.tokenEnd, encoding)}};
}

// LSP completion item kinds.
constexpr int kKindField = 5, kKindProperty = 10, kKindValue = 12, kKindKeyword = 14, kKindSnippet = 15;

// One completion before it becomes JSON: detail is the short line beside the label and
// documentation is Markdown. When snippet is set, insert may hold $1/$0 tab stops, so any literal
// text in it must pass through SnippetText.
struct Completion {
    std::string label;
    int kind = kKindKeyword;
    std::string detail;
    std::string documentation;
    std::string insert;  // empty: the label
    bool snippet = false;
};

// A snippet's literal text, with $, } and \ escaped.
std::string SnippetText(std::string_view text) {
    // Backslash-escapes the characters snippet syntax treats specially, e.g. "a$b}" becomes
    // "a\$b\}".
    std::string escaped;
    for (const char c : text) {
        if (c == '$' || c == '}' || c == '\\') escaped.push_back('\\');
        escaped.push_back(c);
    }
    return escaped;
}

std::vector<Completion> Completions(const TagContext& context) {
    std::vector<Completion> items;
    // Aliases are resolved here, so attributes and values come from the target's entry.
    const TagInfo* tag = Resolved(TagNamed(context.tag));
    switch (context.kind) {
        case TagContext::Kind::TagName: {
            // The reference can hold one entry per page kind for the same name. The set keeps only
            // the first, so each name is offered once, and tags not written in templates are left
            // out.
            std::set<std::string_view> seen;
            for (const TagInfo& t : dedecms::AllTags()) {
                if (!t.writtenInTemplates || !seen.insert(t.name).second) continue;
                Completion item{std::string(t.name), kKindKeyword, dedecms::PagesInWords(t.pages), TagMarkdown(t)};
                const std::string name = SnippetText(t.name);
                // Tags whose name takes a dot get, for a name n, the text "n.$1/}" with the cursor
                // after the dot.
                if (t.nameAfterDot) {
                    item.insert = name + ".$1/}";
                } else if (t.form == dedecms::TagForm::Block ||
                           (t.form == dedecms::TagForm::Either && t.inner != dedecms::InnerReading::None)) {
                    // Either form: written as a block whenever it repeats a template.
                    item.kind = kKindSnippet;
                    // For a block name n the text is "n $1}$0{/dede:n}": the first stop lands in
                    // the attributes, the final one in the inner text.
                    item.insert = name + " $1}$0{/dede:" + name + "}";
                } else {
                    // Other tags close themselves: "n $1/}".
                    item.insert = name + " $1/}";
                }
                item.snippet = true;
                items.push_back(std::move(item));
            }
            break;
        }
        case TagContext::Kind::ClosingName: {
            const OpenBlock& block = context.block;
            // Only the innermost open block's name is offered, completed with its closing brace.
            if (!block.name.empty()) items.push_back({block.name, kKindKeyword, "结束 {dede:" + block.name + "}", "", block.name + "}"});
            break;
        }
        case TagContext::Kind::Attribute: {
            if (!tag) break;
            for (const AttributeInfo* attribute : dedecms::ReferenceAttributes(*tag)) {
                // An attribute already written is not offered again, except the one whose key
                // holds the caret (ends inclusive), so replacing that key still lists it.
                const bool written = std::any_of(context.written.begin(), context.written.end(), [&](const WrittenItem& w) {
                    return w.key == attribute->name && !(context.tokenBegin >= w.keyBegin && context.tokenBegin <= w.keyEnd);
                });
                if (written) continue;
                Completion item{std::string(attribute->name), kKindProperty,
                                attribute->defaultValue.empty() ? "" : "默认 " + std::string(attribute->defaultValue),
                                AttributeMarkdown(*tag, *attribute, {})};
                // Inserts name='default' with the default as the first tab stop; an empty default
                // leaves an empty stop between the quotes.
                item.insert = SnippetText(attribute->name) + "='${1:" + SnippetText(attribute->defaultValue) + "}'";
                item.snippet = true;
                items.push_back(std::move(item));
            }
            break;
        }
        case TagContext::Kind::Value: {
            const AttributeInfo* attribute = tag ? dedecms::FindAttribute(*tag, context.attribute) : nullptr;
            if (!attribute) break;
            // Only the attribute's listed options are offered, and the default one is marked in
            // its documentation.
            for (const std::string_view option : dedecms::ValueInputOf(*attribute).options) {
                if (option.starts_with('<')) continue;  // a placeholder, not a value to write
                items.push_back({std::string(option), kKindValue, std::string(attribute->name),
                                 option == attribute->defaultValue ? "默认值" : ""});
            }
            break;
        }
        case TagContext::Kind::Field: {
            const OpenBlock& block = context.block;
            for (const dedecms::FieldInfo* field : FieldsOf(block.name)) {
                if (field->name == "global.xxx") continue;
                items.push_back({std::string(field->name), kKindField, "{dede:" + block.name + "} 的字段",
                                 std::string(field->meaning)});
            }
            // Names added through addfields follow the reference fields and are not checked
            // against them for duplicates.
            for (const std::string& added : AddedFields(block)) {
                items.push_back({added, kKindField, "addfields 加的字段", ""});
            }
            break;
        }
        case TagContext::Kind::DotName: {
            // After "global." the fixed kGlobals list is offered instead of field sets.
            if (context.tag == "global") {
                for (const GlobalName& global : kGlobals) {
                    items.push_back({std::string(global.name), kKindValue, "全局变量", std::string(global.meaning)});
                }
                break;
            }
            std::set<std::string_view> seen;
            for (const dedecms::FieldSet& set : dedecms::FindFieldSets(context.tag)) {
                for (const dedecms::FieldInfo& field : set.fields) {
                    // Names are deduplicated across sets, so a name's detail shows the pages of
                    // the first set holding it; names containing a dot are left out.
                    if (seen.insert(field.name).second && field.name.find('.') == std::string_view::npos) {
                        items.push_back({std::string(field.name), kKindField, dedecms::PagesInWords(set.pages),
                                         std::string(field.meaning)});
                    }
                }
            }
            break;
        }
        case TagContext::Kind::None: break;
    }
    return items;
}

Json CompletionList(const TextDocument& document, std::size_t offset, const DocumentReading& reading,
                    PositionEncoding encoding) {
    const TagContext context = ContextAt(document.text(), offset, reading.engine, reading.ReadFrom(offset));
    Json list = Json::array();
    // The word typed so far is replaced.
    const Json range = RangeOf(document, std::min(context.tokenBegin, offset), offset, encoding);
    for (Completion& item : Completions(context)) {
        Json entry = {{"label", item.label}, {"kind", item.kind}};
        if (!item.detail.empty()) entry["detail"] = item.detail;
        if (!item.documentation.empty()) entry["documentation"] = Markdown(item.documentation);
        // Each item uses a textEdit, so the typed prefix is replaced rather than appended to; an
        // empty insert falls back to the label.
        entry["textEdit"] = {{"range", range}, {"newText", item.insert.empty() ? item.label : item.insert}};
        // 2 is the protocol's snippet format; without it the client would insert $1 literally.
        if (item.snippet) entry["insertTextFormat"] = 2;
        list.push_back(std::move(entry));
    }
    // isIncomplete false lets the client filter this list itself as typing goes on, instead of
    // asking again.
    return Json{{"isIncomplete", false}, {"items", std::move(list)}};
}

}  // namespace

std::size_t DocumentReading::ReadFrom(std::size_t offset) const {
    // tagEnds must be sorted ascending. upper_bound finds the first end after offset, and the one
    // before it is the last end at or before it, e.g. ends {10, 25, 40} give 25 for offset 25 and
    // 0 for offset 5.
    const auto after = std::upper_bound(tagEnds.begin(), tagEnds.end(), offset);
    return after == tagEnds.begin() ? 0 : *std::prev(after);
}

Position PositionOf(const Json& position) {
    return {position.at("line").get<std::size_t>(), position.at("character").get<std::size_t>()};
}

Json AnswerAboutText(const std::string& method, const Json& params, const TextDocument& document,
                     const std::string& path, const DocumentReading& reading, PositionEncoding encoding) {
    // documentLink needs no position, so it is answered before params.position is read.
    if (method == "textDocument/documentLink") {
        Json links = Json::array();
        for (const IncludeLink& link : IncludeLinks(document.text(), path, reading.engine)) {
            links.push_back({{"range", RangeOf(document, link.begin, link.end, encoding)}, {"target", UriFromPath(link.target)}});
        }
        return links;
    }
    // Hover, completion and definition all take params.position, turned into a byte offset in the
    // client's encoding.
    const std::size_t offset = document.OffsetAt(PositionOf(params.at("position")), encoding);
    if (method == "textDocument/hover") return Hover(document, offset, reading, encoding);
    if (method == "textDocument/completion") return CompletionList(document, offset, reading, encoding);
    // definition: the included file, where the caret is on its name.
    for (const IncludeLink& link : IncludeLinks(document.text(), path, reading.engine)) {
        if (offset < link.begin || offset > link.end) continue;
        return Json{{"uri", UriFromPath(link.target)}, {"range", {{"start", {{"line", 0}, {"character", 0}}}, {"end", {{"line", 0}, {"character", 0}}}}}};
    }
    return nullptr;
}

std::vector<IncludeLink> IncludeLinks(std::string_view text, const std::string& documentPath,
                                      dedecms::TemplateEngine engine) {
    std::vector<IncludeLink> links;
    // Include names resolve against the document's folder, so a document with no file gets no
    // links.
    if (documentPath.empty()) return links;
    const std::filesystem::path folder = dedecms::PathFromUtf8(documentPath).parent_path();
    for (const dedecms::IncludeName& include : dedecms::IncludesOf(text, engine)) {
        // Includes with no name, or whose file FindInclude does not find, are dropped; begin and
        // end are the name's written offsets.
        if (include.name.empty()) continue;
        const std::filesystem::path target = dedecms::FindInclude(engine, folder, include.name);
        if (target.empty()) continue;
        links.push_back({include.written.begin, include.written.end, dedecms::Utf8FromPath(target)});
    }
    return links;
}

}  // namespace zentaro::lsp
