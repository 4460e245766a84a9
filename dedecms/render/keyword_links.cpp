#include "dedecms/render/keyword_links.h"

#include <utility>

#include "dedecms/php/value.h"
#include "dedecms/render/md5_hex.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The first occurrence of `needle` at or after `from`, ASCII letters in any case.
std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
    if (needle.empty() || haystack.size() < needle.size()) return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= haystack.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && AsciiLower(haystack[i + k]) == AsciiLower(needle[k])) ++k;
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

// PHP's str_replace (case-sensitive) or str_ireplace, with at most `limit`
// replacements (negative: all); an empty search changes nothing.
std::string ReplaceText(std::string_view subject, std::string_view search, std::string_view with, bool noCase,
                        long long limit = -1) {
    if (search.empty()) return std::string(subject);
    std::string out;
    std::size_t at = 0;
    for (long long done = 0; limit < 0 || done < limit; ++done) {
        const std::size_t found = noCase ? FindNoCase(subject, search, at) : subject.find(search, at);
        if (found == std::string_view::npos) break;
        out.append(subject, at, found - at);
        out += with;
        at = found + search.size();
    }
    out.append(subject, at);
    return out;
}

// preg_match_all('#<a.*>(.*)<\/a>#isU'): lazily, the first '>' after "<a"
// and the first "</a>" after it; each whole match and its text.
std::vector<std::pair<std::string, std::string>> Anchors(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> anchors;
    std::size_t at = 0;
    while (true) {
        const std::size_t start = FindNoCase(body, "<a", at);
        if (start == std::string_view::npos) break;
        const std::size_t close = body.find('>', start + 2);
        if (close == std::string_view::npos) break;
        const std::size_t end = FindNoCase(body, "</a>", close + 1);
        if (end == std::string_view::npos) break;
        anchors.emplace_back(std::string(body.substr(start, end + 4 - start)),
                             std::string(body.substr(close + 1, end - close - 1)));
        at = end + 4;
    }
    return anchors;
}

// A keyword that PCRE reads as the same bytes, ASCII letters in any case.
bool IsLiteralPattern(std::string_view key) {
    return !key.empty() && key.find_first_of("\\^$.|?*+()[]{}#") == std::string_view::npos;
}

constexpr std::string_view kAnchorSalt = "ITBIGOIBGUALKVNOA6VITK31";

}  // namespace

std::optional<std::string> AddKeywordLinks(std::string body, const std::vector<KeywordLink>& words,
                                           std::string_view replaceNum) {
    if (!Md5Hex("")) return std::nullopt;
    // The links already there, hidden: PHP keeps them keyed by hash.
    std::vector<std::pair<std::string, std::string>> hidden;  // hash → text, first place kept
    for (const auto& [whole, text] : Anchors(body)) {
        const std::string hash = *Md5Hex(whole + std::string(kAnchorSalt));
        bool known = false;
        for (auto& [h, t] : hidden) {
            if (h == hash) t = text, known = true;
        }
        if (!known) hidden.emplace_back(hash, text);
        body = ReplaceText(body, whole, ReplaceText(whole, text, hash, false), false);
    }
    // $keywords[trim(keyword)] = link: a later equal key replaces the link in place.
    std::vector<std::pair<std::string, std::string>> links;
    for (const KeywordLink& word : words) {
        const std::string key(TrimPhp(word.keyword));
        if (!IsLiteralPattern(key)) return std::nullopt;
        const std::string link =
            "<a href='" + std::string(TrimPhp(word.url)) + "' target='_blank'><u>" + *Md5Hex(key) + "</u></a>";
        bool known = false;
        for (auto& [k, l] : links) {
            if (k == key) l = link, known = true;
        }
        if (!known) links.emplace_back(key, link);
    }
    const php::Value num{std::string(replaceNum)};
    const bool limited = php::LooseCompare(num, php::Value(0)) > 0;
    for (const auto& [key, link] : links) {
        body = ReplaceText(body, key, link, true, limited ? num.ToInt() : -1);
    }
    for (const auto& [key, link] : links) body = ReplaceText(body, *Md5Hex(key), key, false);
    for (const auto& [hash, text] : hidden) body = ReplaceText(body, hash, text, false);
    return body;
}

}  // namespace zentaro::dedecms::render
