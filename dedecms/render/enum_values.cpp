#include "dedecms/render/enum_values.h"

#include <regex>

#include "dedecms/php/value.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {
namespace {

using Entries = std::unordered_map<std::string, std::string>;

// An array key as PHP holds it ("12" is the int 12, "012" stays a string),
// as text that tells the two kinds apart.
std::string KeyText(const php::Value& key) {
    const php::Value normal = php::NormalizeKey(key);
    return normal.IsInt() ? "i" + std::to_string(normal.AsInt()) : "s" + normal.AsString();
}

// The group's entries as DedeCMS's enum cache file holds them: evalue →
// ename in the cache's order, so a later duplicate wins. The file is named
// after the group byte for byte, so a group spelled in another case has none.
const Entries* Group(std::string_view group, PageContext& context) {
    auto found = context.enumGroups.find(group);
    if (found == context.enumGroups.end()) {
        std::optional<Entries> entries;  // none: no cache file
        if (group.find_first_of("'\\") == std::string_view::npos) {
            const auto rows = context.Rows("SELECT ename,evalue,egroup FROM `#@__sys_enum` WHERE egroup='" +
                                           std::string(group) + "' ORDER BY disorder ASC, evalue ASC ");
            bool named = false;
            for (const Record& row : rows) named = named || row.Text("egroup") == group;
            if (named) {
                entries.emplace();
                for (const Record& row : rows) {
                    (*entries)[KeyText(php::Value(row.Text("evalue")))] = std::string(row.Text("ename"));
                }
            }
        }
        found = context.enumGroups.emplace(std::string(group), std::move(entries)).first;
    }
    return found->second ? &*found->second : nullptr;
}

// $em[$key], or "" where PHP's empty() holds.
std::string Entry(const Entries& entries, const php::Value& key) {
    const auto found = entries.find(KeyText(key));
    if (found == entries.end() || PhpEmpty(found->second)) return {};
    return found->second;
}

}  // namespace

std::string StepSelectText(std::string_view group, std::string_view value, PageContext& context) {
    const Entries* entries = Group(group, context);
    if (entries == nullptr) return {};
    const php::Value evalue{std::string(value)};
    if (php::LooseCompare(evalue, php::Value(500)) < 0) return {};
    const std::int64_t remainder = evalue.ToInt() % 500;
    if (remainder == 0) return Entry(*entries, evalue);
    static const std::regex twoLevels(R"(([0-9]{1,})\.([0-9]{1,}))");
    std::smatch match;
    const std::string text(value);
    if (std::regex_search(text, match, twoLevels)) {
        const php::Value son{match[1].str()};
        const std::int64_t top = son.ToInt() - son.ToInt() % 500;
        return Entry(*entries, php::Value(top)) + " -- " + Entry(*entries, son) + " -- " + Entry(*entries, evalue);
    }
    const php::Value number = evalue.ToNumber();
    const php::Value parent = number.IsInt() ? php::Value(number.AsInt() - remainder)
                                             : php::Value(number.AsFloat() - static_cast<double>(remainder));
    return Entry(*entries, parent) + " -- " + Entry(*entries, evalue);
}

}  // namespace zentaro::dedecms::render
