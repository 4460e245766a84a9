// Where GBK characters begin, for the check of characters whose second byte
// the engine, reading bytes, takes for an ASCII brace, bracket or backslash.
#pragma once

#include <cstddef>
#include <string_view>

namespace zentaro::dedecms {

// Answers "is this byte the second byte of a double-byte character?" for
// positions asked in mostly increasing order, reading the text once.
class GbkCursor {
public:
    explicit GbkCursor(std::string_view bytes) : bytes_(bytes) {}

    // The start of the character holding `pos`.
    std::size_t CharacterStart(std::size_t pos);
    bool IsSecondByte(std::size_t pos) { return CharacterStart(pos) != pos; }
    // Starts reading at or before `pos`, where a character surely starts
    // (after a byte that no character of two or four bytes holds),
    // instead of at the text's start.
    void StartNear(std::size_t pos);

private:
    std::string_view bytes_;
    std::size_t boundary_ = 0;  // a character start at or before the last position asked
};

}  // namespace zentaro::dedecms
