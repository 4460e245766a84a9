/*
 * Answers, for positions asked in non-decreasing order, whether an HTML comment covers a byte.
 * Comment starts are found by their '!' and dropped when they lie inside a script or style
 * element. Holds drives NextComment, which drives InScriptOrStyle. Each keeps a cursor that only
 * moves forward: next_/end_ for comments, elementOpen_/elementEnd_ for elements. An unclosed
 * comment or element runs to the text's end.
 */
#include "dedecms/reading/html_comments.h"

#include "dedecms/reading/byte_pairs.h"

namespace zentaro::dedecms {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// `word` is lower case.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    // Checked first, so a word running past the end fails instead of indexing out of range.
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = text[at + i];
        // Only ASCII letters are folded; every other byte compares as it stands.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// The next "<script" or "<style" (any case) at or after `from`, and which.
std::size_t FindElement(std::string_view text, std::size_t from, std::string_view& name) {
    // A candidate that spells neither name resumes the search one byte later.
    for (std::size_t p = FindBytePair(text, from, '<', 's', 'S'); p != npos; p = FindBytePair(text, p + 1, '<', 's', 'S')) {
        for (std::string_view element : {"script", "style"}) {
            if (StartsWithNoCase(text, p + 1, element)) {
                name = element;
                return p;
            }
        }
    }
    return npos;
}

// The end of the element's closing tag "</script" (any case), or the text's end.
std::size_t FindElementEnd(std::string_view text, std::size_t from, std::string_view name) {
    // Returns where "</name" starts; each other element's "</" is stepped over by two bytes.
    for (std::size_t p = text.find("</", from); p != npos; p = text.find("</", p + 2)) {
        if (StartsWithNoCase(text, p + 2, name)) return p;
    }
    // An unclosed element holds every later comment start.
    return text.size();
}

// The next "<!--" at or after `from`, found by its '!', a byte pages use
// far less than '<'.
std::size_t FindCommentStart(std::string_view text, std::size_t from) {
    // Starting at from + 1 keeps p - 1 at or after `from` and never below 0.
    for (std::size_t p = text.find('!', from + 1); p != npos; p = text.find('!', p + 1)) {
        if (text[p - 1] == '<' && text.substr(p + 1, 2) == "--") return p - 1;
    }
    return npos;
}

}  // namespace

HtmlComments::HtmlComments(std::string_view text) : text_(text) { next_ = NextComment(0); }

bool HtmlComments::InScriptOrStyle(std::size_t position) {
    // The first call searches because elementEnd_ starts at 0. Once no element remains, begin and
    // end sit at the text's size, so no later position counts as inside.
    while (position >= elementEnd_ && elementOpen_ != npos) {
        std::string_view name;
        elementBegin_ = FindElement(text_, elementOpen_, name);
        if (elementBegin_ == npos) {
            elementOpen_ = npos;
            elementBegin_ = elementEnd_ = text_.size();
            break;
        }
        elementEnd_ = FindElementEnd(text_, elementBegin_ + 1, name);
        elementOpen_ = elementEnd_;
    }
    // Strict bounds: an element's own '<' and the '<' of its "</" are outside.
    return elementBegin_ < position && position < elementEnd_;
}

std::size_t HtmlComments::NextComment(std::size_t from) {
    // Skipping by 4 passes the "<!--" that lay inside an element.
    for (std::size_t p = FindCommentStart(text_, from); p != npos; p = FindCommentStart(text_, p + 4)) {
        if (!InScriptOrStyle(p)) return p;
    }
    return npos;
}

bool HtmlComments::Holds(std::size_t position, std::size_t* commentBegin) {
    // Every comment starting before `position` is passed. One starting exactly there is not
    // entered yet, and the strict test below keeps its '<' outside.
    while (next_ != npos && next_ < position) {
        const std::size_t close = text_.find("-->", next_ + 4);
        begin_ = next_;
        // end_ is just past "-->", so a "<!--" inside a comment is never a new start. Searching
        // from next_ + 4 keeps "<!-->" open.
        end_ = close == npos ? text_.size() : close + 3;
        next_ = NextComment(end_);
    }
    const bool inside = begin_ < position && position < end_;
    if (inside && commentBegin) *commentBegin = begin_;
    return inside;
}

}  // namespace zentaro::dedecms
