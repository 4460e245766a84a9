#!/usr/bin/env python3
"""Writes the C++ tables of the DedeCMS tag inventory from the two facts files.

    tools/inventory_from_facts.py path/to/tags.tsv path/to/fields.tsv [--out DIR]

A developer tool: the build never runs it. The files it writes under
dedecms/inventory/ (DIR defaults to that folder of this repository) are
committed and edited by hand afterwards; run the tool again only to start over
from new facts, and read the git diff before keeping anything. It writes the
tag and field tables, tables.h (which joins them) and sources.cmake; the
lookups (inventory.cpp) and the joining helpers (sorted_tables.h) are written
by hand.

It stops with a message whenever the facts hold something it has no rule for
(a new placeholder, a block tag without an inner-text reading, ...), so that
every such case is decided here once, with the reason next to it.

Python 3 standard library only.
"""

import argparse
import csv
import itertools
import pathlib
import re
import sys
import textwrap
from dataclasses import dataclass, field

# --------------------------------------------------------------------------
# Decisions the facts leave to us. Each entry says why.
# --------------------------------------------------------------------------

# Which file each tag goes to. Every tag name of tags.tsv must be here.
TAG_FILES = {
    "tags_document_lists.h": (
        "Document lists of the tag library and their aliases",
        ["arclist", "artlist", "likeart", "hotart", "imglist", "imginfolist", "coolart", "specart",
         "autolist", "arclistsg", "arcpagelist", "likearticle", "likesgpage", "likepage",
         "productimagelist"],
    ),
    "tags_channels.h": (
        "Channel and navigation tags, friend links",
        ["channel", "channelartlist", "sonchannel", "type", "autochannel", "cattree", "flink",
         "friendlink", "flinktype"],
    ),
    "tags_general.h": (
        "General tags of the tag library: free queries, blocks kept in the admin, small widgets",
        ["loop", "sql", "json", "php", "tag", "hotwords", "myad", "mytag", "vote", "qrcode",
         "softmsg", "demotag"],
    ),
    "tags_modules.h": (
        "Tags of the member centre and the optional modules (asks, books, groups, classifieds, feedback)",
        ["ask", "asktype", "booklist", "bookcontentlist", "group", "groupthread", "infoguide",
         "infolink", "memberinfos", "memberlist", "mynews", "feedback"],
    ),
    "tags_engine.h": (
        "Tags the template engine itself handles on every page, and the attributes of every tag",
        ["*", "global", "include", "foreach", "var", "array", "field"],
    ),
    "tags_page_lists.h": (
        "Tags of particular page kinds: lists, page bars, content-page parts",
        ["list", "pagelist", "page", "pagebreak", "pagetitle", "prenext", "fieldlist", "likewords",
         "freelist", "pageno", "rssitem"],
    ),
    "tags_stored_formats.h": (
        "Renderers of content-model field types and the formats stored in field values",
        ["channel/img", "channel/softlinks", "channel/specialtopic", "channel/stepselect", "img",
         "pagestyle", "link", "specnote"],
    ),
}

# Which file each field set (tag column of fields.tsv) goes to.
FIELD_FILES = {
    "fields_document_lists.h": (
        "[field:] names of the document-list tags",
        ["arclist", "likearticle", "arclistsg", "likesgpage", "likepage", "productimagelist",
         "channel/specialtopic"],
    ),
    "fields_list_pages.h": (
        "[field:] names of {dede:list} on the channel, single-table, special-topic and TAG pages",
        ["list[list]", "list[sglist]", "list[special]", "list[tag]"],
    ),
    "fields_search_free_rss.h": (
        "[field:] names of the search and free-list {dede:list} and of the RSS item loop",
        ["list[search]", "list[freelist]", "rssitem"],
    ),
    "fields_page_fields.h": (
        "{dede:field.NAME/} names of each page kind",
        ["field[article]", "field[list]", "field[index/cover]", "field[sgpage]", "field[tag]",
         "field[freelist]", "field[special]", "field[search]", "field[rss]"],
    ),
    "fields_channels_queries.h": (
        "[field:] names of the channel tags, friend links, free queries, engine loops and model renderers",
        ["channel", "sonchannel", "type", "autochannel", "channelartlist", "flink", "flinktype",
         "tag", "sql", "loop", "json", "fieldlist", "foreach", "channel/img", "*"],
    ),
    "fields_modules.h": (
        "[field:] names of the member and module tags",
        ["feedback", "memberlist", "memberinfos", "ask", "asktype", "group", "groupthread",
         "booklist", "bookcontentlist", "mynews", "infoguide", "infolink"],
    ),
}

