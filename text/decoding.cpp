/*
 * Decodes whole texts by walking CharacterAt and appending each code point. Encoding goes back the
 * other way by copying ASCII runs and handing each other character to a GB converter held per
 * thread.
 */
#include "text/decoding.h"

#include <memory>

#include "text/ascii_words.h"
#include "text/characters.h"
#include "text/encoding/gb_converter.h"

namespace zentaro::text {

std::string DecodeToUtf8(std::string_view bytes, Encoding encoding) {
    // Valid UTF-8, a BOM included, is copied unchanged without the per-character walk.
    if (encoding == Encoding::Utf8 && IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    // Leaves room for GB18030's two-byte characters growing to three UTF-8 bytes.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size();) {
        const TextCharacter ch = CharacterAt(bytes, i, encoding);
        AppendUtf8(ch.codePoint, out);
        i += ch.size;
    }
    return out;
}

std::u16string DecodeToUtf16(std::string_view bytes, Encoding encoding) {
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const TextCharacter ch = CharacterAt(bytes, i, encoding);
        AppendUtf16(ch.codePoint, out);
        i += ch.size;
    }
    return out;
}

std::string EncodeFromUtf8(std::string_view utf8, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(utf8);
    thread_local const std::unique_ptr<GbConverter> converter = MakeSystemGbConverter();
    std::string out;
    out.reserve(utf8.size());
    const char* data = utf8.data();
    for (std::size_t at = 0; at < utf8.size();) {
        // ASCII runs are copied as they are; GB18030 keeps them.
        std::size_t run = at;
        while (utf8.size() - run >= 8 && AsciiPrefix(data + run) == 8) run += 8;
        while (run < utf8.size() && static_cast<unsigned char>(data[run]) < 0x80) ++run;
        out.append(data + at, run - at);
        at = run;
        if (at == utf8.size()) break;
        const TextCharacter ch = Utf8CharacterAt(utf8, at);
        // Size 1 here is an invalid byte, since ASCII was copied above; it, or a code point the
        // converter cannot encode, becomes one '?'.
        if (ch.size == 1 || !converter->Encode(ch.codePoint, out)) out.push_back('?');
        at += ch.size;
    }
    return out;
}

}  // namespace zentaro::text
