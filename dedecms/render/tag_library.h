// The tags of DedeCMS's tag library (include/taglib/*.lib.php) and how a
// page runs them (MakeOneTag): `field` from the page object's fields, the
// library's tags by name (and their old aliases), disabled tags skipped,
// unknown tags left with no value.
#pragma once

#include <string_view>

namespace zentaro::dedecms::render {

class PageContext;
class TagTemplate;
struct TemplateTag;

// What a library tag gives: its text (Assign'ed, so function= applies).
using TagHandler = std::string (*)(const TemplateTag& tag, PageContext& context);

// The handler of a library tag by its file name (arclist, channel, …);
// null when DedeCMS has no such library file.
TagHandler FindLibraryTag(std::string_view name);

// MakeOneTag: runs every tag of `page` that the library knows. `fields`
// false leaves `field` tags alone (an article's second pass).
void RunLibraryTags(TagTemplate& page, PageContext& context, bool fields = true);

}  // namespace zentaro::dedecms::render
