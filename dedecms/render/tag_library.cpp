/*
 * Maps DedeCMS tag names to the renderer's handlers and runs them over a parsed page.
 * RunLibraryTags walks the page's tags once, in order. It fills `field` tags from the context's
 * fields, sends other names through the alias table to a library entry, and hands each handler's
 * text to TagTemplate::Assign, so banned words and function= apply. Tags with no entry, disabled
 * tags and `field` tags without a value keep whatever value they had. Entries without a handler
 * print nothing and leave a warning.
 */
#include "dedecms/render/tag_library.h"

#include "dedecms/render/page_context.h"
#include "dedecms/render/tag_template.h"
#include "dedecms/render/tags/library_tags.h"

#include <array>
#include <utility>

namespace zentaro::dedecms::render {

namespace {

struct LibraryEntry {
    std::string_view name;
    TagHandler handler;  // null: DedeCMS has the file, the renderer does not run it
};

// Every library file of DedeCMS 5.7.88's include/taglib.
constexpr std::array kLibrary{
    LibraryEntry{"adminname", AdminnameTag},     LibraryEntry{"arclist", ArclistTag},
    LibraryEntry{"arclistsg", ArclistsgTag},     LibraryEntry{"arcpagelist", ArcpagelistTag},
    LibraryEntry{"ask", nullptr},           LibraryEntry{"asktype", nullptr},
    LibraryEntry{"autochannel", AutochannelTag},   LibraryEntry{"bookcontentlist", nullptr},
    LibraryEntry{"booklist", nullptr},      LibraryEntry{"cattree", CattreeTag},
    LibraryEntry{"channel", ChannelTag},    LibraryEntry{"channelartlist", ChannelartlistTag},
    LibraryEntry{"demotag", nullptr},       LibraryEntry{"feedback", FeedbackTag},
    LibraryEntry{"flink", FlinkTag},         LibraryEntry{"flinktype", FlinktypeTag},
    LibraryEntry{"group", nullptr},         LibraryEntry{"groupthread", nullptr},
    LibraryEntry{"hotwords", HotwordsTag},      LibraryEntry{"infoguide", InfoguideTag},
    LibraryEntry{"infolink", InfolinkTag},    LibraryEntry{"json", JsonTag},
    LibraryEntry{"likearticle", LikeArticleTag},   LibraryEntry{"likepage", nullptr},
    LibraryEntry{"likesgpage", nullptr},    LibraryEntry{"loop", LoopTag},
    LibraryEntry{"memberinfos", MemberinfosTag},   LibraryEntry{"memberlist", MemberlistTag},
    LibraryEntry{"myad", MyadTag},          LibraryEntry{"mynews", MynewsTag},
    LibraryEntry{"mytag", MytagTag},         LibraryEntry{"php", nullptr},
    LibraryEntry{"productimagelist", ProductimagelistTag}, LibraryEntry{"qrcode", QrcodeTag},
    LibraryEntry{"softmsg", SoftmsgTag},       LibraryEntry{"sonchannel", SonchannelTag},
    LibraryEntry{"sql", SqlTag},           LibraryEntry{"tag", TagTag},
    LibraryEntry{"type", TypeTag},          LibraryEntry{"vote", VoteTag},
};

const LibraryEntry* FindEntry(std::string_view name) {
    // Exact, case-sensitive match by linear search.
    for (const LibraryEntry& e : kLibrary) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

bool Listed(std::string_view list, std::string_view name) {
    // Matches whole comma-separated items without trimming: "php,sql" lists "sql", but "php, sql"
    // does not. An empty list matches only an empty name.
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        if (list.substr(from, comma - from) == name) return true;
        from = comma + 1;
    }
    return false;
}

// The old names DedeCMS still sends to another library file.
std::string_view LibraryName(std::string_view tagName) {
    // Each of these maps to arclist; names not listed map to themselves.
    static constexpr std::array kArclistAliases{"artlist",     "likeart", "hotart",  "imglist",
                                                "imginfolist", "coolart", "specart", "autolist"};
    for (std::string_view alias : kArclistAliases) {
        if (tagName == alias) return "arclist";
    }
    if (tagName == "friendlink") return "flink";
    return tagName;
}

}  // namespace

TagHandler FindLibraryTag(std::string_view name) {
    // Null both for names with no entry and for entries without a handler, so a caller cannot tell
    // those cases apart.
    const LibraryEntry* e = FindEntry(name);
    return e != nullptr ? e->handler : nullptr;
}

void RunLibraryTags(TagTemplate& page, PageContext& context, bool fields) {
    // Without cfg_disable_tags only php is disabled; a set but empty value disables nothing.
    const std::string_view disabled = context.HasGlobal("cfg_disable_tags") ? context.Global("cfg_disable_tags") : "php";
    auto& tags = page.tags();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const TemplateTag& tag = tags[i];
        // With `fields` false, a `field` tag falls through to the library lookup, where "field"
        // has no entry, so it is left for a later pass.
        if (tag.name == "field" && fields) {
            const std::string_view name = tag.Att("name");
            // name="array" gives the whole record only when there are fields; with none it is
            // looked up as a field called "array".
            if (name == "array" && !context.fields().empty()) {
                page.AssignArray(i, context.fields(), context);
            } else if (const std::string* value = context.fields().Find(name)) {
                page.Assign(i, *value, context);
            } else if (!tag.Att("noteid").empty()) {
                const std::string key = std::string(name) + "_" + std::string(tag.Att("noteid"));
                if (const std::string* noted = context.fields().Find(key)) page.Assign(i, *noted, context);
            }
            continue;
        }
        const std::string_view library = LibraryName(tag.name);
        const LibraryEntry* entry = FindEntry(library);
        if (entry == nullptr) continue;  // no library file: the tag prints nothing
        // The disabled list is checked against the name after aliasing, so disabling arclist also
        // silences artlist and its other aliases.
        if (Listed(disabled, library)) continue;
        if (entry->handler == nullptr) {
            context.Note("warning", "R401", "预览尚不支持标签 {dede:" + tag.name + "}，此处留空");
            // Empty text still goes through Assign, so a function= on the tag runs on "".
            page.Assign(i, std::string(), context);
            continue;
        }
        std::string value = entry->handler(tag, context);
        page.Assign(i, std::move(value), context);
    }
}

}  // namespace zentaro::dedecms::render
