#include "language_server/tag_context.h"

#include "dedecms/reading/ascii_case.h"

#include <algorithm>
#include <cstring>

namespace zentaro::lsp {
namespace {

// The engine reads at most 1,024 bytes of attribute text; a little more is
// looked at so that a caret just past that still finds its tag.
constexpr std::size_t kLookBack = 1200;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The end of the name starting at `at`.
std::size_t NameEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && IsNameChar(text[at])) ++at;
    return at;
}

// The attributes between `from` and `to` (the head's end), read as the
// attribute reader reads them: key, optional '=', a quoted or bare value.
std::vector<WrittenItem> ReadItems(std::string_view text, std::size_t from, std::size_t to) {
    std::vector<WrittenItem> items;
    std::size_t at = from;
    while (at < to) {
        while (at < to && (IsSpace(text[at]) || text[at] == '/')) ++at;
        if (at >= to) break;
        WrittenItem item;
        item.keyBegin = at;
        while (at < to && !IsSpace(text[at]) && text[at] != '=' && text[at] != '/') ++at;
        item.keyEnd = at;
        item.key = Lower(text.substr(item.keyBegin, item.keyEnd - item.keyBegin));
        std::size_t look = at;
        while (look < to && IsSpace(text[look])) ++look;
        if (look < to && text[look] == '=') {
            at = look + 1;
            while (at < to && IsSpace(text[at])) ++at;
            item.hasValue = true;
            if (at < to && (text[at] == '\'' || text[at] == '"')) {
                const char quote = text[at];
                item.valueBegin = ++at;
                while (at < to && text[at] != quote) ++at;
                item.valueEnd = at;
                if (at < to) ++at;
            } else {
                item.valueBegin = at;
                while (at < to && !IsSpace(text[at])) ++at;
                item.valueEnd = at;
            }
        }
        if (item.keyEnd > item.keyBegin) items.push_back(std::move(item));
        if (at == item.keyBegin) ++at;  // never stand still
    }
    return items;
}

