// GbConverter on MultiByteToWideChar and WideCharToMultiByte.
#include "text/encoding/gb_converter_windows.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <vector>

#include "text/encoding/gb18030_bytes.h"
#include "text/encoding/gb18030_four_byte.h"

namespace zentaro::text {
namespace {

// Code page numbers: with kGb18030 Windows converts four-byte codes itself; with kGbk the
// corrections and the four-byte arithmetic stand in.
constexpr UINT kGb18030 = 54936;
constexpr UINT kGbk = 936;

// Two-byte codes that code page 936 reads otherwise than GB18030 does (as
// glibc reads it): the euro sign, and characters GBK had only in its private
// use area, which GB18030 gave their Unicode code points.
struct Correction {
    unsigned short code;  // lead << 8 | trail
    char32_t codePoint;
};
// Searched linearly in both directions: by code when decoding two bytes under 936, and by code
// point when encoding.
constexpr auto kGbkCorrections = std::to_array<Correction>({
    {0xA2E3, 0x20AC}, {0xA6D9, 0xFE10}, {0xA6DA, 0xFE12}, {0xA6DB, 0xFE11}, {0xA6DC, 0xFE13}, {0xA6DD, 0xFE14},
    {0xA6DE, 0xFE15}, {0xA6DF, 0xFE16}, {0xA6EC, 0xFE17}, {0xA6ED, 0xFE18}, {0xA6F3, 0xFE19}, {0xA8BC, 0x1E3F},
    {0xA8BF, 0x01F9}, {0xA989, 0x303E}, {0xA98A, 0x2FF0}, {0xA98B, 0x2FF1}, {0xA98C, 0x2FF2}, {0xA98D, 0x2FF3},
    {0xA98E, 0x2FF4}, {0xA98F, 0x2FF5}, {0xA990, 0x2FF6}, {0xA991, 0x2FF7}, {0xA992, 0x2FF8}, {0xA993, 0x2FF9},
    {0xA994, 0x2FFA}, {0xA995, 0x2FFB}, {0xFE50, 0x2E81}, {0xFE51, 0x20087}, {0xFE52, 0x20089}, {0xFE53, 0x200CC},
    {0xFE54, 0x2E84}, {0xFE55, 0x3473}, {0xFE56, 0x3447}, {0xFE57, 0x2E88}, {0xFE58, 0x2E8B}, {0xFE59, 0x9FB4},
    {0xFE5A, 0x359E}, {0xFE5B, 0x361A}, {0xFE5C, 0x360E}, {0xFE5D, 0x2E8C}, {0xFE5E, 0x2E97}, {0xFE5F, 0x396E},
    {0xFE60, 0x3918}, {0xFE61, 0x9FB5}, {0xFE62, 0x39CF}, {0xFE63, 0x39DF}, {0xFE64, 0x3A73}, {0xFE65, 0x39D0},
    {0xFE66, 0x9FB6}, {0xFE67, 0x9FB7}, {0xFE68, 0x3B4E}, {0xFE69, 0x3C6E}, {0xFE6A, 0x3CE0}, {0xFE6B, 0x2EA7},
    {0xFE6C, 0x215D7}, {0xFE6D, 0x9FB8}, {0xFE6E, 0x2EAA}, {0xFE6F, 0x4056}, {0xFE70, 0x415F}, {0xFE71, 0x2EAE},
    {0xFE72, 0x4337}, {0xFE73, 0x2EB3}, {0xFE74, 0x2EB6}, {0xFE75, 0x2EB7}, {0xFE76, 0x2298F}, {0xFE77, 0x43B1},
    {0xFE78, 0x43AC}, {0xFE79, 0x2EBB}, {0xFE7A, 0x43DD}, {0xFE7B, 0x44D6}, {0xFE7C, 0x4661}, {0xFE7D, 0x464C},
    {0xFE7E, 0x9FB9}, {0xFE80, 0x4723}, {0xFE81, 0x4729}, {0xFE82, 0x477C}, {0xFE83, 0x478D}, {0xFE84, 0x2ECA},
    {0xFE85, 0x4947}, {0xFE86, 0x497A}, {0xFE87, 0x497D}, {0xFE88, 0x4982}, {0xFE89, 0x4983}, {0xFE8A, 0x4985},
    {0xFE8B, 0x4986}, {0xFE8C, 0x499F}, {0xFE8D, 0x499B}, {0xFE8E, 0x49B7}, {0xFE8F, 0x49B6}, {0xFE90, 0x9FBA},
    {0xFE91, 0x241FE}, {0xFE92, 0x4CA3}, {0xFE93, 0x4C9F}, {0xFE94, 0x4CA0}, {0xFE95, 0x4CA1}, {0xFE96, 0x4C77},
    {0xFE97, 0x4CA2}, {0xFE98, 0x4D13}, {0xFE99, 0x4D14}, {0xFE9A, 0x4D15}, {0xFE9B, 0x4D16}, {0xFE9C, 0x4D17},
    {0xFE9D, 0x4D18}, {0xFE9E, 0x4D19}, {0xFE9F, 0x4DAE}, {0xFEA0, 0x9FBB}
});

// Turns the UTF-16 units of one decoded character into a code point: a single non-surrogate unit,
// or a high surrogate followed by a low one; any other count or order gives 0.
char32_t CodePointOf(const wchar_t* units, int count) {
    if (count == 1 && (units[0] < 0xD800 || units[0] > 0xDFFF)) return units[0];
    if (count == 2 && units[0] >= 0xD800 && units[0] <= 0xDBFF && units[1] >= 0xDC00 && units[1] <= 0xDFFF)
        return 0x10000 + ((static_cast<char32_t>(units[0]) - 0xD800) << 10) + (units[1] - 0xDC00);
    return 0;
}

// UTF-16 of a code point the caller has already checked is a scalar value: U+20087 becomes D840
// DC87.
int Utf16Of(char32_t cp, wchar_t* units) {
    if (cp < 0x10000) {
        units[0] = static_cast<wchar_t>(cp);
        return 1;
    }
    cp -= 0x10000;
    units[0] = static_cast<wchar_t>(0xD800 + (cp >> 10));
    units[1] = static_cast<wchar_t>(0xDC00 + (cp & 0x3FF));
    return 2;
}

// MB_ERR_INVALID_CHARS makes invalid bytes fail with count 0 instead of giving a default
// character, and 0 is then the no-character answer.
char32_t DecodeWith(UINT codePage, std::string_view bytes) {
    wchar_t units[4];
    const int count = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                          units, 4);
    return count > 0 ? CodePointOf(units, count) : 0;
}

class WindowsGbConverter final : public GbConverter {
public:
    // codePage_ is stored as given; only 54936 takes the direct path, and any other value is
    // handled as 936.
    explicit WindowsGbConverter(UINT codePage) : codePage_(codePage) {}

