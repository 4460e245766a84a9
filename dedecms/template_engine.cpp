/*
 * Decides whether the member engine or the page engine reads a template. ChooseEngine first asks
 * ChooseByPlace, which looks only at the path's folder names. When the place decides nothing,
 * FindMemberForms counts tags written in forms only the member engine reads, skipping those inside
 * HTML comments. Two or more such tags pick the member engine; otherwise the choice keeps its
 * defaults, with the count and first offset still recorded.
 */
#include "template_engine.h"

#include "ascii_case.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zentaro::dedecms {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// The plus/ pages whose PHP hands them to the member engine.
constexpr std::array<std::string_view, 13> kMemberPlusPages = {
    "bookfeedback_confirm.htm", "bookfeedback_quote.htm", "bookfeedback_templet.htm",
    "bookfeedback_templet_js.htm", "car.htm", "carbuyaction.htm", "comments_frame.htm",
    "feedback_confirm.htm", "feedback_templet.htm", "feedback_templet_js.htm", "guestbook.htm",
    "qrcode.htm", "shops_action_payment.htm",
};

// Splits on both slash kinds and drops empty parts, so "Templets\\Default//index.htm" gives
// {"templets", "default", "index.htm"}; every part is lowercased, so later matches ignore case.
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
    // Gives folder names only: any index at or past the file name yields an empty view, which
    // matches none of the names tested.
    const auto at = [&](std::size_t i) -> std::string_view { return i < folders ? parts[i] : std::string_view(); };
    for (std::size_t i = 0; i + 1 < folders; ++i) {
        if (at(i) != "member") continue;
        // member/templets/x.htm, and member/space/<style>/x.htm
        if (at(i + 1) == "templets" || (at(i + 1) == "space" && i + 3 == folders)) {
            choice.engine = TemplateEngine::Member;
            choice.reason = EngineReason::Place;
            return true;
        }
    }
    if (folders >= 1 && at(folders - 1) == "plus") {
        if (std::ranges::find(kMemberPlusPages, file) != kMemberPlusPages.end()) {
            choice.engine = TemplateEngine::Member;
            choice.reason = EngineReason::Place;
            return true;
        }
        // Set even when nothing is decided and false is returned, so ChooseEngine's result still
        // carries it.
        choice.dialog = file == "win_templet.htm";
    }
    // templets/<style>/..., templets/plus/..., templets/system/...: page
    // templates. A file right under a templets folder may be an admin
    // template (dede/templets/), which the place does not decide.
    for (std::size_t i = 0; i + 1 < folders; ++i) {
        // The loop needs a folder after "templets", so templets/x.htm is left undecided, as the
        // comment above requires.
        if (at(i) == "templets") {
            choice.engine = TemplateEngine::Page;
            choice.reason = EngineReason::Place;
            return true;
        }
    }
    return false;
}

}  // namespace

// Every value other than Member is named "page".
std::string_view EngineName(TemplateEngine engine) { return engine == TemplateEngine::Member ? "member" : "page"; }

MemberForms FindMemberForms(std::string_view file) {
    // Forms only the member engine reads: arrays, loop keys and values,
    // variables, data lists, its configuration and conditions.
    static constexpr std::string_view kOpenings[] = {"array.", "value.", "var.", "datalist", "config.", "config ",
                                                     "if "};
    static constexpr std::string_view kClosings[] = {"array}", "if}", "datalist}"};
    MemberForms forms;
    std::size_t commentEnd = 0;  // the end of the last comment passed
    // Comments are walked forward only, alongside the ascending tag offsets, so each comment is
    // scanned once however many tags follow it.
    std::size_t nextComment = file.find("<!--");
    for (std::size_t p = file.find("dede:"); p != npos; p = file.find("dede:", p + 1)) {
        std::size_t start = npos;
        const std::string_view after = file.substr(p + 5);
        // A tag's start is the offset of its '{', one byte before "dede:" for an opening form and
        // two for a closing one.
        if (p >= 1 && file[p - 1] == '{') {
            for (std::string_view form : kOpenings) {
                if (after.starts_with(form)) start = p - 1;
            }
        } else if (p >= 2 && file[p - 1] == '/' && file[p - 2] == '{') {
            for (std::string_view form : kClosings) {
                if (after.starts_with(form)) start = p - 2;
            }
        }
        if (start == npos) continue;
        // Inside a comment? Step through the comments up to here, once each.
        while (nextComment != npos && nextComment < start) {
            // Searching from four bytes past "<!--" keeps "<!-->" from closing itself; an unclosed
            // comment runs to the end of the file.
            const std::size_t close = file.find("-->", nextComment + 4);
            commentEnd = close == npos ? file.size() : close + 3;
            nextComment = file.find("<!--", commentEnd);
        }
        // In "<!-- {dede:var.x} --> {dede:array.y}" the first tag starts at 5, before commentEnd
        // 21, and is skipped; the second, at 22, is counted and becomes first.
        const bool commented = start < commentEnd;
        if (commented) continue;
        if (forms.first == npos) forms.first = start;
        ++forms.count;
    }
    return forms;
}

EngineChoice ChooseEngine(std::string_view path, std::string_view fileBytes) {
    EngineChoice choice;
    // When the place decides, the bytes are not scanned and firstForm and forms keep their
    // defaults.
    if (ChooseByPlace(path, choice)) return choice;
    const MemberForms forms = FindMemberForms(fileBytes);
    choice.firstForm = forms.first;
    choice.forms = forms.count;
    // A single member form is not enough to switch engines.
    if (forms.count >= 2) {
        choice.engine = TemplateEngine::Member;
        choice.reason = EngineReason::Forms;
    }
    return choice;
}

}  // namespace zentaro::dedecms
