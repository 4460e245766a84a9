// Each check: templates that fire it, and near misses that must not. Where a
// finding points is given by the text it starts at (its first occurrence, or
// the n-th). The engine's own reading of every template is recorded too, so
// the reader is held to it on each check's trigger.
#include "dedecms/checks/checker.h"
#include "dedecms/reading/dump.h"
#include "dedecms/reading/tag_syntax.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zentaro::dedecms {
namespace {

// One finding a case expects, located by the text it starts at rather than by a byte offset.
// OffsetOf later turns it into an offset within the case's input, so a template can be edited
// without recounting bytes. Its views point into string literals in kCases, which live for the
// whole run.
struct Expected {
    // The defaults let the two-element brace form {"D001", "{dede:list"} mean the first occurrence
    // with no hint looked at. A third argument reaches a later copy of the same text, such as the
    // second "{dede:channel" of a nested block. A fourth requires wording in the hint.
    Expected(std::string_view code, std::string_view at, int occurrence = 1, std::string_view hint = {})
        : code(code), at(at), occurrence(occurrence), hint(hint) {}
    // Compared with Finding::check->code, so it must be spelt exactly as the check table spells
    // it, e.g. "D104".
    std::string_view code;
    // Must match the template at the finding's range.begin itself, not merely somewhere inside the
    // range. For D104 that is the quoted value with its quotes, as in "'hots'". For D101 it is the
    // bare tag name.
    std::string_view at;    // the finding starts at this text
    // Counted from 1. With "{dede:" and 2 in "<p>{dede:field.title/}</p>{dede:", the first hit is
    // at 3 and the second at 26, after 3 + 19 + 4 bytes.
    int occurrence;         // ... at its n-th occurrence
    // Empty means no hint is required. Otherwise some finding with the same code and the same
    // start must hold this text as a substring of its hint. A short fragment such as "top" is
    // enough, and the rest of the hint may change freely.
    std::string_view hint;  // text the hint must hold, if given
};

// One parameter of the Checks suite: a template, the findings it must produce exactly, and how its
// bytes are to be read.
struct CheckCase {
    // Doubles as the gtest instance name and as the key into kEngineReadings. It must therefore be
    // unique, made only of letters, digits and underscores, and have a recorded reading, or
    // ReadAsTheEngineRead stops at its ASSERT.
    const char* name;
    // A std::string rather than a view, because several inputs are built at run time by
    // concatenating runs of repeated characters, e.g. seventy 'a's for an over-long tag name or a
    // thousand for a long attribute.
    std::string input;
    // Order does not matter, since both sides are sorted before comparing. Duplicates do: two
    // findings of one code at one offset must be listed twice. An empty list demands that the
    // checker report nothing at all.
    std::vector<Expected> findings;
    // Passed only to CheckTemplate; the engine-reading test dumps every input without it. Only the
    // cases whose literal goes through Gbk set this to Gbk.
    text::Encoding encoding = text::Encoding::Utf8;
};

// Returns its bytes unchanged. It only marks in kCases that a literal's escaped bytes are meant as
// GBK text, which the case's encoding field then declares to the checker.
std::string Gbk(std::string_view bytes) { return std::string(bytes); }

// Each entry runs as one instance of both parameterized tests. Cases whose names hold near_miss
// never expect a finding of the check they are named for, though some still expect others:
// D102_near_miss expects D110 for its call of x, and D201_near_miss_one_form_in_a_comment expects
// D101 and D003. No offsets are written here; each follows from its anchor text.
const CheckCase kCases[] = {
    // D001: the engine stops reading tags.
    {"D001_closing_with_space", "{dede:list pagesize='10'}<li>[field:title/]</li>{/dede:list }",
     {{"D001", "{dede:list"}, {"D004", "{/dede:list }"}}},
    {"D001_space_after_colon", "<p>{dede: arclist row='5'}x{/dede:arclist}{dede:field.title/}</p>",
     {{"D001", "{dede: "}}},
    {"D001_at_the_end", "<p>{dede:field.title/}</p>{dede:", {{"D001", "{dede:", 2}}},
    {"D001_name_over_64_bytes", "{dede:" + std::string(70, 'a') + "}x{/dede:" + std::string(70, 'a') + "}",
     {{"D001", "{dede:"}, {"D004", "{/dede:"}}},
    {"D001_near_miss_closed", "{dede:list pagesize='10'}<li>[field:title/]</li>{/dede:list}", {}},
    {"D001_in_inner_text", "{dede:arclist}<li>[field:title]</li>{/dede:arclist}", {{"D001", "[field:title]"}}},
    // The name runs into HTML and no "/}" follows: the end was forgotten there.
    {"D001_name_runs_into_html", "<h1>{dede:field.title</h1><p>x</p>", {{"D001", "{dede:field.title", 1, "{dede:field.title/}"}}},

    // D002: the engine skips a tag and prints it.
    {"D002_attributes_over_1024_bytes",
     "{dede:arclist keyword='" + std::string(1010, 'a') + "' row='5'}[field:title/]{/dede:arclist}", {{"D002", "{dede:arclist"}}},
    {"D002_empty_tagname", "{dede:field tagname='' name='title'/}", {{"D002", "{dede:field"}}},
    {"D002_empty_name_before_dot", "{dede:.title/} {dede:field.title/}", {{"D002", "{dede:.title"}}},
    {"D002_near_miss_exactly_1024", "{dede:arclist keyword='" + std::string(1000, 'a') + "'/}", {}},

    // D003: a tag without its end swallows text up to a later "/}".
    {"D003_description_without_slash", "<p>{dede:field.description}</p><h1>{dede:field.title/}</h1>",
     {{"D003", "{dede:field.description}"}}},
    {"D003_single_tag_meets_a_closing_tag", "{dede:field.title/}...{/dede:field.title}", {{"D003", "{dede:field.title/}"}}},
    {"D003_closing_used_by_a_later_block",
     "{dede:arclist row='1'}<li>x/}</li>{dede:arclist row='2'}[field:title/]{/dede:arclist}",
     {{"D003", "{dede:arclist"}}},
    {"D003_near_miss_with_slash", "<p>{dede:field.description/}</p><h1>{dede:field.title/}</h1>", {}},

    // D004: closing tags the engine does not recognise.
    {"D004_case_differs", "{dede:List}[field:title/]{/dede:list}", {{"D001", "{dede:List}"}, {"D004", "{/dede:list}"}}},
    {"D004_letter_differs", "{dede:lsit}x{/dede:list}", {{"D001", "{dede:lsit}"}, {"D004", "{/dede:list}"}}},
    {"D004_upper_case_namespace", "{dede:arclist}x{/DEDE:arclist}{dede:field.title/}",
     {{"D003", "{dede:arclist}"}, {"D004", "{/DEDE:arclist}"}}},
    {"D004_near_miss_same_case", "{dede:List}[field:title/]{/dede:List}", {}},

    // D005: a "/}" in a block's inner text ends it early.
    {"D005_script_in_block",
     "{dede:arclist row='3'}<script>var r={re:/a/};</script>[field:title/]{/dede:arclist}<p>{dede:field.title/}</p>",
     {{"D005", "/}"}}},
    {"D005_near_miss_no_later_tag", "{dede:arclist row='3'}<script>var r={re:/a/};</script>[field:title/]{/dede:arclist}", {}},

    // D006: a block inside a block of the same name.
    {"D006_nested_channel",
     "{dede:channel type='top'}A{dede:channel type='son'}B{/dede:channel}C{/dede:channel}",
     {{"D006", "{dede:channel", 2}}},
    {"D006_second_block_before_the_first_ends",
     "{dede:arclist row='1'}<li>x</li>{dede:field.title/}{dede:arclist row='2'}[field:title/]{/dede:arclist}",
     {{"D006", "{dede:arclist", 2}}},
    {"D006_near_miss_one_after_the_other",
     "{dede:channel type='top'}A{/dede:channel}{dede:channel type='son'}B{/dede:channel}", {}},
    // No closing tag is left over here: the next block of that name takes the
    // next one, and a later stray one is stray.
    {"D006_then_a_stray_closing_after_the_next_block",
     "{dede:arclist row='1'}<li>x</li>{dede:field.title/}{dede:arclist row='2'}[field:title/]{/dede:arclist}"
     "{dede:arclist row='3'}[field:title/]{/dede:arclist}<p>{/dede:arclist}</p>{dede:field.title/}",
     {{"D006", "{dede:arclist", 2}, {"D007", "{/dede:arclist}", 3}}},

    // D007: a closing tag that closes nothing.
    {"D007_stray_closing", "<div>{/dede:arclist}</div>{dede:field.title/}", {{"D007", "{/dede:arclist}"}}},
    // A whole block in a block's inner text: not run, printed per record.
    {"D007_block_in_record_text",
     "{dede:list}<li>[field:title/]{dede:tag row='2'}<a>[field:tag/]</a>{/dede:tag}</li>{/dede:list}<p>{dede:field.title/}</p>",
     {{"D007", "{/dede:tag}"}}},
    {"D007_near_miss_block_in_a_comment_of_record_text",
     "{dede:list}<li>[field:title/]<!--{dede:tag row='2'}<a>[field:tag/]</a>{/dede:tag}--></li>{/dede:list}<p>{dede:field.title/}</p>",
     {}},
    {"D007_near_miss_closing_its_block", "<div>{dede:arclist}x{/dede:arclist}</div>", {}},

    // D008: a GBK character whose second byte is a brace.
    {"D008_brace_in_second_byte",
     Gbk("{dede:field name='title' function=\"str_replace('\x82}','',@me)\"/}{dede:field.writer/}"),
     {{"D008", "\x82}"}, {"D106", "}','"}},
     text::Encoding::Gbk},
    {"D008_open_brace_starts_a_tag", Gbk("\x91{dede:field.title/}"), {{"D008", "\x91{"}}, text::Encoding::Gbk},
    {"D008_near_miss_outside_tags", Gbk("<p>\x82}</p>{dede:field.title/}"), {}, text::Encoding::Gbk},

    // D101: unknown tags.
    {"D101_misspelt", "{dede:arclsit row='5'/}", {{"D101", "arclsit"}}},
    {"D101_stored_format", "{dede:img src='a.jpg'/}", {{"D101", "img"}}},
    {"D101_near_miss_alias", "{dede:artlist row='5'/}{dede:friendlink row='3'/}", {}},
    {"D101_near_miss_library_tags_beyond_the_tables", "{dede:mda name='x'/}{dede:adminname/}", {}},

    // D102: attributes a tag does not read.
    {"D102_misspelt_attribute", "{dede:arclist titel='5'/}", {{"D102", "titel"}}},
    {"D102_on_a_field", "{dede:arclist}[field:title len='5'/]{/dede:arclist}", {{"D102", "len"}}},
    {"D102_other_attribute_meant", "{dede:arclistsg orderby='click'/}{dede:arclist listtype='image'/}",
     {{"D102", "orderby", 1, "sort='click'"}, {"D102", "listtype", 1, "type='image'"}}},
    {"D102_no_hint_that_takes_other_values", "{dede:tag type='current'/}{dede:mda nam='x'/}",
     {{"D102", "type", 1, "getall"}, {"D102", "nam", 1, "name"}}},
    {"D102_near_miss", "{dede:arclist titlelen='5' function='x(@me)'/}", {{"D110", "x(@me)"}}},

    // D103: an attribute written twice.
    {"D103_repeated", "{dede:arclist row='5' titlelen='20' row='8'/}", {{"D103", "row", 2}}},
    {"D103_dotted_name_and_name", "{dede:field.title name='body'/}", {{"D103", "name"}}},
    {"D103_near_miss", "{dede:arclist row='5' col='2'/}", {}},

    // D104: values outside the accepted ones.
    {"D104_orderby", "{dede:arclist orderby='hots'/}", {{"D104", "'hots'"}}},
    {"D104_not_a_number", "{dede:arclist row='ten'/}", {{"D104", "'ten'"}}},
    {"D104_bad_flag", "{dede:arclist flag='c,x'/}", {{"D104", "'c,x'"}}},
    {"D104_spaces_in_a_list", "{dede:arclist flag='c, p'/}", {{"D104", "'c, p'", 1, "flag='c,p'"}}},
    {"D104_no_keyword", "{dede:arclist type='pic'/}{dede:pagelist listitem='first last'/}",
     {{"D104", "'pic'"}, {"D104", "'first last'"}}},
    {"D104_near_miss", "{dede:arclist orderby='hot' row='10' flag='c,p' typeid='top'/}", {}},
    {"D104_near_miss_any_case_where_the_engine_ignores_it", "{dede:arclist orderby='Click' orderway='DESC' flag='C'/}", {}},
    {"D104_near_miss_keywords_anywhere",
     "{dede:arclist type='image.'/}{dede:arclist type='Image commend'/}{dede:pagelist listitem='index pre pageno next end '/}",
     {}},
    {"D104_near_miss_empty_values", "{dede:arclist row='' titlelen='' typeid=''/}{dede:channel type='' row=''/}", {}},

    // D105: fields a block does not provide.
    {"D105_misspelt_field", "{dede:arclist}<li>[field:titel/]</li>{/dede:arclist}", {{"D105", "titel"}}},
    {"D105_unknown_field_of_a_closed_set", "{dede:channel}<a>[field:title/]</a>{/dede:channel}", {{"D105", "title"}}},
    {"D105_misspelt_in_an_open_set", "{dede:list}[field:sortrnak/]{/dede:list}", {{"D105", "sortrnak", 1, "sortrank"}}},
    {"D105_old_name_with_function", "{dede:list}[field:uptime function=\"GetDateTimeMK(@me)\"/]{/dede:list}",
     {{"D105", "uptime", 1, "pubdate"}}},
    {"D105_near_miss", "{dede:arclist}<li>[field:title/][field:global.cfg_cmsurl/]</li>{/dede:arclist}", {}},
    {"D105_near_miss_model_list_field", "{dede:list}[field:softrank/]{/dede:list}", {}},

    // D106: attribute text the engine reads otherwise than it looks.
    {"D106_key_without_value", "{dede:arclist row='5' noflag titlelen='20'/}", {{"D106", "noflag"}}},
    {"D106_key_without_value_at_end", "{dede:arclist row='5' noflag/}", {{"D106", "noflag"}}},
    {"D106_brace_in_value", "{dede:field.pubdate function=\"MyDate('Y{m}d',@me)\"/}", {{"D106", "}d'"}}},
    {"D106_value_ending_in_backslash", "{dede:field name='x' function='C:\\' row='5'/}",
     {{"D106", "'C:"}, {"D106", "5'"}}},
    {"D106_tagname_attribute", "{dede:field tagname='arclist' row='3'/}", {{"D106", "tagname"}}},
    {"D106_equals_without_value", "{dede:arclist row= titlelen='5'/}", {{"D106", "titlelen"}}},
    {"D106_unclosed_quote", "{dede:field name='title/}", {{"D106", "'title"}}},
    {"D106_near_miss", "{dede:arclist row=5 titlelen = '20' orderby=\"hot\"/}", {}},
    // A bare value holding both quotes and '=' is read whole, as written.
    {"D106_near_miss_bare_value_with_equals", "{dede:arclist keyword=a'b\"=c row='5'/}", {}},

    // D107: tags the default configuration switches off.
    {"D107_php_tag", "{dede:php}echo 1;{/dede:php}", {{"D107", "php"}}},
    // runphp itself is a working idiom; what the engine refuses is D010.
    {"D107_near_miss_runphp", "{dede:arclist}[field:id runphp='yes']@me=1;[/field:id]{/dede:arclist}", {}},
    {"D107_near_miss", "{dede:arclist}[field:id function='intval(@me)'/]{/dede:arclist}", {}},

    // D108: a byte-order mark.
    {"D108_bom", "\xEF\xBB\xBF<p>{dede:field.title/}</p>", {{"D108", "\xEF\xBB\xBF"}}},
    {"D108_near_miss", "<p>{dede:field.title/}</p>", {}},

    // D201: a template the second engine reads, known by its forms alone, is
    // judged by that engine's rules (it stops at the array without an end).
    {"D201_second_engine", "{dede:datalist}<li>{dede:field.title/}</li>{/dede:datalist}{dede:array.x}",
     {{"D201", "{dede:datalist}"}, {"D001", "{dede:array.x}"}}},

    {"D009_field_without_its_end", "<h1>{dede:field.title</h1>\n<div>{dede:field.body/}</div>",
     {{"D009", "{dede:field.title", 1, "{dede:field.title/}"}}},
    // A later tag's "}" closes the swallowed attribute text: the HTML the
    // name runs into still tells where the end was forgotten.
    {"D009_name_runs_into_html_before_a_closed_tag",
     "<h1>{dede:field.title</h1>\n{dede:arclist row='5'}<li>[field:title/]</li>{/dede:arclist}<p>{dede:global.cfg_powerby/}</p>",
     {{"D009", "{dede:field.title", 1, "写成 {dede:field.title/}"}}},
    {"D009_slash_without_brace", "<a>{dede:field.source/ </a>作者：{dede:field.writer/}</p>",
     {{"D009", "{dede:field.source", 1, "{dede:field.source/}"}}},
    {"D009_runs_over_a_tag", "{dede:global.cfg_webname/ - {dede:field.title/}",
     {{"D009", "{dede:global", 1, "{dede:global.cfg_webname/}"}}},
    {"D009_runs_over_markup_and_a_tag", "{dede:field.typename</a> &gt; {dede:field.title/}",
     {{"D009", "{dede:field.typename", 1, "{dede:field.typename/}"}}},
    {"D009_field_in_a_block", "{dede:arclist row=\'5\'}<li>[field:title</a> [field:pubdate/]</li>{/dede:arclist}",
     {{"D009", "[field:title", 1, "[field:title/]"}}},
    {"D009_block_without_its_brace", "{dede:arclist row=\'10\'<li>[field:title/]</li>{/dede:arclist}",
     {{"D009", "{dede:arclist", 1, "{dede:arclist row='10'}"}}},
    {"D009_near_miss_html_in_a_quoted_value", "{dede:channel type='son' currentstyle=\"<li class='on'><a href='~typelink~'>~typename~</a></li>\"}<li>[field:typename/]</li>{/dede:channel}",
     {}},
    {"D009_near_miss_tags_closed", "<h1>{dede:field.title/}</h1>\n<div>{dede:field.body/}</div>",
     {}},
    {"D010_disabled_function", "{dede:arclist}[field:id runphp='yes']@me=fopen('x','r');[/field:id]{/dede:arclist}",
     {{"D010", "fopen"}}},
    {"D010_name_after_an_underscore_any_case", "{dede:tagname runphp='yes'}@me = _FOpen ('x');{/dede:tagname}",
     {{"D010", "FOpen"}}},
    {"D010_near_miss_standard_idiom", "{dede:arclist}[field:global name=autoindex runphp=\"yes\"](@me==1) ? @me='class=\"first\"' : @me='';[/field:global]{/dede:arclist}",
     {}},
    {"D010_near_miss_letter_before_the_name", "{dede:arclist}[field:id runphp='yes']@me=myfopen('x');[/field:id]{/dede:arclist}",
     {{"D110", "myfopen"}}},
    {"D010_near_miss_runphp_not_yes", "{dede:arclist}[field:id runphp='no']@me=fopen('x');[/field:id]{/dede:arclist}",
     {}},
    {"D101_near_miss_runphp_tag", "{dede:tagname runphp='yes'}@me=date(\"Y-m-d\");{/dede:tagname}{dede:phone runphp='yes'}@me='1';{/dede:phone}",
     {}},
    {"D105_near_miss_addfields", "{dede:arclist channelid='17' addfields='aid,time'}[field:aid/] [field:time/]{/dede:arclist}",
     {}},
    {"D106_quote_inside_the_value", "{dede:channel type='son' currentstyle=\"<li><a href='~typelink~' class=\"on\">~typename~</a></li>\"}<li>[field:typename/]</li>{/dede:channel}",
     {{"D106", "\"on", 1, "class='on'"}}},
    {"D106_missing_closing_quote", "{dede:channel reid='43 type='self' row='8'}<li>[field:typename/]</li>{/dede:channel}",
     {{"D106", "'43", 1, "reid='43' type="}}},
    {"D104_typeid_all", "{dede:arclist typeid='all' row='8'/}",
     {{"D104", "'all'", 1, "top"}}},
    {"D104_several_ids_on_channel", "{dede:channel typeid='1,2,3'}<li>[field:typename/]</li>{/dede:channel}",
     {{"D104", "'1,2,3'", 1, "channelartlist"}}},
    // D202: library tags in HTML comments still run.
    {"D202_data_block_in_a_comment", "<!-- {dede:arclist row=\'5\'}<li>[field:title/]</li>{/dede:arclist} -->",
     {{"D202", "{dede:arclist"}}},
    {"D202_near_miss_fields_in_a_comment", "<!-- {dede:field.title/} {dede:global.cfg_webname/} --><p>{dede:arclist row=\'5\'}x{/dede:arclist}</p>",
     {}},
    {"D201_near_miss_one_form_in_a_comment", "<!-- {dede:datalist/} --><p>{dede:field.description}</p><h1>{dede:field.title/}</h1>",
     {{"D101", "datalist"}, {"D003", "{dede:field.description}"}}},
    // D011: function and runphp code PHP cannot parse, as each engine builds it;
    // D110: a call of a function neither PHP nor DedeCMS has (recorded from the
    // oracle's render: ParseError, "Call to undefined function MyDtae()").
    {"D011_function_missing_quote", "<p>{dede:field.pubdate function=\"MyDate('Y-m-d ,@me)\"/}</p>",
     {{"D011", "'Y-m-d"}}},
    {"D011_runphp_not_php", "{dede:arclist}[field:x runphp='yes'] if @me=\"<span>@me</span>\" else @me=\"<span></span>\" [/field:x]{/dede:arclist}",
     {{"D011", "@me=\"<span>"}}},
    {"D011_runphp_cut_short", "{dede:field name='title' runphp='yes'}@me = trim(strrchr('@me', $GLOBALS['cfg_list_symbol']) ? strrchr('@me', $GLOBALS['cfg_list_symbol']){/dede:field}",
     {{"D011", "){/dede:field}"}}},
    {"D011_runphp_without_final_semicolon", "{dede:field name='title' runphp='yes'}@me = 'x'{/dede:field}",
     {{"D011", "'{/dede:field}"}}},
    {"D011_near_miss_idioms", "{dede:arclist}[field:pubdate function=\"MyDate('Y-m-d',@me)\"/][field:title function='cn_substr(@me,40)'/][field:flag runphp='yes'](@me=='0') ? @me='on' : @me='';[/field:flag][field:id runphp='yes']if(@me==1) @me='x'; else @me='';[/field:id][field:click runphp='yes']@me=@me+1;[/field:click]{/dede:arclist}",
     {}},
    {"D011_near_miss_quotes_comments_close", "{dede:arclist}[field:title function=\"str_replace('\\'','',@me)\"/][field:id function='\"@me\";'/][field:x runphp='yes']@me = 'a'; // note ?> tail[/field:x]{/dede:arclist}",
     {}},
    {"D011_near_miss_source_value", "{dede:field name='body' runphp='yes' source='value'/}",
     {}},
    {"D110_misspelt_function", "{dede:field.pubdate function=\"MyDtae('Y-m-d',@me)\"/}",
     {{"D110", "MyDtae", 1, "MyDate"}}},
    {"D110_near_miss_php_and_dedecms_functions", "{dede:field.pubdate function=\"date('Y', strtotime(GetDateMk(@me)))\"/}",
     {}},
};

// What DedeCMS 5.7.88's parser read from each template above (its recorded
// output; GBK bytes shown as U+FFFD), for the reader.
const std::map<std::string_view, std::vector<std::string>> kEngineReadings = {
    {"D001_closing_with_space",
     {R"~({"stop":"list","at":0})~"}},
    {"D001_space_after_colon",
     {}},
    {"D001_at_the_end",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":3,"end":22})~"}},
    {"D001_name_over_64_bytes",
     {std::string(R"~({"stop":")~") + std::string(64, 'a') + R"~(","at":0})~"}},
    {"D001_near_miss_closed",
     {R"~({"name":"list","attrs":{"pagesize":"10"},"inner":"<li>[field:title/]</li>","start":0,"end":60})~"}},
    {"D001_in_inner_text",
     {R"~({"name":"arclist","attrs":{},"inner":"<li>[field:title]</li>","start":0,"end":51})~"}},
    {"D002_attributes_over_1024_bytes",
     {}},
    {"D002_empty_tagname",
     {}},
    {"D002_empty_name_before_dot",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":15,"end":34})~"}},
    {"D002_near_miss_exactly_1024",
     {std::string(R"~({"name":"arclist","attrs":{"keyword":")~") + std::string(1000, 'a') + R"~("},"inner":"","start":0,"end":1026})~"}},
    {"D003_description_without_slash",
     {R"~({"name":"field","attrs":{"name":"description"},"inner":"</p><h1>{dede:field.title","start":3,"end":54})~"}},
    {"D003_single_tag_meets_a_closing_tag",
     {R"~({"name":"field","attrs":{"name":"title/"},"inner":"...","start":0,"end":41})~"}},
    {"D003_closing_used_by_a_later_block",
     {R"~({"name":"arclist","attrs":{"row":"1"},"inner":"<li>x","start":0,"end":29})~",
      R"~({"name":"arclist","attrs":{"row":"2"},"inner":"[field:title/]","start":34,"end":85})~"}},
    {"D003_near_miss_with_slash",
     {R"~({"name":"field","attrs":{"name":"description"},"inner":"","start":3,"end":28})~",
      R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":36,"end":55})~"}},
    {"D004_case_differs",
     {R"~({"stop":"List","at":0})~"}},
    {"D004_letter_differs",
     {R"~({"stop":"lsit","at":0})~"}},
    {"D004_upper_case_namespace",
     {R"~({"name":"arclist","attrs":{},"inner":"x{/DEDE:arclist}{dede:field.title","start":0,"end":49})~"}},
    {"D004_near_miss_same_case",
     {R"~({"name":"list","attrs":{},"inner":"[field:title/]","start":0,"end":37})~"}},
    {"D005_script_in_block",
     {R"~({"name":"arclist","attrs":{"row":"3"},"inner":"<script>var r={re:/a","start":0,"end":44})~",
      R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":86,"end":105})~"}},
    {"D005_near_miss_no_later_tag",
     {R"~({"name":"arclist","attrs":{"row":"3"},"inner":"<script>var r={re:/a/};</script>[field:title/]","start":0,"end":83})~"}},
    {"D006_nested_channel",
     {R"~({"name":"channel","attrs":{"type":"top"},"inner":"A{dede:channel type='son'}B","start":0,"end":67})~"}},
    {"D006_second_block_before_the_first_ends",
     {R"~({"name":"arclist","attrs":{"row":"1"},"inner":"<li>x</li>{dede:field.title/}{dede:arclist row='2'}[field:title/]","start":0,"end":102})~"}},
    {"D006_then_a_stray_closing_after_the_next_block",
     {R"~({"name":"arclist","attrs":{"row":"1"},"inner":"<li>x</li>{dede:field.title/}{dede:arclist row='2'}[field:title/]","start":0,"end":102})~",
      R"~({"name":"arclist","attrs":{"row":"3"},"inner":"[field:title/]","start":102,"end":153})~",
      R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":175,"end":194})~"}},
    {"D006_near_miss_one_after_the_other",
     {R"~({"name":"channel","attrs":{"type":"top"},"inner":"A","start":0,"end":41})~",
      R"~({"name":"channel","attrs":{"type":"son"},"inner":"B","start":41,"end":82})~"}},
    {"D007_stray_closing",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":26,"end":45})~"}},
    {"D007_near_miss_closing_its_block",
     {R"~({"name":"arclist","attrs":{},"inner":"x","start":5,"end":35})~"}},
    {"D008_brace_in_second_byte",
     {R"~({"name":"field","attrs":{"name":"title","function":"str_replace('�"},"inner":"','',@me)\"","start":0,"end":62})~",
      R"~({"name":"field","attrs":{"name":"writer"},"inner":"","start":62,"end":82})~"}},
    {"D008_open_brace_starts_a_tag",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":1,"end":20})~"}},
    {"D008_near_miss_outside_tags",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":9,"end":28})~"}},
    {"D101_misspelt",
     {R"~({"name":"arclsit","attrs":{"row":"5"},"inner":"","start":0,"end":23})~"}},
    {"D101_stored_format",
     {R"~({"name":"img","attrs":{"src":"a.jpg"},"inner":"","start":0,"end":23})~"}},
    {"D101_near_miss_alias",
     {R"~({"name":"artlist","attrs":{"row":"5"},"inner":"","start":0,"end":23})~",
      R"~({"name":"friendlink","attrs":{"row":"3"},"inner":"","start":23,"end":49})~"}},
    {"D101_near_miss_library_tags_beyond_the_tables",
     {R"~({"name":"mda","attrs":{"name":"x"},"inner":"","start":0,"end":20})~",
      R"~({"name":"adminname","attrs":{},"inner":"","start":20,"end":37})~"}},
    {"D102_misspelt_attribute",
     {R"~({"name":"arclist","attrs":{"titel":"5"},"inner":"","start":0,"end":25})~"}},
    {"D102_on_a_field",
     {R"~({"name":"arclist","attrs":{},"inner":"[field:title len='5'/]","start":0,"end":51})~"}},
    {"D102_other_attribute_meant",
     {R"~({"name":"arclistsg","attrs":{"orderby":"click"},"inner":"","start":0,"end":33})~",
      R"~({"name":"arclist","attrs":{"listtype":"image"},"inner":"","start":33,"end":65})~"}},
    {"D102_no_hint_that_takes_other_values",
     {R"~({"name":"tag","attrs":{"type":"current"},"inner":"","start":0,"end":26})~",
      R"~({"name":"mda","attrs":{"nam":"x"},"inner":"","start":26,"end":45})~"}},
    {"D102_near_miss",
     {R"~({"name":"arclist","attrs":{"titlelen":"5","function":"x(@me)"},"inner":"","start":0,"end":46})~"}},
    {"D103_repeated",
     {R"~({"name":"arclist","attrs":{"row":"8","titlelen":"20"},"inner":"","start":0,"end":45})~"}},
    {"D103_dotted_name_and_name",
     {R"~({"name":"field","attrs":{"name":"body"},"inner":"","start":0,"end":31})~"}},
    {"D103_near_miss",
     {R"~({"name":"arclist","attrs":{"row":"5","col":"2"},"inner":"","start":0,"end":31})~"}},
    {"D104_orderby",
     {R"~({"name":"arclist","attrs":{"orderby":"hots"},"inner":"","start":0,"end":30})~"}},
    {"D104_not_a_number",
     {R"~({"name":"arclist","attrs":{"row":"ten"},"inner":"","start":0,"end":25})~"}},
    {"D104_bad_flag",
     {R"~({"name":"arclist","attrs":{"flag":"c,x"},"inner":"","start":0,"end":26})~"}},
    {"D104_spaces_in_a_list",
     {R"~({"name":"arclist","attrs":{"flag":"c, p"},"inner":"","start":0,"end":27})~"}},
    {"D104_no_keyword",
     {R"~({"name":"arclist","attrs":{"type":"pic"},"inner":"","start":0,"end":26})~",
      R"~({"name":"pagelist","attrs":{"listitem":"first last"},"inner":"","start":26,"end":64})~"}},
    {"D104_near_miss",
     {R"~({"name":"arclist","attrs":{"orderby":"hot","row":"10","flag":"c,p","typeid":"top"},"inner":"","start":0,"end":62})~"}},
    {"D104_near_miss_any_case_where_the_engine_ignores_it",
     {R"~({"name":"arclist","attrs":{"orderby":"Click","orderway":"DESC","flag":"C"},"inner":"","start":0,"end":56})~"}},
    {"D104_near_miss_keywords_anywhere",
     {R"~({"name":"arclist","attrs":{"type":"image."},"inner":"","start":0,"end":29})~",
      R"~({"name":"arclist","attrs":{"type":"Image commend"},"inner":"","start":29,"end":65})~",
      R"~({"name":"pagelist","attrs":{"listitem":"index pre pageno next end"},"inner":"","start":65,"end":119})~"}},
    {"D104_near_miss_empty_values",
     {R"~({"name":"arclist","attrs":{"row":"","titlelen":"","typeid":""},"inner":"","start":0,"end":44})~",
      R"~({"name":"channel","attrs":{"type":"","row":""},"inner":"","start":44,"end":74})~"}},
    {"D105_misspelt_field",
     {R"~({"name":"arclist","attrs":{},"inner":"<li>[field:titel/]</li>","start":0,"end":52})~"}},
    {"D105_unknown_field_of_a_closed_set",
     {R"~({"name":"channel","attrs":{},"inner":"<a>[field:title/]</a>","start":0,"end":50})~"}},
    {"D105_misspelt_in_an_open_set",
     {R"~({"name":"list","attrs":{},"inner":"[field:sortrnak/]","start":0,"end":40})~"}},
    {"D105_old_name_with_function",
     {R"~({"name":"list","attrs":{},"inner":"[field:uptime function=\"GetDateTimeMK(@me)\"/]","start":0,"end":68})~"}},
    {"D105_near_miss",
     {R"~({"name":"arclist","attrs":{},"inner":"<li>[field:title/][field:global.cfg_cmsurl/]</li>","start":0,"end":78})~"}},
    {"D105_near_miss_model_list_field",
     {R"~({"name":"list","attrs":{},"inner":"[field:softrank/]","start":0,"end":40})~"}},
    {"D106_key_without_value",
     {R"~({"name":"arclist","attrs":{"row":"5","noflag titlelen":"20"},"inner":"","start":0,"end":44})~"}},
    {"D106_key_without_value_at_end",
     {R"~({"name":"arclist","attrs":{"row":"5"," noflag":""},"inner":"","start":0,"end":30})~"}},
    {"D106_brace_in_value",
     {R"~({"name":"field","attrs":{"name":"pubdate","function":"MyDate('Y{m"},"inner":"d',@me)\"","start":0,"end":52})~"}},
    {"D106_value_ending_in_backslash",
     {R"~({"name":"field","attrs":{"name":"x","function":"C:\\' row=","5'":""},"inner":"","start":0,"end":45})~"}},
    {"D106_tagname_attribute",
     {R"~({"name":"arclist","attrs":{"row":"3"},"inner":"","start":0,"end":39})~"}},
    {"D106_equals_without_value",
     {R"~({"name":"arclist","attrs":{"row":"titlelen='5'"},"inner":"","start":0,"end":33})~"}},
    {"D106_unclosed_quote",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":0,"end":25})~"}},
    {"D106_near_miss",
     {R"~({"name":"arclist","attrs":{"row":"5","titlelen":"20","orderby":"hot"},"inner":"","start":0,"end":51})~"}},
    {"D106_near_miss_bare_value_with_equals",
     {R"~({"name":"arclist","attrs":{"keyword":"a'b\"=c","row":"5"},"inner":"","start":0,"end":38})~"}},
    {"D107_php_tag",
     {R"~({"name":"php","attrs":{},"inner":"echo 1;","start":0,"end":28})~"}},
    {"D107_near_miss_runphp",
     {R"~({"name":"arclist","attrs":{},"inner":"[field:id runphp='yes']@me=1;[/field:id]","start":0,"end":69})~"}},
    {"D107_near_miss",
     {R"~({"name":"arclist","attrs":{},"inner":"[field:id function='intval(@me)'/]","start":0,"end":63})~"}},
    {"D108_bom",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":6,"end":25})~"}},
    {"D108_near_miss",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":3,"end":22})~"}},
    {"D201_second_engine",
     {R"~({"name":"datalist","attrs":{},"inner":"<li>{dede:field.title/}</li>","start":0,"end":59})~",
      R"~({"stop":"array.x","at":59})~"}},
    {"D009_name_runs_into_html_before_a_closed_tag",
     {R"~({"name":"field","attrs":{"name":"title</h1>","{dede:arclist row":"5"},"inner":"<li>[field:title/]</li>{/dede:arclist}<p>{dede:global.cfg_powerby","start":4,"end":116})~"}},
    {"D009_field_without_its_end",
     {R"~({"name":"field","attrs":{"name":"title</h1>"," <div>{dede:field.body":""},"inner":"","start":4,"end":50})~"}},
    {"D009_slash_without_brace",
     {R"~({"name":"field","attrs":{"name":"source/"," </a>作者：{dede:field.writer":""},"inner":"","start":3,"end":56})~"}},
    {"D009_runs_over_a_tag",
     {R"~({"name":"global","attrs":{"name":"cfg_webname/"," - {dede:field.title":""},"inner":"","start":0,"end":47})~"}},
    {"D009_runs_over_markup_and_a_tag",
     {R"~({"name":"field","attrs":{"name":"typename</a>"," &gt; {dede:field.title":""},"inner":"","start":0,"end":49})~"}},
    {"D009_field_in_a_block",
     {R"~({"name":"arclist","attrs":{"row":"5"},"inner":"<li>[field:title</a> [field:pubdate/]</li>","start":0,"end":79})~"}},
    {"D009_block_without_its_brace",
     {R"~({"name":"arclist","attrs":{"row":"10","<li>[field:title/]</li>":""},"inner":"","start":0,"end":60})~"}},
    {"D009_near_miss_html_in_a_quoted_value",
     {R"~({"name":"channel","attrs":{"type":"son","currentstyle":"<li class='on'><a href='~typelink~'>~typename~</a></li>"},"inner":"<li>[field:typename/]</li>","start":0,"end":137})~"}},
    {"D009_near_miss_tags_closed",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":4,"end":23})~",
      R"~({"name":"field","attrs":{"name":"body"},"inner":"","start":34,"end":52})~"}},
    {"D010_disabled_function",
     {R"~({"name":"arclist","attrs":{},"inner":"[field:id runphp='yes']@me=fopen('x','r');[/field:id]","start":0,"end":82})~"}},
    {"D010_name_after_an_underscore_any_case",
     {R"~({"name":"tagname","attrs":{"runphp":"yes"},"inner":"@me = _FOpen ('x');","start":0,"end":61})~"}},
    {"D010_near_miss_standard_idiom",
     {R"~({"name":"arclist","attrs":{},"inner":"[field:global name=autoindex runphp=\"yes\"](@me==1) ? @me='class=\"first\"' : @me='';[/field:global]","start":0,"end":126})~"}},
    {"D010_near_miss_letter_before_the_name",
     {R"~({"name":"arclist","attrs":{},"inner":"[field:id runphp='yes']@me=myfopen('x');[/field:id]","start":0,"end":80})~"}},
    {"D010_near_miss_runphp_not_yes",
     {R"~({"name":"arclist","attrs":{},"inner":"[field:id runphp='no']@me=fopen('x');[/field:id]","start":0,"end":77})~"}},
    {"D101_near_miss_runphp_tag",
     {R"~({"name":"tagname","attrs":{"runphp":"yes"},"inner":"@me=date(\"Y-m-d\");","start":0,"end":60})~",
      R"~({"name":"phone","attrs":{"runphp":"yes"},"inner":"@me='1';","start":60,"end":106})~"}},
    {"D105_near_miss_addfields",
     {R"~({"name":"arclist","attrs":{"channelid":"17","addfields":"aid,time"},"inner":"[field:aid/] [field:time/]","start":0,"end":91})~"}},
    {"D106_quote_inside_the_value",
     {R"~({"name":"channel","attrs":{"type":"son","currentstyle":"<li><a href='~typelink~' class=","on\">~typename~</a></li>\"":""},"inner":"<li>[field:typename/]</li>","start":0,"end":137})~"}},
    {"D106_missing_closing_quote",
     {R"~({"name":"channel","attrs":{"reid":"43 type=","self' row":"8"},"inner":"<li>[field:typename/]</li>","start":0,"end":84})~"}},
    {"D104_typeid_all",
     {R"~({"name":"arclist","attrs":{"typeid":"all","row":"8"},"inner":"","start":0,"end":36})~"}},
    {"D104_several_ids_on_channel",
     {R"~({"name":"channel","attrs":{"typeid":"1,2,3"},"inner":"<li>[field:typename/]</li>","start":0,"end":70})~"}},
    {"D201_near_miss_one_form_in_a_comment",
     {R"~({"name":"datalist","attrs":{},"inner":"","start":5,"end":21})~",
      R"~({"name":"field","attrs":{"name":"description"},"inner":"</p><h1>{dede:field.title","start":28,"end":79})~"}},
    {"D202_data_block_in_a_comment",
     {R"~({"name":"arclist","attrs":{"row":"5"},"inner":"<li>[field:title/]</li>","start":5,"end":65})~"}},
    {"D202_near_miss_fields_in_a_comment",
     {R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":5,"end":24})~",
      R"~({"name":"global","attrs":{"name":"cfg_webname"},"inner":"","start":25,"end":51})~",
      R"~({"name":"arclist","attrs":{"row":"5"},"inner":"x","start":58,"end":96})~"}},
    {"D001_name_runs_into_html",
     {R"~({"stop":"field.title<","at":4})~"}},
    {"D007_block_in_record_text",
     {R"~({"name":"list","attrs":{},"inner":"<li>[field:title/]{dede:tag row='2'}<a>[field:tag/]</a>{/dede:tag}</li>","start":0,"end":94})~",
      R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":97,"end":116})~"}},
    {"D007_near_miss_block_in_a_comment_of_record_text",
     {R"~({"name":"list","attrs":{},"inner":"<li>[field:title/]<!--{dede:tag row='2'}<a>[field:tag/]</a>{/dede:tag}--></li>","start":0,"end":101})~",
      R"~({"name":"field","attrs":{"name":"title"},"inner":"","start":104,"end":123})~"}},
    {"D011_function_missing_quote",
     {R"~({"name":"field","attrs":{"name":"pubdate","function":"MyDate('Y-m-d ,@me)"},"inner":"","start":3,"end":55})~"}},
    {"D011_runphp_not_php",
     {R"~({"name":"arclist","attrs":{},"inner":"[field:x runphp='yes'] if @me=\"<span>@me</span>\" else @me=\"<span></span>\" [/field:x]","start":0,"end":113})~"}},
    {"D011_runphp_cut_short",
     {R"~({"name":"field","attrs":{"name":"title","runphp":"yes"},"inner":"@me = trim(strrchr('@me', $GLOBALS['cfg_list_symbol']) ? strrchr('@me', $GLOBALS['cfg_list_symbol'])","start":0,"end":151})~"}},
    {"D011_runphp_without_final_semicolon",
     {R"~({"name":"field","attrs":{"name":"title","runphp":"yes"},"inner":"@me = 'x'","start":0,"end":60})~"}},
    {"D011_near_miss_idioms",
     {R"~({"name":"arclist","attrs":{},"inner":"[field:pubdate function=\"MyDate('Y-m-d',@me)\"/][field:title function='cn_substr(@me,40)'/][field:flag runphp='yes'](@me=='0') ? @me='on' : @me='';[/field:flag][field:id runphp='yes']if(@me==1) @me='x'; else @me='';[/field:id][field:click runphp='yes']@me=@me+1;[/field:click]","start":0,"end":304})~"}},
    {"D011_near_miss_quotes_comments_close",
     {R"~({"name":"arclist","attrs":{},"inner":"[field:title function=\"str_replace('\\'','',@me)\"/][field:id function='\"@me\";'/][field:x runphp='yes']@me = 'a'; // note ?> tail[/field:x]","start":0,"end":166})~"}},
    {"D011_near_miss_source_value",
     {R"~({"name":"field","attrs":{"name":"body","runphp":"yes","source":"value"},"inner":"","start":0,"end":53})~"}},
    {"D110_misspelt_function",
     {R"~({"name":"field","attrs":{"name":"pubdate","function":"MyDtae('Y-m-d',@me)"},"inner":"","start":0,"end":52})~"}},
    {"D110_near_miss_php_and_dedecms_functions",
     {R"~({"name":"field","attrs":{"name":"pubdate","function":"date('Y', strtotime(GetDateMk(@me)))"},"inner":"","start":0,"end":69})~"}},
};

// Returns the byte offset of the occurrence-th match of e.at in the input. Each search after the
// first starts one byte past the previous hit, so overlapping matches also count. An occurrence
// below 1 skips the loop and leaves npos, which the caller rejects.
std::size_t OffsetOf(std::string_view input, const Expected& e) {
    std::size_t at = std::string_view::npos;
    // The npos test only tells the first pass apart, so that pass searches from the start. For
    // "{/dede:arclist}" with 3 in the stray-closing case, the third search passes both block
    // closings and lands on the one inside the paragraph.
    for (int i = 0; i < e.occurrence; ++i) at = input.find(e.at, at == std::string_view::npos ? 0 : at + 1);
    return at;
}

// Fixture with no state of its own; it exists so that TEST_P bodies can receive each CheckCase
// through GetParam.
class Checks : public ::testing::TestWithParam<CheckCase> {};

// Runs the checker once per case. It checks any hints asked for and the shape of every finding,
// then compares the whole set of findings with the expected set as code@offset strings.
TEST_P(Checks, FindExactlyTheExpected) {
    const CheckCase& c = GetParam();
    std::vector<std::string> expected;
    for (const Expected& e : c.findings) {
        const std::size_t at = OffsetOf(c.input, e);
        // Stops the case when its anchor text is not in the input, so a mistyped anchor or an
        // occurrence count that is too large fails here. Without this, npos would be compared as
        // if it were an offset.
        ASSERT_NE(at, std::string_view::npos) << e.at;
        // For D001_closing_with_space the D004 string is "D004@48": the opening tag takes 25
        // bytes, then "<li>" takes 4, the field 14 and "</li>" 5, so "{/dede:list }" starts at 48.
        expected.push_back(std::string(e.code) + "@" + std::to_string(at));
    }
    std::vector<std::string> found;
    // Called with the case's encoding and no CheckOptions, so no site files and no configured
    // function names are known here.
    const std::vector<Finding> findings = CheckTemplate(c.input, c.encoding);
    for (const Expected& e : c.findings) {
        // Expectations without a hint take part only in the list comparison below.
        if (e.hint.empty()) continue;
        const std::size_t at = OffsetOf(c.input, e);
        // A hint counts only on a finding with the same code and the same start offset. The right
        // wording on another finding of that code elsewhere does not satisfy it.
        const bool hinted = std::ranges::any_of(findings, [&](const Finding& f) {
            return f.check->code == e.code && f.range.begin == at && f.hint.find(e.hint) != std::string::npos;
        });
        // Checked apart from the list comparison, so a wrong hint and a wrong set of findings show
        // up as separate failures.
        EXPECT_TRUE(hinted) << e.code << " at " << e.at << " hints " << e.hint;
    }
    // Every reported finding is examined here, including ones the case did not expect, so stray
    // findings must also have a message and a range inside the input.
    for (const Finding& f : findings) {
        found.push_back(std::string(f.check->code) + "@" + std::to_string(f.range.begin));
        EXPECT_FALSE(f.message.empty());
        EXPECT_LE(f.range.begin, f.range.end);
        // begin ≤ end ≤ input size keeps ranges usable for slicing the template; end may equal the
        // size when a finding runs to the last byte.
        EXPECT_LE(f.range.end, c.input.size());
    }
    // Both lists are sorted as strings, so the check does not depend on the order CheckTemplate
    // reports in. "D104@10" sorts before "D104@9", which is harmless because both sides use the
    // same order.
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    // Equal sorted vectors mean no finding is missing, none is extra and none is duplicated.
    EXPECT_EQ(found, expected);
}

// Dumps each template through the reader with the kDedeTags syntax and holds the result, line by
// line, to the parse recorded for that case name.
TEST_P(Checks, ReadAsTheEngineRead) {
    const CheckCase& c = GetParam();
    const auto engine = kEngineReadings.find(c.name);
    // A case added to kCases without a recorded reading fails here rather than passing unchecked.
    ASSERT_NE(engine, kEngineReadings.end());
    std::ostringstream out;
    // The case's encoding is not passed, so GBK inputs are dumped from their raw bytes.
    WriteDump(c.input, kDedeTags, out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    // getline drops each newline, so lines compare without it. An empty dump gives an empty
    // vector, matching readings recorded as {}, such as D001_space_after_colon, where no tag was
    // read. Each line is one record: either a tag with name, attrs, inner, start and end, or a
    // stop with a name and the offset where reading halted.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Vector equality also fixes the order. For D201_second_engine the datalist tag must come
    // first and the stop at 59 second, because the stop follows the block's end.
    EXPECT_EQ(lines, engine->second);
}

// D006 tells of a closing tag printed as text only where one is left over.
TEST(NestedBlocks, TellOfALeftOverClosingTagOnlyWhereThereIsOne) {
    // One template with a same-named block inside another, and whether a closing tag of that name
    // is left over and printed as text.
    const struct {
        std::string_view text;
        // True only for the nested channel. There the outer block ends at the first
        // "{/dede:channel}" (its recorded end is 67), so the closing after "C" is left over. In
        // the second text only one closing exists. In the third, the third block takes the second
        // closing.
        bool leftOver;
    } cases[] = {
        {"{dede:channel type='top'}A{dede:channel type='son'}B{/dede:channel}C{/dede:channel}", true},
        {"{dede:arclist row='1'}<li>x</li>{dede:field.title/}{dede:arclist row='2'}[field:title/]{/dede:arclist}", false},
        {"{dede:arclist row='1'}{dede:field.title/}{dede:arclist row='2'}x{/dede:arclist}"
         "{dede:arclist row='3'}y{/dede:arclist}",
         false},
    };
    // Every text here must produce a D006; only the wording of its message differs between cases.
    for (const auto& c : cases) {
        const std::vector<Finding> findings = CheckTemplate(c.text, text::Encoding::Utf8);
        // Looks only at the first D006 finding, so a template with several nested blocks would be
        // judged by the first one alone.
        const auto nested = std::ranges::find_if(findings, [](const Finding& f) { return f.check->code == "D006"; });
        ASSERT_NE(nested, findings.end()) << c.text;
        // The presence of the phrase, as a boolean, must equal leftOver. Rewording the D006
        // message must keep that phrase for the left-over case and keep it out of the others.
        EXPECT_EQ(nested->message.find("多出的") != std::string::npos, c.leftOver) << nested->message;
    }
}

// Names each instance after its case, e.g.
// EachCheck/Checks.FindExactlyTheExpected/D001_at_the_end. gtest refuses duplicate names and names
// that are not identifiers, which is why CheckCase::name must stay unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachCheck, Checks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A site's own functions: those its include/extend.func.php and helpers
// declare (found above the template) and those the configuration names are
// not unknown.
TEST(UnknownFunctions, KnowTheSitesOwn) {
    // Stands for a site's root. Write places files under it by relative path, and operator/ builds
    // paths inside it.
    testing::TempFolder site;
    // Declares GetTopTypename inside a function_exists guard, and NotCallable only as a method of
    // a class. The first must count as a site function and the second must not, so a guarded
    // declaration is found and a class member is not taken for a plain function.
    site.Write("include/extend.func.php",
               "<?php\nif(!function_exists('GetTopTypename')){\nfunction GetTopTypename($id){ return ''; }\n}\n"
               "class Helper { function NotCallable() {} }\n");
    // A second place a site declares functions: GetTags_html here must also be known, so more than
    // extend.func.php is read.
    site.Write("include/helpers/archive.helper.php", "<?php\nfunction GetTags_html($aid) { return ''; }\n");
    // Four calls, one of each kind: a guarded site function, a class method, a name that only
    // configuration can supply, and a helper-file function. Each D110 is expected to begin at the
    // function name, not at the tag.
    const std::string input =
        "{dede:field.typeid function='GetTopTypename(@me)'/}{dede:field.x function='NotCallable(@me)'/}"
        "{dede:field.y function='FromConfig(@me)'/}{dede:field.id function='GetTags_html(@me)'/}";
    // Keeps the order CheckTemplate returns, without sorting. The comparisons below therefore also
    // require findings to come in template order.
    const auto codes = [&](const CheckOptions& options) {
        std::vector<std::string> found;
        for (const Finding& f : CheckTemplate(input, text::Encoding::Utf8, options)) {
            found.push_back(std::string(f.check->code) + "@" + std::to_string(f.range.begin));
        }
        return found;
    };
    const std::size_t notCallable = input.find("NotCallable");
    const std::size_t fromConfig = input.find("FromConfig");
    const std::size_t topTypename = input.find("GetTopTypename");
    CheckOptions options;
    // The template file itself is never written. The path only places the template inside the
    // site, so that the site's PHP files can be found from it.
    options.path = site / "templets/default/index.htm";
    // With the site known, only the class method and the configured name are reported.
    // GetTopTypename and GetTags_html produce nothing.
    EXPECT_EQ(codes(options), (std::vector<std::string>{"D110@" + std::to_string(notCallable),
                                                         "D110@" + std::to_string(fromConfig)}));
    // Configured names are given in lower case while the template writes FromConfig, so the lookup
    // ignores case, as PHP function names do. After this only NotCallable is left unknown.
    options.functions = {"fromconfig"};
    EXPECT_EQ(codes(options), (std::vector<std::string>{"D110@" + std::to_string(notCallable)}));
    // Without the site's file every unknown call is told of, and the message says where a site defines its own.
    const std::vector<Finding> alone = CheckTemplate(input, text::Encoding::Utf8);
    // All four calls are reported. Asserting the count first keeps the indexing below in range.
    ASSERT_EQ(alone.size(), 4u);
    // The first finding is the earliest call in the template, at GetTopTypename.
    EXPECT_EQ(alone[0].range.begin, topTypename);
    // That finding's message must name include/extend.func.php, the place a site's own functions
    // are declared.
    EXPECT_NE(alone[0].message.find("include/extend.func.php"), std::string::npos);
}

}  // namespace
}  // namespace zentaro::dedecms
