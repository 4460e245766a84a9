// libFuzzer target: any bytes, as a template file, through everything that
// reads one. Beyond "no crash, no leak, no undefined behaviour" it checks what
// must hold for every input:
//  - the reader's tags lie inside the text, in order, without overlap, with
//    head and inner text inside the tag, and equal what a plain, quadratic
//    reading by the rules gives (same tags, same ends, same stop);
//  - the [field:] reading of every kept tag's inner text holds the same;
//  - the checker's findings name a check, lie inside the file and come
//    sorted, whatever encoding it is told;
//  - every report format writes them, JSON and SARIF as JSON that parses,
//    with one JSON entry per finding;
//  - the dump, for both tag forms, is one JSON object per line;
//  - the second engine's reader (member_reader.h) holds the same: tags
//    inside the text, in order, without overlap, equal to a plain reading by
//    that engine's rules (bounds, head, stop, and the attributes from a
//    literal run of its attribute parser); its dump is one JSON object per
//    line, plain and in hex; the checks for that engine's templates name a
//    check, a message and a hint, inside the file;
//  - the fixes (fix_engine.h), by the page engine and by the engine the text
//    suggests: the fixed text has no more errors than the original, even
//    with the suggestions; the bytes outside the edits are the original's,
//    in order, and the edits give the fixed text; the fixed text's findings
//    lie inside it, sorted;
//  - a plain edit (plain_edit.h) of the text, a word typed at a line's start
//    or a byte taken away there, gives the findings and reading of a whole
//    check of the edited text, wherever the edit is taken as plain;
//  - a page read in parts side by side (checks/page_parts.h), parts of a
//    fifth of the text, gives the findings and reading of one reading.
#include "dedecms/reading/ascii_case.h"
#include "dedecms/checks/checker.h"
#include "dedecms/checks/check_context.h"
#include "dedecms/checks/member_checker.h"
#include "dedecms/checks/page_parts.h"
#include "dedecms/reading/dump.h"
#include "dedecms/checks/engine_view.h"
#include "dedecms/fixes/fix_engine.h"
#include "dedecms/checks/fragment_check.h"
#include "dedecms/reading/member_reader.h"
#include "dedecms/checks/plain_edit.h"
#include "dedecms/report/report.h"
#include "dedecms/reading/tag_reader.h"
#include "dedecms/pipeline/verified_check.h"
#include "text/text_locator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace zentaro::dedecms;
using namespace zentaro::text;

namespace {

[[noreturn]] void Fail(const char* what, std::size_t a = 0, std::size_t b = 0) {
    std::fprintf(stderr, "invariant broken: %s (%zu, %zu)\n", what, a, b);
    std::abort();
}

void Require(bool holds, const char* what, std::size_t a = 0, std::size_t b = 0) {
    if (!holds) Fail(what, a, b);
}

bool Inside(ByteRange inner, std::size_t begin, std::size_t end) {
    return begin <= inner.begin && inner.begin <= inner.end && inner.end <= end;
}

// The scan as the rules describe it, searching the rest of the text for every
// tag: slow, but with nothing to get wrong about reusing earlier searches.
struct PlainTag {
    std::size_t start, end, endMark, headEnd;
    bool headClosed;
    TagEnding ending;
};

struct PlainReading {
    std::vector<PlainTag> tags;
    StopKind stop = StopKind::None;
    std::size_t stopAt = 0;
};

PlainReading ReadPlainly(std::string_view text, const TagSyntax& syntax) {
    PlainReading reading;
    const std::string start = syntax.StartMark();
    const std::string selfEnd = syntax.SelfEndMark();
    if (text.size() <= start.size() + 3) return reading;
    const std::size_t npos = std::string_view::npos;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t s = text.find(start, pos);
        if (s == npos) return reading;
        const std::size_t h = s + start.size();
        std::size_t j = h;
        for (; j < text.size() && j < h + kMaxRawNameBytes; ++j) {
            const char c = text[j];
            if (c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == syntax.close) break;
        }
        const std::string_view raw = text.substr(h, j - h);
        if (raw.empty()) {
            reading.stop = StopKind::EmptyName;
            reading.stopAt = s;
            return reading;
        }
        const std::string closing = syntax.ClosingMark() + std::string(raw) + syntax.close;
        const std::size_t e1 = text.find(selfEnd, h);
        const std::size_t e2 = text.find(start, h);
        const std::size_t e3 = text.find(closing, h);
        PlainTag tag{};
        if (e3 == npos || (e1 != npos && e2 != npos && e1 < e2 && e1 < e3)) {
            tag.endMark = e1;
            tag.end = e1 + selfEnd.size();
            tag.ending = TagEnding::SelfEnd;
        } else {
            tag.endMark = e3;
            tag.end = e3 + closing.size();
            tag.ending = TagEnding::ClosingTag;
        }
        if (tag.endMark == npos) {
            reading.stop = StopKind::NoEnd;
            reading.stopAt = s;
            return reading;
        }
        tag.start = s;
        tag.headEnd = tag.endMark;
        tag.headClosed = false;
        for (std::size_t k = h; k < tag.endMark; ++k) {
            if (text[k] == syntax.close && text[k - 1] != '\\') {
                tag.headEnd = k;
                tag.headClosed = true;
                break;
            }
        }
        reading.tags.push_back(tag);
        pos = tag.end;
    }
}

