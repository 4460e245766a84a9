/*
 * Reads a block tag's inner text once into a TagTemplate limited to the field tags, then fills
 * those same tags for each record and returns the filled text. Also loads files from the theme's
 * system folder; a file that cannot be opened gives a warning note and an empty text.
 */
#include "dedecms/render/record_template.h"

#include "dedecms/render/page_context.h"

#include <fstream>
#include <iterator>

namespace zentaro::dedecms::render {

RecordTemplate::RecordTemplate(std::string_view innerText, PageContext& context) : template_(kFieldTags) {
    template_.LoadText(innerText, context);
}

std::string RecordTemplate::Fill(const Record& record, PageContext& context, MissingField missing) {
    auto& tags = template_.tags();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // A tag named array receives the whole record through AssignArray instead of a single
        // field.
        if (tags[i].name == "array") {
            template_.AssignArray(i, record, context);
        } else if (const std::string* value = record.Find(tags[i].name)) {
            template_.Assign(i, *value, context);
        } else if (missing == MissingField::Empty) {
            template_.Assign(i, std::string(), context);
        }
    }
    return template_.Result(context);
}

std::string SystemTemplate(std::string_view name, PageContext& context) {
    const std::filesystem::path file = context.TempletsRoot() / "system" / std::string(name);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        context.Note("warning", "R106", "缺少系统模板 templets/system/" + std::string(name));
        return {};
    }
    // The file is recorded as read only after it has opened.
    context.FileRead(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace zentaro::dedecms::render
