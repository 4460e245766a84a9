#include "fix_engine.h"

#include "member_reader.h"
#include "tag_reader.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace zentaro::dedecms {
namespace {

// A text is fixed again while fixing keeps finding more to fix, this often
// at most.
constexpr int kMaxRounds = 8;

// Where the engine stops reading tags (the text's size when it reads on).
std::size_t StopOf(std::string_view bytes, TemplateEngine engine) {
    if (engine == TemplateEngine::Page) {
        TagReader reader(EngineText(bytes));
        ReadTag tag;
        while (reader.Next(tag)) {
        }
        if (reader.stop().kind != StopKind::None) return reader.stop().at;
    } else if (engine == TemplateEngine::Member) {
        MemberReader reader(bytes);
        MemberTag tag;
        while (reader.Next(tag)) {
        }
        if (reader.stop().kind != MemberStopKind::None) return reader.stop().at;
    }
    return bytes.size();
}

// What the engine keeps of one tag at the top of the text.
struct TagRead {
    ByteRange whole;
    std::string name;
    std::vector<Attribute> attributes;
    std::string_view inner;
    bool operator==(const TagRead& other) const {
        return name == other.name && attributes == other.attributes && inner == other.inner;
    }
};

std::vector<TagRead> ReadTags(std::string_view bytes, TemplateEngine engine) {
    std::vector<TagRead> tags;
    if (engine == TemplateEngine::Page) {
        TagReader reader(EngineText(bytes));
        ReadTag tag;
        while (reader.Next(tag)) {
            if (!tag.kept()) continue;
            tags.push_back({{tag.start, tag.end}, tag.reading.name, tag.reading.items,
                            bytes.substr(tag.inner.begin, tag.inner.end - tag.inner.begin)});
        }
    } else if (engine == TemplateEngine::Member) {
        MemberReader reader(bytes);
        MemberTag tag;
        while (reader.Next(tag)) {
            std::vector<Attribute> attributes;
            for (const MemberAttribute& a : tag.attributes) attributes.push_back({a.key, a.value});
            tags.push_back({{tag.start, tag.end}, tag.name, std::move(attributes),
                            bytes.substr(tag.inner.begin, tag.inner.end - tag.inner.begin)});
        }
    }
    return tags;
}

std::size_t ErrorCount(const std::vector<Finding>& findings) {
    return static_cast<std::size_t>(std::ranges::count_if(
        findings, [](const Finding& f) { return f.check && f.check->severity == Severity::Error; }));
}

bool Touches(const TextEdit& edit, ByteRange tag) {
    if (edit.range.begin == edit.range.end) return tag.begin < edit.range.begin && edit.range.begin < tag.end;
    return edit.range.begin < tag.end && edit.range.end > tag.begin;
}

// MapOffset and Touches over edits that all apply (PlanEdits' kept: sorted,
// apart), found by binary search: a text has as many tags as edits grow with
// its size, and asking every edit for every tag would make a large file's
// fixing quadratic.
class EditMap {
public:
    EditMap(std::span<const TextEdit> edits, std::size_t size) : edits_(edits), size_(size) {
        shiftBefore_.reserve(edits.size() + 1);
        std::size_t shift = 0;  // modulo 2^64: what the edits so far added, less what they removed
        shiftBefore_.push_back(shift);
        for (const TextEdit& e : edits) {
            shift += e.replacement.size() - (e.range.end - e.range.begin);
            shiftBefore_.push_back(shift);
        }
    }

    // The same as MapOffset(offset, edits, size): the edits that end at or
    // before `offset` only shift it, so MapOffset needs only the rest.
    std::size_t Map(std::size_t offset) const {
        const std::size_t i = FirstEndingAfter(offset);
        return MapOffset(offset, edits_.subspan(i), size_) + shiftBefore_[i];
    }

