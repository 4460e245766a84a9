// Which file a {dede:include} tag brings in, as each engine finds it. One
// rule for the check that reports a missing file (D109) and for an editor's
// links and go-to-definition, so that a link goes where the engine looks.
//
// Learned from DedeCMS 5.7.88's loading code:
// - The attribute, both engines: `file`, and `filename` only when `file` is
//   empty or missing (include/dedetag.class.php:619 for the page engine,
//   include/dedetemplate.class.php:991-995 for the member engine).
// - The page engine (DedeTagParse::IncludeFile, dedetag.class.php:1037-1055)
//   looks in the site's templets folder, then in templets/<default style>
//   ($cfg_df_style), never beside the including template.
// - The member engine (DedeTemplate::CompilerInclude,
//   dedetemplate.class.php:1226-1240) takes the name as it stands (relative
//   to the running PHP script, which a template does not tell: only an
//   absolute name counts here), then the including template's folder
//   (LoadTemplate sets refDir to it, :352-356), then the folder above it.
#pragma once

#include "dedecms/reading/attribute_reader.h"
#include "dedecms/reading/template_engine.h"

#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// The attribute whose value names the file, of a tag's attributes as the
// engine stores them (Attribute, MemberAttribute): null when neither is written.
template <typename Attributes>
auto IncludeNameOf(const Attributes& attributes) -> decltype(&*std::begin(attributes)) {
    decltype(&*std::begin(attributes)) file = nullptr;
    decltype(&*std::begin(attributes)) filename = nullptr;
    for (const auto& a : attributes) {
        if (a.key == "file") file = &a;
        if (a.key == "filename") filename = &a;
    }
    return file != nullptr && !file->value.empty() ? file : filename;
}

// The places `engine` looks for `name`, in its order; `templateFolder` is
// the folder of the including template. The page engine's default style is
// taken to be the style folder that holds the template (templets/<style>/…),
// else "default", a fresh site's.
std::vector<std::filesystem::path> IncludeCandidates(TemplateEngine engine, const std::filesystem::path& templateFolder,
                                                     std::string_view name);

// The first of those that exists (PHP's file_exists: a folder counts), or an
// empty path.
std::filesystem::path FindInclude(TemplateEngine engine, const std::filesystem::path& templateFolder,
                                  std::string_view name);

// An include tag of a text, with the name the engine uses.
struct IncludeName {
    std::string name;  // empty when the tag names no file
    ByteRange written;  // where that value is written (inside its quotes); the tag's name when none is
};

// The include tags the engine reads in `text` (top level, where both engines
// handle them), in order.
std::vector<IncludeName> IncludesOf(std::string_view text, TemplateEngine engine);

}  // namespace zentaro::dedecms
