// Windows: CreateProcessW with anonymous pipes on the preview's standard
// input and output.
#include "language_server/preview_pipes.h"

#include <windows.h>

#include <thread>

namespace zentaro::lsp {
namespace {

// Milliseconds the destructor gives the preview to end after its input closes, and again after
// terminating it.
constexpr DWORD kLingerMs = 2000;

// A first call measures the UTF-16 length and a second fills a string of that size; an empty input
// returns at once without any conversion call.
std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// One argument as CommandLineToArgvW reads it back.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
    if (!line.empty()) line += L' ';
    // Arguments without spaces, tabs or quotes are added unchanged; an empty one still gets
    // quotes, so it becomes "" instead of vanishing.
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, each pending backslash is doubled and one more escapes the quote itself;
        // backslashes before any other character stay as they are.
        if (c == L'"') line.append(backslashes * 2 + 1, L'\\');
        else line.append(backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

void CloseHandleOnce(void*& handle) {
    if (handle) CloseHandle(handle);
    handle = nullptr;
}

}  // namespace

std::unique_ptr<PreviewProcess::Pipes> PreviewProcess::Pipes::Spawn(const std::filesystem::path& program,
                                                                   const std::vector<std::string>& args,
                                                                   std::string& error) {
    // Both pipes start out inheritable so the child's ends can be handed over; the parent's ends
    // are then made non-inheritable.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childInput = nullptr, ourInput = nullptr, ourOutput = nullptr, childOutput = nullptr;
    if (!CreatePipe(&childInput, &ourInput, &inherited, 0) || !CreatePipe(&ourOutput, &childOutput, &inherited, 0)) {
        error = "无法启动预览服务器：无法建立管道";
        if (childInput) CloseHandle(childInput);
        if (ourInput) CloseHandle(ourInput);
        return nullptr;
    }
    // Only the child's ends are inherited.
    SetHandleInformation(ourInput, HANDLE_FLAG_INHERIT, 0);
    // If the preview inherited ourInput, its own copy would keep its input open after the
    // destructor closes ours, and it would never see the end.
    SetHandleInformation(ourOutput, HANDLE_FLAG_INHERIT, 0);
    std::wstring line;
    // The program name comes first, quoted like the arguments, because the child reads its whole
    // argv from this one string.
    AppendQuoted(line, program.wstring());
    for (const std::string& arg : args) AppendQuoted(line, Wide(arg));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    // A program given with a folder is started by that path. A bare name leaves the application
    // null, so CreateProcessW looks it up from the first word of the command line.
    const std::wstring application = program.has_parent_path() ? program.wstring() : std::wstring();
    // CreateProcessW may write into its command line, which is why the writable line.data() is
    // passed. TRUE lets the child inherit the handles in startup, and CREATE_NO_WINDOW keeps a
    // console from opening.
    const BOOL ok = CreateProcessW(application.empty() ? nullptr : application.c_str(), line.data(), nullptr, nullptr,
                                   TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started);
    // The parent's copies of the child's ends are closed in every case, so when the preview exits
    // its output pipe breaks and ReadSome reports the end.
    CloseHandle(childInput);
    CloseHandle(childOutput);
    if (!ok) {
        CloseHandle(ourInput);
        CloseHandle(ourOutput);
        const std::u8string name = program.u8string();
        error = "无法启动预览服务器 " + std::string(name.begin(), name.end()) + "（错误 " +
                std::to_string(GetLastError()) + "）";
        return nullptr;
    }
    // Only the process handle is kept; the thread handle is closed at once.
    CloseHandle(started.hThread);
    std::unique_ptr<Pipes> pipes(new Pipes);
    pipes->process_ = started.hProcess;
    pipes->input_ = ourInput;
    pipes->output_ = ourOutput;
    return pipes;
}

PreviewProcess::Pipes::~Pipes() {
    CloseHandleOnce(input_);
    CloseHandleOnce(output_);
    if (!process_) return;
    // A preview that has not ended within kLingerMs is terminated with exit code 1 and waited for
    // once more.
    if (WaitForSingleObject(process_, kLingerMs) != WAIT_OBJECT_0) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, kLingerMs);
    }
    CloseHandleOnce(process_);
}

bool PreviewProcess::Pipes::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD wrote = 0;
        // A write that reports success with zero bytes counts as a failure, so the loop cannot
        // spin.
        if (!WriteFile(input_, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) || wrote == 0) {
            return false;
        }
        bytes.remove_prefix(wrote);
    }
    return true;
}

long PreviewProcess::Pipes::ReadSome(char* buffer, std::size_t size, std::chrono::milliseconds wait) {
    // Anonymous pipes cannot be waited on: their contents are looked at
    // until something comes, the pipe breaks or the time is up.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    DWORD available = 0;
    for (;;) {
        // PeekNamedPipe fails once the preview's end is closed, and that is reported as the end of
        // output.
        if (!PeekNamedPipe(output_, nullptr, 0, nullptr, &available, nullptr)) return 0;
        if (available > 0) break;
        if (std::chrono::steady_clock::now() >= deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    DWORD got = 0;
    // Reading no more than is available keeps ReadFile from blocking past the deadline.
    const DWORD wanted = available < size ? available : static_cast<DWORD>(size);
    if (!ReadFile(output_, buffer, wanted, &got, nullptr)) return 0;
    return static_cast<long>(got);
}

// With a zero wait, WAIT_TIMEOUT means the process handle is not yet signalled, so the preview is
// still running.
bool PreviewProcess::Pipes::Running() { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

std::filesystem::path PreviewProgram() {
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        // GetModuleFileNameW truncates and returns the buffer's size when the path does not fit,
        // so an equal length doubles the buffer and tries again: 260 becomes 520.
        const DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        // If the program's own path cannot be found, the bare name is left for the search in
        // CreateProcessW.
        if (length == 0) return "zentaro-preview.exe";
        if (length < self.size()) {
            self.resize(length);
            break;
        }
        self.resize(self.size() * 2);
    }
    const std::filesystem::path beside = std::filesystem::path(self).parent_path() / "zentaro-preview.exe";
    std::error_code error;
    if (std::filesystem::is_regular_file(beside, error)) return beside;
    return "zentaro-preview.exe";
}

}  // namespace zentaro::lsp
