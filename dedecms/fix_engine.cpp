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

bool Touches(const TextEdit& edit, ByteRange tag) {
    if (edit.range.begin == edit.range.end) return tag.begin < edit.range.begin && edit.range.begin < tag.end;
    return edit.range.begin < tag.end && edit.range.end > tag.begin;
}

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
          engine_(EngineFor(bytes, options).engine), tags_(ReadTags(bytes, engine_)) {
        for (const Finding& f : findings_) {
            if (f.check && f.check->severity == Severity::Error) errors_.insert({f.check, f.range.begin});
        }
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
        // 2. each finding fixed is gone
        std::set<std::pair<const CheckInfo*, std::size_t>> after;
        for (const Finding& f : attempt.findings) after.insert({f.check, f.range.begin});
        for (const std::size_t i : chosen) {
            const Finding& f = findings_[i];
            if (after.contains({f.check, MapOffset(f.range.begin, edits, bytes_.size())})) return false;
        }
        // 3. no new error
        std::multiset<std::pair<const CheckInfo*, std::size_t>> before;
        for (const auto& [check, at] : errors_) before.insert({check, MapOffset(at, edits, bytes_.size())});
        for (const Finding& f : attempt.findings) {
            if (!f.check || f.check->severity != Severity::Error) continue;
            const auto it = before.find({f.check, f.range.begin});
            if (it == before.end()) return false;
            before.erase(it);
        }
        if (!strict) return true;
        // 4. every other tag reads as before
        const std::vector<TagRead> now = ReadTags(attempt.after, EngineFor(attempt.after, options_).engine);
        std::map<std::size_t, const TagRead*> byStart;
        for (const TagRead& t : now) byStart.emplace(t.whole.begin, &t);
        for (const TagRead& t : tags_) {
            if (std::ranges::any_of(edits, [&](const TextEdit& e) { return Touches(e, t.whole); })) continue;
            const auto it = byStart.find(MapOffset(t.whole.begin, edits, bytes_.size()));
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
    std::set<std::pair<const CheckInfo*, std::size_t>> errors_;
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

}  // namespace

void VerifyFixes(std::string_view fileBytes, Encoding encoding, const CheckOptions& options,
                 std::vector<Finding>& findings) {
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
        for (const std::size_t i : passing) outcome.fixed.push_back(findings[i]);
        outcome.bytes = std::move(attempt.after);
        findings = std::move(attempt.findings);
    }
    VerifyFixes(outcome.bytes, encoding, options, findings);
    outcome.remaining = std::move(findings);
    return outcome;
}

}  // namespace zentaro::dedecms
