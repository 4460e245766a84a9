#include "dedecms/checks/text_edits.h"

#include <cstring>
#include <utility>

#include <algorithm>

namespace zentaro::dedecms {
namespace {

// The one rule of ApplyEdits, MapOffset and PlanEdits: an edit is applied
// when its range is well formed, lies within the text and starts at or after
// `appliedEnd`, the end of the edit applied before it.
bool Applies(const TextEdit& edit, std::size_t appliedEnd, std::size_t size) {
    return edit.range.begin <= edit.range.end && edit.range.end <= size && edit.range.begin >= appliedEnd;
}

}  // namespace

EditPlan PlanEdits(std::vector<TextEdit> edits, std::size_t size) {
    std::stable_sort(edits.begin(), edits.end(), [](const TextEdit& a, const TextEdit& b) {
        if (a.range.begin != b.range.begin) return a.range.begin < b.range.begin;
        return a.range.end < b.range.end;  // an insertion goes before a replacement at the same place
    });
    EditPlan plan;
    std::size_t appliedEnd = 0;
    for (TextEdit& edit : edits) {
        if (Applies(edit, appliedEnd, size)) {
            appliedEnd = edit.range.end;
            plan.kept.push_back(std::move(edit));
        } else {
            plan.dropped.push_back(std::move(edit));
        }
    }
    return plan;
}

std::vector<TextEdit> ApplyEditsInPlace(std::string& text, std::span<const TextEdit> edits) {
    // Between the edits lie the kept segments: segment i (i = 0..n) runs from
    // the end of edit i-1 to the start of edit i and moves by the size the
    // edits before it added (`shift`, negative when they removed). A segment
    // moving left lands only where earlier segments were, and one moving
    // right only where later ones were; so moving the left-going ones from
    // the first and the right-going ones from the last never overwrites a
    // byte still to be moved. The replacements go into the gaps at the end.
    const std::size_t n = edits.size();
    std::vector<std::ptrdiff_t> shift(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const TextEdit& e = edits[i];
        shift[i + 1] = shift[i] + static_cast<std::ptrdiff_t>(e.replacement.size()) -
                       static_cast<std::ptrdiff_t>(e.range.end - e.range.begin);
    }
    std::vector<TextEdit> undo;
    undo.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TextEdit& e = edits[i];
        const std::size_t at = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(e.range.begin) + shift[i]);
        undo.push_back({{at, at + e.replacement.size()}, text.substr(e.range.begin, e.range.end - e.range.begin)});
    }
    const std::size_t oldSize = text.size();
    const std::size_t newSize = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(oldSize) + shift[n]);
    if (newSize > oldSize) text.resize(newSize);
    const auto segment = [&](std::size_t i) {
        const std::size_t from = i == 0 ? 0 : edits[i - 1].range.end;
        const std::size_t to = i == n ? oldSize : edits[i].range.begin;
        return std::pair(from, to);
    };
    const auto move = [&](std::size_t i) {
        const auto [from, to] = segment(i);
        const auto dest = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(from) + shift[i]);
        if (to > from && dest != from) std::memmove(text.data() + dest, text.data() + from, to - from);
    };
    for (std::size_t i = 0; i <= n; ++i) {
        if (shift[i] < 0) move(i);
    }
    for (std::size_t i = n + 1; i-- > 0;) {
        if (shift[i] > 0) move(i);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const TextEdit& e = edits[i];
        if (!e.replacement.empty()) e.replacement.copy(text.data() + undo[i].range.begin, e.replacement.size());
    }
    if (newSize < oldSize) text.resize(newSize);
    return undo;
}

std::string ApplyEdits(std::string_view bytes, std::span<const TextEdit> edits) {
    std::size_t resultSize = bytes.size();
    std::size_t appliedEnd = 0;
    for (const TextEdit& edit : edits) {
        if (!Applies(edit, appliedEnd, bytes.size())) continue;
        resultSize = resultSize - (edit.range.end - edit.range.begin) + edit.replacement.size();
        appliedEnd = edit.range.end;
    }
    std::string result;
    result.reserve(resultSize);
    std::size_t copied = 0;  // the original is copied up to here
    for (const TextEdit& edit : edits) {
        if (!Applies(edit, copied, bytes.size())) continue;
        result.append(bytes.substr(copied, edit.range.begin - copied));
        result.append(edit.replacement);
        copied = edit.range.end;
    }
    result.append(bytes.substr(copied));
    return result;
}

std::size_t MapOffset(std::size_t offset, std::span<const TextEdit> edits, std::size_t originalSize) {
    std::size_t shifted = offset;  // offset plus what the edits before it added or removed
    std::size_t appliedEnd = 0;
    for (const TextEdit& edit : edits) {
        if (!Applies(edit, appliedEnd, originalSize)) continue;
        appliedEnd = edit.range.end;
        if (edit.range.end <= offset) {
            shifted = shifted - (edit.range.end - edit.range.begin) + edit.replacement.size();
        } else {
            if (edit.range.begin <= offset) {
                // Inside the replaced bytes: where the replacement starts.
                return shifted - (offset - edit.range.begin);
            }
            break;  // this edit and those after it lie after the offset
        }
    }
    return shifted;
}

}  // namespace zentaro::dedecms