# How each tag that takes inner text reads it. Tags written single never
# read it (InnerReading::None) and are not listed. Aliases take their
# target's reading. The value is (reading, why) where a reason is worth a
# comment in the generated table.
INNER_READINGS = {
    "arclist": ("Fields", None),
    "arclistsg": ("Fields", None),
    "ask": ("Fields", None),
    "asktype": ("Fields", None),
    "autochannel": ("Fields", None),
    "channel": ("Fields", None),
    "feedback": ("Fields", None),
    "group": ("Fields", None),
    "groupthread": ("Fields", None),
    "infoguide": ("Fields", None),
    "infolink": ("Fields", None),
    "json": ("Fields", None),
    "likearticle": ("Fields", None),
    "likesgpage": ("Fields", None),
    "loop": ("Fields", None),
    "memberinfos": ("Fields", None),
    "memberlist": ("Fields", None),
    "mynews": ("Fields", None),
    "productimagelist": ("Fields", None),
    "sonchannel": ("Fields", None),
    "sql": ("Fields", None),
    "tag": ("Fields", None),
    "type": ("Fields", None),
    "list": ("Fields", None),
    "rssitem": ("Fields", None),
    "fieldlist": ("Fields", None),
    "channel/img": ("Fields", None),
    "channel/specialtopic": (
        "Fields",
        "Each {dede:specnote} node of the stored value is a [field:] template with arclist's names.",
    ),
    "specnote": ("Fields", "The node's inner text is a [field:] template with arclist's names."),
    "channelartlist": (
        "Template",
        "Each channel runs the inner text as a whole page template: {dede:field.typename/}, "
        "{dede:arclist}, not [field:].",
    ),
    "flink": (
        "Replaced",
        "[field:url] [field:webname] [field:logo] [field:link] are replaced by patterns; "
        "no attributes there.",
    ),
    "flinktype": (
        "Replaced",
        "Also read once as a {dede:} template for an inner {dede:flink/}; [field:id] and "
        "[field:typename] are replaced by patterns.",
    ),
    "foreach": ("Replaced", "Only [field:key /] and [field:value /], with a space before the slash."),
    "php": ("Code", None),
    "field": (
        "None",
        "The page's field handler does not read the inner text itself: an img-type field hands "
        "it to channel/img (its [field:] names), and runphp reads it for every tag.",
    ),
    "array": (
        "None",
        "Its block form only carries runphp code, which the common runphp rule reads.",
    ),
    "img": ("None", "The inner text is the picture's address: a value, not a template."),
    "link": ("None", "The inner text is the download address: a value, not a template."),
}

# Names that are not typed into templates.
NOT_WRITTEN_IN_TEMPLATES = {
    "channel/img", "channel/softlinks", "channel/specialtopic", "channel/stepselect",
    "img", "pagestyle", "link", "specnote",
    "array",  # the [field:array/] pseudo-field of inner templates, not a {dede:} tag
}

# Attributes that take several of their values separated by commas.
CHOICE_LISTS = {
    ("arclist", "type"): "combinable, e.g. image,commend",
    ("arclist", "flag"): "all the flags are required",
    ("arclist", "noflag"): None,
    ("arclist", "att"): None,
    ("arclistsg", "flag"): None,
    ("list", "att"): None,
    ("list", "type"): "the free list looks for each word in the value",
    ("pagelist", "listitem"): None,
}

