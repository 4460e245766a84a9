/*
 * Keeps statements' answers in a byte-bounded cache. Find moves a hit to the front of the list.
 * Keep prices a new answer with AnswerBytes, evicts from the back of the list until it fits, then
 * adds it at the front. So the least recently found or kept entries are always the first to be
 * evicted.
 */
#include "dedecms/site/answer_cache.h"

namespace zentaro::dedecms::site {

std::size_t AnswerBytes(std::string_view statement, const QueryResult& answer) {
    // The list node, the map's node and the strings' own heap blocks.
    std::size_t bytes = 128 + statement.size() + answer.error.size();
    for (const std::string& column : answer.columns) bytes += sizeof column + column.size();
    for (const auto& row : answer.rows) {
        bytes += sizeof row;
        for (const Value& value : row) bytes += sizeof value + (value ? value->size() : 0);
    }
    return bytes;
}

const QueryResult* AnswerCache::Find(std::string_view statement) {
    const auto found = byStatement_.find(statement);
    if (found == byStatement_.end()) return nullptr;
    // splice relinks the node without copying it, so the map's iterator and its key view of the
    // entry's statement stay valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->answer;
}

void AnswerCache::Keep(std::string_view statement, const QueryResult& answer) {
    const std::size_t bytes = AnswerBytes(statement, answer);
    // Duplicates are refused because the map's key is a view into the entry's own string, and each
    // key must stay unique.
    if (bytes > budget_ / 4 || byStatement_.contains(statement)) return;
    while (!entries_.empty() && bytes_ + bytes > budget_) {
        byStatement_.erase(entries_.back().statement);
        bytes_ -= entries_.back().bytes;
        entries_.pop_back();
    }
    entries_.push_front({std::string(statement), answer, bytes});
    byStatement_.emplace(entries_.front().statement, entries_.begin());
    bytes_ += bytes;
}

}  // namespace zentaro::dedecms::site
