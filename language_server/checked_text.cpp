#include "language_server/checked_text.h"

#include "language_server/gb18030_codec.h"
#include "lsp/text_document.h"

#include <algorithm>

namespace zentaro::lsp {

CheckedText::CheckedText(std::string_view utf8, dedecms::Encoding encoding) : encoding_(encoding) {
    if (encoding == dedecms::Encoding::Utf8) {
        bytes_ = utf8;
        return;
    }
    Gb18030Codec codec;
    bytes_.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        // ASCII runs are copied as they are; GB18030 keeps them.
        std::size_t run = at;
        while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) < 0x80) ++run;
        bytes_.append(utf8.substr(at, run - at));
        at = run;
        if (at >= utf8.size()) break;
        const std::size_t size =
            std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        Anchor anchor{bytes_.size(), 0, at, size};
        if (!codec.Encode(utf8.substr(at, size), bytes_)) bytes_.push_back('?');
        anchor.checkedSize = bytes_.size() - anchor.checked;
        anchors_.push_back(anchor);
        at += size;
    }
}

// An offset of one side carried to the other through the anchors (in
// increasing order on both sides): inside a re-encoded character it goes to
// that character's start; between them the bytes are the same on both sides.
std::size_t CheckedText::Carry(std::size_t offset, std::size_t Anchor::*from, std::size_t Anchor::*fromSize,
                               std::size_t Anchor::*to, std::size_t Anchor::*toSize) const {
    const auto after = std::upper_bound(anchors_.begin(), anchors_.end(), offset,
                                        [&](std::size_t o, const Anchor& a) { return o < a.*from; });
    if (after == anchors_.begin()) return offset;
    const Anchor& a = *std::prev(after);
    if (offset < a.*from + a.*fromSize) return a.*to;
    return a.*to + a.*toSize + (offset - a.*from - a.*fromSize);
}

std::size_t CheckedText::ToEditor(std::size_t checkedOffset) const {
    return Carry(checkedOffset, &Anchor::checked, &Anchor::checkedSize, &Anchor::editor, &Anchor::editorSize);
}

std::size_t CheckedText::ToChecked(std::size_t editorOffset) const {
    return Carry(editorOffset, &Anchor::editor, &Anchor::editorSize, &Anchor::checked, &Anchor::checkedSize);
}

std::string CheckedText::Decode(std::string_view fileBytes) const {
    if (encoding_ == dedecms::Encoding::Utf8) return std::string(fileBytes);
    std::string utf8;
    Gb18030Codec codec;
    if (!codec.Decode(fileBytes, utf8)) {
        // Not GB18030 as a whole (a fix cut inside a character): byte by
        // byte, what cannot be read as U+FFFD.
        utf8.clear();
        for (std::size_t at = 0; at < fileBytes.size();) {
            bool done = false;
            for (std::size_t size = 1; size <= 4 && at + size <= fileBytes.size() && !done; ++size) {
                done = codec.Decode(fileBytes.substr(at, size), utf8);
                if (done) at += size;
            }
            if (!done) {
                utf8 += "\xEF\xBF\xBD";
                ++at;
            }
        }
    }
    return utf8;
}

}  // namespace zentaro::lsp
