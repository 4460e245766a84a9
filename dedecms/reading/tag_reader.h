// Reads the tags of a template exactly as DedeCMS 5.7's parser does, byte for
// byte, but in time linear in the template's size (the engine searches the
// rest of the text for each tag's end).
//
// How the engine reads, in short: at each "{dede:" it takes the name (up to
// 64 bytes, ending at '/', whitespace or '}'), then looks for three things
// after it: the first "/}", the next "{dede:" and the first "{/dede:NAME}".
// Without a closing tag the "/}" ends the tag; without a "/}" the closing tag
// does; with both, the "/}" wins only when it comes before the closing tag and
// before the next "{dede:". Neither: it prints an error and stops. An empty
// name stops it silently. The attribute text runs to the first '}' not after a
// backslash; the rest up to the end is the inner text. Reading goes on right
// after the tag's end.
#pragma once

#include "dedecms/reading/attribute_reader.h"
#include "dedecms/reading/tag_syntax.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace zentaro::dedecms {

class ForwardFinder;

// What ended a tag.
enum class TagEnding : unsigned char {
    SelfEnd,     // the first "/}" after the name
    ClosingTag,  // "{/dede:NAME}"
};

struct ReadTag {
    std::size_t start = 0;  // the engine's StartPos: the opening '{'
    std::size_t end = 0;    // the engine's EndPos: just after the tag's last byte
    ByteRange head;         // the attribute text as the engine cut it
    ByteRange inner;        // the inner text (empty when there is none)
    std::size_t endMark = 0;  // where the "/}" or the closing tag starts
    TagEnding ending = TagEnding::SelfEnd;
    bool headClosed = false;  // a close character ended the attribute text
    // The three places the engine weighed for the end (npos when absent): the
    // first "/}", the next "{dede:" and the first "{/dede:NAME}" after the name.
    std::size_t firstSelfEnd = std::string_view::npos;
    std::size_t nextStart = std::string_view::npos;
    std::size_t firstClosing = std::string_view::npos;
    std::string_view rawName;  // the name as read after the start mark, used for the closing tag
    HeadReading reading;       // the attributes and the name the engine keeps

    // The engine keeps (and later replaces) only tags with a name.
    bool kept() const { return !reading.name.empty(); }
};

enum class StopKind : unsigned char {
    None,       // read to the end
    NoEnd,      // a tag with neither "/}" nor its closing tag after it: the engine prints an error
    EmptyName,  // "{dede:" followed by '/', whitespace, '}' or nothing: the engine stops silently
};

struct ReaderStop {
    StopKind kind = StopKind::None;
    std::size_t at = 0;        // the start of the tag where reading stopped
    std::string_view rawName;  // the name read there (NoEnd only)
};

class TagReader {
public:
    // `text` is what the engine holds (see EngineText); offsets reported are
    // `base` plus offsets into `text`.
    explicit TagReader(std::string_view text, const TagSyntax& syntax = kDedeTags, std::size_t base = 0);
    ~TagReader();
    TagReader(const TagReader&) = delete;
    TagReader& operator=(const TagReader&) = delete;

    // Reads the next tag into `tag` (kept or dropped, see ReadTag::kept).
    // Returns false at the end; stop() then tells why reading ended.
    bool Next(ReadTag& tag);
    const ReaderStop& stop() const { return stop_; }
    // Reads on from `offset` (as reported, at or after where reading stands)
    // as if the tag before had ended there: the engine's reading depends on
    // nothing before it.
    void SkipTo(std::size_t offset);
    // From now on Next tells where each tag stands and ends but leaves its
    // attributes unread (`reading` cleared), and `firstClosing` unset where
    // it did not decide the end: for finding a place in a large text, where
    // only the tag found there needs its attribute text read.
    void LeaveHeadsUnread() { readHeads_ = false; }

private:
    class ClosingTags;

    std::string_view text_;
    TagSyntax syntax_;
    std::size_t base_;
    std::string startMark_;
    std::unique_ptr<ForwardFinder> starts_;
    std::unique_ptr<ForwardFinder> selfEnds_;
    std::unique_ptr<ClosingTags> closings_;
    std::size_t pos_ = 0;
    bool done_ = false;
    bool readHeads_ = true;
    ReaderStop stop_;
};

// The bytes the engine holds after reading a template file: it reads line by
// line in pieces of at most 1,023 bytes and stops at a piece PHP takes for
// false, so a file whose last piece is exactly "0" loses that byte.
std::string_view EngineText(std::string_view fileBytes);

}  // namespace zentaro::dedecms
