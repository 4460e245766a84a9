// Which of DedeCMS's two template engines reads a file. The PHP code that
// loads a template decides, never its text: page templates go to the page
// engine (DedeTagParse); the member centre, member spaces and a few plus/
// pages (feedback, guest book, shopping cart) to the member engine
// (DedeTemplate). So the file's place decides first. Only where the place
// says nothing does the text count, and then only forms that belong to the
// member engine alone, outside HTML comments, and more than one of them: a
// page template that mentions {dede:datalist} once is still a page template.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zentaro::dedecms {

enum class TemplateEngine : unsigned char {
    Page,    // DedeTagParse: every page template, most of templets/plus/
    Member,  // DedeTemplate: member/templets/, member/space/, some plus/ pages
    None,    // no engine: an admin template included as PHP
};

// "page", "member" or "none", as the command line and the reports write it.
std::string_view EngineName(TemplateEngine engine);

enum class EngineReason : unsigned char {
    Place,    // the file's folder or name
    Forms,    // forms only the member engine reads (or, for no engine, PHP code)
    Default,  // nothing said otherwise: the page engine
    Given,    // chosen by the user (--engine, configuration)
};

struct EngineChoice {
    TemplateEngine engine = TemplateEngine::Page;
    EngineReason reason = EngineReason::Default;
    // A dialog template of the admin's message boxes (plus/win_templet.htm,
    // the admin's winmode.htm): the page engine reads it, and the dialog code
    // fills every tag from the global variable of the same name.
    bool dialog = false;
    // Forms decided, in a folder where that is the rule: an admin templets
    // folder, whose data lists the member engine reads and whose other pages
    // are PHP. Elsewhere a choice made by the text is worth a note.
    bool usualForPlace = false;
    std::size_t firstForm = std::string_view::npos;  // Forms: where the first one stands
    std::size_t forms = 0;                           // Forms: how many were counted
};

// `path` is the file's path, best absolute ('/' or '\' separated; empty when
// the text has no file, as for a piece in the output box).
EngineChoice ChooseEngine(std::string_view path, std::string_view fileBytes);

// The path whose folders tell the engine: absolute and normalised, so that
// "index.htm" checked inside member/templets/ still says where it is. The
// path as given when it cannot be made absolute.
std::string TemplatePlace(const std::string& path);

// Where the text holds forms only the member engine reads, outside HTML
// comments: the first one's offset (npos if none) and how many there are.
struct MemberForms {
    std::size_t first = std::string_view::npos;
    std::size_t count = 0;
};
MemberForms FindMemberForms(std::string_view fileBytes);

}  // namespace zentaro::dedecms
