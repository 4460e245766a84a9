#!/usr/bin/env python3
"""Random templates for comparing our reader with the engine's parser.

Every template comes from (seed, mode, index) alone, so any case can be made
again. The pieces lean towards what makes the engine's parser take unusual
turns: unfinished and mismatched closing tags, stray "/}", escaped close
characters, heads near the 1,024-byte limit, names near the 64-byte limit,
GBK characters whose second byte is a delimiter, invalid UTF-8, and files whose
last line is a lone "0".

    generate.py MODE SEED INDEX > case.tpl      one case
    MODE: dede, dede-hex, field, field-hex, member or member-hex

The member modes make templates for the second engine (DedeTemplate, the
member centre): dotted names, if/ifN with {else}, php, array/arrayN,
datalist, include file/filename, names ending at '>' or '.', heads with
form feeds, quotes after backslashes and keys without '='.
"""

import random
import sys

MODES = ("dede", "dede-hex", "field", "field-hex", "member", "member-hex")


class Syntax:
    def __init__(self, open_char, close_char, namespace):
        self.open = open_char
        self.close = close_char
        self.ns = namespace
        self.start = open_char + namespace + ":"
        self.self_end = "/" + close_char

    def closing(self, raw_name):
        return self.open + "/" + self.ns + ":" + raw_name + self.close


DEDE = Syntax("{", "}", "dede")
FIELD = Syntax("[", "]", "field")

TAG_NAMES = ("arclist", "field", "channel", "list", "pagelist", "global", "include", "sql", "type",
             "channelartlist", "loop", "tag", "title", "id", "pubdate", "array", "a", "ab", "0", "x1")
DOT_PARTS = ("title", "cfg_webname", "description", "a.b", "", "Title", "body", "0", "typeurl")
KEYS = ("row", "titlelen", "typeid", "function", "name", "orderby", "Row", "TYPEID", "runphp",
        "currentstyle", "ismake", "sql", "0", "123", "a b", "", "tagname", "k-1", "flag")
WORDS = ("5", "10", "pubdate", "yes", "no", "MyDate('Y-m-d',@me)", "@me", "top", "son",
         "str_replace('a','b',@me)", "C:\\", "it's", '"x"', "a   b", " 5 ", "", "0", "Y{m}d")
HTML = ("<li>", "</li>", "<ul>", "</ul>", "<a href=\"/x.html\">", "</a>", "<p>", "</p>", "<div class=\"box\">",
        "</div>", "<title>", "</title>", "<br/>", "&nbsp;", " ", "\n", "\r\n", "\t", "text", "标题", "首页")
SCRIPTS = ("<script>var r={re:/a/};</script>", "<script>if(a){b()}</script>", "<style>p{color:red}</style>",
           "<script>x.replace(/}/g,'');</script>", "<script>var o={a:1/}", "/* {} */")

# GBK characters whose second byte is a character the parser looks for.
GBK_DELIMITER_TRAILS = (0x5B, 0x5C, 0x5D, 0x7B, 0x7D)
GBK_TEXTS = ("首页", "栏目", "文章标题", "倉", "憑", "獅", "沒", "揮", "慮", "淺", "擺", "╗", "▄", "‐")
INVALID_UTF8 = (b"\xff", b"\xfe", b"\xc0\xaf", b"\xe0\x80\x80", b"\xed\xa0\x80", b"\xf4\x90\x80\x80",
                b"\xc3", b"\xe4\xb8", b"\xf0\x9f\x98", b"\x80", b"\xbf\xbf", b"\xc2\x41", b"\xe4\x41\x42",
                b"\xf5\x80", b"\xf0\x80\x80\x80", b"\xe2\x80\xa8", b"\xe2\x80\xa9", b"\xef\xbf\xbd", b"\xc1\x81")
CONTROL = (b"\x00", b"\x0b", b"\x0c", b"\x1f", b"\x7f", b"\x08", b"\r", b"\n", b"\t")


