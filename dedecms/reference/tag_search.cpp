// Searching the reference as a designer types: the texts of every tag name
// are lower-cased once, so that a search is a handful of substring scans.
#include "dedecms/reference/tag_reference.h"

#include "dedecms/reading/ascii_case.h"

#include <algorithm>

namespace zentaro::dedecms {
namespace {

// How well a word matched, best first.
enum class Rank : unsigned char { NameStart, NameInside, Alias, Attribute, Meaning, None };

struct Labelled {
    std::string lower;
    std::string_view shown;     // as the inventory writes it
    const TagInfo* entry;       // the entry it belongs to
};

// Everything a search looks at for one tag name.
struct SearchEntry {
    const TagInfo* first = nullptr;
    std::string name;
    std::vector<Labelled> aliases;     // the tag it stands for, and the tags standing for it
    std::vector<Labelled> attributes;  // of every entry of the name, each once
    std::vector<Labelled> meanings;    // one per entry
};

std::vector<SearchEntry> MakeIndex() {
    std::vector<SearchEntry> index;
    const std::span<const TagInfo> all = AllTags();
    for (const TagInfo& tag : all) {
        if (!tag.writtenInTemplates) continue;
        if (index.empty() || index.back().first->name != tag.name) {
            index.push_back({&tag, LowerAscii(tag.name), {}, {}, {}});
        }
        SearchEntry& entry = index.back();
        entry.meanings.push_back({LowerAscii(tag.meaning), {}, &tag});
        for (const AttributeInfo* a : ReferenceAttributes(tag)) {
            const std::string lower = LowerAscii(a->name);
            if (std::ranges::none_of(entry.attributes, [&](const Labelled& l) { return l.lower == lower; })) {
                entry.attributes.push_back({lower, a->name, &tag});
            }
        }
    }
    // Aliases both ways: artlist stands for arclist, arclist is what artlist means.
    for (SearchEntry& entry : index) {
        const TagInfo& tag = *entry.first;
        if (!tag.aliasOf.empty()) entry.aliases.push_back({LowerAscii(tag.aliasOf), tag.aliasOf, &tag});
        for (const SearchEntry& other : index) {
            if (other.first->aliasOf == tag.name) {
                entry.aliases.push_back({other.name, other.first->name, entry.first});
            }
        }
    }
    return index;
}

const std::vector<SearchEntry>& Index() {
    static const std::vector<SearchEntry> index = MakeIndex();
    return index;
}

struct WordMatch {
    Rank rank = Rank::None;
    const Labelled* label = nullptr;  // what matched, when not the name
};

const Labelled* FindIn(const std::vector<Labelled>& labels, std::string_view word) {
    for (const Labelled& label : labels) {
        if (label.lower.find(word) != std::string::npos) return &label;
    }
    return nullptr;
}

WordMatch MatchWord(const SearchEntry& entry, std::string_view word) {
    const std::size_t at = entry.name.find(word);
    if (at == 0) return {Rank::NameStart, nullptr};
    if (at != std::string::npos) return {Rank::NameInside, nullptr};
    if (const Labelled* alias = FindIn(entry.aliases, word)) return {Rank::Alias, alias};
    if (const Labelled* attribute = FindIn(entry.attributes, word)) return {Rank::Attribute, attribute};
    if (const Labelled* meaning = FindIn(entry.meanings, word)) return {Rank::Meaning, meaning};
    return {};
}

// The words of a query: separated by spaces, tabs or the ideographic space
// that Chinese input methods type.
std::vector<std::string> WordsOf(std::string_view query) {
    std::vector<std::string> words;
    const std::string lowered = LowerAscii(query);
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    std::string lower;
    lower.reserve(lowered.size());
    for (std::size_t i = 0; i < lowered.size();) {
        if (std::string_view(lowered).substr(i).starts_with(kIdeographicSpace)) {
            lower += ' ';
            i += kIdeographicSpace.size();
        } else {
            lower += lowered[i++];
        }
    }
    std::size_t pos = 0;
    while (pos < lower.size()) {
        const std::size_t begin = lower.find_first_not_of(" \t", pos);
        if (begin == std::string::npos) break;
        const std::size_t end = std::min(lower.find_first_of(" \t", begin), lower.size());
        words.push_back(lower.substr(begin, end - begin));
        pos = end;
    }
    return words;
}

TagMatch::By ByOf(Rank rank) {
    switch (rank) {
    case Rank::Alias:
        return TagMatch::By::Alias;
    case Rank::Attribute:
        return TagMatch::By::Attribute;
    case Rank::Meaning:
        return TagMatch::By::Meaning;
    default:
        return TagMatch::By::Name;
    }
}

}  // namespace

std::vector<TagMatch> SearchTags(std::string_view query) {
    const std::vector<std::string> words = WordsOf(query);
    if (words.empty()) return {};
    struct Found {
        Rank rank;
        TagMatch match;
    };
    std::vector<Found> found;
    for (const SearchEntry& entry : Index()) {
        WordMatch best;
        bool all = true;
        for (const std::string& word : words) {
            const WordMatch m = MatchWord(entry, word);
            if (m.rank == Rank::None) {
                all = false;
                break;
            }
            if (m.rank < best.rank) best = m;
        }
        if (!all) continue;
        TagMatch match{entry.first, ByOf(best.rank), {}};
        if (best.label != nullptr) {
            match.tag = best.label->entry;
            match.what = best.label->shown;
        }
        found.push_back({best.rank, match});
    }
    // The index is in name order, which breaks ties.
    std::ranges::stable_sort(found, {}, &Found::rank);
    std::vector<TagMatch> matches;
    matches.reserve(found.size());
    for (const Found& f : found) matches.push_back(f.match);
    return matches;
}

}  // namespace zentaro::dedecms
