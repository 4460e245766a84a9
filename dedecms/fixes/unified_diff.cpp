#include "dedecms/fixes/unified_diff.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

// Where each line of a text starts; a line ends after its '\n' (so "\r\n"
// belongs to its line). Line i spans [Start(i), Start(i + 1)).
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {
        for (std::size_t at = 0; at < text.size();) {
            starts_.push_back(at);
            const std::size_t newline = text.find('\n', at);
            at = newline == std::string_view::npos ? text.size() : newline + 1;
        }
    }
    std::size_t Count() const { return starts_.size(); }
    std::size_t Start(std::size_t line) const { return line < starts_.size() ? starts_[line] : text_.size(); }
    std::string_view Line(std::size_t line) const { return text_.substr(Start(line), Start(line + 1) - Start(line)); }
    // The line holding byte `offset`. The text's end belongs to its last line
    // when that has no newline, else to the (empty) line after the last.
    std::size_t Of(std::size_t offset) const {
        if (offset >= text_.size() && (text_.empty() || text_.back() == '\n')) return starts_.size();
        return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin()) - 1;
    }

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;
};

// Lines [oldFirst, oldFirst + oldCount) of the original became lines
// [newFirst, newFirst + newCount) of the result; the lines between two
// changes are the same in both.
struct Change {
    std::size_t oldFirst = 0, oldCount = 0;
    std::size_t newFirst = 0, newCount = 0;
};

// The changed lines, in order. The lines each edit touches are grouped with
// those of the edits touching the same or the next lines; in each group, the
// lines that came out the same at its start and end (an edit that changes
// nothing, the line after an insertion at a line's start) are not changes.
std::vector<Change> FindChanges(const Lines& oldLines, const Lines& newLines, std::span<const TextEdit> applied) {
    std::vector<Change> changes;
    // What the groups so far added, in lines and in bytes (unsigned, so that
    // removing wraps around and still adds up).
    std::size_t lineShift = 0, byteShift = 0;
    const auto addBytes = [&](const TextEdit& edit) {
        byteShift += edit.replacement.size() - (edit.range.end - edit.range.begin);
    };
    const auto lastLine = [&](const TextEdit& edit) {  // exclusive
        return std::min(oldLines.Count(), oldLines.Of(edit.range.end) + 1);
    };
    for (std::size_t i = 0; i < applied.size();) {
        const std::size_t first = oldLines.Of(applied[i].range.begin);
        std::size_t last = lastLine(applied[i]);
        addBytes(applied[i]);
        for (++i; i < applied.size() && oldLines.Of(applied[i].range.begin) <= last; ++i) {
            last = std::max(last, lastLine(applied[i]));
            addBytes(applied[i]);
        }
        // The group's lines in the result: the same first line shifted, and
        // as many lines as the result has up to where the group's end went.
        Change change{first, last - first, first + lineShift, 0};
        const std::size_t newEnd = oldLines.Start(last) + byteShift;
        // At the result's end, the last line counts even without a newline.
        const bool atEnd = newEnd == newLines.Start(newLines.Count());
        change.newCount = (atEnd ? newLines.Count() : newLines.Of(newEnd)) - change.newFirst;
        lineShift += change.newCount - change.oldCount;
        while (change.oldCount > 0 && change.newCount > 0 &&
               oldLines.Line(change.oldFirst) == newLines.Line(change.newFirst)) {
            ++change.oldFirst, ++change.newFirst, --change.oldCount, --change.newCount;
        }
        while (change.oldCount > 0 && change.newCount > 0 &&
               oldLines.Line(change.oldFirst + change.oldCount - 1) ==
                   newLines.Line(change.newFirst + change.newCount - 1)) {
            --change.oldCount, --change.newCount;
        }
        if (change.oldCount > 0 || change.newCount > 0) changes.push_back(change);
    }
    return changes;
}

// "l,n" of a hunk header, as diff writes it: lines counted from 1, ",1"
// left out, and an empty range named by the line before it.
std::string HunkRange(std::size_t first, std::size_t count) {
    if (count == 1) return std::to_string(first + 1);
    return std::to_string(count == 0 ? first : first + 1) + "," + std::to_string(count);
}

void WriteLine(std::ostream& out, char mark, std::string_view line) {
    out.put(mark);
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    if (line.empty() || line.back() != '\n') out << "\n\\ No newline at end of file\n";
}

}  // namespace

void WriteUnifiedDiff(std::string_view path, std::string_view before, std::span<const TextEdit> edits,
                      std::ostream& out) {
    // Same rule as ApplyEdits; PlanEdits keeps the edits in the order it uses.
    const std::vector<TextEdit> applied = PlanEdits({edits.begin(), edits.end()}, before.size()).kept;
    const std::string after = ApplyEdits(before, applied);
    const Lines oldLines(before), newLines(after);
    const std::vector<Change> changes = FindChanges(oldLines, newLines, applied);
    if (changes.empty()) return;

    out << "--- a/" << path << "\n+++ b/" << path << "\n";
    for (std::size_t i = 0; i < changes.size();) {
        // One hunk: changes whose gaps are at most twice the context.
        std::size_t j = i + 1;
        while (j < changes.size() &&
               changes[j].oldFirst - (changes[j - 1].oldFirst + changes[j - 1].oldCount) <= 2 * kDiffContextLines) {
            ++j;
        }
        const Change& head = changes[i];
        const Change& tail = changes[j - 1];
        const std::size_t oldFirst = head.oldFirst - std::min(head.oldFirst, kDiffContextLines);
        const std::size_t oldEnd = std::min(oldLines.Count(), tail.oldFirst + tail.oldCount + kDiffContextLines);
        const std::size_t newFirst = head.newFirst - (head.oldFirst - oldFirst);
        const std::size_t newEnd = tail.newFirst + tail.newCount + (oldEnd - (tail.oldFirst + tail.oldCount));
        out << "@@ -" << HunkRange(oldFirst, oldEnd - oldFirst) << " +" << HunkRange(newFirst, newEnd - newFirst)
            << " @@\n";
        std::size_t line = oldFirst;  // the next old line to write as context
        for (std::size_t k = i; k < j; ++k) {
            for (; line < changes[k].oldFirst; ++line) WriteLine(out, ' ', oldLines.Line(line));
            for (std::size_t n = 0; n < changes[k].oldCount; ++n) WriteLine(out, '-', oldLines.Line(line + n));
            for (std::size_t n = 0; n < changes[k].newCount; ++n)
                WriteLine(out, '+', newLines.Line(changes[k].newFirst + n));
            line += changes[k].oldCount;
        }
        for (; line < oldEnd; ++line) WriteLine(out, ' ', oldLines.Line(line));
        i = j;
    }
}

}  // namespace zentaro::dedecms
