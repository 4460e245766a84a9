/*
 * Runs a tag's function="…" and runphp code through the PHP engine for the page being rendered.
 * Each entry point builds a PageHost, which lends the engine the page's clock, encoding and
 * globals, plus a few site functions: MagicVar, litimgurls, GetOneArchive and the $dsql reads
 * backed by the page's database. Take turns the engine's outcome into text. It throws PageStopped
 * when the page must stop and leaves a warning note when code stays unevaluated. Each SQL
 * statement passes MayRun's check first, and Execute's rows are kept in the context for later
 * GetArray calls.
 */
#include "dedecms/render/php_bridge.h"

#include "dedecms/php/host.h"
#include "dedecms/php/template_code.h"
#include "dedecms/render/channel_model.h"
#include "dedecms/render/page_context.h"
#include "dedecms/render/sql_safety.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include <cctype>

namespace zentaro::dedecms::render {

namespace {

// Compares ASCII letters ignoring case, as PHP does for function names; the lengths must match
// first.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// Declared ahead because PageHost::CallSite calls both before their definitions.
php::Value GetOneArchive(PageContext& context, const php::Value& aid);
std::optional<php::Value> CallDatabase(PageContext& context, std::string_view name, std::span<const php::Value> args);

// DedeCMS's stand-ins for PHP 5's mysql_* functions (common.func.php, which
// declares them where PHP 7 and later have none) take the link as a
// required argument. Template code written for PHP 5 leaves it out, and
// PHP 7.1 and later then throw ArgumentCountError: the page stops.
struct DeclaredFunction {
    std::string_view name;
    std::size_t required;
};
constexpr DeclaredFunction kMysqlStandIns[] = {
    {"mysql_connect", 3}, {"mysql_query", 2}, {"mysql_select_db", 2}, {"mysql_fetch_array", 1},
    {"mysql_close", 1},   {"split", 2},
};

// Says so where the call gives too few arguments: stops the page when
// rendering as DedeCMS alone, else a note (the call is then not run).
void CheckArgumentCount(PageContext& context, std::string_view name, std::size_t given) {
    for (const DeclaredFunction& f : kMysqlStandIns) {
        // A name not in the table, or a call with enough arguments, passes silently; mysql_query
        // called with one argument is reported.
        if (!EqualsNoCase(name, f.name) || given >= f.required) continue;
        const std::string fatal = "PHP 报错 Too few arguments to function " + std::string(f.name) + "()：DedeCMS 为 PHP 7 补上的 " +
                                  std::string(f.name) + " 要 " + std::to_string(f.required) + " 个参数，这里只给了 " +
                                  std::to_string(given) + " 个（PHP 5 的写法）";
        if (context.request().undefinedFunctionsStop) throw PageStopped(fatal + "，DedeCMS 在这里停止，不生成页面");
        context.Note("warning", "R202", fatal + "；在 PHP 7.1 及以后，DedeCMS 在这里停止，不生成页面");
    }
}

// What the page lends the template's PHP: its clock and DedeCMS's globals.
class PageHost : public php::Host {
public:
    explicit PageHost(PageContext& context) : context_(context) {}
    std::int64_t Now() const override { return context_.now(); }
    // Any cfg_soft_lang other than gb2312 or gbk counts as UTF-8, including an unset one.
    bool Utf8() const override { return context_.Global("cfg_soft_lang") != "gb2312" && context_.Global("cfg_soft_lang") != "gbk"; }
    std::optional<php::Value> CallSite(std::string_view name, std::span<const php::Value> args) override {
        // MagicVar(a, b): a on even rows of the list being filled, b on odd ones.
        if (EqualsNoCase(name, "MagicVar") && args.size() == 2) {
            // An autoindex of "4" picks args[0] and "5" picks args[1]. Only a call with exactly
            // two arguments matches here.
            return PhpInt(context_.Global("autoindex")) % 2 == 0 ? args[0] : args[1];
        }
        // litimgurls(aid): the thumbnails of a picture set (extend.func.php).
        if (EqualsNoCase(name, "litimgurls")) {
            return php::Value(PictureThumbnails(args.empty() ? std::string("0") : args[0].ToString(), context_));
        }
        if (EqualsNoCase(name, "GetOneArchive") && args.size() == 1) return GetOneArchive(context_, args[0]);
        // Site functions are tried before the argument check, so only calls that none of them
        // answers reach it. Returning nullopt leaves the call to the engine as not run.
        if (auto answer = CallDatabase(context_, name, args)) return answer;
        CheckArgumentCount(context_, name, args.size());
        return std::nullopt;
    }
    std::optional<php::Value> Global(std::string_view name) override {
        // Returning nullopt rather than an empty string lets the engine tell an unset global from
        // an empty one.
        if (!context_.HasGlobal(name)) return std::nullopt;
        return php::Value(std::string(context_.Global(name)));
    }

private:
    PageContext& context_;
};

php::Value ArrayOf(const Record& record) {
    php::Value array = php::Value::MakeArray();
    for (const auto& [key, value] : record.items()) {
        // A null field becomes PHP null rather than "".
        array.Set(php::NormalizeKey(php::Value(key)), value ? php::Value(*value) : php::Value());
    }
    return array;
}

// GetOneArchive(aid): the document's row (from its model's main table, or
// the single-table model's own), with its link as arcurl; [] when there is
// none.
php::Value GetOneArchive(PageContext& context, const php::Value& aidValue) {
    std::string aid;
    // Only the digits of the argument are kept: "12abc" gives "12".
    for (char c : aidValue.ToString()) {
        if (c >= '0' && c <= '9') aid += c;
    }
    php::Value none = php::Value::MakeArray();
    const Record channel = context.GetOne(
        "SELECT arc.*,ch.maintable,ch.addtable,ch.issystem FROM `#@__arctiny` arc LEFT JOIN `#@__channeltype` ch ON "
        "ch.id=arc.channel WHERE arc.id='" + aid + "' ");
    if (channel.empty()) return none;
    const std::string_view mainTable = channel.Text("maintable");
    const std::string* isSystem = channel.Find("issystem");
    // A model counts as single-table only when its trimmed issystem is "-1". Its rows then come
    // from addtable, with fixed ismake, money and filename values.
    const bool singleTable = isSystem != nullptr && TrimPhp(*isSystem) == "-1";
    // Other models read their main table, or the default archives table when maintable is empty.
    const std::string query =
        singleTable
            ? " SELECT arc.*,1 AS ismake,0 AS money,'' AS filename,tp.typedir,tp.topid,tp.namerule,tp.moresite,"
              "tp.siteurl,tp.sitepath FROM `" + std::string(channel.Text("addtable")) +
                  "` arc LEFT JOIN `#@__arctype` tp ON tp.id=arc.typeid WHERE arc.aid='" + aid + "' "
            : " SELECT arc.*,tp.typedir,tp.topid,tp.namerule,tp.moresite,tp.siteurl,tp.sitepath FROM `" +
                  (PhpEmpty(mainTable) ? std::string("#@__archives") : std::string(mainTable)) +
                  "` arc LEFT JOIN `#@__arctype` tp ON tp.id=arc.typeid WHERE arc.id='" + aid + "' ";
    Record row = context.GetOne(query);
    if (row.empty()) return none;
    if (!row.Has("description")) row.Set("description", std::string());
    // An empty description is filled from the body, with tags stripped and cut by cn_substr to
    // 250.
    if (PhpEmpty(row.Text("description")) && row.Has("body")) {
        PageHost host(context);
        row.Set("description", php::ApplyFunction("cn_substr(html2text(@me),250)", row.Text("body"), host).text);
    }
    // pubdate falls back to senddate, and to a null field when that is absent too.
    if (!row.Has("pubdate")) {
        const std::string* sent = row.Find("senddate");
        row.Set("pubdate", sent ? FieldValue(*sent) : FieldValue());
    }
    if (!row.Has("notpost")) row.Set("notpost", std::string("0"));
    Record place = row;
    place.Set("id", aid);  // the link is made for the id asked for
    const std::string url = DocumentUrlOf(place, context);
    // These keys are set after the row's own, so aid, topid, arctitle and arcurl override columns
    // of the same name.
    php::Value array = ArrayOf(row);
    array.Set(php::Value(std::string("aid")), php::Value(aid));
    array.Set(php::Value(std::string("topid")), row.Find("topid") ? php::Value(std::string(row.Text("topid"))) : php::Value());
    array.Set(php::Value(std::string("arctitle")),
              row.Find("title") ? php::Value(std::string(row.Text("title"))) : php::Value());
    array.Set(php::Value(std::string("arcurl")), php::Value(url));
    return array;
}

// The statement passes DedeCMS's check before it runs, as each one its
// database class executes does; a read-only site refuses writes.
bool MayRun(PageContext& context, const std::string& sql) {
    // The prefix is substituted before the check so that it sees real table names. Any alert stops
    // the page; otherwise the result is always true.
    const std::string withPrefix = Replace(sql, "#@__", context.Global("cfg_dbprefix"));
    if (std::string alert = SqlSafetyAlert(withPrefix); !alert.empty()) throw PageStopped(alert);
    return true;
}

// $dsql->GetOne(sql), $dsql->Execute(id, sql) and $dsql->GetArray(id): the
// reads a template's PHP makes through DedeCMS's database object.
std::optional<php::Value> CallDatabase(PageContext& context, std::string_view name, std::span<const php::Value> args) {
    if (EqualsNoCase(name, "$dsql->GetOne") && args.size() == 1) {
        const std::string sql = args[0].ToString();
        if (sql.empty()) return std::nullopt;  // the previous statement again: not kept
        MayRun(context, sql);
        const Record row = context.GetOne(sql);
        // When no row is found the call returns "" rather than an empty array.
        return row.empty() ? php::Value(std::string()) : ArrayOf(row);
    }
    if (EqualsNoCase(name, "$dsql->Execute") && args.size() == 2) {
        const std::string sql = args[1].ToString();
        if (sql.empty()) return std::nullopt;
        MayRun(context, sql);
        // Stores every row under its id with the cursor at 0, replacing any earlier result with
        // the same id.
        context.phpResults[args[0].ToString()] = {context.Rows(sql), 0};
        return php::Value();
    }
    if (EqualsNoCase(name, "$dsql->GetArray") && args.size() <= 1) {
        const std::string id = args.empty() ? std::string("me") : args[0].ToString();
        auto result = context.phpResults.find(id);
        // An unknown id or a used-up cursor gives null, which ends a while loop over GetArray:
        // three stored rows give three arrays, then null.
        if (result == context.phpResults.end() || result->second.next >= result->second.rows.size()) return php::Value();
        return ArrayOf(result->second.rows[result->second.next++]);
    }
    return std::nullopt;
}

std::string Take(php::Outcome outcome, PageContext& context, std::string_view code, std::string_view kind) {
    if (outcome.stopsPage) {
        // A parse failure stops the page and shows the whole code.
        throw PageStopped("PHP 无法解析 " + std::string(kind) + "：" + std::string(code) + "（" + outcome.problem + "）");
    }
    if (!outcome.evaluated) {
        std::string problem = outcome.problem;
        const std::string& function = outcome.unrunFunction;
        // An unrun function that the site does not define is treated as fatal. It stops the page
        // when undefinedFunctionsStop is set, and otherwise becomes the note's reason.
        if (!function.empty() && !context.SiteHasFunction(function)) {
            const std::string fatal = "PHP 报错 Call to undefined function " + function + "()：它不是 PHP 的函数，也不是 DedeCMS 自带的函数";
            if (context.request().undefinedFunctionsStop) {
                throw PageStopped(fatal + "，DedeCMS 在 " + std::string(kind) + "（" + std::string(code.substr(0, 120)) +
                                  "）处停止，不生成页面");
            }
            problem = fatal + "；网站若没有在 include/extend.func.php 里定义它，DedeCMS 在这里停止，不生成页面";
        }
        // Code quoted in messages is cut to 120 characters.
        context.Note("warning", "R202",
                     std::string(kind) + " 未求值，按原值输出：" + std::string(code.substr(0, 120)) +
                         (problem.empty() ? "" : "（" + problem + "）"));
    }
    // The text is whatever the engine left, which is the original value when nothing was
    // evaluated.
    return std::move(outcome.text);
}

}  // namespace

std::string ApplyTagFunction(PageContext& context, std::string_view function, std::string_view me) {
    // Each call builds its own host, which lives only for that one evaluation.
    PageHost host(context);
    return Take(php::ApplyFunction(function, me, host), context, function, "function");
}

std::string ApplyTagFunction(PageContext& context, std::string_view function, const Record& me) {
    PageHost host(context);
    return Take(php::ApplyFunctionToValue(function, ArrayOf(me), host), context, function, "function");
}

std::string RunTagPhp(PageContext& context, std::string_view code, std::string_view me) {
    PageHost host(context);
    return Take(php::RunPhp(code, me, host), context, code, "runphp");
}

std::string RunTagPhp(PageContext& context, std::string_view code, const Record& me) {
    PageHost host(context);
    return Take(php::RunPhpOnValue(code, ArrayOf(me), host), context, code, "runphp");
}

}  // namespace zentaro::dedecms::render