// The plain reading searches the whole rest of the text for every tag; past
// this size a long run would spend its time there instead of in our code.
constexpr std::size_t kPlainReadingLimit = 16 * 1024;

void CheckTag(const ReadTag& tag, std::string_view text, const TagSyntax& syntax, std::size_t base) {
    const std::size_t textEnd = base + text.size();
    Require(base <= tag.start && tag.start < tag.end && tag.end <= textEnd, "tag outside the text", tag.start, tag.end);
    Require(text.substr(tag.start - base).starts_with(syntax.StartMark()), "tag does not start at a start mark", tag.start);
    Require(Inside(tag.head, tag.start + syntax.StartMark().size(), tag.end), "head outside its tag", tag.head.begin, tag.head.end);
    Require(Inside(tag.inner, tag.head.end, tag.end), "inner text outside its tag", tag.inner.begin, tag.inner.end);
    Require(tag.start <= tag.endMark && tag.endMark < tag.end, "end mark outside its tag", tag.endMark, tag.end);
    Require(tag.inner.end == tag.endMark, "inner text does not end at the end mark", tag.inner.end, tag.endMark);
    const std::string_view ending = text.substr(tag.endMark - base, tag.end - tag.endMark);
    const std::string expected = tag.ending == TagEnding::SelfEnd
                                     ? syntax.SelfEndMark()
                                     : syntax.ClosingMark() + std::string(tag.rawName) + syntax.close;
    Require(ending == expected, "tag does not end with its end mark", tag.endMark, tag.end);
    const HeadReading& reading = tag.reading;
    if (reading.outcome == HeadOutcome::Read) {
        Require(Inside(reading.nameRange, tag.head.begin, tag.head.end), "name outside the head", reading.nameRange.begin,
                reading.nameRange.end);
        for (const WrittenAttribute& a : reading.written) {
            Require(Inside(a.keyRange, tag.head.begin, tag.head.end), "attribute key outside the head", a.keyRange.begin,
                    a.keyRange.end);
            Require(Inside(a.valueRange, tag.head.begin, tag.head.end), "attribute value outside the head",
                    a.valueRange.begin, a.valueRange.end);
        }
    }
}