    bool TouchesAny(ByteRange tag) const {
        // Only an edit that ends at or after the tag's start can touch it.
        const auto from = std::ranges::lower_bound(edits_, tag.begin, {}, [](const TextEdit& e) { return e.range.end; });
        for (auto it = from; it != edits_.end() && it->range.begin < tag.end; ++it) {
            if (Touches(*it, tag)) return true;
        }
        return false;
    }

private:
    std::size_t FirstEndingAfter(std::size_t offset) const {
        return static_cast<std::size_t>(
            std::ranges::upper_bound(edits_, offset, {}, [](const TextEdit& e) { return e.range.end; }) - edits_.begin());
    }
    std::span<const TextEdit> edits_;
    std::size_t size_;
    std::vector<std::size_t> shiftBefore_;
};

std::vector<TextEdit> SortedEdits(std::span<const Fix* const> fixes, std::size_t size) {
    std::vector<TextEdit> edits;
    for (const Fix* fix : fixes) edits.insert(edits.end(), fix->edits.begin(), fix->edits.end());
    return PlanEdits(std::move(edits), size).kept;
}

bool Overlaps(const std::vector<TextEdit>& taken, const Fix& fix) {
    for (const TextEdit& e : fix.edits) {
        for (const TextEdit& t : taken) {
            const bool sharePoint = e.range.begin == t.range.begin;
            if (sharePoint || (e.range.begin < t.range.end && t.range.begin < e.range.end)) return true;
        }
    }
    return false;
}

// One attempt: the fixes of `chosen` (findings of `bytes`) made together.
struct Attempt {
    std::string after;
    std::vector<Finding> findings;  // of the text after
};

class Verifier {
public:
    Verifier(std::string_view bytes, Encoding encoding, const CheckOptions& options,
             const std::vector<Finding>& findings)
        : bytes_(bytes), encoding_(encoding), options_(options), findings_(findings),
          engine_(EngineFor(bytes, options).engine), tags_(ReadTags(bytes, engine_)), stop_(StopOf(bytes, engine_)) {
        for (const Finding& f : findings_) {
            if (f.check && f.check->severity == Severity::Error) errors_.insert({f.check, f.range.begin});
        }
        errorCount_ = ErrorCount(findings_);
    }

    // Whether making the fixes of `chosen` (indexes into the findings; with
    // `useSuggestion`, their first suggestion) keeps every rule. `strict`
    // off checks only that no new error appears (for suggestions).
    bool Try(std::span<const std::size_t> chosen, bool useSuggestion, bool strict, Attempt& attempt) const {
        std::vector<const Fix*> fixes;
        for (const std::size_t i : chosen) {
            fixes.push_back(useSuggestion ? &findings_[i].suggestions.front() : &*findings_[i].fix);
        }
        const std::vector<TextEdit> edits = SortedEdits(fixes, bytes_.size());
        attempt.after = ApplyEdits(bytes_, edits);
        attempt.findings = CheckTemplate(attempt.after, encoding_, options_);
        const EditMap map(edits, bytes_.size());
        // 2. each finding fixed is gone
        std::set<std::pair<const CheckInfo*, std::size_t>> after;
        for (const Finding& f : attempt.findings) after.insert({f.check, f.range.begin});
        for (const std::size_t i : chosen) {
            const Finding& f = findings_[i];
            if (after.contains({f.check, map.Map(f.range.begin)})) return false;
        }
        // 3. no new error in text the engine read before: where it stopped
        // or a fixed tag swallowed, errors were there, unseen, and a later
        // round may fix them; but no more errors than before in all, so that
        // a fix never leaves the file worse than it found it (the text it
        // brings back may hold more faults than the one fixed).
        if (ErrorCount(attempt.findings) > errorCount_) return false;
        std::multiset<std::pair<const CheckInfo*, std::size_t>> before;
        for (const auto& [check, at] : errors_) before.insert({check, map.Map(at)});
        std::vector<ByteRange> unread = {{map.Map(stop_), attempt.after.size()}};
        for (const TagRead& t : tags_) {
            if (map.TouchesAny(t.whole)) {
                unread.push_back({map.Map(t.whole.begin), map.Map(t.whole.end)});
            }
        }
        for (const Finding& f : attempt.findings) {
            if (!f.check || f.check->severity != Severity::Error) continue;
            const auto it = before.find({f.check, f.range.begin});
            if (it != before.end()) {
                before.erase(it);
                continue;
            }
            const bool unseen = std::ranges::any_of(
                unread, [&](const ByteRange& r) { return r.begin <= f.range.begin && f.range.begin < r.end; });
            if (!unseen) return false;
        }
        if (!strict) return true;
        // 4. every other tag reads as before
        const std::vector<TagRead> now = ReadTags(attempt.after, EngineFor(attempt.after, options_).engine);
        std::map<std::size_t, const TagRead*> byStart;
        for (const TagRead& t : now) byStart.emplace(t.whole.begin, &t);
        for (const TagRead& t : tags_) {
            if (map.TouchesAny(t.whole)) continue;
            const auto it = byStart.find(map.Map(t.whole.begin));
            if (it == byStart.end() || !(*it->second == t)) return false;
        }
        return true;
    }

private:
    std::string_view bytes_;
    Encoding encoding_;
    const CheckOptions& options_;
    const std::vector<Finding>& findings_;
    TemplateEngine engine_;
    std::vector<TagRead> tags_;
    std::size_t stop_;  // text from here on the engine did not read
    std::set<std::pair<const CheckInfo*, std::size_t>> errors_;
    std::size_t errorCount_ = 0;
};

// The findings whose fix (or first suggestion) can go into one attempt:
// no two touch the same bytes.
std::vector<std::size_t> Candidates(const std::vector<Finding>& findings, bool suggestions) {
    std::vector<std::size_t> chosen;
    std::vector<TextEdit> taken;
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& f = findings[i];
        const Fix* fix = suggestions ? (f.fix || f.suggestions.empty() ? nullptr : &f.suggestions.front())
                                     : (f.fix ? &*f.fix : nullptr);
        if (!fix || fix->edits.empty() || Overlaps(taken, *fix)) continue;
        taken.insert(taken.end(), fix->edits.begin(), fix->edits.end());
        chosen.push_back(i);
    }
    return chosen;
}

