/*
 * Prints findings as GCC/clang-style diagnostics: a "path:line:col: severity: message [code]"
 * header, one source line with a caret line under it, then hint, fix and suggestion notes.
 * MakeSourceExcerpt does most of the work: it decodes the characters around the finding's start
 * into cells, picks a window that fits maxColumns with ellipses where text is cut, and builds a
 * caret line whose tabs fall on the same stops as the source's. The HTML report reuses its excerpt
 * and mark offsets. WriteGccReport builds one TextLocator per file and writes each located
 * finding; WriteGccSummary prints the totals.
 */
#include "dedecms/report/report.h"
#include "text/display_width.h"

#include <algorithm>

namespace zentaro::dedecms {
namespace {

// Tabs are taken to stop every 8 columns, the tab-size the HTML report's CSS sets too.
constexpr std::size_t kTabStop = 8;
// Three bytes in UTF-8 but counted as one column.
constexpr std::string_view kEllipsis = "…";  // one column

// One character of the excerpt as printed.
struct Cell {
    std::size_t offset = 0;  // in the file
    std::string text;        // as shown
    // A tab's real width depends on its column, known only when printed.
    std::size_t width = 0;   // columns; for a tab, an estimate until placed
    bool tab = false;
};

}  // namespace

SourceExcerpt MakeSourceExcerpt(const text::TextLocator& locator, ByteRange range, std::size_t maxColumns) {
    // At least 8, so the budget maxColumns - 2 stays positive.
    maxColumns = std::max<std::size_t>(maxColumns, 8);
    const std::string_view bytes = locator.bytes();
    const std::string_view line = locator.LineBytesAt(range.begin);
    const std::size_t lineStart = static_cast<std::size_t>(line.data() - bytes.data());
    const std::size_t lineEnd = lineStart + line.size();
    // The caret is snapped to a character start inside the line; markEnd lies between it and the
    // line's end, so a range over several lines is marked to the end of the first.
    const std::size_t caret = std::clamp(locator.CharacterStart(range.begin), lineStart, lineEnd);
    const std::size_t markEnd = std::clamp(range.end, caret, lineEnd);

    // The characters around the caret: from the line's start when it is near,
    // else from up to maxColumns characters before; on to the line's end or
    // well past what a window can show.
    const std::size_t from =
        caret - lineStart <= 4 * maxColumns ? lineStart : locator.CharacterStartBefore(caret, maxColumns);
    std::vector<Cell> cells;
    std::size_t caretCell = 0;
    std::size_t widthFromCaret = 0;
    std::size_t cellsFromCaret = 0;
    std::size_t at = from;
    while (at < lineEnd) {
        // Past the caret, stop after more than maxColumns columns or 4 × maxColumns characters, so
        // a huge line is not decoded to its end.
        if (at >= caret && (widthFromCaret > maxColumns || cellsFromCaret > 4 * maxColumns)) break;
        // Limiting the bytes to lineEnd keeps decoding from reading into the next line.
        const text::TextCharacter ch = locator.CharacterAt(bytes.substr(0, lineEnd), at);
        Cell cell;
        cell.offset = at;
        cell.width = text::AppendVisible(ch.codePoint, cell.text);
        cell.tab = ch.codePoint == '\t';
        if (cell.tab) cell.width = kTabStop;  // at most
        // Records which cell holds the caret byte.
        if (at == caret) caretCell = cells.size();
        if (at >= caret) {
            widthFromCaret += cell.width;
            ++cellsFromCaret;
        }
        cells.push_back(std::move(cell));
        at += ch.size;
    }
    const bool cutBefore = from > lineStart;
    const bool cutAfter = at < lineEnd;
    // An empty one-column cell gives a caret at the line's end a place for '^'.
    if (caret == lineEnd) {  // the caret after the line's last character
        caretCell = cells.size();
        cells.push_back({caret, "", 1, false});
    }

    // The window [first, last) of cells to print.
    std::size_t first = 0;
    std::size_t last = cells.size();
    const auto widthOf = [&](std::size_t i) { return cells[i].width; };
    std::size_t total = 0;
    if (!cutBefore && !cutAfter) {
        std::size_t column = 0;  // tabs as they will really fall
        // Tabs advance to the next multiple of 8: a tab at column 3 takes 5 columns.
        for (const Cell& c : cells) column += c.tab ? kTabStop - column % kTabStop : c.width;
        total = column;
    }
    // The window is needed only when the line was cut or too wide; otherwise every cell is
    // printed.
    if (cutBefore || cutAfter || total > maxColumns) {
        const std::size_t budget = maxColumns - 2;  // room for both ellipses
        first = caretCell;
        last = caretCell + 1;
        // The marked range comes first, as far as it fits the budget after the caret cell.
        std::size_t used = widthOf(caretCell);
        while (last < cells.size() && cells[last].offset < markEnd && used + widthOf(last) <= budget) {
            used += widthOf(last++);
        }
        // Some text before the caret, then as much after as fits, then fill
        // with text before when the line ends soon.
        const std::size_t leftWanted = std::min(budget / 3, budget - used);
        std::size_t left = 0;
        while (first > 0 && left + widthOf(first - 1) <= leftWanted) left += widthOf(--first);
        // Leftover budget goes to the right first, then back to the left when the line ends early.
        used += left;
        while (last < cells.size() && used + widthOf(last) <= budget) used += widthOf(last++);
        while (first > 0 && used + widthOf(first - 1) <= budget) used += widthOf(--first);
    }
    const bool ellipsisBefore = first > 0 || cutBefore;
    const bool ellipsisAfter = last < cells.size() || cutAfter;

    SourceExcerpt excerpt;
    std::size_t column = 0;
    if (ellipsisBefore) {
        excerpt.line.append(kEllipsis);
        // A space under the ellipsis keeps the caret line aligned; printed text then starts at
        // column 1.
        excerpt.caret.push_back(' ');
        column = 1;
    }
    for (std::size_t i = first; i < last; ++i) {
        const Cell& c = cells[i];
        // Marked: the caret cell and later cells that start before markEnd.
        const bool marked = i == caretCell || (i > caretCell && c.offset < markEnd);
        const char mark = i == caretCell ? '^' : '~';
        // markBegin and markEnd are byte offsets into excerpt.line, which the HTML report uses to
        // draw its bar.
        if (i == caretCell) excerpt.markBegin = excerpt.line.size();
        excerpt.line.append(c.text);
        if (marked) excerpt.markEnd = excerpt.line.size();
        if (c.tab) {
            const std::size_t width = kTabStop - column % kTabStop;
            if (marked) excerpt.caret.push_back(mark);
            // The caret line gets its own tab so it reaches the same stop as the source's tab; a
            // marked tab one column wide is filled by its mark alone.
            if (!marked || width > 1) excerpt.caret.push_back('\t');
            column += width;
            continue;
        }
        if (marked) {
            excerpt.caret.push_back(mark);
            // A wide character (width 2) gets "^~" or "~~".
            if (c.width > 1) excerpt.caret.append(c.width - 1, '~');
        } else {
            excerpt.caret.append(c.width, ' ');
        }
        column += c.width;
    }
    if (ellipsisAfter) excerpt.line.append(kEllipsis);
    // Trailing blanks of the caret line are trimmed.
    while (!excerpt.caret.empty() && (excerpt.caret.back() == ' ' || excerpt.caret.back() == '\t')) {
        excerpt.caret.pop_back();
    }
    return excerpt;
}

std::vector<std::string> FindingNotes(const Finding& finding) {
    std::vector<std::string> notes;
    // Order: hint, then the fix, then each suggestion.
    if (!finding.hint.empty()) notes.push_back("提示: " + finding.hint);
    // Fix-its, as clang prints them: what --fix applies, then what
    // --unsafe-fixes would.
    if (finding.fix) notes.push_back("修复: " + finding.fix->title);
    for (const Fix& suggestion : finding.suggestions) notes.push_back("建议: " + suggestion.title);
    return notes;
}

// The whole diagnostic is built in one string and handed to the stream in one insertion.
void WriteGccFinding(const FileFindings& file, const text::TextLocator& locator, const LocatedFinding& l, std::ostream& out) {
    const Finding& f = *l.finding;
    std::string text;
    text.append(file.path)
        .append(":")
        .append(std::to_string(l.begin.line))
        .append(":")
        .append(std::to_string(l.begin.column))
        .append(": ")
        .append(SeverityName(SeverityOf(f)))
        .append(": ")
        .append(f.message)
        .append(" [")
        .append(CodeOf(f))
        .append("]\n");
    // Uses the excerpt's default column limit.
    const SourceExcerpt excerpt = MakeSourceExcerpt(locator, f.range);
    text.append(excerpt.line).append("\n").append(excerpt.caret).append("\n");
    for (const std::string& note : FindingNotes(f)) text.append(note).append("\n");
    out << text;
}

void WriteGccReport(const FileFindings& file, std::ostream& out) {
    // A file without findings prints nothing, not even its path.
    if (file.findings.empty()) return;
    const text::TextLocator locator(file.bytes, file.encoding);
    for (const LocatedFinding& l : LocateFindings(file, locator)) WriteGccFinding(file, locator, l, out);
}

void WriteGccSummary(const ReportTotals& totals, std::ostream& out) {
    out << SummarySentence(totals) << '\n';
    if (totals.shown) out << ShownSentence(*totals.shown) << '\n';
}

}  // namespace zentaro::dedecms
