/*
 * Decides from a file's name alone whether a change comes from an editor's side files rather than
 * from a real save.
 */
#include "preview/file_watcher.h"

#include <array>
#include <string_view>

namespace zentaro::preview {

bool IsEditorScratchFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::string_view view(name);
    if (view.empty()) return false;
    if (view.back() == '~') return true;                                   // backups
    if (view.starts_with(".#")) return true;                               // Emacs's locks
    // At least two characters are needed, so a name that is a lone "#" does not match.
    if (view.size() > 1 && view.front() == '#' && view.back() == '#') return true;  // Emacs's auto-saves
    if (view == "4913") return true;                                       // Vim's test of the folder
    // Only the last four characters are tested, as in ".page.md.swp", whose tail is ".swp"; the
    // leading dot and a length above four keep a name like ".swp" itself out.
    if (view.front() == '.' && view.size() > 4) {
        const std::string_view tail = view.substr(view.size() - 4);
        if (tail.starts_with(".sw") || tail.starts_with(".sv") || tail.starts_with(".un")) return true;  // Vim's swap and undo files
    }
    static constexpr std::array<std::string_view, 4> kMarks = {"___jb_tmp___", "___jb_old___", ".goutputstream-",
                                                               ".kate-swp"};
    for (std::string_view mark : kMarks) {
        if (view.find(mark) != std::string_view::npos) return true;
    }
    return view.ends_with(".crswap");  // a browser's file system writes
}

}  // namespace zentaro::preview
