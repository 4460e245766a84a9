/*
 * Computes MD5 through OpenSSL's EVP_Digest and spells the digest as lower-case hex, or gives
 * nothing without OpenSSL or when the call fails.
 */
#include "dedecms/render/md5_hex.h"

#ifdef ZENTARO_HAVE_OPENSSL
#include <openssl/evp.h>
#endif

namespace zentaro::dedecms::render {

std::optional<std::string> Md5Hex(std::string_view bytes) {
#ifdef ZENTARO_HAVE_OPENSSL
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) return std::nullopt;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // Each byte gives its high nibble then its low one: 0xA7 gives "a7".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
#else
    (void)bytes;
    return std::nullopt;
#endif
}

}  // namespace zentaro::dedecms::render
