#include "gbk_bytes.h"

namespace zentaro::dedecms {

std::size_t GbkCharacterLength(std::string_view bytes, std::size_t pos) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(pos);
    if (lead < 0x81 || lead == 0xFF || pos + 1 >= bytes.size()) return 1;
    const unsigned char second = at(pos + 1);
    if (second >= 0x30 && second <= 0x39) {  // GB18030's four-byte form
        if (pos + 3 < bytes.size() && at(pos + 2) >= 0x81 && at(pos + 2) <= 0xFE && at(pos + 3) >= 0x30 &&
            at(pos + 3) <= 0x39) {
            return 4;
        }
        return 1;
    }
    if ((second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFE)) return 2;
    return 1;
}

std::size_t GbkCursor::CharacterStart(std::size_t pos) {
    if (pos < boundary_) boundary_ = 0;  // asked backwards: read again from the start
    for (;;) {
        const std::size_t length = GbkCharacterLength(bytes_, boundary_);
        if (boundary_ + length > pos) return boundary_;
        boundary_ += length;
    }
}

}  // namespace zentaro::dedecms
