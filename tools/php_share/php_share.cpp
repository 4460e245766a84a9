// php_share: reads every template (*.htm, *.html) under the folders given,
// as DedeCMS's tag engine reads it ({dede:…} tags and, inside them,
// [field:…]), finds each function="…" and runphp='yes', evaluates it and
// reports the share evaluated: uses and distinct codes, and what is left,
// by reason.
//
//   php_share [--list] FOLDER...
//
// --list  also prints each use not evaluated, with its file.
//
// A function the page's site answers (GetOneArchive, $dsql->GetOne, …) is
// asked of the host; this tool's host answers none, so such uses are
// counted apart as "needs the site". Exit status: 0, or 2 on a usage error.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dedecms/php/template_code.h"
#include "dedecms/reading/tag_reader.h"
#include "dedecms/reading/tag_syntax.h"
#include "text/encoding.h"

namespace {

namespace fs = std::filesystem;
using namespace zentaro::dedecms;

// DedeCMS 5.7's functions that read the site's data: the renderer's host
// answers them, this tool's cannot.
const std::set<std::string> kSiteFunctions = {"getonearchive", "gettypeurl", "getfileurl", "litimgurls",
                                              "gettypename", "getmembername"};

// Lowercases byte by byte; the cast to unsigned char keeps bytes above 0x7F, as GBK and UTF-8 text
// has, from reaching std::tolower as negative values.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A host that answers nothing: each site function the evaluator asks for is noted, lowercased, in
// `asked` and refused with nullopt, and each global is refused too. main makes a fresh host per
// use, so `asked` holds only the names that one use needed, and this decides whether its failure
// counts as needing the site.
class MeasuringHost : public php::Host {
public:
    explicit MeasuringHost(bool utf8) : utf8_(utf8) {}
    // A fixed clock, the same number render_compare gives its renderer, so date functions give the
    // same result on every run.
    std::int64_t Now() const override { return 1717214400; }
    // Reports what DetectEncoding found for the file the use came from.
    bool Utf8() const override { return utf8_; }
    std::optional<php::Value> CallSite(std::string_view name, std::span<const php::Value>) override {
        asked.insert(Lower(std::string(name)));
        return std::nullopt;
    }
    std::optional<php::Value> Global(std::string_view) override { return std::nullopt; }
    std::set<std::string> asked;

private:
    bool utf8_;
};

// One use to evaluate: for runphp, `code` is the tag's inner text; otherwise it is the value of
// the function attribute.
struct Use {
    bool runphp;
    std::string code;
    std::string file;
};

// Counts for one kind of use; main keeps one for function= and one for runphp. The distinct sets
// hold codes in Collapse's form, so uses that differ only in white space count once. `remainder`
// counts the uses not evaluated by reason, those needing the site included.
struct Tally {
    long total = 0, evaluated = 0, site = 0;
    std::set<std::string> distinct, distinctEvaluated;
    std::map<std::string, long> remainder;  // reason → uses
};

// Turns each run of spaces, tabs, CRs and LFs into one space and drops them at both ends: "  a\t\n
// b " becomes "a b".
std::string Collapse(std::string_view s) {
    std::string out;
    for (const char c : s) {
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (space) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Gathers the uses in `text`, reading it once as {dede:…} tags and once as [field:…] tags. The
// inner text of each tag not run as PHP is read again with both syntaxes. The file is depth 0; the
// inner texts of tags found at depth 4 are not read.
void Collect(std::string_view text, int depth, const std::string& file, std::vector<Use>& uses) {
    if (depth > 4) return;
    for (const TagSyntax* syntax : {&kDedeTags, &kFieldTags}) {
        TagReader reader(text, *syntax);
        ReadTag tag;
        while (reader.Next(tag)) {
            if (!tag.kept()) continue;
            std::string function, runphp, source;
            // When a key repeats, its last value wins.
            for (const auto& item : tag.reading.items) {
                if (item.key == "function") function = item.value;
                if (item.key == "runphp") runphp = item.value;
                if (item.key == "source") source = item.value;
            }
            const std::string_view inner = text.substr(tag.inner.begin, tag.inner.end - tag.inner.begin);
            if (!function.empty()) uses.push_back({false, function, file});
            // runphp must be exactly "yes", in lowercase; a tag with source="value" is not counted
            // as a runphp use.
            if (runphp == "yes" && source != "value") uses.push_back({true, std::string(inner), file});
            // The body of a runphp tag is PHP, not template, so it is not searched for tags.
            if (!inner.empty() && runphp != "yes") Collect(inner, depth + 1, file, uses);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool list = false;
    std::vector<fs::path> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list") list = true;
        else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "usage: php_share [--list] FOLDER...\n";
            return 2;
        } else folders.emplace_back(arg);
    }
    if (folders.empty()) {
        std::cerr << "usage: php_share [--list] FOLDER...\n";
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& folder : folders) {
        std::error_code error;
        // Folders that deny permission are skipped. Any other error, including one set by
        // is_regular_file, ends the walk of that folder; it is reported after the walk, and the
        // files already found are kept.
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error)) {
            // The extension is compared lowercased, so .HTM and .Html count too.
            const std::string ext = Lower(it->path().extension().string());
            if (it->is_regular_file(error) && (ext == ".htm" || ext == ".html")) files.push_back(it->path());
        }
        if (error) std::cerr << folder.string() << ": " << error.message() << "\n";
    }
    // Sorted so --list prints files in the same order on every run.
    std::sort(files.begin(), files.end());
    Tally tallies[2];
    long filesWithUses = 0;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<Use> uses;
        Collect(EngineText(bytes), 0, path.string(), uses);
        if (!uses.empty()) ++filesWithUses;
        // The encoding is detected from the file's raw bytes, not from the text EngineText gives.
        const bool utf8 = zentaro::text::DetectEncoding(bytes) == zentaro::text::Encoding::Utf8;
        for (const Use& use : uses) {
            MeasuringHost host(utf8);
            // Every use is evaluated with the same second argument, "1".
            const php::Outcome outcome = use.runphp ? php::RunPhp(use.code, "1", host) : php::ApplyFunction(use.code, "1", host);
            Tally& t = tallies[use.runphp ? 1 : 0];
            const std::string key = Collapse(use.code);
            ++t.total;
            t.distinct.insert(key);
            // A failure needs the site only when something was asked and every name asked is one
            // of kSiteFunctions or starts with "$dsql->": a use that asked for getonearchive alone
            // counts as the site's, one that asked for getonearchive and foo does not.
            bool site = !outcome.evaluated && !host.asked.empty();
            for (const auto& name : host.asked) site = site && (kSiteFunctions.count(name) > 0 || name.rfind("$dsql->", 0) == 0);
            if (outcome.evaluated) {
                ++t.evaluated;
                t.distinctEvaluated.insert(key);
            } else if (site) {
                ++t.site;
                ++t.remainder["needs the site: " + outcome.problem];
            } else {
                // Other failures are grouped by the evaluator's problem text, with a prefix when
                // the outcome says DedeCMS would stop the page.
                ++t.remainder[(outcome.stopsPage ? "PHP error, DedeCMS stops: " : "") + outcome.problem];
            }
            if (list && !outcome.evaluated) {
                std::cout << path.string() << ": " << (use.runphp ? "runphp " : "function ") << key << "\n    " << outcome.problem << "\n";
            }
        }
    }
    std::cout << "templates read: " << files.size() << ", with function or runphp: " << filesWithUses << "\n";
    const char* names[2] = {"function=", "runphp"};
    for (int k = 0; k < 2; ++k) {
        const Tally& t = tallies[k];
        // An empty tally shows 100% instead of dividing by zero.
        const auto percent = [](long a, long b) { return b == 0 ? 100.0 : 100.0 * static_cast<double>(a) / static_cast<double>(b); };
        std::printf("%-10s uses %ld, evaluated %ld (%.1f%%), needing the site %ld; distinct %zu, evaluated %zu (%.1f%%)\n", names[k],
                    t.total, t.evaluated, percent(t.evaluated, t.total), t.site, t.distinct.size(), t.distinctEvaluated.size(),
                    percent(static_cast<long>(t.distinctEvaluated.size()), static_cast<long>(t.distinct.size())));
        std::vector<std::pair<long, std::string>> rest;
        for (const auto& [reason, n] : t.remainder) rest.emplace_back(n, reason);
        // Reasons by count, largest first; ties are in alphabetical order.
        std::sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
        for (const auto& [n, reason] : rest) std::printf("    %5ld  %s\n", n, reason.c_str());
    }
    // Exits 0 even when folders could not be walked; those errors only go to stderr.
    return 0;
}
