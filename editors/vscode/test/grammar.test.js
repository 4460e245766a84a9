// The injection grammar tokenised by the real TextMate engine inside HTML:
// each case names parts of its text, in the order they start, and the scopes
// each part must carry. PLAIN: none of this grammar's scopes (HTML's own
// reading is left as it was).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { tokenize, hostGrammars } = require('./textmate');

const PLAIN = Symbol('plain');
const OURS = /\.dedecms$/;

const TAG = 'meta.tag.dedecms';
const CLOSING = 'meta.tag.closing.dedecms';
const FIELD = 'meta.tag.field.dedecms';
const FIELD_CLOSING = 'meta.tag.field.closing.dedecms';
const BEGIN = 'punctuation.definition.tag.begin.dedecms';
const END = 'punctuation.definition.tag.end.dedecms';
const NAMESPACE = 'entity.name.tag.namespace.dedecms';
const NAME = 'entity.name.tag.dedecms';
const PROPERTY = 'variable.other.property.dedecms';
const ATTRIBUTE = 'entity.other.attribute-name.dedecms';
const EQUALS = 'punctuation.separator.key-value.dedecms';
const SINGLE = 'string.quoted.single.dedecms';
const DOUBLE = 'string.quoted.double.dedecms';
const UNQUOTED = 'string.unquoted.dedecms';
const ME = 'variable.language.me.dedecms';
const ESCAPE = 'constant.character.escape.dedecms';

