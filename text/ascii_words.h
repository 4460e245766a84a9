// Skipping ASCII eight bytes at a time: templates are mostly ASCII.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zentaro::text {

// The top bit of each of the 8 bytes at `p`: zero when all are ASCII.
inline std::uint64_t HighBits(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word & 0x8080808080808080u;
}

// How many of the 8 bytes at `p` are ASCII before the first that is not (8
// if all are).
inline std::size_t AsciiPrefix(const char* p) {
    const std::uint64_t high = HighBits(p);
    if (high == 0) return 8;
    const int zeros = std::endian::native == std::endian::little ? std::countr_zero(high) : std::countl_zero(high);
    return static_cast<std::size_t>(zeros) / 8;
}

}  // namespace zentaro::text
