// The bytes DedeCMS would read for an open document: the editor's text as
// is for a UTF-8 template, encoded to GB18030 for a GBK one; with the map
// between offsets of those bytes and of the editor's UTF-8 text.
#pragma once

#include "text/encoding.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zentaro::lsp {

class CheckedText {
public:
    // `utf8` is the editor's text. A byte that is not UTF-8 is written as
    // '?', one character for one (every character of Unicode has GB18030 bytes).
    CheckedText(std::string_view utf8, text::Encoding encoding);
    CheckedText() : CheckedText({}, text::Encoding::Utf8) {}

    const std::string& bytes() const;
    text::Encoding encoding() const { return encoding_; }

    // The editor text's offset of an offset of the checked bytes (inside a
    // character: its start), and back. Safe from any thread.
    std::size_t ToEditor(std::size_t checkedOffset) const;
    std::size_t ToChecked(std::size_t editorOffset) const;

    // Bytes in the file's encoding (a fix's replacement) as UTF-8.
    std::string Decode(std::string_view fileBytes) const;

private:
    // Both texts of a GBK document with a locator on each: the two hold the
    // same characters on the same lines, so an offset goes over as its line
    // and column in characters.
    struct Gbk;

    text::Encoding encoding_;
    std::string utf8Bytes_;      // a UTF-8 document's
    std::shared_ptr<Gbk> gbk_;   // a GBK document's
};

}  // namespace zentaro::lsp
