// Joining the per-theme tables into one and sorting it while compiling, so
// that a theme file can gain a tag in any place and the lookups still find it
// by binary search. The same joining builds a field or attribute list from the
// runs several lists share, so that a run is written, and corrected, once.
#pragma once

#include "dedecms/inventory/inventory.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <ranges>
#include <type_traits>

namespace zentaro::dedecms::inventory_data {

// The number of rows of a table known while compiling: a plain array, or an
// array that JoinTables made (runs nest: a shared run may join smaller ones).
template <typename Table>
inline constexpr std::size_t kRowCount = std::extent_v<Table>;
template <typename T, std::size_t Size>
inline constexpr std::size_t kRowCount<std::array<T, Size>> = Size;

template <typename First, typename... Rest>
    requires(std::same_as<std::ranges::range_value_t<const First&>, std::ranges::range_value_t<const Rest&>> && ...)
consteval auto JoinTables(const First& first, const Rest&... rest) {
    using Row = std::ranges::range_value_t<const First&>;
    std::array<Row, (kRowCount<First> + ... + kRowCount<Rest>)> joined{};
    auto next = joined.begin();
    next = std::ranges::copy(first, next).out;
    ((next = std::ranges::copy(rest, next).out), ...);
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
