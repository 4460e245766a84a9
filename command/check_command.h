// The zentaro-check command as a function, so that tests run it in-process.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace zentaro::dedecms {

// The program's version: PROJECT_VERSION of the top CMakeLists.
std::string_view ToolVersion();

// Runs the command with `args`, the arguments after the program's name; the
// report goes to `out`, messages about the command line and paths that could
// not be read to `err`. Returns the exit status:
//   0  no error found (warnings allowed), or --help, --version, --list-checks, --dump
//   1  an error was found (with --fail-level=warning also a warning; =note also a note)
//   2  bad usage, or a path that could not be read (the others are still checked)
int RunCheckCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace zentaro::dedecms
