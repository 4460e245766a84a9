// Whole texts to UTF-8 and UTF-16 and an editor's UTF-8 back to GBK, one
// character for one, so that offsets can be carried between the two.
#include "text/decoding.h"

#include <gtest/gtest.h>

#include <string>

namespace zentaro::text {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    Encoding encoding;
    std::string utf8;
    std::u16string utf16;
};

TEST(Decoding, ToUtf8AndUtf16) {
    const DecodeCase cases[] = {
        {"utf8_as_is", "a中😀", Encoding::Utf8, "a中😀", u"a中😀"},
        {"utf8_bom_kept", "\xEF\xBB\xBFx", Encoding::Utf8, "\xEF\xBB\xBFx", u"\uFEFFx"},
        {"utf8_invalid_bytes", "a\xE4\xB8x\xFF", Encoding::Utf8, "a\xEF\xBF\xBD\xEF\xBF\xBDx\xEF\xBF\xBD",
         u"a\uFFFD\uFFFDx\uFFFD"},
        {"utf8_surrogate_encoded", "\xED\xA0\x80", Encoding::Utf8, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
         u"\uFFFD\uFFFD\uFFFD"},
        {"gbk_two_byte", "\xD6\xD0\xCE\xC4", Encoding::Gbk, "中文", u"中文"},
        {"gbk_supplementary", "\x95\x32\x82\x36", Encoding::Gbk, "𠀀", u"𠀀"},
        {"gbk_four_byte_bmp", "\x81\x30\x81\x30", Encoding::Gbk, "\xC2\x80", u"\u0080"},
        {"gbk_cut_character", "a\xD6", Encoding::Gbk, "a\xEF\xBF\xBD", u"a\uFFFD"},
        {"gbk_crlf_kept", "\xD6\xD0\r\n", Encoding::Gbk, "中\r\n", u"中\r\n"},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(DecodeToUtf8(c.bytes, c.encoding), c.utf8) << c.name;
        EXPECT_EQ(DecodeToUtf16(c.bytes, c.encoding), c.utf16) << c.name;
    }
}

TEST(Decoding, EncodeFromUtf8KeepsOneCharacterForOne) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string gbk;
    };
    const Case cases[] = {
        {"ascii", "{dede:x/}", "{dede:x/}"},
        {"two_and_four_bytes", "a中😀{b", "a\xD6\xD0\x94\x39\xFC\x36{b"},
        {"bom_is_a_character", "\xEF\xBB\xBF<", "\x84\x31\x95\x33<"},
        // Each byte that is no UTF-8 is one '?': a cut sequence does not take
        // the ASCII after it along.
        {"cut_sequence_keeps_what_follows", "a\xE4\xB8x", "a??x"},
        {"long_ascii_run", std::string(40, 'a') + "中", std::string(40, 'a') + "\xD6\xD0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeFromUtf8(c.utf8, Encoding::Gbk), c.gbk) << c.name;
        EXPECT_EQ(EncodeFromUtf8(c.utf8, Encoding::Utf8), c.utf8) << c.name;
    }
}

TEST(Decoding, DetectsTheEncoding) {
    EXPECT_EQ(DetectEncoding("plain"), Encoding::Utf8);
    EXPECT_EQ(DetectEncoding("\xEF\xBB\xBF中"), Encoding::Utf8);
    EXPECT_EQ(DetectEncoding("\xD6\xD0\xCE\xC4"), Encoding::Gbk);
    EXPECT_EQ(DetectEncoding("\xF4\x90\x80\x80"), Encoding::Gbk);  // past U+10FFFF
    EXPECT_TRUE(HasUtf8Bom("\xEF\xBB\xBF"));
    EXPECT_FALSE(HasUtf8Bom("\xEF\xBB"));
}

}  // namespace
}  // namespace zentaro::text
