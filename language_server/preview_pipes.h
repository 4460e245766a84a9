// The running zentaro-preview's process and the pipes to its standard input
// and output; what differs between systems (preview_process_posix.cpp,
// preview_process_windows.cpp).
#pragma once

#include "language_server/preview_process.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::lsp {

class PreviewProcess::Pipes {
public:
    // `args` (UTF-8) after the program; its standard error is the server's.
    static std::unique_ptr<Pipes> Spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
                                        std::string& error);
    // Closes its input (the preview stops at its end), waits a moment for
    // it, then ends it.
    ~Pipes();

    bool Write(std::string_view bytes);
    // The next line, without its end; nullopt at the output's end or when
    // none came within `wait` (then `timedOut`).
    std::optional<std::string> ReadLine(std::chrono::milliseconds wait, bool& timedOut);
    bool Running();

private:
    Pipes() = default;
    // Some bytes into `buffer`: their count, 0 at the end, -1 when none came in time.
    long ReadSome(char* buffer, std::size_t size, std::chrono::milliseconds wait);

#ifdef _WIN32
    void* process_ = nullptr;
    void* input_ = nullptr;
    void* output_ = nullptr;
#else
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    bool reaped_ = false;
#endif
    std::string buffered_;
};

}  // namespace zentaro::lsp
