// DedeCMS's keyword links (关键词替换): with cfg_keyword_replace on, a
// document's HTML fields get links for the words of its keywords table
// (dede_keywords rows with a link), as Archives::ReplaceKeyword makes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::render {

struct KeywordLink {
    std::string keyword;  // as stored; DedeCMS trims it
    std::string url;      // rpurl
};

// The body with the links, in DedeCMS's steps: the text of each existing
// <a …>…</a> is hidden behind an MD5 first, so that words inside links stay
// as they are; then each keyword in the order given (rank, then length,
// both falling) becomes "<a href='url' target='_blank'><u>keyword</u></a>",
// its first `replaceNum` occurrences (all of them when it is not above 0),
// ASCII letters in any case. DedeCMS builds a regular expression of each
// keyword; one with a character that means something in it (or an empty
// one) is not emulated: nothing then (std::nullopt), nor without MD5.
std::optional<std::string> AddKeywordLinks(std::string body, const std::vector<KeywordLink>& words,
                                           std::string_view replaceNum);

}  // namespace zentaro::dedecms::render
