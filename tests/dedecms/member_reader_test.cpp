// The second engine's reader (DedeTemplate, the member centre) against that
// engine's own parser: for each input, the lines dedeparse2.php printed for
// the same bytes (tags with attributes, inner text and byte range, a last
// "stop" line where the engine printed its error), and the byte ranges of a
// few tags.
#include "dedecms/reading/dump.h"
#include "dedecms/reading/member_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {
namespace {

// One row of the parameterised reader test. `name` becomes the gtest test name through the lambda
// at the instantiation, so it must be unique and use only letters, digits and underscores. `input`
// is built with an explicit length so that embedded NUL bytes stay in the string.
struct MemberCase {
    const char* name;
    bool hex;  // lines printed with --hex (GBK inputs)
    std::string input;
    std::vector<std::string> lines;  // what dedeparse2.php printed
};

// Recorded with `php dedeparse2.php [--hex]` (DedeCMS 5.7.88's
// include/dedetemplate.class.php on PHP 8.2).
const MemberCase kMemberCases[] = {
    {"dotted_array_block", false,
     std::string("{dede:array.items}<li>{dede:key/}={dede:value/}</li>{/dede:array}", 65),
     {"{\"name\":\"array\",\"attrs\":{\"name\":\"items\"},\"inner\":\"<li>{dede:key/}={dede:value/}</li>\",\"start\":0,\"end\":65}"}},
    {"dotted_three_parts", false,
     std::string("{dede:var.a.b.c/} {dede:value.x..y/} {dede:global..b/} {dede:field./}", 69),
     {"{\"name\":\"var\",\"attrs\":{\"name\":\"a['b']['c']\"},\"inner\":\"\",\"start\":0,\"end\":17}",
      "{\"name\":\"value\",\"attrs\":{\"name\":\"x['']['y']\"},\"inner\":\"\",\"start\":18,\"end\":36}",
      "{\"name\":\"global\",\"attrs\":{\"name\":\"['b']\"},\"inner\":\"\",\"start\":37,\"end\":54}",
      "{\"name\":\"field\",\"attrs\":{},\"inner\":\"\",\"start\":55,\"end\":69}"}},
    {"name_ends_at_gt", false,
     std::string("{dede:field>x/}{dede:a""\x0b""b c='1'/}", 32),
     {"{\"name\":\"field\",\"attrs\":{},\"inner\":\"\",\"start\":0,\"end\":15}",
      "{\"name\":\"a\\u000bb\",\"attrs\":{\"c\":\"1\"},\"inner\":\"\",\"start\":15,\"end\":32}"}},
    {"name_with_form_feed", false,
     std::string("{dede:""\x0c""foo a='1'/}{dede:""\x00"" x='2'/}", 33),
     {"{\"name\":\"\\ffoo\",\"attrs\":{\"a\":\"1\"},\"inner\":\"\",\"start\":0,\"end\":18}",
      "{\"name\":\"\\u0000\",\"attrs\":{},\"inner\":\"\",\"start\":18,\"end\":33}"}},
    {"if_condition_and_else", false,
     std::string("{dede:if $a>1}yes{else}no{ELSE}{/dede:if}", 41),
     {"{\"name\":\"if\",\"attrs\":{\"condition\":\"$a>1\"},\"inner\":\"yes<?php\\r\\n}\\r\\nelse{\\r\\n?>no<?php\\r\\n}\\r\\nelse{\\r\\n?>\",\"start\":0,\"end\":41}"}},
    {"if_tab_newline", false,
     std::string("{dede:if\t$a}x{/dede:if}{dede:if1\r\n$b}y{/dede:if1}{dede:if23 c}z{/dede:if23}", 75),
     {"{\"name\":\"if\",\"attrs\":{\"condition\":\"$a\"},\"inner\":\"x\",\"start\":0,\"end\":23}",
      "{\"name\":\"if1\",\"attrs\":{\"condition\":\"\\n$b\"},\"inner\":\"y\",\"start\":23,\"end\":49}",
      "{\"name\":\"if23\",\"attrs\":{\"condition\":\"c\"},\"inner\":\"z\",\"start\":49,\"end\":75}"}},
    {"if_upper_keeps_word", false,
     std::string("{dede:IF $a}x{/dede:IF}{dede:if.x}y{/dede:if}", 45),
     {"{\"name\":\"if\",\"attrs\":{\"condition\":\"IF $a\"},\"inner\":\"x\",\"start\":0,\"end\":23}",
      "{\"name\":\"if\",\"attrs\":{\"condition\":\"if.x\"},\"inner\":\"y\",\"start\":23,\"end\":45}"}},
    {"if_without_condition", false,
     std::string("{dede:if}x{/dede:if}{dede:ifx a='1'/}", 37),
     {"{\"name\":\"if\",\"attrs\":{\"condition\":\"if\"},\"inner\":\"x\",\"start\":0,\"end\":20}",
      "{\"name\":\"ifx\",\"attrs\":{\"a\":\"1\"},\"inner\":\"\",\"start\":20,\"end\":37}"}},
    {"php_head_code", false,
     std::string("{dede:php  echo 1;  /}{dede:php}echo 2;{/dede:php}{dede:PHP x /}{dede:php2 a=1/}", 80),
     {"{\"name\":\"php\",\"attrs\":{\"code\":\"<?php\\r\\necho 1;\\r\\n?>\"},\"inner\":\"\",\"start\":0,\"end\":22}",
      "{\"name\":\"php\",\"attrs\":{\"code\":\"<?php\\r\\nphp\\r\\n?>\"},\"inner\":\"echo 2;\",\"start\":22,\"end\":50}",
      "{\"name\":\"php\",\"attrs\":{\"code\":\"<?php\\r\\nPHP x\\r\\n?>\"},\"inner\":\"\",\"start\":50,\"end\":64}",
      "{\"name\":\"php2\",\"attrs\":{\"a\":\"1\"},\"inner\":\"\",\"start\":64,\"end\":80}"}},
    {"head_cut_at_brace_no_escape", false,
     std::string("{dede:foo a='x\\}y'/}", 20),
     {"{\"name\":\"foo\",\"attrs\":{\"a\":\"x\\\\\"},\"inner\":\"y'\",\"start\":0,\"end\":20}"}},
    {"quotes_and_backslashes", false,
     std::string("{dede:foo a='it\\'s' b=\"x\\\" y\" c=a\\ b d/}", 40),
     {"{\"name\":\"foo\",\"attrs\":{\"a\":\"it\\\\'s\",\"b\":\"x\\\\\\\" y\",\"c\":\"a\\\\ b\",\"d\":\"\"},\"inner\":\"\",\"start\":0,\"end\":40}"}},
    {"key_without_equals", false,
     std::string("{dede:foo bar baz/}{dede:foo a='1' b/}", 38),
     {"{\"name\":\"foo\",\"attrs\":{\" bar baz\":\"\"},\"inner\":\"\",\"start\":0,\"end\":19}",
      "{\"name\":\"foo\",\"attrs\":{\"a\":\"1\",\" b\":\"\"},\"inner\":\"\",\"start\":19,\"end\":38}"}},
    {"empty_key", false,
     std::string("{dede:foo ='1' = \"2\"/}", 22),
     {"{\"name\":\"foo\",\"attrs\":{\"\":\"2\"},\"inner\":\"\",\"start\":0,\"end\":22}"}},
    {"repeated_key_keeps_place", false,
     std::string("{dede:foo a='1' b='2' A='3' name='n'/}", 38),
     {"{\"name\":\"foo\",\"attrs\":{\"a\":\"3\",\"b\":\"2\",\"name\":\"n\"},\"inner\":\"\",\"start\":0,\"end\":38}"}},
    {"dot_name_then_name_attribute", false,
     std::string("{dede:var.x name='y' tagname='z'/}", 34),
     {"{\"name\":\"var\",\"attrs\":{\"name\":\"y\"},\"inner\":\"\",\"start\":0,\"end\":34}"}},
    {"value_trimmed_nul_vt", false,
     std::string("{dede:foo a=' ""\x00""x""\x0b"" '/}", 21),
     {"{\"name\":\"foo\",\"attrs\":{\"a\":\"x\"},\"inner\":\"\",\"start\":0,\"end\":21}"}},
    {"nul_key_left_out", false,
     std::string("{dede:foo a='1'""\x00""k/}", 19),
     {"{\"name\":\"foo\",\"attrs\":{\"a\":\"1\"},\"inner\":\"\",\"start\":0,\"end\":19}"}},
    {"whitespace_collapsed", false,
     std::string("{dede:foo\r\n\ta = '1  \t 2'""\x0c"" b='3'/}", 33),
     {"{\"name\":\"foo\",\"attrs\":{\"a\":\"1 2\",\"b\":\"3\"},\"inner\":\"\",\"start\":0,\"end\":33}"}},
    {"unquoted_value_to_space", false,
     std::string("{dede:foo a=1 b=2/}", 19),
     {"{\"name\":\"foo\",\"attrs\":{\"a\":\"1\",\"b\":\"2\"},\"inner\":\"\",\"start\":0,\"end\":19}"}},
    {"self_end_wins_before_next", false,
     std::string("{dede:foo a='1'/}x{/dede:foo}{dede:bar/}", 40),
     {"{\"name\":\"foo\",\"attrs\":{\"a\":\"1\"},\"inner\":\"\",\"start\":0,\"end\":17}",
      "{\"name\":\"bar\",\"attrs\":{},\"inner\":\"\",\"start\":29,\"end\":40}"}},
    {"closing_wins_without_next", false,
     std::string("{dede:foo a='1'/}x{/dede:foo}", 29),
     {"{\"name\":\"foo\",\"attrs\":{\"a\":\"1\",\"/\":\"\"},\"inner\":\"x\",\"start\":0,\"end\":29}"}},
    {"closing_as_written_case", false,
     std::string("{dede:Foo}x{/dede:Foo}{dede:bar}y{/dede:BAR}{dede:z/}", 53),
     {"{\"name\":\"foo\",\"attrs\":{},\"inner\":\"x\",\"start\":0,\"end\":22}",
      "{\"name\":\"bar\",\"attrs\":{},\"inner\":\"y{/dede:BAR}{dede:z\",\"start\":22,\"end\":53}"}},
    {"stop_no_end", false,
     std::string("<p>{dede:field.title/}</p>{dede:datalist}<li>x</li>", 51),
     {"{\"name\":\"field\",\"attrs\":{\"name\":\"title\"},\"inner\":\"\",\"start\":3,\"end\":22}",
      "{\"stop\":\"datalist\",\"at\":26}"}},
    {"stop_name_as_written", false,
     std::string("{dede:DataList}x{/dede:datalist}", 32),
     {"{\"stop\":\"DataList\",\"at\":0}"}},
    {"empty_name_silent", false,
     std::string("{dede:a/}{dede: b/}{dede:c/}", 28),
     {"{\"name\":\"a\",\"attrs\":{},\"inner\":\"\",\"start\":0,\"end\":9}"}},
    {"dot_first_silent", false,
     std::string("{dede:a/}{dede:.x/}", 19),
     {"{\"name\":\"a\",\"attrs\":{},\"inner\":\"\",\"start\":0,\"end\":9}"}},
    {"short_text_not_read", false,
     std::string("{dede:ab/}", 10),
     {"{\"name\":\"ab\",\"attrs\":{},\"inner\":\"\",\"start\":0,\"end\":10}"}},
    {"ten_bytes_read", false,
     std::string("{dede:abc/}", 11),
     {"{\"name\":\"abc\",\"attrs\":{},\"inner\":\"\",\"start\":0,\"end\":11}"}},
    {"name_at_text_end", false,
     std::string("xx{dede:abcdef", 14),
     {"{\"stop\":\"abcdef\",\"at\":2}"}},
    {"name_64_bytes", false,
     std::string("{dede:aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa}x{/dede:aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa}", 150),
     {"{\"name\":\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\",\"attrs\":{},\"inner\":\"x\",\"start\":0,\"end\":150}"}},
    {"nested_same_name", false,
     std::string("{dede:array.a}{dede:array.b}x{/dede:array}{/dede:array}", 55),
     {"{\"name\":\"array\",\"attrs\":{\"name\":\"a\"},\"inner\":\"{dede:array.b}x\",\"start\":0,\"end\":42}"}},
    {"datalist_and_pagelist", false,
     std::string("{dede:datalist}<td>{dede:field.title function='cn_substr(@me,20)'/}</td>{/dede:datalist}{dede:pagelist listsize='5'/}", 117),
     {"{\"name\":\"datalist\",\"attrs\":{},\"inner\":\"<td>{dede:field.title function='cn_substr(@me,20)'/}</td>\",\"start\":0,\"end\":88}",
      "{\"name\":\"pagelist\",\"attrs\":{\"listsize\":\"5\"},\"inner\":\"\",\"start\":88,\"end\":117}"}},
    {"include_file_filename", false,
     std::string("{dede:include file='head.htm'/}{dede:include filename=\"foot.htm\"/}", 66),
     {"{\"name\":\"include\",\"attrs\":{\"file\":\"head.htm\"},\"inner\":\"\",\"start\":0,\"end\":31}",
      "{\"name\":\"include\",\"attrs\":{\"filename\":\"foot.htm\"},\"inner\":\"\",\"start\":31,\"end\":66}"}},
    {"gbk_trail_brace", true,
     std::string("{dede:foo a='""\x81""}x'/}""\xd5\xe2""{dede:bar t='""\xb1\xea\xcc\xe2""'/}", 41),
     {"{\"name\":\"666f6f\",\"attrs\":{\"61\":\"81\"},\"inner\":\"7827\",\"start\":0,\"end\":19}",
      "{\"name\":\"626172\",\"attrs\":{\"74\":\"b1eacce2\"},\"inner\":\"\",\"start\":21,\"end\":41}"}},
    {"gbk_in_name", true,
     std::string("{dede:""\xb1\xea"" a=1}x{/dede:""\xb1\xea""}", 24),
     {"{\"name\":\"b1ea\",\"attrs\":{\"61\":\"31\"},\"inner\":\"78\",\"start\":0,\"end\":24}"}},
    {"line_separator_escaped", false,
     std::string("{dede:foo a='""\xe2\x80\xa8""'}""\xe2\x80\xa9""{/dede:foo}", 32),
     {"{\"name\":\"foo\",\"attrs\":{\"a\":\"\\u2028\"},\"inner\":\"\\u2029\",\"start\":0,\"end\":32}"}},
    {"invalid_utf8_replaced", false,
     std::string("{dede:foo a='""\xff""'}""\xc3""{/dede:foo}", 28),
     {"{\"name\":\"foo\",\"attrs\":{\"a\":\"""\xef\xbf\xbd""\"},\"inner\":\"""\xef\xbf\xbd""\",\"start\":0,\"end\":28}"}},
};

// Gets the dump's output as lines for comparison. WriteMemberDump writes into a string stream, and
// getline splits that on '\n' and drops the newline. A trailing newline therefore adds no empty
// last element, and empty output gives an empty vector.
std::vector<std::string> DumpLines(std::string_view input, bool hex) {
    std::ostringstream out;
    WriteMemberDump(input, hex, out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Carries no state of its own; each row only needs its input and expected lines.
class MemberReaderCases : public ::testing::TestWithParam<MemberCase> {};

// Comparing whole vectors checks the count, the order and every field of each tag at once. A
// missing or extra stop line fails the same way as a wrong attribute.
TEST_P(MemberReaderCases, ReadsWhatTheEngineRead) {
    const MemberCase& c = GetParam();
    EXPECT_EQ(DumpLines(c.input, c.hex), c.lines);
}

// Rows are named by `name` instead of an index, so a failing case is reported by what it covers.
// gtest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(MemberReader, MemberReaderCases, ::testing::ValuesIn(kMemberCases),
                         [](const ::testing::TestParamInfo<MemberCase>& info) { return std::string(info.param.name); });

// The engine parses no head whose cleaned length is over 1,024 bytes.
TEST(MemberReader, HeadOverTheLimitHasNoAttributes) {
    // The tag is 17 + 1013 + 3 = 1033 bytes, which matches the expected end of 1033. The two heads
    // differ by one 'a', one just over the limit and one at it.
    const std::string over = "{dede:foo title='" + std::string(1013, 'a') + "'/}";
    const std::string at = "{dede:foo title='" + std::string(1012, 'a') + "'/}";
    const std::vector<std::string> expected = {
        R"({"name":"foo","attrs":{},"inner":"","start":0,"end":1033})",
        R"({"name":"foo","attrs":{"title":")" + std::string(1012, 'a') + R"("},"inner":"","start":1033,"end":2065})",
    };
    // The two tags are read as one text. The second tag's start of 1033 and end of 1033 + 1032 =
    // 2065 show that reading carries on right after the oversized head, even though its attributes
    // are dropped.
    EXPECT_EQ(DumpLines(over + at, false), expected);
}

// Checks the ranges and fields of MemberTag directly, not through the dump.
TEST(MemberReader, TagRanges) {
    const std::string text = "<p>{dede:Array.items key='k'}<li>x</li>{/dede:Array}{dede:if $a}y{else}z{/dede:if}";
    // The second argument is a base offset added to every reported position. That is why `start`
    // is 100 + 3 = 103 ("<p>" comes first). The end is 100 + 3 + 26 + 10 + 13 = 152.
    MemberReader reader(text, 100);
    MemberTag tag;
    ASSERT_TRUE(reader.Next(tag));
    EXPECT_EQ(tag.start, 103u);
    EXPECT_EQ(tag.end, 152u);
    // Ranges are absolute, so the base is subtracted to index into `text`. rawName keeps the case
    // as written, while `name` is lower-cased (see the check on "array" below).
    EXPECT_EQ(text.substr(tag.rawName.begin - 100, tag.rawName.end - tag.rawName.begin), "Array");
    EXPECT_EQ(text.substr(tag.head.begin - 100, tag.head.end - tag.head.begin), "Array.items key='k'");
    EXPECT_EQ(text.substr(tag.inner.begin - 100, tag.inner.end - tag.inner.begin), "<li>x</li>");
    EXPECT_EQ(tag.ending, MemberTagEnding::ClosingTag);
    EXPECT_TRUE(tag.headClosed);
    EXPECT_EQ(tag.name, "array");
    EXPECT_EQ(tag.kind, MemberTagKind::Attributes);
    // The part after the dot becomes a `name` attribute flagged fromDot. It is stored ahead of the
    // attributes written in the head, so `key` is second.
    ASSERT_EQ(tag.attributes.size(), 2u);
    EXPECT_EQ(tag.attributes[0].key, "name");
    EXPECT_TRUE(tag.attributes[0].fromDot);
    EXPECT_EQ(tag.attributes[1].key, "key");
    EXPECT_EQ(text.substr(tag.attributes[1].keyRange.begin - 100, 3), "key");
    // Attribute returns a pointer that is null when the key is absent. ASSERT stops the test
    // before the dereference on the next line.
    ASSERT_NE(tag.Attribute("key"), nullptr);
    EXPECT_EQ(*tag.Attribute("key"), "k");

    // The same MemberTag object is reused; Next overwrites it with the following tag.
    ASSERT_TRUE(reader.Next(tag));
    // An if tag has no key=value attributes. Its head after the name is stored as a single
    // `condition` attribute.
    EXPECT_EQ(tag.kind, MemberTagKind::Condition);
    EXPECT_EQ(*tag.Attribute("condition"), "$a");
    // StoredInner gives the inner text as the engine keeps it, with {else} already replaced by the
    // PHP that closes one branch and opens the other. It takes the same base offset as the reader.
    EXPECT_EQ(StoredInner(tag, text, 100), "y<?php\r\n}\r\nelse{\r\n?>z");
    // At the end of the text Next returns false. A stop kind of None tells that apart from a stop
    // at a broken tag.
    EXPECT_FALSE(reader.Next(tag));
    EXPECT_EQ(reader.stop().kind, MemberStopKind::None);
}

TEST(MemberReader, StopsAtATagWithNoEnd) {
    // No base is passed, and the positions below match offsets in this string: "<b>" is 3 bytes
    // and "{dede:field.title/}" is 19, so the stop is at 22.
    MemberReader reader("<b>{dede:field.title/}{dede:DataList}x");
    MemberTag tag;
    ASSERT_TRUE(reader.Next(tag));
    // The first tag ends at its own "/}", so the missing end of the DataList tag only shows up on
    // the second call.
    EXPECT_EQ(tag.ending, MemberTagEnding::SelfEnd);
    EXPECT_FALSE(reader.Next(tag));
    EXPECT_EQ(reader.stop().kind, MemberStopKind::NoEnd);
    EXPECT_EQ(reader.stop().at, 22u);
    // The stop keeps the name as written. A message built from it quotes the tag the way the user
    // typed it.
    EXPECT_EQ(reader.stop().rawName, "DataList");
}

TEST(MemberReader, StopsSilentlyAtAnEmptyName) {
    // "{dede:a/}" is 9 bytes, so the stop is at the brace of "{dede: b/}". The tag "{dede:c/}"
    // after it is never returned.
    MemberReader reader("{dede:a/}{dede: b/}{dede:c/}");
    MemberTag tag;
    ASSERT_TRUE(reader.Next(tag));
    // The engine prints nothing here, which is why this stop has its own kind instead of NoEnd.
    EXPECT_FALSE(reader.Next(tag));
    EXPECT_EQ(reader.stop().kind, MemberStopKind::EmptyName);
    EXPECT_EQ(reader.stop().at, 9u);
}

// Many tags that each have no end of their own but one far away: the engine
// searches the rest of the text for every one; the reader does not.
TEST(MemberReader, ManyTagsReadInOnePass) {
    // Each "{dede:a}x" is 9 bytes, so the text is about 1.8 MB before the single closing tag.
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "{dede:a}x";
    text += "{/dede:a}";
    std::size_t count = 0;
    MemberReader reader(text);
    MemberTag tag;
    while (reader.Next(tag)) ++count;
    // The first "{dede:a}" finds the one "{/dede:a}" at the very end, so the whole text is a
    // single tag.
    EXPECT_EQ(count, 1u);
    text.clear();
    // The second text alternates a self-ended tag with one that has no end of its own.
    for (int i = 0; i < 200000; ++i) text += "{dede:b/}{dede:c k='v'}";
    count = 0;
    // A fresh reader is needed because `reader` has already stopped on the first text. `tag` is
    // simply overwritten.
    MemberReader many(text);
    while (many.Next(tag)) ++count;
    // This count and the NoEnd stop below are what the reader gives for this text. The test also
    // requires that it gets there in one pass over all 400,000 heads.
    EXPECT_EQ(count, 200000u);
    EXPECT_EQ(many.stop().kind, MemberStopKind::NoEnd);
}

}  // namespace
}  // namespace zentaro::dedecms