class Maker:
    def __init__(self, rng, syntax, gbk):
        self.rng = rng
        self.syn = syntax
        self.gbk = gbk  # GBK-heavy bytes (the hex modes)

    def b(self, text):
        return text.encode("gbk" if self.gbk else "utf-8")

    def chance(self, p):
        return self.rng.random() < p

    def pick(self, items):
        return self.rng.choice(items)

    # --- small pieces -------------------------------------------------

    def gbk_char(self):
        lead = self.rng.randint(0x81, 0xFE)
        if self.chance(0.6):
            trail = self.pick(GBK_DELIMITER_TRAILS)
        else:
            trail = self.rng.choice([self.rng.randint(0x40, 0x7E), self.rng.randint(0x80, 0xFE)])
        return bytes([lead, trail])

    def odd_bytes(self):
        r = self.rng.random()
        if r < 0.35:
            return self.gbk_char() if self.gbk or self.chance(0.3) else self.pick(INVALID_UTF8)
        if r < 0.6:
            return self.pick(INVALID_UTF8)
        if r < 0.8:
            return self.pick(CONTROL)
        if r < 0.85:
            return self.b(self.pick(GBK_TEXTS))
        if r < 0.92:  # a run of arbitrary bytes, mostly high ones
            return bytes(self.rng.choice((self.rng.randint(0x80, 0xFF), self.rng.randint(0, 0x7F)))
                         for _ in range(self.rng.randint(1, 8)))
        return "\u2028".encode() if self.chance(0.5) else "\u2029".encode()

    def whitespace(self):
        runs = (b" ", b"  ", b"\t", b"\r\n", b"\n  ", b" \t \r\n ", b"\x00", b"\x0b", b" \x00 ", b"\n\n\n")
        return b"".join(self.pick(runs) for _ in range(self.rng.randint(1, 3)))

    def raw_name(self):
        """A name as written after the start mark (may hold a dot part)."""
        r = self.rng.random()
        if r < 0.45:
            name = self.pick(TAG_NAMES)
        elif r < 0.65:
            name = self.pick(TAG_NAMES) + "." + self.pick(DOT_PARTS)
        elif r < 0.72:
            name = "field/" + self.pick(DOT_PARTS)
        elif r < 0.8:
            n = self.pick((62, 63, 64, 65, 66, 70, 128))
            letters = "abcdefghij.klmnop"
            name = "".join(self.pick(letters) for _ in range(n))
        elif r < 0.86:
            name = "." + self.pick(DOT_PARTS)
        elif r < 0.93:
            name = self.pick(TAG_NAMES)
            name = "".join(c.upper() if self.chance(0.5) else c for c in name)
        else:
            return self.b(self.pick(TAG_NAMES)) + self.odd_bytes() + self.b(self.pick(("", "x", "{", "'", "=")))
        if self.chance(0.1):
            name = "".join(c.upper() if self.chance(0.4) else c for c in name)
        return self.b(name)

    def value_text(self):
        parts = []
        for _ in range(self.rng.randint(0, 4)):
            r = self.rng.random()
            if r < 0.35:
                parts.append(self.b(self.pick(WORDS)))
            elif r < 0.55:
                parts.append(self.pick((b"\\'", b'\\"', b"\\", b"\\\\", b"\\}", b"\\]", b"}", b"]", b"[",
                                        b"\\[", b"{", b"/", b"/}", b"/]", b"'", b'"', b"=", b" ")))
            elif r < 0.7:
                parts.append(self.whitespace())
            elif r < 0.85:
                parts.append(self.odd_bytes())
            else:
                parts.append(self.syn.start.encode() + self.b(self.pick(TAG_NAMES)))
        return b"".join(parts)

    def attribute(self):
        key = self.b(self.pick(KEYS))
        if self.chance(0.1):
            key = key + self.odd_bytes()
        r = self.rng.random()
        eq = self.pick((b"=", b"=", b"=", b" = ", b" =", b"= "))
        if r < 0.3:
            return key + eq + b"'" + self.value_text() + self.pick((b"'", b"'", b"'", b"\\'", b""))
        if r < 0.5:
            return key + eq + b'"' + self.value_text() + self.pick((b'"', b'"', b'"', b'\\"', b""))
        if r < 0.65:
            return key + eq + self.value_text().replace(b" ", b"")
        if r < 0.75:
            return key + b"="  # = without a value
        if r < 0.85:
            return key  # a key without =
        if r < 0.92:
            return b"tagname=" + self.pick((b"''", b"'arclist'", b"'ArcList'", b"x", b"", b"'0'"))
        return key + eq + b"'" + self.value_text() + b"'" + self.value_text()

    def head(self):
        """Everything between the name and the close character."""
        out = []
        for _ in range(self.rng.choice((0, 0, 1, 1, 2, 3, 5))):
            out.append(self.whitespace() if self.chance(0.8) else b"")
            out.append(self.attribute())
        if self.chance(0.2):
            out.append(self.whitespace())
        return b"".join(out)

    def long_head(self, name):
        """A head whose cleaned length is near 1,024 bytes (counted with the name)."""
        target = self.rng.randint(1016, 1032)
        prefix = name + b" title='"
        tail_options = (b"'", b"\\]'", b"'\\]", b"\\]", b"]'", b"\\'", b"' ", b"'  \t", b"'\\", b"' row='5'")
        tail = self.pick(tail_options)
        fill = target - len(prefix) - len(tail)
        body = bytearray()
        while len(body) < fill:
            r = self.rng.random()
            if r < 0.85:
                body += b"a"
            elif r < 0.9:
                body += b"\\]"
            elif r < 0.95:
                body += self.pick((b"  ", b"\t\t", b"\r\n ", b" "))  # collapses: longer as written
            else:
                body += b"]"
        body = bytes(body[:max(fill, 0)])
        if self.chance(0.3) and body:
            cut = self.rng.randint(max(0, len(body) - 4), len(body))
            body = body[:cut] + b"\\]" + body[cut:]
        return prefix[len(name):] + body + tail

    # --- tags ---------------------------------------------------------

    def closing_for(self, raw):
        r = self.rng.random()
        o, c, ns = self.syn.open.encode(), self.syn.close.encode(), self.syn.ns.encode()
        if r < 0.5:
            return o + b"/" + ns + b":" + raw + c
        if r < 0.55:  # the engine reads at most 64 bytes of a name
            return o + b"/" + ns + b":" + raw[:self.pick((63, 64, 65))] + c
        if r < 0.65:
            return o + b"/" + ns + b":" + raw.swapcase() + c
        if r < 0.72:
            return o + b"/" + ns + b":" + raw + b" " + c
        if r < 0.8:
            return o + b"/" + ns + b":" + self.b(self.pick(TAG_NAMES)) + c
        if r < 0.85:
            return o + b"/" + ns + b":" + c
        if r < 0.9:
            return o + b"/" + ns.upper() + b":" + raw + c
        return b""

    def tag(self, depth):
        syn = self.syn
        raw = self.raw_name()
        head = self.long_head(raw) if self.chance(0.04) else self.head()
        opening = syn.start.encode() + raw + head
        r = self.rng.random()
        if r < 0.35:
            return opening + syn.self_end.encode()
        if r < 0.45:
            return opening + self.pick((b"\\" + syn.close.encode(), b"\\\\" + syn.close.encode(), b""))
        inner = self.inner(depth)
        if self.chance(0.15):  # a block of the same name inside
            inner += syn.start.encode() + raw + self.head() + syn.close.encode() + self.inner(depth + 1) + \
                syn.closing(raw.decode("latin-1")).encode("latin-1")
        return opening + syn.close.encode() + inner + self.closing_for(raw.split(b"/")[0])

    def inner(self, depth):
        return b"".join(self.piece(depth + 1) for _ in range(self.rng.randint(0, 4)))

    def stray(self):
        syn = self.syn
        o, c = syn.open.encode(), syn.close.encode()
        options = (c, o, b"\\" + c, b"/" + c, b"/", syn.start.encode(), syn.start.encode().upper(),
                   o + b"/" + syn.ns.encode() + b":" + self.b(self.pick(TAG_NAMES)) + c,
                   b"{dede:arclist/}" if syn is FIELD else b"[field:title/]", b"\\", b"\\\\" + c, b"0")
        return self.pick(options)

    def piece(self, depth=0):
        r = self.rng.random()
        if r < 0.32 and depth < 3:
            return self.tag(depth)
        if r < 0.55:
            return self.b(self.pick(HTML))
        if r < 0.68:
            return self.stray()
        if r < 0.73:
            return self.b(self.pick(SCRIPTS))
        if r < 0.85:
            return self.odd_bytes()
        if r < 0.87:  # the silent stop: a start mark without a name
            return self.syn.start.encode() + self.pick((b" ", b"\t", b"/", b"\n", self.syn.close.encode()))
        if r < 0.95:
            return self.whitespace()
        return self.b(self.pick(("{dede:field.title/}", "[field:title/]", "{/dede:arclist}", "[/field:id]")))

    # --- whole templates ----------------------------------------------

    def random_template(self):
        return b"".join(self.piece() for _ in range(self.rng.randint(1, 25)))

    def short_template(self):
        size = self.rng.randint(8, 12)
        syn = self.syn
        if self.chance(0.5):
            text = syn.start.encode() + self.b("".join(self.pick("ab0./ ") for _ in range(3))) + \
                self.pick((syn.self_end.encode(), syn.close.encode(), b""))
        else:
            alphabet = (syn.start.encode(), syn.self_end.encode(), syn.close.encode(), b"a", b"0", b"\n", b"\\")
            text = b"".join(self.pick(alphabet) for _ in range(4))
        text = (text + b"xyz0123456")[:size] if len(text) < size else text[:size]
        return text

    def zero_line_template(self):
        """A last line that is "0", or one just around the 1,023-byte pieces."""
        body = self.random_template() if self.chance(0.7) else b""
        k = self.rng.randint(1, 3)
        line_len = self.pick((1, 1, 1023 * k + 1, 1023 * k, 1023 * k + 2, 1022, 1024))
        last = b"a" * (line_len - 1) + b"0" if line_len > 1 else b"0"
        if self.chance(0.3):
            last = self.tag(0)[:line_len - 1].ljust(line_len - 1, b"b") + b"0"
        sep = self.pick((b"\n", b"\r\n", b"\r", b""))
        end = self.pick((b"", b"", b"", b"\n"))
        return body + sep + last + end

    def realistic_template(self):
        syn = self.syn
        if syn is FIELD:
            rows = (b"<li><a href='[field:arcurl/]'>[field:title/]</a> [field:pubdate function=\"MyDate('m-d',@me)\"/]</li>",
                    b"[field:array runphp='yes']@me = @me['id'];[/field:array]",
                    b"<img src='[field:litpic/]' alt='[field:title function=\"cn_substr(@me,20)\"/]'/>",
                    self.b("<span>[field:typename/]·[field:global.autoindex/]</span>"))
            return b"\n".join(self.pick(rows) for _ in range(self.rng.randint(1, 6)))
        rows = (b"<title>{dede:field.title/}_{dede:global.cfg_webname/}</title>",
                b"{dede:arclist row='10' titlelen='30' orderby='pubdate'}\n<li><a href=\"[field:arcurl/]\">[field:title/]</a></li>\n{/dede:arclist}",
                b"{dede:channel type='top' row='8' currentstyle=\"<li class='on'><a href='~typelink~'>~typename~</a></li>\"}\n<li><a href='[field:typeurl/]'>[field:typename/]</a></li>{/dede:channel}",
                b"{dede:include filename=\"head.htm\"/}",
                b"{dede:list pagesize='10'}<li>[field:title/]</li>{/dede:list}\n<div>{dede:pagelist listitem='pre,next' listsize='5'/}</div>",
                b"<meta name=\"keywords\" content=\"{dede:field.keywords/}\" />",
                b"{dede:field.body/}",
                self.b("<div class=\"nav\">当前位置: {dede:field name='position'/}</div>"),
                b"{dede:sql sql='Select * from dede_archives where typeid=~typeid~'}[field:title/]{/dede:sql}")
        page = [b"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"" + (b"gbk" if self.gbk else b"utf-8") + b"\">"]
        page += [self.pick(rows) for _ in range(self.rng.randint(1, 8))]
        page.append(b"</body>\n</html>\n")
        return b"\n".join(page)

    def template(self):
        r = self.rng.random()
        if r < 0.05:
            return self.short_template()
        if r < 0.10:
            return self.zero_line_template()
        if r < 0.15:
            return self.realistic_template()
        if r < 0.20:  # a head near the limit, alone or among other tags
            raw = self.raw_name()
            syn = self.syn
            tag = syn.start.encode() + raw + self.long_head(raw) + self.pick(
                (syn.self_end.encode(), syn.close.encode() + b"x" + syn.closing(raw.decode("latin-1")).encode("latin-1")))
            return self.random_template() * self.rng.randint(0, 1) + tag + self.random_template() * self.rng.randint(0, 1)
        text = self.random_template()
        if self.chance(0.05):  # everything once more: later starts change which end wins
            text += text
        return text


