// Windows: the arguments come from GetCommandLineW, since argv holds them in
// the system's code page, where most Chinese file names do not survive. The
// standard streams are put in binary mode: reports and the language server
// write "\n" as on Linux, and the server reads its CR LF framing unchanged.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>

#include "process_setup.h"

namespace zentaro::dedecms {
namespace {

std::string Utf8Of(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
}

bool IsConsole(DWORD which) {
    DWORD mode;
    return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

// The console's own code page, for Ctrl+C and a closed window too, which end
// the process without running destructors. 0: nothing to give back.
UINT consoleCodePageToRestore = 0;

BOOL WINAPI RestoreOnInterrupt(DWORD) {
    if (consoleCodePageToRestore != 0) SetConsoleOutputCP(consoleCodePageToRestore);
    return FALSE;  // and then the system's handling: the process ends
}

}  // namespace

ProcessSetup::ProcessSetup() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Only a console has a code page to switch; files and pipes get the
    // UTF-8 bytes as they are.
    if (IsConsole(STD_OUTPUT_HANDLE) || IsConsole(STD_ERROR_HANDLE)) {
        const UINT current = GetConsoleOutputCP();
        if (current != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
            savedOutputCodePage_ = current;
            consoleCodePageToRestore = current;
            SetConsoleCtrlHandler(RestoreOnInterrupt, TRUE);
        }
    }
}

ProcessSetup::~ProcessSetup() {
    if (savedOutputCodePage_ == 0) return;
    SetConsoleCtrlHandler(RestoreOnInterrupt, FALSE);
    SetConsoleOutputCP(savedOutputCodePage_);
}

std::vector<std::string> ProcessSetup::Arguments(int, char*[]) const {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8Of(wide[i]));
    LocalFree(wide);
    return arguments;
}

}  // namespace zentaro::dedecms
