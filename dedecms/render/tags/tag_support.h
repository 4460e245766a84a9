// What the library tags share: attribute defaults as DedeCMS fills them,
// and the addresses of a database row of documents or channels.
#pragma once

#include "dedecms/render/record.h"
#include "dedecms/render/tag_template.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace zentaro::dedecms::render {

class PageContext;

// AttDef: PHP's empty() value gets the default.
inline std::string AttDef(std::string_view value, std::string_view fallback) {
    return std::string(value.empty() || value == "0" ? fallback : value);
}

// FillAttsDefault: an attribute that is absent takes the default; one that
// is written, even empty, keeps its value.
inline std::string AttOr(const TemplateTag& tag, std::string_view key, std::string_view fallback) {
    return tag.HasAtt(key) ? std::string(tag.Att(key)) : std::string(fallback);
}

// GetFileUrl for a row of archives joined with arctype.
std::string DocumentUrlOf(const Record& row, PageContext& context);
// GetTypeUrl / GetOneTypeUrlA for a row of arctype (`idKey` names its id).
std::string ChannelUrlOf(const Record& row, PageContext& context, std::string_view idKey = "id");

std::string Replace(std::string text, std::string_view from, std::string_view to);

// Whether a list tag's loop over `row` lines has more to print: once the
// records are used up, a one-column list only runs empty rounds (a huge
// row= would take ages for nothing), and a table's empty cells stop at the
// page's size limit, with a note.
bool RowsLeft(std::size_t next, std::size_t rows, long long columns, std::size_t printed, PageContext& context);

// The sizes a document list cuts and draws its records to.
struct DocumentLook {
    long long titleLen = 30;
    long long infoLen = 160;
    std::string imgWidth = "120";
    std::string imgHeight = "120";
};
// The fields arclist and likearticle add to a row of archives joined with
// arctype: info, links (arcurl, typeurl, typelink, textlink, imglink), the
// picture, the date, the title cut and coloured, the site's addresses.
void DressDocumentRow(Record& row, const DocumentLook& look, PageContext& context);

}  // namespace zentaro::dedecms::render

namespace zentaro::dedecms::render {

// preg_replace("/\[field:NAME([\/\s]{0,})\]/isU", replacement, text): the
// fixed-form field marks some tags fill by pattern (flink, flinktype), with
// PHP's $n / \n / ${n} references in the replacement.
std::string ReplaceFieldMark(std::string_view text, std::string_view name, std::string_view replacement);
// foreach's form: "[field:NAME", at least one of \r \n \t \f space, then "/]".
std::string ReplaceLoopMark(std::string_view text, std::string_view name, std::string_view replacement);

}  // namespace zentaro::dedecms::render