# Attributes with neither listed values nor an integer default that the
# engine still uses as numbers (counts, lengths, sizes, days, ids).
NUMBERS_WITHOUT_DEFAULT = {
    ("arclist", "titlelength"), ("arclist", "infolength"), ("arclist", "partsort"),
    ("arclistsg", "imgwidth"), ("arclistsg", "imgheight"),
    ("autochannel", "typeid"),
    ("bookcontentlist", "imgwidth"), ("bookcontentlist", "imgheight"),
    ("booklist", "imgwidth"), ("booklist", "imgheight"),
    ("cattree", "typeid"),
    ("json", "cache"),
    ("qrcode", "id"),
    ("likewords", "num"),
    ("list", "pagesize"), ("list", "imgheight"), ("list", "typeid"), ("list", "subday"),
    ("channel/img", "pagesize"),
    ("img", "width"), ("img", "height"),
    ("pagestyle", "maxwidth"), ("pagestyle", "ddmaxwidth"), ("pagestyle", "pagepicnum"),
    ("pagestyle", "row"), ("pagestyle", "col"),
    ("specnote", "rownum"), ("specnote", "col"), ("specnote", "titlelen"), ("specnote", "infolen"),
    ("specnote", "imgwidth"), ("specnote", "imgheight"), ("specnote", "channel"),
}

# Attributes with an integer default that are still free text.
TEXT_DESPITE_INTEGER_DEFAULT = {
    ("asktype", "name"),  # unused by the code; a name, its default 24 looks copied from titlelen
}

# The placeholders of the values column, and what kind a value list made of
# one of them alone is.
NUMBER_PLACEHOLDERS = {"<id>", "<model id>", "<type id>"}
TEXT_PLACEHOLDERS = {"<any>", "<name>", "<column>"}
LIST_PLACEHOLDERS = {"<id,id,...>", "<start,count>", "<field,field,...>"}
PLACEHOLDERS = NUMBER_PLACEHOLDERS | TEXT_PLACEHOLDERS | LIST_PLACEHOLDERS

# Placeholder rows of fields.tsv that stand for names depending on the site:
# the set is open.
OPEN_FIELD_PLACEHOLDERS = {
    "<addfields>", "<listfields>", "<列名>", "<键名>", "<其它栏目字段>", "<附加表字段>",
    "<xxx_noteid / xxx_type>",
}
# Rows that are remarks, not names: dropped. "<所有字段>" (rssitem) says that
# every value is HTML-escaped; it adds no names.
FIELD_REMARKS = {
    "<写法>", "<注意>", "<说明>", "<单表模型>", "<function 用法>", "<runphp 用法>", "<所有字段>",
    "{dede:flink/}",  # flinktype: an inner {dede:flink/} is allowed; not a [field:] name
}
# Rows saying the set is another tag's. For an alias of that tag the row is
# dropped (FindFieldSets resolves aliases); otherwise the set shares the
# other tag's fields.
SAME_AS_FIELD_PLACEHOLDERS = {
    "<别名>": None,  # arclist: its aliases have the same names
    "<同 likesgpage>": "likesgpage",
    "<同 arclist>": "arclist",
}
# Remarks that widen the page kinds of a set.
EXTRA_FIELD_SET_PAGES = {
    ("field[list]", "<说明>"): ["sglist"],  # 单表模型列表页(sglist)字段相同
}

# Handlers of the entries of a tag whose handler groups overlap in page
# kinds (only "field"): the entries are split by page kind so that each page
# kind has exactly one entry, keyed by its page kinds.
SPLIT_ENTRY_HANDLERS = {
    "field": {
        frozenset({"article"}): "engine:include/arc.archives.class.php",
        frozenset({"list", "sglist"}): "engine:include/helpers/channelunit.helper.php"
        " + engine:include/arc.listview.class.php + engine:include/arc.sglistview.class.php",
        frozenset({"index", "cover", "sgpage", "special", "tag", "freelist", "sitemap"}):
            "engine:include/helpers/channelunit.helper.php",
        frozenset({"search", "rss"}):
            "engine:include/arc.searchview.class.php + engine:include/arc.rssview.class.php",
    },
}

# --------------------------------------------------------------------------
# Page kinds
# --------------------------------------------------------------------------