// Reads `text` (at offset `base` of the file) with `syntax`, checks every
// tag, and compares with the plain reading; returns the tags read.
std::vector<ReadTag> ReadAndCheck(std::string_view text, const TagSyntax& syntax, std::size_t base) {
    TagReader reader(text, syntax, base);
    std::vector<ReadTag> tags;
    ReadTag tag;
    std::size_t previousEnd = base;
    while (reader.Next(tag)) {
        CheckTag(tag, text, syntax, base);
        Require(tag.start >= previousEnd, "tags overlap or go back", previousEnd, tag.start);
        // No start mark may be skipped between two tags.
        Require(text.find(syntax.StartMark(), previousEnd - base) + base == tag.start, "a tag was skipped", previousEnd,
                tag.start);
        previousEnd = tag.end;
        tags.push_back(tag);
    }
    const ReaderStop& stop = reader.stop();
    if (stop.kind != StopKind::None) {
        Require(stop.at >= previousEnd && stop.at < base + text.size(), "stop outside the unread text", stop.at);
    }
    if (text.size() > kPlainReadingLimit) return tags;
    const PlainReading plain = ReadPlainly(text, syntax);
    Require(plain.tags.size() == tags.size(), "tag count differs from the plain reading", tags.size(), plain.tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const ReadTag& t = tags[i];
        const PlainTag& p = plain.tags[i];
        Require(t.start == base + p.start && t.end == base + p.end && t.endMark == base + p.endMark,
                "tag bounds differ from the plain reading", t.start, base + p.start);
        Require(t.ending == p.ending && t.headClosed == p.headClosed && t.head.end == base + p.headEnd,
                "tag ending or head differs from the plain reading", t.start, t.head.end);
    }
    Require(stop.kind == plain.stop, "stop differs from the plain reading", static_cast<std::size_t>(stop.kind),
            static_cast<std::size_t>(plain.stop));
    if (stop.kind != StopKind::None) Require(stop.at == base + plain.stopAt, "stop place differs", stop.at, base + plain.stopAt);
    return tags;
}

void CheckReader(std::string_view fileBytes) {
    const std::string_view text = EngineText(fileBytes);
    Require(fileBytes.starts_with(text) && fileBytes.size() - text.size() <= 1, "engine text is not the file");
    for (const ReadTag& tag : ReadAndCheck(text, kDedeTags, 0)) {
        if (!tag.kept() || tag.inner.begin == tag.inner.end) continue;
        ReadAndCheck(text.substr(tag.inner.begin, tag.inner.end - tag.inner.begin), kFieldTags, tag.inner.begin);
    }
    // A file read with the inner-text form straight away, as some handlers do.
    ReadAndCheck(text, kFieldTags, 0);
}

// The second engine, as plainly as its rules say: for each tag the rest of the
// text is searched, and heads are parsed byte by byte into a map.
struct PlainMemberTag {
    std::size_t start, end, endMark, headEnd;
    bool headClosed;
    MemberTagEnding ending;
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // without "tagname"
};

struct PlainMemberReading {
    std::vector<PlainMemberTag> tags;
    MemberStopKind stop = MemberStopKind::None;
    std::size_t stopAt = 0;
};

