// One character of a text at a time: its size in bytes and its code point,
// in either encoding, and the code point written back as UTF-8 or UTF-16.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/encoding.h"

namespace zentaro::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One character of a text as it is split into characters.
struct TextCharacter {
    std::size_t size = 1;         // its bytes (1 for an invalid byte)
    char32_t codePoint = 0xFFFD;  // U+FFFD for an invalid byte or an unmapped GB18030 code
};

// The valid UTF-8 sequence at `at` with its code point, or 1 byte and U+FFFD.
TextCharacter Utf8CharacterAt(std::string_view bytes, std::size_t at);
// The GB18030 character at `at` (split as gb18030_bytes.h says), converted by
// the system's converter.
TextCharacter GbCharacterAt(std::string_view bytes, std::size_t at);

inline TextCharacter CharacterAt(std::string_view bytes, std::size_t at, Encoding encoding) {
    return encoding == Encoding::Utf8 ? Utf8CharacterAt(bytes, at) : GbCharacterAt(bytes, at);
}

// Appends a code point as UTF-8 (surrogates and values past U+10FFFF as U+FFFD).
void AppendUtf8(char32_t codePoint, std::string& out);
// Appends a code point as UTF-16: a surrogate pair beyond U+FFFF (surrogates
// and values past U+10FFFF as U+FFFD).
void AppendUtf16(char32_t codePoint, std::u16string& out);

// UTF-16 code units of a character.
constexpr std::size_t Utf16Units(char32_t codePoint) { return codePoint > 0xFFFF && codePoint <= 0x10FFFF ? 2 : 1; }

}  // namespace zentaro::text
