/*
 * Renders one document's page. ArchivePage loads the document's row and its model's add-on row
 * into the context's fields, then loads the page template. Next it turns each add-on value into
 * what the page shows and runs the library tags. Last it assigns the tags that depend on the page
 * number. Order matters: AddTableFields reads addRow_ from LoadFields and the field tags of page_,
 * and in static mode NameFiles must run before FillPage because the paging links use nameFirst_
 * and shortName_. Every case where no page exists ends in a PageStopped thrown out of Render.
 */
#include "dedecms/render/archive_view.h"

#include "dedecms/php/dedecms_helpers.h"
#include "dedecms/render/channel_model.h"
#include "dedecms/render/channel_tree.h"
#include "dedecms/render/document_place.h"
#include "dedecms/render/keyword_links.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/paging_links.h"
#include "dedecms/render/part_view.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/site_globals.h"
#include "dedecms/render/site_urls.h"
#include "dedecms/render/tag_library.h"
#include "dedecms/render/tag_template.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"
#include "dedecms/render/type_link.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace zentaro::dedecms::render {
namespace {

std::string Int(long long n) { return std::to_string(n); }

// Only ASCII A–Z are lowered; every other byte, including each byte of a multibyte UTF-8
// character, passes unchanged.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// A float as PHP prints it (precision 14).
std::string PhpFloat(double value) {
    // %.14G keeps 14 significant digits and drops trailing zeros, so a float sum such as
    // 44.99999999999999 prints as 45 and 66.7 prints as 66.7.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14G", value);
    return buffer;
}

// A body split into pages at #p#; a part that starts with "title#e#"
// loses it, and the title is kept unless it is a placeholder.
struct SplitBody {
    std::vector<std::string> parts;
    std::vector<std::pair<std::size_t, std::string>> titles;
};

// Each #p# ends one part: "a#p#b" gives parts "a" and "b", a body without the marker gives one
// part, and a marker at the very end leaves an empty last part.
SplitBody Split(std::string_view body) {
    SplitBody split;
    for (std::size_t from = 0;;) {
        std::size_t mark = body.find("#p#", from);
        split.parts.emplace_back(body.substr(from, mark == std::string_view::npos ? std::string_view::npos : mark - from));
        if (mark == std::string_view::npos) break;
        from = mark + 3;
    }
    for (std::size_t k = 0; k < split.parts.size(); ++k) {
        std::string& part = split.parts[k];
        // A #e# counts only if it lies within the head that CnSubstrUtf8 cuts at 50, so a title
        // marker further in is left as text.
        const std::string head = CnSubstrUtf8(part, 50);
        const std::size_t pos = head.find("#e#");
        // A part that starts with #e# keeps the marker and gets no title.
        if (pos == std::string::npos || pos == 0) continue;
        const std::string title(TrimPhp(CnSubstrUtf8(head, static_cast<long long>(pos))));
        // The cut goes up to the last #e# in the whole part, so with two markers everything before
        // the second one is dropped.
        part.erase(0, part.rfind("#e#") + 3);
        // Titles keep their zero-based part index, so the list can skip parts; placeholder titles
        // are dropped here but their marker is still removed.
        if (!title.empty() && title != "副标题" && title != "分页标题") split.titles.emplace_back(k, title);
    }
    return split;
}

// One render's state; its methods share the context's fields record, which each step reads and
// overwrites in turn.
class ArchivePage {
public:
    ArchivePage(PageContext& context, long long aid) : context_(context), aid_(aid) {}

    std::string Render();

private:
    void LoadFields();
    void AddTableFields();
    void RunFirstTags();
    void FillPage(long long pageNo);
    std::string FieldValue(const TemplateTag& tag);
    std::string PreNext(std::string_view which);
    std::string FieldList(const TemplateTag& tag);
    void NameFiles();

