// Finding template files under the paths given and reading them, safely:
// files are only opened read-only, only regular files are opened at all (a
// FIFO or a device could block or have side effects), files over 256 MiB are
// not read, and folders are walked once each even through symlink loops.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// Larger than any template; such a file is reported and skipped.
inline constexpr std::uint64_t kMaxTemplateBytes = 256ull * 1024 * 1024;

// A path that could not be used, with why (Chinese, one line).
struct PathProblem {
    std::string path;
    std::string reason;
};

// True for names ending in .htm, .html or .tpl (in any case).
bool IsTemplateName(std::string_view name);

// Adds the files to check under `path` to `files`: the path itself when it is
// not a folder (whatever its name; a path that is neither a folder nor a
// regular file is a problem), else every *.htm, *.html and *.tpl below it,
// following symlinks and walking each folder (by its resolved path) once.
// Names are joined with '/', sorted within each folder. A folder that cannot
// be read, or an entry with a template's name that is not a regular file (a
// dangling symlink, a FIFO) is a problem; other entries are left alone.
void CollectTemplateFiles(const std::string& path, std::vector<std::string>& files, std::vector<PathProblem>& problems);

// Reads a regular file whole into `bytes`, opened read-only. On failure returns
// false and says why in `reason` (not a regular file, too large, an error).
bool ReadTemplateFile(const std::string& path, std::string& bytes, std::string& reason);

}  // namespace zentaro::dedecms