bool PhpTrimmed(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0' || c == '\v'; }

std::string PhpTrim(std::string_view s) {
    while (!s.empty() && PhpTrimmed(s.front())) s.remove_prefix(1);
    while (!s.empty() && PhpTrimmed(s.back())) s.remove_suffix(1);
    return std::string(s);
}

void PlainStore(std::vector<std::pair<std::string, std::string>>& map, const std::string& key, const std::string& value) {
    for (auto& [k, v] : map) {
        if (k == key) {
            v = value;
            return;
        }
    }
    map.emplace_back(key, value);
}

std::vector<std::pair<std::string, std::string>> PlainMemberAttributes(std::string_view head) {
    std::vector<std::pair<std::string, std::string>> map;
    std::string collapsed;
    for (std::size_t i = 0; i < head.size(); ++i) {
        const char c = head[i];
        const bool ws = c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f';
        if (!ws) {
            collapsed.push_back(c);
            continue;
        }
        collapsed.push_back(' ');
        while (i + 1 < head.size() && (head[i + 1] == ' ' || head[i + 1] == '\r' || head[i + 1] == '\n' ||
                                       head[i + 1] == '\t' || head[i + 1] == '\f')) {
            ++i;
        }
    }
    const std::string src = PhpTrim(collapsed);
    if (src.empty() || src.size() > kMaxAttributeBytes) return map;
    map.emplace_back("tagname", "");
    std::size_t i = 0;
    std::string word;
    while (i < src.size() && src[i] != ' ') word.push_back(src[i++]);
    std::vector<std::string> parts(1);
    for (const char c : word) {
        if (c == '.') parts.emplace_back();
        else parts.back().push_back(c);
    }
    map[0].second = LowerAscii(parts[0]);
    if (parts.size() >= 3) {
        std::string okname = parts[1];
        for (std::size_t j = 2; j < parts.size(); ++j) okname += "['" + parts[j] + "']";
        PlainStore(map, "name", okname);
    } else if (parts.size() == 2 && !parts[1].empty()) {
        PlainStore(map, "name", parts[1]);
    }
    if (i < src.size()) {
        int state = -1;
        std::string att, value;
        char quote = ' ';
        for (; i < src.size(); ++i) {
            const char d = src[i];
            if (state == -1) {
                if (d != '=') {
                    att.push_back(d);
                } else {
                    att = LowerAscii(PhpTrim(att));
                    state = 0;
                }
            } else if (state == 0) {
                if (d == ' ') continue;
                quote = (d == '\'' || d == '"') ? d : ' ';
                if (quote == ' ') value.push_back(d);
                state = 1;
            } else if (d == quote && src[i - 1] != '\\') {
                PlainStore(map, att, PhpTrim(value));
                att.clear();
                value.clear();
                state = -1;
            } else {
                value.push_back(d);
            }
        }
        if (!att.empty()) PlainStore(map, att, PhpTrim(value));
    }
    map.erase(map.begin());  // "tagname", which may have been replaced but keeps its first place
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it->first == "tagname") {
            map.erase(it);
            break;
        }
    }
    return map;
}

PlainMemberReading ReadMemberPlainly(std::string_view text) {
    PlainMemberReading reading;
    const std::size_t npos = std::string_view::npos;
    if (text.size() <= 9) return reading;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t s = text.find("{dede:", pos);
        if (s == npos) return reading;
        const std::size_t h = s + 6;
        std::string raw;
        for (std::size_t j = h; j < h + kMaxRawNameBytes && j < text.size(); ++j) {
            const char c = text[j];
            if (c == ' ' || c == '>' || c == '/' || c == '\r' || c == '\n' || c == '\t' || c == '}' || c == '.') break;
            raw.push_back(c);
        }
        if (raw.empty()) {
            reading.stop = MemberStopKind::EmptyName;
            reading.stopAt = s;
            return reading;
        }
        const std::string closing = "{/dede:" + raw + "}";
        const std::size_t e1 = text.find("/}", h);
        const std::size_t e2 = text.find("{dede:", h);
        const std::size_t e3 = text.find(closing, h);
        PlainMemberTag tag{};
        if (e3 == npos || (e1 != npos && e2 != npos && e1 < e2 && e1 < e3)) {
            tag.endMark = e1;
            tag.end = e1 + 2;
            tag.ending = MemberTagEnding::SelfEnd;
        } else {
            tag.endMark = e3;
            tag.end = e3 + closing.size();
            tag.ending = MemberTagEnding::ClosingTag;
        }
        if (tag.endMark == npos) {
            reading.stop = MemberStopKind::NoEnd;
            reading.stopAt = s;
            return reading;
        }
        tag.start = s;
        tag.headEnd = tag.endMark;
        tag.headClosed = false;
        for (std::size_t k = h; k < tag.endMark; ++k) {
            if (text[k] == '}') {
                tag.headEnd = k;
                tag.headClosed = true;
                break;
            }
        }
        tag.name = LowerAscii(raw);
        const std::string head(text.substr(h, tag.headEnd - h));
        if (IsMemberIfName(tag.name)) {
            std::size_t cut = 0;
            if (head.starts_with("if")) {
                std::size_t j = 2;
                while (j < head.size() && head[j] >= '0' && head[j] <= '9') ++j;
                if (j < head.size() && (head[j] == ' ' || head[j] == '\t' || head[j] == '\r' || head[j] == '\n')) cut = j + 1;
            }
            tag.attributes.emplace_back("condition", head.substr(cut));
        } else if (tag.name == "php") {
            std::size_t cut = 0;
            if (head.starts_with("php")) {
                std::size_t j = 3;
                while (j < head.size() && head[j] >= '0' && head[j] <= '9') ++j;
                if (j < head.size() && (head[j] == ' ' || head[j] == '\t' || head[j] == '\r' || head[j] == '\n')) cut = j + 1;
            }
            tag.attributes.emplace_back("code", "<?php\r\n" + PhpTrim(std::string_view(head).substr(cut)) + "\r\n?>");
        } else {
            tag.attributes = PlainMemberAttributes(head);
        }
        reading.tags.push_back(std::move(tag));
        pos = reading.tags.back().end;
    }
}

