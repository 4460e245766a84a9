#pragma once
// The theme a template belongs to, as DedeCMS keeps themes: each a folder
// templets/<style>, templates in it or in its subfolders.

#include <filesystem>

namespace zentaro::dedecms {

// The folder under a "templets" folder that holds the template, else the
// template's own folder.
std::filesystem::path ThemeOfTemplate(const std::filesystem::path& templateFile);

}  // namespace zentaro::dedecms
