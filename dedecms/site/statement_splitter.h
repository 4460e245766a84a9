// Cuts a MySQL script into statements as the mysql client does: at each ';'
// outside strings, quoted names and comments. Fed in pieces, so that a dump
// of any size streams through with one statement in memory at a time. A UTF-8
// byte order mark before the first statement is dropped, as the mysql client
// drops it: dumps saved by Windows editors start with one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zentaro::dedecms::site {

class StatementSplitter {
public:
    // The statement's text without its ';', and the line it starts on.
    using Sink = std::function<void(std::string_view statement, std::int64_t line)>;
    explicit StatementSplitter(Sink sink) : sink_(std::move(sink)) {}

    void Feed(std::string_view piece);
    // Hands on a last statement without ';'. Returns false when the text ended
    // inside a string, quoted name or comment: that statement is not handed on.
    bool Finish();
    std::int64_t UnfinishedLine() const { return startLine_; }

private:
    enum class State { Normal, Single, Double, Backtick, LineComment, BlockComment };
    void Emit(std::size_t end);

    Sink sink_;
    std::string pending_;
    std::size_t start_ = 0;    // where the statement being read begins
    std::size_t scanned_ = 0;
    State state_ = State::Normal;
    bool escaped_ = false;
    std::int64_t line_ = 1;
    std::int64_t startLine_ = 0;  // 0: nothing but spaces so far
    bool atStart_ = true;         // a UTF-8 byte order mark may still come first
};

}  // namespace zentaro::dedecms::site
