/*
 * Builds the tooltip texts for entries, composers and picker items, along with the helpers that
 * draw spaces, count characters and name a composer's fields. Literal text goes through
 * WithVisibleSpaces. Each field becomes ‹name› through FieldPlaceholder, which looks for a Label
 * in the same group whose buddy is that field. A length line is appended only when the text itself
 * contains two adjacent spaces.
 */
#include "hover_text.h"

#include <string>

namespace zentaro {
namespace {

constexpr std::string_view kVisibleSpace = "·";
constexpr std::string_view kPlaceholderOpen = "‹";
constexpr std::string_view kPlaceholderClose = "›";

// Endings a label caption carries that are no part of the field's name.
constexpr std::string_view kCaptionEndings[] = {"：", ":", " ", "\r", "\n"};

std::string_view WithoutCaptionEndings(std::string_view caption) {
    // Passes repeat until one strips nothing, so stacked endings such as "：\r\n" or ": " come off
    // in any order. Only the view shrinks; the label's text is untouched.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view ending : kCaptionEndings) {
            if (caption.ends_with(ending)) {
                caption.remove_suffix(ending.size());
                trimmed = true;
            }
        }
    }
    return caption;
}

void AppendPlaceholder(std::string& text, std::string_view field, const TagGroup& group) {
    text += kPlaceholderOpen;
    text += FieldPlaceholder(field, group);
    text += kPlaceholderClose;
}

// The line begins with LF so that it sits below the text, and the prefix comes just before the
// count.
std::string LengthLine(std::string_view prefix, std::size_t characters) {
    return "\n（" + std::string(prefix) + "共 " + std::to_string(characters) + " 个字符）";
}

}  // namespace

std::string WithVisibleSpaces(std::string_view text) {
    std::string shown;
    // A quarter extra is reserved because "·" takes two bytes in UTF-8, where the space it
    // replaces took one.
    shown.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') {
            shown += kVisibleSpace;
        } else if (c == '\r') {
            shown += '\n';
            // A CR followed by LF yields a single LF, because the LF is skipped.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // Every byte but a UTF-8 continuation byte starts a character.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool HasSpaceRun(std::string_view text) { return text.find("  ") != std::string_view::npos; }

std::string FieldPlaceholder(std::string_view field, const TagGroup& group) {
    for (const GroupControl& control : group.controls) {
        const auto* label = std::get_if<Label>(&control);
        // The first label whose buddy is this field and whose trimmed caption is non-empty wins. A
        // label made only of endings is passed over in favour of a later label or the field's own
        // name.
        if (!label || label->buddy != field) continue;
        const std::string_view caption = WithoutCaptionEndings(label->caption);
        if (!caption.empty()) return std::string(caption);
    }
    return std::string(field);
}

std::string RecipeWithPlaceholders(const ComposeRecipe& recipe, const TagGroup& group) {
    std::string text;
    for (const RecipePiece& piece : recipe.pieces) {
        if (piece.kind == RecipePiece::Kind::Literal) {
            text += piece.text;
        } else {
            AppendPlaceholder(text, piece.text, group);
        }
    }
    return text;
}

std::string EntryHoverText(const TagEntry& entry) {
    std::string shown = WithVisibleSpaces(entry.text);
    if (HasSpaceRun(entry.text)) shown += LengthLine("", CharacterCount(entry.text));
    return shown;
}

std::string ComposerHoverText(const TagComposer& composer, const TagGroup& group) {
    std::string shown;
    // A composer with a non-empty face is drawn as a picture, so its caption is shown as the first
    // line.
    if (!composer.face.empty()) {
        shown += composer.caption;
        shown += '\n';
    }
    // What a field holds is the designer's own; the length told is that of
    // the fixed part, and only its own runs of spaces call for it.
    std::size_t fixedCharacters = 0;
    bool spaceRun = false;
    for (const RecipePiece& piece : composer.recipe.pieces) {
        if (piece.kind == RecipePiece::Kind::Literal) {
            shown += WithVisibleSpaces(piece.text);
            // Characters are counted on the raw literal, so each space counts once even though it
            // is shown as "·". Literals "a  b" and "c" give 5, and fields add nothing.
            fixedCharacters += CharacterCount(piece.text);
            spaceRun = spaceRun || HasSpaceRun(piece.text);
        } else {
            AppendPlaceholder(shown, piece.text, group);
        }
    }
    if (spaceRun) shown += LengthLine("不含所填内容，", fixedCharacters);
    return shown;
}

// The value is shown as a picker item writes it, spaces visible, after a fixed prefix.
std::string PickerItemHoverText(const PickerItem& item) { return "填入：" + WithVisibleSpaces(item.value); }

}  // namespace zentaro