void CheckMemberReader(std::string_view text) {
    MemberReader reader(text);
    std::vector<MemberTag> tags;
    MemberTag tag;
    std::size_t previousEnd = 0;
    while (reader.Next(tag)) {
        Require(tag.start >= previousEnd && tag.start < tag.end && tag.end <= text.size(), "member tag out of order or outside",
                tag.start, tag.end);
        Require(text.find("{dede:", previousEnd) == tag.start, "member reader skipped a tag", previousEnd, tag.start);
        Require(Inside(tag.rawName, tag.start + 6, tag.end) && tag.rawName.begin == tag.start + 6, "member name outside its tag",
                tag.rawName.begin, tag.rawName.end);
        Require(Inside(tag.head, tag.start + 6, tag.end) && tag.head.begin == tag.rawName.begin && tag.rawName.end <= tag.head.end,
                "member head outside its tag", tag.head.begin, tag.head.end);
        Require(Inside(tag.inner, tag.head.end, tag.end) && tag.inner.end == tag.endMark, "member inner text outside its tag",
                tag.inner.begin, tag.inner.end);
        for (const MemberAttribute& a : tag.attributes) {
            Require(Inside(a.keyRange, tag.head.begin, tag.head.end), "member attribute key outside the head", a.keyRange.begin,
                    a.keyRange.end);
        }
        previousEnd = tag.end;
        tags.push_back(tag);
    }
    const MemberStop& stop = reader.stop();
    if (stop.kind != MemberStopKind::None) {
        Require(stop.at >= previousEnd && stop.at < text.size(), "member stop outside the unread text", stop.at);
    }
    if (text.size() > kPlainReadingLimit) return;
    const PlainMemberReading plain = ReadMemberPlainly(text);
    Require(plain.tags.size() == tags.size(), "member tag count differs from the plain reading", tags.size(), plain.tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const MemberTag& t = tags[i];
        const PlainMemberTag& p = plain.tags[i];
        Require(t.start == p.start && t.end == p.end && t.endMark == p.endMark && t.ending == p.ending &&
                    t.headClosed == p.headClosed && t.head.end == p.headEnd && t.name == p.name,
                "member tag differs from the plain reading", t.start, p.start);
        Require(t.attributes.size() == p.attributes.size(), "member attribute count differs", t.attributes.size(),
                p.attributes.size());
        for (std::size_t k = 0; k < t.attributes.size(); ++k) {
            Require(t.attributes[k].key == p.attributes[k].first && t.attributes[k].value == p.attributes[k].second,
                    "member attribute differs from the plain reading", t.start, k);
        }
    }
    Require(stop.kind == plain.stop, "member stop differs from the plain reading", static_cast<std::size_t>(stop.kind),
            static_cast<std::size_t>(plain.stop));
    if (stop.kind != MemberStopKind::None) Require(stop.at == plain.stopAt, "member stop place differs", stop.at, plain.stopAt);
}

// Takes what is written and throws it away.
class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

