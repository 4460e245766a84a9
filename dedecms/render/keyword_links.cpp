#include "dedecms/render/keyword_links.h"

#include <utility>

#include "dedecms/php/functions.h"
#include "dedecms/php/lexer.h"
#include "dedecms/php/string_helpers.h"
#include "dedecms/php/value.h"
#include "dedecms/reading/ascii_case.h"
#include "dedecms/render/md5_hex.h"
#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {
namespace {

// preg_match_all('#<a.*>(.*)<\/a>#isU'): lazily, the first '>' after "<a"
// and the first "</a>" after it; each whole match and its text.
std::vector<std::pair<std::string, std::string>> Anchors(std::string_view body) {
    const std::string lower = LowerAscii(body);
    std::vector<std::pair<std::string, std::string>> anchors;
    std::size_t at = 0;
    while (true) {
        const std::size_t start = lower.find("<a", at);
        if (start == std::string::npos) break;
        const std::size_t close = lower.find('>', start + 2);
        if (close == std::string::npos) break;
        const std::size_t end = lower.find("</a>", close + 1);
        if (end == std::string::npos) break;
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
    try {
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
            body = php::ReplaceAll(body, whole, php::ReplaceAll(whole, text, hash));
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
            body = php::ReplaceAllNoCase(body, key, link, limited ? num.ToInt() : -1);
        }
        for (const auto& [key, link] : links) body = php::ReplaceAll(body, *Md5Hex(key), key);
        for (const auto& [hash, text] : hidden) body = php::ReplaceAll(body, hash, text);
        return body;
    } catch (const php::Unsupported&) {
        return std::nullopt;  // a text longer than PHP's strings here
    }
}

}  // namespace zentaro::dedecms::render
