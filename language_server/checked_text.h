// The bytes DedeCMS would read for an open document: the editor's text as
// is for a UTF-8 template, encoded to GB18030 for a GBK one; with the map
// between offsets of those bytes and of the editor's UTF-8 text.
#pragma once

#include "text/template_source.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::lsp {

class CheckedText {
public:
    // `utf8` is the editor's text. A character GB18030 cannot hold (none in
    // Unicode; only a broken sequence) is written as '?', one byte.
    CheckedText(std::string_view utf8, dedecms::Encoding encoding);
    CheckedText() : CheckedText({}, dedecms::Encoding::Utf8) {}

    const std::string& bytes() const { return bytes_; }
    dedecms::Encoding encoding() const { return encoding_; }

    // The editor text's offset of an offset of the checked bytes (inside a
    // character: its start), and back.
    std::size_t ToEditor(std::size_t checkedOffset) const;
    std::size_t ToChecked(std::size_t editorOffset) const;

    // Bytes in the file's encoding (a fix's replacement) as UTF-8.
    std::string Decode(std::string_view fileBytes) const;

private:
    // A character whose sizes differ in the two texts; ASCII between them
    // is the same byte for byte.
    struct Anchor {
        std::size_t checked = 0, checkedSize = 0;
        std::size_t editor = 0, editorSize = 0;
    };
    std::size_t Carry(std::size_t offset, std::size_t Anchor::*from, std::size_t Anchor::*fromSize,
                      std::size_t Anchor::*to, std::size_t Anchor::*toSize) const;

    dedecms::Encoding encoding_;
    std::string bytes_;
    std::vector<Anchor> anchors_;  // increasing offsets
};

}  // namespace zentaro::lsp
