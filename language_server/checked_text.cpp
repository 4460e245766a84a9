/*
 * Holds the bytes a check reads for an open document. For UTF-8 these are the editor's text and
 * offsets pass through unchanged. Otherwise a shared Gbk keeps both texts with a locator on each,
 * and an offset is mapped by locating its line and character column in one text, then taking that
 * place's offset in the other.
 */
#include "language_server/checked_text.h"

#include "text/decoding.h"
#include "text/text_locator.h"

#include <mutex>

namespace zentaro::lsp {

using text::ColumnUnit;
using text::Encoding;
using text::LeadingBom;
using text::TextLocator;

struct CheckedText::Gbk {
    explicit Gbk(std::string_view utf8)
        : editor(utf8),
          checked(text::EncodeFromUtf8(editor, text::Encoding::Gbk)),
          editorLocator(editor, text::Encoding::Utf8, text::ColumnUnit::Characters, text::LeadingBom::Counted),
          checkedLocator(checked, text::Encoding::Gbk, text::ColumnUnit::Characters) {}

    const std::string editor;
    const std::string checked;
    // ToEditor and ToChecked both lock it, so calls from several threads use the locators one at a
    // time.
    std::mutex mutex;  // the locators' cursors
    const text::TextLocator editorLocator;
    const text::TextLocator checkedLocator;
};

CheckedText::CheckedText(std::string_view utf8, text::Encoding encoding) : encoding_(encoding) {
    if (encoding == text::Encoding::Utf8) {
        utf8Bytes_ = utf8;
    } else {
        // Any encoding other than UTF-8 takes this path; the shared_ptr lets copies of a
        // CheckedText share one Gbk.
        gbk_ = std::make_shared<Gbk>(utf8);
    }
}

const std::string& CheckedText::bytes() const { return gbk_ ? gbk_->checked : utf8Bytes_; }

std::size_t CheckedText::ToEditor(std::size_t checkedOffset) const {
    if (!gbk_) return checkedOffset;
    const std::lock_guard lock(gbk_->mutex);
    return gbk_->editorLocator.OffsetAt(gbk_->checkedLocator.Locate(checkedOffset));
}

std::size_t CheckedText::ToChecked(std::size_t editorOffset) const {
    if (!gbk_) return editorOffset;
    const std::lock_guard lock(gbk_->mutex);
    return gbk_->checkedLocator.OffsetAt(gbk_->editorLocator.Locate(editorOffset));
}

std::string CheckedText::Decode(std::string_view fileBytes) const { return text::DecodeToUtf8(fileBytes, encoding_); }

}  // namespace zentaro::lsp
