#include "dedecms/checks/gbk_bytes.h"

#include <algorithm>

#include "text/encoding/gb18030_bytes.h"

namespace zentaro::dedecms {

void GbkCursor::StartNear(std::size_t pos) {
    // A kilobyte back always holds a byte that is no part of a two- or
    // four-byte character in a page (a space, a line break).
    constexpr std::size_t kLookBack = 1024;
    pos = std::min(pos, bytes_.size());
    for (std::size_t p = pos; p > 0 && pos - p < kLookBack; --p) {
        if (text::IsGbSyncByte(static_cast<unsigned char>(bytes_[p - 1]))) {
            if (p > boundary_) boundary_ = p;
            return;
        }
    }
}

std::size_t GbkCursor::CharacterStart(std::size_t pos) {
    if (pos < boundary_) boundary_ = 0;  // asked backwards: read again from the start
    for (;;) {
        const std::size_t length = text::GbCharacterSize(bytes_, boundary_);
        if (boundary_ + length > pos) return boundary_;
        boundary_ += length;
    }
}

}  // namespace zentaro::dedecms
