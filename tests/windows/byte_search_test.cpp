// The Windows program's memchr (app/byte_search_windows.cpp), linked into
// this test as into the program: every place and length around its 16-byte
// steps, bytes above 0x7F, and never a byte read past the range.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The first place of `byte` in [text, text + size), by looking at each byte.
const char* Expected(const char* text, char byte, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] == byte) return text + i;
    }
    return nullptr;
}

TEST(ByteSearch, FindsTheFirstPlaceAtEveryOffsetAndLength) {
    std::string text(80, 'a');
    for (const char byte : {'\n', '{', '\xE4', '\0'}) {
        for (std::size_t at = 0; at < text.size(); ++at) {
            std::string probe = text;
            probe[at] = byte;
            if (at + 17 < probe.size()) probe[at + 17] = byte;  // a later one is not the answer
            for (std::size_t from = 0; from < 20; ++from) {
                for (std::size_t size = 0; from + size <= probe.size(); ++size) {
                    const char* start = probe.data() + from;
                    ASSERT_EQ(std::memchr(start, static_cast<unsigned char>(byte), size), Expected(start, byte, size))
                        << "byte " << int(static_cast<unsigned char>(byte)) << " at " << at << ", from " << from
                        << ", size " << size;
                }
            }
        }
    }
}

TEST(ByteSearch, TheValueIsTakenAsAnUnsignedChar) {
    const char text[] = "ab\xFF" "c";
    EXPECT_EQ(std::memchr(text, -1, 4), text + 2);
    EXPECT_EQ(std::memchr(text, 0x100 + 'c', 4), text + 3);
}

TEST(ByteSearch, StringViewFindUsesItAcrossALargeText) {
    std::string text(1 << 20, 'x');
    text[(1 << 20) - 3] = '}';
    EXPECT_EQ(std::string_view(text).find('}'), (1u << 20) - 3);
    EXPECT_EQ(std::string_view(text).find('{'), std::string_view::npos);
}

}  // namespace
