/*
 * Binds one template's bytes, encoding, options and the caller's findings vector for all checks,
 * and turns source bytes into message text. Add appends a finding unless its check's code is in
 * the ignored set, and returns a pointer for attaching fixes. Quote, LineOf and CodePoint all
 * decode through one TextLocator. The site's functions are read on first use and then cached. Free
 * helpers rank names by edit distance for misspelling suggestions and format counts with thousands
 * separators.
 */
#include "dedecms/checks/check_context.h"

#include <algorithm>
#include <iterator>

namespace zentaro::dedecms {
namespace {

// How far a quote runs past its length to finish a name it would cut.
constexpr std::size_t kMaxWordRunOn = 24;

}  // namespace

// `file`, `options` and `findings` are held by view or reference, so the caller must keep them
// alive while the context is used.
CheckContext::CheckContext(std::string_view file, text::Encoding encoding, const CheckOptions& options,
                           std::vector<Finding>& findings, EngineChoice engine)
    : file_(file),
      encoding_(encoding),
      options_(options),
      findings_(findings),
      locator_(file, encoding),
      gbk_(file),
      engine_(engine) {}

// The pointer points into the vector, so the next push_back may invalidate it.
Finding* CheckContext::Add(CheckId id, ByteRange range, std::string message, std::string hint) {
    if (!Enabled(id)) return nullptr;
    findings_.push_back({&Check(id), range, std::move(message), std::move(hint), {}, {}});
    return &findings_.back();
}

// Read once, when first asked; later calls return the cached result.
const SiteFunctions& CheckContext::siteFunctions() {
    if (!siteFunctions_) siteFunctions_ = ReadSiteFunctions(options_.path);
    return *siteFunctions_;
}

// `from` is expected to be at most FindingCount(); the findings before it stay in place.
std::vector<Finding> CheckContext::TakeFindings(std::size_t from) {
    std::vector<Finding> taken(std::make_move_iterator(findings_.begin() + static_cast<std::ptrdiff_t>(from)),
                               std::make_move_iterator(findings_.end()));
    findings_.resize(from);
    return taken;
}

void CheckContext::AddFindings(std::vector<Finding> findings) {
    findings_.insert(findings_.end(), std::make_move_iterator(findings.begin()),
                     std::make_move_iterator(findings.end()));
}

// Example: maxChars 48 decodes at most 48·4+4+24 = 220 bytes, room for four-byte characters, a
// pending space and a word run-on. "…" is added when bytes were cut and the inner Quote did not
// already end with it.
std::string CheckContext::Quote(ByteRange range, std::size_t maxChars) const {
    range.end = std::min(range.end, file_.size());
    range.begin = std::min(range.begin, range.end);
    // Never decode more than the shown characters could need.
    const std::size_t limit = std::min(range.end - range.begin, maxChars * 4 + 4 + kMaxWordRunOn);
    std::string text = Quote(file_.substr(range.begin, limit), maxChars);
    if (limit < range.end - range.begin && !text.ends_with("…")) text += "…";
    return text;
}

std::string CheckContext::Quote(std::string_view bytes, std::size_t maxChars) const {
    const std::string decoded = locator_.Decode(bytes);
    const auto isWord = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-';
    };
    std::string shown;
    std::size_t chars = 0;
    std::size_t runOn = 0;  // characters shown past maxChars to finish a word
    bool space = false;
    for (std::size_t i = 0; i < decoded.size();) {
        const unsigned char c = static_cast<unsigned char>(decoded[i]);
        // Byte length of the character, read from its UTF-8 lead byte.
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
            space = true;
            ++i;
            continue;
        }
        // A pending space is shown only before a following character and never first, so
        // whitespace at either end is dropped; the space counts toward maxChars.
        if (space && !shown.empty()) {
            if (++chars > maxChars) return shown + "…";
            shown += ' ';
        }
        if (++chars > maxChars) {
            // Never cut a name in the middle: finish it, or, if it runs on
            // too long, leave it out whole.
            const bool inWord = !space && !shown.empty() && isWord(static_cast<unsigned char>(shown.back())) && isWord(c);
            if (!inWord) return shown + "…";
            if (++runOn > kMaxWordRunOn) {
                std::size_t cut = shown.size();
                while (cut > 0 && isWord(static_cast<unsigned char>(shown[cut - 1]))) --cut;
                shown.resize(cut > 0 ? cut : shown.size());
                while (!shown.empty() && shown.back() == ' ') shown.pop_back();
                return shown + "…";
            }
        }
        space = false;
        // Control bytes are shown as U+FFFD in UTF-8.
        if (c < 0x20 || c == 0x7F) {
            shown += "\xEF\xBF\xBD";  // a control character, shown as a replacement mark
        } else {
            shown.append(decoded, i, length);
        }
        i += length;
    }
    return shown;
}

std::string CheckContext::LineOf(std::size_t offset) const {
    return "第 " + std::to_string(locator_.Locate(offset).line) + " 行";
}

// Decoded to UTF-8, then assembled from the lead and continuation bytes. Example: "é" as C3 A9
// gives (0x03<<6)|0x29 = 0xE9. Too few bytes for the lead byte's length give 0.
char32_t CheckContext::CodePoint(std::string_view characterBytes) const {
    const std::string utf8 = locator_.Decode(characterBytes);
    if (utf8.empty()) return 0;
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
    const char32_t c = b(0);
    if (c < 0x80) return c;
    if (c < 0xE0 && utf8.size() >= 2) return ((c & 0x1F) << 6) | (b(1) & 0x3F);
    if (c < 0xF0 && utf8.size() >= 3) return ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    if (utf8.size() >= 4) return ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    return 0;
}

// The table has (|a|+1)·(|b|+1) cells. The last step counts a swap of neighbours as one edit.
// Example: "titel" against "title" gives 1.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Optimal string alignment: a swap of two neighbours ("titel") is one edit.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// Example: "arclsit" against "arclist": longer is 7, allowed is min(2, 7/3) = 2, distance 1, so it
// is accepted. Lengths that differ by more than 2, or a shorter name under 3, are refused before
// the table is built.
bool IsCloseEnough(std::string_view written, std::string_view candidate) {
    // A third of the name may be wrong, at most two letters: "arclsit" finds
    // "arclist", "row" does not find "col".
    const std::size_t longer = std::max(written.size(), candidate.size());
    const std::size_t shorter = std::min(written.size(), candidate.size());
    if (longer - shorter > 2 || shorter < 3) return false;
    const std::size_t allowed = std::min<std::size_t>(2, longer / 3);
    return EditDistance(written, candidate) <= allowed;
}

// Example: 1089 has 4 digits; before index 1, (4−1)%3 = 0, so a comma goes in, giving "1,089".
std::string WithThousands(std::size_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

}  // namespace zentaro::dedecms