    char32_t Decode(std::string_view character) override {
        const auto* p = reinterpret_cast<const unsigned char*>(character.data());
        if (character.size() == 2 && IsGbLead(p[0]) && IsGbTrail(p[1])) {
            // Texts are mostly two-byte characters: read from a table made
            // once, not one system call each.
            if (twoByte_.empty()) FillTwoByteTable();
            // One row per lead byte and one column per trail byte: 81 40 is slot 0 and 82 40 is
            // slot 191; 7F never gets here because IsGbTrail excludes it.
            return twoByte_[(p[0] - 0x81) * kTrails + (p[1] - 0x40)];
        }
        // Four-byte and other sizes bypass the table.
        return DecodeOnce(character);
    }

    bool Encode(char32_t codePoint, std::string& out) override {
        // ASCII, surrogates and values past U+10FFFF are refused before any system call.
        if (codePoint < 0x80 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return false;
        wchar_t units[2];
        const int count = Utf16Of(codePoint, units);
        if (codePage_ == kGb18030) {
            char bytes[8];
            // The bytes are kept only if decoding them back gives codePoint again; otherwise
            // nothing is appended.
            const int size = WideCharToMultiByte(kGb18030, 0, units, count, bytes, sizeof bytes, nullptr, nullptr);
            // A character without bytes of its own comes out as a '?'.
            if (size <= 1 || DecodeWith(kGb18030, std::string_view(bytes, static_cast<std::size_t>(size))) != codePoint)
                return false;
            out.append(bytes, static_cast<std::size_t>(size));
            return true;
        }
        // Corrections are checked before code page 936, so a corrected code point always gets its
        // GB18030 two-byte code.
        for (const Correction& c : kGbkCorrections) {
            if (c.codePoint == codePoint) {
                out += static_cast<char>(c.code >> 8);
                out += static_cast<char>(c.code & 0xFF);
                return true;
            }
        }
        // Only a code point inside the Basic Multilingual Plane can have a two-byte code; a
        // surrogate pair goes straight to the supplementary four-byte range.
        if (count == 1) {
            char bytes[4];
            BOOL usedDefault = FALSE;
            // WC_NO_BEST_FIT_CHARS stops Windows mapping to a look-alike character, and
            // usedDefault reports whether the default character was used.
            const int size =
                WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, units, 1, bytes, sizeof bytes, nullptr, &usedDefault);
            // Kept only when reading the bytes back gives the character: not a
            // stand-in, nor a code that a correction reads otherwise.
            if (size == 2 && !usedDefault && Decode(std::string_view(bytes, 2)) == codePoint) {
                out.append(bytes, 2);
                return true;
            }
            // A BMP character with no two-byte code falls back to the four-byte arithmetic; it
            // fails where FourByteBmpIndex has no index for it.
            const std::optional<std::uint32_t> index = FourByteBmpIndex(codePoint);
            if (!index) return false;
            out += FourByteCode(*index);
            return true;
        }
        // Supplementary code points are laid out in order: U+10000 is 90 30 81 30 and U+10001 is
        // 90 30 81 31.
        out += FourByteCode(kSupplementaryStart + (codePoint - 0x10000));
        return true;
    }

private:
    // Trail bytes 40 through FE, 191 in all; 7F is included so that a table index is plain
    // subtraction.
    static constexpr int kTrails = 0xFE - 0x40 + 1;