// The largest set of candidates that passes: all together, else those that
// pass alone (together, if they still pass so, else the first).
std::vector<std::size_t> Passing(const Verifier& verifier, const std::vector<std::size_t>& candidates, bool suggestions,
                                 Attempt& attempt) {
    const bool strict = !suggestions;
    if (candidates.empty() || verifier.Try(candidates, suggestions, strict, attempt)) return candidates;
    std::vector<std::size_t> alone;
    Attempt single;
    for (const std::size_t i : candidates) {
        if (verifier.Try(std::vector<std::size_t>(1, i), suggestions, strict, single)) alone.push_back(i);
    }
    if (alone.size() > 1 && !verifier.Try(alone, suggestions, strict, attempt)) alone.erase(alone.begin() + 1, alone.end());
    if (alone.size() == 1) verifier.Try(alone, suggestions, strict, attempt);
    return alone;
}

// The text of each round as pieces of the original and new bytes, so that
// the edits of every round add up to edits of the original.
class EditHistory {
public:
    explicit EditHistory(std::size_t size) : size_(size) { pieces_.push_back({true, 0, size, {}}); }

    // `edits` of the current text, sorted and not overlapping.
    void Apply(std::span<const TextEdit> edits) {
        std::vector<Piece> next;
        std::size_t index = 0, pieceStart = 0;
        // The current text's bytes [a, b) as pieces; asked in increasing order.
        const auto keep = [&](std::size_t a, std::size_t b) {
            while (a < b && index < pieces_.size()) {
                const std::size_t length = pieces_[index].Length();
                if (pieceStart + length <= a) {
                    pieceStart += length;
                    ++index;
                    continue;
                }
                const std::size_t to = std::min(b, pieceStart + length);
                next.push_back(pieces_[index].Part(a - pieceStart, to - pieceStart));
                a = to;
            }
        };
        std::size_t cursor = 0;
        for (const TextEdit& edit : edits) {
            keep(cursor, edit.range.begin);
            if (!edit.replacement.empty()) next.push_back({false, 0, 0, edit.replacement});
            cursor = edit.range.end;
        }
        keep(cursor, static_cast<std::size_t>(-1));
        pieces_ = std::move(next);
    }

