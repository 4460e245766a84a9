// An edit of a page's plain text keeps the earlier findings, moved; anything
// a check could read differently is checked again. Every accepted edit here
// is held to a whole check of the text after it: the findings must be the
// same in every byte (place, message, hint, suggestions).
#include "dedecms/checks/plain_edit.h"
#include "dedecms/pipeline/verified_check.h"

#include "template_mix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace zentaro::dedecms {
namespace {

// Everything a face shows of the findings, one line each.
std::string Described(const std::vector<Finding>& findings) {
    std::ostringstream out;
    for (const Finding& f : findings) {
        out << f.check->code << ' ' << f.range.begin << '-' << f.range.end << ' ' << f.message << " | " << f.hint;
        for (const Fix& s : f.suggestions) {
            out << " | " << s.title;
            for (const TextEdit& e : s.edits) out << ' ' << e.range.begin << '-' << e.range.end << '=' << e.replacement;
        }
        out << '\n';
    }
    return out.str();
}

std::string Described(const EngineReading& reading) {
    std::ostringstream out;
    for (const TagSignature& t : reading.tags) out << t.whole.begin << '-' << t.whole.end << ':' << t.value << ' ';
    out << "| dropped";
    for (ByteRange r : reading.dropped) out << ' ' << r.begin << '-' << r.end;
    out << " | printed";
    for (const RecordText& r : reading.printedInner) out << ' ' << r.inner.begin << '-' << r.inner.end << ':' << r.head;
    out << " | stop " << reading.stop;
    return out.str();
}

CheckedBytes WholeCheck(std::string_view text, text::Encoding encoding = text::Encoding::Utf8) {
    CheckedBytes checked;
    checked.findings = CheckFileWithoutFixes(text, encoding, {}, checked.reading);
    return checked;
}

std::string Edited(std::string_view before, ByteRange removed, std::string_view inserted) {
    std::string after(before.substr(0, removed.begin));
    after += inserted;
    after += before.substr(removed.end);
    return after;
}

// The edit's place is marked with "§" in `text`.
struct EditCase {
    const char* name;
    std::string text;
    std::size_t removed;    // bytes removed after the mark
    std::string inserted;   // then inserted there
    bool plain;             // whether the findings are moved rather than checked again
    text::Encoding encoding = text::Encoding::Utf8;
};

const std::string kHead = "<html><head><title>{dede:field.title/}</title></head><body>\n";
const std::string kTail = "\n{dede:nosuchtag/}\n<p>end of the page</p>\n";
std::string Page(std::string_view body) { return kHead + std::string(body) + kTail; }

const EditCase kCases[] = {
    // Plain: the later D101 moves with the text.
    {"word_in_paragraph", Page("<p>§</p>"), 0, "hello", true},
    {"chinese_in_paragraph", Page("<p>欢迎§光临</p>"), 0, "各位", true},
    {"word_before_tag", Page("§{dede:arclist row='5'}<li>[field:title/]</li>{/dede:arclist}"), 0, "x", true},
    {"word_after_tag", Page("{dede:field.title/}§abc def"), 3, "", true},
    {"space_between_words", Page("<p>one§ two</p>"), 1, "", true},
    {"script_line_far_from_braces", Page("<script>\nvar a = 1;\n§var b = 2;\n</script>"), 0, "x", true},

    // Inside what the engine reads as a tag (heads over several lines, so
    // that no brace stands on the edit's line).
    {"tag_attributes", Page("{dede:arclist row='5'\n§\ntitlelen='30'}[field:title/]{/dede:arclist}"), 0, "x", false},
    {"runphp_code", Page("{dede:field name='x' runphp='yes'}\n@me = \n§date\n{/dede:field}"), 0, "sys", false},
    // Inside a block's inner text, printed once per record.
    {"record_text", Page("{dede:arclist row='5'}\n<li>§[field:title/]</li>\n{/dede:arclist}"), 0, "x", true},
    {"record_text_before_closing", Page("{dede:arclist row='5'}\n<li>[field:title/]</li>\n§{/dede:arclist}"), 0,
     "x", true},
    {"record_text_at_its_start", Page("{dede:arclist row='5'}§<li>[field:title/]</li>\n{/dede:arclist}"), 0, "x",
     true},
    {"record_text_with_a_finding", Page("{dede:arclist row='5' row='6'}\n<li>§[field:title/]</li>\n{/dede:arclist}"),
     0, "x", false},
    {"field_tag_over_lines", Page("{dede:arclist}\n<li>[field:title\n§\n/]</li>\n{/dede:arclist}"), 0, "x", false},
    {"record_text_holding_a_brace", Page("{dede:arclist}\n<li>§x</li>{dede:x}\n{/dede:arclist}"), 0, "x", false},
    {"record_text_run_as_php", Page("{dede:arclist runphp='yes'}\n<li>§x</li>\n{/dede:arclist}"), 0, "x", false},
    {"record_text_ending_in_a_lone_zero", Page("{dede:arclist}\n<li>x</li>\n§{/dede:arclist}"), 0, "0", false},
    {"template_text", Page("{dede:channelartlist}\n<li>§x</li>\n{/dede:channelartlist}"), 0, "x", false},
    {"dropped_tag_over_many_lines",
     Page("{dede:arclist\n" + std::string(1100, 'a') + "\nb §c\n" + std::string(10, 'a') + "\n/}"), 0, "x", false},
    // Bytes that are syntax, or change lines.
    {"colon", Page("<p>dede§</p>"), 0, ":", false},
    {"line_break", Page("<p>a§b</p>"), 0, "\n", false},
    {"tab", Page("<p>a§b</p>"), 0, "\t", false},
    {"brace", Page("<p>a§b</p>"), 0, "}", false},
    // Words that meet syntax.
    {"closing_tag_name", Page("<p>{/dede:§</p>"), 0, "arclist", false},
    {"after_a_dash", Page("<p>a-§b</p>"), 0, "x", false},
    {"element_name", Page("<p>text</§p>"), 0, "x", false},
    // Places a word could still matter in.
    {"braces_on_the_line", Page("<p>{ a §b }</p>"), 0, "x", false},
    {"html_tag", Page("<a href='/' § >home</a>"), 0, "x", false},
    {"html_comment", Page("<!-- <b>old</b> §note <i>x</i> -->"), 0, "x", false},
    {"suppression_comment", Page("<!-- zentaro-check-disable-next-line §D101 -->"), 0, "D102 ", false},
    {"last_line_becoming_a_lone_zero", "<html><body>{dede:nosuchtag/}\n<p>end of the page, then a line</p>\n§"s, 0,
     "0", false},
    {"inside_byte_order_mark", "\xEF§\xBB\xBF" + Page("<p>text</p>"), 1, "", false},
    {"too_short_to_hold_a_tag", "<p>§</p>{dede:field.title/}\n"s, 0, "x", false},
    // Whole texts read otherwise.
    {"gbk", Page("<p>§</p>"), 0, "hello", false, text::Encoding::Gbk},
    {"before_a_stop", kHead + "<p>§</p>\n{dede:list pagesize='10'}x{/dede:list }\n<p>end of the page</p>\n", 0, "x",
     false},
    {"member_engine", Page("{dede:array.name/}{dede:var.x/}\n<p>§</p>"), 0, "x", false},
};

TEST(PlainEditTest, MovesFindingsOnlyWhereNothingElseChanges) {
    for (const EditCase& c : kCases) {
        std::string before = c.text;
        const std::size_t mark = before.find("§");
        ASSERT_NE(mark, std::string::npos) << c.name;
        before.erase(mark, std::string_view("§").size());
        const ByteRange removed{mark, mark + c.removed};
        const std::string after = Edited(before, removed, c.inserted);
        const CheckedBytes checked = WholeCheck(before, c.encoding);
        const ByteEdit edit = DifferenceOf(before, after);
        const std::optional<CheckedBytes> moved = CheckAfterPlainEdit(before, after, edit, c.encoding, checked.findings, checked.reading);
        EXPECT_EQ(moved.has_value(), c.plain) << c.name;
        if (!moved) continue;
        const CheckedBytes whole = WholeCheck(after, c.encoding);
        EXPECT_EQ(Described(moved->findings), Described(whole.findings)) << c.name;
        EXPECT_EQ(Described(moved->reading), Described(whole.reading)) << c.name;
        // Something was moved: the unknown tag's name at the end.
        ASSERT_FALSE(moved->findings.empty()) << c.name;
        EXPECT_EQ(moved->findings.back().range.begin, after.find("nosuchtag")) << c.name;
    }
}

TEST(PlainEditTest, DifferenceIsWhatLiesBetweenTheCommonStartAndEnd) {
    struct Case {
        std::string before, after;
        ByteEdit edit;
    } cases[] = {
        {"abc", "abc", {{3, 3}, {3, 3}}},
        {"abc", "abxc", {{2, 2}, {2, 3}}},
        {"abxc", "abc", {{2, 3}, {2, 2}}},
        {"aaa", "aaaa", {{3, 3}, {3, 4}}},  // the common end never reaches into the common start
        {"", "x", {{0, 0}, {0, 1}}},
        {std::string(1000, 'a') + "b" + std::string(1000, 'c'), std::string(1000, 'a') + "xy" + std::string(1000, 'c'),
         {{1000, 1001}, {1000, 1002}}},
    };
    for (const Case& c : cases) {
        const ByteEdit edit = DifferenceOf(c.before, c.after);
        EXPECT_EQ(edit.removed, c.edit.removed) << c.before << " -> " << c.after;
        EXPECT_EQ(edit.inserted, c.edit.inserted) << c.before << " -> " << c.after;
    }
}

std::vector<std::string> Templates() {
    std::vector<std::string> texts{bench::GenerateTemplateMix(60'000, 7)};
    for (const auto& entry : std::filesystem::directory_iterator(ZENTARO_SEEDS_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

// Random keystrokes and deletions, one after another, each on the text the
// last one left: a moved result is moved again by the next.
TEST(PlainEditTest, RandomEditsAgreeWithWholeChecks) {
    const char* typed[] = {"x", "ab", "中", "Hello world", " ", "7", ":", "}", "{", "\n", "/", "-", "dede", "{/dede:"};
    std::mt19937 random(11);
    std::size_t plain = 0, tried = 0;
    for (std::string text : Templates()) {
        CheckedBytes checked = WholeCheck(text);
        for (int i = 0; i < 300 && !text.empty(); ++i) {
            const std::size_t at = random() % (text.size() + 1);
            std::string after;
            if (random() % 3 == 0) {
                after = Edited(text, {at, std::min(text.size(), at + 1 + random() % 4)}, "");
            } else {
                after = Edited(text, {at, at}, typed[random() % std::size(typed)]);
            }
            const ByteEdit edit = DifferenceOf(text, after);
            std::optional<CheckedBytes> moved = CheckAfterPlainEdit(text, after, edit, text::Encoding::Utf8, checked.findings, checked.reading);
            CheckedBytes whole = WholeCheck(after);
            ++tried;
            if (moved) {
                ++plain;
                ASSERT_EQ(Described(moved->findings), Described(whole.findings))
                    << "edit at " << edit.removed.begin << " of:\n" << text;
                ASSERT_EQ(Described(moved->reading), Described(whole.reading))
                    << "edit at " << edit.removed.begin << " of:\n" << text;
                checked = std::move(*moved);
            } else {
                checked = std::move(whole);
            }
            text = std::move(after);
        }
    }
    EXPECT_GT(plain, 0u) << tried;
}

// What a designer does most: a word typed at the start of a line of a page,
// then taken away. Most of a page's lines start outside its tags; if few of
// these edits count as plain, the rules have grown too strict to be of use.
TEST(PlainEditTest, MostWordsTypedAtTheStartOfALineArePlain) {
    const std::string page = bench::GenerateTemplateMix(30'000, 3);
    const CheckedBytes checked = WholeCheck(page);
    std::size_t lines = 0, plain = 0;
    for (std::size_t start = 0; start < page.size(); start = page.find('\n', start) + 1) {
        if (page.find('\n', start) == std::string::npos) break;
        ++lines;
        const std::string after = Edited(page, {start, start}, "x");
        const std::optional<CheckedBytes> moved =
            CheckAfterPlainEdit(page, after, DifferenceOf(page, after), text::Encoding::Utf8, checked.findings, checked.reading);
        if (!moved) continue;
        ++plain;
        const CheckedBytes whole = WholeCheck(after);
        ASSERT_EQ(Described(moved->findings), Described(whole.findings)) << "line start " << start;
        ASSERT_EQ(Described(moved->reading), Described(whole.reading)) << "line start " << start;
        const std::optional<CheckedBytes> back =
            CheckAfterPlainEdit(after, page, DifferenceOf(after, page), text::Encoding::Utf8, moved->findings, moved->reading);
        ASSERT_TRUE(back.has_value()) << "line start " << start;
        ASSERT_EQ(Described(back->findings), Described(checked.findings)) << "line start " << start;
    }
    EXPECT_GT(plain * 3, lines * 2) << plain << " of " << lines;
}

}  // namespace
}  // namespace zentaro::dedecms