PAGE_FLAGS = {
    "index": "kIndexPage", "cover": "kCoverPage", "list": "kListPage", "sglist": "kSgListPage",
    "article": "kArticlePage", "sgpage": "kSgPage", "special": "kSpecialPage", "tag": "kTagPage",
    "freelist": "kFreeListPage", "sitemap": "kSitemapPage", "search": "kSearchPage",
    "rss": "kRssPage", "inner": "kInnerText", "data": "kStoredData",
}
PAGE_ORDER = list(PAGE_FLAGS)
PAGE_WORDS = {
    "index": "Index", "cover": "Cover", "list": "List", "sglist": "SgList", "article": "Article",
    "sgpage": "SgPage", "special": "Special", "tag": "Tag", "freelist": "FreeList",
    "sitemap": "Sitemap", "search": "Search", "rss": "Rss",
}
TAG_LIBRARY_PAGES = {"index", "cover", "list", "sglist", "article", "sgpage", "special", "tag",
                     "freelist", "sitemap"}


def pages_expression(tokens):
    tokens = set(tokens)
    if tokens == {"all"}:
        return "kEverywhere"
    unknown = tokens - set(PAGE_FLAGS)
    if unknown:
        sys.exit(f"unknown page kinds {sorted(unknown)}")
    parts = []
    if TAG_LIBRARY_PAGES <= tokens:
        parts.append("kTagLibraryPages")
        tokens -= TAG_LIBRARY_PAGES
    parts += [PAGE_FLAGS[t] for t in PAGE_ORDER if t in tokens]
    return " | ".join(parts)


# --------------------------------------------------------------------------
# Reading the facts
# --------------------------------------------------------------------------

TAG_COLUMNS = ["tag", "alias_of", "handled_by", "contexts", "block", "attribute", "default",
               "values", "meaning"]
FIELD_COLUMNS = ["tag", "field", "meaning"]


@dataclass
class TagRow:
    tag: str
    alias_of: str
    handled_by: str
    contexts: tuple
    block: str
    attribute: str
    default: str
    values: str
    meaning: str


@dataclass
class FieldRow:
    tag: str
    field: str
    meaning: str


def read_tsv(path, columns):
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
        header = next(reader)
        if header != columns:
            sys.exit(f"{path}: expected the columns {columns}, found {header}")
        rows = []
        for number, cells in enumerate(reader, start=2):
            if len(cells) != len(columns):
                sys.exit(f"{path}:{number}: {len(cells)} cells instead of {len(columns)}")
            rows.append(cells)
        return rows


def read_tags(path):
    rows = []
    for cells in read_tsv(path, TAG_COLUMNS):
        cells[3] = tuple(cells[3].split(","))
        rows.append(TagRow(*cells))
    return rows


def read_fields(path):
    return [FieldRow(*cells) for cells in read_tsv(path, FIELD_COLUMNS)]


# --------------------------------------------------------------------------
# Building the model
# --------------------------------------------------------------------------


@dataclass
class Attribute:
    name: str
    default: str
    accepted: str
    kind: str
    meaning: str
    note: str = None


@dataclass
class Entry:
    name: str
    alias_of: str
    handler: str
    contexts: tuple
    block: str
    meaning: str
    attributes: list          # Attribute, in the order of the table
    suffix: str = ""          # tells the entries of one name apart in identifiers
    shared_array: str = None  # for split entries: the array holding all attributes
    first: int = 0            # ... and where this entry's run starts in it
    all_attributes: list = None  # for split entries: the shared array's contents


def identifier(name):
    if name == "*":
        return "Common"
    return "".join(part[:1].upper() + part[1:] for part in re.split(r"[^A-Za-z0-9]+", name) if part)


def entry_suffix(contexts):
    tokens = [t for t in PAGE_ORDER if t in contexts]
    if len(tokens) > 3:
        return "OnOtherPages"
    return "On" + "".join(PAGE_WORDS[t] for t in tokens)


