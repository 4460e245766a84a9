/*
 * Holds one page's rendering state. Query swaps the `#@__` table prefix for cfg_dbprefix, and a
 * failed statement gives a warning note and no rows; Rows and GetOne turn results into Records.
 * The channel tree, the URL settings and the site's function list are built on first use and kept
 * for the context's life. Nesting limits, notes, files read and the mt_rand emulation keep running
 * state across all the tags of a page.
 */
#include "dedecms/render/page_context.h"

#include "dedecms/render/channel_tree.h"

#include <chrono>
#include <cstdint>

namespace zentaro::dedecms::render {

namespace {

bool HasLimit(std::string_view sql) {
    // Finds the five letters LIMIT anywhere in the statement, in any ASCII case.
    for (std::size_t i = 0; i + 5 <= sql.size(); ++i) {
        bool match = true;
        for (std::size_t k = 0; k < 5 && match; ++k) {
            char c = sql[i + k];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            match = c == "LIMIT"[k];
        }
        if (match) return true;
    }
    return false;
}

}  // namespace

PageContext::PageContext(site::SiteDatabase& database, const RenderRequest& request)
    : database_(database), request_(request) {
    // The request's fixed time when given, so that renders can be repeated; otherwise the current
    // Unix time in seconds.
    now_ = request.now ? *request.now
                       : std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
}

PageContext::~PageContext() = default;

std::string_view PageContext::Global(std::string_view name) const {
    auto found = globals_.find(name);
    return found == globals_.end() ? std::string_view() : std::string_view(found->second);
}

bool PageContext::HasGlobal(std::string_view name) const { return globals_.find(name) != globals_.end(); }

site::QueryResult PageContext::Query(std::string_view sql) {
    std::string statement;
    statement.reserve(sql.size());
    const std::string_view prefix = Global("cfg_dbprefix");
    // Each "#@__" becomes the prefix: with "dede_", `#@__arctype` becomes `dede_arctype`.
    for (std::size_t i = 0; i < sql.size();) {
        if (sql.compare(i, 4, "#@__") == 0) {
            statement += prefix;
            i += 4;
        } else {
            statement += sql[i++];
        }
    }
    site::QueryResult result = database_.Query(statement);
    if (!result.ok()) {
        Note("warning", "R301", "SQL 出错（DedeCMS 同样得不到数据）：" + result.error);
        // Rows are cleared so that callers see an empty result rather than partial data.
        result.rows.clear();
    }
    return result;
}

std::vector<Record> PageContext::Records(const site::QueryResult& result) {
    std::vector<Record> records;
    records.reserve(result.rows.size());
    for (const auto& row : result.rows) {
        Record record;
        // Columns and cells are paired by position, up to the shorter of the two.
        for (std::size_t c = 0; c < result.columns.size() && c < row.size(); ++c) record.Set(result.columns[c], row[c]);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<Record> PageContext::Rows(std::string_view sql) { return Records(Query(sql)); }

Record PageContext::GetOne(std::string_view sql) {
    std::string statement(sql);
    if (!HasLimit(statement)) {
        // DedeCMS trims the statement, drops one trailing ',' or ';' and adds the limit.
        while (!statement.empty() && (statement.back() == ' ' || statement.back() == '\n' ||
                                      statement.back() == '\r' || statement.back() == '\t'))
            statement.pop_back();
        if (!statement.empty() && (statement.back() == ',' || statement.back() == ';')) statement.pop_back();
        // "SELECT * FROM t;" becomes "SELECT * FROM t LIMIT 0,1;".
        statement += " LIMIT 0,1;";
    }
    std::vector<Record> rows = Rows(statement);
    return rows.empty() ? Record() : std::move(rows.front());
}

ChannelTree& PageContext::channels() {
    // Built on first use and then reused by every caller for the life of the context.
    if (!channels_) channels_ = std::make_unique<ChannelTree>(*this);
    return *channels_;
}

const UrlSettings& PageContext::urls() {
    if (!urls_) {
        // An unset global gives nullopt, so UrlSettings can tell unset from empty.
        urls_ = UrlSettings::From([this](std::string_view name) -> std::optional<std::string> {
            if (!HasGlobal(name)) return std::nullopt;
            return std::string(Global(name));
        });
    }
    return *urls_;
}

std::string PageContext::ParentIdsTrail(long long typeId) {
    // Climbs at most 64 levels and stops at parent 0. Because the trail is never emptied, channel
    // 5 under top channel 2 gives "5,2", and a later call for top channel 9 gives "5,2,9".
    for (int depth = 0; depth < 64; ++depth) {
        parentIdsTrail_.push_back(typeId);
        const long long parent = channels().ParentOf(typeId);
        if (parent == 0) break;
        typeId = parent;
    }
    std::string joined;
    for (long long id : parentIdsTrail_) joined += (joined.empty() ? "" : ",") + std::to_string(id);
    return joined;
}

long long PageContext::MtRand(long long min, long long max) {
    // PHP's range over full 32-bit draws, rejecting the uneven top.
    std::uint32_t umax = static_cast<std::uint32_t>(max - min);
    std::uint32_t result = mtRandom_();
    // The full 32-bit span takes the draw as it is.
    if (umax == UINT32_MAX) return min + result;
    ++umax;
    if ((umax & (umax - 1)) != 0) {
        const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % umax) - 1;
        while (result > limit) result = mtRandom_();
    }
    return min + result % umax;
}

bool PageContext::MayNest(std::string_view what) {
    // The depth check comes first; any call past it raises the nested count, even one that is then
    // refused.
    if (depth >= kMaxTemplateDepth) {
        Note("error", "R105",
             std::string(what) + "嵌套超过 " + std::to_string(kMaxTemplateDepth) +
                 " 层（循环包含？），DedeCMS 会无限递归直至出错，预览在此处留空");
        return false;
    }
    if (++nestedTemplates > kMaxNestedTemplates) {
        Note("error", "R105", "一个页面包含或嵌套的模板超过 " + std::to_string(kMaxNestedTemplates) + " 次，其余留空");
        return false;
    }
    return true;
}

void PageContext::Note(std::string level, std::string code, std::string message) {
    // The note records the current file with line and column 0.
    if (notes_.size() >= 200) return;  // a page full of the same fault says enough after this
    notes_.push_back({std::move(level), std::move(code), std::move(message), currentFile, 0, 0});
}

void PageContext::FileRead(const std::filesystem::path& file) {
    // Each path is kept once, in the order it was first read.
    for (const auto& known : filesRead_) {
        if (known == file) return;
    }
    filesRead_.push_back(file);
}

bool PageContext::SiteHasFunction(std::string_view name) {
    if (!siteFunctions_) {
        // The function list is read once, for the request's template file, or for
        // templets/index.htm when there is none.
        const std::filesystem::path place =
            request_.templateFile.empty() ? request_.templetsDir / "index.htm" : request_.templateFile;
        const std::u8string path = place.u8string();
        siteFunctions_ = ReadSiteFunctions(std::string(path.begin(), path.end()));
    }
    return PhpFindsFunction(*siteFunctions_, name);
}

}  // namespace zentaro::dedecms::render
