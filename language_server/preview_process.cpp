/*
 * Starts the preview program with pipes, reads the address it prints as its first line, then
 * trades one request line for one answer line with it. ReadLine serves both platform files: it
 * cuts lines out of the bytes that the platform's ReadSome delivers and keeps any extra bytes in
 * buffered_ for the next call. Start must succeed before Ask or Running can be used, since both
 * rely on the pipes that Start hands over.
 */
#include "language_server/preview_process.h"

#include "language_server/preview_pipes.h"

#include <nlohmann/json.hpp>

namespace zentaro::lsp {

std::optional<std::string> PreviewProcess::Pipes::ReadLine(std::chrono::milliseconds wait, bool& timedOut) {
    timedOut = false;
    // One deadline covers every read, so a line that arrives in several chunks still returns
    // within `wait` overall.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (const std::size_t end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            // A line ending in \r\n loses both characters: buffered "ok\r\nnext" yields "ok" and
            // keeps "next".
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            return std::nullopt;
        }
        char chunk[4096];
        const long got = ReadSome(chunk, sizeof chunk, left);
        // 0 means the output ended or the read failed, and callers tell this from a timeout
        // because timedOut stays false.
        if (got == 0) return std::nullopt;
        if (got < 0) {
            timedOut = true;
            return std::nullopt;
        }
        buffered_.append(chunk, static_cast<std::size_t>(got));
    }
}

PreviewProcess::PreviewProcess(std::unique_ptr<Pipes> pipes) : pipes_(std::move(pipes)) {}
PreviewProcess::~PreviewProcess() = default;

std::unique_ptr<PreviewProcess> PreviewProcess::Start(const std::filesystem::path& program,
                                                      const std::filesystem::path& theme, std::chrono::milliseconds wait,
                                                      std::string& error) {
    // The theme folder is passed as its UTF-8 bytes, matching the UTF-8 arguments that Spawn
    // expects.
    const std::u8string folder = theme.u8string();
    std::unique_ptr<Pipes> pipes =
        Pipes::Spawn(program, {"--editor", "--port", "0", std::string(folder.begin(), folder.end())}, error);
    if (!pipes) return nullptr;
    bool timedOut = false;
    const std::optional<std::string> first = pipes->ReadLine(wait, timedOut);
    std::string address;
    if (first) {
        // Parsing without exceptions turns a line that is not JSON into a value that is not an
        // object, so it reaches the error below just like a missing address.
        const nlohmann::json line = nlohmann::json::parse(*first, nullptr, false);
        if (line.is_object() && line.contains("address") && line["address"].is_string()) address = line["address"];
    }
    if (address.empty()) {
        // Only whole seconds are reported: a wait of 1500 ms shows as 1.
        error = timedOut ? "预览服务器没有在 " + std::to_string(wait.count() / 1000) + " 秒内启动"
                         : "预览服务器没有启动（原因见语言服务器的日志）";
        return nullptr;
    }
    std::unique_ptr<PreviewProcess> process(new PreviewProcess(std::move(pipes)));
    process->address_ = std::move(address);
    return process;
}

bool PreviewProcess::Running() { return pipes_->Running(); }

std::optional<std::string> PreviewProcess::Ask(const std::string& line, std::chrono::milliseconds wait,
                                               std::string& error) {
    // The newline ends the one request line; if the write fails, the preview's input is closed.
    if (!pipes_->Write(line + "\n")) {
        error = "预览服务器已经停止";
        return std::nullopt;
    }
    bool timedOut = false;
    std::optional<std::string> answer = pipes_->ReadLine(wait, timedOut);
    if (!answer) error = timedOut ? "预览服务器没有及时回答" : "预览服务器已经停止";
    return answer;
}

}  // namespace zentaro::lsp
