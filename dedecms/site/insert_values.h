// The rows of a MySQL INSERT as a dump writes it: INSERT [IGNORE] INTO `t`
// [(`a`,`b`)] VALUES (…),(…). Read straight from the text, without a token
// list, because a dump is mostly these and they are long.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::site {

struct InsertHeader {
    std::string table;
    std::vector<std::string> columns;  // empty: all, in the table's order
    std::size_t valuesStart = 0;       // where the first '(' of the rows is
};

// A value: nullopt = NULL; the text of a number or the bytes of a string.
using InsertValue = std::optional<std::string>;

// False when `statement` is not an INSERT or REPLACE this reads.
bool ReadInsertHeader(std::string_view statement, InsertHeader& header, std::string& error);

// Calls `row` for each row; stops at the first row it cannot read (error set)
// or when `row` returns false. Returns the rows read.
std::size_t ReadInsertRows(std::string_view statement, std::size_t from,
                           const std::function<bool(const std::vector<InsertValue>&)>& row, std::string& error);

}  // namespace zentaro::dedecms::site
