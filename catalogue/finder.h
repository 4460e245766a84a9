// Finding a control of the catalogue by what the designer remembers of it:
// its caption, the text an entry writes, or a tag or attribute name in a
// composer's recipe. Everything found comes from the catalogue tables.
#pragma once

#include "model.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentaro {

// Where a query matched, best first. A hit is only as good as the weakest
// place one of its words needed.
enum class FinderMatch : unsigned char { Caption, Text, Recipe };

struct FinderHit {
    int pageIndex = 0;
    std::string_view pageCaption;
    std::string_view groupName;    // the group frame holding the control
    std::string_view controlName;  // the control's name, also its widget's object name
    std::string_view caption;
    // For a composer, the field the designer comes to fill before pressing
    // it: the one right after the attribute the query named (its last word
    // that names one: "titlelen" → the field of titlelen='…'), else the
    // first its recipe reads. Empty for an entry and a composer without fields.
    std::string_view fieldName;
    std::string shownText;  // an entry's text, or a composer's recipe with its fields as ‹placeholders›
    FinderMatch match = FinderMatch::Caption;
};

// The entries and composers of a catalogue, read once; each query then only
// compares lower-cased strings. Keeps views into the catalogue, which must
// outlive it.
class ControlFinder {
public:
    explicit ControlFinder(const TagCatalogue& catalogue);

    // Every control that each word of `query` (split at spaces, ASCII case
    // ignored) matches; best match first, then in catalogue order. An empty
    // query finds nothing.
    std::vector<FinderHit> Find(std::string_view query) const;

private:
    struct Indexed {
        FinderHit hit;
        std::string foldedCaption;
        std::string foldedText;  // entry text (matches as Text) or recipe (matches as Recipe)
        FinderMatch textMatch = FinderMatch::Text;
        // A composer's fields in recipe order, each with the folded literal
        // text written before it (since the previous field).
        struct Field {
            std::string foldedBefore;
            std::string_view name;
        };
        std::vector<Field> fields;
    };
    static std::string_view FieldNamed(const Indexed& control, const std::vector<std::string>& words);

    std::vector<Indexed> controls_;
};

// One query against a fresh index of `catalogue`; ControlFinder keeps the
// index for many queries.
std::vector<FinderHit> FindControls(const TagCatalogue& catalogue, std::string_view query);

}  // namespace zentaro
