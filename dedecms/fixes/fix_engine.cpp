#include "dedecms/fixes/fix_engine.h"

#include "dedecms/checks/suppressions.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace zentaro::dedecms {
namespace {

// A text is fixed again while fixing keeps finding more to fix, this often
// at most.
constexpr int kMaxRounds = 8;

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

    // Map and TouchesAny for places asked in increasing order (the tags of
    // a reading, in turn): the edit to start from moves on with them, where
    // a search for it would cost as much again as the rest.
    class Walk {
    public:
        explicit Walk(const EditMap& map) : map_(map) {}
        std::size_t Map(std::size_t offset) {
            const std::span<const TextEdit> edits = map_.edits_;
            while (endingAfter_ < edits.size() && edits[endingAfter_].range.end <= offset) ++endingAfter_;
            return MapOffset(offset, edits.subspan(endingAfter_), map_.size_) + map_.shiftBefore_[endingAfter_];
        }
        bool TouchesAny(ByteRange tag) {
            const std::span<const TextEdit> edits = map_.edits_;
            while (reaching_ < edits.size() && edits[reaching_].range.end < tag.begin) ++reaching_;
            for (std::size_t i = reaching_; i < edits.size() && edits[i].range.begin < tag.end; ++i) {
                if (Touches(edits[i], tag)) return true;
            }
            return false;
        }

    private:
        const EditMap& map_;
        std::size_t endingAfter_ = 0;  // the first edit ending after the last offset mapped
        std::size_t reaching_ = 0;     // the first edit ending at or after the last tag's start
    };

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

// The byte ranges the edits chosen so far touch, for telling whether one
// more fix would touch the same bytes (or the same place, for insertions).
class TakenRanges {
public:
    bool Clash(const Fix& fix) const {
        return std::ranges::any_of(fix.edits, [&](const TextEdit& e) { return Clash(e.range); });
    }
    void Take(const Fix& fix) {
        for (const TextEdit& e : fix.edits) {
            std::size_t& end = ranges_[e.range.begin];
            end = std::max(end, e.range.end);
        }
    }

private:
    bool Clash(ByteRange r) const {
        auto it = ranges_.lower_bound(r.begin);
        if (it != ranges_.end() && (it->first == r.begin || it->first < r.end)) return true;
        return it != ranges_.begin() && std::prev(it)->second > r.begin;
    }
    std::map<std::size_t, std::size_t> ranges_;  // begin, end
};

// One attempt: the fixes of `chosen` (findings of `bytes`) made together.
struct Attempt {
    std::vector<Finding> findings;  // of the text after
    EngineReading reading;          // of the text after
};

class Verifier {
public:
    // `findings` and `reading`: CheckTemplate's, of `bytes`. With `inPlace`
    // (holding `bytes`), each attempt is made in that text itself and undone
    // after its check, instead of in a copy; the attempt keeps no text then.
    Verifier(std::string_view bytes, text::Encoding encoding, const CheckOptions& options,
             const std::vector<Finding>& findings, const EngineReading& reading, std::string* inPlace = nullptr)
        : bytes_(bytes), size_(bytes.size()), encoding_(encoding), options_(options), findings_(findings),
          reading_(reading), inPlace_(inPlace) {
        for (const Finding& f : findings_) {
            if (f.check && f.check->severity == Severity::Error) errors_.insert({f.check, f.range.begin});
        }
        errorCount_ = ErrorCount(findings_);
    }

    // Whether making the fixes of `chosen` (indexes into the findings; with
    // `useSuggestion`, their first suggestion) keeps every rule. `strict`
    // off checks only that no new error appears (for suggestions).
    bool Try(std::span<const std::size_t> chosen, bool useSuggestion, bool strict, Attempt& attempt) const {
        return Judge(chosen, useSuggestion, strict, attempt).empty();
    }

