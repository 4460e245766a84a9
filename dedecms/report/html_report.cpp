/*
 * Builds one self-contained HTML page of all findings. HtmlWriter buffers each file's section in
 * body_ and unreadable paths in unreadable_ as AddFile and AddUnreadable are called; only Finish
 * writes to the stream: head and inline style, summary lines, the unreadable list, then the
 * buffered findings. Each finding shows place, level, code and message, the MakeSourceExcerpt
 * line, a MarkLine bar under the marked text, and hint, fix and suggestion lines.
 */
#include "dedecms/reading/php_json.h"
#include "dedecms/report/report.h"
#include "dedecms/report/writers.h"

#include <algorithm>
#include <sstream>

namespace zentaro::dedecms {
namespace {

// Text as HTML shows it: valid UTF-8, the five special characters escaped.
std::string Escaped(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::string out;
    out.reserve(valid.size());
    for (const char c : valid) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string_view LevelWords(Severity severity) {
    switch (severity) {
        case Severity::Error: return "错误";
        case Severity::Warning: return "警告";
        case Severity::Info: return "附注";
    }
    return "错误";
}

// The line under the excerpt that marks the finding's text. The same text,
// laid out by the browser in the same fonts, hidden up to the mark and drawn
// as a bar under the marked part: the mark stands under its text whatever
// width a font gives each character (a caret line counted in columns drifts
// after Chinese text shown in a fallback font). A mark after the line's end
// is a bar one space wide.
std::string MarkLine(const SourceExcerpt& excerpt) {
    const std::string_view line = excerpt.line;
    // Offsets are clamped to the line so substr cannot throw, and the end never comes before the
    // begin.
    const std::size_t begin = std::min(excerpt.markBegin, line.size());
    const std::size_t end = std::clamp(excerpt.markEnd, begin, line.size());
    // An empty mark (a caret after the line's end) still gets one space so the bar has width.
    const std::string marked = end > begin ? Escaped(line.substr(begin, end - begin)) : std::string(" ");
    // The hidden pad repeats the text before the mark in the same font, so the bar starts exactly
    // under the marked text.
    return "<span class=\"pad\">" + Escaped(line.substr(0, begin)) + "</span><span class=\"mark\">" + marked +
           "</span>";
}

// tab-size 8 matches the excerpt's tab stops; .pad is invisible, and .mark draws transparent text
// with a top border as the bar.
constexpr std::string_view kStyle =
    "body{font-family:sans-serif;margin:1.5em;color:#1b2a3a;background:#fff}"
    "h1{font-size:1.4em}h2{font-size:1.1em;margin-top:1.6em;word-break:break-all}"
    ".finding{border-left:4px solid #8592a3;padding:.3em .8em;margin:.6em 0;background:#f6f8fb}"
    ".error{border-color:#b3261e}.warning{border-color:#8a5a00}.note{border-color:#1f4e86}"
    ".level{font-weight:bold}.error .level{color:#b3261e}.warning .level{color:#8a5a00}.note .level{color:#1f4e86}"
    "pre{background:#fff;border:1px solid #c5d0dd;padding:.4em;overflow-x:auto;tab-size:8;-moz-tab-size:8}"
    ".hint,.fix{margin:.2em 0}.unreadable{color:#b3261e}"
    ".pad{visibility:hidden}.mark{color:transparent;border-top:3px solid #b3261e}";

class HtmlWriter : public ReportWriter {
public:
    explicit HtmlWriter(std::ostream& out) : out_(out) {}

    void AddFile(const FileFindings& file) override {
        // Files without findings add no heading.
        if (file.findings.empty()) return;
        const text::TextLocator locator(file.bytes, file.encoding);
        const std::string path = Escaped(file.path);
        body_ << "<h2>" << path << "</h2>\n";
        for (const LocatedFinding& l : LocateFindings(file, locator)) {
            const Finding& f = *l.finding;
            // MarkLine works on the raw excerpt line, whose byte offsets markBegin and markEnd
            // refer to, and escapes its parts itself.
            const SourceExcerpt excerpt = MakeSourceExcerpt(locator, f.range);
            body_ << "<div class=\"finding " << SeverityName(SeverityOf(f)) << "\">\n<p><span class=\"place\">" << path
                  << ':' << l.begin.line << ':' << l.begin.column << "</span> <span class=\"level\">"
                  << LevelWords(SeverityOf(f)) << "</span> <code>" << CodeOf(f) << "</code> "
                  << Escaped(f.message) << "</p>\n<pre>" << Escaped(excerpt.line) << '\n'
                  << MarkLine(excerpt) << "</pre>\n";
            // Same order as the terminal notes: hint, fix, then suggestions.
            if (!f.hint.empty()) body_ << "<p class=\"hint\">提示: " << Escaped(f.hint) << "</p>\n";
            if (f.fix) body_ << "<p class=\"fix\">修复: " << Escaped(f.fix->title) << "</p>\n";
            for (const Fix& suggestion : f.suggestions)
                body_ << "<p class=\"fix\">建议: " << Escaped(suggestion.title) << "</p>\n";
            body_ << "</div>\n";
        }
    }

    void AddUnreadable(std::string_view path, std::string_view reason) override {
        // Buffered so the list can appear above the findings in Finish.
        unreadable_ << "<li>" << Escaped(path) << "：" << Escaped(reason) << "</li>\n";
    }

    void Finish(const ReportTotals& totals) override {
        out_ << "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
             << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
             << "<title>模板检查报告</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n"
             << "<h1>模板检查报告</h1>\n<p class=\"summary\">" << Escaped(SummarySentence(totals)) << "</p>\n";
        if (totals.shown) out_ << "<p class=\"summary\">" << Escaped(ShownSentence(*totals.shown)) << "</p>\n";
        const std::string unreadable = unreadable_.str();
        // The heading appears only when at least one path was unreadable.
        if (!unreadable.empty())
            out_ << "<h2>无法读取的路径</h2>\n<ul class=\"unreadable\">\n" << unreadable << "</ul>\n";
        // Buffered findings go last, after the summaries and unreadable list.
        out_ << body_.str() << "</body>\n</html>\n";
        out_.flush();
    }

private:
    std::ostream& out_;
    std::ostringstream body_;
    std::ostringstream unreadable_;
};

}  // namespace

std::unique_ptr<ReportWriter> MakeHtmlWriter(std::ostream& out) { return std::make_unique<HtmlWriter>(out); }

}  // namespace zentaro::dedecms
