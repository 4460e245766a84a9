// Reading GBK and GB18030 bytes gives the same characters on every system:
// glibc's iconv on Linux, Windows' code pages there (54936, or 936 with the
// four-byte characters computed). The expected texts are what the Linux build
// reads; the Windows build runs the same tests under Wine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "text/encoding/gb18030_four_byte.h"
#include "text/encoding/gb_converter.h"
#include "text/text_locator.h"

#if defined(_WIN32)
#include "text/encoding/gb_converter_windows.h"
#endif

namespace zentaro::dedecms {
namespace {

struct GbCase {
    const char* name;
    std::string bytes;
    std::string utf8;  // as the Linux build decodes it; U+FFFD for what is not a character
};

const GbCase kCases[] = {
    {"ascii", "<a href=\"x\">", "<a href=\"x\">"},
    {"gbk_text", "\xD6\xD0\xCE\xC4\xC4\xA3\xB0\xE5", "中文模板"},
    {"gbk_symbols", "\xA1\xA4\xA1\xAA\xA3\xAC", "·—，"},
    {"euro", "\xA2\xE3", "€"},
    {"gbk_user_area", "\xAA\xA1\xF8\xA1", "\xEE\x80\x80\xEE\x88\xB4"},
    {"vertical_forms", "\xA6\xD9\xA6\xDF", "︐︖"},
    {"gb18030_2005_swap", "\xA8\xBC\x81\x35\xF4\x37", "ḿ\xEE\x9F\x87"},
    {"radicals", "\xFE\x55\xFE\x56", "㑳㑇"},
    {"four_byte_bmp", "\x81\x30\x81\x30\x81\x30\x89\x38", "\xC2\x80\xC3\x9F"},
    {"four_byte_last_bmp", "\x84\x31\xA4\x39", "\xEF\xBF\xBF"},
    {"supplementary", "\x95\x32\x82\x36\x90\x30\x81\x30", "𠀀𐀀"},
    {"beyond_unicode", "\xE3\x32\x9A\x36", "\xEF\xBF\xBD"},
    {"between_planes", "\x84\x31\xA5\x30", "\xEF\xBF\xBD"},
    {"lone_lead", "\xD6", "\xEF\xBF\xBD"},
    {"lead_then_ascii", "\xD6\x41\xD6", "\xE8\xAB\xA5\xEF\xBF\xBD"},
    {"bad_trail", "\xD6\x7F", "\xEF\xBF\xBD\x7F"},
    {"single_80_ff", "\x80\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"cut_four_byte", "\x81\x30\x81", "\xEF\xBF\xBD" "0\xEF\xBF\xBD"},
};

std::string Hex(const std::string& bytes) {
    std::string out;
    char digits[4];
    for (const unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", c);
        out += digits;
    }
    return out;
}

class GbTextTest : public testing::TestWithParam<GbCase> {};

TEST_P(GbTextTest, DecodesAsTheLinuxBuild) {
    const GbCase& c = GetParam();
    const text::TextLocator locator(c.bytes, text::Encoding::Gbk);
    const std::string decoded = locator.Decode(c.bytes);
    EXPECT_EQ(decoded, c.utf8) << Hex(decoded);
}

INSTANTIATE_TEST_SUITE_P(Texts, GbTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GbCase>& info) { return std::string(info.param.name); });

// A digest of every two-byte code and every four-byte code of the Basic
// Multilingual Plane as `converter` reads them, so that one number holds the
// whole table of the Linux build.
std::uint64_t TableDigest(text::GbConverter& converter) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    const auto add = [&](char32_t cp) {
        for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((cp >> shift) & 0xFF)) * 1099511628211ull;
    };
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            const char code[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            add(trail == 0x7F ? 0 : converter.Decode(std::string_view(code, 2)));
        }
    }
    for (std::uint32_t index = 0; index < 39420 + 10; ++index) add(converter.Decode(text::FourByteCode(index)));
    return hash;
}

// Recorded from the Linux build (glibc's GB18030).
constexpr std::uint64_t kLinuxTableDigest = 13848080315465797207ull;

TEST(GbConverterTest, SystemConverterReadsEveryCodeAsTheLinuxBuild) {
    EXPECT_EQ(TableDigest(*text::MakeSystemGbConverter()), kLinuxTableDigest);
}

// The computed four-byte characters are the system converter's.
TEST(GbConverterTest, FourByteTableMatchesTheSystemConverter) {
    const auto converter = text::MakeSystemGbConverter();
    for (std::uint32_t index = 0; index < 39420 + 10; ++index) {
        const std::string code = text::FourByteCode(index);
        ASSERT_EQ(converter->Decode(code), text::FourByteBmpCodePoint(index)) << Hex(code);
        const char32_t cp = text::FourByteBmpCodePoint(index);
        if (cp != 0) ASSERT_EQ(text::FourByteBmpIndex(cp), index) << Hex(code);
    }
}

// Encoding is reading backwards: every code read gives its bytes again.
TEST(GbConverterTest, EncodesWhatItDecodes) {
    const auto converter = text::MakeSystemGbConverter();
    const std::string codes[] = {"\xD6\xD0", "\xA2\xE3", "\xA8\xBC", "\x81\x35\xF4\x37", "\xFE\x55",
                                 "\x81\x30\x81\x30", "\x84\x31\xA4\x39", "\x95\x32\x82\x36"};
    for (const std::string& code : codes) {
        const char32_t cp = converter->Decode(code);
        ASSERT_NE(cp, 0u) << Hex(code);
        std::string encoded;
        ASSERT_TRUE(converter->Encode(cp, encoded)) << Hex(code);
        EXPECT_EQ(encoded, code);
    }
    std::string encoded;
    EXPECT_FALSE(converter->Encode(0xD800, encoded));  // a lone surrogate
    EXPECT_TRUE(encoded.empty());
}

#if defined(_WIN32)
// Both Windows code pages, whichever the system has: GBK (936) with the
// corrections, and GB18030 itself (54936) where it exists (not in Wine 8).
TEST(WindowsGbConverterTest, GbkCodePageReadsEveryCodeAsTheLinuxBuild) {
    EXPECT_EQ(TableDigest(*text::MakeWindowsGbConverter(936)), kLinuxTableDigest);
}

TEST(WindowsGbConverterTest, Gb18030CodePageReadsEveryCodeAsTheLinuxBuild) {
    if (text::SystemGbCodePage() != 54936) GTEST_SKIP() << "this system has no code page 54936";
    EXPECT_EQ(TableDigest(*text::MakeWindowsGbConverter(54936)), kLinuxTableDigest);
}
#endif

}  // namespace
}  // namespace zentaro::dedecms
