// zentaro-preview run for the editor (its --editor mode): started for a
// theme on a free port of 127.0.0.1, asked which page each template makes,
// stopped with the language server. One file per system for starting it
// and talking to it (preview_process_posix.cpp, preview_process_windows.cpp).
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zentaro::lsp {

class PreviewProcess {
public:
    // Starts `program --editor --port 0 <theme>` and waits for its address;
    // nullptr with `error` (Chinese) when it cannot start or ends first.
    static std::unique_ptr<PreviewProcess> Start(const std::filesystem::path& program, const std::filesystem::path& theme,
                                                 std::chrono::milliseconds wait, std::string& error);
    // Ends its input, which stops it; ends it outright if it lingers.
    ~PreviewProcess();
    PreviewProcess(const PreviewProcess&) = delete;
    PreviewProcess& operator=(const PreviewProcess&) = delete;

    const std::string& Address() const { return address_; }
    bool Running();
    // One request line, one answer line; nullopt with `error` when the
    // preview ended or did not answer within `wait`.
    std::optional<std::string> Ask(const std::string& line, std::chrono::milliseconds wait, std::string& error);

    class Pipes;

private:
    explicit PreviewProcess(std::unique_ptr<Pipes> pipes);
    std::unique_ptr<Pipes> pipes_;
    std::string address_;
};

// zentaro-preview beside the running program, else the name alone (found
// on the PATH).
std::filesystem::path PreviewProgram();

}  // namespace zentaro::lsp
