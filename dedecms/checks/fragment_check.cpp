#include "dedecms/checks/fragment_check.h"

#include "dedecms/reading/ascii_case.h"
#include "dedecms/checks/attribute_checks.h"
#include "dedecms/checks/check_context.h"
#include "dedecms/checks/template_checker.h"
#include "dedecms/reading/tag_reader.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>

namespace zentaro::dedecms {
namespace {

bool HasTagMark(std::string_view text) {
    const std::string lower = LowerAscii(text);
    for (std::string_view mark : {"{dede:", "/dede:", "[field:", "/field:", "/}"}) {
        if (lower.find(mark) != std::string::npos) return true;
    }
    return false;
}

// The inner texts of the blocks the piece holds whole, start and closing tag:
// nothing around the piece can complete a tag inside them.
std::vector<ByteRange> WholeInnerTexts(std::string_view piece) {
    std::vector<ByteRange> inners;
    TagReader reader(piece);
    ReadTag tag;
    while (reader.Next(tag)) {
        if (tag.kept() && tag.ending == TagEnding::ClosingTag) inners.push_back(tag.inner);
    }
    return inners;
}

// A start tag whose end the piece does not hold: the engine stopped there.
// Returns the text that ends it as the rest of the template would, or empty
// when nothing could (it stands inside a block the piece holds whole).
std::string EndFor(const Finding& f, std::string_view text, std::span<const ByteRange> wholeInners) {
    if (f.check->id != CheckId::D001) return {};
    for (const ByteRange& inner : wholeInners) {
        if (inner.begin <= f.range.begin && f.range.begin < inner.end) return {};
    }
    const bool field = text.substr(f.range.begin).starts_with('[');
    const std::size_t mark = field ? 7 : 6;
    if (f.range.end <= f.range.begin + mark) return {};  // no name: stops the engine wherever it stands
    const std::string_view written = text.substr(f.range.begin + mark, f.range.end - f.range.begin - mark);
    if (written.find_first_of(" \t\r\n/}]") != std::string_view::npos) return {};  // no name: "{dede: x}"
    // The name as the engine takes it for the closing tag: up to a "/", a
    // space or the closing brace, at most 64 bytes.
    const std::string_view after = text.substr(f.range.begin + mark);
    const std::string raw(after.substr(0, std::min<std::size_t>(after.find_first_of(field ? " \t\r\n/]" : " \t\r\n/}"), 64)));
    // A name no tag has, such as "field.title<" of "{dede:field.title</h1>":
    // whatever follows, the engine stops there or takes everything up to the
    // next "/}" as the tag's head, so no text around the piece completes it.
    const auto nameByte = [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '.' || c == '-' || c == ':' || c >= 0x80;
    };
    if (raw.empty() || !std::ranges::all_of(raw, nameByte)) return {};
    return (field ? "[/field:" : "{/dede:") + raw + (field ? "]" : "}");
}

std::vector<Finding> Check(std::string_view text, std::string_view padded) {
    std::vector<Finding> findings;
    const CheckOptions options;
    CheckContext context(padded, text::Encoding::Utf8, options, findings);
    if (HasTagMark(text)) {
        PageTextChecker(context, {0, padded.size()}).Run();
        // Field tags outside any block (a lone "[field:title/]") are read as
        // the inner text of a block would read them.
        if (text.find("[field:") != std::string_view::npos || text.find("[/field:") != std::string_view::npos) {
            FieldTextChecker(context, {0, padded.size()}, {}).Run();
        }
    } else if (IsAttributePiece(text)) {
        CheckAttributeText(context, text);
    }
    return findings;
}

}  // namespace

bool IsFieldPiece(std::string_view text) {
    const std::string lower = LowerAscii(text);
    return lower.find("{dede:") == std::string::npos && lower.find("[field:") != std::string::npos;
}

// A few attributes and nothing else: "  row='10'", " currentstyle=\"…\"",
// "  noflag titlelen='30'".
bool IsAttributePiece(std::string_view text) {
    if (HasTagMark(text)) return false;
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text.find('=') == std::string_view::npos) return false;
    const unsigned char c = static_cast<unsigned char>(text[first]);
    return std::isalpha(c) || c == '_';
}

std::vector<Finding> CheckFragment(std::string_view text) {
    // The engine reads nothing in a text of nine bytes or fewer, and a last
    // line "0" loses its "0": rules of whole files that a piece must not
    // inherit. A line break after it keeps both away and adds no finding.
    std::string padded = std::string(text) + '\n';
    const std::vector<ByteRange> wholeInners = WholeInnerTexts(padded);
    std::vector<Finding> findings = Check(text, padded);
    // A start tag alone is checked as if the rest of the template ended it:
    // its name and attributes still count.
    for (int round = 0; round < 8; ++round) {
        std::string ends;
        for (const Finding& f : findings) ends += EndFor(f, padded, wholeInners);
        if (ends.empty()) break;
        padded += ends;
        findings = Check(text, padded);
    }
    std::erase_if(findings, [&](const Finding& f) {
        return f.check->id == CheckId::D007 || f.check->severity == Severity::Info || !EndFor(f, padded, wholeInners).empty() ||
               f.range.begin >= text.size() + 1;  // about the ends added above
    });
    SortFindings(findings);
    // A field tag inside a block of the piece is read by both passes.
    const auto same = [](const Finding& a, const Finding& b) {
        return a.check == b.check && a.range == b.range && a.message == b.message;
    };
    findings.erase(std::unique(findings.begin(), findings.end(), same), findings.end());
    for (Finding& f : findings) {  // nothing may point past the piece
        f.range.end = std::min(f.range.end, text.size());
        f.range.begin = std::min(f.range.begin, f.range.end);
    }
    return findings;
}

}  // namespace zentaro::dedecms
