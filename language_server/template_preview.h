// The editor's command zentaro.preview: the address of the page a template
// makes, from a zentaro-preview started for the template's theme (one per
// theme, kept running and started again if it ended).
#pragma once

#include "language_server/preview_process.h"
#include "lsp/json_rpc.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace zentaro::lsp {

inline constexpr std::string_view kPreviewCommand = "zentaro.preview";

class TemplatePreviews {
public:
    // `program`: the zentaro-preview to start.
    explicit TemplatePreviews(std::filesystem::path program) : program_(std::move(program)) {}

    // The answer for the template (template_requests.h): found, address,
    // path, kind, included, page; or found false and a message. Throws
    // RequestError when the preview cannot start or answer.
    Json PageFor(const std::filesystem::path& templateFile);

private:
    std::filesystem::path program_;
    std::map<std::filesystem::path, std::unique_ptr<PreviewProcess>> running_;  // by theme
};

}  // namespace zentaro::lsp
