// The first occurrence of a fixed text at or after a position, for readers
// whose positions never decrease: a found occurrence is reused until it lies
// behind, so every byte is searched at most once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zentaro::dedecms {

class ForwardFinder {
public:
    ForwardFinder(std::string_view text, std::string_view needle) : text_(text), needle_(needle) {}

    std::size_t FirstFrom(std::size_t from) {
        if (!valid_ || (found_ != std::string_view::npos && found_ < from)) {
            found_ = text_.find(needle_, from);
            valid_ = true;
        }
        return found_;
    }

private:
    std::string_view text_;
    std::string needle_;
    std::size_t found_ = std::string_view::npos;
    bool valid_ = false;
};

}  // namespace zentaro::dedecms
