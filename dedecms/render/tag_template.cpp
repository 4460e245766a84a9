/*
 * Holds a parsed DedeCMS template: the source text plus the tags TagReader finds in it, each with
 * its byte range, attributes and inner text. A page is loaded through LoadText, LoadFile or
 * LoadPageTemplate, and library tags then get values through Assign and AssignArray. Result runs
 * the system tags (global, include, foreach, var, runphp) and then splices every tag's value
 * between the surrounding text. IncludeFile runs the same load, library and Result steps on a
 * nested TagTemplate, with the context's depth and current file saved and restored around it. Tag
 * offsets index source_, so source_ may change only in ways that keep them valid.
 */
#include "dedecms/render/tag_template.h"

#include "dedecms/reading/ascii_case.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/php_bridge.h"
#include "dedecms/render/site_globals.h"
#include "dedecms/render/tag_library.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include <fstream>
#include <map>
#include <iterator>
#include <system_error>

namespace zentaro::dedecms::render {

std::string_view TemplateTag::Att(std::string_view key) const {
    // "tagname" always answers the tag's own name, ahead of any attribute with that key. Otherwise
    // the first attribute with the key wins, and an absent or empty key gives "".
    if (key.empty()) return {};
    if (key == "tagname") return name;
    for (const Attribute& a : attributes) {
        if (a.key == key) return a.value;
    }
    return {};
}

bool TemplateTag::HasAtt(std::string_view key) const {
    // "tagname" counts as present on every tag, matching Att.
    if (key == "tagname") return true;
    for (const Attribute& a : attributes) {
        if (a.key == key) return true;
    }
    return false;
}

bool ReadTemplateFile(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The bytes are cut to the length of EngineText's view of them, so a file read here ends where
    // the text LoadText keeps would end.
    bytes.resize(EngineText(bytes).size());
    return true;
}

std::string SerializedDedeTag(const TemplateTag& tag) {
    // Writes the tag in PHP's serialize() format as a DedeTag object holding a DedeAttribute.
    // Lengths count bytes, so text("ab") gives s:2:"ab";. The Items array holds tagname first and
    // then each attribute, hence its size is the attribute count plus one, while Count reports the
    // reader's attributeCount.
    const auto text = [](std::string_view bytes) { return "s:" + std::to_string(bytes.size()) + ":\"" + std::string(bytes) + "\";"; };
    const auto number = [](std::size_t n) { return "i:" + std::to_string(n) + ";"; };
    std::string items = text("tagname") + text(tag.name);
    for (const Attribute& a : tag.attributes) items += text(a.key) + text(a.value);
    return "O:7:\"DedeTag\":8:{" + text("IsReplace") + "b:0;" + text("TagName") + text(tag.name) + text("InnerText") +
           text(tag.inner) + text("StartPos") + number(tag.start) + text("EndPos") + number(tag.end) +
           text("CAttribute") + "O:13:\"DedeAttribute\":2:{" + text("Count") + number(tag.attributeCount) +
           text("Items") + "a:" + std::to_string(tag.attributes.size() + 1) + ":{" + items + "}}" + text("TagValue") +
           text("") + text("TagID") + number(tag.id) + "}";
}

void TagTemplate::LoadText(std::string_view fileBytes, PageContext& context) {
    source_.assign(EngineText(fileBytes));
    tags_.clear();
    TagReader reader(source_, syntax_);
    ReadTag read;
    while (reader.Next(read)) {
        // Only tags the reader keeps become TemplateTags. Each id is the tag's index in tags_, the
        // index Assign takes.
        if (!read.kept()) continue;
        TemplateTag tag;
        tag.name = read.reading.name;
        tag.attributes = read.reading.items;
        tag.inner.assign(source_, read.inner.begin, read.inner.end - read.inner.begin);
        tag.start = read.start;
        tag.end = read.end;
        tag.id = tags_.size();
        tag.attributeCount = read.reading.written.size();
        tags_.push_back(std::move(tag));
    }
    // The engine prints its complaint to the browser, not into the page:
    // the page keeps the tags read so far and the rest as text.
    if (reader.stop().kind == StopKind::NoEnd) {
        context.Note("warning", "R101",
                     "标签 " + std::string(reader.stop().rawName) + " 没有结束标记（位置 " +
                         std::to_string(reader.stop().at) + "），DedeCMS 在此停止解析，其后的标签原样输出");
    }
}

void TagTemplate::LoadFile(const std::filesystem::path& file, PageContext& context) {
    std::string bytes;
    // The read is recorded before the file is opened, so a missing file is recorded too.
    context.FileRead(file);
    if (!ReadTemplateFile(file, bytes)) {
        // A missing file becomes the page text " <path> Not Found! ", which then prints in place
        // of the template.
        LoadText(" " + file.string() + " Not Found! ", context);
        context.Note("error", "R102", "找不到模板文件：" + file.string());
        return;
    }
    LoadText(bytes, context);
}

void TagTemplate::LoadPageTemplate(PageContext& context) {
    const RenderRequest& request = context.request();
    // currentFile names the template file even when text given in the request is used instead.
    context.currentFile = request.templateFile;
    if (request.templateText) {
        LoadText(*request.templateText, context);
    } else {
        LoadFile(request.templateFile, context);
    }
}

void TagTemplate::ReplaceInText(std::string_view from, std::string_view to) {
    // Only replacements of the same byte length are made, so the tags' start and end offsets stay
    // valid. The search resumes after each replacement, so replaced text is not searched again.
    if (from.empty() || from.size() != to.size()) return;
    for (std::size_t at = source_.find(from); at != std::string::npos; at = source_.find(from, at + to.size())) {
        source_.replace(at, from.size(), to);
    }
}

void TagTemplate::Assign(std::size_t index, std::string value, PageContext& context, bool runFunction) {
    // Out-of-range indexes are ignored. Banned words are replaced before function= runs, so the
    // function sees the filtered text; with runFunction false only the filtered text is stored.
    if (index >= tags_.size()) return;
    TemplateTag& tag = tags_[index];
    value = ReplaceBannedWords(value, context.Global("cfg_replacestr"));
    tag.replaced = true;
    tag.array.reset();
    tag.value = std::move(value);
    const std::string_view function = tag.Att("function");
    if (!function.empty() && runFunction) tag.value = ApplyTagFunction(context, function, tag.value);
}

void TagTemplate::AssignArray(std::size_t index, const Record& record, PageContext& context) {
    if (index >= tags_.size()) return;
    TemplateTag& tag = tags_[index];
    tag.replaced = true;
    tag.value.clear();
    // The record is copied. Without function= the tag prints "array" in Result; with one, the
    // function's text takes its place and the copy is dropped.
    tag.array = std::make_shared<const Record>(record);
    const std::string_view function = tag.Att("function");
    if (!function.empty()) {
        tag.value = ApplyTagFunction(context, function, *tag.array);
        tag.array.reset();
    }
}

std::string TagTemplate::Result(PageContext& context) {
    // A page with no tags is returned as it is, without the system-tag pass.
    if (tags_.empty()) return source_;
    AssignSystemTags(context);
    std::string result;
    std::size_t at = 0;
    // Relies on tags being in source order and not overlapping, as the reader produces them, since
    // each splice starts at the previous tag's end.
    for (const TemplateTag& tag : tags_) {
        result.append(source_, at, tag.start - at);
        result.append(tag.array ? std::string_view("array") : std::string_view(tag.value));
        at = tag.end;
        // The limit is checked after each tag. The page is cut to exactly kMaxPageBytes, and
        // everything after that tag is dropped.
        if (result.size() > kMaxPageBytes) {
            context.Note("error", "R103", "页面超过 64 MB，已截断");
            result.resize(kMaxPageBytes);
            return result;
        }
    }
    if (at < source_.size()) result.append(source_, at);
    return result;
}

void TagTemplate::AssignSystemTags(PageContext& context) {
    // `var` keeps its values for one pass over the tags only.
    std::map<std::string, std::string, std::less<>> vars;
    for (TemplateTag& tag : tags_) {
        if (tag.name == "global") {
            // The name is trimmed PHP-style, and the two database password globals are cleared
            // before function= runs. Unlike Assign, the global's value is not passed through the
            // banned-word replacement.
            std::string value(context.Global(TrimPhp(tag.Att("name"))));
            const std::string_view name = TrimPhp(tag.Att("name"));
            if (name == "dbuserpwd" || name == "cfg_dbpwd") value.clear();
            if (!tag.Att("function").empty()) value = ApplyTagFunction(context, tag.Att("function"), value);
            tag.replaced = true;
            tag.array.reset();
            tag.value = std::move(value);
        } else if (tag.name == "include") {
            tag.value = IncludeFile(tag, context);
            tag.replaced = true;
            tag.array.reset();
        } else if (tag.name == "foreach") {
            tag.value = ForeachText(tag, context);
            tag.replaced = true;
            tag.array.reset();
        } else if (tag.name == "var") {
            // A var tag with value= stores it and prints nothing. Without value= it prints the
            // last value stored earlier in this pass, or nothing: after {dede:var name='a'
            // value='1'/}, a later {dede:var name='a'/} prints "1".
            const std::string name(tag.Att("name"));
            std::string value;
            if (!name.empty()) {
                if (!tag.Att("value").empty()) {
                    vars[name] = std::string(tag.Att("value"));
                } else if (auto found = vars.find(name); found != vars.end()) {
                    value = found->second;
                }
            }
            tag.value = std::move(value);
            tag.replaced = true;
            tag.array.reset();
        }
        // runphp is checked for every tag after its value is set here or by the library run, so
        // the code sees the final value.
        if (tag.Att("runphp") == "yes") RunPhp(tag, context);
    }
}

std::string TagTemplate::ForeachText(const TemplateTag& tag, PageContext& context) {
    // The one global array a template can name is the public fields
    // (PubFields); the other globals are texts, over which PHP's foreach
    // runs no round.
    if (tag.Att("array") != "PubFields") return {};
    std::string out;
    const Record publicFields = PublicFields(context);
    // Each public field gives one copy of the inner text with its key and value marks replaced; a
    // field without a value prints as "".
    for (const auto& [key, value] : publicFields.items()) {
        out += ReplaceLoopMark(ReplaceLoopMark(tag.inner, "key", key), "value", value.value_or(""));
    }
    return out;
}

std::string TagTemplate::IncludeFile(const TemplateTag& tag, PageContext& context) {
    // file= wins over filename=.
    const std::string_view name = tag.Att("file").empty() ? tag.Att("filename") : tag.Att("file");
    if (name.empty()) return {};
    const std::filesystem::path root = context.TempletsRoot();
    std::error_code error;
    // The name is looked up first under TempletsRoot and then under the theme folder. If neither
    // exists, an error note is left and the message text takes the tag's place.
    std::filesystem::path found = root / std::filesystem::path(std::string(name));
    if (!std::filesystem::exists(found, error)) {
        found = context.themeDir / std::filesystem::path(std::string(name));
        if (!std::filesystem::exists(found, error)) {
            context.Note("error", "R104", "包含的文件不存在：" + std::string(name));
            return "无法在这个位置找到： " + std::string(name);
        }
    }
    context.FileRead(found);
    // ismake="no" prints the file's bytes as they are, without reading its tags.
    if (tag.Att("ismake") == "no") {
        std::string bytes;
        if (!ReadTemplateFile(found, bytes)) return {};  // a folder: fopen fails, nothing read
        return bytes;
    }
    // When MayNest refuses a deeper include, the tag prints nothing.
    if (!context.MayNest("包含 " + std::string(name) + " ")) return {};
    TagTemplate included;
    const std::filesystem::path outer = context.currentFile;
    // Depth and currentFile change for the nested load so its notes name the included file, and
    // both are put back afterwards. RunLibraryTags there fills field tags too.
    ++context.depth;
    context.currentFile = found;
    included.LoadFile(found, context);
    RunLibraryTags(included, context);
    std::string text = included.Result(context);
    context.currentFile = outer;
    --context.depth;
    return text;
}

void TagTemplate::RunPhp(TemplateTag& tag, PageContext& context) {
    // source="value" runs the tag's current value (or "array" when it holds a record) as code with
    // an empty input. Otherwise the inner text runs, with the record or the value as input.
    const bool fromValue = tag.Att("source") == "value";
    const std::string code = fromValue ? (tag.array ? std::string("array") : tag.value) : tag.inner;
    // Any call listed in cfg_disable_funs stops the whole page, showing the escaped code instead
    // of running it.
    if (const std::string_view banned = FindDisabledCall(code, context.Global("cfg_disable_funs")); !banned.empty()) {
        throw PageStopped("DedeCMS提示：当前页面中存在恶意代码！<pre>" + HtmlSpecialChars(code) + "</pre>");
    }
    if (fromValue) {
        tag.value = RunTagPhp(context, code, std::string());
    } else if (tag.array) {
        tag.value = RunTagPhp(context, code, *tag.array);
    } else {
        tag.value = RunTagPhp(context, code, tag.value);
    }
    tag.array.reset();
    tag.replaced = true;
}

}  // namespace zentaro::dedecms::render
