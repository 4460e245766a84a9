// zentaro-check: checks DedeCMS templates from the command line (no window
// system). Everything is in RunCheckCommand; this only hands it the
// arguments and the standard streams.
#include "check_command.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int status = zentaro::dedecms::RunCheckCommand(args, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) return 2;  // the report could not be written (a full disk, a closed pipe)
    return status;
}
