// A page read in parts side by side gives exactly what one reading from the
// top gives: the same findings in the same order, word for word, and the
// same recorded reading. Parts are made small here so that templates of a
// few kilobytes are cut in many places.
#include "dedecms/checks/check_context.h"
#include "dedecms/checks/page_parts.h"
#include "template_mix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

struct Outcome {
    std::string described;  // findings and reading, one per line
    std::size_t partsTaken = 0;
};

std::string Described(const std::vector<Finding>& findings, const EngineReading& reading) {
    std::ostringstream out;
    const auto edits = [&](const Fix& fix) {
        out << " [" << fix.title;
        for (const TextEdit& e : fix.edits) out << " " << e.range.begin << "-" << e.range.end << ":" << e.replacement;
        out << "]";
    };
    for (const Finding& f : findings) {
        out << f.check->code << " " << f.range.begin << "-" << f.range.end << " " << f.message << " | " << f.hint;
        if (f.fix) edits(*f.fix);
        for (const Fix& s : f.suggestions) edits(s);
        out << "\n";
    }
    for (const TagSignature& t : reading.tags) out << "tag " << t.whole.begin << "-" << t.whole.end << " " << t.value << "\n";
    for (const ByteRange& d : reading.dropped) out << "dropped " << d.begin << "-" << d.end << "\n";
    for (const RecordText& r : reading.printedInner) out << "record " << r.inner.begin << "-" << r.inner.end << " " << r.head << "\n";
    out << "stop " << reading.stop << "\n";
    return out.str();
}

Outcome CheckInParts(std::string_view text, std::size_t cores, std::size_t minPartBytes) {
    const text::Encoding encoding = text::DetectEncoding(text);
    const CheckOptions options;
    std::vector<Finding> findings;
    EngineReading reading;
    reading.stop = text.size();
    CheckContext context(text, encoding, options, findings, {});
    context.RecordReading(&reading);
    Outcome outcome;
    outcome.partsTaken = CheckPageText(context, cores, minPartBytes);
    outcome.described = Described(findings, reading);
    return outcome;
}

std::string Repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// What a part could wrongly carry over or lose where it starts, each with
// tags enough around it for parts to start on either side.
std::vector<std::string> HeldOverTexts() {
    const std::string filler = Repeated("<p>{dede:field.title/}</p>\n", 30);
    return {
        // An HTML comment over library tags: reported once, not once per part.
        filler + "<!--\n{dede:arclist row='1'/}\n" + filler + "{dede:arclist row='2'/}\n-->\n" + filler,
        // A nested block of the same name: its outer closing tag comes much later.
        "{dede:channel type='top'}A{dede:channel type='son'}B{/dede:channel}" + filler + "{/dede:channel}" + filler,
        // A block ended early by "/}" whose closing tag a later block uses.
        "{dede:arclist row='1'}<li>x/}</li>" + filler + "{dede:arclist row='2'}[field:title/]{/dede:arclist}" + filler,
        // Reading stops in the second half.
        filler + filler + "{dede:list pagesize='1'}<li>[field:title/]</li>{/dede:list }" + filler,
        // ... and in the first.
        "{dede:list pagesize='1'}<li>[field:title/]</li>{/dede:list }" + filler + filler,
        // A block swallowing half the text.
        "<meta content=\"{dede:field.description}\">" + filler + "{/dede:field.description}" + filler,
    };
}

std::vector<std::string> Templates() {
    std::vector<std::string> texts = HeldOverTexts();
    texts.push_back(bench::GenerateTemplateMix(120'000, 5));
    for (const auto& entry : std::filesystem::directory_iterator(ZENTARO_SEEDS_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string seed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        texts.push_back(Repeated(seed, 6));  // GBK seeds too: parts start amid double-byte characters
    }
    return texts;
}

TEST(PagePartsTest, ReadInPartsAsInOne) {
    std::size_t taken = 0;
    for (const std::string& text : Templates()) {
        const std::string whole = CheckInParts(text, 1, kMinPartBytes).described;
        for (const std::size_t minPartBytes : {40, 300, 2000}) {
            for (const std::size_t cores : {2, 3, 8}) {
                const Outcome parts = CheckInParts(text, cores, minPartBytes);
                EXPECT_EQ(parts.described, whole) << "cores " << cores << ", parts of " << minPartBytes << " bytes:\n"
                                                  << text.substr(0, 300);
                taken += parts.partsTaken;
            }
        }
    }
    // The parts were joined, not each read to the end.
    EXPECT_GT(taken, 100u);
}

TEST(PagePartsTest, GeneratedMixIsJoinedAtEveryPart) {
    const std::string mix = bench::GenerateTemplateMix(600'000, 9);
    const Outcome parts = CheckInParts(mix, 4, 100'000);
    EXPECT_EQ(parts.partsTaken, 3u);
    EXPECT_EQ(parts.described, CheckInParts(mix, 1, kMinPartBytes).described);
}

}  // namespace
}  // namespace zentaro::dedecms
