// A block tag's inner text read as DedeCMS reads it for each record: a
// second template with [field:name/] tags. The same tags are filled record
// after record, so a tag a record does not fill keeps the previous
// record's value, as in DedeCMS.
#pragma once

#include "dedecms/render/record.h"
#include "dedecms/render/tag_template.h"

#include <string>
#include <string_view>

namespace zentaro::dedecms::render {

class PageContext;

// What a tag does with a field the record lacks.
enum class MissingField {
    Empty,  // assigned "" (arclist, most list tags)
    Keep,   // left as it was (channel, type, …: only isset fields are assigned)
};

class RecordTemplate {
public:
    RecordTemplate(std::string_view innerText, PageContext& context);

    // Assigns the record's fields to the tags, then the result.
    std::string Fill(const Record& record, PageContext& context, MissingField missing = MissingField::Empty);
    TagTemplate& tags() { return template_; }

private:
    TagTemplate template_;
};

// A template of DedeCMS's templets/system folder (GetSysTemplets): "" when absent.
std::string SystemTemplate(std::string_view name, PageContext& context);

}  // namespace zentaro::dedecms::render