def classify(tag, row, group_rows):
    """The ValueKind, the accepted list and a note for one attribute row."""
    key = (tag, row.attribute)
    values, note = row.values, None
    if values.startswith("同 "):
        other = values[2:].strip()
        source = [r for r in group_rows if r.attribute == other]
        if len(source) != 1:
            sys.exit(f"{tag} {row.attribute}: no single attribute {other} to copy values from")
        values, note = source[0].values, f"takes the values of {other}"
    alternatives = values.split("|") if values else []
    for alternative in alternatives:
        if alternative.startswith("<") and alternative not in PLACEHOLDERS:
            sys.exit(f"{tag} {row.attribute}: unknown placeholder {alternative}")
    integer_default = re.fullmatch(r"-?[0-9]+", row.default) is not None
    if key in CHOICE_LISTS:
        if not alternatives:
            sys.exit(f"{tag} {row.attribute}: a choice list needs values")
        kind, note = "ChoiceList", CHOICE_LISTS[key] or note
    elif alternatives:
        if len(alternatives) == 1 and alternatives[0] in NUMBER_PLACEHOLDERS:
            kind = "Number"
        elif len(alternatives) == 1 and alternatives[0] in TEXT_PLACEHOLDERS:
            kind = "Text"
        else:
            kind = "Choice"
    elif key in NUMBERS_WITHOUT_DEFAULT:
        kind = "Number"
    elif integer_default and key not in TEXT_DESPITE_INTEGER_DEFAULT:
        kind = "Number"
    else:
        kind = "Text"
    return Attribute(row.attribute, row.default, values, kind, row.meaning, note)


def contiguous_order(names, runs):
    """An order of names in which every run (a set of names) is contiguous."""
    for order in itertools.permutations(names):
        positions = {name: i for i, name in enumerate(order)}
        if all(max(positions[n] for n in run) - min(positions[n] for n in run) == len(run) - 1
               for run in runs):
            return list(order)
    sys.exit(f"no order keeps the runs {runs} contiguous")


def build_entries(tag_rows):
    by_name = {}
    for row in tag_rows:
        by_name.setdefault(row.tag, []).append(row)

    common = None
    entries = []
    for name, rows in by_name.items():
        groups = {}
        for row in rows:
            groups.setdefault((row.handled_by, row.contexts, row.block), []).append(row)
        if name == "*":
            common = [classify(name, r, rows) for r in rows if r.attribute]
            continue
        descriptions = [r for r in rows if not r.attribute]
        page_sets = [set(key[1]) for key in groups]
        overlapping = any(a & b for a, b in itertools.combinations(page_sets, 2))
        if not overlapping:
            for (handler, contexts, block), group_rows in groups.items():
                described = [r for r in group_rows if not r.attribute]
                if len(described) != 1:
                    sys.exit(f"{name} ({handler}): expected one row describing the tag")
                entries.append(Entry(
                    name, described[0].alias_of, handler, contexts, block, described[0].meaning,
                    [classify(name, r, group_rows) for r in group_rows if r.attribute],
                    entry_suffix(contexts) if len(groups) > 1 else ""))
            continue
        # Overlapping groups: one entry per set of page kinds that reads the
        # same attributes, all attributes in one array, each entry a run of it.
        if len(descriptions) != 1 or name not in SPLIT_ENTRY_HANDLERS:
            sys.exit(f"{name}: handler groups overlap in page kinds; add it to SPLIT_ENTRY_HANDLERS")
        description = descriptions[0]
        attribute_rows = [r for r in rows if r.attribute]
        pages = [t for t in PAGE_ORDER if any(t in r.contexts for r in rows)]
        by_reading = {}
        for page in pages:
            reading = frozenset(r.attribute for r in attribute_rows if page in r.contexts)
            by_reading.setdefault(reading, []).append(page)
        order = contiguous_order([r.attribute for r in attribute_rows], list(by_reading))
        attributes = [classify(name, next(r for r in attribute_rows if r.attribute == a), attribute_rows)
                      for a in order]
        handlers = SPLIT_ENTRY_HANDLERS[name]
        for reading, page_list in by_reading.items():
            handler = handlers.get(frozenset(page_list))
            if handler is None:
                sys.exit(f"{name}: no handler given for the pages {page_list}")
            run = [a for a in attributes if a.name in reading]
            entry = Entry(name, description.alias_of, handler, tuple(page_list), description.block,
                          description.meaning, run, entry_suffix(page_list),
                          shared_array=f"k{identifier(name)}Attributes",
                          first=attributes.index(run[0]) if run else 0,
                          all_attributes=attributes)
            entries.append(entry)
    if common is None:
        sys.exit("tags.tsv has no '*' rows")
    return entries, common


