// GbConverter on iconv (glibc and every POSIX system).
#include "text/encoding/gb_converter.h"

#include <iconv.h>

#include <cstdint>
#include <cstring>

namespace zentaro::text {
namespace {

// The value iconv_open returns on failure; ConvertAll refuses such a handle rather than passing it
// to iconv.
const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);

// One conversion of at most a character: false unless all of `in` converted.
bool ConvertAll(iconv_t handle, std::string_view in, char* out, std::size_t& outSize) {
    if (handle == kNoHandle) return false;
    iconv(handle, nullptr, nullptr, nullptr, nullptr);  // a fresh state each time
    // iconv takes a non-const input pointer, so the character is copied into a local buffer, and
    // input longer than that buffer is refused.
    char input[8];
    if (in.size() > sizeof input) return false;
    std::memcpy(input, in.data(), in.size());
    char* ip = input;
    char* op = out;
    std::size_t inLeft = in.size(), outLeft = outSize;
    // A conversion error or any input left over, such as a cut-short sequence, counts as failure;
    // on success outSize becomes the number of bytes written.
    if (iconv(handle, &ip, &inLeft, &op, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return false;
    outSize = static_cast<std::size_t>(op - out);
    return true;
}

class IconvGbConverter final : public GbConverter {
public:
    // Each handle is opened once per converter; either may be kNoHandle, and ConvertAll then makes
    // every call on it fail.
    IconvGbConverter() : decoder_(iconv_open("UTF-32LE", "GB18030")), encoder_(iconv_open("GB18030", "UTF-32LE")) {}
    ~IconvGbConverter() override {
        if (decoder_ != kNoHandle) iconv_close(decoder_);
        if (encoder_ != kNoHandle) iconv_close(encoder_);
    }
    IconvGbConverter(const IconvGbConverter&) = delete;
    IconvGbConverter& operator=(const IconvGbConverter&) = delete;

    char32_t Decode(std::string_view character) override {
        unsigned char out[8];
        std::size_t size = sizeof out;
        // UTF-32LE gives exactly four bytes per code point, put together lowest byte first; any
        // other count is not one character.
        if (!ConvertAll(decoder_, character, reinterpret_cast<char*>(out), size) || size != 4) return 0;
        return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<std::uint32_t>(out[3]) << 24);
    }

    bool Encode(char32_t codePoint, std::string& out) override {
        // The code point goes in as UTF-32LE bytes, lowest first.
        const char in[4] = {static_cast<char>(codePoint & 0xFF), static_cast<char>((codePoint >> 8) & 0xFF),
                            static_cast<char>((codePoint >> 16) & 0xFF), static_cast<char>(codePoint >> 24)};
        char bytes[8];
        std::size_t size = sizeof bytes;
        // Zero output bytes also count as failure, so out is appended to only on success.
        if (!ConvertAll(encoder_, std::string_view(in, 4), bytes, size) || size == 0) return false;
        out.append(bytes, size);
        return true;
    }

private:
    iconv_t decoder_;
    iconv_t encoder_;
};

}  // namespace

std::unique_ptr<GbConverter> MakeSystemGbConverter() { return std::make_unique<IconvGbConverter>(); }

}  // namespace zentaro::text
