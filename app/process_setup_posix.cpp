// POSIX systems: the arguments are UTF-8 bytes already and streams carry bytes
// as they are.
#include "process_setup.h"

namespace zentaro::dedecms {

ProcessSetup::ProcessSetup() = default;
ProcessSetup::~ProcessSetup() = default;

std::vector<std::string> ProcessSetup::Arguments(int argc, char* argv[]) const {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace zentaro::dedecms
