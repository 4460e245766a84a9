// The encodings templates are stored in, and telling them apart.
#pragma once

#include <string_view>

namespace zentaro::text {

// DedeCMS ships a UTF-8 and a GBK edition; its parser itself never decodes.
enum class Encoding : unsigned char {
    Utf8,
    Gbk,  // read as GB18030, GBK's superset
};

bool IsValidUtf8(std::string_view bytes);

// Valid UTF-8 (with or without a byte-order mark) is UTF-8; anything else is
// taken for GBK.
Encoding DetectEncoding(std::string_view bytes);

bool HasUtf8Bom(std::string_view bytes);

}  // namespace zentaro::text
