// {dede:channel}: the top channels, a channel's children or its siblings,
// with the current one marked by `currentstyle`.
#include "dedecms/render/channel_tree.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

// Builds the channel list: it settles an anchor channel from typeid or from the page's own
// channel, picks one of three queries by type, then lays the rows out in groups of col cells, each
// row written either through currentstyle or through the inner template.
std::string ChannelTag(const TemplateTag& tag, PageContext& context) {
    std::string typeId = AttOr(tag, "typeid", "0");
    const std::string rowAtt = AttOr(tag, "row", "100");
    const long long col = PhpInt(AttOr(tag, "col", "1"));
    std::string type = AttOr(tag, "type", "son");
    const std::string currentStyle = AttOr(tag, "currentstyle", "");
    if (!TrimPhp(AttOr(tag, "cacheid", "")).empty()) {
        context.Note("info", "R403", "channel 的 cacheid 缓存块：预览每次重新生成");
    }
    std::string innerText = tag.inner;
    // An empty row attribute falls back to "100"; the value is pasted into each LIMIT and also
    // bounds the outer loop.
    const std::string line = PhpEmpty(rowAtt) ? "100" : rowAtt;

    std::string reid = "0";
    std::string topId = "0";
    // With no typeid, the page's channel supplies id, reid and topid; a page without one leaves
    // typeId "0", so type son then returns nothing.
    if (PhpEmpty(typeId)) {
        // The page's channel, when the page has one (PartView's TypeLink).
        const Record& f = context.typeInfos;
        if (f.Has("id")) {
            typeId = f.Text("id");
            reid = f.Text("reid");
            topId = f.Text("topid");
        } else {
            typeId = "0";
        }
    } else {
        // reid and topid are read from the same row, for the self listing and for marking the top
        // channel.
        const Record row = context.GetOne("SELECT * FROM `#@__arctype` WHERE id='" + typeId + "' ");
        typeId = row.Text("id");
        reid = row.Text("reid");
        topId = row.Text("topid");
    }
    // "sun" and an empty type are both read as son.
    if (type.empty() || type == "sun") type = "son";
    if (innerText.empty()) innerText = SystemTemplate("channel_list.htm", context);

    const std::string columns =
        "SELECT id,typename,typedir,isdefault,ispart,defaultname,namerule2,moresite,siteurl,sitepath\n";
    std::string sql;
    // top lists reid=0 channels, son lists the children of typeId, and self lists the children of
    // reid, that is, the siblings; any other type leaves sql empty and the tag returns empty.
    if (type == "top") {
        sql = columns + "          From `#@__arctype` WHERE reid=0 And ishidden<>1 order by sortrank asc limit 0, " +
              line + " ";
    } else if (type == "son") {
        if (PhpInt(typeId) == 0) return {};
        sql = columns + "          From `#@__arctype` WHERE reid='" + typeId +
              "' And ishidden<>1 order by sortrank asc limit 0, " + line + " ";
    } else if (type == "self") {
        // self needs a parent, so a top-level channel with reid 0 yields nothing.
        if (PhpInt(reid) == 0) return {};
        sql = columns + "            FROM `#@__arctype` WHERE reid='" + reid +
              "' And ishidden<>1 order by sortrank asc limit 0, " + line + " ";
    }
    RecordTemplate inner(innerText, context);
    // Sub-channel ids are looked up only when the inner text uses :rel, which avoids a SonIds call
    // per row.
    const bool needRel = innerText.find(":rel") != std::string::npos;
    if (sql.empty()) return {};
    std::vector<Record> rows = context.Rows(sql);
    // A son listing that finds no children, for a channel that has a parent, falls back to that
    // channel's siblings.
    if (type == "son" && PhpInt(reid) != 0 && rows.empty()) {
        rows = context.Rows(columns + "            FROM `#@__arctype` WHERE reid='" + reid +
                            "' And ishidden<>1 order by sortrank asc limit 0, " + line + " ");
    }
    std::string out;
    std::size_t next = 0;
    long long autoindex = 0;
    // autoindex is raised after every cell, padding cells included, so the n-th cell's template
    // sees n-1.
    context.SetGlobal("autoindex", "0");
    const long long lines = PhpInt(line);
    // With col > 1, the step at the end of the group makes i count cells: row=10, col=3 runs
    // i=0,3,6,9, which is four groups and at most 12 cells.
    for (long long i = 0; i < lines; ++i) {
        if (!RowsLeft(next, rows.size(), col, out.size(), context)) break;
        if (col > 1) out += "<dl>\r\n";
        for (long long j = 0; j < col; ++j) {
            if (col > 1) out += "<dd>\r\n";
            if (next < rows.size()) {
                Record& r = rows[next++];
                // sonids and rel are cleared on every record, so templates can name them even when
                // needRel is false.
                r.Set("sonids", "");
                r.Set("rel", "");
                if (needRel) {
                    const std::string sons = context.channels().SonIds(PhpInt(r.Text("id")), 0, false);
                    r.Set("sonids", sons);
                    r.Set("rel", sons.empty() ? std::string() : " rel='dropmenu" + std::string(r.Text("id")) + "'");
                }
                // A row is current when it is the anchor channel or, for type top only, the
                // anchor's top channel.
                const bool current = r.Text("id") == typeId || (topId == r.Text("id") && type == "top");
                // The current row uses currentstyle in place of the inner template, with ~rel~,
                // ~id~, ~typelink~ and ~typename~ filled in; with no currentstyle it goes through
                // the inner template like any other row.
                if (current && !currentStyle.empty()) {
                    const std::string url = ChannelUrlOf(r, context);
                    r.Set("typelink", url);
                    std::string s = Replace(currentStyle, "~rel~", r.Text("rel"));
                    s = Replace(s, "~id~", r.Text("id"));
                    s = Replace(s, "~typelink~", url);
                    s = Replace(s, "~typename~", r.Text("typename"));
                    out += s;
                } else {
                    const std::string url = ChannelUrlOf(r, context);
                    r.Set("typelink", url);
                    r.Set("typeurl", url);
                    // Keep leaves any field mark that the record lacks in the output.
                    out += inner.Fill(r, context, MissingField::Keep);
                }
            }
            if (col > 1) out += "</dd>\r\n";
            ++autoindex;
            context.SetGlobal("autoindex", std::to_string(autoindex));
        }
        if (col > 1) {
            i += col - 1;
            out += "    </dl>\r\n";
        }
    }
    return out;
}

}  // namespace zentaro::dedecms::render
