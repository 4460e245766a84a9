/*
 * Walks up from the template's folder to the first folder holding include/extend.func.php, then
 * gathers the function names declared there, in common.func.php and in up to kMaxHelpers helper
 * files, lower-cased into one sorted list. PhpFindsFunction checks PHP's and DedeCMS's own names
 * first, then binary-searches that list, so it relies on ReadSiteFunctions having sorted it.
 */
#include "dedecms/checks/site_functions.h"

#include "dedecms/files/file_path.h"
#include "dedecms/php/defined_functions.h"
#include "dedecms/php/known_functions.h"
#include "dedecms/reading/ascii_case.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zentaro::dedecms {

namespace {

namespace fs = std::filesystem;

// Far larger than any such file; a bigger one is not read.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
// DedeCMS ships 18 helpers; a folder of many more is not a site's include.
constexpr int kMaxHelpers = 200;

// Appends without clearing, so names from several files pile up in one vector and duplicates are
// kept. An unreadable size or one over 4 MiB skips the file.
void ReadDeclared(const fs::path& file, std::vector<std::string>& names) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > kMaxFileBytes) return;
    std::ifstream in(file, std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::string name : php::DefinedFunctions(source)) {
        for (char& c : name) {
            // ASCII only, as PHP folds names: 'A' (65) + 32 gives 'a' (97); bytes of UTF-8 or GBK
            // characters stay as they are.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        }
        names.push_back(std::move(name));
    }
}

}  // namespace

SiteFunctions ReadSiteFunctions(const std::string& templatePath) {
    SiteFunctions site;
    if (templatePath.empty()) return site;
    std::error_code error;
    fs::path folder = fs::absolute(PathFromUtf8(templatePath), error).parent_path();
    if (error) return site;
    for (;;) {
        if (fs::is_regular_file(folder / "include" / "extend.func.php", error)) {
            site.include = folder / "include";
            break;
        }
        // Stops at the root, where there is no relative part left or the parent is the folder
        // itself.
        if (!folder.has_relative_path() || folder.parent_path() == folder) return site;
        folder = folder.parent_path();
    }
    ReadDeclared(*site.include / "extend.func.php", site.names);
    if (fs::is_regular_file(*site.include / "common.func.php", error)) {
        ReadDeclared(*site.include / "common.func.php", site.names);
    }
    int helpers = 0;
    // A missing helpers folder sets `error`, so the loop runs zero times; a failed step also ends
    // it.
    for (fs::directory_iterator it(*site.include / "helpers", error), end; !error && it != end; it.increment(error)) {
        const std::string name = Utf8FromPath(it->path().filename());
        if (!name.ends_with(".helper.php") || !it->is_regular_file(error)) continue;
        // Only matching regular files are counted; the 201st ends the scan.
        if (++helpers > kMaxHelpers) break;
        ReadDeclared(it->path(), site.names);
    }
    // Required by the binary_search in PhpFindsFunction.
    std::ranges::sort(site.names);
    return site;
}

bool PhpFindsFunction(const SiteFunctions& site, std::string_view name) {
    if (php::IsPhpFunction(name) || php::IsDedeCmsFunction(name)) return true;
    std::string lower = LowerAscii(name);
    // "\Foo" becomes "foo", the same global function.
    if (!lower.empty() && lower.front() == '\\') lower.erase(0, 1);
    return std::ranges::binary_search(site.names, lower);
}

}  // namespace zentaro::dedecms
