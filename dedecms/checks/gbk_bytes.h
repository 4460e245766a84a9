// Where GBK characters begin, for the check of characters whose second byte
// the engine, reading bytes, takes for an ASCII brace, bracket or backslash.
#pragma once

#include <cstddef>
#include <string_view>

namespace zentaro::dedecms {

// The bytes of one GBK/GB18030 character at `pos`: 1 (ASCII, or a byte that
// starts no valid character), 2, or 4.
std::size_t GbkCharacterLength(std::string_view bytes, std::size_t pos);

// Answers "is this byte the second byte of a double-byte character?" for
// positions asked in mostly increasing order, reading the text once.
class GbkCursor {
public:
    explicit GbkCursor(std::string_view bytes) : bytes_(bytes) {}

    // The start of the character holding `pos`.
    std::size_t CharacterStart(std::size_t pos);
    bool IsSecondByte(std::size_t pos) { return CharacterStart(pos) != pos; }
    // Starts reading at or before `pos`, where a character surely starts
    // (after a byte below 0x30, which no character holds but as itself),
    // instead of at the text's start.
    void StartNear(std::size_t pos);

private:
    std::string_view bytes_;
    std::size_t boundary_ = 0;  // a character start at or before the last position asked
};

}  // namespace zentaro::dedecms
