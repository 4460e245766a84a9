#include "preview/open_browser.h"

#include <windows.h>
#include <shellapi.h>

namespace zentaro::preview {

bool OpenInBrowser(const std::string& address, std::string& error) {
    // The address is ASCII (a host and a port).
    const std::wstring wide(address.begin(), address.end());
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result > 32) return true;
    error = "无法打开浏览器（ShellExecute " + std::to_string(result) + "）";
    return false;
}

}  // namespace zentaro::preview
