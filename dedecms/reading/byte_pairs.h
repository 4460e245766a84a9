// Finding a byte followed by one of two others ("<s" or "<S", "{d" or "{/"),
// or any of three bytes, 16 bytes a step where the processor allows. Pages hold a '<' or a '{'
// every few dozen bytes; stopping at each of them to look at the next byte
// costs more than the whole search.
#pragma once

#include <cstddef>
#include <string_view>

namespace zentaro::dedecms {

// The first position at or after `from` holding `first` with `next` or
// `otherNext` right after it; npos when there is none.
std::size_t FindBytePair(std::string_view text, std::size_t from, char first, char next, char otherNext);

// The first position at or after `from` holding one of the three (or four)
// bytes; npos when there is none.
std::size_t FindAnyOf(std::string_view text, std::size_t from, char a, char b, char c);
std::size_t FindAnyOf(std::string_view text, std::size_t from, char a, char b, char c, char d);

}  // namespace zentaro::dedecms
