// GB18030's byte structure (GBK is its two-byte part): which bytes lead a
// character of two or four bytes, which may follow, and how long the
// character at a place is. Every reader of GBK bytes asks here, so that they
// all split a text into the same characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace zentaro::text {

// The first byte of a two- or four-byte character, and the third of a four-byte one.
constexpr bool IsGbLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
// The second byte of a two-byte character.
constexpr bool IsGbTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }
// The second and fourth byte of a four-byte character.
constexpr bool IsGbFourByteDigit(unsigned char c) { return c >= 0x30 && c <= 0x39; }

// A byte that is never part of a character of two or four bytes, so a
// character starts there whatever comes before.
constexpr bool IsGbSyncByte(unsigned char c) {
    return c < 0x30 || (c >= 0x3A && c <= 0x3F) || c == 0x7F || c == 0xFF;
}

// The size of the character at `at`: 2 or 4, or 1 for a byte below 0x80 and
// for a byte that starts no character (the text cut short included).
constexpr std::size_t GbCharacterSize(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (!IsGbLead(byte(at)) || at + 1 >= bytes.size()) return 1;
    if (IsGbTrail(byte(at + 1))) return 2;
    if (IsGbFourByteDigit(byte(at + 1)) && at + 3 < bytes.size() && IsGbLead(byte(at + 2)) &&
        IsGbFourByteDigit(byte(at + 3)))
        return 4;
    return 1;
}

}  // namespace zentaro::text
