// Writing a fixed template in place of the old one, carefully: only when the
// file still holds what was checked, never half written, never leaving a
// temporary file behind, keeping its permissions, and through a symbolic
// link to the file it points to (the link stays a link).
#pragma once

#include "dedecms/fixes/replace_file_system.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zentaro::dedecms {

enum class WriteOutcome : unsigned char {
    Written,           // the file now holds the new bytes
    NothingToWrite,    // the new bytes are the old ones; the file was not touched
    ChangedSinceRead,  // the file no longer holds the bytes checked; left as it is
    Failed,            // could not be written; left as it was
};

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Failed;
    std::string reason;  // for ChangedSinceRead and Failed: why, in Chinese, one line
};

// Replaces the contents of the file at `path`, which were `expectedOld` when
// it was read, with `newBytes`:
//  - a symbolic link is followed to its file, which is replaced; the link
//    stays as it is;
//  - a file that is not a regular file, is read-only (no write permission,
//    even for root: that is what marking it read-only means), or has other
//    hard links (replacing it would cut them off) is not written;
//  - the new bytes go to a new temporary file in the file's folder, are
//    flushed to the disk, and only then does that file take the old one's
//    place, in one step, with the old one's permissions (and owner, when
//    running as root);
//  - right before that step the file is read again: if it no longer holds
//    `expectedOld` (an editor saved it meanwhile), nothing is replaced;
//  - whatever fails, the temporary file is removed and the original is left
//    as it was.
WriteResult ReplaceFileContents(const std::filesystem::path& path, std::string_view expectedOld,
                                std::string_view newBytes);

// The same through the given operations (tests make one of them fail).
WriteResult ReplaceFileContents(const std::filesystem::path& path, std::string_view expectedOld,
                                std::string_view newBytes, ReplaceFileSystem& system);

}  // namespace zentaro::dedecms
