#include "dedecms/checks/site_functions.h"

#include "dedecms/files/file_path.h"
#include "dedecms/php/defined_functions.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zentaro::dedecms {

namespace {

// Far larger than any such file; a bigger one is not read.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

}  // namespace

SiteFunctions ReadSiteFunctions(const std::string& templatePath) {
    SiteFunctions site;
    if (templatePath.empty()) return site;
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(PathFromUtf8(templatePath), error).parent_path();
    if (error) return site;
    for (;;) {
        const std::filesystem::path candidate = folder / "include" / "extend.func.php";
        if (std::filesystem::is_regular_file(candidate, error)) {
            site.file = candidate;
            break;
        }
        if (!folder.has_relative_path() || folder.parent_path() == folder) return site;
        folder = folder.parent_path();
    }
    const std::uintmax_t size = std::filesystem::file_size(*site.file, error);
    if (error || size > kMaxFileBytes) return site;
    std::ifstream in(*site.file, std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::string name : php::DefinedFunctions(source)) {
        for (char& c : name) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        }
        site.names.push_back(std::move(name));
    }
    std::ranges::sort(site.names);
    return site;
}

}  // namespace zentaro::dedecms
