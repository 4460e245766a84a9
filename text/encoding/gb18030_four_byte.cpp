/*
 * Turns four-byte GB18030 indexes into bytes and code points: the last byte counts fastest, and
 * supplementary indexes map straight onto U+10000 and up.
 */
#include "text/encoding/gb18030_four_byte.h"

namespace zentaro::text {

// The inverse of FourByteIndex: index 10 gives 81 30 82 30.
std::string FourByteCode(std::uint32_t index) {
    std::string code(4, '\0');
    code[3] = static_cast<char>(0x30 + index % 10);
    index /= 10;
    code[2] = static_cast<char>(0x81 + index % 126);
    index /= 126;
    code[1] = static_cast<char>(0x30 + index % 10);
    index /= 10;
    code[0] = static_cast<char>(0x81 + index);
    return code;
}

char32_t FourByteCodePoint(const unsigned char* p) {
    const std::uint32_t index = FourByteIndex(p);
    if (index >= kSupplementaryStart) {
        const std::uint32_t cp = 0x10000 + (index - kSupplementaryStart);
        return cp <= 0x10FFFF ? static_cast<char32_t>(cp) : 0;
    }
    return FourByteBmpCodePoint(index);
}

}  // namespace zentaro::text
