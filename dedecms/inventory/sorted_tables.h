// Joining the per-theme tables into one and sorting it while compiling, so
// that a theme file can gain a tag in any place and the lookups still find it
// by binary search.
#pragma once

#include "inventory.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zentaro::dedecms::inventory_data {

template <typename T, std::size_t... Sizes>
consteval std::array<T, (Sizes + ...)> JoinTables(const T (&... tables)[Sizes]) {
    std::array<T, (Sizes + ...)> joined{};
    auto next = joined.begin();
    ((next = std::ranges::copy(tables, next).out), ...);
    return joined;
}

template <typename T, std::size_t Size, typename Less>
consteval std::array<T, Size> SortedTable(std::array<T, Size> table, Less less) {
    std::ranges::sort(table, less);
    return table;
}

// The entries of one name differ in page kinds; ordering them by the bits
// keeps the order fixed from one build to the next.
inline constexpr auto TagOrder = [](const TagInfo& a, const TagInfo& b) {
    return a.name != b.name ? a.name < b.name : a.pages < b.pages;
};

inline constexpr auto FieldSetOrder = [](const FieldSet& a, const FieldSet& b) {
    return a.tag != b.tag ? a.tag < b.tag : a.pages < b.pages;
};

}  // namespace zentaro::dedecms::inventory_data
