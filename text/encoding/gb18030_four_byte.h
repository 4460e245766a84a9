// GB18030's four-byte characters: where they sit in the order of the four-byte
// codes, and their code points. Plain arithmetic and one table, the same on
// every system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentaro::text {

// The place of four bytes (lead, digit, lead, digit) in the order 81 30 81 30,
// 81 30 81 31, ...; the caller has checked their ranges.
constexpr std::uint32_t FourByteIndex(const unsigned char* p) {
    return ((static_cast<std::uint32_t>(p[0] - 0x81) * 10 + (p[1] - 0x30)) * 126 + (p[2] - 0x81)) * 10 + (p[3] - 0x30);
}
// The four bytes at an index.
std::string FourByteCode(std::uint32_t index);

// Four-byte codes of the Basic Multilingual Plane, 81 30 81 30 to 84 31 A4 39:
// the code point at an index (0 where there is none), and back.
char32_t FourByteBmpCodePoint(std::uint32_t index);
std::optional<std::uint32_t> FourByteBmpIndex(char32_t codePoint);

// The supplementary planes, in order from 90 30 81 30.
constexpr std::uint32_t kSupplementaryStart = (0x90 - 0x81) * 12600;  // FourByteIndex of 90 30 81 30
// One four-byte character to its code point: 0 where there is none.
char32_t FourByteCodePoint(const unsigned char* p);

}  // namespace zentaro::text
