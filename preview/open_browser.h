// Opens an address in the system's browser (xdg-open, open on macOS;
// ShellExecute on Windows): open_browser_posix.cpp, open_browser_windows.cpp.
#pragma once

#include <string>

namespace zentaro::preview {

// false with `error` when the browser could not be started; the server
// goes on and the designer opens the printed address.
bool OpenInBrowser(const std::string& address, std::string& error);

}  // namespace zentaro::preview