    PageContext& context_;
    long long aid_;
    // True unless the request asks for static mode; it picks the title suffix, the redirect check
    // and the paging link style.
    bool dynamic_ = false;
    Record channel_;
    ChannelModel model_;
    // A model whose issystem is -1 keeps a document's fields only in its add-on table, so archives
    // is not read.
    bool singleTable_ = false;
    Record addRow_;
    TagTemplate page_;
    SplitBody split_;
    bool splitField_ = false;
    // Stays 1 unless the model has a split field present in the fields.
    long long totalPages_ = 1;
    // nameFirst_ is the first page's file name with no directory or extension, and shortName_ is
    // its extension; both feed the paging links.
    std::string nameFirst_, shortName_ = "html";
    // Filled on the first prenext tag and reused by every later one, so the four queries run once
    // per page.
    std::optional<std::pair<Record, Record>> preNext_;  // the documents before and after
};

void ArchivePage::LoadFields() {
    // arctiny gives the channel and type even for single-table documents, which have no archives
    // row.
    const Record tiny = context_.GetOne("SELECT channel,typeid FROM `#@__arctiny` WHERE id='" + Int(aid_) + "' ");
    if (tiny.empty()) throw PageStopped("没有编号为 " + Int(aid_) + " 的文档");
    std::string channelId(tiny.Text("channel"));
    // A channel of 0, or one that PhpInt reads as 0, falls back to model 1.
    if (PhpInt(channelId) == 0) channelId = "1";
    model_ = ChannelModel::Load(context_, channelId);
    if (model_.empty()) throw PageStopped("读取频道信息失败，无法进行后续操作！");
    channel_ = LoadChannel(context_, PhpInt(tiny.Text("typeid")));
    context_.pageClass = "Archives";
    context_.typeInfos = channel_;
    singleTable_ = PhpInt(model_.info().Text("issystem")) == -1;

    Record& f = context_.fields();
    if (!singleTable_) {
        const Record row = context_.GetOne(
            "SELECT arc.*,tp.reid,tp.typedir,ch.addtable\n                FROM `#@__archives` arc\n"
            "                         LEFT JOIN #@__arctype tp on tp.id=arc.typeid\n"
            "                          LEFT JOIN #@__channeltype as ch on arc.channel = ch.id\n"
            "                          WHERE arc.id='" + Int(aid_) + "' ");
        // Every joined column is copied; in single-table mode the defaults below stand in until
        // AddTableFields fills them from the add-on row.
        for (const auto& [key, value] : row.items()) f.Set(key, value);
    } else {
        for (const char* key : {"title", "filename"}) f.Set(key, "");
        for (const char* key : {"money", "arcrank", "senddate", "pubdate", "mid", "adminid"}) f.Set(key, "0");
        f.Set("ismake", "1");
    }
    // The channel's corank replaces the document's arcrank only while that is 0.
    if (PhpInt(channel_.Text("corank")) > 0 && PhpInt(f.Text("arcrank")) == 0) {
        f.Set("arcrank", std::string(channel_.Text("corank")));
    }
    std::string tags;
    // The document's tags are joined with commas in the order the query returns them.
    for (const Record& row : context_.Rows("SELECT tag FROM `#@__taglist` WHERE aid='" + Int(aid_) + "' ")) {
        tags += (tags.empty() ? "" : ",") + std::string(row.Text("tag"));
    }
    f.Set("tags", tags);
    f.Set("aid", Int(aid_));
    f.Set("id", Int(aid_));
    f.Set("position", PositionLink(context_, channel_, true));
    f.Set("typeid", std::string(tiny.Text("typeid")));
    AddPublicFields(context_);

    const std::string addTable(model_.AddTable());
    if (!addTable.empty()) {
        // The add-on row is fetched once and also handed to the context for the tags run later.
        addRow_ = context_.GetOne("SELECT * FROM `" + addTable + "` WHERE `aid` = '" + Int(aid_) + "'");
        context_.addTableRow = addRow_;
    }
    // For each key a present add-on row overrides the archives value, and a missing column sets it
    // to null; the result is then blanked if PhpEmpty and trimmed otherwise.
    if (!addTable.empty() && !singleTable_) {
        for (const char* key : {"redirecturl", "templet", "userip"}) {
            if (!addRow_.empty()) f.Set(key, addRow_.Find(key) ? std::optional<std::string>(*addRow_.Find(key)) : std::nullopt);
            const std::string value(f.Text(key));
            f.Set(key, PhpEmpty(value) ? std::string() : std::string(TrimPhp(value)));
        }
    } else {
        f.Set("templet", "");
        f.Set("redirecturl", "");
    }
}

// ParAddTable: the add-on table's fields as the page shows them, the body
// split into pages, the picture and the digg shares.
void ArchivePage::AddTableFields() {
    Record& f = context_.fields();
    if (!model_.AddTable().empty()) {
        // A copy, so the lowercased keys added below never change addRow_.
        Record row = addRow_;
        // Single-table documents take their archive fields from the add-on row; pubdate copies
        // senddate and adminid copies mid.
        if (singleTable_) {
            f.Set("title", std::string(row.Text("title")));
            f.Set("senddate", std::string(row.Text("senddate")));
            f.Set("pubdate", std::string(row.Text("senddate")));
            f.Set("mid", std::string(row.Text("mid")));
            f.Set("adminid", std::string(row.Text("mid")));
            f.Set("ismake", "1");
            f.Set("arcrank", "0");
            f.Set("money", "0");
            f.Set("filename", "");
        }
        // Indexed so that appended entries are reached safely; a key with capitals gets a
        // lowercase copy, and the copy is already lowercase, so the loop ends.
        for (std::size_t k = 0; k < row.items().size(); ++k) {
            const auto [key, value] = row.items()[k];
            if (Lower(key) != key) row.Set(Lower(key), value);
        }
        for (const ModelField& field : model_.fields()) {
            const std::string* value = row.Find(field.name);
            if (value == nullptr) continue;
            const std::string rename = field.Att("rename");
            // A rename attribute gives the name the page reads the field by.
            const std::string name = PhpEmpty(rename) ? field.name : rename;
            bool asked = false;
            // Each {dede:field} tag naming this field makes its own value, stored as name_noteid,
            // else name_type, else the page name, the same keys FieldValue reads.
            for (const TemplateTag& tag : page_.tags()) {
                if (tag.name != "field" || tag.Att("name") != field.name) continue;
                asked = true;
                const std::string made = model_.MakeField(field.name, *value, &tag, aid_, context_);
                if (!tag.Att("noteid").empty()) f.Set(field.name + "_" + std::string(tag.Att("noteid")), made);
                else if (!tag.Att("type").empty()) f.Set(field.name + "_" + std::string(tag.Att("type")), made);
                else f.Set(name, made);
            }
            // With no tag asking for the field, the raw value is stored unmade.
            if (!asked) f.Set(name, *value);
            // Keyword links apply only to htmltext fields, when the site enables replacement and
            // the document has keywords; the keyword rows are queried again for each such field.
            if (field.Att("type") == "htmltext" && context_.Global("cfg_keyword_replace") == "Y" &&
                !PhpEmpty(f.Text("keywords"))) {
                const auto rows = context_.Rows(
                    "SELECT CHAR_LENGTH(`keyword`) AS `keyword_len`, `aid`, `keyword`, `rank`, `sta`, `rpurl` FROM "
                    "`#@__keywords` WHERE `rpurl` <> '' AND `sta` = 1 ORDER BY `rank` DESC, `keyword_len` DESC");
                std::vector<KeywordLink> words;
                for (const Record& row : rows) words.push_back({std::string(row.Text("keyword")), std::string(row.Text("rpurl"))});
                // When AddKeywordLinks gives no result, the field keeps its made text and a
                // warning is noted.
                if (auto linked = AddKeywordLinks(std::string(f.Text(name)), words, context_.Global("cfg_replace_num"))) {
                    f.Set(name, std::move(*linked));
                } else {
                    context_.Note("warning", "R520",
                                  "站点的关键词替换里有含正则符号的关键词，预览未替换正文中的关键词");
                }
            }
        }
        f.Set("typename", std::string(channel_.Text("typename")));
        // Set only when no type id is known yet.
        if (context_.env().sysTypeId == 0) context_.env().sysTypeId = static_cast<int>(PhpInt(f.Text("typeid")));
    }

    const std::string& splitName = model_.splitPageField();
    if (!splitName.empty() && f.Has(splitName)) {
        splitField_ = true;
        // The split uses the field's value as made above, not the raw add-on value.
        split_ = Split(f.Text(splitName));
        totalPages_ = static_cast<long long>(split_.parts.size());
        f.Set("totalpage", Int(totalPages_));
    }
    if (f.Has("litpic")) {
        std::string litpic(f.Text("litpic"));
        // A "-" or empty picture becomes the site's default picture.
        if (litpic == "-" || litpic.empty()) litpic = std::string(context_.Global("cfg_cmspath")) + "/images/defaultpic.gif";
        if (context_.Global("cfg_multi_site") == "Y" && Lower(litpic.substr(0, 7)) != "http://") {
            litpic = std::string(context_.Global("cfg_mainsite")) + litpic;
        }
        f.Set("litpic", litpic);
        f.Set("picname", litpic);
        const std::string lower = Lower(litpic);
        // The image tag is made whenever jpg, gif or png appears anywhere in the lowered path.
        const bool picture = lower.find("jpg") != std::string::npos || lower.find("gif") != std::string::npos ||
                             lower.find("png") != std::string::npos;
        f.Set("image", picture ? "<img src='" + litpic + "' />" : std::string());
    }
    if (f.Has("voteid") && !PhpEmpty(f.Text("voteid"))) {
        const std::string site = context_.Global("cfg_multi_site") == "Y" ? std::string(context_.Global("cfg_mainsite"))
                                                                          : std::string(context_.Global("cfg_cmspath"));
        f.Set("vote", "<script language='javascript' src='" + site + "/data/vote/vote_" + std::string(f.Text("voteid")) +
                          ".js'></script>");
    }
    if (f.Has("goodpost") && f.Has("badpost")) {
        // Example: 2 good and 1 bad gives 2/3, rounded to 0.667, printed as "0.667", read back and
        // ×100 to 66.7; badper is 100 − 66.7, which prints as 33.3.
        const double good = static_cast<double>(PhpInt(f.Text("goodpost")));
        const double bad = static_cast<double>(PhpInt(f.Text("badpost")));
        // No votes gives 0 and 0, so there is no division by zero.
        if (good + bad == 0) {
            f.Set("goodper", "0");
            f.Set("badper", "0");
        } else {
            // number_format(…, 3) rounds half away from zero, then ×100 as a float.
            const double share = std::round(good / (good + bad) * 1000.0) / 1000.0;
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", share);
            const double goodPer = std::strtod(text, nullptr) * 100;
            f.Set("goodper", PhpFloat(goodPer));
            f.Set("badper", PhpFloat(100 - goodPer));
        }
    }
}

void ArchivePage::RunFirstTags() {
    Record& f = context_.fields();
    if (PhpEmpty(f.Text("keywords"))) f.Set("keywords", "");
    if (PhpEmpty(f.Text("reid"))) f.Set("reid", "0");
    PageEnvironment& env = context_.env();
    // Only the env is set from the channel here; the reid field itself was defaulted just above.
    if (channel_.Has("reid")) env.reid = std::string(channel_.Text("reid"));
    env.typeId = static_cast<int>(PhpInt(f.Text("typeid")));
    // The top id comes from the document's own type, before a parent id can replace typeId below.
    env.topId = static_cast<int>(context_.channels().TopId(env.typeId));
    env.aid = static_cast<int>(aid_);
    env.channelId = std::string(channel_.Text("channeltype"));
    // A document in a child channel runs its library tags with the parent's id as typeId.
    if (PhpInt(f.Text("reid")) > 0) env.typeId = static_cast<int>(PhpInt(f.Text("reid")));
    RunLibraryTags(page_, context_, false);
}

// The first page's file (GetFileNewName) and the names its pages' links use.
void ArchivePage::NameFiles() {
    Record& f = context_.fields();
    DocumentPlace place = DocumentPlaceOf(f, channel_);
    place.aid = aid_;
    bool unfollowed = false;
    // The flag is set when the naming rule uses pinyin, which the preview cannot reproduce.
    std::string file = DocumentFile(place, context_.urls(), {}, &unfollowed);
    if (unfollowed) {
        context_.Note("warning", "R405", "文档命名规则用了拼音（{pinyin}/{py}），预览无拼音表，文件名与 DedeCMS 不同");
    }
    // With directory naming, a name ending in / and carrying no query becomes that directory's
    // index.html.
    if (file.find('?') == std::string::npos && context_.Global("cfg_arc_dirname") == "Y" && file.ends_with('/')) {
        file += "index.html";
    }
    const std::size_t dot = file.rfind('.');
    // Example: "a/b/123.html" gives "html".
    shortName_ = dot == std::string::npos ? file : file.substr(dot + 1);
    if (shortName_.empty()) shortName_ = "html";
    std::string first = file;
    // The extension is stripped without regard to case: "a/b/123.html" becomes "a/b/123", so
    // nameFirst_ below is "123".
    if (first.size() > shortName_.size() && Lower(first.substr(first.size() - shortName_.size() - 1)) == "." + Lower(shortName_)) {
        first.erase(first.size() - shortName_.size() - 1);
    }
    const std::size_t slash = first.rfind('/');
    nameFirst_ = slash == std::string::npos ? first : first.substr(slash + 1);
    f.Set("namehand", nameFirst_);
    // The site settings are added only after the file is named, so they affect just the URL.
    place.moresite = static_cast<int>(PhpInt(channel_.Text("moresite")));
    place.siteurl = channel_.Text("siteurl");
    place.sitepath = channel_.Text("sitepath");
    const std::string url = DocumentUrl(place, context_.urls());
    f.Set("arcurl", url);
    f.Set("fullname", url);
}

// The key is built as AddTableFields stored it: the name plus _noteid, else _type, else the bare
// name.
std::string ArchivePage::FieldValue(const TemplateTag& tag) {
    const Record& f = context_.fields();
    const std::string name(tag.Att("name"));
    std::string key = name;
    if (!tag.Att("noteid").empty()) key += "_" + std::string(tag.Att("noteid"));
    else if (!tag.Att("type").empty()) key += "_" + std::string(tag.Att("type"));
    return std::string(f.Text(key));
}

std::string ArchivePage::PreNext(std::string_view which) {
    if (!preNext_) {
        const std::string typeId(context_.fields().Text("typeid"));
        // The previous document is the highest id below this one, the next the lowest above it,
        // both in the same type with arcrank above -1.
        const Record pre = context_.GetOne("Select id From `#@__arctiny` where id<" + Int(aid_) +
                                           " And arcrank>-1 And typeid='" + typeId + "' order by id desc");
        const Record next = context_.GetOne("Select id From `#@__arctiny` where id>" + Int(aid_) +
                                            " And arcrank>-1 And typeid='" + typeId + "' order by id asc");
        const std::string query =
            "Select arc.id,arc.title,arc.shorttitle,arc.typeid,arc.ismake,arc.senddate,arc.arcrank,arc.money,arc.filename,"
            "arc.litpic,\n                        t.typedir,t.typename,t.namerule,t.namerule2,t.ispart,t.moresite,t.siteurl,"
            "t.sitepath\n                        from `#@__archives` arc left join #@__arctype t on arc.typeid=t.id  ";
        auto where = [](const Record& r) {
            // With no neighbour the condition 1>2 makes the query return no row, so the record
            // stays empty.
            return r.empty() ? std::string(" where 1>2 ") : " where arc.id=" + std::string(r.Text("id")) + " ";
        };
        Record nextRow = context_.GetOne(query + where(next));
        Record preRow = context_.GetOne(query + where(pre));
        preNext_.emplace(std::move(preRow), std::move(nextRow));
    }
    const auto& [pre, next] = *preNext_;
    auto link = [&](const Record& r) { return DocumentUrlOf(r, context_); };
    std::string preText = pre.empty() ? "上一篇：没有了 "
                                      : "上一篇：<a href='" + link(pre) + "'>" + std::string(pre.Text("title")) + "</a> ";
    std::string nextText = next.empty() ? "下一篇：没有了 "
                                        : "下一篇：<a href='" + link(next) + "'>" + std::string(next.Text("title")) + "</a> ";
    // Any other get value, empty included, gives both links joined by a space.
    if (which == "pre") return preText;
    if (which == "next") return nextText;
    if (which == "preimg") {
        return pre.empty() ? "<img src=\"/templets/default/images/nophoto.jpg\" alt=\"对不起，没有上一图集了！\"/>"
                           : "<a href='" + link(pre) + "'><img src=\"" + std::string(pre.Text("litpic")) + "\" alt=\"" +
                                 std::string(pre.Text("title")) + "\"/></a> ";
    }
    if (which == "nextimg") {
        return next.empty() ? "<a href='javascript:void(0)' alt=\"\"><img src=\"/templets/default/images/nophoto.jpg\" "
                              "alt=\"对不起，没有下一图集了！\"/></a>"
                            : "<a href='" + link(next) + "'><img src=\"" + std::string(next.Text("litpic")) + "\" alt=\"" +
                                  std::string(next.Text("title")) + "\"/></a> ";
    }
    return preText + " &nbsp; " + nextText;
}

// {dede:fieldlist}: each of the model's fields shown by the page with its
// name and value.
std::string ArchivePage::FieldList(const TemplateTag& tag) {
    // An empty inner text falls back to the system field-list template.
    std::string inner(TrimPhp(tag.inner));
    if (inner.empty()) inner = SystemTemplate("tag_fieldlist.htm", context_);
    Record& f = context_.fields();
    std::string out;
    for (const ModelField& field : model_.fields()) {
        // A field whose autofield attribute is present but empty is left out; fields without the
        // attribute are listed.
        if (field.HasAtt("autofield") && PhpEmpty(field.Att("autofield"))) continue;
        // A fresh template per field, because Assign fills the tags of the one it is called on.
        TagTemplate each(kFieldTags);
        each.LoadText(inner, context_);
        const std::string itemName = PhpEmpty(field.Att("itemname")) ? field.name : field.Att("itemname");
        for (std::size_t i = 0; i < each.tags().size(); ++i) {
            const TemplateTag& t = each.tags()[i];
            if (t.name == "name") {
                each.Assign(i, itemName, context_);
            } else if (t.name == "tagname") {
                each.Assign(i, field.name, context_);
            } else if (t.name == "value") {
                // The made value is written back into the context's fields, so page tags assigned
                // after this list read it made.
                f.Set(field.name, model_.MakeField(field.name, std::string(f.Text(field.name)), &t, aid_, context_));
                each.Assign(i, std::string(f.Text(field.name)), context_);
            }
        }
        out += each.Result(context_);
    }
    return out;
}

void ArchivePage::FillPage(long long pageNo) {
    Record& f = context_.fields();
    f.Set("nowpage", Int(pageNo));
    if (splitField_) {
        const std::string& name = model_.splitPageField();
        // Parts are numbered from 1; a page outside 1..totalPages_ sets the split field to null.
        if (pageNo >= 1 && pageNo <= totalPages_) f.Set(name, split_.parts[pageNo - 1]);
        else f.Set(name, std::nullopt);
        // Later pages get a description from their own part: text only, cut at 200, line breaks
        // and tabs turned to spaces, then trimmed.
        if (pageNo > 1) {
            std::string text = CnSubstrUtf8(php::HtmlToText(f.Text(name), true), 200);
            for (char& c : text) {
                if (c == '\r' || c == '\n' || c == '\t') c = ' ';
            }
            f.Set("description", std::string(TrimPhp(text)));
        }
    }
    DocumentPaging paging;
    paging.totalPages = totalPages_;
    paging.nowPage = pageNo;
    paging.aid = aid_;
    paging.dynamic = dynamic_;
    paging.rewrite = context_.Global("cfg_rewrite") == "Y";
    paging.nameFirst = nameFirst_;
    paging.shortName = shortName_;
    paging.phpUrl = std::string(f.Text("phpurl"));
    // Tags are assigned in template order; names not listed here are left as RunLibraryTags left
    // them.
    for (std::size_t i = 0; i < page_.tags().size(); ++i) {
        const TemplateTag& tag = page_.tags()[i];
        if (tag.name == "field") {
            if (tag.Att("name") == "array") page_.AssignArray(i, context_.fields(), context_);
            else page_.Assign(i, FieldValue(tag), context_);
        } else if (tag.name == "pagebreak") {
            page_.Assign(i, DocumentPageLinks(paging), context_);
        } else if (tag.name == "pagetitle") {
            page_.Assign(i, DocumentPageTitles(paging, tag.Att("style"), split_.titles), context_);
        } else if (tag.name == "prenext") {
            page_.Assign(i, PreNext(tag.Att("get")), context_);
        } else if (tag.name == "fieldlist") {
            page_.Assign(i, FieldList(tag), context_);
        }
    }
}

std::string ArchivePage::Render() {
    const RenderRequest& request = context_.request();
    dynamic_ = !request.staticMode;
    LoadFields();
    Record& f = context_.fields();
    f.Set("displaytype", dynamic_ ? "dm" : "st");
    // Page numbers below 1 are read as page 1.
    const long long pageNo = std::max(1, request.page);
    // Dynamic pages add "(2)" and so on for any page after the first, whether the body is split or
    // not.
    if (dynamic_ && pageNo > 1) f.Set("title", std::string(f.Text("title")) + "(" + Int(pageNo) + ")");

    // The template is loaded before AddTableFields, which looks at its field tags to decide how
    // each field is made.
    page_.LoadPageTemplate(context_);
    AddTableFields();
    RunFirstTags();

    if (dynamic_) {
        // A document flagged j with a redirect URL has no dynamic page of its own.
        if (f.Text("flag").find('j') != std::string_view::npos && !f.Text("redirecturl").empty()) {
            throw PageStopped("文档 " + Int(aid_) + " 是跳转文档，动态页转向 " + std::string(f.Text("redirecturl")) + "，没有页面");
        }
    } else {
        // Blank values are filled before naming the file and before the checks below, which read
        // them.
        for (const char* key : {"senddate", "title", "filename"}) {
            if (PhpEmpty(f.Text(key))) f.Set(key, "");
        }
        for (const char* key : {"arcrank", "ismake", "money"}) {
            if (PhpEmpty(f.Text(key))) f.Set(key, "0");
        }
        NameFiles();
        // Example: arcrank -1, money 5, ismake -1, or type 0 outside channel -1 each mean no
        // static file.
        const bool noFile = PhpInt(f.Text("ismake")) == -1 || PhpInt(f.Text("arcrank")) != 0 ||
                            PhpInt(f.Text("money")) > 0 ||
                            (PhpInt(f.Text("typeid")) == 0 && PhpInt(f.Text("channel")) != -1);
        if (noFile) {
            throw PageStopped("DedeCMS 不为文档 " + Int(aid_) + " 生成静态页（ismake=" + std::string(f.Text("ismake")) +
                              "，arcrank=" + std::string(f.Text("arcrank")) + "，money=" + std::string(f.Text("money")) +
                              "），只有动态页");
        }
        // Checked after AddTableFields, so totalPages_ already counts the split parts.
        if (pageNo > totalPages_) {
            throw PageStopped("文档 " + Int(aid_) + " 共 " + Int(totalPages_) + " 页，没有第 " + Int(pageNo) + " 页");
        }
        // Static pages add the suffix only when the body really has several pages.
        if (totalPages_ > 1 && pageNo > 1) f.Set("title", std::string(f.Text("title")) + "(" + Int(pageNo) + ")");
    }
    FillPage(pageNo);
    return page_.Result(context_);
}

}  // namespace

std::string RenderArchiveView(PageContext& context) {
    // The document id comes from the request in the context.
    ArchivePage page(context, context.request().aid);
    return page.Render();
}

}  // namespace zentaro::dedecms::render
