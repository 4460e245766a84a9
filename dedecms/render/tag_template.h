// A template as DedeCMS's page engine holds it: the text it read, the tags
// it kept (name, attributes, inner text, where each stands) and the value
// given to each. The result is the text with every kept tag replaced by its
// value ("" when none was given); the engine's own tags (global, include,
// var, foreach, runphp) are filled in just before, as DedeCMS does.
#pragma once

#include "dedecms/reading/attribute_reader.h"
#include "dedecms/reading/tag_reader.h"
#include "dedecms/reading/tag_syntax.h"
#include "dedecms/render/record.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::render {

class PageContext;

struct TemplateTag {
    std::string name;  // lower case
    std::vector<Attribute> attributes;
    std::string inner;
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t id = 0;              // the engine's TagID: its place among the kept tags
    std::size_t attributeCount = 0;  // the engine's attribute Count: every one written, repeats too
    std::string value;
    // The value is a whole record (name='array'): PHP prints "array", and
    // function= and runphp see the record.
    std::shared_ptr<const Record> array;
    bool replaced = false;

    // DedeCMS's GetAtt: "" when absent; "tagname" is the name.
    std::string_view Att(std::string_view key) const;
    bool HasAtt(std::string_view key) const;
};

// The tag as PHP's serialize() writes DedeCMS's DedeTag object while its
// library function runs (not yet replaced, no value): the bytes DedeCMS
// hashes to name what a tag caches or pages.
std::string SerializedDedeTag(const TemplateTag& tag);

class TagTemplate {
public:
    explicit TagTemplate(const TagSyntax& syntax = kDedeTags) : syntax_(syntax) {}

    // Loads text as the engine reads it from a file (LoadTemplate; LoadString
    // goes through a file too).
    void LoadText(std::string_view fileBytes, PageContext& context);
    // Loads a file; a missing file gives the engine's " <name> Not Found! ".
    void LoadFile(const std::filesystem::path& file, PageContext& context);
    // Loads the page's own template: the request's text when it has one,
    // else its file.
    void LoadPageTemplate(PageContext& context);

    std::vector<TemplateTag>& tags() { return tags_; }
    // Replaces `from` in the template's own text by `to` of the same length,
    // so the tags stay where they are (a list page's [cmsreplace]).
    void ReplaceInText(std::string_view from, std::string_view to);
    const std::string& source() const { return source_; }

    // DedeCMS's Assign: the site's banned words become "***", then the
    // tag's function= is applied (when runFunction).
    void Assign(std::size_t index, std::string value, PageContext& context, bool runFunction = true);
    // A whole record as the value (`name='array'`).
    void AssignArray(std::size_t index, const Record& record, PageContext& context);

    // DedeCMS's GetResult: the engine's own tags, then the assembled text.
    std::string Result(PageContext& context);

private:
    void AssignSystemTags(PageContext& context);
    std::string IncludeFile(const TemplateTag& tag, PageContext& context);
    std::string ForeachText(const TemplateTag& tag, PageContext& context);
    void RunPhp(TemplateTag& tag, PageContext& context);

    TagSyntax syntax_;
    std::string source_;
    std::vector<TemplateTag> tags_;
};

// The text DedeCMS's file reading gives (fgets in pieces; see EngineText).
bool ReadTemplateFile(const std::filesystem::path& file, std::string& bytes);

}  // namespace zentaro::dedecms::render
