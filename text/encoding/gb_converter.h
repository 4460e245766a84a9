// Converting GB18030 (GBK's superset) characters to and from Unicode with the
// operating system's converter: glibc's iconv (gb_converter_iconv.cpp) or
// Windows' code pages (gb_converter_windows.cpp). Both read every byte
// sequence alike; the tests hold them to the same table.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zentaro::text {

class GbConverter {
public:
    virtual ~GbConverter() = default;
    // The code point of one character of two or four bytes; 0 when the bytes
    // are not a character.
    virtual char32_t Decode(std::string_view character) = 0;
    // Appends the bytes of one code point above ASCII; false (nothing
    // appended) when GB18030 has no character for it.
    virtual bool Encode(char32_t codePoint, std::string& out) = 0;
};

// The system's. Not shared between threads: make one per thread.
std::unique_ptr<GbConverter> MakeSystemGbConverter();

}  // namespace zentaro::text