@dataclass
class FieldSetModel:
    column: str
    tag: str
    contexts: list
    open: bool = False
    open_because: list = field(default_factory=list)
    fields: list = field(default_factory=list)  # FieldRow
    same_as: str = None


def parse_field_set_column(column):
    match = re.fullmatch(r"(list|field)\[([a-z/]+)\]", column)
    if match:
        return match.group(1), match.group(2).split("/")
    return column, ["all"]


def build_field_sets(field_rows, entries):
    aliases = {e.name: e.alias_of for e in entries if e.alias_of}
    sets = {}
    for row in field_rows:
        if row.tag not in sets:
            tag, contexts = parse_field_set_column(row.tag)
            sets[row.tag] = FieldSetModel(row.tag, tag, contexts)
        model = sets[row.tag]
        name = row.field
        if name.startswith("<") or name.startswith("{"):
            if name in OPEN_FIELD_PLACEHOLDERS:
                model.open = True
                model.open_because.append(name)
            elif name in SAME_AS_FIELD_PLACEHOLDERS:
                model.same_as = SAME_AS_FIELD_PLACEHOLDERS[name]
            elif name not in FIELD_REMARKS:
                sys.exit(f"fields.tsv: {row.tag} {name}: no rule for this placeholder")
            model.contexts += EXTRA_FIELD_SET_PAGES.get((row.tag, name), [])
        else:
            model.fields.append(row)
    kept = []
    for model in sets.values():
        if model.same_as and aliases.get(model.tag) == model.same_as:
            if model.fields or model.open:
                sys.exit(f"{model.column}: an alias's set with names of its own")
            continue  # FindFieldSets resolves the alias
        if model.same_as:
            target = sets[model.same_as]
            if model.fields:
                sys.exit(f"{model.column}: same as {model.same_as} but with names of its own")
            model.open, model.open_because = target.open, list(target.open_because)
        kept.append(model)
    return kept


# --------------------------------------------------------------------------
# Writing C++
# --------------------------------------------------------------------------

HEADER_NOTE = """\
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build)."""


def cpp_string(text):
    if any(c in text for c in "\n\r\t"):
        sys.exit(f"control character in {text!r}")
    if '"' in text or "\\" in text:
        if ')~"' in text:
            sys.exit(f"cannot write {text!r} as a raw string")
        return f'R"~({text})~"'
    return f'"{text}"'


def write_file(path, lines):
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"wrote {path} ({len(lines) + 1} lines)")


def file_start(title):
    return [f"// {title}.", HEADER_NOTE, "#pragma once", "", '#include "inventory.h"', "",
            "namespace zentaro::dedecms::inventory_data {", ""]


def file_end():
    return ["}  // namespace zentaro::dedecms::inventory_data"]


def comment_lines(text, indent):
    return [f"{indent}// {line}" for line in textwrap.wrap(text, 100 - len(indent) - 3)]


def attribute_lines(attribute):
    lines = []
    if attribute.note:
        lines += comment_lines(attribute.note, "    ")
    lines.append(f"    {{{cpp_string(attribute.name)}, {cpp_string(attribute.default)}, "
                 f"{cpp_string(attribute.accepted)}, ValueKind::{attribute.kind},")
    lines.append(f"     {cpp_string(attribute.meaning)}}},")
    return lines


def inner_reading(entry):
    name = entry.alias_of or entry.name
    if entry.block == "no":
        if name in INNER_READINGS:
            sys.exit(f"{entry.name} is written single; remove it from INNER_READINGS")
        return "None", None
    if name not in INNER_READINGS:
        sys.exit(f"{entry.name} takes inner text: add its reading to INNER_READINGS")
    reading, why = INNER_READINGS[name]
    return reading, (why if not entry.alias_of else None)


