// zentaro-preview: DedeCMS pages from a theme and a site's data, served live
// in the browser or rendered one at a time (no window system). Everything is
// in RunPreviewCommand; this hands it the arguments and the standard
// streams, set up for the system (process_setup.h).
#include <iostream>
#include <string_view>
#include <vector>

#include "preview/preview_command.h"
#include "process_setup.h"

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const zentaro::dedecms::ProcessSetup process;
    const std::vector<std::string> arguments = process.Arguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    const int status = zentaro::preview::RunPreviewCommand(args, std::cout, std::cerr, &std::cin);
    std::cout.flush();
    if (!std::cout) return 2;  // the page could not be written (a full disk, a closed pipe)
    return status;
}
