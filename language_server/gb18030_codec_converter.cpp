// The codec on the DedeCMS library's GbConverter, for systems without iconv
// (Windows): the text is split into characters here, each converted alone.
// It reads and writes what the iconv codec does (tests/lsp compare both).
#include <cstdint>

#include "text/encoding/gb_converter.h"
#include "language_server/gb18030_codec.h"

namespace zentaro::lsp {
namespace {

bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }
bool IsDigit(unsigned char c) { return c >= 0x30 && c <= 0x39; }

// The size of the character at `i`: 2 or 4, or 0 when the bytes are not one.
std::size_t GbCharacterSize(std::string_view bytes, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    if (!IsLead(at(i)) || i + 1 >= bytes.size()) return 0;
    if (IsTrail(at(i + 1))) return 2;
    if (IsDigit(at(i + 1)) && i + 3 < bytes.size() && IsLead(at(i + 2)) && IsDigit(at(i + 3))) return 4;
    return 0;
}

// The code point of the UTF-8 character at `i` and its size; size 0 when the
// bytes are not UTF-8 (overlong forms and surrogates included).
std::pair<char32_t, std::size_t> Utf8At(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = at(i);
    std::size_t size;
    char32_t cp;
    char32_t least;
    if (c >= 0xC2 && c <= 0xDF) {
        size = 2, cp = c & 0x1F, least = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        size = 3, cp = c & 0x0F, least = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        size = 4, cp = c & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    if (i + size > text.size()) return {0, 0};
    for (std::size_t k = 1; k < size; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return {0, 0};
        cp = cp << 6 | (at(i + k) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
    return {cp, size};
}

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (cp & 0x3F));
}

}  // namespace

struct Gb18030Codec::Handles {
    std::unique_ptr<dedecms::GbConverter> converter = dedecms::MakeSystemGbConverter();
};

Gb18030Codec::Gb18030Codec() : handles_(std::make_unique<Handles>()) {}
Gb18030Codec::~Gb18030Codec() = default;

bool Gb18030Codec::Encode(std::string_view utf8, std::string& out) {
    const std::size_t before = out.size();
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i++];
            continue;
        }
        const auto [cp, size] = Utf8At(utf8, i);
        if (size == 0 || !handles_->converter->Encode(cp, out)) {
            out.resize(before);
            return false;
        }
        i += size;
    }
    return true;
}

bool Gb18030Codec::Decode(std::string_view gb18030, std::string& out) {
    const std::size_t before = out.size();
    for (std::size_t i = 0; i < gb18030.size();) {
        if (static_cast<unsigned char>(gb18030[i]) < 0x80) {
            out += gb18030[i++];
            continue;
        }
        const std::size_t size = GbCharacterSize(gb18030, i);
        const char32_t cp = size == 0 ? 0 : handles_->converter->Decode(gb18030.substr(i, size));
        if (cp == 0) {
            out.resize(before);
            return false;
        }
        AppendUtf8(cp, out);
        i += size;
    }
    return true;
}

}  // namespace zentaro::lsp