FORMS = {"yes": "Block", "no": "Single", "either": "Either"}


def tag_file_lines(title, array_name, entries, common):
    lines = file_start(title)
    written_arrays = set()
    for entry in entries:
        if entry.shared_array:
            if entry.shared_array in written_arrays:
                continue
            written_arrays.add(entry.shared_array)
            lines.append(f"// The attributes of every {{dede:{entry.name}}} entry below; each entry")
            lines.append("// reads one run of them, so that every page kind has exactly one entry.")
            lines.append(f"inline constexpr AttributeInfo {entry.shared_array}[] = {{")
            for attribute in entry.all_attributes:
                lines += attribute_lines(attribute)
            lines += ["};", ""]
        elif entry.attributes:
            lines.append(f"inline constexpr AttributeInfo k{identifier(entry.name)}{entry.suffix}Attributes[] = {{")
            for attribute in entry.attributes:
                lines += attribute_lines(attribute)
            lines += ["};", ""]
    if common is not None:
        lines.append("// Read for every tag by the engine's output rules.")
        lines.append("inline constexpr AttributeInfo kCommonAttributes[] = {")
        for attribute in common:
            lines += attribute_lines(attribute)
        lines += ["};", ""]
    if entries:
        lines.append(f"inline constexpr TagInfo {array_name}[] = {{")
        for entry in entries:
            reading, why = inner_reading(entry)
            lines.append("    {")
            # Every member is written: GCC 12 warns about designated
            # initializers that leave one out (-Wmissing-field-initializers).
            lines.append(f"        .name = {cpp_string(entry.name)},")
            lines.append(f"        .aliasOf = {cpp_string(entry.alias_of)},")
            lines.append(f"        .handler = {cpp_string(entry.handler)},")
            lines.append(f"        .pages = {pages_expression(entry.contexts)},")
            lines.append(f"        .form = TagForm::{FORMS[entry.block]},")
            if why:
                lines += comment_lines(why, "        ")
            lines.append(f"        .inner = InnerReading::{reading},")
            written = "false" if entry.name in NOT_WRITTEN_IN_TEMPLATES else "true"
            lines.append(f"        .writtenInTemplates = {written},")
            lines.append(f"        .meaning = {cpp_string(entry.meaning)},")
            if entry.shared_array:
                lines.append(f"        .attributes = std::span({entry.shared_array})"
                             f".subspan({entry.first}, {len(entry.attributes)}),")
            elif entry.attributes:
                lines.append(f"        .attributes = k{identifier(entry.name)}{entry.suffix}Attributes,")
            else:
                lines.append("        .attributes = {},")
            lines.append("    },")
        lines += ["};", ""]
    return lines + file_end()


def field_array_name(model):
    tag, contexts = parse_field_set_column(model.column)
    if contexts == ["all"]:
        return f"k{identifier(tag)}Fields"
    return f"k{identifier(tag)}On{''.join(PAGE_WORDS[c] for c in contexts)}Fields"


def field_file_lines(title, array_name, models, array_of, sets_by_column):
    lines = file_start(title)
    for model in models:
        if model.same_as or not model.fields:
            continue
        lines.append(f"inline constexpr FieldInfo {array_of[model.column]}[] = {{")
        for row in model.fields:
            lines.append(f"    {{{cpp_string(row.field)}, {cpp_string(row.meaning)}}},")
        lines += ["};", ""]
    lines.append(f"inline constexpr FieldSet {array_name}[] = {{")
    for model in models:
        # Every member is written: GCC 12 warns about designated initializers
        # that leave one out (-Wmissing-field-initializers).
        source = sets_by_column[model.same_as] if model.same_as else model
        parts = [f".tag = {cpp_string(model.tag)}",
                 f".pages = {pages_expression(model.contexts)}",
                 f".open = {'true' if model.open else 'false'}",
                 f".fields = {array_of[source.column] if source.fields else '{}'}"]
        comment = ""
        if model.same_as:
            comment = f"The names of {model.same_as}, open as its set is."
        elif model.open:
            comment = "Open: " + ", ".join(model.open_because)
        if comment:
            lines += comment_lines(comment, "    ")
        lines.append(f"    {{{', '.join(parts)}}},")
    lines += ["};", ""]
    return lines + file_end()


