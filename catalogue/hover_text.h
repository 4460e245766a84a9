// What a control tells the designer while the pointer rests on it: the exact
// text it writes. The catalogue's texts are exact to every space, and a
// tooltip is the only place a designer can see them before clicking, so
// spaces are drawn as `·` there and a text with runs of spaces states its
// length. Plain UTF-8 text; line breaks as LF.
#pragma once

#include "model.h"
#include "small_windows.h"

#include <string>
#include <string_view>

namespace zentaro {

// Spaces as `·`; CR LF, lone CR and LF as LF. Nothing else changes.
std::string WithVisibleSpaces(std::string_view text);

// The number of characters (Unicode code points) of UTF-8 text; a CR LF
// counts as two, as it is written.
std::size_t CharacterCount(std::string_view text);

// True where two or more spaces follow each other: the only case where a
// designer cannot count the spaces from the picture of the text.
bool HasSpaceRun(std::string_view text);

// The name a field goes by in a recipe shown to the designer: the caption of
// the label that introduces it in `group` (trailing colon and line break
// dropped), or the field's control name when no label names it.
std::string FieldPlaceholder(std::string_view field, const TagGroup& group);

// The recipe as text, each field as `‹placeholder›`; literals unchanged.
std::string RecipeWithPlaceholders(const ComposeRecipe& recipe, const TagGroup& group);

// An entry's tooltip: its text with visible spaces and, where it has runs of
// spaces, a last line with its length.
std::string EntryHoverText(const TagEntry& entry);

// A composer's tooltip: its recipe with visible spaces in the literals, its
// fields as placeholders and, where the literals have runs of spaces, a last
// line with the length of the fixed part. A composer with a picture face has
// its caption (the words on the picture) as the first line.
std::string ComposerHoverText(const TagComposer& composer, const TagGroup& group);

// A picker item's tooltip: the value it writes into its field.
std::string PickerItemHoverText(const PickerItem& item);

}  // namespace zentaro
