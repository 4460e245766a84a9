// Runs one program and keeps what it printed on stdout, without a shell, so
// that theme folders with any characters in their names pass unharmed.
#pragma once

#include <string>
#include <vector>

namespace zentaro::tools {

struct ProcessOutput {
    int exitCode = -1;  // -1: it could not be started or was killed
    std::string out;
    std::string err;
};

ProcessOutput RunProcess(const std::vector<std::string>& argv);

}  // namespace zentaro::tools