nlohmann::json ParsedOrFail(const std::string& text, const char* what) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    Require(!parsed.is_discarded(), what, text.size());
    return parsed;
}

// SARIF is checked for one of the two encodings only: most of its text (every
// check as a rule) is the same each time, and it costs more than all else.
void CheckReports(const FileFindings& file, bool sarifToo) {
    DiscardingBuffer buffer;
    std::ostream discarded(&buffer);
    WriteGccReport(file, discarded);
    WriteGithubReport(file, discarded);
    std::ostringstream json;
    WriteJsonReport({&file, 1}, json);
    const nlohmann::json entries = ParsedOrFail(json.str(), "JSON report does not parse");
    Require(entries.is_array() && entries.size() == file.findings.size(), "JSON report lost findings", entries.size(),
            file.findings.size());
    if (!sarifToo) return;
    std::ostringstream sarif;
    WriteSarifReport({&file, 1}, SarifRun{"0", {}, {}}, sarif);
    Require(ParsedOrFail(sarif.str(), "SARIF report does not parse").is_object(), "SARIF report is not an object");
}

void CheckFindings(std::string_view fileBytes, Encoding encoding, bool sarifToo) {
    // Read by the page engine whatever the text suggests: a "<?php" or two
    // data lists in the input must not turn the page checks off here.
    CheckOptions options;
    options.engine = TemplateEngine::Page;
    const std::vector<Finding> findings = CheckTemplate(fileBytes, encoding, options);
    std::size_t previousBegin = 0;
    for (const Finding& f : findings) {
        Require(f.check != nullptr, "finding without a check");
        Require(f.range.begin <= f.range.end && f.range.end <= fileBytes.size(), "finding outside the file", f.range.begin,
                f.range.end);
        Require(f.range.begin >= previousBegin, "findings out of order", previousBegin, f.range.begin);
        Require(!f.message.empty(), "finding without a message", f.range.begin);
        previousBegin = f.range.begin;
    }
    // A path that needs escaping in every format, and is not valid UTF-8.
    CheckReports({"模板/a b:%,\xff.htm", fileBytes, encoding, findings}, sarifToo);
}

void CheckDump(std::string_view fileBytes, const TagSyntax& syntax) {
    std::ostringstream out;
    WriteDump(fileBytes, syntax, out);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        Require(ParsedOrFail(line, "dump line does not parse").is_object(), "dump line is not a JSON object", line.size());
    }
}

void CheckMemberFindings(std::string_view fileBytes) {
    std::vector<Finding> findings;
    const CheckOptions options;
    CheckContext context(fileBytes, DetectEncoding(fileBytes), options, findings);
    CheckMemberTemplate(context, nullptr);
    for (const Finding& f : findings) {
        Require(f.check != nullptr && !f.message.empty() && !f.hint.empty(), "member finding without check, message or hint",
                f.range.begin);
        Require(f.range.begin <= f.range.end && f.range.end <= fileBytes.size(), "member finding outside the file",
                f.range.begin, f.range.end);
    }
}

void CheckMemberDump(std::string_view fileBytes, bool hex) {
    std::ostringstream out;
    WriteMemberDump(fileBytes, hex, out);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        Require(ParsedOrFail(line, "member dump line does not parse").is_object(), "member dump line is not a JSON object",
                line.size());
    }
}

// The output box's live check: any text a user types or pastes.
void CheckPiece(std::string_view text) {
    for (const Finding& f : CheckFragment(text)) {
        Require(f.check != nullptr && f.check->severity != Severity::Info, "piece finding without a check or a note");
        Require(f.range.begin <= f.range.end && f.range.end <= text.size(), "piece finding outside the text",
                f.range.begin, f.range.end);
        Require(!f.message.empty(), "piece finding without a message", f.range.begin);
    }
}

