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
//  - the dump, for both tag forms, is one JSON object per line.
#include "checker.h"
#include "dump.h"
#include "engine_view.h"
#include "fragment_check.h"
#include "report/report.h"
#include "tag_reader.h"
#include "template_source.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace zentaro::dedecms;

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
    const std::vector<Finding> findings = CheckTemplate(fileBytes, encoding);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view fileBytes(reinterpret_cast<const char*>(data), size);
    CheckReader(fileBytes);
    // The detected encoding is always one of the two; each is also forced,
    // as a user may do for any file.
    const Encoding detected = DetectEncoding(fileBytes);
    CheckFindings(fileBytes, detected, /*sarifToo=*/true);
    CheckFindings(fileBytes, detected == Encoding::Utf8 ? Encoding::Gbk : Encoding::Utf8, /*sarifToo=*/false);
    CheckDump(fileBytes, kDedeTags);
    CheckDump(fileBytes, kFieldTags);
    CheckPiece(fileBytes);
    CheckEngineView(fileBytes);
    return 0;
}
