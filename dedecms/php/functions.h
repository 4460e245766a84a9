// The functions template code may call: PHP's built-ins and DedeCMS's
// helpers, each as PHP 7 and DedeCMS 5.7 behave. A call the function cannot
// answer exactly throws Unsupported.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dedecms/php/host.h"
#include "dedecms/php/value.h"

namespace zentaro::dedecms::php {

using Function = Value (*)(std::span<const Value> args, Host& host);

// By name, without regard to case (as PHP finds functions); null if unknown.
Function FindFunction(std::string_view name);

// The longest string a function or an operator may make; longer is refused,
// so that template code cannot fill memory.
inline constexpr std::size_t kMaxStringBytes = 16u << 20;

// Fails with Unsupported when args has fewer than `least` or more than `most` values.
void RequireArguments(std::string_view function, std::span<const Value> args, std::size_t least, std::size_t most);

}  // namespace zentaro::dedecms::php
