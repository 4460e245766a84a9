// Running zentaro-check in-process, for the command's tests.
#pragma once

#include "command/check_command.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::testing {

// Outcome of one in-process run of the check command; status stays -1 only when nothing assigned
// it.
struct CommandResult {
    int status = -1;
    std::string out;
    std::string err;
};

// The views point into args, so args must outlive the call; both streams are captured in full once
// the command returns.
inline CommandResult RunCommand(const std::vector<std::string>& args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    CommandResult r;
    r.status = RunCheckCommand(views, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Binary mode keeps line endings and encoded bytes as stored; a file that cannot be opened gives
// an empty string.
inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace zentaro::dedecms::testing