def table_array_name(file_name, what):
    stem = file_name.removesuffix(".h").split("_", 1)[1]
    return f"k{identifier(stem)}{what}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("tags", type=pathlib.Path, help="tags.tsv")
    parser.add_argument("fields", type=pathlib.Path, help="fields.tsv")
    parser.add_argument("--out", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent / "dedecms" / "inventory")
    args = parser.parse_args()

    entries, common = build_entries(read_tags(args.tags))
    field_sets = build_field_sets(read_fields(args.fields), entries)

    file_of_tag = {name: f for f, (_, names) in TAG_FILES.items() for name in names}
    missing = {e.name for e in entries} - set(file_of_tag)
    if missing:
        sys.exit(f"tags without a file in TAG_FILES: {sorted(missing)}")
    file_of_set = {column: f for f, (_, columns) in FIELD_FILES.items() for column in columns}
    missing = {m.column for m in field_sets} - set(file_of_set)
    if missing:
        sys.exit(f"field sets without a file in FIELD_FILES: {sorted(missing)}")

    args.out.mkdir(parents=True, exist_ok=True)
    tag_tables, field_tables, written = [], [], []
    for file_name, (title, names) in TAG_FILES.items():
        in_file = [e for e in entries if file_of_tag[e.name] == file_name]
        array_name = table_array_name(file_name, "Tags") if in_file else None
        write_file(args.out / file_name,
                   tag_file_lines(title, array_name, in_file, common if "*" in names else None))
        written.append(file_name)
        if array_name:
            tag_tables.append(array_name)

    array_of = {m.column: field_array_name(m) for m in field_sets}
    for file_name, (title, columns) in FIELD_FILES.items():
        in_file = [m for m in field_sets if file_of_set[m.column] == file_name]
        if not in_file:
            continue
        array_name = table_array_name(file_name, "FieldSets")
        write_file(args.out / file_name, field_file_lines(title, array_name, in_file, array_of,
                                                          {m.column: m for m in field_sets}))
        written.append(file_name)
        field_tables.append(array_name)

    tables = [
        "// Every tag entry and field set, sorted for binary search when compiled.",
        HEADER_NOTE,
        "#pragma once",
        "",
        '#include "sorted_tables.h"',
    ]
    tables += [f'#include "{f}"' for f in written]
    tables += [
        "",
        "namespace zentaro::dedecms::inventory_data {",
        "",
        "// Sorted by name, then page kinds (the entries of one name never share a page kind).",
        "inline constexpr auto kTagTable = SortedTable(JoinTables(",
        ",\n".join(f"    {t}" for t in tag_tables) + "),",
        "    TagOrder);",
        "",
        "// Sorted by tag name, then page kinds.",
        "inline constexpr auto kFieldSetTable = SortedTable(JoinTables(",
        ",\n".join(f"    {t}" for t in field_tables) + "),",
        "    FieldSetOrder);",
        "",
    ] + file_end()
    write_file(args.out / "tables.h", tables)

    sources = [
        "# The inventory's constant tables, one file per group of tags.",
        "set(ZENTARO_INVENTORY_SOURCES",
        "    inventory.cpp",
        "    sorted_tables.h",
        "    tables.h",
    ] + [f"    {f}" for f in written] + [
        ")",
        "list(TRANSFORM ZENTARO_INVENTORY_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)",
    ]
    write_file(args.out / "sources.cmake", sources)

    attribute_count = len(common) + sum(
        len(e.all_attributes) if e.shared_array else len(e.attributes)
        for e in {(e.shared_array or id(e)): e for e in entries}.values())
    print(f"{len({e.name for e in entries}) + 1} names ({len(entries)} entries and '*'), "
          f"{attribute_count} attributes, {len(field_sets)} field sets, "
          f"{sum(len(m.fields) for m in field_sets)} fields")


if __name__ == "__main__":
    main()
