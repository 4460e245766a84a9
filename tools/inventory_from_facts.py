#!/usr/bin/env python3
"""Writes the C++ tables of the DedeCMS tag inventory from the two facts files.

    tools/inventory_from_facts.py path/to/tags.tsv path/to/fields.tsv [--out DIR]

A developer tool: the build never runs it. The files it writes under
dedecms/inventory/ (DIR defaults to that folder of this repository) are
committed and edited by hand afterwards; run the tool again only to start over
from new facts, and read the git diff before keeping anything. It writes the
tag and field tables, the runs of entries several of them share
(SHARED_FIELD_RUNS, SHARED_ATTRIBUTE_RUNS), tables.h (which joins the tables) and sources.cmake; the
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

# Runs of entries that several lists hold with the same names and meanings
# (the handlers build their rows from the same columns and helpers). Each run
# is written once, under the name given here, and the lists join it, so that a
# correction is made in one place. A run is (array name, what it is, the array
# whose entries it takes, the names of the entries); a list uses a run wherever
# it holds those entries in that order with the same meanings, and a run may
# join smaller runs listed before it. A run that no list uses twice stops the
# tool. Two lists of one file with the same entries (likearticle and arclist,
# loop and sql, bookcontentlist and booklist) need no run: the later one joins
# the earlier. Every list keeps an array of its own, even when it is one run
# or the copy of another: each column of the facts stays one table. Runs of
# two entries are shared only where many lists hold them, and attributes only
# where the handlers share their code: a short run that a few lists happen to
# agree on (aid and title of a single page; imgwidth, imgheight and listtype
# of the channel, special-topic and TAG lists; orderway and tablewidth) costs
# more to join than to repeat. The tool prints every repeated run it leaves.
SHARED_FIELD_RUNS = [
    ("kArchiveIdAndStateFields", "The leading columns of the document table: ids, order, flags, state, "
     "clicks and price.", "kArclistFields",
     ["id", "typeid", "typeid2", "sortrank", "flag", "ismake", "channel", "arcrank", "click", "money"]),
    ("kArchiveTitleStyleAndCreditFields", "Short title, title colour, writer and source as stored.",
     "kArclistFields", ["shorttitle", "color", "writer", "source"]),
    ("kArchiveDatesAndKeywordsFields", "Publication and entry times, publishing member, keywords and "
     "last comment time.", "kArclistFields", ["pubdate", "senddate", "mid", "keywords", "lastpost"]),
    ("kArchiveRatingFields", "Score and votes for and against, as stored.", "kArclistFields",
     ["scores", "goodpost", "badpost"]),
    ("kCachedRatingFields", "Score and votes for and against as the channel and TAG lists give them, "
     "from the vote cache when it is on.", "kListOnListFields", ["scores", "goodpost", "badpost"]),
    ("kArchiveVoteAndCommentFields", "The attached poll and whether comments are closed.",
     "kArclistFields", ["voteid", "notpost"]),
    ("kArchiveEditorialFields", "Editor, internal marker, member category and weight.",
     "kArclistFields", ["dutyadmin", "tackid", "mtype", "weight"]),
    ("kChannelDirAndNameFields", "The document's channel: its folder and name.",
     "kArclistFields", ["typedir", "typename"]),
    ("kChannelDomainFields", "Whether the channel is bound to a domain of its own, and which.",
     "kArclistFields", ["moresite", "siteurl", "sitepath"]),
    ("kChannelAddressingFields", "The channel columns its page addresses are made from: how its "
     "lists are made, the default page, the naming rules, its kind and its domain.",
     "kArclistFields", ["isdefault", "defaultname", "namerule", "namerule2", "ispart", "moresite",
                        "siteurl", "sitepath"]),
    ("kRowSummaryLinksAndPictureFields", "What the list handlers add to a document row: the cut "
     "summary, the document and channel addresses, the picture, the date, the channel link and the "
     "image tag.", "kArclistFields",
     ["infos", "arcurl", "typeurl", "picname", "stime", "typelink", "image"]),
    ("kRowPictureLinkAndTitleFields", "The picture link, the whole title and the title link.",
     "kArclistFields", ["imglink", "fulltitle", "textlink"]),
    ("kPictureDateAndBracketedLinkFields", "The picture, the date, the title link and the channel "
     "link in brackets, as the special-topic and search lists give them.", "kListOnSpecialFields",
     ["picname", "stime", "textlink", "typelink"]),
    ("kRowSiteAddressFields", "The site's addresses every document row carries.",
     "kArclistFields", ["plusurl", "phpurl", "memberurl", "templeturl"]),
    ("kRowArrayAndIndexFields", "The whole row for runphp, and the row's number in the loop.",
     "kArclistFields", ["array", "global.autoindex"]),
    ("kSingleTableRowAddressAndPictureFields", "A single-table model record's addresses and picture.",
     "kArclistsgFields", ["filename", "arcurl", "typeurl", "litpic", "picname"]),
    ("kSingleTableRowDateAndLinkFields", "A single-table model record's date, channel link and whole "
     "title.", "kArclistsgFields", ["stime", "typelink", "fulltitle"]),
    ("kPageSiteAddressFields", "The site's addresses every page's {dede:field.NAME/} gives.",
     "kFieldOnArticleFields",
     ["phpurl", "indexurl", "templeturl", "memberurl", "specurl", "indexname", "templetdef"]),
    ("kChannelRecordFields", "A channel's record with its model's name, table and kind, as the "
     "channel pages and the RSS page give it.", "kFieldOnListFields",
     ["id", "reid", "topid", "sortrank", "typename", "typedir", "isdefault", "defaultname", "issend",
      "channeltype", "maxpage", "ispart", "corank", "tempindex", "templist", "temparticle", "namerule",
      "namerule2", "modname", "description", "keywords", "seotitle", "moresite", "sitepath", "siteurl",
      "ishidden", "cross", "crossid", "content", "smalltypes", "ctypename", "addtable", "issystem"]),
    ("kChannelLinkRowFields", "One channel's row in the channel lists (channel, sonchannel, type).",
     "kChannelFields",
     ["id", "typename", "typedir", "isdefault", "ispart", "defaultname", "namerule2", "moresite",
      "siteurl", "sitepath", "typelink", "typeurl"]),
    ("kMemberRowFields", "A member's record with its space address.", "kMemberlistFields",
     ["mid", "mtype", "userid", "pwd", "uname", "sex", "rank", "uptime", "exptime", "money", "email",
      "scores", "matt", "spacesta", "face", "safequestion", "safeanswer", "jointime", "joinip",
      "logintime", "loginip", "checkmail", "spacename", "sign", "spaceurl"]),
]
SHARED_ATTRIBUTE_RUNS = [
    ("kBookSelectionAttributes", "How many books of which kind; the book tags share their code.",
     "kBooklistAttributes", ["row", "booktype", "titlelen"]),
    ("kBookRowTemplateAttributes", "The row template and the cover size the book tags read only "
     "when written.", "kBooklistAttributes", ["innertext", "imgwidth", "imgheight"]),
]
# Where runs used by more than one file are written.
SHARED_FIELD_RUNS_FILE = ("fields_shared_runs.h",
                          "Runs of [field:] names that several field sets of different files share")
SHARED_ATTRIBUTE_RUNS_FILE = ("tags_shared_runs.h",
                              "Runs of attributes that several tags of different files share")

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


def file_start(title, includes=()):
    return ([f"// {title}.", HEADER_NOTE, "#pragma once", "", '#include "inventory.h"']
            + [f'#include "{name}"' for name in includes]
            + ["", "namespace zentaro::dedecms::inventory_data {", ""])


def includes_for(kind, runs, token_lists, file_name):
    """The headers a file of lists needs beyond inventory.h."""
    if uses_shared_file(kind, runs, token_lists, file_name):
        return [kind.shared_file[0]]
    own_runs = [r.parts for r in runs if r.home == file_name]
    return ["sorted_tables.h"] if joins(list(token_lists) + own_runs) else []


def file_end():
    return ["}  // namespace zentaro::dedecms::inventory_data"]


def comment_lines(text, indent):
    return [f"{indent}// {line}" for line in textwrap.wrap(text, 100 - len(indent) - 3)]


def attribute_lines(attribute, indent="    "):
    lines = []
    if attribute.note:
        lines += comment_lines(attribute.note, indent)
    lines.append(f"{indent}{{{cpp_string(attribute.name)}, {cpp_string(attribute.default)}, "
                 f"{cpp_string(attribute.accepted)}, ValueKind::{attribute.kind},")
    lines.append(f"{indent} {cpp_string(attribute.meaning)}}},")
    return lines


def field_lines(row, indent="    "):
    return [f"{indent}{{{cpp_string(row.field)}, {cpp_string(row.meaning)}}},"]


def attribute_key(attribute):
    return (attribute.name, attribute.default, attribute.accepted, attribute.kind, attribute.meaning,
            attribute.note)


def field_key(row):
    return (row.field, row.meaning)


# --------------------------------------------------------------------------
# Shared runs: a list is written as its runs and its own entries, joined
# --------------------------------------------------------------------------


@dataclass
class ListKind:
    element: str         # the C++ type of an entry
    key: object          # entry -> what must agree for two entries to be the same
    lines: object        # (entry, indent) -> C++ lines
    name_of: object      # entry -> its name
    definitions: list    # SHARED_*_RUNS
    shared_file: tuple   # (file name, title) for runs used by several files


FIELD_LISTS = ListKind("FieldInfo", field_key, field_lines, lambda row: row.field,
                       SHARED_FIELD_RUNS, SHARED_FIELD_RUNS_FILE)
ATTRIBUTE_LISTS = ListKind("AttributeInfo", attribute_key, attribute_lines, lambda a: a.name,
                           SHARED_ATTRIBUTE_RUNS, SHARED_ATTRIBUTE_RUNS_FILE)


@dataclass
class Run:
    name: str
    what: str
    entries: list
    keys: tuple
    parts: list = None  # tokens, see split_into_runs
    home: str = None    # the file it is written in


def split_into_runs(kind, entries, runs):
    """The list as tokens: ("run", Run) or ("own", [entries]), taking at each
    place the longest run that matches there."""
    keys = [kind.key(e) for e in entries]
    tokens, i = [], 0
    while i < len(entries):
        matching = [r for r in runs if tuple(keys[i:i + len(r.keys)]) == r.keys]
        if matching:
            run = max(matching, key=lambda r: len(r.keys))
            tokens.append(("run", run))
            i += len(run.keys)
            continue
        if tokens and tokens[-1][0] == "own":
            tokens[-1][1].append(entries[i])
        else:
            tokens.append(("own", [entries[i]]))
        i += 1
    return tokens


def build_runs(kind, lists):
    """The runs of kind.definitions, each split into the runs before it.
    lists: array name -> entries."""
    runs = []
    for name, what, source, names in kind.definitions:
        entries = lists.get(source)
        if entries is None:
            sys.exit(f"{name}: no list {source}")
        start = next((i for i in range(len(entries))
                      if [kind.name_of(e) for e in entries[i:i + len(names)]] == names), None)
        if start is None:
            sys.exit(f"{name}: {source} does not hold {names} in that order")
        run_entries = entries[start:start + len(names)]
        run = Run(name, what, run_entries, tuple(kind.key(e) for e in run_entries))
        run.parts = split_into_runs(kind, run_entries, runs)
        runs.append(run)
    return runs


def place_runs(kind, runs, tokens_of, file_of):
    """Decides each run's file: the one file whose lists use it, else the
    shared file. Stops when a run is used less than twice."""
    users = {run.name: [] for run in runs}
    for array, tokens in tokens_of.items():
        for token_kind, value in tokens:
            if token_kind == "run" and value.name in users:  # not an earlier list (same_as_earlier)
                users[value.name].append(file_of[array])
    # Containers come after the runs they join: place them first.
    for run in reversed(runs):
        files = set(users[run.name])
        if len(users[run.name]) < 2:
            sys.exit(f"{run.name} is used {len(users[run.name])} times; drop it or fix its entries")
        run.home = files.pop() if len(files) == 1 else kind.shared_file[0]
        for token_kind, value in run.parts:
            if token_kind == "run":
                users[value.name].append(run.home)


def list_lines(kind, declared, tokens, comment=None):
    """A list written as a plain array when it is all its own, else joined."""
    lines = comment_lines(comment, "") if comment else []
    if len(tokens) == 1 and tokens[0][0] == "own":
        lines.append(f"inline constexpr {kind.element} {declared}[] = {{")
        for entry in tokens[0][1]:
            lines += kind.lines(entry, "    ")
        return lines + ["};", ""]
    if len(tokens) == 1:
        return lines + [f"inline constexpr auto {declared} = JoinTables({tokens[0][1].name});", ""]
    lines.append(f"inline constexpr auto {declared} = JoinTables(")
    parts = []
    for token_kind, value in tokens:
        if token_kind == "run":
            parts.append([f"    {value.name},"])
        else:
            part = [f"    std::to_array<{kind.element}>({{"]
            for entry in value:
                part += kind.lines(entry, "        ")
            parts.append(part + ["    }),"])
    parts[-1][-1] = parts[-1][-1].removesuffix(",") + ");"
    for part in parts:
        lines += part
    return lines + [""]


def run_lines(kind, runs, file_name):
    lines = []
    for run in runs:
        if run.home == file_name:
            lines += list_lines(kind, run.name, run.parts, run.what)
    return lines


def uses_shared_file(kind, runs, token_lists, file_name):
    """Whether the lists of a file, or the runs written in it, join a run of
    the shared file."""
    if file_name == kind.shared_file[0]:
        return False
    lists = list(token_lists) + [r.parts for r in runs if r.home == file_name]
    return any(k == "run" and v.home == kind.shared_file[0] for tokens in lists for k, v in tokens)


def joins(tokens_lists):
    return any(not (len(tokens) == 1 and tokens[0][0] == "own") for tokens in tokens_lists)


def same_as_earlier(kind, tokens_of, order):
    """A list equal to an earlier list of the same file that has entries of
    its own joins that list rather than repeating it."""
    seen = {}
    for array in order:
        tokens = tokens_of[array]
        if not any(k == "own" for k, _ in tokens):
            continue
        signature = tuple((k, v.name if k == "run" else tuple(kind.key(e) for e in v)) for k, v in tokens)
        if signature in seen:
            tokens_of[array] = [("run", Run(seen[signature], "", [], ()))]
        else:
            seen[signature] = array


def repeated_runs_left(kind, tokens_of, runs):
    """Runs of two or more entries still written in more than one place."""
    places = {}
    own_lists = [v for tokens in tokens_of.values() for k, v in tokens if k == "own"]
    own_lists += [v for run in runs for k, v in run.parts if k == "own"]
    for entries in own_lists:
        keys = [kind.key(e) for e in entries]
        for i in range(len(keys)):
            for j in range(i + 2, len(keys) + 1):
                places.setdefault(tuple(keys[i:j]), []).append(entries[i:j])
    repeated = {k: v for k, v in places.items() if len(v) > 1}
    # Only the longest: a repeated run inside a longer one seen as often is not named.
    return sorted(
        [[kind.name_of(e) for e in v[0]] for k, v in repeated.items()
         if not any(len(o) > len(k) and len(repeated[o]) == len(v) and
                    any(o[s:s + len(k)] == k for s in range(len(o) - len(k) + 1)) for o in repeated)])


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


def attribute_array_name(entry):
    return entry.shared_array or f"k{identifier(entry.name)}{entry.suffix}Attributes"


def attribute_lists(entries, common):
    """Array name -> attributes, in the order the arrays are written."""
    lists = {}
    for entry in entries:
        if entry.shared_array:
            lists.setdefault(entry.shared_array, entry.all_attributes)
        elif entry.attributes:
            lists[attribute_array_name(entry)] = entry.attributes
    lists["kCommonAttributes"] = common
    return lists


def tag_file_lines(title, file_name, array_name, entries, common, tokens_of, runs):
    arrays = list(dict.fromkeys(attribute_array_name(e) for e in entries if e.shared_array or e.attributes))
    if common is not None:
        arrays.append("kCommonAttributes")
    token_lists = [tokens_of[a] for a in arrays]
    lines = file_start(title, includes_for(ATTRIBUTE_LISTS, runs, token_lists, file_name))
    lines += run_lines(ATTRIBUTE_LISTS, runs, file_name)
    for entry in entries:
        if entry.shared_array and entry.shared_array in arrays:
            arrays.remove(entry.shared_array)
            lines.append(f"// The attributes of every {{dede:{entry.name}}} entry below; each entry")
            lines.append("// reads one run of them, so that every page kind has exactly one entry.")
            lines += list_lines(ATTRIBUTE_LISTS, entry.shared_array, tokens_of[entry.shared_array])
        elif not entry.shared_array and entry.attributes:
            lines += list_lines(ATTRIBUTE_LISTS, attribute_array_name(entry), tokens_of[attribute_array_name(entry)])
    if common is not None:
        lines += list_lines(ATTRIBUTE_LISTS, "kCommonAttributes", tokens_of["kCommonAttributes"],
                            "Read for every tag by the engine's output rules.")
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


def field_file_lines(title, file_name, array_name, models, array_of, sets_by_column, tokens_of, runs):
    own = [m for m in models if not m.same_as and m.fields]
    token_lists = [tokens_of[array_of[m.column]] for m in own]
    lines = file_start(title, includes_for(FIELD_LISTS, runs, token_lists, file_name))
    lines += run_lines(FIELD_LISTS, runs, file_name)
    column_of = {array: column for column, array in array_of.items()}
    for model in own:
        tokens = tokens_of[array_of[model.column]]
        comment = None
        if len(tokens) == 1 and tokens[0][0] == "run" and tokens[0][1].name in column_of:
            comment = f"{model.column}'s names are {column_of[tokens[0][1].name]}'s, meaning for meaning."
        lines += list_lines(FIELD_LISTS, array_of[model.column], tokens, comment)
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

    # Every attribute list and field list, split into the shared runs.
    attributes_of = attribute_lists(entries, common)
    file_of_attributes = {attribute_array_name(e): file_of_tag[e.name] for e in entries}
    file_of_attributes["kCommonAttributes"] = file_of_tag["*"]
    array_of = {m.column: field_array_name(m) for m in field_sets}
    fields_of = {array_of[m.column]: m.fields for m in field_sets if not m.same_as and m.fields}
    file_of_fields = {array_of[m.column]: file_of_set[m.column] for m in field_sets}
    shared = []
    for kind, lists, file_of in ((ATTRIBUTE_LISTS, attributes_of, file_of_attributes),
                                 (FIELD_LISTS, fields_of, file_of_fields)):
        runs = build_runs(kind, lists)
        tokens_of = {array: split_into_runs(kind, items, runs) for array, items in lists.items()}
        for file_name in dict.fromkeys(file_of[a] for a in lists):
            same_as_earlier(kind, tokens_of, [a for a in lists if file_of[a] == file_name])
        place_runs(kind, runs, tokens_of, file_of)
        for left in repeated_runs_left(kind, tokens_of, runs):
            print(f"repeated, not shared: {' '.join(left)}")
        shared.append((kind, runs, tokens_of))
    (_, attribute_runs, attribute_tokens), (_, field_runs, field_tokens) = shared

    args.out.mkdir(parents=True, exist_ok=True)
    tag_tables, field_tables, written = [], [], []
    for file_name, (title, names) in TAG_FILES.items():
        in_file = [e for e in entries if file_of_tag[e.name] == file_name]
        array_name = table_array_name(file_name, "Tags") if in_file else None
        write_file(args.out / file_name,
                   tag_file_lines(title, file_name, array_name, in_file, common if "*" in names else None,
                                  attribute_tokens, attribute_runs))
        written.append(file_name)
        if array_name:
            tag_tables.append(array_name)

    for file_name, (title, columns) in FIELD_FILES.items():
        in_file = [m for m in field_sets if file_of_set[m.column] == file_name]
        if not in_file:
            continue
        array_name = table_array_name(file_name, "FieldSets")
        write_file(args.out / file_name, field_file_lines(title, file_name, array_name, in_file, array_of,
                                                          {m.column: m for m in field_sets},
                                                          field_tokens, field_runs))
        written.append(file_name)
        field_tables.append(array_name)

    # The runs used by several files, each in a file of its own kind.
    run_files = []
    for kind, runs, _ in shared:
        file_name, title = kind.shared_file
        if any(r.home == file_name for r in runs):
            lines = file_start(title, ["sorted_tables.h"]) + run_lines(kind, runs, file_name) + file_end()
            write_file(args.out / file_name, lines)
            run_files.append(file_name)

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
    ] + [f"    {f}" for f in run_files + written] + [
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
