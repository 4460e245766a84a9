#include "language_server/template_preview.h"

#include "dedecms/files/theme_folder.h"
#include "lsp/server_loop.h"

namespace zentaro::lsp {
namespace {

// The first run creates the sample site's database.
constexpr auto kStartWait = std::chrono::seconds(30);
// A piece may make the preview render several pages to find one.
constexpr auto kAnswerWait = std::chrono::seconds(30);

}  // namespace

Json TemplatePreviews::PageFor(const std::filesystem::path& templateFile) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(templateFile, error)) {
        throw RequestError{ErrorCode::InvalidParams, "模板文件不在磁盘上，先保存它再预览"};
    }
    const std::filesystem::path theme = dedecms::ThemeOfTemplate(templateFile);
    std::unique_ptr<PreviewProcess>& preview = running_[theme];
    if (preview && !preview->Running()) preview.reset();
    std::string problem;
    if (!preview) {
        preview = PreviewProcess::Start(program_, theme, kStartWait, problem);
        if (!preview) throw RequestError{ErrorCode::RequestFailed, problem};
    }
    const std::u8string path = templateFile.u8string();
    const std::optional<std::string> answer = preview->Ask(std::string(path.begin(), path.end()), kAnswerWait, problem);
    if (!answer) {
        // An answer that comes late would be taken for the next one's.
        preview.reset();
        throw RequestError{ErrorCode::RequestFailed, problem};
    }
    Json page = Json::parse(*answer, nullptr, false);
    if (!page.is_object()) throw RequestError{ErrorCode::InternalError, "预览服务器的回答看不懂：" + *answer};
    return page;
}

}  // namespace zentaro::lsp
