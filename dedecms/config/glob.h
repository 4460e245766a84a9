// The path patterns of the configuration file. A pattern is written relative
// to the configuration file's folder, with '/' between folders ('\' is read
// as '/', so patterns copied from Windows work):
//   *       any characters within one folder or file name (never a '/')
//   **      as a whole part of the path: any number of folders, also none
//   ?       one character
//   [abc]   one of these characters; [a-z] a range; [!abc] or [^abc] none of them
// Letters A-Z match either case, as template names do (.HTM is a template
// too). A pattern that matches a folder matches everything below it, so
// "templets/old" and "templets/old/**" say the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

class Glob {
public:
    // The pattern compiled; nothing, with why in `error` (Chinese, one line),
    // when it is not a relative path pattern.
    static std::optional<Glob> Compile(std::string_view pattern, std::string& error);

    // Whether the path (relative to the pattern's folder; '/' or '\'
    // separated) or one of its folders matches. A path that leaves the folder
    // ("../x") never matches.
    bool Matches(std::string_view relativePath) const;

    // As written in the configuration file.
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::vector<std::string> parts_;  // split at '/'; "**" stands for any folders
};

}  // namespace zentaro::dedecms
