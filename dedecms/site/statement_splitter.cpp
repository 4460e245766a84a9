/*
 * Splits a byte stream into statements with a character state machine. Feed appends each piece to
 * pending_, resumes the scan at scanned_, and calls Emit at each ';' read in Normal state; Emit
 * hands pending_ from start_ to that ';' to the sink. Text already handed on is dropped at the
 * next Feed. A scan that needs a character not yet fed stops there and resumes on the next piece.
 * Finish must follow the last piece to hand on a trailing statement without ';'.
 */
#include "dedecms/site/statement_splitter.h"

#include <algorithm>

#include "dedecms/site/mysql_comments.h"

namespace zentaro::dedecms::site {

// end is the index of the ';'. A statement of spaces only is dropped, so ";;" hands nothing on.
void StatementSplitter::Emit(std::size_t end) {
    const std::string_view text = std::string_view(pending_).substr(start_, end - start_);
    if (startLine_ != 0) sink_(text, startLine_);
    start_ = end + 1;
    startLine_ = 0;
}

void StatementSplitter::Feed(std::string_view piece) {
    // What was handed on goes once per piece, not once per statement.
    pending_.erase(0, start_);
    // scanned_ and start_ both index pending_, so both shift by the erased length.
    scanned_ -= start_;
    start_ = 0;
    pending_.append(piece);
    if (atStart_) {
        static constexpr std::string_view kBom = "\xEF\xBB\xBF";
        const std::size_t seen = std::min(pending_.size(), kBom.size());
        // Only as many bytes of the mark as have arrived are compared, so a first piece holding
        // just its first byte waits instead of being read as text.
        if (pending_.compare(0, seen, kBom.substr(0, seen)) == 0) {
            if (seen < kBom.size()) return;  // a piece cut inside the mark: wait for the rest
            pending_.erase(0, kBom.size());
        }
        atStart_ = false;
    }
    std::size_t i = scanned_;
    while (i < pending_.size()) {
        const char c = pending_[i];
        // Counted before the state is handled, so newlines inside strings and comments count too.
        // The early returns stop only on '-', '/' or '*', so no newline is counted twice on
        // resume.
        if (c == '\n') ++line_;
        switch (state_) {
            case State::Normal:
                // Comment characters also set the start line, so a statement made of a lone
                // comment is still handed on.
                if (startLine_ == 0 && c != ' ' && c != '\t' && c != '\r' && c != '\n') startLine_ = line_;
                if (c == ';') {
                    Emit(i);
                    ++i;
                    continue;
                }
                if (c == '\'') state_ = State::Single;
                else if (c == '"') state_ = State::Double;
                else if (c == '`') state_ = State::Backtick;
                else if (c == '#') state_ = State::LineComment;
                else if (c == '-' || c == '/') {
                    // Needs the next character; wait for more input at the end.
                    if (i + 1 >= pending_.size()) {
                        scanned_ = i;
                        return;
                    }
                    const char next = pending_[i + 1];
                    if (c == '/' && next == '*') {
                        state_ = State::BlockComment;
                        ++i;
                    } else if (c == '-' && next == '-') {
                        if (i + 2 >= pending_.size()) {
                            scanned_ = i;
                            return;
                        }
                        // MysqlLineCommentAt is given the character after "--", hence the wait
                        // above. When it answers no, both dashes stay statement text.
                        if (MysqlLineCommentAt(pending_, i)) state_ = State::LineComment;
                    }
                }
                break;
            case State::Single:
            case State::Double:
                // escaped_ skips the character after a backslash, so \' stays inside the string. A
                // doubled '' closes the string and at once reopens it, ending in the same state.
                if (escaped_) escaped_ = false;
                else if (c == '\\') escaped_ = true;
                else if ((c == '\'' && state_ == State::Single) || (c == '"' && state_ == State::Double)) state_ = State::Normal;
                break;
            case State::Backtick:
                if (c == '`') state_ = State::Normal;
                break;
            case State::LineComment:
                if (c == '\n') state_ = State::Normal;
                break;
            case State::BlockComment:
                if (c == '*') {
                    if (i + 1 >= pending_.size()) {
                        scanned_ = i;
                        return;
                    }
                    if (pending_[i + 1] == '/') {
                        state_ = State::Normal;
                        ++i;
                    }
                }
                break;
        }
        ++i;
    }
    scanned_ = i;
}

bool StatementSplitter::Finish() {
    if (atStart_) {  // the text ended inside what began like the mark: it is read as text
        atStart_ = false;
        // An empty piece scans the held bytes as ordinary text now that atStart_ is false.
        Feed({});
    }
    // A '#' or '--' comment running to the end of the text needs no newline to close.
    if (state_ == State::LineComment) state_ = State::Normal;
    // On false nothing is cleared, so UnfinishedLine still reports where the open statement began.
    if (state_ != State::Normal) return false;
    if (startLine_ != 0) sink_(std::string_view(pending_).substr(start_), startLine_);
    pending_.clear();
    scanned_ = 0;
    start_ = 0;
    startLine_ = 0;
    return true;
}

}  // namespace zentaro::dedecms::site
