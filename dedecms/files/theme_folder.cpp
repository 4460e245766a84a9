/*
 * Picks a template's theme folder by climbing from its folder to the first one whose parent is
 * named templets, else its own folder.
 */
#include "dedecms/files/theme_folder.h"

namespace zentaro::dedecms {

std::filesystem::path ThemeOfTemplate(const std::filesystem::path& templateFile) {
    std::error_code error;
    std::filesystem::path file = std::filesystem::weakly_canonical(templateFile, error);
    if (error) file = std::filesystem::absolute(templateFile, error).lexically_normal();
    // The climb stops at the root, which has no relative path.
    for (std::filesystem::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.parent_path().filename() == "templets") return folder;
    }
    return file.parent_path();
}

}  // namespace zentaro::dedecms
