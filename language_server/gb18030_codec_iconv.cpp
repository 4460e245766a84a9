// The codec on iconv (glibc and every POSIX system).
#include "language_server/gb18030_codec.h"

#include <iconv.h>

#include <cerrno>

namespace zentaro::lsp {
namespace {

// Appends the conversion of from to out through the handle; on failure out is cut back to its size
// before the call and false is returned.
bool Convert(iconv_t handle, std::string_view from, std::string& out) {
    // iconv_open failed for this handle, so every conversion through it fails.
    if (handle == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(handle, nullptr, nullptr, nullptr, nullptr);  // a fresh state for each text
    char buffer[256];
    char* in = const_cast<char*>(from.data());
    std::size_t inLeft = from.size();
    const std::size_t before = out.size();
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        // Converts into the 256-byte buffer; E2BIG only means the buffer filled, so the loop
        // appends what was written and goes on. Any other error is invalid or incomplete input and
        // undoes the whole append.
        const std::size_t result = iconv(handle, &in, &inLeft, &to, &toLeft);
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out.resize(before);
            return false;
        }
    }
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    // The call with no input writes any closing shift sequence the output encoding needs.
    iconv(handle, nullptr, nullptr, &to, &toLeft);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    return true;
}

}  // namespace

struct Gb18030Codec::Handles {
    // Each codec opens both directions once; the destructor closes only the handles that opened.
    iconv_t encoder = iconv_open("GB18030", "UTF-8");
    iconv_t decoder = iconv_open("UTF-8", "GB18030");
    ~Handles() {
        if (encoder != reinterpret_cast<iconv_t>(-1)) iconv_close(encoder);
        if (decoder != reinterpret_cast<iconv_t>(-1)) iconv_close(decoder);
    }
};

Gb18030Codec::Gb18030Codec() : handles_(std::make_unique<Handles>()) {}
Gb18030Codec::~Gb18030Codec() = default;

bool Gb18030Codec::Encode(std::string_view utf8, std::string& out) { return Convert(handles_->encoder, utf8, out); }
bool Gb18030Codec::Decode(std::string_view gb18030, std::string& out) {
    return Convert(handles_->decoder, gb18030, out);
}

}  // namespace zentaro::lsp