MEMBER_NAMES = ("array", "array1", "Array", "datalist", "DataList", "if", "if1", "if23", "IF", "iF", "ifx", "php",
                "PHP", "php2", "echo", "var", "field", "global", "cfg", "name", "object", "key", "key1", "value",
                "value2", "include", "label", "pagelist", "config", "ask", "channel2", "memberlist", "spacenewart",
                "x", "0", "a-b", "if0")
MEMBER_DOTS = ("items", "a.b", "a.b.c", "", "..", "a..b", "title", "Title", "cfg_webname", "0", "x'y", "a b")
CONDITIONS = ("$a>1", "var.n > 0", "field.title!=''", "value.id==1 && key>2", "'}'", "$x/2", " ", "",
              "\t$a", "\n$a", "\r\n$b", "a=='b'")


class MemberMaker(Maker):
    """Templates for the second engine's parser (DedeTemplate)."""

    def raw_name(self):
        r = self.rng.random()
        if r < 0.5:
            name = self.pick(MEMBER_NAMES)
        elif r < 0.7:
            name = self.pick(MEMBER_NAMES) + "." + self.pick(MEMBER_DOTS)
        elif r < 0.75:
            name = self.pick(MEMBER_NAMES) + self.pick((">", "\f", "\x0b", "\x00", "\\"))
        elif r < 0.8:
            n = self.pick((62, 63, 64, 65, 66, 70))
            name = "".join(self.pick("abcdefgh.ij") for _ in range(n))
        elif r < 0.85:
            name = self.pick(("\x00", "\x0b", "\f", "\x00\x00", "\f\x0b")) + self.pick(MEMBER_NAMES)
        elif r < 0.9:
            return super().raw_name()
        else:
            return self.b(self.pick(MEMBER_NAMES)) + self.odd_bytes()
        return self.b(name)

    def attribute(self):
        r = self.rng.random()
        if r < 0.1:
            return self.pick((b"file='head.htm'", b"filename=\"foot.htm\"", b"file=''", b"bind='GetX'",
                              b"rstype='string'", b"pagesize='5'", b"listsize=3", b"default='-'",
                              b"function='MyDate(\"Y\",@me)'", b"name='x'", b"value='1'", b"key=k"))
        if r < 0.18:
            key = self.b(self.pick(KEYS))
            return key + self.pick((b"=\\'a'", b"='a\\'", b"='a\\' b'", b"=a\\ b", b"=\"a'b\"", b"='\f'",
                                    b"=\x0bx\x0b", b"=\x00y", b"='a'\x00z", b"\f=\f'v'"))
        return super().attribute()

    def if_tag(self, depth):
        raw = self.b(self.pick(("if", "if", "if1", "if2", "IF", "If", "if10")))
        sep = self.pick((b" ", b" ", b"\t", b"\n", b"\r\n", b"  ", b"", b"\f"))
        cond = self.b(self.pick(CONDITIONS))
        inner = self.inner(depth)
        if self.chance(0.6):
            inner += self.pick((b"{else}", b"{ELSE}", b"{Else}", b"{else }", b"{dede:else}", b"{else}{else}"))
            inner += self.inner(depth)
        return b"{dede:" + raw + sep + cond + b"}" + inner + self.closing_for(raw)

    def php_tag(self, depth):
        raw = self.b(self.pick(("php", "php", "PHP", "php1", "Php")))
        r = self.rng.random()
        if r < 0.4:
            return b"{dede:" + raw + self.pick((b" ", b"\n", b"\t")) + self.b(self.pick(
                ("echo 1;", "  $a = 2; ", "echo '}';", "\x00x\x0b", "if($a){echo 1;}"))) + b"/}"
        return b"{dede:" + raw + b"}" + self.b(self.pick(("echo 1;", "$a='/}';", "{dede:x/}"))) + \
            self.inner(depth) + self.closing_for(raw)

    def tag(self, depth):
        r = self.rng.random()
        if r < 0.15:
            return self.if_tag(depth)
        if r < 0.22:
            return self.php_tag(depth)
        if r < 0.28:
            return self.b(self.pick((
                "{dede:include file='head.htm'/}", "{dede:include filename=\"foot.htm\"/}",
                "{dede:include file='' filename='x.htm'/}", "{dede:include file=head.htm/}",
                "{dede:datalist}<li>{dede:field.title/}</li>{/dede:datalist}",
                "{dede:pagelist listsize='3'/}", "{dede:config pagesize='5'/}",
                "{dede:array.items}<li>{dede:key/}={dede:value/}</li>{/dede:array}",
                "{dede:array1.a.b key='k'}{dede:value1.name/}{/dede:array1}",
                "{dede:global.cfg_webname/}", "{dede:var.title function='htmlspecialchars(@me)'/}",
                "{dede:echo}title{/dede:echo}", "{dede:label bind='GetName()'/}",
                "{dede:channel2 typeid='1' row='5'}[field:typename/]{/dede:channel2}")))
        return super().tag(depth)

    def piece(self, depth=0):
        if self.chance(0.05):
            return self.pick((b"{else}", b"{ELSE}", b"\f", b">", b".", b"{dede:.x/}", b"{dede:>", b"{/dede:if}",
                              b"{/dede:array}"))
        return super().piece(depth)


def make_case(mode, seed, index):
    rng = random.Random(f"{seed}:{mode}:{index}")
    if mode.startswith("member"):
        return MemberMaker(rng, DEDE, gbk=mode.endswith("hex")).template()
    syntax = FIELD if mode.startswith("field") else DEDE
    return Maker(rng, syntax, gbk=mode.endswith("hex")).template()


def main(argv):
    if len(argv) != 4 or argv[1] not in MODES:
        sys.stderr.write(__doc__)
        return 2
    sys.stdout.buffer.write(make_case(argv[1], argv[2], int(argv[3])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
