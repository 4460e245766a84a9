#include "dedecms/reading/template_engine.h"

#include "dedecms/reading/ascii_case.h"
#include "dedecms/reading/byte_pairs.h"
#include "dedecms/files/file_path.h"
#include "dedecms/reading/html_comments.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace zentaro::dedecms {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// The plus/ pages whose PHP hands them to the member engine, with the
// default list template of custom forms (plus/diy.php).
constexpr std::array<std::string_view, 14> kMemberPlusPages = {
    "bookfeedback_confirm.htm", "bookfeedback_quote.htm", "bookfeedback_templet.htm",
    "bookfeedback_templet_js.htm", "car.htm", "carbuyaction.htm", "comments_frame.htm",
    "feedback_confirm.htm", "feedback_templet.htm", "feedback_templet_js.htm", "guestbook.htm",
    "list_diyform.htm", "qrcode.htm", "shops_action_payment.htm",
};

// Templates the member engine reads wherever the theme keeps them: the
// advanced search's result page (plus/advancedsearch.php).
constexpr std::array<std::string_view, 1> kMemberPagesAnywhere = {"advancedsearch.htm"};

// The dialog templates: the site's and the admin's own.
constexpr std::array<std::string_view, 3> kDialogTemplates = {"win_templet.htm", "winmode.htm", "winmodesmall.htm"};

bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

std::vector<std::string> PathParts(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : path) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) parts.push_back(LowerAscii(part));
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty()) parts.push_back(LowerAscii(part));
    return parts;
}

// What the place alone says, if anything.
bool ChooseByPlace(std::string_view path, EngineChoice& choice) {
    const std::vector<std::string> parts = PathParts(path);
    if (parts.empty()) return false;
    const std::string& file = parts.back();
    const std::size_t folders = parts.size() - 1;
    const auto at = [&](std::size_t i) -> std::string_view { return i < folders ? parts[i] : std::string_view(); };
    const auto member = [&] {
        choice.engine = TemplateEngine::Member;
        choice.reason = EngineReason::Place;
        return true;
    };
    bool underTemplets = false;
    for (std::size_t i = 0; i < folders; ++i) {
        // member/templets/x.htm; <member centre>/space/<style>/x.htm (sites
        // rename the member folder, never a space folder in a page theme)
        if (at(i) == "member" && at(i + 1) == "templets") return member();
        if (at(i) == "space" && i + 2 == folders && !underTemplets) return member();
        underTemplets = underTemplets || at(i) == "templets";
    }
    if (Contains(kMemberPagesAnywhere, file)) return member();
    if (Contains(kMemberPlusPages, file)) {
        // A copy kept in a theme folder: its text tells whether it is one.
        if (folders >= 1 && at(folders - 1) == "plus") return member();
        return false;
    }
    choice.dialog = Contains(kDialogTemplates, file);
    // templets/<style>/..., templets/plus/..., templets/system/...: page
    // templates. A file right under a templets folder may be an admin
    // template (dede/templets/), and the admin's table editor keeps its own
    // (templets/lurd/): the place does not decide those.
    for (std::size_t i = 0; i < folders; ++i) {
        // The admin's table editor (Lurd) fills its templets/lurd/ files
        // with its own ~name~ words to make the templates it then loads:
        // no engine reads them as they stand.
        if (at(i) == "lurd") {
            choice.engine = TemplateEngine::None;
            choice.reason = EngineReason::Place;
            return true;
        }
    }
    for (std::size_t i = 0; i < folders; ++i) {
        if (at(i) != "templets") continue;
        choice.usualForPlace = i + 1 == folders;
        if (choice.usualForPlace) return false;
        choice.engine = TemplateEngine::Page;
        choice.reason = EngineReason::Place;
        return true;
    }
    return false;
}

// "<?php" anywhere: looked for as "<?", rare where '<' is everywhere.
bool HoldsPhp(std::string_view fileBytes) {
    for (std::size_t p = FindBytePair(fileBytes, 0, '<', '?', '?'); p != std::string_view::npos;
         p = FindBytePair(fileBytes, p + 1, '<', '?', '?')) {
        if (fileBytes.substr(p, 5) == "<?php") return true;
    }
    return false;
}

}  // namespace

std::string_view EngineName(TemplateEngine engine) {
    switch (engine) {
        case TemplateEngine::Page: return "page";
        case TemplateEngine::Member: return "member";
        case TemplateEngine::None: return "none";
    }
    return "page";
}

MemberForms FindMemberForms(std::string_view file) {
    // Forms only the member engine reads: arrays, loop keys and values,
    // variables, data lists, its configuration and conditions.
    static constexpr std::string_view kOpenings[] = {"array.", "value.", "var.", "datalist", "config.", "config ",
                                                     "if "};
    static constexpr std::string_view kClosings[] = {"array}", "if}", "datalist}"};
    MemberForms forms;
    // Most pages have no such form: their comments and scripts are not
    // looked for at all.
    std::optional<HtmlComments> comments;
    // Only "{d" and "{/" can start a form: a script's or a style's braces
    // are passed 16 bytes a step.
    for (std::size_t p = FindBytePair(file, 0, '{', 'd', '/'); p != npos; p = FindBytePair(file, p + 1, '{', 'd', '/')) {
        std::size_t start = npos;
        const std::string_view at = file.substr(p + 1);
        if (at.starts_with("dede:")) {
            for (std::string_view form : kOpenings) {
                if (at.substr(5).starts_with(form)) start = p;
            }
        } else if (at.starts_with("/dede:")) {
            for (std::string_view form : kClosings) {
                if (at.substr(6).starts_with(form)) start = p;
            }
        }
        if (start == npos) continue;
        if (!comments) comments.emplace(file);
        if (comments->Holds(start)) continue;
        if (forms.first == npos) forms.first = start;
        ++forms.count;
    }
    return forms;
}

std::string TemplatePlace(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(path), error);
    return error ? path : GenericUtf8FromPath(absolute.lexically_normal());
}

EngineChoice ChooseEngine(std::string_view path, std::string_view fileBytes) {
    EngineChoice choice;
    if (ChooseByPlace(path, choice)) return choice;
    const MemberForms forms = FindMemberForms(fileBytes);
    choice.firstForm = forms.first;
    choice.forms = forms.count;
    if (forms.count >= 2) {
        choice.engine = TemplateEngine::Member;
        choice.reason = EngineReason::Forms;
    } else if (choice.usualForPlace || HoldsPhp(fileBytes)) {
        // An admin template without a data list, or PHP in a file no page
        // engine was given: a page included as PHP, whose {dede:...} text
        // no engine reads.
        choice.engine = TemplateEngine::None;
        choice.reason = EngineReason::Forms;
    }
    return choice;
}

}  // namespace zentaro::dedecms
