/*
 * Builds an index of a catalogue's entries and composers once and answers word queries against it.
 * The constructor walks pages, groups and controls in order, filling each FinderHit and keeping
 * case-folded copies of caption and shown text; for a composer it also stores each field with the
 * folded literal text written before it. Find splits the query into folded words and keeps a
 * control only if every word occurs in its caption or text. It grades the hit by the weakest place
 * a word needed and asks FieldNamed which field the query points to. FindControls runs both steps
 * for a single query.
 */
#include "finder.h"

#include "hover_text.h"

#include <algorithm>

namespace zentaro {
namespace {

// Chinese input methods type the full-width space between words.
constexpr std::string_view kIdeographicSpace = "\u3000";

// Only A–Z are lowered. Every byte of a multi-byte UTF-8 character is at least 0x80 and passes
// unchanged, so the folded string keeps the byte length of the input.
std::string FoldAsciiCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The query's words, case-folded. UTF-8 keeps a word's bytes from matching
// inside another character, so plain byte search is exact.
std::vector<std::string> QueryWords(std::string_view query) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < query.size();) {
        if (query.substr(i).starts_with(kIdeographicSpace) || IsAsciiSpace(query[i])) {
            if (!word.empty()) words.push_back(FoldAsciiCase(word));
            word.clear();
            // Skip the separator's own byte length: 1 for an ASCII space, or the full byte length
            // of the ideographic space.
            i += IsAsciiSpace(query[i]) ? 1 : kIdeographicSpace.size();
        } else {
            word += query[i++];
        }
    }
    // Flush the word that follows the last separator.
    if (!word.empty()) words.push_back(FoldAsciiCase(word));
    return words;
}

}  // namespace

// A word is matched against the literal text before each field, not against the field's name. With
// no match, the hit keeps the field set by the constructor: the first field, or empty for an
// entry.
std::string_view ControlFinder::FieldNamed(const Indexed& control, const std::vector<std::string>& words) {
    // The last word that names a place wins: "likearticle row" is about row.
    for (auto word = words.rbegin(); word != words.rend(); ++word)
        for (const Indexed::Field& field : control.fields)
            if (field.foldedBefore.find(*word) != std::string::npos) return field.name;
    return control.hit.fieldName;
}

ControlFinder::ControlFinder(const TagCatalogue& catalogue) {
    for (const CataloguePage* page : catalogue.pages) {
        for (const TagGroup& group : page->groups) {
            for (const GroupControl& control : group.controls) {
                Indexed indexed;
                indexed.hit.pageIndex = page->index;
                indexed.hit.pageCaption = page->caption;
                indexed.hit.groupName = group.name;
                // Each control is a variant, and only the TagEntry and TagComposer alternatives
                // are indexed.
                if (const auto* entry = std::get_if<TagEntry>(&control)) {
                    indexed.hit.controlName = entry->name;
                    indexed.hit.caption = entry->caption;
                    indexed.hit.shownText = std::string(entry->text);
                    indexed.textMatch = FinderMatch::Text;
                } else if (const auto* composer = std::get_if<TagComposer>(&control)) {
                    indexed.hit.controlName = composer->name;
                    indexed.hit.caption = composer->caption;
                    // The shown text carries ‹placeholders› made from label captions, so a query
                    // can also find a composer by a field's label and match as Recipe.
                    indexed.hit.shownText = RecipeWithPlaceholders(composer->recipe, group);
                    std::string before;
                    for (const RecipePiece& piece : composer->recipe.pieces) {
                        if (piece.kind == RecipePiece::Kind::Literal) {
                            before += FoldAsciiCase(piece.text);
                        } else {
                            // Moving `before` leaves it unspecified, so the clear below is what
                            // starts the next field's text empty. Literal text after the last
                            // field is folded but never stored.
                            indexed.fields.push_back({std::move(before), piece.text});
                            before.clear();
                        }
                    }
                    if (!indexed.fields.empty()) indexed.hit.fieldName = indexed.fields.front().name;
                    indexed.textMatch = FinderMatch::Recipe;
                } else {
                    continue;  // only entries and composers write anything
                }
                indexed.foldedCaption = FoldAsciiCase(indexed.hit.caption);
                indexed.foldedText = FoldAsciiCase(indexed.hit.shownText);
                controls_.push_back(std::move(indexed));
            }
        }
    }
}

std::vector<FinderHit> ControlFinder::Find(std::string_view query) const {
    const std::vector<std::string> words = QueryWords(query);
    std::vector<FinderHit> hits;
    if (words.empty()) return hits;
    for (const Indexed& control : controls_) {
        // The enum orders Caption < Text < Recipe, so max only ever lowers a hit's rank. A word
        // found in the caption leaves the rank alone. For "title len", with "title" in the caption
        // and "len" only in the recipe, the hit ranks Recipe.
        FinderMatch weakest = FinderMatch::Caption;
        bool allMatch = true;
        for (const std::string& word : words) {
            if (control.foldedCaption.find(word) != std::string::npos) continue;
            if (control.foldedText.find(word) == std::string::npos) {
                allMatch = false;
                break;
            }
            weakest = std::max(weakest, control.textMatch);
        }
        if (!allMatch) continue;
        hits.push_back(control.hit);
        hits.back().match = weakest;
        hits.back().fieldName = FieldNamed(control, words);
    }
    // The sort is stable, so hits of equal rank stay in catalogue order.
    std::stable_sort(hits.begin(), hits.end(), [](const FinderHit& a, const FinderHit& b) { return a.match < b.match; });
    return hits;
}

// Builds a fresh index on every call, which makes it suited to a single query.
std::vector<FinderHit> FindControls(const TagCatalogue& catalogue, std::string_view query) {
    return ControlFinder(catalogue).Find(query);
}

}  // namespace zentaro
