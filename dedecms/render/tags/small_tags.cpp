// Library tags that fill one record or a plain list: autochannel, cattree,
// adminname, hotwords, memberinfos, loop and sql.
#include "dedecms/render/channel_tree.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/sql_safety.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include <regex>

namespace zentaro::dedecms::render {

namespace {

// The column list shared by CattreeSons and CattreeTag, so that ChannelUrlOf finds every field it
// reads.
constexpr std::string_view kChannelColumns =
    "SELECT id,typename,typedir,isdefault,ispart,defaultname,namerule2,moresite,siteurl,sitepath";

// The page object's channel (TypeLink's TypeInfos): only a page made for a channel has one.
const Record* PageChannel(PageContext& context) {
    // Returns the page's own fields as the channel only when the page has a current channel
    // (typeId > 0) and its fields hold an id; otherwise it returns nullptr.
    return context.env().typeId > 0 && context.fields().Has("id") ? &context.fields() : nullptr;
}

// The fields of a record are given to the inner text when PHP finds them
// not empty(); the rest get "" (loop: kept) — the two list tags that run
// any SQL.
std::string FillNonEmpty(RecordTemplate& fill, const Record& row, PageContext& context, bool emptyAsBlank) {
    // Walks the inner template's tags by index. An "array" tag receives the whole row. A named
    // field is assigned only when the row has it and PHP would find it not empty(). Otherwise the
    // tag gets "" when emptyAsBlank is set, or keeps the value from the previous row when it is
    // not.
    auto& tags = fill.tags();
    for (std::size_t i = 0; i < tags.tags().size(); ++i) {
        const std::string& name = tags.tags()[i].name;
        if (name == "array") {
            tags.AssignArray(i, row, context);
        } else if (const std::string* value = row.Find(name); value != nullptr && !PhpEmpty(*value)) {
            tags.Assign(i, *value, context);
        } else if (emptyAsBlank) {
            tags.Assign(i, std::string(), context);
        }
    }
    return tags.Result(context);
}

// Reads the leading run of letters of the trimmed statement, lowercased. Any first word other than
// select, show, describe, desc or explain counts as a write. A statement that starts with a
// non-letter, such as "(SELECT", yields an empty word and is not treated as a write.
bool IsWrite(std::string_view sql) {
    const std::string_view s = TrimPhp(sql);
    std::string word;
    for (char c : s) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return !word.empty() && word != "select" && word != "show" && word != "describe" && word != "desc" &&
           word != "explain";
}

}  // namespace

// Shows one child of the top channel, chosen by its partsort position among visible, non-link
// children in sortrank order.
std::string AutochannelTag(const TemplateTag& tag, PageContext& context) {
    // DedeCMS's default list for this tag is malformed ("typeid=-1"), so an
    // absent typeid stays absent and means the page's channel.
    std::string top(tag.Att("typeid"));
    const std::string sort = AttOr(tag, "partsort", "0");
    std::string inner(TrimPhp(tag.inner));
    if (!tag.HasAtt("typeid") || top == "-1" || top.empty()) {
        const Record* channel = PageChannel(context);
        top = channel != nullptr ? std::string(channel->Text("id")) : "0";
    }
    // partsort is 1-based. An empty value or "0" means the first child, and partsort=3 gives
    // "limit 2,1".
    const long long sortId = PhpEmpty(sort) ? 1 : PhpInt(sort);
    const Record child = context.GetOne("SELECT id,typename FROM `#@__arctype` WHERE reid='" + top +
                                        "' AND \n                          ispart<2 AND ishidden<>'1' ORDER BY "
                                        "sortrank asc limit " + std::to_string(sortId - 1) + ",1");
    // When there is no such child the tag gives nothing, and the system template is never loaded.
    if (child.empty()) return {};
    if (inner.empty()) inner = SystemTemplate("part_autochannel.htm", context);
    Record row = context.GetOne(
        "SELECT id,typedir,isdefault,defaultname,ispart,namerule2,typename,moresite,siteurl,sitepath \n"
        "                          FROM `#@__arctype` WHERE id='" + std::string(child.Text("id")) + "' ");
    if (row.empty()) return {};
    // DedeCMS passes siteurl and sitepath one place early here (as moresite
    // and siteurl), which only a site of several hosts notices.
    Record shifted = row;
    shifted.Set("moresite", std::string(row.Text("siteurl")));
    shifted.Set("siteurl", std::string(row.Text("sitepath")));
    shifted.Set("sitepath", "");
    // The URL is built from the shifted copy, while the template receives the unshifted row plus
    // typelink.
    row.Set("typelink", ChannelUrlOf(shifted, context));
    RecordTemplate fill(inner, context);
    return fill.Fill(row, context, MissingField::Keep);
}

namespace {

// Appends a <dl> for every visible child of id, recursing into each one. The <dd> wrapper is
// written only when at least one child exists. The depth limit stops runaway recursion when the
// parent links form a cycle.
void CattreeSons(const std::string& id, std::string& out, PageContext& context, int depth) {
    if (depth > 32) return;  // a parent loop in the data
    std::string these;
    for (Record& row : context.Rows(std::string(kChannelColumns) + " FROM `#@__arctype` WHERE reid='" + id +
                                    "' And ishidden<>1 ")) {
        these += "    <dl class='cattree'>\n    <dt><a href='" + ChannelUrlOf(row, context) + "'>" +
                 std::string(row.Text("typename")) + "</a></dt>\n";
        CattreeSons(std::string(row.Text("id")), these, context, depth + 1);
        these += "    </dl>\n";
    }
    if (!these.empty()) out += "    <dd>\n" + these + "    </dd>\n";
}

}  // namespace

// Resolves a top channel, from the typeid attribute when given or else from the page's channel,
// then lists its children with their subtrees. catid, when not PHP-empty, overrides all of this;
// its default "0" counts as empty.
std::string CattreeTag(const TemplateTag& tag, PageContext& context) {
    std::string showAll = AttOr(tag, "showall", "");
    const std::string catId = AttOr(tag, "catid", "0");
    const std::string typeIdAtt(tag.Att("typeid"));
    std::string typeId = "0", reid = "0", topId = "0", channelType = "0", isPart = "0";
    if (PhpEmpty(typeIdAtt)) {
        if (const Record* channel = PageChannel(context)) {
            typeId = channel->Text("id");
            reid = channel->Text("reid");
            topId = channel->Text("topid");
            channelType = channel->Text("channeltype");
            isPart = channel->Text("ispart");
            // A top-level channel (reid 0) acts as its own top, so its children are listed.
            if (PhpInt(reid) == 0) topId = typeId;
        }
    } else {
        const Record row =
            context.GetOne("SELECT reid,topid,channeltype,ispart FROM `#@__arctype` WHERE id='" + typeIdAtt + "' ");
        if (!row.empty()) {
            reid = row.Text("reid");
            topId = row.Text("topid");
            channelType = row.Text("channeltype");
            isPart = row.Text("ispart");
        }
    }
    std::string query;
    if (!PhpEmpty(catId)) {
        query = std::string(kChannelColumns) + " FROM `#@__arctype` WHERE reid='" + catId + "' And ishidden<>1 ";
    } else if (showAll == "yes") {
        query = std::string(kChannelColumns) + " FROM `#@__arctype` WHERE reid='" + topId + "' ";
    } else {
        // Any other showall value is used as the channel type to match. When it is empty, the
        // page's channeltype is used if the channel is not a link (ispart<2) and the type is set,
        // else "6". For example, channeltype 1 with ispart 0 gives channeltype='1'.
        if (showAll.empty()) showAll = PhpInt(isPart) < 2 && !PhpEmpty(channelType) ? channelType : "6";
        query = std::string(kChannelColumns) + " FROM `#@__arctype` WHERE reid='" + topId + "' And channeltype='" +
                showAll + "' And ispart<2 And ishidden<>1 ";
    }
    std::string out;
    for (Record& row : context.Rows(query)) {
        out += "<dl class='cattree'>\n<dt><a href='" + ChannelUrlOf(row, context) + "'>" +
               std::string(row.Text("typename")) + "</a></dt>\n";
        CattreeSons(std::string(row.Text("id")), out, context, 0);
        out += "</dl>\n";
    }
    return out;
}

// Looks up the admin named by the page's dutyadmin id. When the field is empty or no admin row
// comes back, the cfg_df_dutyadmin setting is returned instead.
std::string AdminnameTag(const TemplateTag&, PageContext& context) {
    const std::string duty(context.fields().Text("dutyadmin"));
    if (PhpEmpty(duty)) return std::string(context.Global("cfg_df_dutyadmin"));
    const Record row = context.GetOne("SELECT uname FROM `#@__admin` WHERE id='" + duty + "' ");
    return row.Has("uname") ? std::string(row.Text("uname")) : std::string(context.Global("cfg_df_dutyadmin"));
}

// An empty maxlength falls back to 20, not the attribute default of 16. The cutoff is subday days
// before now; 365 gives 31536000 seconds. "length < max+1" keeps keywords of at most maxlength
// bytes.
std::string HotwordsTag(const TemplateTag& tag, PageContext& context) {
    std::string subday = AttOr(tag, "subday", "365");
    std::string num = AttOr(tag, "num", "6");
    std::string maxLength = AttOr(tag, "maxlength", "16");
    if (PhpEmpty(subday)) subday = "365";
    if (PhpEmpty(num)) num = "6";
    if (PhpEmpty(maxLength)) maxLength = "20";
    const long long minTime = context.now() - PhpInt(subday) * 24 * 3600;
    std::string out;
    const std::string phpUrl(context.Global("cfg_phpurl"));
    for (const Record& row : context.Rows("SELECT keyword FROM `#@__search_keywords` WHERE lasttime>" +
                                          std::to_string(minTime) + " AND length(keyword)<" +
                                          std::to_string(PhpInt(maxLength) + 1) + " ORDER BY count DESC LIMIT 0," + num)) {
        // Each link is led by a full-width space. The keyword is URL-encoded in the href but
        // inserted unchanged as the link text.
        out += "　<a href='" + phpUrl + "/search.php?keyword=" + UrlEncode(row.Text("keyword")) + "'>" +
               std::string(row.Text("keyword")) + "</a> ";
    }
    return out;
}

// A given mid is normalised to an integer. An empty one, including the default "0", becomes the
// page's mid, or 1 when the page has none.
std::string MemberinfosTag(const TemplateTag& tag, PageContext& context) {
    std::string mid = AttOr(tag, "mid", "0");
    if (PhpEmpty(mid)) {
        mid = !PhpEmpty(context.fields().Text("mid")) ? std::string(context.fields().Text("mid")) : "1";
    } else {
        mid = std::to_string(PhpInt(mid));
    }
    std::string inner(TrimPhp(tag.inner));
    if (inner.empty()) inner = SystemTemplate("memberinfos.htm", context);
    std::vector<Record> rows = context.Rows(
        "SELECT mb.*,ms.spacename,ms.sign,ar.membername as rankname FROM `#@__member` mb\n        LEFT JOIN "
        "`#@__member_space` ms ON ms.mid = mb.mid \n        LEFT JOIN `#@__arcrank` ar ON ar.rank = mb.rank\n"
        "        WHERE mb.mid='" + mid + "' LIMIT 0,1 ");
    RecordTemplate fill(inner, context);
    std::string out;
    for (Record& row : rows) {
        // A member whose matt is 10 makes the whole tag return nothing, discarding any output
        // already built.
        if (PhpInt(row.Text("matt")) == 10) return {};
        row.Set("spaceurl", std::string(context.Global("cfg_basehost")) + "/member/index.php?uid=" +
                                std::string(row.Text("userid")));
        // A member without a face gets the default girl or boy picture, chosen by the sex field.
        if (PhpEmpty(row.Text("face"))) {
            row.Set("face", std::string(context.Global("cfg_memberurl")) +
                                (row.Text("sex") == "女" ? "/templets/images/dfgirl.png" : "/templets/images/dfboy.png"));
        }
        out += fill.Fill(row, context, MissingField::Keep);
    }
    return out;
}

// Runs SELECT * on a table named by the template, with optional WHERE and ORDER BY text taken
// verbatim from attributes and a LIMIT from row (default 8). A missing table or an empty inner
// text gives "".
std::string LoopTag(const TemplateTag& tag, PageContext& context) {
    std::string table = AttOr(tag, "tablename", "");
    if (!PhpEmpty(AttOr(tag, "table", ""))) table = tag.Att("table");
    const std::string inner(TrimPhp(tag.inner));
    if (table.empty() || inner.empty()) return {};
    std::string where = AttOr(tag, "ifcase", "");
    // "if" replaces ifcase whenever it is non-blank, because this check uses empty() rather than
    // PhpEmpty, so even "0" counts.
    if (!AttOr(tag, "if", "").empty()) where = tag.Att("if");
    std::string sort = AttOr(tag, "sort", "");
    if (!sort.empty()) sort = " ORDER BY " + sort + " " + AttOr(tag, "orderway", "desc") + " ";
    if (!where.empty()) where = " WHERE " + where + " ";
    std::vector<Record> rows =
        context.Rows("SELECT * FROM " + table + " " + where + " " + sort + " LIMIT 0," + AttOr(tag, "row", "8"));
    RecordTemplate fill(inner, context);
    std::string out;
    long long autoindex = 0;
    context.SetGlobal("autoindex", "0");
    for (const Record& row : rows) {
        context.SetGlobal("autoindex", std::to_string(++autoindex));
        // false: a field that is empty in this row keeps the value the previous row gave it.
        out += FillNonEmpty(fill, row, context, false);
    }
    return out;
}

// Replaces each ~name~ in the statement with the page field of that name, quoted. Placeholders
// naming an absent field stay in the text as they are.
std::string SqlTag(const TemplateTag& tag, PageContext& context) {
    // DedeCMS's default list for this tag gives `sql` the value "appname".
    std::string sql = AttOr(tag, "sql", "appname");
    const std::string appName(tag.Att("appname"));
    static const std::regex kField("~([A-Za-z0-9]+)~");
    std::string replaced = sql;
    for (auto it = std::sregex_iterator(sql.begin(), sql.end(), kField); it != std::sregex_iterator(); ++it) {
        if (const std::string* value = context.fields().Find((*it)[1].str())) {
            std::string quoted = "'";
            // Escapes quotes and backslashes and turns NUL into \0, so a value of O'Neil becomes
            // 'O\'Neil'.
            for (char c : *value) {
                if (c == '\'' || c == '"' || c == '\\') quoted += '\\';
                if (c == '\0') {
                    quoted += "\\0";
                    continue;
                }
                quoted += c;
            }
            // Replace swaps every occurrence of the placeholder at once, so a later regex match of
            // the same placeholder finds nothing left to change.
            replaced = Replace(replaced, (*it)[0].str(), quoted + "'");
        }
    }
    sql = replaced;
    const std::string inner(TrimPhp(tag.inner));
    if (sql.empty() || inner.empty()) return {};
    // An appname other than empty or "default" is noted as a warning and the tag gives "".
    if (!PhpEmpty(appName) && appName != "default") {
        context.Note("warning", "R406", "sql 标签的 appname=\"" + appName + "\" 连接另一个数据库，预览没有它，此处留空");
        return {};
    }
    // The check reads the statement with the table prefix in place.
    const std::string withPrefix = Replace(sql, "#@__", context.Global("cfg_dbprefix"));
    // A non-empty safety alert throws PageStopped, which ends the whole page rather than just this
    // tag.
    if (std::string alert = SqlSafetyAlert(withPrefix); !alert.empty()) throw PageStopped(alert);
    // Statements classed as writes are not run; a note records their first 120 characters.
    if (IsWrite(sql)) {
        context.Note("error", "R407", "预览只读：sql 标签的写入语句未执行：" + sql.substr(0, 120));
        return {};
    }
    std::vector<Record> rows = context.Rows(sql);
    RecordTemplate fill(inner, context);
    std::string out;
    long long autoindex = 0;
    context.SetGlobal("autoindex", "0");
    for (const Record& row : rows) {
        context.SetGlobal("autoindex", std::to_string(++autoindex));
        out += FillNonEmpty(fill, row, context, true);
        // Output is checked after each row, so the row that crosses kMaxPageBytes is still
        // included before the loop stops.
        if (out.size() > kMaxPageBytes) break;
    }
    return out;
}

}  // namespace zentaro::dedecms::render
