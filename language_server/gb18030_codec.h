// Converting between UTF-8 and GB18030 (GBK's superset), one character at a
// time. Behind this small interface so that a build without iconv (Windows)
// can bring its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zentaro::lsp {

class Gb18030Codec {
public:
    Gb18030Codec();
    ~Gb18030Codec();
    Gb18030Codec(const Gb18030Codec&) = delete;
    Gb18030Codec& operator=(const Gb18030Codec&) = delete;

    // Appends the GB18030 bytes of UTF-8 text to `out`; false when a character
    // cannot be converted (then nothing of it is appended).
    bool Encode(std::string_view utf8, std::string& out);
    // Appends the UTF-8 text of GB18030 bytes; false on bytes that are not
    // GB18030 (then nothing of them is appended).
    bool Decode(std::string_view gb18030, std::string& out);

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace zentaro::lsp
