/*
 * Classifies where the caret stands in the template's tag syntax, for hover and completion.
 * ContextAt asks PlaceAt for the tag or closing name at the offset and the blocks around it, and
 * records the innermost non-field block. It hands an open tag to TagAt, which compares the caret
 * with the name's range and with the attributes ItemsOf reads. Offsets are bytes of the text, and
 * token ranges include their end, so a caret just after a word still counts as in it.
 */
#include "language_server/tag_context.h"

#include "dedecms/reading/ascii_case.h"
#include "dedecms/reading/text_place.h"

#include <algorithm>

namespace zentaro::lsp {
namespace {

using dedecms::ByteRange;
using dedecms::PlacedTag;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The attributes as written after the tag's name, each value inside its quotes.
std::vector<WrittenItem> ItemsOf(std::string_view text, const PlacedTag& tag) {
    std::vector<WrittenItem> items;
    for (const dedecms::WrittenAttribute& w : tag.reading.written) {
        if (w.keyRange.begin < tag.reading.nameRange.end) continue;  // made from the name's dot
        WrittenItem item;
        item.key = std::string(Trimmed(w.key));
        item.keyBegin = w.keyRange.begin;
        item.keyEnd = w.keyRange.end;
        // A key followed by '=' has a value, even an empty one not yet written.
        const std::string_view between = text.substr(w.keyRange.end, w.valueRange.begin - std::min(w.valueRange.begin, w.keyRange.end));
        item.hasValue = w.quote != '\0' || between.find('=') != std::string_view::npos;
        ByteRange value = w.valueRange;
        // Narrows the value to inside its quotes: for row='10' the range over '10' becomes the two
        // digits, and an unterminated quote loses only its opening quote.
        if (w.quote == '\'' || w.quote == '"') {
            if (value.end > value.begin) ++value.begin;
            if (w.terminated && value.end > value.begin) --value.end;
        }
        item.valueBegin = value.begin;
        item.valueEnd = value.end;
        items.push_back(std::move(item));
    }
    return items;
}

void TagAt(std::string_view text, std::size_t offset, const PlacedTag& tag, TagContext& context) {
    context.tag = tag.name;
    context.tagStart = tag.start;
    // A tag without a name gets an empty name range at the start of its head, so the comparisons
    // below still hold.
    const ByteRange name = tag.reading.nameRange.end > tag.reading.nameRange.begin
                               ? tag.reading.nameRange
                               : ByteRange{tag.head.begin, tag.head.begin};
    if (tag.field) {
        context.kind = TagContext::Kind::Field;
        context.tokenBegin = name.begin;
        context.tokenEnd = name.end;
        return;
    }
    context.written = ItemsOf(text, tag);
    // With the caret in the name, the context is DotName when the caret is past a dot, with the
    // token starting after the dot, e.g. "title" in "field.title".
    if (offset <= name.end) {
        const std::size_t dot = text.substr(name.begin, name.end - name.begin).find('.');
        if (dot != std::string_view::npos && offset > name.begin + dot) {
            context.kind = TagContext::Kind::DotName;
            context.tokenBegin = name.begin + dot + 1;
        } else {
            context.kind = TagContext::Kind::TagName;
            context.tokenBegin = name.begin;
        }
        context.tokenEnd = name.end;
        return;
    }
    const WrittenItem* before = nullptr;  // the last attribute before the caret
    // Key ranges are tested before value ranges, both with inclusive ends; before ends up as the
    // last key ending at or before the caret.
    for (const WrittenItem& item : context.written) {
        if (offset >= item.keyBegin && offset <= item.keyEnd) {
            context.kind = TagContext::Kind::Attribute;
            context.tokenBegin = item.keyBegin;
            context.tokenEnd = item.keyEnd;
            return;
        }
        if (item.hasValue && offset >= item.valueBegin && offset <= item.valueEnd) {
            context.kind = TagContext::Kind::Value;
            context.attribute = item.key;
            context.tokenBegin = item.valueBegin;
            context.tokenEnd = item.valueEnd;
            return;
        }
        if (item.keyEnd <= offset) before = &item;
    }
    // Right after "name=" (a quote or spaces at most), the value is to come.
    if (before && before->hasValue && before->valueBegin == before->valueEnd) {
        const std::size_t from = std::min(before->keyEnd, offset);
        const std::string_view gap = text.substr(from, offset - from);
        // The gap may hold only spaces, '=' and quotes, at most one quote. After "orderby='" the
        // caret gets Value, while after "orderby=''" the second quote closes the value and the
        // caret falls to Attribute.
        if (gap.find_first_not_of(" \t\r\n='\"") == std::string_view::npos &&
            std::count_if(gap.begin(), gap.end(), [](char c) { return c == '\'' || c == '"'; }) <= 1) {
            context.kind = TagContext::Kind::Value;
            context.attribute = before->key;
            context.tokenBegin = context.tokenEnd = offset;
            return;
        }
    }
    // Anywhere else inside the tag, the caret starts a new attribute name with an empty token.
    context.kind = TagContext::Kind::Attribute;
    context.tokenBegin = context.tokenEnd = offset;
}

}  // namespace

TagContext ContextAt(std::string_view text, std::size_t offset, dedecms::TemplateEngine engine,
                     std::size_t readFrom) {
    // Offsets past the end are clamped to the text's length.
    offset = std::min(offset, text.size());
    const dedecms::TextPlace place = dedecms::PlaceAt(text, offset, engine, readFrom);
    TagContext context;
    // Scans place.blocks from the back, skipping field tags, so the last non-field entry becomes
    // the block.
    for (auto block = place.blocks.rbegin(); block != place.blocks.rend(); ++block) {
        if (block->field) continue;
        context.block = {block->name, block->start, block->reading.items};
        break;
    }
    // A closing name takes precedence over an open tag and is lower-cased to match the tag's name.
    // With neither, kind stays None.
    if (place.closingName) {
        context.kind = TagContext::Kind::ClosingName;
        context.tokenBegin = place.closingName->begin;
        context.tokenEnd = place.closingName->end;
        context.tag = dedecms::LowerAscii(text.substr(context.tokenBegin, context.tokenEnd - context.tokenBegin));
    } else if (place.tag) {
        TagAt(text, offset, *place.tag, context);
    }
    return context;
}

}  // namespace zentaro::lsp
