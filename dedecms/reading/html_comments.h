// Where a text's HTML comments lie, asked in increasing order of position:
// each comment and script is found once, so a whole pass stays linear.
// Neither DedeCMS engine knows HTML comments; this is for telling designers
// what they believe switched off. "<!--" inside a script or style element is
// the old trick that hides its code from ancient browsers, not a comment.
#pragma once

#include <cstddef>
#include <string_view>

namespace zentaro::dedecms {

class HtmlComments {
public:
    explicit HtmlComments(std::string_view text);

    // Whether a comment holds the byte at `position` (and where that comment
    // begins). Positions must not decrease from one call to the next.
    bool Holds(std::size_t position, std::size_t* commentBegin = nullptr);

private:
    std::size_t NextComment(std::size_t from);
    bool InScriptOrStyle(std::size_t position);

    std::string_view text_;
    std::size_t next_;        // the next comment's start (npos: none)
    std::size_t begin_ = 0;   // the last comment passed
    std::size_t end_ = 0;
    std::size_t elementOpen_ = 0;  // the next <script or <style at or after this is unknown
    std::size_t elementEnd_ = 0;   // where the last script or style element ends
    std::size_t elementBegin_ = 0;
};

}  // namespace zentaro::dedecms
