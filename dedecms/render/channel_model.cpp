/*
 * Reads a channel model and makes the text a page shows for each of its add-on fields. Load
 * fetches the model's row and parses its fieldset, written with <field:name …> tags, into
 * ModelField entries and notes the field split into pages. MakeField looks a field up by name and
 * chooses by its type attribute: plain text is escaped, picture sets, special-topic notes,
 * download links and step selects each have their own maker, and other types pass through.
 * PictureThumbnails lists a document's pictures separately, from the add-on row it fetches itself.
 */
#include "dedecms/render/channel_model.h"

#include "dedecms/php/dedecms_helpers.h"
#include "dedecms/reading/tag_syntax.h"
#include "dedecms/render/download_links.h"
#include "dedecms/render/enum_values.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/record_template.h"
#include "dedecms/render/tag_template.h"
#include "dedecms/render/tags/arclist_done.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include <regex>

namespace zentaro::dedecms::render {
namespace {

// The fieldset is read by the page engine with <field:name …> tags.
constexpr TagSyntax kFieldsetTags{'<', '>', "field"};

std::string Int(long long n) { return std::to_string(n); }

// PHP's urlencode.
std::string UrlEncode(std::string_view text) {
    // Letters, digits, - _ and . pass; a space becomes +; every other byte becomes %XX in
    // upper-case hex, so "/" becomes %2F and a three-byte character three escapes.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// ch_img: a picture set's <img …>src</img> tags, each through the tag's
// inner text (or the system template), split into pages by the set's page
// style.
std::string PictureSet(std::string_view value, const TemplateTag* tag, long long aid, PageContext& context) {
    TagTemplate set(kDedeTags);
    // DedeCMS answers "无图片信息！" only when its tag list is not an array,
    // which happens with the template cache on; it is an empty array here, so
    // a set without pictures gives nothing.
    set.LoadText(value, context);
    std::string pageStyle(context.Global("cfg_album_style"));
    std::string maxWidth(context.Global("cfg_album_width"));
    std::string ddMaxWidth(context.Global("cfg_album_ddwidth"));
    std::string pagePicNum(context.Global("cfg_album_pagesize"));
    std::string rowCount, colCount(context.Global("cfg_album_col"));
    // Only the first pagestyle tag counts, and it replaces all six settings, the album column
    // count included; only an empty maxwidth falls back to the site value.
    for (const TemplateTag& t : set.tags()) {
        if (t.name == "pagestyle") {
            pageStyle = t.Att("value");
            maxWidth = t.Att("maxwidth");
            ddMaxWidth = t.Att("ddmaxwidth");
            pagePicNum = t.Att("pagepicnum");
            rowCount = t.Att("row");
            colCount = t.Att("col");
            if (PhpEmpty(maxWidth)) maxWidth = context.Global("cfg_album_width");
            break;
        }
    }
    std::string inner = tag != nullptr ? std::string(TrimPhp(tag->inner)) : std::string();
    if (TrimPhp(inner).empty()) inner = SystemTemplate("channel_article_image.htm", context);
    const long long style = PhpInt(pageStyle);
    // Example: style 3 with row 2 and col 4 gives 8 per page; without a pagestyle tag row is
    // empty, so 0 × col is 0 and the default of 12 below applies.
    long long pageSize = style == 1 ? PhpInt(pagePicNum) : style == 2 ? 1 : PhpInt(rowCount) * PhpInt(colCount);
    if (tag != nullptr && PhpInt(tag->Att("pagesize")) > 0) pageSize = PhpInt(tag->Att("pagesize"));
    if (pageSize <= 0) pageSize = 12;

    const Record titleRow = context.GetOne("SELECT title FROM `#@__archives` WHERE `id` = '" + Int(aid) + "';");
    const bool multiSite = context.Global("cfg_multi_site") == "Y";
    const std::string baseHost(context.Global("cfg_basehost"));
    std::string out;
    long long photo = 0;
    RecordTemplate each(inner, context);
    for (const TemplateTag& t : set.tags()) {
        if (t.name != "img") continue;
        Record f;
        f.Set("tagname", t.name);
        // Every attribute of the img tag becomes a field the inner template can read.
        for (const Attribute& a : t.attributes) f.Set(a.key, a.value);
        f.Set("text", Replace(std::string(t.Att("text")), "'", ""));
        f.Set("title", std::string(titleRow.Text("title")));
        std::string src(TrimPhp(t.inner));
        f.Set("imgsrc", src);
        f.Set("imgsrctrue", src);
        // Without a thumbnail the picture itself stands in.
        if (PhpEmpty(f.Text("ddimg"))) f.Set("ddimg", src);
        if (multiSite) {
            auto absolute = [&](std::string_view key) {
                std::string v(f.Text(key));
                // Only a prefix of http: or HTTP: counts as absolute; any other path gets the base
                // host prefixed.
                if (!(v.size() >= 5 && (v.compare(0, 5, "http:") == 0 || v.compare(0, 5, "HTTP:") == 0))) {
                    f.Set(key, baseHost + v);
                }
            };
            absolute("imgsrc");
            absolute("ddimg");
        }
        if (PhpEmpty(f.Text("width"))) f.Set("width", maxWidth);
        f.Set("alttext", Replace(std::string(f.Text("text")), "'", ""));
        f.Set("pagestyle", pageStyle);
        // With 12 per page a page marker goes before pictures 12 and 24 (counting from 0); its
        // placeholder title is later dropped by the archive page's split.
        if (photo > 0 && photo % pageSize == 0) out += "#p#分页标题#e#";
        const std::string text(f.Text("text"));
        const std::string link(f.Text("imgsrc"));
        if (style == 1) {
            f.Set("imgwidth", "");
            f.Set("linkurl", link);
            f.Set("textlink", "<br /><a href='" + link + "' target='_blank'>" + text + "</a>");
        } else if (style == 2) {
            const std::string width(f.Text("width"));
            // The width is capped at the maximum, compared as integers.
            f.Set("imgwidth", " width='" + (PhpInt(width) > PhpInt(maxWidth) ? maxWidth : width) + "' ");
            f.Set("linkurl", link);
            f.Set("textlink", text.empty() ? std::string()
                                           : "<br /><a href='" + link + "' target='_blank'>" + text + "</a>\r\n");
        } else if (style == 3) {
            f.Set("text", "");
            f.Set("textlink", "");
            f.Set("imgsrc", std::string(f.Text("ddimg")));
            f.Set("imgwidth", " width='" + ddMaxWidth + "' ");
            // The link names the picture by its source and its zero-based position in the set.
            f.Set("linkurl", std::string(context.Global("cfg_phpurl")) + "/showphoto.php?aid=" + Int(aid) +
                                 "&src=" + UrlEncode(src) + "&npos=" + Int(photo));
        }
        out += each.Fill(f, context, MissingField::Empty);
        ++photo;
    }
    return out;
}

// ch_specialtopic: each note of a special topic ({dede:specnote …}, or only
// the one the tag's noteid names) as its documents through the system note
// template. DedeCMS passes the note's settings to lib_arclistDone shifted by
// one place (a later parameter was put in the middle): row gets the note's
// col, col its titlelen, the keywords its inner text, and so on. Pages show
// what that makes, so it is passed on the same way.
std::string SpecialTopicNotes(std::string_view notes, const TemplateTag* tag, PageContext& context) {
    if (notes.empty()) return {};
    const std::string wanted = tag != nullptr ? std::string(tag->Att("noteid")) : std::string();
    const std::string noteTemplate = SystemTemplate("channel_spec_note.htm", context);
    TagTemplate parsed(kDedeTags);
    parsed.LoadText(notes, context);
    std::string out;
    for (const TemplateTag& note : parsed.tags()) {
        // With a noteid on the tag only that note is shown, and the loop stops after it.
        if (!wanted.empty() && note.Att("noteid") != wanted) continue;
        std::string idList(TrimPhp(note.Att("idlist")));
        std::string rowCount(TrimPhp(note.Att("rownum")));
        // An empty row count defaults to 40.
        if (PhpEmpty(rowCount)) rowCount = "40";
        std::string keywords;
        std::string typeId = "0";
        // Automatic notes ignore their id list and choose documents by keywords and type.
        if (PhpInt(note.Att("isauto")) == 1) {
            idList.clear();
            keywords = TrimPhp(note.Att("keywords"));
            typeId = note.Att("typeid");
        }
        // A note's own inner text, if any, formats its documents; otherwise the system list
        // template does.
        const std::string list = !TrimPhp(note.inner).empty() ? note.inner : SystemTemplate("spec_arclist.htm", context);
        ArclistOptions o;
        o.typeId = typeId;
        o.noTypeId = rowCount;
        o.row = note.Att("col");
        o.col = note.Att("titlelen");
        o.titleLen = note.Att("infolen");
        o.infoLen = note.Att("imgwidth");
        o.imgWidth = note.Att("imgheight");
        o.imgHeight = "all";
        o.listType = "default";
        o.orderBy = keywords;
        o.keyword = list;
        o.innerText = "0";
        o.arcId = idList;
        o.idList = note.Att("channel");
        o.channelId = "";
        o.limit = note.Att("att");
        const std::string documents = ArclistDone(note, context, std::move(o));
        // The note's name and its document list fill the two placeholders of the note template.
        out += Replace(Replace(noteTemplate, "~notename~", note.Att("name")), "~spec_arclist~", documents);
        if (!wanted.empty()) break;
    }
    return out;
}

}  // namespace

// Gives the first attribute with the key, or empty when it is absent, so an empty value is told
// apart only by HasAtt.
std::string ModelField::Att(std::string_view key) const {
    for (const auto& [k, v] : attributes) {
        if (k == key) return v;
    }
    return {};
}

bool ModelField::HasAtt(std::string_view key) const {
    for (const auto& [k, v] : attributes) {
        if (k == key) return true;
    }
    return false;
}

ChannelModel ChannelModel::Load(PageContext& context, std::string_view channelId) {
    ChannelModel model;
    model.info_ = context.GetOne(" SELECT * FROM `#@__channeltype` WHERE id='" + std::string(channelId) + "' ");
    // An unknown channel gives a model with no row and no fields, which callers test with empty().
    if (model.info_.empty()) return model;
    TagTemplate fieldset(kFieldsetTags);
    fieldset.LoadText(model.info_.Text("fieldset"), context);
    for (const TemplateTag& tag : fieldset.tags()) {
        // A name met again ends the list, as DedeCMS reads it.
        bool seen = false;
        for (const ModelField& f : model.fields_) seen = seen || f.name == tag.name;
        if (seen) break;
        ModelField field{tag.name, {}};
        for (const Attribute& a : tag.attributes) field.attributes.emplace_back(a.key, a.value);
        // A later field marked page=split replaces an earlier one.
        if (tag.Att("page") == "split") model.splitPageField_ = tag.name;
        model.fields_.push_back(std::move(field));
    }
    return model;
}

const ModelField* ChannelModel::Field(std::string_view name) const {
    for (const ModelField& f : fields_) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

std::string PictureThumbnails(std::string_view aid, PageContext& context) {
    const std::string id(aid);
    const std::string addTable(TrimPhp(
        context.GetOne("SELECT c.addtable FROM #@__archives AS a LEFT JOIN #@__channeltype AS c \n"
                       "                                                            ON a.channel=c.id where a.id='" + id + "'")
            .Text("addtable")));
    // Without an add-on table DedeCMS's statement fails and gives no pictures.
    const std::string pictures =
        addTable.empty() ? std::string()
                         : std::string(context.GetOne("Select imgurls From `" + addTable + "` where aid='" + id + "'")
                                           .Text("imgurls"));
    TagTemplate set(kDedeTags);
    set.LoadText(pictures, context);  // no pictures: nothing, as in PictureSet
    std::string out;
    // Pictures are numbered from 1 in the output.
    long long photo = 1;
    for (const TemplateTag& t : set.tags()) {
        if (t.name != "img") continue;
        const std::string alt = Replace(std::string(t.Att("text")), "'", "");
        const std::string thumb(t.Att("ddimg"));
        // Each entry carries the text once and the thumbnail three times.
        out += "<dl><dt>" + alt + "<dd>" + thumb + "<dd>" + thumb + "<dd>" + thumb +
               "<dd><dd><div></div><div></div><dd><dd>" + Int(photo) + "</dd></dl>\r\n";
        ++photo;
    }
    return out;
}

std::string EscapeTextField(std::string_view value) {
    // Slashes are stripped first, then style elements whose opening and closing tags are on one
    // line are removed.
    std::string text = php::StripSlashes(value);
    static const std::regex style(R"(<[/]{0,1}style([^>]*)>([^\n]*)</style>)", std::regex::icase);
    text = std::regex_replace(text, style, "");
    // htmlspecialchars without ENT_SUBSTITUTE gives nothing for bad UTF-8.
    if (!ValidUtf8(text)) return {};
    std::string out;
    // The same five characters are replaced as by htmlspecialchars with quotes; everything else
    // passes byte by byte.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#039;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string ChannelModel::MakeField(std::string_view name, std::string value, const TemplateTag* tag, long long aid,
                                    PageContext& context) const {
    const ModelField* field = Field(name);
    // A name the model does not define comes back unchanged.
    if (field == nullptr) return value;
    const std::string type = field->Att("type");
    // An empty value takes the field's default, except for checkboxes, where empty means nothing
    // ticked.
    if (value.empty() && type != "checkbox") value = field->Att("default");
    if (type == "text") return EscapeTextField(value);
    if (type == "addon") {
        std::string text = SystemTemplate("channel_addon.htm", context);
        text = Replace(std::move(text), "~link~", value);
        return Replace(std::move(text), "~phpurl~", context.Global("cfg_phpurl"));
    }
    if (type == "img") return PictureSet(value, tag, aid, context);
    if (type == "textdata") {
        context.Note("warning", "R511", "字段 " + std::string(name) + " 的内容存放在站点文件中，预览读不到，此处留空");
        return {};
    }
    if (type == "specialtopic") return SpecialTopicNotes(value, tag, context);
    if (type == "softlinks") return DownloadLinks(value, aid, context);
    if (type == "stepselect") return StepSelectText(name, value, context);
    // Types with no rule here, htmltext among them, pass through unchanged.
    return value;
}

}  // namespace zentaro::dedecms::render