    std::vector<TextEdit> Edits() const {
        std::vector<TextEdit> edits;
        std::size_t position = 0;
        std::string pending;
        for (const Piece& piece : pieces_) {
            if (!piece.original) {
                pending += piece.text;
                continue;
            }
            if (piece.begin != position || !pending.empty()) edits.push_back({{position, piece.begin}, pending});
            pending.clear();
            position = piece.end;
        }
        if (position != size_ || !pending.empty()) edits.push_back({{position, size_}, pending});
        return edits;
    }

private:
    struct Piece {
        bool original;
        std::size_t begin, end;  // of the original, when original
        std::string text;        // the new bytes, when not
        std::size_t Length() const { return original ? end - begin : text.size(); }
        Piece Part(std::size_t from, std::size_t to) const {
            if (!original) return {false, 0, 0, text.substr(from, to - from)};
            return {true, begin + from, begin + to, {}};
        }
    };
    std::size_t size_;
    std::vector<Piece> pieces_;
};

}  // namespace

void VerifyFixes(std::string_view fileBytes, Encoding encoding, const CheckOptions& options,
                 std::vector<Finding>& findings) {
    // Most texts have nothing to fix: then there is nothing to read again.
    if (std::ranges::none_of(findings, [](const Finding& f) { return f.fix.has_value(); })) return;
    const std::vector<std::size_t> candidates = Candidates(findings, false);
    const Verifier verifier(fileBytes, encoding, options, findings);
    Attempt attempt;
    std::vector<std::size_t> passing;
    // Together first; fixes that clash (touch the same bytes) are tried alone.
    if (!candidates.empty() && verifier.Try(candidates, false, true, attempt)) passing = candidates;
    std::vector<bool> keep(findings.size(), false);
    for (const std::size_t i : passing) keep[i] = true;
    Attempt single;
    for (std::size_t i = 0; i < findings.size(); ++i) {
        if (!findings[i].fix || keep[i]) continue;
        keep[i] = !findings[i].fix->edits.empty() && verifier.Try(std::vector<std::size_t>(1, i), false, true, single);
    }
    for (std::size_t i = 0; i < findings.size(); ++i) {
        if (!keep[i]) findings[i].fix.reset();
    }
}

FixOutcome ApplyFixes(std::string_view fileBytes, Encoding encoding, const CheckOptions& options, FixLevel level) {
    FixOutcome outcome;
    outcome.bytes = std::string(fileBytes);
    EditHistory history(fileBytes.size());
    std::vector<Finding> findings = CheckTemplate(outcome.bytes, encoding, options);
    bool suggestionsDone = level == FixLevel::Safe;
    for (int round = 0; round < kMaxRounds; ++round) {
        bool suggestions = false;
        std::vector<std::size_t> candidates = Candidates(findings, false);
        if (candidates.empty() && !suggestionsDone) {
            candidates = Candidates(findings, true);
            suggestions = true;
            suggestionsDone = true;
        }
        if (candidates.empty()) break;
        const Verifier verifier(outcome.bytes, encoding, options, findings);
        Attempt attempt;
        const std::vector<std::size_t> passing = Passing(verifier, candidates, suggestions, attempt);
        if (passing.empty()) {
            if (suggestions || suggestionsDone) break;
            // No safe fix passes: drop them, so that suggestions get their turn.
            for (Finding& f : findings) f.fix.reset();
            continue;
        }
        std::vector<const Fix*> made;
        for (const std::size_t i : passing) {
            outcome.fixed.push_back(findings[i]);
            made.push_back(suggestions ? &findings[i].suggestions.front() : &*findings[i].fix);
        }
        history.Apply(SortedEdits(made, outcome.bytes.size()));
        outcome.bytes = std::move(attempt.after);
        findings = std::move(attempt.findings);
    }
    VerifyFixes(outcome.bytes, encoding, options, findings);
    outcome.remaining = std::move(findings);
    outcome.edits = history.Edits();
    return outcome;
}

}  // namespace zentaro::dedecms
