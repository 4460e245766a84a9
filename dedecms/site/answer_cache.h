// Statements' answers kept in memory, within a fixed number of bytes: the
// least recently asked go first. For a database that does not change while
// it is open.
#pragma once

#include "dedecms/site/site_database.h"

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zentaro::dedecms::site {

class AnswerCache {
public:
    explicit AnswerCache(std::size_t byteBudget) : budget_(byteBudget) {}

    // The answer kept for exactly this statement, or null.
    const QueryResult* Find(std::string_view statement);
    // An answer larger than a quarter of the budget is not kept: it would
    // push out many small ones that pages ask for again and again.
    void Keep(std::string_view statement, const QueryResult& answer);

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string statement;
        QueryResult answer;
        std::size_t bytes = 0;
    };

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently asked first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> byStatement_;
};

// What an answer takes in memory, roughly but never less.
std::size_t AnswerBytes(std::string_view statement, const QueryResult& answer);

}  // namespace zentaro::dedecms::site