// The shading of the check window: spans in order, apart, inside the file.
void CheckEngineView(std::string_view fileBytes) {
    std::size_t previousEnd = 0;
    for (const EngineSpan& span : ReadEngineView(fileBytes)) {
        Require(previousEnd <= span.range.begin && span.range.begin < span.range.end &&
                    span.range.end <= fileBytes.size(),
                "engine view span out of order or outside the file", span.range.begin, span.range.end);
        previousEnd = span.range.end;
    }
}

std::size_t ErrorCount(const std::vector<Finding>& findings) {
    return static_cast<std::size_t>(std::ranges::count_if(
        findings, [](const Finding& f) { return f.check != nullptr && f.check->severity == Severity::Error; }));
}

// Walks the edits over the original: the bytes between them must stand in
// the fixed text unchanged, each edit's replacement in between.
void CheckKeptBytes(std::string_view original, const FixOutcome& outcome) {
    Require(ApplyEdits(original, outcome.edits) == outcome.bytes, "the edits do not give the fixed text",
            outcome.edits.size(), outcome.bytes.size());
    const std::string_view fixed = outcome.bytes;
    std::size_t from = 0;  // in the original
    std::size_t at = 0;    // in the fixed text
    for (const TextEdit& edit : outcome.edits) {
        Require(from <= edit.range.begin && edit.range.begin <= edit.range.end && edit.range.end <= original.size(),
                "fix edits out of order, overlapping or outside the text", edit.range.begin, edit.range.end);
        const std::size_t kept = edit.range.begin - from;
        Require(fixed.substr(at, kept) == original.substr(from, kept), "a byte outside the edits changed", from, at);
        at += kept;
        Require(fixed.substr(at, edit.replacement.size()) == edit.replacement, "an edit's replacement is not in place",
                edit.range.begin, at);
        at += edit.replacement.size();
        from = edit.range.end;
    }
    Require(fixed.substr(at) == original.substr(from), "a byte after the last edit changed", from, at);
}

void CheckFixes(std::string_view fileBytes, Encoding encoding, const CheckOptions& options) {
    const std::size_t errorsBefore = ErrorCount(CheckTemplate(fileBytes, encoding, options));
    const FixOutcome safe = ApplyFixes(fileBytes, encoding, options, FixLevel::Safe);
    CheckKeptBytes(fileBytes, safe);
    const std::vector<Finding> after = CheckTemplate(safe.bytes, encoding, options);
    Require(ErrorCount(after) <= errorsBefore, "the safe fixes added errors", errorsBefore, ErrorCount(after));
    std::size_t previousBegin = 0;
    for (const Finding& f : safe.remaining) {
        Require(f.check != nullptr, "remaining finding without a check");
        Require(f.range.begin <= f.range.end && f.range.end <= safe.bytes.size(), "remaining finding outside the fixed text",
                f.range.begin, f.range.end);
        Require(f.range.begin >= previousBegin, "remaining findings out of order", previousBegin, f.range.begin);
        previousBegin = f.range.begin;
    }
    Require(ErrorCount(safe.remaining) == ErrorCount(after), "remaining findings are not the fixed text's",
            ErrorCount(safe.remaining), ErrorCount(after));
    const FixOutcome suggested = ApplyFixes(fileBytes, encoding, options, FixLevel::Suggestions);
    CheckKeptBytes(fileBytes, suggested);
    const std::size_t errorsSuggested = ErrorCount(CheckTemplate(suggested.bytes, encoding, options));
    Require(errorsSuggested <= errorsBefore, "the suggestions added errors", errorsBefore, errorsSuggested);
}

bool SameFindings(const std::vector<Finding>& a, const std::vector<Finding>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].check != b[i].check || !(a[i].range == b[i].range) || a[i].message != b[i].message ||
            a[i].hint != b[i].hint || a[i].suggestions.size() != b[i].suggestions.size()) {
            return false;
        }
        for (std::size_t k = 0; k < a[i].suggestions.size(); ++k) {
            if (a[i].suggestions[k].title != b[i].suggestions[k].title ||
                a[i].suggestions[k].edits != b[i].suggestions[k].edits) {
                return false;
            }
        }
    }
    return true;
}