const cases = [
    {
        name: 'a block tag with quoted and unquoted values',
        text: `{dede:arclist row='10' orderby="pubdate" titlelen=30}`,
        parts: [
            [`{dede:arclist row='10' orderby="pubdate" titlelen=30}`, TAG],
            ['{', BEGIN], ['dede', NAMESPACE], [':', 'punctuation.separator.namespace.dedecms'],
            ['arclist', NAME],
            ['row', ATTRIBUTE], ['=', EQUALS], [`'10'`, SINGLE], [`'`, 'punctuation.definition.string.begin.dedecms'],
            ['orderby', ATTRIBUTE], ['"pubdate"', DOUBLE],
            ['titlelen', ATTRIBUTE], ['30', UNQUOTED],
            ['}', END],
        ],
    },
    {
        name: 'a field of the page and a global, ended by /}',
        text: '<title>{dede:field.title/}_{dede:global.cfg_webname/}</title>',
        parts: [
            ['<title>', PLAIN],
            ['{dede:field.title/}', TAG], ['field', NAME], ['.', 'punctuation.accessor.dedecms'],
            ['title', PROPERTY], ['/}', END],
            ['_', PLAIN],
            ['global', NAME], ['cfg_webname', PROPERTY], ['/}', END],
            ['</title>', PLAIN], ['title', 'entity.name.tag.html'],
        ],
    },
    {
        name: 'a tag with name= ended by /}',
        text: `{dede:field name='position'/}`,
        parts: [['field', NAME], ['name', ATTRIBUTE], [`'position'`, SINGLE], ['/}', END]],
    },
    {
        name: 'closing tags',
        text: '{/dede:arclist}[/field:array]',
        parts: [
            ['{/dede:arclist}', CLOSING], ['{/', BEGIN], ['dede', NAMESPACE], ['arclist', NAME], ['}', END],
            ['[/field:array]', FIELD_CLOSING], ['[/', BEGIN], ['field', NAMESPACE], ['array', NAME], [']', END],
        ],
    },
    {
        name: 'field tags in the inner text of a block tag',
        text: `<li><a href="[field:arcurl/]">[field:title/]</a> [field:pubdate function="MyDate('Y-m-d',@me)"/]</li>`,
        parts: [
            ['[field:arcurl/]', [FIELD, 'string.quoted.double.html']], ['arcurl', NAME],
            ['>', PLAIN],
            ['[field:title/]', FIELD], ['[', BEGIN], ['field', NAMESPACE], ['title', NAME], ['/]', END],
            ['</a>', PLAIN],
            ['pubdate', NAME], ['function', ATTRIBUTE],
            [`"MyDate('Y-m-d',@me)"`, DOUBLE], [`'Y-m-d'`, DOUBLE], ['@me', [DOUBLE, ME]],
            ['/]', END], ['</li>', PLAIN],
        ],
    },
    {
        name: 'a field of the global variables and a runphp block',
        text: `[field:global.autoindex/][field:array runphp='yes']@me = @me['title'];[/field:array]`,
        parts: [
            ['global', NAME], ['autoindex', PROPERTY], ['/]', END],
            ['array', NAME], ['runphp', ATTRIBUTE], [`'yes'`, SINGLE], [']', END],
            // The PHP code of the inner text is HTML's text here, as DedeCMS sees it.
            [`@me = @me['title'];`, PLAIN],
            ['[/field:array]', FIELD_CLOSING],
        ],
    },
    {
        name: 'Chinese text around tags is left to HTML',
        text: `<p>最新文章：{dede:arclist typeid='1' keyword='新闻,公告'}【[field:title/]】{/dede:arclist}（共十篇）</p>`,
        parts: [
            ['<p>最新文章：', PLAIN],
            ['typeid', ATTRIBUTE], [`'新闻,公告'`, SINGLE], ['}', END],
            ['【', PLAIN], ['[field:title/]', FIELD], ['】', PLAIN],
            ['{/dede:arclist}', CLOSING],
            ['（共十篇）</p>', PLAIN],
        ],
    },
    {
        name: 'a tag inside a single-quoted HTML attribute value',
        text: `<a href='{dede:field.arcurl/}' class="more">更多</a>`,
        parts: [
            ['{dede:field.arcurl/}', [TAG, 'string.quoted.single.html']],
            ['arcurl', PROPERTY], ['/}', END],
            // HTML's value closes after the tag, and HTML reads on.
            [`'`, ['punctuation.definition.string.end.html']],
            ['class', 'entity.other.attribute-name.html'], ['"more"', 'string.quoted.double.html'],
            ['更多</a>', PLAIN],
        ],
    },
    {
        name: 'a tag with its own quotes inside a double-quoted HTML value',
        text: `<img src="{dede:field name='litpic'/}" alt="{dede:field.title/}">`,
        parts: [
            [`'litpic'`, [SINGLE, 'string.quoted.double.html']], ['/}', END],
            ['alt', 'entity.other.attribute-name.html'],
            ['title', PROPERTY], ['">', PLAIN],
        ],
    },
    {
        name: 'a head over several lines, a block, its closing tag',
        text: `{dede:arclist\n    row='10' orderby='pubdate'}\n<li>[field:title/]</li>\n{/dede:arclist}`,
        parts: [
            ['arclist', NAME], ['row', [ATTRIBUTE, TAG]], ['orderby', ATTRIBUTE], ['}', END],
            ['<li>', PLAIN], ['title', NAME], ['</li>', PLAIN],
            ['{/dede:arclist}', CLOSING],
        ],
    },
    {
        name: 'a head ends at the first } even inside quotes, as DedeCMS cuts it',
        text: `{dede:arclist title='a}<p>下文</p>`,
        parts: [[`'a`, SINGLE], ['}', END], ['<p>下文</p>', PLAIN], ['p', 'entity.name.tag.html']],
    },
    {
        name: 'a } after a backslash does not end the head',
        text: `{dede:arclist sep='a\\}b' row='3'}text`,
        parts: [['\\}', [ESCAPE, SINGLE]], ['row', ATTRIBUTE], [`'3'`, SINGLE], ['}', END], ['text', PLAIN]],
    },
    {
        name: 'tags in HTML comments and scripts are coloured: DedeCMS replaces them there too',
        text: `<!-- {dede:arclist row='1'}{/dede:arclist} --><script>var home = '{dede:global.cfg_cmsurl/}';</script>`,
        parts: [
            [`{dede:arclist row='1'}`, [TAG, 'comment.block.html']], ['{/dede:arclist}', CLOSING],
            ['-->', PLAIN],
            ['{dede:global.cfg_cmsurl/}', TAG], ['</script>', PLAIN],
        ],
    },
    {
        name: 'text that DedeCMS does not take for a tag stays plain',
        text: `{dede: arclist} {DEDE:arclist} {/dede:arclist } [field title] {dede} price {10} [1]`,
        parts: [
            ['{dede: arclist}', PLAIN], ['{DEDE:arclist}', PLAIN], ['{/dede:arclist }', PLAIN],
            ['[field title]', PLAIN], ['{dede}', PLAIN], ['price {10} [1]', PLAIN],
        ],
    },
];

// The tokens under [start, end) of the text: every one must carry `expected`.
function checkPart(tokens, text, from, [part, expected]) {
    const start = text.indexOf(part, from);
    assert.notEqual(start, -1, `"${part}" is not in the text after offset ${from}`);
    const end = start + part.length;
    const covering = tokens.filter((token) => token.end > start && token.start < end);
    for (const token of covering) {
        const where = `"${token.text}" of "${part}" has ${token.scopes.join(' ')}`;
        if (expected === PLAIN) {
            assert.ok(!token.scopes.some((scope) => OURS.test(scope)), where);
        } else {
            for (const scope of [expected].flat()) assert.ok(token.scopes.includes(scope), `${where}, not ${scope}`);
        }
    }
    return start;
}

for (const host of Object.keys(hostGrammars)) {
    test.describe(`DedeCMS tags injected into ${host}`, () => {
        for (const { name, text, parts } of cases) {
            test.it(name, async () => {
                const tokens = await tokenize(host, text);
                let from = 0;
                for (const part of parts) from = checkPart(tokens, text, from, part);
            });
        }
    });
}