    // The chosen fixes made together, judged by every rule: nothing when
    // they pass, else the ones to blame (each fault is laid at the fix
    // nearest before it: a fix changes how the engine reads on from there).
    std::vector<std::size_t> Judge(std::span<const std::size_t> chosen, bool useSuggestion, bool strict,
                                   Attempt& attempt) const {
        std::vector<const Fix*> fixes;
        for (const std::size_t i : chosen) {
            fixes.push_back(useSuggestion ? &findings_[i].suggestions.front() : &*findings_[i].fix);
        }
        const std::vector<TextEdit> edits = SortedEdits(fixes, size_);
        if (inPlace_) {
            const std::vector<TextEdit> undo = ApplyEditsInPlace(*inPlace_, edits);
            try {
                attempt.findings = CheckTemplate(*inPlace_, encoding_, options_, attempt.reading);
            } catch (...) {
                ApplyEditsInPlace(*inPlace_, undo);
                throw;
            }
            ApplyEditsInPlace(*inPlace_, undo);
        } else {
            const std::string after = ApplyEdits(bytes_, edits);
            attempt.findings = CheckTemplate(after, encoding_, options_, attempt.reading);
        }
        const EditMap map(edits, size_);
        // Where each chosen fix stands in the text after, to lay faults at.
        std::vector<std::pair<std::size_t, std::size_t>> places;  // offset after, index into `chosen`
        for (std::size_t k = 0; k < chosen.size(); ++k) {
            places.emplace_back(map.Map(fixes[k]->edits.front().range.begin), k);
        }
        std::ranges::sort(places);
        std::set<std::size_t> blamed;
        const auto blameAt = [&](std::size_t offset) {
            auto it = std::ranges::upper_bound(places, std::pair(offset, static_cast<std::size_t>(-1)));
            blamed.insert(chosen[it == places.begin() ? places.front().second : std::prev(it)->second]);
        };
        // 2. each finding fixed is gone
        std::set<std::pair<const CheckInfo*, std::size_t>> after;
        for (const Finding& f : attempt.findings) after.insert({f.check, f.range.begin});
        for (std::size_t k = 0; k < chosen.size(); ++k) {
            const Finding& f = findings_[chosen[k]];
            if (after.contains({f.check, map.Map(f.range.begin)})) blamed.insert(chosen[k]);
        }
        // 3. no new error in text the engine read before: where it stopped
        // or a fixed tag swallowed, errors were there, unseen, and a later
        // round may fix them; but no more errors than before in all, so that
        // a fix never leaves the file worse than it found it (the text it
        // brings back may hold more faults than the one fixed).
        std::multiset<std::pair<const CheckInfo*, std::size_t>> before;
        for (const auto& [check, at] : errors_) before.insert({check, map.Map(at)});
        // Read anew: the text from where the engine stopped, and the tags the
        // fixes touch (top-level tags: in order, never overlapping).
        const std::size_t stop = map.Map(reading_.stop);
        std::vector<ByteRange> touched;
        EditMap::Walk walk(map);
        for (const TagSignature& t : reading_.tags) {
            if (walk.TouchesAny(t.whole)) touched.push_back({walk.Map(t.whole.begin), walk.Map(t.whole.end)});
        }
        const auto unseen = [&](std::size_t at) {
            if (at >= stop) return true;
            const auto it = std::ranges::upper_bound(touched, at, {}, &ByteRange::begin);
            return it != touched.begin() && at < std::prev(it)->end;
        };
        std::vector<std::size_t> broughtBack;  // errors in text read anew
        for (const Finding& f : attempt.findings) {
            if (!f.check || f.check->severity != Severity::Error) continue;
            const auto it = before.find({f.check, f.range.begin});
            if (it != before.end()) {
                before.erase(it);
                continue;
            }
            if (unseen(f.range.begin)) {
                broughtBack.push_back(f.range.begin);
            } else {
                blameAt(f.range.begin);
            }
        }
        if (ErrorCount(attempt.findings) > errorCount_) {
            for (const std::size_t at : broughtBack) blameAt(at);
            if (blamed.empty()) blamed.insert(chosen.begin(), chosen.end());
        }
        if (!strict || !blamed.empty()) return {blamed.begin(), blamed.end()};
        // 4. every other tag reads as before
        const std::vector<TagSignature>& now = attempt.reading.tags;  // in order of position
        EditMap::Walk inTurn(map);
        std::size_t k = 0;  // the first tag now at or after the place asked
        for (const TagSignature& t : reading_.tags) {
            if (inTurn.TouchesAny(t.whole)) continue;
            const std::size_t at = inTurn.Map(t.whole.begin);
            while (k < now.size() && now[k].whole.begin < at) ++k;
            if (k == now.size() || now[k].whole.begin != at || now[k].value != t.value) blameAt(at);
        }
        return {blamed.begin(), blamed.end()};
    }

private:
    std::string_view bytes_;  // not to be read while an attempt is made in place
    std::size_t size_;
    text::Encoding encoding_;
    const CheckOptions& options_;
    const std::vector<Finding>& findings_;
    const EngineReading& reading_;
    std::string* inPlace_;
    std::set<std::pair<const CheckInfo*, std::size_t>> errors_;
    std::size_t errorCount_ = 0;
};

// The findings whose fix (or first suggestion) can go into one attempt:
// no two touch the same bytes.
std::vector<std::size_t> Candidates(const std::vector<Finding>& findings, bool suggestions,
                                    const std::vector<bool>* skip = nullptr) {
    std::vector<std::size_t> chosen;
    TakenRanges taken;
    for (std::size_t i = 0; i < findings.size(); ++i) {
        if (skip && (*skip)[i]) continue;
        const Finding& f = findings[i];
        const Fix* fix = suggestions ? (f.fix || f.suggestions.empty() ? nullptr : &f.suggestions.front())
                                     : (f.fix ? &*f.fix : nullptr);
        if (!fix || fix->edits.empty() || taken.Clash(*fix)) continue;
        taken.Take(*fix);
        chosen.push_back(i);
    }
    return chosen;
}

// The candidates that pass: all of them when they pass together; else what
// passes of each half, together when that still passes (else the larger
// part). A few failing fixes among many cost a few readings each, not one
// reading per fix.
std::vector<std::size_t> Bisected(const Verifier& verifier, std::span<const std::size_t> candidates, bool suggestions,
                                  Attempt& scratch) {
    if (candidates.empty()) return {};
    const bool strict = !suggestions;
    if (verifier.Try(candidates, suggestions, strict, scratch)) return {candidates.begin(), candidates.end()};
    if (candidates.size() == 1) return {};
    const std::size_t half = candidates.size() / 2;
    std::vector<std::size_t> left = Bisected(verifier, candidates.first(half), suggestions, scratch);
    std::vector<std::size_t> right = Bisected(verifier, candidates.subspan(half), suggestions, scratch);
    if (left.empty() || right.empty()) return left.empty() ? right : left;
    std::vector<std::size_t> both = left;
    both.insert(both.end(), right.begin(), right.end());
    if (verifier.Try(both, suggestions, strict, scratch)) return both;
    return left.size() >= right.size() ? left : right;
}

// The candidates that pass together: all of them, or all but those each
// failed reading lays the faults at, a few times over; should that not
// settle it, halves of them (each half judged alone, then together). A
// text's fixes are judged in a few readings, not one reading per fix.
std::vector<std::size_t> PassingSubset(const Verifier& verifier, std::span<const std::size_t> candidates,
                                       bool suggestions, Attempt& scratch) {
    constexpr int kBlameRounds = 4;
    std::vector<std::size_t> set(candidates.begin(), candidates.end());
    for (int round = 0; round < kBlameRounds && !set.empty(); ++round) {
        const std::vector<std::size_t> blamed = verifier.Judge(set, suggestions, !suggestions, scratch);
        if (blamed.empty()) return set;
        std::erase_if(set, [&](std::size_t i) { return std::ranges::binary_search(blamed, i); });
    }
    return Bisected(verifier, set, suggestions, scratch);
}

// The largest set of candidates found to pass together, with `attempt`
// holding the text they make and its findings.
std::vector<std::size_t> Passing(const Verifier& verifier, const std::vector<std::size_t>& candidates, bool suggestions,
                                 Attempt& attempt) {
    std::vector<std::size_t> passing = PassingSubset(verifier, candidates, suggestions, attempt);
    // The last reading was of another set, unless it passed as a whole.
    if (!passing.empty() && passing != candidates) verifier.Try(passing, suggestions, !suggestions, attempt);
    return passing;
}

// The findings a suppression comment turns off: a designer who silenced one
// did not ask for it to be changed either.
std::vector<bool> Suppressed(std::string_view bytes, text::Encoding encoding, const CheckOptions& options,
                             const std::vector<Finding>& findings) {
    std::vector<bool> suppressed(findings.size(), false);
    if (bytes.find("zentaro-check-") == std::string_view::npos) return suppressed;
    std::set<std::pair<const CheckInfo*, std::size_t>> kept;
    for (const Finding& f : ApplySuppressions(bytes, encoding, findings, options.ignored)) {
        kept.insert({f.check, f.range.begin});
    }
    for (std::size_t i = 0; i < findings.size(); ++i) {
        suppressed[i] = !kept.contains({findings[i].check, findings[i].range.begin});
    }
    return suppressed;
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

namespace {

void Verify(std::string_view fileBytes, std::string* inPlace, text::Encoding encoding, const CheckOptions& options,
            std::vector<Finding>& findings, const EngineReading* reading) {
    // Most texts have nothing to fix: then there is nothing to read again.
    if (std::ranges::none_of(findings, [](const Finding& f) { return f.fix.has_value(); })) return;
    std::optional<EngineReading> readHere;
    if (!reading) reading = &readHere.emplace(ReadEngine(fileBytes, EngineFor(fileBytes, options).engine));
    const Verifier verifier(fileBytes, encoding, options, findings, *reading, inPlace);
    // Each fix is judged against the text as it is: fixes that touch the same
    // bytes are judged in turn, each set of fixes apart from one another.
    std::vector<bool> judged(findings.size(), false);
    std::vector<bool> keep(findings.size(), false);
    Attempt scratch;
    for (;;) {
        const std::vector<std::size_t> candidates = Candidates(findings, false, &judged);
        if (candidates.empty()) break;
        for (const std::size_t i : candidates) judged[i] = true;
        for (const std::size_t i : PassingSubset(verifier, candidates, false, scratch)) keep[i] = true;
    }
    for (std::size_t i = 0; i < findings.size(); ++i) {
        if (!keep[i]) findings[i].fix.reset();
    }
}

}  // namespace

void VerifyFixes(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                 std::vector<Finding>& findings, const EngineReading* reading) {
    Verify(fileBytes, nullptr, encoding, options, findings, reading);
}

void VerifyFixesInPlace(std::string& fileBytes, text::Encoding encoding, const CheckOptions& options,
                        std::vector<Finding>& findings, const EngineReading* reading) {
    Verify(fileBytes, &fileBytes, encoding, options, findings, reading);
}

FixOutcome ApplyFixes(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options, FixLevel level) {
    FixOutcome outcome;
    // Attempts are made in the text itself (with room for what fixes
    // insert): a large file is never copied per round.
    outcome.bytes.reserve(fileBytes.size() + fileBytes.size() / 1024 + 256);
    outcome.bytes.assign(fileBytes);
    EditHistory history(fileBytes.size());
    EngineReading reading;
    std::vector<Finding> findings = CheckTemplate(outcome.bytes, encoding, options, reading);
    bool suggestionsDone = level == FixLevel::Safe;
    for (int round = 0; round < kMaxRounds; ++round) {
        bool suggestions = false;
        const std::vector<bool> suppressed = Suppressed(outcome.bytes, encoding, options, findings);
        std::vector<std::size_t> candidates = Candidates(findings, false, &suppressed);
        if (candidates.empty() && !suggestionsDone) {
            candidates = Candidates(findings, true, &suppressed);
            suggestions = true;
            suggestionsDone = true;
        }
        if (candidates.empty()) break;
        const Verifier verifier(outcome.bytes, encoding, options, findings, reading, &outcome.bytes);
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
        const std::vector<TextEdit> edits = SortedEdits(made, outcome.bytes.size());
        history.Apply(edits);
        ApplyEditsInPlace(outcome.bytes, edits);
        findings = std::move(attempt.findings);
        reading = std::move(attempt.reading);
    }
    VerifyFixesInPlace(outcome.bytes, encoding, options, findings, &reading);
    outcome.remaining = std::move(findings);
    outcome.edits = history.Edits();
    return outcome;
}

}  // namespace zentaro::dedecms
