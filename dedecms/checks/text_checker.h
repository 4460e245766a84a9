// Reads one text of one tag syntax — a whole template with {dede:...}, or a
// block's inner text with [field:...] — as the engine does, and checks its
// structure: where the engine stops (D001), skips a tag (D002), lets a tag
// swallow text (D003) or run its attribute text over the page (D009), ends a
// block early (D005) or at a nested block of the same name (D006), and
// closing tags it does not recognise (D004) or that close nothing (D007); in
// GBK files, characters whose second byte it reads as a brace, bracket or
// backslash (D008). Kept tags go to OnKeptTag.
#pragma once

#include "dedecms/reading/tag_reader.h"
#include "dedecms/checks/check_context.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zentaro::dedecms {

class TextChecker {
public:
    TextChecker(CheckContext& context, const TagSyntax& syntax, ByteRange text);
    virtual ~TextChecker() = default;
    TextChecker(const TextChecker&) = delete;
    TextChecker& operator=(const TextChecker&) = delete;

    void Run();

    // A place right after a tag where the checker holds nothing over to the
    // text after it: no block waiting for its closing tag, no closing tag
    // already explained, no HTML comment open. Whoever read up to there, the
    // text after it reads and checks the same. With how many findings and
    // recorded tags (CheckContext::reading) there were by then.
    struct CleanPlace {
        std::size_t at = 0;
        std::size_t findings = 0;
        std::size_t tags = 0;
        std::size_t dropped = 0;
        std::size_t printedInner = 0;
    };
    // Run, for a text read in parts: from `from` (a tag's start, or the
    // text's start) on. After each tag that leaves a clean place at or after
    // `watchFrom`, `atCleanPlace` is asked whether reading ends there (the
    // rest being another part's); returns false when it did.
    bool Read(std::size_t from, std::size_t watchFrom, const std::function<bool(const CleanPlace&)>& atCleanPlace);

protected:
    virtual void OnKeptTag(const ReadTag& tag) = 0;

    // How the text after a kept tag's attribute text is used by the page.
    enum class InnerUse { Ignored, PrintedAsText, ReadAgain };  // ReadAgain: by a checker of its own
    virtual InnerUse InnerUseOf(const ReadTag& tag) const = 0;
    // Whether the text around `at` holds something the checker carries past
    // it (an HTML comment it reports once). Asked with increasing places.
    virtual bool HoldsOver(std::size_t) { return false; }

    // "{dede:arclist", "{/dede:arclist}", "[field:title/]" for messages.
    std::string OpenMark(std::string_view raw) const;
    std::string ClosingTag(std::string_view raw) const;
    std::string SelfEnd() const;
    std::string Written(const ReadTag& tag) const;  // the tag as written up to its head's end

    CheckContext& context_;
    const TagSyntax& syntax_;
    ByteRange text_;
    bool topLevel_ = false;  // the template's own text: its reading is recorded (CheckContext::reading)

private:
    struct OpenBlock {
        std::string raw;
        std::size_t start;
    };
    struct EarlyEnd {  // a block ended by a "/}" while its closing tag lies later
        ByteRange written;
        std::string raw;
        std::size_t selfEnd;
        std::size_t innerBegin;
    };
    // Where a closing tag stands: in the page, in text a tag swallowed, after
    // the engine stopped, or in an inner text the page never shows.
    enum class Region { Printed, Swallowed, AfterStop, UnusedInner };

    void CheckTag(const ReadTag& tag);
    bool HoldsNothingOver(std::size_t at);
    void CheckDropped(const ReadTag& tag);
    bool CheckSwallowing(const ReadTag& tag);  // true when the tag swallows its inner text
    bool CheckRunOver(const ReadTag& tag);     // true when its attribute text ran over the page
    bool IsSingleOnly(const ReadTag& tag) const;
    void CheckNestedSameName(const ReadTag& tag);
    void CheckGbkTag(const ReadTag& tag);
    void ReportStop(const ReaderStop& stop);
    void ScanClosings(ByteRange range, Region region);
    void ReportClosing(ByteRange at, std::string_view name, bool exact, std::string_view fault, Region region);
    void ReportEarlyEnd(const EarlyEnd& early, bool closingPrinted);
    std::string Quote(const EarlyEnd& early) const;
    const OpenBlock* SimilarOpenBlock(std::string_view name) const;
    std::size_t CountStarts(ByteRange range, std::vector<std::size_t>* firstFew) const;
    std::size_t NextStartOf(std::string_view rawName, std::size_t from) const;

    std::vector<OpenBlock> openBlocks_;          // recent blocks that never met their closing tag
    std::map<std::size_t, EarlyEnd> earlyEnds_;  // by the offset of their closing tag
    std::map<std::string, int, std::less<>> leftovers_;  // closing tags already explained by D006, by name
    ByteRange recordText_;                       // the inner text printed once per record being scanned
};

}  // namespace zentaro::dedecms
