#include "text_edits.h"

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
