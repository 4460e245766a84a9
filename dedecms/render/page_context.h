// What a tag sees while a page is rendered: the site's data, DedeCMS's
// global variables (cfg_* and the page environment), the page object's
// fields, and where the notes and the files read are collected.
#pragma once

#include "dedecms/checks/site_functions.h"
#include "dedecms/render/record.h"
#include "dedecms/render/render_page.h"
#include "dedecms/render/site_urls.h"
#include "dedecms/site/site_database.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zentaro::dedecms::render {

class ChannelTree;

// DedeCMS's $envs: the page's current channel and document.
struct PageEnvironment {
    int typeId = 0;
    std::string reid = "0";
    int topId = 0;
    int aid = 0;
    std::string channelId;  // set only when the current channel has a model
    // $_sys_globals['typeid']: the first non-zero channel a page object was made for.
    int sysTypeId = 0;
};

// How deep templates may nest (includes in includes, tags parsing their
// inner text as a template) before the renderer stops going deeper: an
// include loop ends here.
inline constexpr int kMaxTemplateDepth = 16;
// How many included or nested templates one page may run: a template that
// includes itself twice would otherwise double its work at every level.
inline constexpr int kMaxNestedTemplates = 2000;
// The most a page may hold; beyond it the page is cut and a note says so.
inline constexpr std::size_t kMaxPageBytes = 64u << 20;

class PageContext {
public:
    PageContext(site::SiteDatabase& database, const RenderRequest& request);
    ~PageContext();

    const RenderRequest& request() const { return request_; }
    site::SiteDatabase& database() { return database_; }
    std::int64_t now() const { return now_; }

    // A global variable as PHP's $GLOBALS holds it ("" when unset).
    std::string_view Global(std::string_view name) const;
    bool HasGlobal(std::string_view name) const;
    void SetGlobal(std::string name, std::string value) { globals_[std::move(name)] = std::move(value); }

    Record& fields() { return fields_; }
    PageEnvironment& env() { return env_; }
    // The page object's class as DedeCMS names it: PartView, ListView, Archives, …
    std::string pageClass = "PartView";
    // The page object's channel as its TypeLink holds it (empty: none). An
    // article's fields are the document's, so tags that follow the current
    // channel read it here.
    Record typeInfos;
    // A document page's row of its model's add-on table (Archives'
    // addTableRow); empty on other pages.
    Record addTableRow;
    // What arclist with pagesize leaves for {dede:arcpagelist} (DedeCMS keeps
    // it in its arcmulti table, emptied before each page): tagid → the ids
    // listed and the page size.
    std::map<std::string, std::pair<std::string, long long>, std::less<>> arcMulti;
    // PHP's mt_rand(min, max). Seeded as the reference site seeds it, so
    // that pages that draw numbers (tag highlights) can be compared.
    long long MtRand(long long min, long long max);
    // "index" on the home page (DedeCMS's $_arclistEnv), else "".
    std::string arclistEnv;
    // The results a template's PHP asked $dsql->Execute for, by the id it
    // gave them, and how far $dsql->GetArray has read each.
    struct PhpResult {
        std::vector<Record> rows;
        std::size_t next = 0;
    };
    std::map<std::string, PhpResult, std::less<>> phpResults;
    // sys_enum's groups as DedeCMS's enum cache holds them, read once a page
    // (see enum_values.cpp): PHP's array key → name; none where the site has
    // no such group.
    std::map<std::string, std::optional<std::unordered_map<std::string, std::string>>, std::less<>> enumGroups;

    // A statement as DedeCMS writes it (`#@__` for the table prefix). A
    // failed statement gives no rows, as DedeCMS's database class does, and
    // a note.
    site::QueryResult Query(std::string_view sql);
    // The first row (DedeCMS's GetOne adds "LIMIT 0,1" when the statement
    // has no LIMIT); empty when there is none.
    Record GetOne(std::string_view sql);
    std::vector<Record> Rows(std::string_view sql);
    static std::vector<Record> Records(const site::QueryResult& result);

    ChannelTree& channels();
    // DedeCMS's GetTopids: the channel and its parents, joined with ",".
    // DedeCMS keeps the list in a global it never empties, so each call
    // answers with every earlier call's channels too; the same here.
    std::string ParentIdsTrail(long long typeId);
    // The settings links depend on, read from the globals when first asked.
    const UrlSettings& urls();

    void Note(std::string level, std::string code, std::string message);
    void FileRead(const std::filesystem::path& file);
    std::vector<RenderNote>& notes() { return notes_; }
    std::vector<std::filesystem::path>& filesRead() { return filesRead_; }

    // DedeCMS's templets folder: includes and system templates are found there.
    const std::filesystem::path& TempletsRoot() const { return templetsRoot; }
    std::filesystem::path templetsRoot;
    // templets/<style>: the theme, where includes are looked for next.
    std::filesystem::path themeDir;

    // The file whose tags are being run, for the notes.
    std::filesystem::path currentFile;
    int depth = 0;
    // Included and nested templates run so far (see kMaxNestedTemplates).
    int nestedTemplates = 0;
    // Whether one more may run; a note says so when none may.
    bool MayNest(std::string_view what);

    // Whether PHP would find the function on the site: PHP's, DedeCMS's, or
    // declared in the include folder of a site the template lies in.
    bool SiteHasFunction(std::string_view name);

private:
    site::SiteDatabase& database_;
    const RenderRequest& request_;
    std::int64_t now_ = 0;
    std::map<std::string, std::string, std::less<>> globals_;
    Record fields_;
    PageEnvironment env_;
    std::unique_ptr<ChannelTree> channels_;
    std::optional<UrlSettings> urls_;
    std::optional<SiteFunctions> siteFunctions_;  // read when first asked
    std::mt19937 mtRandom_{20240601};
    std::vector<long long> parentIdsTrail_;
    std::vector<RenderNote> notes_;
    std::vector<std::filesystem::path> filesRead_;
};

}  // namespace zentaro::dedecms::render
