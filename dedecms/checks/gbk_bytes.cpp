#include "dedecms/checks/gbk_bytes.h"

#include <algorithm>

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

void GbkCursor::StartNear(std::size_t pos) {
    // Every byte of a two- or four-byte character is 0x30 or above; a
    // kilobyte back always has one below in a page (a space, a line break).
    constexpr std::size_t kLookBack = 1024;
    pos = std::min(pos, bytes_.size());
    for (std::size_t p = pos; p > 0 && pos - p < kLookBack; --p) {
        if (static_cast<unsigned char>(bytes_[p - 1]) < 0x30) {
            if (p > boundary_) boundary_ = p;
            return;
        }
    }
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