    // One conversion without the table: under 54936 a direct call; under 936 four-byte codes go to
    // the arithmetic, and two-byte codes go to the corrections first, then to the code page.
    char32_t DecodeOnce(std::string_view character) const {
        if (codePage_ == kGb18030) return DecodeWith(kGb18030, character);
        const auto* p = reinterpret_cast<const unsigned char*>(character.data());
        if (character.size() == 4) return FourByteCodePoint(p);
        if (character.size() != 2) return 0;
        const unsigned short code = static_cast<unsigned short>(p[0] << 8 | p[1]);
        for (const Correction& c : kGbkCorrections) {
            if (c.code == code) return c.codePoint;
        }
        return DecodeWith(kGbk, character);
    }

    void FillTwoByteTable() {
        // 126 leads times 191 trails, built on the first two-byte Decode with one conversion per
        // slot, 7F slots included.
        twoByte_.resize(static_cast<std::size_t>(0xFE - 0x81 + 1) * kTrails);
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                const char code[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                twoByte_[(lead - 0x81) * kTrails + (trail - 0x40)] = DecodeOnce(std::string_view(code, 2));
            }
        }
    }

    UINT codePage_;
    std::vector<char32_t> twoByte_;  // every lead and trail byte; 0 where there is no character
};

}  // namespace

// IsValidCodePage decides at run time whether 54936 is available.
unsigned SystemGbCodePage() { return IsValidCodePage(kGb18030) ? kGb18030 : kGbk; }

std::unique_ptr<GbConverter> MakeWindowsGbConverter(unsigned codePage) {
    return std::make_unique<WindowsGbConverter>(codePage);
}

// A new converter on each call, each with its own table built on first use.
std::unique_ptr<GbConverter> MakeSystemGbConverter() { return MakeWindowsGbConverter(SystemGbCodePage()); }

}  // namespace zentaro::text
