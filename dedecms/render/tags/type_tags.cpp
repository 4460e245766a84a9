// {dede:type} (one channel filled into the inner text) and
// {dede:sonchannel} (the children of the page's first channel).
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

namespace {
// Both channel queries select the same columns, so their rows carry the same fields into
// ChannelUrlOf and the inner text.
constexpr std::string_view kChannelColumns =
    "SELECT id,typename,typedir,isdefault,ispart,defaultname,namerule2,moresite,siteurl,sitepath\n";
}  // namespace

// One arctype row gets typelink and typeurl, which are the same URL, and is filled into the inner
// text or into part_type_list.htm.
std::string TypeTag(const TemplateTag& tag, PageContext& context) {
    std::string typeId = AttOr(tag, "typeid", "0");
    std::string inner(TrimPhp(tag.inner));
    // A typeid counts as unset only when its trimmed text is made of zeros, such as "0" or "00". A
    // value such as "abc" is kept even though it reads as zero.
    if (PhpInt(typeId) == 0 && TrimPhp(typeId).find_first_not_of("0") == std::string_view::npos) {
        // The page's TypeLink channel: on a document's page that is the
        // document's channel, not its own id.
        const std::string* id = context.typeInfos.Find("id");
        typeId = id != nullptr ? *id : std::to_string(context.env().typeId);
    }
    // A fallback id of "0" also ends here with no output.
    if (PhpEmpty(typeId)) return {};
    Record row = context.GetOne(std::string(kChannelColumns) + "                          FROM `#@__arctype` WHERE id='" +
                                typeId + "' ");
    if (row.empty()) return {};
    // The system template is loaded only once a channel row exists.
    if (inner.empty()) inner = SystemTemplate("part_type_list.htm", context);
    RecordTemplate fill(inner, context);
    const std::string url = ChannelUrlOf(row, context);
    row.Set("typelink", url);
    row.Set("typeurl", url);
    return fill.Fill(row, context, MissingField::Keep);
}

// Lists the children of the page's sysTypeId that are not hidden, in sortrank order. With col
// above 1 each line is a dl of col dd cells.
std::string SonchannelTag(const TemplateTag& tag, PageContext& context) {
    const std::string row = AttOr(tag, "row", "100");
    const long long col = PhpInt(AttOr(tag, "col", "1"));
    const int typeId = context.env().sysTypeId;
    // Without a channel the tag prints its nosonmsg attribute instead.
    if (typeId == 0) return std::string(tag.Att("nosonmsg"));
    std::vector<Record> rows = context.Rows(std::string(kChannelColumns) +
                                            "        FROM `#@__arctype` WHERE reid='" + std::to_string(typeId) +
                                            "' AND ishidden<>1 ORDER BY sortrank ASC LIMIT 0," + row);
    RecordTemplate fill(tag.inner, context);
    std::string out;
    std::size_t next = 0;
    long long autoindex = 0;
    // autoindex is reset for this tag and rises after every cell, empty cells included.
    context.SetGlobal("autoindex", "0");
    const long long lines = PhpInt(row);
    // With col above 1 each line also moves i on by col-1, so row=100 with col=4 draws at most 25
    // lines.
    for (long long i = 0; i < lines; ++i) {
        if (!RowsLeft(next, rows.size(), col, out.size(), context)) break;
        if (col > 1) out += "<dl>\r\n";
        for (long long j = 0; j < col; ++j) {
            if (col > 1) out += "<dd>\r\n";
            // Cells past the last record stay empty but still get their dd wrapper, so a table
            // line keeps its shape.
            if (next < rows.size()) {
                Record& r = rows[next++];
                const std::string url = ChannelUrlOf(r, context);
                r.Set("typelink", url);
                r.Set("typeurl", url);
                out += fill.Fill(r, context, MissingField::Keep);
            }
            if (col > 1) out += "</dd>\r\n";
            context.SetGlobal("autoindex", std::to_string(++autoindex));
        }
        if (col > 1) {
            i += col - 1;
            out += "    </dl>\r\n";
        }
    }
    return out;
}

}  // namespace zentaro::dedecms::render
