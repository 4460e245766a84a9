#include "fix_preview.h"

#include "qt_text.h"

#include <algorithm>

namespace zentaro {
namespace {

// Characters of context on each side: enough to recognise the place, short
// enough for one line of the details.
constexpr qsizetype kContextChars = 24;

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// Line breaks, which would break the one line, written out.
QString Visible(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("↵"));
    text.replace(u'\n', QStringLiteral("↵"));
    text.replace(u'\r', QStringLiteral("↵"));
    return text;
}

}  // namespace

FixPreview PreviewOf(std::string_view bytes, text::Encoding encoding, const dedecms::Fix& fix) {
    FixPreview preview{ToQString(fix.title), {}, {}};
    if (fix.edits.empty()) return preview;
    std::size_t begin = bytes.size(), end = 0;
    for (const dedecms::TextEdit& edit : fix.edits) {
        begin = std::min(begin, edit.range.begin);
        end = std::max(end, edit.range.end);
    }
    begin = std::min(begin, bytes.size());
    end = std::clamp(end, begin, bytes.size());
    // The line around the edits starts after a line break, so decoding from
    // there never starts inside a two-byte GBK character.
    std::size_t lineStart = begin;
    while (lineStart > 0 && !IsLineBreak(bytes[lineStart - 1])) --lineStart;
    std::size_t lineEnd = end;
    while (lineEnd < bytes.size() && !IsLineBreak(bytes[lineEnd])) ++lineEnd;

    std::vector<dedecms::TextEdit> local;
    for (const dedecms::TextEdit& edit : fix.edits)
        local.push_back({{edit.range.begin - begin, std::min(edit.range.end, end) - begin}, edit.replacement});
    const std::string_view changed = bytes.substr(begin, end - begin);
    const std::string fixed = dedecms::ApplyEdits(changed, local);

    const text::TextLocator locator(bytes, encoding);
    // A byte-order mark is shown by name: decoded, it would not show at all.
    const auto decode = [&](std::string_view part, std::size_t at) {
        if (at == 0 && text::HasUtf8Bom(part)) return QStringLiteral("[BOM]") + ToQString(locator.Decode(part.substr(3)));
        return ToQString(locator.Decode(part));
    };
    QString lead = decode(bytes.substr(lineStart, begin - lineStart), lineStart);
    QString trail = decode(bytes.substr(end, lineEnd - end), end);
    if (lead.size() > kContextChars) lead = QStringLiteral("…") + lead.right(kContextChars);
    if (trail.size() > kContextChars) trail = trail.left(kContextChars) + QStringLiteral("…");
    preview.before = Visible(lead + decode(changed, begin) + trail);
    preview.after = Visible(lead + decode(fixed, begin) + trail);
    return preview;
}

}  // namespace zentaro
