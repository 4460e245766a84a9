// What zentaro-check needs of its process, which differs between systems:
// its arguments as UTF-8, and standard streams that carry the bytes unchanged
// (UTF-8 reports; the language server's Content-Length framing, whose CR LF
// must not be translated). process_setup_posix.cpp and
// process_setup_windows.cpp implement it.
#pragma once

#include <string>
#include <vector>

namespace zentaro::dedecms {

class ProcessSetup {
public:
    // Sets the standard streams up; on Windows also switches a console to
    // UTF-8 for the Chinese messages.
    ProcessSetup();
    // Gives a console back its code page.
    ~ProcessSetup();
    ProcessSetup(const ProcessSetup&) = delete;
    ProcessSetup& operator=(const ProcessSetup&) = delete;

    // The arguments after the program's name, in UTF-8 (on Windows read as
    // UTF-16 from the system, so that Chinese file names arrive whole).
    std::vector<std::string> Arguments(int argc, char* argv[]) const;

private:
    unsigned savedOutputCodePage_ = 0;  // 0: nothing to give back
};

}  // namespace zentaro::dedecms