bool SameReading(const EngineReading& a, const EngineReading& b) {
    if (a.tags.size() != b.tags.size() || a.stop != b.stop || a.dropped != b.dropped || a.printedInner != b.printedInner) {
        return false;
    }
    for (std::size_t i = 0; i < a.tags.size(); ++i) {
        if (!(a.tags[i].whole == b.tags[i].whole) || a.tags[i].value != b.tags[i].value) return false;
    }
    return true;
}

void CheckPlainEdits(std::string_view fileBytes) {
    CheckedBytes before;
    before.findings = CheckFileWithoutFixes(fileBytes, Encoding::Utf8, {}, before.reading);
    std::size_t lineStart = 0;
    for (int line = 0; line < 6 && lineStart <= fileBytes.size(); ++line) {
        for (const bool typing : {true, false}) {
            if (!typing && lineStart == 0) continue;
            std::string after(fileBytes);
            if (typing) {
                after.insert(lineStart, line % 2 ? "x" : "中");
            } else {
                after.erase(lineStart - 1, 1);
            }
            const ByteEdit edit = DifferenceOf(fileBytes, after);
            const std::optional<CheckedBytes> moved =
                CheckAfterPlainEdit(fileBytes, after, edit, Encoding::Utf8, before.findings, before.reading);
            if (!moved) continue;
            CheckedBytes whole;
            whole.findings = CheckFileWithoutFixes(after, Encoding::Utf8, {}, whole.reading);
            Require(SameFindings(moved->findings, whole.findings), "a plain edit's moved findings differ", edit.removed.begin);
            Require(SameReading(moved->reading, whole.reading), "a plain edit's moved reading differs", edit.removed.begin);
        }
        const std::size_t next = fileBytes.find('\n', lineStart);
        if (next == std::string_view::npos) break;
        lineStart = next + 1;
    }
}

// A page read in parts side by side gives what one reading gives.
void CheckPageParts(std::string_view fileBytes) {
    const CheckOptions options;
    const auto read = [&](std::size_t cores, std::size_t minPartBytes, CheckedBytes& out) {
        out.reading.stop = fileBytes.size();
        CheckContext context(fileBytes, DetectEncoding(fileBytes), options, out.findings);
        context.RecordReading(&out.reading);
        CheckPageText(context, cores, minPartBytes);
    };
    CheckedBytes whole, parts;
    read(1, kMinPartBytes, whole);
    read(3, std::max<std::size_t>(fileBytes.size() / 5, 8), parts);
    Require(SameFindings(parts.findings, whole.findings), "a page read in parts has other findings");
    Require(SameReading(parts.reading, whole.reading), "a page read in parts has another reading");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view fileBytes(reinterpret_cast<const char*>(data), size);
    CheckReader(fileBytes);
    CheckMemberReader(fileBytes);
    // The detected encoding is always one of the two; each is also forced,
    // as a user may do for any file.
    const Encoding detected = DetectEncoding(fileBytes);
    CheckFindings(fileBytes, detected, /*sarifToo=*/true);
    CheckFindings(fileBytes, detected == Encoding::Utf8 ? Encoding::Gbk : Encoding::Utf8, /*sarifToo=*/false);
    CheckDump(fileBytes, kDedeTags);
    CheckDump(fileBytes, kFieldTags);
    CheckMemberDump(fileBytes, /*hex=*/false);
    CheckMemberDump(fileBytes, /*hex=*/true);
    CheckMemberFindings(fileBytes);
    CheckPiece(fileBytes);
    CheckEngineView(fileBytes);
    // As CheckFindings, the page engine whatever the text suggests; then the
    // engine the text itself suggests.
    CheckOptions pageEngine;
    pageEngine.engine = TemplateEngine::Page;
    CheckFixes(fileBytes, detected, pageEngine);
    CheckFixes(fileBytes, detected, {});
    CheckPlainEdits(fileBytes);
    CheckPageParts(fileBytes);
    return 0;
}