// Where the head starting at `start` ends: its '}' (not after a backslash),
// or the end of what is looked at.
std::size_t HeadEnd(std::string_view text, std::size_t start) {
    const std::size_t limit = std::min(text.size(), start + kLookBack);
    for (std::size_t at = start; at < limit; ++at) {
        const void* brace = std::memchr(text.data() + at, '}', limit - at);
        if (!brace) break;
        at = static_cast<const char*>(brace) - text.data();
        if (at == 0 || text[at - 1] != '\\') return at;
    }
    return limit;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (dedecms::LowerAscii(a[i]) != dedecms::LowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace

std::vector<WrittenItem> HeadItemsAt(std::string_view text, std::size_t start) {
    const std::size_t nameBegin = start + 6;  // after "{dede:"
    if (nameBegin > text.size()) return {};
    return ReadItems(text, NameEnd(text, nameBegin), HeadEnd(text, nameBegin));
}

TagContext ContextAt(std::string_view text, std::size_t offset) {
    TagContext context;
    offset = std::min(offset, text.size());
    const std::size_t windowStart = offset > kLookBack ? offset - kLookBack : 0;
    const std::string_view window = text.substr(windowStart, offset - windowStart);
    const auto last = [&](std::string_view mark) {
        const std::size_t at = window.rfind(mark);
        return at == std::string_view::npos ? std::string_view::npos : windowStart + at;
    };
    const std::size_t open = last("{dede:");
    const std::size_t close = last("{/dede:");
    const std::size_t field = last("[field:");
    std::size_t start = std::string_view::npos;
    for (std::size_t candidate : {open, close, field}) {
        if (candidate != std::string_view::npos && (start == std::string_view::npos || candidate > start)) {
            start = candidate;
        }
    }
    if (start == std::string_view::npos) return context;

    if (start == field) {
        const std::size_t nameBegin = start + 7;
        if (text.substr(nameBegin, offset - nameBegin).find_first_of("]/ ") != std::string_view::npos) return context;
        context.kind = TagContext::Kind::Field;
        context.tokenBegin = nameBegin;
        context.tokenEnd = NameEnd(text, nameBegin);
        return context;
    }
    if (start == close) {
        const std::size_t nameBegin = start + 7;
        if (text.substr(nameBegin, offset - nameBegin).find('}') != std::string_view::npos) return context;
        context.kind = TagContext::Kind::ClosingName;
        context.tokenBegin = nameBegin;
        context.tokenEnd = NameEnd(text, nameBegin);
        context.tag = Lower(text.substr(nameBegin, context.tokenEnd - nameBegin));
        return context;
    }
    const std::size_t nameBegin = start + 6;
    const std::size_t headEnd = HeadEnd(text, nameBegin);
    if (headEnd < offset) return context;  // the tag ended before the caret
    const std::size_t nameEnd = NameEnd(text, nameBegin);
    const std::string name = Lower(text.substr(nameBegin, nameEnd - nameBegin));
    const std::size_t dot = name.find('.');
    context.tag = name.substr(0, dot);
    context.written = ReadItems(text, nameEnd, headEnd);
    if (offset <= nameEnd) {
        if (dot != std::string::npos && offset > nameBegin + dot) {
            context.kind = TagContext::Kind::DotName;
            context.tokenBegin = nameBegin + dot + 1;
        } else {
            context.kind = TagContext::Kind::TagName;
            context.tokenBegin = nameBegin;
        }
        context.tokenEnd = nameEnd;
        return context;
    }
    for (const WrittenItem& item : context.written) {
        if (offset >= item.keyBegin && offset <= item.keyEnd) {
            context.kind = TagContext::Kind::Attribute;
            context.tokenBegin = item.keyBegin;
            context.tokenEnd = item.keyEnd;
            return context;
        }
        if (item.hasValue && offset >= item.valueBegin && offset <= item.valueEnd) {
            context.kind = TagContext::Kind::Value;
            context.attribute = item.key;
            context.tokenBegin = item.valueBegin;
            context.tokenEnd = item.valueEnd;
            return context;
        }
    }
    // Between attributes: a new one starts here. Right after "name=" with
    // no quote yet, the value is to come.
    std::size_t before = offset;
    while (before > nameEnd && IsSpace(text[before - 1])) --before;
    // A quote opens a value only right after '='; otherwise it closed one.
    std::size_t equals = before;
    if (equals > nameEnd && (text[equals - 1] == '\'' || text[equals - 1] == '"')) --equals;
    while (equals > nameEnd && IsSpace(text[equals - 1])) --equals;
    if (equals > nameEnd && text[equals - 1] == '=') {
        std::size_t keyEnd = before - 1;
        while (keyEnd > nameEnd && (text[keyEnd] == '=' || IsSpace(text[keyEnd]) || text[keyEnd] == '\'' || text[keyEnd] == '"')) --keyEnd;
        std::size_t keyBegin = keyEnd + 1;
        while (keyBegin > nameEnd && !IsSpace(text[keyBegin - 1])) --keyBegin;
        context.kind = TagContext::Kind::Value;
        context.attribute = Lower(text.substr(keyBegin, keyEnd + 1 - keyBegin));
        context.tokenBegin = context.tokenEnd = offset;
        return context;
    }
    context.kind = TagContext::Kind::Attribute;
    context.tokenBegin = context.tokenEnd = offset;
    return context;
}

OpenBlock InnermostOpenBlock(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    // Names as written: compared without regard to case, lowered only for
    // the block found.
    struct Open {
        std::string_view name;
        std::size_t start;
    };
    std::vector<Open> open;
    // From one '{' to the next: far rarer than the 'd' a search for "dede:"
    // stops at, which keeps a completion in a 1 MB template well under 1 ms.
    std::size_t at = 0;
    while (at < text.size()) {
        const void* found = std::memchr(text.data() + at, '{', text.size() - at);
        if (!found) break;
        const std::size_t braceAt = static_cast<const char*>(found) - text.data();
        const bool closing = braceAt + 1 < text.size() && text[braceAt + 1] == '/';
        const std::size_t prefix = braceAt + (closing ? 2 : 1);  // where "dede:" would start
        if (prefix >= offset) break;
        if (text.substr(prefix, 5) != "dede:") {
            at = braceAt + 1;
            continue;
        }
        const std::size_t nameEnd = NameEnd(text, prefix + 5);
        const std::string_view name = text.substr(prefix + 5, nameEnd - prefix - 5);
        if (!closing) {
            const std::size_t headEnd = HeadEnd(text, nameEnd);
            const bool single = headEnd < text.size() && headEnd > 0 && text[headEnd - 1] == '/';
            if (!name.empty() && !single && headEnd < offset) open.push_back({name.substr(0, name.find('.')), braceAt});
        } else {
            const auto match =
                std::find_if(open.rbegin(), open.rend(), [&](const Open& b) { return EqualsNoCase(b.name, name); });
            if (match != open.rend()) open.erase(std::next(match).base(), open.end());
        }
        at = std::max(nameEnd, prefix + 5);
    }
    if (open.empty()) return OpenBlock{};
    return OpenBlock{Lower(open.back().name), open.back().start};
}

}  // namespace zentaro::lsp
